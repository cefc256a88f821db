"""Pictures opened enlarged over the page: the lightbox of images."""

import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys

import browser

SEA = 'a.fancybox[title="Sea"]'
BEACH = 'a.fancybox[title="beach"]'
CLIFF = 'a.fancybox[title="cliff"]'
MARKS = 'a.fancybox[title^="It"]'
WIDE = 'a.fancybox[title="Wide"]'

SHOWN = ('var wrap = zuJSQuery("#zu-fancybox-wrap");'
         ' return wrap.is(":visible") && !wrap.is(":animated")'
         ' && zuJSQuery("#zu-fancybox-content").children().length > 0'
         ' && Number(wrap.css("opacity")) === 1;')
CLOSED = ('return !zuJSQuery("#zu-fancybox-wrap").is(":visible")'
          ' && !zuJSQuery("#zu-fancybox-overlay").is(":visible");')


class TestLightbox(browser.BrowserTestCase):
    fixture = 'lightbox'

    # --- helpers -------------------------------------------------------------

    def open_box(self, link):
        self.element(link + ' img').click()
        self.wait_for(SHOWN)

    def shown_picture(self):
        return self.js('var img = document.getElementById("zu-fancybox-img");'
                       ' return img ? img.getAttribute("src") : null;')

    def href(self, link):
        return self.element(link).get_attribute('href')

    def key(self, key):
        ActionChains(self.driver).send_keys(key).perform()

    def visible(self, selector):
        return self.js('return zuJSQuery(arguments[0]).is(":visible")', selector)

    def rect(self, selector):
        return self.js('var r = document.querySelector(arguments[0]).getBoundingClientRect();'
                       ' return {left: r.left, top: r.top, right: r.right, bottom: r.bottom,'
                       ' width: r.width, height: r.height};', selector)

    def rebind(self, **options):
        self.js('zuJSQuery(".fancybox").fancybox(arguments[0])', options)

    def close_box(self):
        self.key(Keys.ESCAPE)
        self.wait_for(CLOSED)

    # --- the tests -----------------------------------------------------------

    def test_single_picture_with_site_settings(self):
        self.open('index.html')
        self.open_box(SEA)
        self.assertEqual(self.js('return document.zuImageScriptRuns'), 1)
        self.assertTrue(self.href(SEA).endswith(self.shown_picture()))
        self.assertEqual(self.js('return zuJSQuery("#zu-fancybox-title .zu-fancybox-title-text")'
                                 '.text()'), 'Sea')
        # Inside: in the frame, under the picture.
        self.assertEqual(self.js('return zuJSQuery("#zu-fancybox-title").parent().attr("id")'),
                         'zu-fancybox-frame')
        self.assertGreaterEqual(self.rect('#zu-fancybox-title')['top'],
                                self.rect('#zu-fancybox-img')['bottom'] - 0.5)
        self.assertFalse(self.visible('#zu-fancybox-previous'))
        self.assertFalse(self.visible('#zu-fancybox-next'))
        overlay = self.element('#zu-fancybox-overlay')
        self.assertEqual(self.computed(overlay, 'background-color'), 'rgb(0, 0, 0)')
        self.assertAlmostEqual(float(self.computed(overlay, 'opacity')), 0.5, places=2)
        # A 400 x 300 picture is shown at its own size, centred.
        picture = self.rect('#zu-fancybox-img')
        self.assertEqual((picture['width'], picture['height']), (400, 300))
        frame = self.rect('#zu-fancybox-frame')
        self.assertAlmostEqual(frame['left'] + frame['width'] / 2, browser.WINDOW_WIDTH / 2,
                               delta=1)
        self.close_box()

    def test_open_image_link_in_second_window(self):
        self.open('index.html')
        self.open_box(SEA)
        first = self.driver.current_window_handle
        link = self.element('#zu-fancybox-title .zu-fancybox-open-link')
        self.assertEqual(link.text, self.js('return Translator.tr("Open image link")'))
        link.click()
        end = time.time() + browser.LOAD_TIMEOUT
        while len(self.driver.window_handles) < 2 and time.time() < end:
            time.sleep(0.05)
        handles = self.driver.window_handles
        self.assertEqual(len(handles), 2)
        second = [handle for handle in handles if handle != first][0]
        try:
            self.driver.switch_to.window(second)
            self.wait_for('return location.href.indexOf("trelm_contact.html?from=image") > 0')
        finally:
            self.driver.close()
            self.driver.switch_to.window(first)
        self.assertTrue(self.driver.current_url.endswith('/index.html'))

    def test_group_order_without_wrapping(self):
        self.open('index.html')
        self.open_box(BEACH)
        self.assertTrue(self.href(BEACH).endswith(self.shown_picture()))
        # Index 2 comes after index 1: the last of the group.
        self.assertTrue(self.visible('#zu-fancybox-previous'))
        self.assertFalse(self.visible('#zu-fancybox-next'))
        # The arrows say what they do, in the page's language.
        for arrow, name in (('#zu-fancybox-previous', 'Image précédente'),
                            ('#zu-fancybox-next', 'Image suivante')):
            self.assertEqual(self.element(arrow).get_attribute('aria-label'), name)
            self.assertEqual(self.element(arrow).get_attribute('title'), name)
        self.key(Keys.ARROW_RIGHT)
        # The box has moved on once it shows the next picture whole: the
        # previous one shown is no sign of it.
        self.wait_for('var img = document.getElementById("zu-fancybox-img");'
                      ' return !!img && arguments[0].endsWith(img.getAttribute("src"))'
                      ' && (function () {' + SHOWN + '})();', browser.LOAD_TIMEOUT,
                      self.href(BEACH))
        self.assertTrue(self.href(BEACH).endswith(self.shown_picture()))
        self.element('#zu-fancybox-previous').click()
        # The box shows the new picture once it has loaded: until then the
        # previous one stays.
        self.wait_for('return (document.getElementById("zu-fancybox-img") || {}).src'
                      ' === arguments[0]', browser.LOAD_TIMEOUT, self.href(CLIFF))
        self.wait_for(SHOWN)
        self.assertEqual(self.js('return zuJSQuery("#zu-fancybox-title .zu-fancybox-title-text")'
                                 '.text()'), 'cliff')
        self.assertFalse(self.visible('#zu-fancybox-previous'))
        self.assertTrue(self.visible('#zu-fancybox-next'))
        # The right key steps on.
        self.key(Keys.ARROW_RIGHT)
        self.wait_for('return (document.getElementById("zu-fancybox-img") || {}).src'
                      ' === arguments[0]', browser.LOAD_TIMEOUT, self.href(BEACH))
        self.close_box()

    def test_group_wraps_when_cyclic(self):
        self.open('index.html')
        self.rebind(transitionIn='none', transitionOut='none', titlePosition='inside', cyclic=1)
        self.open_box(BEACH)
        self.assertTrue(self.visible('#zu-fancybox-next'))
        self.key(Keys.ARROW_RIGHT)
        self.wait_for('return (document.getElementById("zu-fancybox-img") || {}).src'
                      ' === arguments[0]', browser.LOAD_TIMEOUT, self.href(CLIFF))
        self.key(Keys.ARROW_LEFT)
        self.wait_for('return (document.getElementById("zu-fancybox-img") || {}).src'
                      ' === arguments[0]', browser.LOAD_TIMEOUT, self.href(BEACH))
        # Binding again replaced the site's binding: one click, one window.
        self.assertEqual(self.js('return zuJSQuery("#zu-fancybox-wrap").length'), 1)
        self.close_box()

    def test_closing(self):
        self.open('index.html')
        self.open_box(SEA)
        self.key(Keys.ESCAPE)
        self.wait_for(CLOSED)
        # A click on the overlay, away from the picture.
        self.open_box(SEA)
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(5, 5).click()
        actions.perform()
        self.wait_for(CLOSED)
        # The close button.
        self.open_box(SEA)
        self.element('#zu-fancybox-close').click()
        self.wait_for(CLOSED)
        # Keys do nothing once closed; the page is usable again.
        self.key(Keys.ARROW_RIGHT)
        self.assertEqual(self.js('return zuJSQuery("#zu-fancybox-content").children().length'), 0)
        self.open_box(CLIFF)
        self.assertTrue(self.href(CLIFF).endswith(self.shown_picture()))
        self.close_box()

    def focus_in_box(self):
        return self.js('return zuJSQuery.contains(document.getElementById("zu-fancybox-wrap"),'
                       ' document.activeElement);')

    def test_keyboard_visitor_opens_walks_and_closes(self):
        self.open('index.html')
        for opener, closing in ((BEACH, Keys.ESCAPE), (SEA, Keys.ENTER)):
            with self.subTest(opener=opener):
                self.js('document.querySelector(arguments[0]).focus()', opener)
                self.key(Keys.ENTER)
                self.wait_for(SHOWN)
                # The window is a named modal dialog that has the focus.
                self.wait_for('return zuJSQuery.contains(document.getElementById('
                              '"zu-fancybox-wrap"), document.activeElement);')
                wrap = self.element('#zu-fancybox-wrap')
                self.assertEqual(wrap.get_attribute('role'), 'dialog')
                self.assertEqual(wrap.get_attribute('aria-modal'), 'true')
                self.assertTrue(wrap.get_attribute('aria-label'))
                # Tab and Shift+Tab go round its controls, never behind it.
                seen = set()
                for _ in range(6):
                    self.key(Keys.TAB)
                    self.assertTrue(self.focus_in_box())
                    seen.add(self.js('return document.activeElement.id'
                                     ' || document.activeElement.className;'))
                for _ in range(6):
                    ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(
                        Keys.SHIFT).perform()
                    self.assertTrue(self.focus_in_box())
                self.assertIn('zu-fancybox-close', seen)
                if opener == BEACH:
                    # The group's picture has its arrow among the stops.
                    self.assertIn('zu-fancybox-previous', seen)
                    self.key(Keys.ESCAPE)
                else:
                    # Enter on the close button closes as Escape does.
                    self.js('document.getElementById("zu-fancybox-close").focus()')
                    self.key(closing)
                self.wait_for(CLOSED)
                # The focus is back on the picture that was opened.
                self.assertTrue(self.js('return document.activeElement'
                                        ' === document.querySelector(arguments[0]);', opener))

    def test_large_picture_fits_the_window(self):
        self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': 1000, 'height': 800, 'deviceScaleFactor': 1, 'mobile': False})
        try:
            self.open('index.html')
            self.open_box(WIDE)
            picture = self.rect('#zu-fancybox-img')
            self.assertLessEqual(picture['width'], 900)
            self.assertLessEqual(picture['height'], 720)
            self.assertGreaterEqual(picture['width'], 899)
            self.assertAlmostEqual(picture['width'] / picture['height'], 1.5, places=2)
            self.assertEqual(self.js('return document.getElementById("zu-fancybox-img")'
                                     '.naturalWidth'), 3000)
            frame = self.rect('#zu-fancybox-frame')
            self.assertGreaterEqual(frame['left'], 0)
            self.assertGreaterEqual(frame['top'], 0)
            self.assertLessEqual(frame['right'], 1000)
            self.assertLessEqual(frame['bottom'], 800)
            self.close_box()
        finally:
            browser._fix_viewport(self.driver)

    def test_transitions_and_title_places(self):
        self.open('index.html')
        for transition, place in (('fade', 'float'), ('none', 'over'), ('elastic', 'inside'),
                                  ('fade', 'inside'), ('none', 'float'), ('elastic', 'over')):
            with self.subTest(transition=transition, title=place):
                self.rebind(transitionIn=transition, transitionOut=transition,
                            titlePosition=place, cyclic=0, easingIn='easeOutBack',
                            easingOut='easeInBack', overlayColor='#000000', overlayOpacity=0.5)
                self.open_box(SEA)
                title = self.rect('#zu-fancybox-title')
                picture = self.rect('#zu-fancybox-img')
                frame = self.rect('#zu-fancybox-frame')
                self.assertEqual(self.js('return zuJSQuery("#zu-fancybox-title").attr("class")'),
                                 'zu-fancybox-title-' + place)
                if place == 'float':
                    self.assertGreaterEqual(title['top'], frame['bottom'])
                elif place == 'over':
                    self.assertAlmostEqual(title['bottom'], picture['bottom'], delta=0.5)
                    self.assertLess(title['top'], picture['bottom'])
                else:
                    self.assertGreaterEqual(title['top'], picture['bottom'] - 0.5)
                    self.assertLessEqual(title['bottom'], frame['bottom'])
                self.close_box()
                self.assertNoSevere()

    def test_transitions_animate_from_the_link(self):
        self.open('index.html')
        # Records the window's animations as they start.
        self.js("""
            window.zuAnimations = [];
            var animate = zuJSQuery.fn.animate;
            zuJSQuery.fn.animate = function (properties, duration, easing) {
                if (this.is('#zu-fancybox-wrap'))
                    zuAnimations.push({left: parseFloat(this.css('left')),
                                       top: parseFloat(this.css('top')),
                                       width: parseFloat(this.css('width')),
                                       to: properties, duration: duration,
                                       easing: typeof easing === 'string' ? easing : ''});
                return animate.apply(this, arguments);
            };""")
        origin = self.rect(SEA + ' img')
        # The site's settings: elastic, with the two easings.
        self.open_box(SEA)
        self.close_box()
        grow, shrink = self.js('return zuAnimations')
        self.assertEqual((grow['left'], grow['top'], grow['width']),
                         (origin['left'], origin['top'], origin['width']))
        self.assertEqual((grow['easing'], grow['duration']), ('easeOutBack', 300))
        self.assertEqual(grow['to']['opacity'], 1)
        self.assertEqual((shrink['to']['left'], shrink['to']['top']),
                         (origin['left'], origin['top']))
        self.assertEqual((shrink['easing'], shrink['duration']), ('easeInBack', 300))
        for transition, expected in (('fade', [{'opacity': 1}, {'opacity': 0}]),
                                     ('none', [])):
            with self.subTest(transition=transition):
                self.js('zuAnimations.length = 0')
                self.rebind(transitionIn=transition, transitionOut=transition)
                self.open_box(SEA)
                self.close_box()
                animations = self.js('return zuAnimations')
                self.assertEqual([animation['to'] for animation in animations], expected)
                self.assertTrue(all(animation['duration'] == 300 for animation in animations))

    def test_title_shown_literally(self):
        self.open('index.html')
        self.open_box(MARKS)
        self.assertEqual(self.js('return zuJSQuery("#zu-fancybox-title .zu-fancybox-title-text")'
                                 '.text()'), 'It\'s "<b>bold</b>"')
        self.assertEqual(self.js('return zuJSQuery("#zu-fancybox-title b").length'), 0)
        # No link on this picture: no link offered.
        self.assertFalse(self.visible('#zu-fancybox-title .zu-fancybox-open-link'))
        self.close_box()

    def test_missing_picture_offers_a_link(self):
        self.open('index.html')
        self.js('zuJSQuery.fancybox.open([{href: "no_such_picture.png", title: "Gone"}],'
                ' {transitionIn: "none", transitionOut: "none"})')
        self.wait_for('return zuJSQuery(".zu-fancybox-error").is(":visible")')
        self.forget_entries('no_such_picture.png')
        notice = self.element('.zu-fancybox-error')
        self.assertEqual(notice.text,
                         self.js('return Translator.tr("click_here_to_open_link_in_window")'))
        self.assertEqual(notice.text,
                         'Cliquez ici pour ouvrir le lien dans une nouvelle fen\u00eatre')
        self.assertTrue(notice.get_attribute('href').endswith('/no_such_picture.png'))
        self.assertIsNone(self.shown_picture())
        self.js('zuJSQuery.fancybox.close()')
        self.wait_for(CLOSED)
        self.forget_entries('no_such_picture.png')

    def test_open_items_from_script(self):
        self.open('index.html')
        sea = self.href(SEA)
        cliff = self.href(CLIFF)
        self.js('zuJSQuery.fancybox.open(arguments[0], {transitionIn: "fade", cyclic: 0})',
                [{'href': sea, 'title': 'First', 'link': {'url': 'trelm_contact.html',
                                                          'target': ''}},
                 {'href': cliff, 'title': 'Second'}])
        self.wait_for(SHOWN)
        self.assertEqual(self.shown_picture(), sea)
        self.assertTrue(self.visible('#zu-fancybox-title .zu-fancybox-open-link'))
        self.assertTrue(self.visible('#zu-fancybox-next'))
        self.element('#zu-fancybox-next').click()
        self.wait_for('return (document.getElementById("zu-fancybox-img") || {}).src'
                      ' === arguments[0]', browser.LOAD_TIMEOUT, cliff)
        self.assertFalse(self.visible('#zu-fancybox-title .zu-fancybox-open-link'))
        self.js('zuJSQuery.fancybox.close()')
        self.wait_for(CLOSED)
        # The site's binding still works after a scripted opening.
        self.open_box(SEA)
        self.assertEqual(self.shown_picture(), self.js('return arguments[0].getAttribute("href")',
                                                       self.element(SEA)))
        self.close_box()

    def test_texts_in_the_page_language(self):
        for page, close, open_link in (
                ('index.html', 'Fermer', 'Ouvrir le lien de l\'image'),
                ('index_en.html', 'Close', 'Open image link')):
            with self.subTest(page=page):
                self.open(page)
                # The texts are the rows of the page's own messages.
                row = self.js('var rows = CONST_ZU_TR.filter(function (r)'
                              ' { return r[0] === "Close"; }); return rows[0][1];')
                self.assertEqual(row, close)
                self.open_box(SEA)
                button = self.element('#zu-fancybox-close')
                self.assertEqual(button.text, close)
                self.assertEqual(button.get_attribute('title'), close)
                self.assertEqual(self.element('.zu-fancybox-open-link').text, open_link)
                self.close_box()

    def test_easing_curves(self):
        self.open('index.html')
        result = self.js("""
            var names = [];
            zuJSQuery.each(['Quad', 'Cubic', 'Quart', 'Quint', 'Sine', 'Expo', 'Circ',
                            'Elastic', 'Back', 'Bounce'], function (i, family) {
                names.push('easeIn' + family, 'easeOut' + family, 'easeInOut' + family);
            });
            var wrong = [];
            zuJSQuery.each(names, function (i, name) {
                var curve = zuJSQuery.easing[name];
                if (typeof curve !== 'function'
                        || Math.abs(curve(0, 0, 0, 1, 300)) > 1e-9
                        || Math.abs(curve(1, 300, 0, 1, 300) - 1) > 1e-9)
                    wrong.push(name);
            });
            var e = zuJSQuery.easing;
            return {wrong: wrong,
                    outBack: e.easeOutBack(0.5, 150, 0, 1, 300),
                    inBack: e.easeInBack(0.3, 90, 0, 1, 300),
                    inOutQuad: e.easeInOutQuad(0.25, 75, 0, 1, 300),
                    scaled: e.easeInQuad(0, 150, 10, 20, 300),
                    jswing: e.jswing === e.swing};
        """)
        self.assertEqual(result['wrong'], [])
        # Back overshoots the end going out and dips below the start going in.
        self.assertAlmostEqual(result['outBack'], 1.0877, places=3)
        self.assertLess(result['inBack'], 0)
        self.assertAlmostEqual(result['inOutQuad'], 0.125)
        # Called with a start and a change: start + change * curve(t / d).
        self.assertAlmostEqual(result['scaled'], 15)
        self.assertTrue(result['jswing'])


if __name__ == '__main__':
    unittest.main()
