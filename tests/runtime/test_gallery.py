"""Photo albums on a page: thumbnail pages, single pictures, slide shows."""

import glob
import json
import os
import time
import unittest

from selenium.webdriver.common.keys import Keys
from selenium.webdriver.common.action_chains import ActionChains

import browser

GRID = 'div.zu-gallery-type0'
SLIDES = 'div.zu-gallery-type2'

SHOWN = ('var wrap = zuJSQuery("#zu-fancybox-wrap");'
         ' return wrap.is(":visible") && !wrap.is(":animated")'
         ' && zuJSQuery("#zu-fancybox-content").children().length > 0'
         ' && Number(wrap.css("opacity")) === 1;')
CLOSED = ('return !zuJSQuery("#zu-fancybox-wrap").is(":visible")'
          ' && !zuJSQuery("#zu-fancybox-overlay").is(":visible");')
LIGHTBOX_PICTURE = ('var img = document.getElementById("zu-fancybox-img");'
                    ' return img ? img.getAttribute("src") : null;')
# Each link of arguments[0] with its picture: its number, address, name
# and box, and whether the picture has loaded.
THUMB_LINKS = ('return Array.prototype.map.call(document.querySelectorAll(arguments[0]),'
               ' function (a) { var img = a.querySelector("img");'
               ' var r = img.getBoundingClientRect();'
               ' return {index: a.getAttribute("data-zu-index"), href: a.getAttribute("href"),'
               ' alt: img.alt, box: [r.left, r.top, r.width, r.height],'
               ' loaded: img.complete && img.naturalWidth > 0}; });')
# Set before the page's own scripts: what its markup holds is marked once it
# is read, and every layout shift is kept.
WATCH_THE_PAGE = (
    'window.zuShifts = [];'
    'new PerformanceObserver(function (list) { list.getEntries().forEach(function (e) {'
    ' window.zuShifts.push(e.value); }); }).observe({type: "layout-shift", buffered: true});'
    'document.addEventListener("DOMContentLoaded", function () {'
    ' Array.prototype.forEach.call(document.querySelectorAll('
    '  "a.zu-gallery-thumb-link, img.zu-gallery-slide"), function (e) {'
    '  e.zuFromMarkup = true; }); });')
FOCUSED_THUMB = ('var e = document.activeElement;'
                 ' return e && e.matches(arguments[0]) ? e.getAttribute("data-zu-index") : null;')
# The single-picture album whose first picture is the given one.
SINGLE_BOX = ('var part = arguments[0];'
              ' return zuJSQuery("div.zu-gallery-type1").filter(function () {'
              ' var src = zuJSQuery(this).find(".zu-gallery-slide").first().attr("src");'
              ' return !!src && src.indexOf(part) >= 0; }).get(0) || null;')


class TestGallery(browser.BrowserTestCase):
    fixture = 'gallery'

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        # The album of the other page loses its definition.
        for path in glob.glob(os.path.join(cls.site.output, 'zu_missing_p', 'pa_*',
                                           'photo-album-definition*.js')):
            os.remove(path)

    # --- helpers -------------------------------------------------------------

    def definition(self, language=''):
        paths = glob.glob(os.path.join(self.site.output, 'zu_index_p', 'pa_*',
                                       'photo-album-definition%s.js' % language))
        for path in paths:
            with open(path, encoding='latin-1') as file:
                data = json.loads(file.read())
            if data['global_config']['gallery_type'] == 0:
                return data
        self.fail('no definition of the grid album')

    def open_grid(self, page='index.html'):
        self.open(page)
        self.wait_for('return zuJSQuery(arguments[0] + " .zu-gallery-thumb").length === 4',
                      browser.LOAD_TIMEOUT, GRID)

    def thumbs(self):
        return self.js('return zuJSQuery(arguments[0] + " .zu-gallery-thumb").map(function () {'
                       ' var r = this.getBoundingClientRect();'
                       ' return [[this.getAttribute("src"), this.title, r.left, r.top,'
                       ' r.width, r.height]]; }).get();', GRID)

    def box_origin(self, selector):
        return self.js('var r = zuJSQuery(arguments[0]).find(".zu-gallery-main-container")'
                       '.get(0).getBoundingClientRect(); return [r.left, r.top];', selector)

    def comment(self, selector=GRID):
        return self.js('return zuJSQuery(arguments[0] + " .zu-gallery-comment").text()', selector)

    def close_box(self):
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.wait_for(CLOSED)

    def press(self, key):
        ActionChains(self.driver).send_keys(key).perform()

    def tab_to_thumbnails(self, selector, count):
        """Presses Tab from the top of the page until the keyboard has
        stopped on count links of selector; their numbers, in order."""
        reached = []
        for _ in range(60):
            self.press(Keys.TAB)
            index = self.js(FOCUSED_THUMB, selector)
            if index is not None:
                reached.append(index)
                if len(reached) == count:
                    break
        return reached

    def wait_lightbox_picture(self, part):
        self.wait_for('var img = document.getElementById("zu-fancybox-img");'
                      ' return !!img && img.getAttribute("src").indexOf(arguments[0]) >= 0'
                      ' && !zuJSQuery("#zu-fancybox-wrap").is(":animated");',
                      browser.LOAD_TIMEOUT, part)

    # --- thumbnail pages -------------------------------------------------------

    def test_thumbnails_at_their_places(self):
        self.open_grid()
        definition = self.definition()
        normal = definition['normal_config']
        self.assertEqual((normal['rows'], normal['cols'], normal['nb_images_per_page']),
                         (2, 2, 4))
        left, top = self.box_origin(GRID)
        size, spacing = normal['image_size'], normal['image_spacing']
        cell = size + 2 * spacing
        thumbs = self.thumbs()
        self.assertEqual(len(thumbs), 4)
        for k, (src, title, x, y, width, height) in enumerate(thumbs):
            image = definition['images'][k]
            self.assertTrue(src.endswith('/th_' + image['fn'] + '?v=' + image['mod_th']), src)
            self.assertEqual(title, 'Picture %d' % (k + 1))
            self.assertAlmostEqual(x - left, normal['margin_left'] + spacing + (k % 2) * cell,
                                   delta=1)
            self.assertAlmostEqual(y - top, normal['margin_top'] + spacing + (k // 2) * cell,
                                   delta=1)
            self.assertEqual((round(width), round(height)), (size, size))
        self.assertNotEqual(self.computed(self.element(GRID + ' .zu-gallery-thumb'),
                                          'box-shadow'), 'none')
        # The thumbnails are really there.
        self.wait_for('return zuJSQuery(arguments[0] + " .zu-gallery-thumb").filter(function ()'
                      ' { return this.naturalWidth > 0; }).length === 4',
                      browser.LOAD_TIMEOUT, GRID)

    def test_first_screen_without_its_script(self):
        # Before the album's script is in, or where a blocker or a lost
        # connection keeps it out.
        with self.scripts_blocked('*quillora_gallery.js*'):
            self.open('index.html')
            self.wait_for('var shown = document.querySelectorAll('
                          '"a.zu-gallery-thumb-link img, img.zu-gallery-slide");'
                          ' return shown.length === 7 && Array.prototype.every.call(shown,'
                          ' function (i) { return i.complete && i.naturalWidth > 0; });')
            before = self.js(THUMB_LINKS, 'a.zu-gallery-thumb-link')
            slides = self.js('return Array.prototype.map.call(document.querySelectorAll('
                             '"img.zu-gallery-slide"), function (i) {'
                             ' return i.getAttribute("src").replace(/^.*\\//, ""); });')
            # Each thumbnail is a link to its large picture, which Enter
            # follows without the script.
            self.assertEqual(self.tab_to_thumbnails('a.zu-gallery-thumb-link', 1), ['0'])
            self.press(Keys.ENTER)
            self.wait_for('return location.pathname.indexOf("/big_photo1.png") > 0')
        images = self.definition()['images']
        self.assertEqual([thumb['index'] for thumb in before], ['0', '1', '2', '3'])
        for k, thumb in enumerate(before):
            self.assertTrue(thumb['href'].endswith('/big_%s?v=%s' % (images[k]['fn'],
                                                                     images[k]['mod'])),
                            thumb['href'])
            self.assertEqual(thumb['alt'], images[k]['comment'])
        self.assertEqual(slides, ['sl_photo1.png', 'sl_photo4.png', 'sl_photo5.png'])
        # Once the script is in, the same thumbnails stand at the same places.
        self.open_grid()
        self.wait_for('return Array.prototype.every.call(document.querySelectorAll(arguments[0]),'
                      ' function (i) { return i.complete && i.naturalWidth > 0; })',
                      browser.LOAD_TIMEOUT, GRID + ' .zu-gallery-thumb')
        self.assertEqual(self.js(THUMB_LINKS, GRID + ' a.zu-gallery-thumb-link'), before)

    def test_nothing_moves_when_the_script_takes_over(self):
        watch = self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument',
                                            {'source': WATCH_THE_PAGE})['identifier']
        try:
            self.open_grid()
            self.wait_for('return zuJSQuery(arguments[0] + " .zu-gallery-slide").length === 1'
                          ' && zuJSQuery("div.zu-gallery-type1 .zu-gallery-slide").filter('
                          'function () { return this.complete && Number(zuJSQuery(this)'
                          '.css("opacity")) === 1; }).length === 2', browser.LOAD_TIMEOUT, SLIDES)
            # The thumbnails and the single pictures the markup showed are
            # the album's own from then on: a thumbnail the keyboard reached
            # keeps the focus.
            self.assertEqual(self.js('return Array.prototype.map.call(document.querySelectorAll('
                                     'arguments[0]), function (e) { return !!e.zuFromMarkup; })',
                                     GRID + ' a.zu-gallery-thumb-link'), [True] * 4)
            self.assertEqual(self.js('return zuJSQuery("div.zu-gallery-type1 .zu-gallery-slide")'
                                     '.map(function () { return !!this.zuFromMarkup; }).get()'),
                             [True, True])
            self.assertEqual(self.js('return window.zuShifts'), [])
        finally:
            self.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument',
                                        {'identifier': watch})

    def test_thumbnails_by_the_keyboard(self):
        self.open_grid()
        images = self.definition()['images']
        links = GRID + ' a.zu-gallery-thumb-link'
        self.assertEqual(self.tab_to_thumbnails(links, 4), ['0', '1', '2', '3'])
        self.assertEqual(self.accessible_names(links), [image['comment'] for image in images[:4]])
        # Enter opens the lightbox on the picture; Escape, after a step to
        # the next one, gives the keyboard back to the thumbnail.
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).send_keys(
            Keys.TAB).key_up(Keys.SHIFT).perform()
        self.assertEqual(self.js(FOCUSED_THUMB, links), '1')
        self.press(Keys.ENTER)
        self.wait_for(SHOWN)
        self.wait_lightbox_picture('/big_' + images[1]['fn'])
        self.press(Keys.ARROW_RIGHT)
        self.wait_lightbox_picture('/big_' + images[2]['fn'])
        self.close_box()
        self.assertEqual(self.js(FOCUSED_THUMB, links), '1')
        # The thumbnails the script writes for the next page are reached
        # and named alike.
        self.element(GRID + ' .zu-gallery-next').click()
        # The keyboard starts again from the top of the page.
        self.js('var b = document.body; b.tabIndex = -1; b.focus(); b.removeAttribute("tabindex");')
        self.assertEqual(self.tab_to_thumbnails(links, 3), ['4', '5', '6'])
        self.assertEqual(self.accessible_names(links), [image['comment'] for image in images[4:]])
        self.press(Keys.ENTER)
        self.wait_lightbox_picture('/big_' + images[6]['fn'])
        self.close_box()
        self.assertEqual(self.js(FOCUSED_THUMB, links), '6')

    def test_pictures_without_texts_are_numbered(self):
        links = 'a.zu-gallery-thumb-link'
        for page, name in (('trelm_plain.html', 'Image %d sur 3'),
                           ('trelm_plain_en.html', 'Picture %d of 3')):
            with self.subTest(page=page):
                self.open(page)
                self.wait_for('return zuJSQuery("div.zu-gallery-type0 .zu-gallery-page")'
                              '.length === 2')
                # Names with blanks, accents, "+", quotes and a comma.
                self.wait_for('return Array.prototype.every.call(document.querySelectorAll('
                              '"a.zu-gallery-thumb-link img"), function (i) {'
                              ' return i.complete && i.naturalWidth > 0; })')
                self.assertEqual(self.accessible_names(links), [name % 1, name % 2])
                self.element('.zu-gallery-page:last-child').click()
                self.assertEqual(self.accessible_names(links), [name % 3])
                self.element('.zu-gallery-page').click()
                self.element(links).click()
                self.wait_for(SHOWN)
                self.assertTrue(self.js('var img = document.getElementById("zu-fancybox-img");'
                                        ' return img.naturalWidth > 0'
                                        ' && img.src.indexOf("big_%C3%A9t%C3%A9") > 0;'))
                self.close_box()

    def test_thumbnails_sharp_on_a_2x_screen(self):
        # The page an earlier test left would take its own copies for the
        # new density.
        self.driver.get('about:blank')
        try:
            self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
                'width': browser.WINDOW_WIDTH, 'height': browser.WINDOW_HEIGHT,
                'deviceScaleFactor': 2, 'mobile': False})
            self.open_grid()
            self.wait_for('return zuJSQuery(arguments[0] + " .zu-gallery-thumb").filter(function ()'
                          ' { return this.complete && this.naturalWidth > 0; }).length === 4',
                          browser.LOAD_TIMEOUT, GRID)
            definition = self.definition()
            chosen = self.js('return zuJSQuery(arguments[0] + " .zu-gallery-thumb").map(function ()'
                             ' { return this.currentSrc; }).get();', GRID)
            self.assertEqual(len(chosen), 4)
            for k, current in enumerate(chosen):
                image = definition['images'][k]
                self.assertTrue(image['th_2x'])
                self.assertIn('/2x_th_' + image['fn'] + '?v=', current)
        finally:
            browser._fix_viewport(self.driver)

    def test_pages(self):
        self.open_grid()
        pages = self.js('return zuJSQuery(arguments[0] + " .zu-gallery-page").map(function () {'
                        ' return zuJSQuery(this).text(); }).get();', GRID)
        self.assertEqual(pages, ['1', '2'])
        # The outer navigator lies under the album.
        navigator = self.element(GRID + ' .zu-gallery-navigation').rect
        container = self.element(GRID + ' .zu-gallery-main-container').rect
        self.assertGreaterEqual(navigator['y'], container['y'] + container['height'] - 1)
        self.element(GRID + ' .zu-gallery-next').click()
        titles = [thumb[1] for thumb in self.thumbs()]
        self.assertEqual(titles, ['Picture 5', 'Picture 6', 'Picture 7'])
        self.assertEqual(self.js('return zuJSQuery(arguments[0] + " .zu-gallery-page-current")'
                                 '.text()', GRID), '2')
        self.element(GRID + ' .zu-gallery-page').click()
        self.assertEqual(self.thumbs()[0][1], 'Picture 1')
        # The arrows say what they do in the page's language.
        self.assertEqual(self.element(GRID + ' .zu-gallery-next').get_attribute('title'),
                         self.js('return Translator.tr("Tooltip:Next page")'))
        self.assertNotEqual(self.element(GRID + ' .zu-gallery-next').get_attribute('title'),
                            'Tooltip:Next page')

    def test_inner_navigator(self):
        self.open('trelm_contact.html')
        self.wait_for('return zuJSQuery(arguments[0] + " .zu-gallery-page").length === 2',
                      browser.LOAD_TIMEOUT, GRID)
        navigator = self.element(GRID + ' .zu-gallery-navigation').rect
        container = self.element(GRID + ' .zu-gallery-main-container').rect
        self.assertGreaterEqual(navigator['y'], container['y'])
        self.assertLessEqual(navigator['y'] + navigator['height'],
                             container['y'] + container['height'] + 1)
        # Without the arrows, the pages are reached through the navigator.
        self.assertEqual(self.js('return zuJSQuery(arguments[0] + " .zu-gallery-next").length',
                                 GRID), 0)
        self.element(GRID + ' .zu-gallery-page:last-child').click()
        self.assertEqual([thumb[1] for thumb in self.thumbs()], ['Picture 5'])

    def test_thumbnail_opens_group_in_lightbox(self):
        self.open_grid()
        images = self.definition()['images']
        self.driver.find_elements('css selector', GRID + ' .zu-gallery-thumb')[1].click()
        self.wait_for(SHOWN)
        self.assertTrue(self.js(LIGHTBOX_PICTURE).endswith(
            '/big_' + images[1]['fn'] + '?v=' + images[1]['mod']))
        self.assertEqual(self.js('return zuJSQuery("#zu-fancybox-title .zu-fancybox-title-text")'
                                 '.text()'), 'Picture 2')
        self.assertEqual(self.comment(), '2/7 Commentaire 2')
        # The site's lightbox settings hold: the title inside the frame.
        self.assertEqual(self.js('return zuJSQuery("#zu-fancybox-title").parent().attr("id")'),
                         'zu-fancybox-frame')
        self.element('#zu-fancybox-next').click()
        self.wait_lightbox_picture('/big_' + images[2]['fn'])
        self.close_box()

    def test_language_of_the_page(self):
        self.open_grid('index_en.html')
        self.assertEqual(self.comment(), '1/7 Comment 1')
        fetched = self.js('return performance.getEntriesByType("resource").map(function (e) {'
                          ' return e.name; }).filter(function (n) {'
                          ' return n.indexOf("photo-album-definition") >= 0; });')
        self.assertTrue(fetched)
        for name in fetched:
            self.assertIn('photo-album-definition_en.js?v=', name)

    def test_comment_is_text(self):
        self.open_grid()
        self.hover(self.driver.find_elements('css selector', GRID + ' .zu-gallery-thumb')[2])
        self.assertEqual(self.comment(), '3/7 It\'s "<i>odd</i>"')
        self.assertEqual(self.js('return zuJSQuery(arguments[0] + " .zu-gallery-comment i")'
                                 '.length', GRID), 0)

    def test_comment_has_the_album_colours(self):
        # Those of the album's design, which a new album has: black on
        # light grey, readable on any picture.
        self.open_grid()
        comment = self.element(GRID + ' .zu-gallery-comment')
        self.assertEqual(self.computed(comment, 'color'), 'rgb(0, 0, 0)')
        self.assertEqual(self.computed(comment, 'background-color'), 'rgba(204, 204, 204, 0.9)')
        self.assertIn('rgb(51, 51, 51)', self.computed(comment, 'box-shadow'))

    def test_slide_show_button(self):
        self.open_grid()
        button = self.element(GRID + ' .zu-gallery-diaporama')
        self.assertEqual(button.get_attribute('title'),
                         self.js('return Translator.tr("Tooltip:Start diapo")'))
        button.click()
        self.wait_for(SHOWN)
        first = self.js(LIGHTBOX_PICTURE)
        self.assertIn('/big_photo1.png', first)
        self.wait_for('var img = document.getElementById("zu-fancybox-img");'
                      ' return !!img && img.getAttribute("src") !== arguments[0];',
                      1 + 1, first)
        self.close_box()
        # Closing the lightbox ends the show.
        self.wait_for('return !zuJSQuery(arguments[0] + " .zu-gallery-diaporama")'
                      '.hasClass("zu-gallery-running")', 2, GRID)

    def test_full_screen_list(self):
        self.open_grid()
        self.element(GRID + ' .zu-gallery-fullscreen').click()
        sizes = self.js('return zuJSQuery(".zu-gallery-fullscreen-list .zu-gallery-full-thumb")'
                        '.map(function () { var r = this.getBoundingClientRect();'
                        ' return [[r.width, r.height]]; }).get();')
        self.assertEqual(len(sizes), 7)
        for width, height in sizes:
            self.assertEqual((round(width), round(height)), (80, 80))
        self.element('.zu-gallery-fullscreen-list .zu-gallery-back').click()
        self.assertEqual(self.js('return zuJSQuery(".zu-gallery-fullscreen-list").length'), 0)

    def test_full_screen_list_by_the_keyboard(self):
        self.open_grid()
        images = self.definition()['images']
        self.js('document.querySelector(arguments[0]).focus()', GRID + ' .zu-gallery-fullscreen')
        self.press(Keys.ENTER)
        # The list takes the keyboard: its way back first, then each picture.
        self.assertTrue(self.js('return document.activeElement.matches('
                                '".zu-gallery-fullscreen-list .zu-gallery-back")'))
        self.press(Keys.TAB)
        self.press(Keys.TAB)
        self.assertEqual(self.accessible_names('.zu-gallery-full-thumb-link'),
                         [image['comment'] for image in images])
        self.assertEqual(self.js('return Array.prototype.indexOf.call(document.querySelectorAll('
                                 '".zu-gallery-full-thumb-link"), document.activeElement)'), 1)
        self.press(Keys.ENTER)
        self.wait_lightbox_picture('/big_' + images[1]['fn'])
        self.close_box()
        self.assertEqual(self.js('return Array.prototype.indexOf.call(document.querySelectorAll('
                                 '".zu-gallery-full-thumb-link"), document.activeElement)'), 1)
        self.js('document.querySelector(".zu-gallery-fullscreen-list .zu-gallery-back").focus()')
        self.press(Keys.ENTER)
        self.assertEqual(self.js('return zuJSQuery(".zu-gallery-fullscreen-list").length'), 0)
        self.assertTrue(self.js('return document.activeElement.matches(arguments[0])',
                                GRID + ' .zu-gallery-fullscreen'))

    # --- single pictures and slide shows -----------------------------------

    def test_single_picture_arrows_and_popup(self):
        self.open('index.html')
        self.wait_for(SINGLE_BOX, browser.LOAD_TIMEOUT, 'sl_photo1.png')
        box = self.js(SINGLE_BOX, 'sl_photo1.png')
        arrow = box.find_element('css selector', '.zu-gallery-next')
        self.assertEqual(self.computed(arrow, 'visibility'), 'hidden')
        self.hover(box.find_element('css selector', '.zu-gallery-slide'))
        self.assertEqual(self.computed(arrow, 'visibility'), 'visible')
        arrow.click()
        self.wait_for('return zuJSQuery(arguments[0]).find(".zu-gallery-slide").length === 1'
                      ' && zuJSQuery(arguments[0]).find(".zu-gallery-slide").attr("src")'
                      '.indexOf("sl_photo2.png") >= 0', browser.LOAD_TIMEOUT, box)
        self.assertEqual(self.js('return zuJSQuery(arguments[0]).find(".zu-gallery-comment")'
                                 '.text()', box), '2/3 Commentaire 2')
        box.find_element('css selector', '.zu-gallery-slide').click()
        self.wait_for(SHOWN)
        self.assertIn('/big_photo2.png?v=', self.js(LIGHTBOX_PICTURE))
        self.close_box()

    def test_single_picture_follows_its_link(self):
        self.open('index.html')
        self.wait_for(SINGLE_BOX, browser.LOAD_TIMEOUT, 'sl_photo4.png')
        box = self.js(SINGLE_BOX, 'sl_photo4.png')
        box.find_element('css selector', '.zu-gallery-slide').click()
        self.wait_for('return location.href.indexOf("trelm_contact.html?from=album") > 0')

    def test_slide_show_changes_by_itself(self):
        self.open('index.html')
        self.wait_for('return zuJSQuery(arguments[0] + " .zu-gallery-slide").length === 1',
                      browser.LOAD_TIMEOUT, SLIDES)
        first = self.js('return zuJSQuery(arguments[0] + " .zu-gallery-slide").attr("src")',
                        SLIDES)
        # The new picture fades in over the old one, which then goes.
        self.wait_for('var slides = zuJSQuery(arguments[0] + " .zu-gallery-slide");'
                      ' return slides.length === 2 && slides.last().attr("src") !== arguments[1]',
                      2, SLIDES, first)
        self.wait_for('var slides = zuJSQuery(arguments[0] + " .zu-gallery-slide");'
                      ' return slides.length === 1 && Number(slides.css("opacity")) === 1',
                      1, SLIDES)

    # --- failures ----------------------------------------------------------

    def test_missing_definition_keeps_the_first_screen(self):
        self.open('trelm_missing.html')
        self.wait_for('return performance.getEntriesByType("resource").some(function (e) {'
                      ' return e.name.indexOf("photo-album-definition") >= 0'
                      ' && e.responseEnd > 0; })')
        time.sleep(0.2)
        # The thumbnails of the page's markup, each still a link to its
        # large picture; nothing of the gallery's own.
        self.assertEqual(self.js('return zuJSQuery("div.zu-gallery .zu-gallery-scroll-pane")'
                                 '.children("a.zu-gallery-thumb-link[href]").length'), 2)
        self.assertEqual(self.js('return zuJSQuery("div.zu-gallery .zu-gallery-scroll-pane")'
                                 '.children().length'), 2)
        self.assertEqual(self.js('return zuJSQuery("div.zu-gallery .zu-gallery-control")'
                                 '.length'), 0)
        # The browser itself logs the refused request; nothing else may fail.
        self.forget_entries('photo-album-definition')


if __name__ == '__main__':
    unittest.main()
