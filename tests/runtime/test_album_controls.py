"""The buttons of the photo albums are large enough to hit and apart:
24 CSS pixels a side for a mouse, 44 for a finger, none over another, as
the browser lays them out and as axe-core's "target-size" rule finds them,
on the gallery site's albums (a grid of thumbnails with its page numbers
below it and inside it, its slide-show and full-screen buttons, comments;
single pictures with their arrows and zoom) and in the full-screen list."""

import browser
from test_accessibility import AXE, installed

PAGES = ('index.html', 'trelm_contact.html')
BUTTONS = ('.zu-gallery-tools a, .zu-gallery-comment-toggle, .zu-gallery-previous,'
           ' .zu-gallery-next, .zu-gallery-page, .zu-gallery-back')
# Each button arguments[0] finds on the page: its class and box.
BOXES = ('return Array.prototype.map.call(document.querySelectorAll(arguments[0]),'
         ' function (e) { var r = e.getBoundingClientRect();'
         ' return [e.className, r.left, r.top, r.width, r.height]; });')
ALBUMS_STARTED = ('return document.querySelectorAll(".zu-gallery-page").length > 0'
                  ' || document.querySelectorAll(".zu-gallery-next").length > 0')
FULL_LIST = '.zu-gallery-fullscreen-list .zu-gallery-back'


def overlap(a, b):
    return (a[1] < b[1] + b[3] and b[1] < a[1] + a[3]
            and a[2] < b[2] + b[4] and b[2] < a[2] + a[4])


class AlbumButtons(browser.BrowserTestCase):
    fixture = 'gallery'

    def tearDown(self):
        self.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': False})
        super().tearDown()

    def buttons(self, page):
        """The album buttons of page, and those of its full-screen list."""
        self.open(page)
        self.wait_for(ALBUMS_STARTED)
        boxes = self.js(BOXES, BUTTONS)
        listed = []
        opener = self.driver.find_elements('css selector', '.zu-gallery-fullscreen')
        if opener:
            self.js('arguments[0].click();', opener[0])
            self.wait_for('return !!document.querySelector(arguments[0])', browser.LOAD_TIMEOUT,
                          FULL_LIST)
            listed = self.js(BOXES, FULL_LIST)
        return boxes, listed

    def assert_sized(self, side):
        seen = []
        for page in PAGES:
            boxes, listed = self.buttons(page)
            for box in boxes + listed:
                with self.subTest(page=page, button=box[0]):
                    self.assertGreaterEqual(round(box[3]), side)
                    self.assertGreaterEqual(round(box[4]), side)
                seen.append(box[0])
            for i, box in enumerate(boxes):
                for other in boxes[i + 1:]:
                    with self.subTest(page=page, button=box[0], beside=other[0]):
                        self.assertFalse(overlap(box, other))
        # Every kind of button was measured.
        for kind in ('zu-gallery-comment-toggle', 'zu-gallery-previous', 'zu-gallery-next',
                     'zu-gallery-diaporama', 'zu-gallery-fullscreen', 'zu-gallery-zoom',
                     'zu-gallery-page', 'zu-gallery-back'):
            self.assertTrue(any(kind in name for name in seen), kind)

    def test_buttons_are_24_pixels_for_a_mouse(self):
        self.assert_sized(24)

    def test_buttons_are_44_pixels_for_a_finger(self):
        self.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled',
                                    {'enabled': True, 'maxTouchPoints': 1})
        self.assert_sized(44)

    def test_axe_finds_no_target_too_small(self):
        with open(installed(AXE), encoding='utf-8') as source:
            axe = source.read()
        for page in PAGES:
            with self.subTest(page=page):
                self.open(page)
                self.wait_for(ALBUMS_STARTED)
                self.js(axe)
                found = self.driver.execute_async_script(
                    'var done = arguments[arguments.length - 1];'
                    'axe.run(document, {runOnly: ["target-size"]}).then(function (result) {'
                    '  var html = function (v) { return v.nodes.map(function (n) {'
                    '   return n.html.substring(0, 120); }); };'
                    '  done([[].concat.apply([], result.passes.map(html)),'
                    '        [].concat.apply([], result.violations.map(html))]);'
                    '}, function (error) { done([[], ["axe failed: " + error]]); });')
                self.assertEqual(found[1], [])
                # The rule looked at the album's buttons.
                self.assertTrue(any('zu-gallery-comment-toggle' in html for html in found[0]),
                                found[0])
