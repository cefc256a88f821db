"""A shop without a default country makes the buyer choose one: the
order form's country list starts on an empty choice that the form and the
printed-order page both refuse, and the order goes to the country chosen,
its shipping worked out again by the page.

The fixture shop ("checkout_nocountry"): the tea pot shop of test_order
(12 EUR; FR, DE, US; shipping 5, 2 more for France; 20 % tax on top in
France; orders numbered "QO-") with its default country left to "None"."""

import time
import urllib.error
import urllib.parse
import urllib.request

from selenium.webdriver.support.ui import Select

import browser

BUYER = {'firstname': 'Ada', 'lastname': 'Lovelace', 'address': '12 Hauptstrasse',
         'zip': '04109', 'city': 'Leipzig', 'email': 'ada@example.org'}

CHOOSE = 'Choose your country'


class CountryChoiceCase(browser.BrowserTestCase):
    fixture = 'checkout_nocountry'
    publish = True
    server = 'php'

    def setUp(self):
        super().setUp()
        self.site.clear_mails()
        self.site.clear_private('limits')

    def tearDown(self):
        main = self.driver.window_handles[0]
        for handle in self.driver.window_handles[1:]:
            self.driver.switch_to.window(handle)
            self.driver.close()
        self.driver.switch_to.window(main)
        super().tearDown()

    def put_in_cart(self):
        self.add_the_product()

    def open_order_form(self):
        self.put_in_cart()
        self.element('#zu-dialog-main .zu-market-checkout').click()
        self.wait_for('return !!document.querySelector("#zu-dialog-main .zu-checkout")')
        for key, value in BUYER.items():
            field = self.element('#zu-checkout-ship_' + key)
            field.clear()
            field.send_keys(value)
        self.element('#zu-checkout-payment-check').click()
        self.element('#zu-checkout-accept').click()

    def countries(self):
        return self.js('return Array.prototype.map.call('
                       '  document.getElementById("zu-checkout-ship_country").options,'
                       '  function (o) { return [o.value, o.text, o.selected]; });')

    def test_buyer_must_choose(self):
        self.open_order_form()
        options = self.countries()
        self.assertEqual(options[0], ['', CHOOSE, True])
        self.assertEqual([o[0] for o in options[1:]], ['FR', 'DE', 'US'])
        self.assertFalse(any(o[2] for o in options[1:]))

        # Left alone, the list keeps the order from going.
        windows = len(self.driver.window_handles)
        self.element('#zu-dialog-buttons button').click()
        self.assertEqual(self.element('#zu-checkout-notice').text, CHOOSE)
        country = self.element('#zu-checkout-ship_country')
        self.assertIn('zu-form-field-error', country.get_attribute('class'))
        self.assertTrue(self.js('return document.activeElement === arguments[0]', country))
        self.assertEqual(len(self.driver.window_handles), windows)
        self.assertEqual(self.js('return quilloraMarket.cart.count()'), 1)
        self.assertNotIn('POST /zu_market_print_form.php', '\n'.join(self.site.requests()))

        # Chosen, the order goes to that country at its shipping.
        Select(country).select_by_value('DE')
        self.assertNotIn('zu-form-field-error', country.get_attribute('class'))
        self.assertEqual(self.element('#zu-checkout-amount-shipping').get_attribute('data-amount'),
                         '5.00')
        self.element('#zu-dialog-buttons button').click()
        end = time.time() + browser.LOAD_TIMEOUT
        while len(self.driver.window_handles) == windows:
            if time.time() > end:
                self.fail('the order opened no window')
            time.sleep(0.05)
        self.driver.switch_to.window(self.driver.window_handles[-1])
        self.wait_for('return document.readyState === "complete"'
                      ' && !!document.querySelector(".zu-print-heading")')
        shipping = self.js('return Array.prototype.map.call('
                           '  document.querySelectorAll(".zu-print-shipping"),'
                           '  function (e) { return e.innerText; }).join("\\n")')
        self.assertIn('Germany', shipping)
        self.assertNotIn('France', shipping)
        mails = self.site.mails()
        self.assertEqual(len(mails), 2, mails)
        # The seller reads the order in the site's own French: both
        # addresses name the country so, the billing one posted in English.
        seller = mails[0].replace('\r\n', '\n').splitlines()
        self.assertEqual(seller.count('Pays: Allemagne'), 2, seller)
        self.assertNotIn('Pays: Germany', seller)

    def test_seller_default_is_chosen(self):
        # The shop's own default country, where it sets one, stands chosen.
        self.put_in_cart()
        self.js('CONST_ZU_GLOBAL_SETTINGS.default_selected_country = "DE";'
                ' if (window.ZU_dialogs) ZU_dialogs.close();'
                ' quilloraMarket.checkout.open();')
        self.wait_for('return !!document.querySelector("#zu-dialog-main .zu-checkout")')
        self.assertEqual([o[0] for o in self.countries()], ['FR', 'DE', 'US'])
        self.assertEqual([o[0] for o in self.countries() if o[2]], ['DE'])

    def post_order(self, country, shipping, total, number):
        """Posts an order of one tea pot straight to the printed-order page,
        as a hand-made post would: (status, page)."""
        line = self.js('return quilloraMarket.cart.lines()[0]')
        values = [('ID_ORDER', 'QO-%015d' % number), ('payment', 'check'),
                  ('line_comp[]', line['comp']), ('line_unid[]', line['unid']),
                  ('line_vals[]', ','.join(str(v) for v in line['vals'])),
                  ('line_title[]', line['title']), ('line_options[]', ''),
                  ('line_qty[]', '1'), ('line_unit[]', '12.00'), ('line_total[]', '12.00'),
                  ('sub_total', '12.00'), ('shipping', shipping), ('tax', '0.00'),
                  ('promotion', '0.00'), ('promo_code', ''), ('total', total),
                  ('currency_code', 'EUR'), ('country_code', country), ('pick_up', '0'),
                  ('ship_lastname', 'Lovelace'), ('ship_email', 'ada@example.org'),
                  ('ship_country', country), ('lang', 'en')]
        request = urllib.request.Request(self.base + 'zu_market_print_form.php',
                                         urllib.parse.urlencode(values).encode())
        try:
            with urllib.request.urlopen(request) as answer:
                return answer.status, answer.read().decode('utf-8')
        except urllib.error.HTTPError as error:
            return error.code, error.read().decode('utf-8')

    def test_printed_order_page_checks_the_country(self):
        self.put_in_cart()
        rows = [
            # country, shipping and total posted: status, refusal shown
            ('', '5.00', '17.00', 400, CHOOSE),
            ('XX', '5.00', '17.00', 409, 'This order was not taken'),
            # Germany with France's shipping: worked out again, refused.
            ('DE', '7.00', '19.00', 409, 'This order was not taken'),
            ('DE', '5.00', '17.00', 200, None),
        ]
        for number, (country, shipping, total, status, refusal) in enumerate(rows, 1):
            with self.subTest(country=country, shipping=shipping):
                self.site.clear_private('limits')
                self.site.clear_mails()
                got, page = self.post_order(country, shipping, total, number)
                self.assertEqual(got, status, page)
                if refusal:
                    self.assertIn('<p class="zu-print-refused">' + refusal, page)
                    self.assertEqual(self.site.mails(), [])
                else:
                    self.assertIn('Germany', page)
                    # The seller's mail (no copy asked for).
                    self.assertEqual(len(self.site.mails()), 1)
