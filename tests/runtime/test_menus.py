"""Menus in the browser: sub-menus by pointer, click and keyboard, hover
looks, the overflow entry and the links of the entries."""

import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import browser

SUB_MENUS = '#dynmenu-container .zuDynmenu-sub'


class TestMenus(browser.BrowserTestCase):
    fixture = 'menus'

    # --- helpers -----------------------------------------------------------

    def entry(self, label, menu=0):
        """A top-level entry of the page's menu number menu."""
        boxes = self.driver.find_elements('css selector', 'div.zu-dynmenu')
        return boxes[menu].find_element(
            'xpath', './/*[contains(@class, "zuDynmenu-item")][normalize-space(.)="%s"]' % label)

    def overflow(self, menu=0):
        boxes = self.driver.find_elements('css selector', 'div.zu-dynmenu')
        return boxes[menu].find_elements('css selector', '.zuDynmenu-item')[-1]

    def sub_entry(self, label):
        return self.js('var rows = document.querySelectorAll("#dynmenu-container .zuDynmenu-subitem");'
                       'for (var i = 0; i < rows.length; ++i)'
                       '  if (rows[i].textContent === arguments[0]) return rows[i];'
                       'return null;', label)

    def open_sub_menus(self):
        """The labels of each open sub-menu, level by level."""
        return self.js('return Array.prototype.map.call(document.querySelectorAll(arguments[0]),'
                       ' function (menu) { return Array.prototype.map.call('
                       '  menu.querySelectorAll(".zuDynmenu-subitem"),'
                       '  function (row) { return row.textContent; }); });', SUB_MENUS)

    def wait_for_levels(self, count, timeout=browser.LOAD_TIMEOUT):
        self.wait_for('return document.querySelectorAll(arguments[0]).length === %d' % count,
                      timeout, SUB_MENUS)

    def rect(self, element):
        return self.js('var r = arguments[0].getBoundingClientRect();'
                       'return {left: r.left, top: r.top, right: r.right, bottom: r.bottom};',
                       element)

    def sub_menu(self, level):
        return self.driver.find_elements('css selector', SUB_MENUS)[level]

    def click_at(self, x, y):
        actions = browser.ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(x, y)
        actions.pointer_action.click()
        actions.perform()

    # --- opening ---------------------------------------------------------------

    def test_hover_opens_and_leaving_closes(self):
        for page, vertical in (('index_en.html', False), ('trelm_vertical_en.html', True)):
            with self.subTest(page=page):
                self.open(page)
                products = self.entry('Products')
                self.hover(products)
                self.wait_for_levels(1)
                self.assertEqual(self.open_sub_menus(), [['Chairs', 'Tables']])
                self.assertEqual(
                    self.js('return document.querySelector(arguments[0]).parentNode.id',
                            SUB_MENUS), 'dynmenu-container')
                entry = self.rect(products)
                first = self.rect(self.sub_menu(0))
                if vertical:
                    self.assertAlmostEqual(first['left'], entry['right'], delta=1)
                    self.assertAlmostEqual(first['top'], entry['top'], delta=1)
                else:
                    self.assertAlmostEqual(first['left'], entry['left'], delta=1)
                    self.assertAlmostEqual(first['top'], entry['bottom'], delta=1)
                    # At least as wide as the entry it hangs from.
                    self.assertGreaterEqual(first['right'] - first['left'],
                                            entry['right'] - entry['left'] - 1)

                tables = self.sub_entry('Tables')
                self.hover(tables)
                self.wait_for_levels(2)
                self.assertEqual(self.open_sub_menus(), [['Chairs', 'Tables'], ['Oak']])
                second = self.rect(self.sub_menu(1))
                self.assertAlmostEqual(second['left'], first['right'], delta=1)
                self.assertAlmostEqual(second['top'], self.rect(tables)['top'], delta=1)

                # Back on Chairs, which has no sub-entries: Oak's menu goes.
                self.hover(self.sub_entry('Chairs'))
                self.wait_for_levels(1)

                self.leave()
                self.wait_for_levels(0, timeout=1)

    def test_rows_and_width_follow_the_look(self):
        self.open('index_en.html')
        products = self.entry('Products')
        self.hover(products)
        self.wait_for_levels(1)
        # An 11-pixel font: 21-pixel rows; wider than the widest label + 20.
        chairs = self.sub_entry('Chairs')
        self.assertEqual(self.rect(chairs)['bottom'] - self.rect(chairs)['top'], 21)
        widest = self.js('return Math.max.apply(null, Array.prototype.map.call('
                         ' document.querySelectorAll(".zuDynmenu-label"),'
                         ' function (l) { return l.getBoundingClientRect().width; }));')
        menu = self.sub_menu(0)
        self.assertGreaterEqual(self.rect(menu)['right'] - self.rect(menu)['left'], widest + 20)
        self.assertEqual(self.computed(menu, 'background-color'), 'rgb(32, 32, 96)')
        self.assertEqual(self.computed(menu, 'border-top-left-radius'), '3px')
        self.assertNotEqual(self.computed(menu, 'box-shadow'), 'none')
        self.assertEqual(self.computed(chairs, 'color'), 'rgb(255, 255, 255)')

    def narrow_window(self, width):
        self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': width, 'height': browser.WINDOW_HEIGHT, 'deviceScaleFactor': 1,
            'mobile': False})

    def test_sub_menu_turns_left_without_room(self):
        self.open('index_en.html')
        self.js('document.documentElement.style.overflow = "hidden";')
        try:
            # Narrower than the page, which then no longer moves with the
            # window's width.
            self.narrow_window(400)
            self.hover(self.entry('Products'))
            self.wait_for_levels(1)
            first = self.rect(self.sub_menu(0))
            # The window ends just right of the first sub-menu: Oak has no
            # room there.
            self.narrow_window(int(first['right']) + 20)
            self.assertEqual(self.rect(self.sub_menu(0)), first)
            self.hover(self.sub_entry('Tables'))
            self.wait_for_levels(2)
            second = self.rect(self.sub_menu(1))
            self.assertAlmostEqual(second['right'], first['left'], delta=1)
        finally:
            browser._fix_viewport(self.driver)

    # --- links -----------------------------------------------------------------

    def test_top_level_link(self):
        self.open('index.html')
        self.entry('Contact').click()
        self.wait_for('return location.pathname === "/trelm_contact.html"')

    def test_sub_entry_page_link(self):
        self.open('index_en.html')
        self.hover(self.entry('Products'))
        self.wait_for_levels(1)
        self.sub_entry('Chairs').click()
        self.wait_for('return location.pathname === "/trelm_chairs_en.html"')

    def test_sub_entry_in_second_window(self):
        self.open('trelm_odd.html')
        first = self.driver.current_window_handle
        self.hover(self.entry('More'))
        self.wait_for_levels(1)
        self.sub_entry('Web').click()
        end = time.time() + browser.LOAD_TIMEOUT
        while len(self.driver.window_handles) < 2 and time.time() < end:
            time.sleep(0.05)
        handles = self.driver.window_handles
        self.assertEqual(len(handles), 2)
        self.assertTrue(self.driver.current_url.endswith('/trelm_odd.html'))
        self.wait_for_levels(0)
        second = [handle for handle in handles if handle != first][0]
        try:
            self.driver.switch_to.window(second)
            self.wait_for('return location.href.indexOf("trelm_contact.html?from=menu") > 0')
        finally:
            self.driver.close()
            self.driver.switch_to.window(first)

    def test_sub_entry_with_script_only(self):
        self.open('trelm_odd.html')
        self.hover(self.entry('More'))
        self.wait_for_levels(1)
        self.sub_entry('Script').click()
        self.assertEqual(self.js('return document.zuMenuScript'), 1)
        self.assertTrue(self.driver.current_url.endswith('/trelm_odd.html'))
        self.wait_for_levels(0)

    def test_label_and_address_with_quotes(self):
        label = 'a\'b "c" \\ \u00e9'
        self.open('trelm_odd.html')
        self.hover(self.entry('More'))
        self.wait_for_levels(1)
        self.assertEqual(self.open_sub_menus(), [[label, 'Web', 'Script']])
        row = self.sub_entry(label)
        self.assertIsNotNone(row)
        # Text, not markup.
        self.assertEqual(self.js('return arguments[0].querySelector(".zuDynmenu-label")'
                                 '.childNodes.length', row), 1)
        row.click()
        self.wait_for('return location.pathname === "/trelm_contact.html"')
        self.assertEqual(self.js('return decodeURIComponent(location.search)'), "?name=o'k")

    # --- looks -------------------------------------------------------------------

    def test_hover_looks(self):
        self.open('index_en.html')
        home = self.entry('Home')
        anchor = home.find_element('css selector', 'a')
        normal = self.computed(anchor, 'color')
        self.hover(home)
        self.wait_for('return getComputedStyle(arguments[0]).color === "rgb(255, 255, 0)"',
                      browser.LOAD_TIMEOUT, anchor)
        self.assertEqual(self.computed(home, 'background-color'), 'rgb(39, 40, 40)')

        self.hover(self.entry('Products'))
        self.wait_for_levels(1)
        # Home got its own look back.
        self.assertEqual(self.computed(anchor, 'color'), normal)
        chairs = self.sub_entry('Chairs')
        self.assertEqual(self.computed(chairs, 'text-decoration-line'), 'none')
        self.hover(chairs)
        self.assertEqual(self.computed(chairs, 'background-color'), 'rgb(90, 90, 90)')
        self.assertEqual(self.computed(chairs, 'text-decoration-line'), 'underline')
        self.hover(self.sub_entry('Tables'))
        self.assertEqual(self.computed(chairs, 'background-color'), 'rgba(0, 0, 0, 0)')
        self.assertEqual(self.computed(chairs, 'text-decoration-line'), 'none')

    def test_unreadable_look_still_opens(self):
        self.open('trelm_odd_en.html')
        self.hover(self.entry('Products', menu=1))
        self.wait_for_levels(1)
        menu = self.sub_menu(0)
        self.assertEqual(self.computed(menu, 'background-color'), 'rgb(255, 255, 255)')
        self.assertEqual(self.computed(self.sub_entry('Chairs'), 'color'), 'rgb(0, 0, 0)')
        self.hover(self.sub_entry('Tables'))
        self.wait_for_levels(2)

    # --- overflow ----------------------------------------------------------------

    def test_overflow_entry(self):
        for menu, vertical in ((0, False), (1, True)):
            with self.subTest(vertical=vertical):
                self.open('trelm_narrow_en.html')
                extend = self.overflow(menu)
                self.assertEqual(extend.text, '\u00bb')
                self.assertTrue(self.entry('Home', menu).is_displayed())
                self.hover(extend)
                self.wait_for_levels(1)
                self.assertEqual(self.open_sub_menus(), [['Products', 'Contact']])
                place = self.rect(extend)
                first = self.rect(self.sub_menu(0))
                if vertical:
                    self.assertAlmostEqual(first['left'], place['right'], delta=1)
                else:
                    self.assertAlmostEqual(first['top'], place['bottom'], delta=1)
                self.hover(self.sub_entry('Products'))
                self.wait_for_levels(2)
                self.assertEqual(self.open_sub_menus()[1], ['Chairs', 'Tables'])
                self.hover(self.sub_entry('Contact'))
                self.wait_for_levels(1)
                self.sub_entry('Contact').click()
                self.wait_for('return location.pathname === "/trelm_contact_en.html"')

    # --- clicks and keys ---------------------------------------------------------

    def test_click_toggles_and_closes(self):
        self.open('index_en.html')
        products = self.entry('Products')
        # Without the pointer: a click opens, a click on the page closes.
        self.assertEqual(self.js('arguments[0].click(); return document.querySelectorAll('
                                 'arguments[1]).length', products, SUB_MENUS), 1)
        self.assertEqual(self.js('document.body.click(); return document.querySelectorAll('
                                 'arguments[0]).length', SUB_MENUS), 0)
        self.assertEqual(self.js('arguments[0].click(); arguments[0].click();'
                                 'return document.querySelectorAll(arguments[1]).length',
                                 products, SUB_MENUS), 0)

        # With the pointer: the click keeps open what the pointer opened.
        products.click()
        time.sleep(0.5)
        self.assertEqual(self.open_sub_menus(), [['Chairs', 'Tables']])
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.wait_for_levels(0, timeout=0.2)

        # A real click elsewhere on the page.
        products.click()
        self.wait_for_levels(1)
        self.click_at(600, 600)
        self.wait_for_levels(0, timeout=0.2)

    def test_tap_opens_before_following_the_link(self):
        self.open('trelm_narrow_en.html')
        extend = self.overflow()
        self.js('var target = arguments[0];'
                'var touch = new Touch({identifier: 1, target: target, clientX: 1, clientY: 1});'
                'target.dispatchEvent(new TouchEvent("touchend", {bubbles: true,'
                ' cancelable: true, changedTouches: [touch]}));', extend)
        self.assertEqual(self.open_sub_menus(), [['Products', 'Contact']])

    def test_menus_with_nothing_to_open(self):
        for page in ('trelm_plain.html', 'trelm_plain_en.html'):
            with self.subTest(page=page):
                self.open(page)
                boxes = self.driver.find_elements('css selector', 'div.zu-dynmenu')
                self.assertEqual(len(boxes), 2)
                self.hover(boxes[0])
                self.hover(self.entry('Home', menu=1))
                self.hover(self.entry('Contact', menu=1))
                self.assertEqual(self.open_sub_menus(), [])
                self.entry('Contact', menu=1).click()
                self.wait_for('return location.pathname.indexOf("/trelm_contact") === 0')


if __name__ == '__main__':
    unittest.main()
