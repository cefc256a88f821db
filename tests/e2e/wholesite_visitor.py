"""A visitor's round of the whole site (tst_wholesite.cpp), published and
served by php-cli through the site's own router at QUILLORA_SITE_URL: the
menu, the protected page, the shop's sold-out size and an order with a
promotional code, the contact form and a blog comment, in headless
Chromium driven as the browser bench (tests/runtime) drives it: only
127.0.0.1 is reached, and any error on the console fails the test that was
running. What the seller and the owner are mailed is checked by the C++
test once this has run."""

import os
import sys
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'runtime'))
import browser  # noqa: E402
from test_shop import SHOWN  # noqa: E402

BUYER = {'firstname': 'Ada', 'lastname': 'Lovelace', 'address': '12 rue des Lilas',
         'zip': '59000', 'city': 'Lille', 'email': 'ada@example.org'}


class TestVisitor(browser.BrowserTestCase):
    """The bench's browser over the site the C++ test serves."""

    @classmethod
    def setUpClass(cls):
        cls.base = os.environ['QUILLORA_SITE_URL']
        cls.driver = browser.browser()

    @classmethod
    def tearDownClass(cls):
        pass

    def setUp(self):
        super().setUp()
        # Each test is a visitor of its own.
        self.fresh_session()
        self.driver.delete_all_cookies()

    def tearDown(self):
        main = self.driver.window_handles[0]
        for handle in self.driver.window_handles[1:]:
            self.driver.switch_to.window(handle)
            self.driver.close()
        self.driver.switch_to.window(main)
        # Chromium's own notes that an outside service (the map's script)
        # could not be reached: the missing network's failure, not the site's.
        self.take_log()
        self.log = [entry for entry in self.log
                    if not (entry.get('message', '').startswith('https://')
                            and 'net::ERR_NAME_NOT_RESOLVED' in entry.get('message', ''))]
        super().tearDown()

    # --- helpers -------------------------------------------------------------

    def wait_for_page(self):
        """Waits until the page the browser went to has done its load work."""
        self.wait_for('return document.readyState === "complete"'
                      ' && typeof OV_onload_ZU === "function" && OV_onload_ZU.runs > 0')

    def tr(self, key):
        return self.js('return Translator.tr(arguments[0]);', key)

    def fetch(self, address):
        """[status, first bytes] of a request the page makes."""
        return self.driver.execute_async_script(
            'var done = arguments[arguments.length - 1];'
            'var request = new XMLHttpRequest();'
            'request.open("GET", arguments[0]);'
            'request.onloadend = function () {'
            '  done([request.status, request.responseText.substring(0, 8)]); };'
            'request.send();', address)

    # --- the menu --------------------------------------------------------------

    def test_menu_opens_and_leads_to_a_page(self):
        self.open('index_en.html')
        about = self.driver.find_element(
            'xpath', '//div[contains(@class, "zu-dynmenu")]'
                     '//*[contains(@class, "zuDynmenu-item")][normalize-space(.)="About"]')
        self.hover(about)
        self.wait_for('return document.querySelectorAll("#dynmenu-container .zuDynmenu-sub")'
                      '.length === 1')
        labels = self.js('return Array.prototype.map.call(document.querySelectorAll('
                         '"#dynmenu-container .zuDynmenu-subitem"), function (row) {'
                         ' return row.textContent; });')
        self.assertEqual(labels, ['Team', 'History'])
        team = self.js('var rows = document.querySelectorAll('
                       '    "#dynmenu-container .zuDynmenu-subitem");'
                       'for (var i = 0; i < rows.length; ++i)'
                       '  if (rows[i].textContent === "Team") return rows[i];')
        team.click()
        self.wait_for('return /trelm_team_en\\.html$/.test(location.pathname)')
        self.wait_for_page()
        self.assertIn('The team page', self.element('#ov-global-layer').text)

    # --- the album ---------------------------------------------------------------

    def test_album_by_the_keyboard(self):
        self.open('index_en.html')
        # Its first thumbnail (one fits its box) stands in the page, named by
        # its comment; Tab reaches it, Enter opens the picture, Escape comes
        # back.
        self.wait_for('var shown = document.querySelectorAll(".zu-gallery-thumb");'
                      ' return shown.length === 1 && shown[0].complete'
                      ' && shown[0].naturalWidth > 0;')
        for _ in range(60):
            self.press(Keys.TAB)
            if self.js('return document.activeElement.matches("a.zu-gallery-thumb-link")'):
                break
        focused = self.js('var a = document.activeElement;'
                          'return [a.getAttribute("data-zu-index"), a.querySelector("img").alt];')
        self.assertEqual(focused, ['0', 'Photo 1'])
        self.press(Keys.ENTER)
        self.wait_for('var img = document.getElementById("zu-fancybox-img");'
                      ' return !!img && img.complete && img.naturalWidth === 200'
                      ' && img.getAttribute("src").indexOf("big_photo1.png") >= 0;')
        self.press(Keys.ESCAPE)
        self.wait_for('return !zuJSQuery("#zu-fancybox-wrap").is(":visible")'
                      ' && document.activeElement.getAttribute("data-zu-index") === "0";')

    def press(self, key):
        ActionChains(self.driver).send_keys(key).perform()

    # --- the protected page ------------------------------------------------------

    def test_protected_page_opens_with_the_password(self):
        self.open('trelm_vault_en.html')
        self.assertTrue(self.element('#ov-password-form-layer').is_displayed())
        self.assertNotIn('Members only', self.element('body').text)

        self.element('input.zuInputPassword').send_keys('secret' + Keys.ENTER)
        self.wait_for('return !!document.getElementById("ov-global-layer")'
                      ' && document.getElementById("ov-global-layer").textContent'
                      '.indexOf("Members only") >= 0')
        self.wait_for_page()
        # Its own picture comes through the gate, whole.
        self.wait_for('return Array.prototype.some.call(document.querySelectorAll('
                      '"#ov-global-layer img"), function (i) {'
                      ' return i.getAttribute("src").indexOf("vault.png") >= 0'
                      '  && i.complete && i.naturalWidth === 80; })')
        # And its own file.
        plan = self.js('var a = document.querySelector("#ov-global-layer a[href*=\'plan.pdf\']");'
                       'return a ? a.getAttribute("href") : null;')
        self.assertIsNotNone(plan, 'the page links to no plan.pdf')
        self.assertEqual(self.fetch(plan), [200, '%PDF-1.4'])

    # --- the shop --------------------------------------------------------------------

    def open_shop(self):
        self.open('trelm_shop_en.html')
        self.js('quilloraMarket.cart.clear(); if (window.ZU_dialogs) ZU_dialogs.close();')
        self.wait_for('return document.querySelectorAll(".zu-market-prod.zu-market-ready")'
                      '.length === 1')

    def open_product(self):
        self.js('ZU_dialogs.close();')
        self.element('.zu-market-prod').click()
        self.wait_for('var t = document.getElementById("zu-dialog-title-inner");'
                      'return !!t && t.textContent === "T-shirt";')

    def choose(self, value):
        self.js('var s = document.querySelector("#zu-dialog-main .zu-market-option");'
                's.value = arguments[0]; s.dispatchEvent(new Event("change"));', str(value))

    def test_sold_out_size_is_refused(self):
        self.open_shop()
        self.open_product()
        self.choose(1)
        shown = self.js(SHOWN)
        self.assertEqual((shown['stock'], shown['addDisabled']), (self.tr('Sold out'), True),
                         'the sold-out size is offered')
        self.element('#zu-dialog-main .zu-market-add').click()
        self.assertEqual(self.js('return quilloraMarket.cart.lines();'), [])

        # The small one, at its own price.
        self.choose(0)
        shown = self.js(SHOWN)
        self.assertEqual((shown['price'], shown['stock'], shown['addDisabled']),
                         ('6,50 \u20ac', self.tr('In stock'), False))
        self.element('#zu-dialog-main .zu-market-add').click()
        self.wait_for('return quilloraMarket.cart.count() === 1')
        small = self.js('return quilloraMarket.cart.lines()[0];')
        self.assertEqual(small['vals'], [0, -1, -1])

        # A large one kept in the cart from before leaves it.
        large = dict(small, vals=[1, -1, -1], opts=['Size: Large'], qty=1,
                     stock=small['unid'] + '_1_-1_-1')
        self.open('trelm_shop_en.html')
        self.js('quilloraMarket.cart.save(arguments[0]);', [small, large])
        self.element('.zu-market-link').click()
        self.wait_for('return !!document.querySelector("#zu-dialog-main .zu-market-cart-name")')
        shown = self.js(SHOWN)
        self.assertEqual(shown['names'], ['T-shirt'])
        self.assertEqual(shown['notice'], 'T-shirt: ' + self.tr('Sold out'))
        self.assertEqual([line['vals'] for line in self.js('return quilloraMarket.cart.lines();')],
                         [[0, -1, -1]])

    def test_order_with_the_code(self):
        self.open_shop()
        self.open_product()
        self.choose(0)
        self.js('var q = document.querySelector("#zu-dialog-main .zu-market-quantity");'
                'q.value = "2"; q.dispatchEvent(new Event("change"));')
        self.element('#zu-dialog-main .zu-market-add').click()
        self.wait_for('return !!document.querySelector("#zu-dialog-main .zu-market-checkout")')
        self.assertEqual(self.js('return quilloraMarket.cart.count()'), 2)
        self.element('#zu-dialog-main .zu-market-checkout').click()
        self.wait_for('return !!document.querySelector("#zu-dialog-main .zu-checkout")')
        for key, value in BUYER.items():
            field = self.element('#zu-checkout-ship_' + key)
            field.clear()
            field.send_keys(value)
        self.element('#zu-checkout-payment-check').click()
        self.element('#zu-checkout-promo').send_keys('spring\n')
        amounts = {name: float(self.element('#zu-checkout-amount-' + name)
                               .get_attribute('data-amount'))
                   for name in ('shipping', 'promotion', 'total')}
        self.assertEqual(amounts, {'shipping': 5, 'promotion': 1.3, 'total': 16.7})
        self.element('#zu-checkout-accept').click()
        windows = len(self.driver.window_handles)
        self.element('#zu-dialog-buttons button').click()
        end = time.time() + browser.LOAD_TIMEOUT
        while len(self.driver.window_handles) == windows:
            if time.time() > end:
                self.fail('the order opened no window')
            time.sleep(0.05)
        self.assertEqual(self.js('return quilloraMarket.cart.count()'), 0)
        self.driver.switch_to.window(self.driver.window_handles[-1])
        self.wait_for('return document.readyState === "complete"'
                      ' && !!document.querySelector(".zu-print-heading")')
        total = self.js('var row = document.querySelector("tr.zu-print-amount.zu-print-total");'
                        'return row ? row.cells[row.cells.length - 1].textContent : null;')
        self.assertEqual(total, '16,70 \u20ac')
        self.assertEqual(self.js('return Array.prototype.map.call(document.querySelectorAll('
                                 '".zu-print-warning"), function (w) {'
                                 ' return w.innerText.trim(); }).join("")'), '')

    # --- the contact form and the blog -----------------------------------------------

    def test_contact_form_sends(self):
        self.open('trelm_contact_en.html')
        names = self.js('var seen = [];'
                        'var all = document.querySelectorAll('
                        '    "form.zu-form [name]:not([type=hidden])");'
                        'for (var i = 0; i < all.length; ++i)'
                        '  if (seen.indexOf(all[i].name) < 0) seen.push(all[i].name);'
                        'return seen;')
        self.assertEqual(len(names), 3, names)
        # The form posts its page's language with them.
        self.assertEqual(self.js('return document.querySelector('
                                 '    "form.zu-form [name=zu_form_language]").value'), 'en')
        for name, value in zip(names, ('Ada', 'ada@example.org', 'Hello from a visitor')):
            self.js('var c = document.querySelector('
                    '    "form.zu-form [name=\'" + arguments[0] + "\']");'
                    'c.value = arguments[1]; c.dispatchEvent(new Event("input", {bubbles: true}));',
                    name, value)
        self.element('form.zu-form .zu-form-button-submit').click()
        self.wait_for('return document.getElementById("zu-dialog-main") !== null'
                      ' && !document.querySelector("form.zu-form").zuSending')
        self.assertEqual(self.element('#zu-dialog-content').text, self.tr('Success:Mail sended'))

    def test_blog_comment_is_posted(self):
        self.open('index_en.html')
        buttons = [element for element in
                   self.driver.find_elements('css selector', '.zu-blog.zu-js-action')
                   if element.text.strip() == 'News']
        self.assertEqual(len(buttons), 1, 'no button leads to the blog')
        buttons[0].click()
        self.wait_for('var b = document.getElementById("zu-dialog-main");'
                      'return b && !!b.querySelector(".zu-blog-form");')
        self.js('var form = document.querySelector(".zu-blog-form");'
                'form.elements.author.value = "Ann";'
                'form.elements.message.value = "A first comment";'
                'form.querySelector(".zu-blog-submit").click();')
        self.wait_for('var n = document.querySelector(".zu-blog-notice");'
                      'return n && n.textContent === "Your message has been posted";')
        comments = self.js('return Array.prototype.map.call(document.querySelectorAll('
                           '"#zu-dialog-main .zu-blog-comment"), function (c) {'
                           ' return [c.querySelector(".zu-blog-author").textContent,'
                           '         c.querySelector(".zu-blog-message").textContent]; });')
        self.assertIn(['Ann', 'A first comment'], comments)


if __name__ == '__main__':
    unittest.main()
