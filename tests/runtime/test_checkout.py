"""The shop's order form: totals by country, promotional codes and pick-up,
the checks before an order goes, the order posted to the print-form page
(a stand-in that records what it gets) and the preview that posts nothing.

The fixture shop (shopfixtures.cpp, "checkout"): EUR; FR, DE, US; shipping
5 below 100 and 0 from 100, 2 more for FR; 20 % tax on top in FR; the
codes SUMMER (10 %) and FIX (5); payments check, wire, paypal and the
custom script "Bitcoin"; pick-up allowed; terms of sale linked."""

import hashlib
import os
import time
import urllib.parse

import browser
from test_early_forms import COMPOSING, INPUT_METHODS_ENTER

HERE = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(HERE, 'data', 'market_cart_standin.js'), encoding='utf-8') as source:
    CART_STANDIN = source.read()

RECORDER = ("<?php\n"
            "file_put_contents(__DIR__ . '/posted.txt', file_get_contents('php://input') . \"\\n\",\n"
            "                  FILE_APPEND);\n"
            "echo 'recorded';\n")

BUYER = {'firstname': 'Ada', 'lastname': 'Lovelace', 'address': '12 rue des Lilas',
         'zip': '75011', 'city': 'Paris', 'email': 'ada@example.org'}


def cart_line(price, qty=1, title='Tea pot', opts=()):
    # Lines of different titles are different articles.
    return {'comp': 'c1', 'unid': 'u%d' % (sum(map(ord, title)) % 1000), 'vals': [0, 0, 0],
            'title': title, 'opts': list(opts), 'price': price, 'weight': 1, 'qty': qty}


class CheckoutCase(browser.BrowserTestCase):
    fixture = 'checkout'

    def start(self, lines, page='index.html'):
        """Opens page with lines in the cart and opens the order form."""
        self.open(page)
        self.js(CART_STANDIN)
        self.js('quilloraMarket.cart.save(arguments[0])', lines)
        self.js('quilloraMarket.checkout.open()')
        self.wait_for_form()

    def wait_for_form(self):
        """Waits for the order form: its files may still be on their way."""
        self.wait_for('return !!document.querySelector("#zu-dialog-main .zu-checkout")')

    def amounts(self):
        return {name: float(self.element('#zu-checkout-amount-' + name).get_attribute('data-amount'))
                for name in ('shipping', 'tax', 'promotion', 'total')}

    def choose_country(self, code):
        self.js('var s = document.getElementById("zu-checkout-ship_country"); s.value = arguments[0];'
                ' s.dispatchEvent(new Event("change"));', code)

    def type_code(self, code):
        field = self.element('#zu-checkout-promo')
        field.clear()
        field.send_keys(code + '\n')

    def fill(self, values, prefix='ship'):
        for key, value in values.items():
            field = self.element('#zu-checkout-%s_%s' % (prefix, key))
            field.clear()
            if value:
                field.send_keys(value)

    def order(self):
        self.element('#zu-dialog-buttons button').click()

    def marked(self, selector):
        return 'zu-form-field-error' in (self.element(selector).get_attribute('class') or '')

    def notice(self):
        return self.element('#zu-checkout-notice').text


class TestTotals(CheckoutCase):
    publish = True

    def test_shipping_tax_promotion_and_total(self):
        rows = [
            # cart, country, code, pick-up: shipping, tax, promotion, total
            (50, 'FR', '', False, (7, 10, 0, 67)),
            (50, 'FR', 'summer', False, (7, 9, 5, 61)),
            (120, 'FR', 'FIX', False, (2, 23, 5, 140)),
            (50, 'US', '', False, (5, 0, 0, 55)),
            (50, 'FR', '', True, (0, 10, 0, 60)),
            (50, 'DE', 'Summer', False, (5, 0, 5, 50)),
        ]
        for price, country, code, pick_up, expected in rows:
            with self.subTest(price=price, country=country, code=code, pick_up=pick_up):
                self.start([cart_line(price)])
                self.choose_country(country)
                if code:
                    self.type_code(code)
                if pick_up:
                    self.element('#zu-checkout-pickup').click()
                shipping, tax, promotion, total = expected
                self.assertEqual(self.amounts(), {'shipping': shipping, 'tax': tax,
                                                  'promotion': promotion, 'total': total})
                self.assertFalse(self.marked('#zu-checkout-promo'))

    def test_weight_steps_tax_included_and_no_tax(self):
        # The shop's settings changed before the form opens.
        rows = [
            # changes, cart lines: shipping, tax, promotion, total
            ({'tva_type': 1}, [cart_line(50)], (7, 8.33, 0, 57)),
            ({'tva_type': 1, 'list_tva_by_country_code': []}, [cart_line(50)], (7, 0, 0, 57)),
            ({'tva_type': 0}, [cart_line(50)], (7, 0, 0, 57)),
            ({'shipping_type': 2, 'shipping_intervals': [{'v': 0, 'p': 4}, {'v': 5, 'p': 9}],
              'list_extra_shipping_by_country_code': [{'c': ['FR'], 'p': [{'v': 0, 'p': 1},
                                                                          {'v': 10, 'p': 3}]}]},
             [dict(cart_line(50), weight=3, qty=2)], (10, 20, 0, 130)),
            ({'shipping_intervals': [], 'list_extra_shipping_by_country_code': []},
             [cart_line(50)], (0, 10, 0, 60)),
        ]
        for changes, lines, expected in rows:
            with self.subTest(changes=changes):
                self.open('index.html')
                self.js(CART_STANDIN)
                self.js('var changed = JSON.parse(JSON.stringify(CONST_ZU_GLOBAL_SETTINGS));'
                        ' for (var k in arguments[0]) changed[k] = arguments[0][k];'
                        ' quilloraMarket.settings = function () { return changed; };'
                        ' quilloraMarket.cart.save(arguments[1]);'
                        ' quilloraMarket.checkout.open();', changes, lines)
                self.wait_for_form()
                shipping, tax, promotion, total = expected
                self.assertEqual(self.amounts(), {'shipping': shipping, 'tax': tax,
                                                  'promotion': promotion, 'total': total})
                tax_row = self.element('.zu-checkout-totals .zu-checkout-tax')
                self.assertEqual(tax_row.is_displayed(), changes.get('tva_type', 2) != 0)

    def open_with(self, changes, lines):
        """Opens the order form over lines, the shop's settings changed."""
        self.open('index.html')
        self.js(CART_STANDIN)
        self.js('var changed = JSON.parse(JSON.stringify(CONST_ZU_GLOBAL_SETTINGS));'
                ' for (var k in arguments[0]) changed[k] = arguments[0][k];'
                ' quilloraMarket.settings = function () { return changed; };'
                ' quilloraMarket.cart.save(arguments[1]);'
                ' quilloraMarket.checkout.open();', changes, lines)
        self.wait_for_form()

    def test_whole_units_and_lines_that_add_up(self):
        # Yen, forint and Taiwan dollar, which PayPal takes in whole units
        # alone, are priced and totalled in whole units, halves away from
        # zero; the sub total is the lines' rounded prices times their
        # quantities, as the printed order shows them.
        tax = {'list_tva_by_country_code': [{'c': ['FR'], 'p': 20.5}]}
        rows = [
            # changes, cart lines, code: sub total, shipping, tax, promotion, total
            (dict(tax, currency_code='JPY'), [cart_line(50)], '', (50, 7, 10, 0, 67)),
            ({'currency_code': 'HUF', 'list_tva_by_country_code': [{'c': ['FR'], 'p': 21}]},
             [cart_line(50)], '', (50, 7, 11, 0, 68)),
            ({'currency_code': 'TWD'}, [cart_line(4.6, 3)], '', (15, 7, 3, 0, 25)),
            ({'currency_code': 'HUF'}, [cart_line(45)], 'summer', (45, 7, 8, 5, 55)),
            ({}, [cart_line(4.994, 3)], '', (14.97, 7, 2.99, 0, 24.96)),
        ]
        for changes, lines, code, expected in rows:
            with self.subTest(changes=changes, lines=lines, code=code):
                self.open_with(changes, lines)
                if code:
                    self.type_code(code)
                sub_total, shipping, tax_amount, promotion, total = expected
                shown = self.amounts()
                shown['subTotal'] = float(self.element('#zu-checkout-amount-subTotal')
                                          .get_attribute('data-amount'))
                self.assertEqual(shown, {'subTotal': sub_total, 'shipping': shipping,
                                         'tax': tax_amount, 'promotion': promotion,
                                         'total': total})

    def test_without_codes_or_terms_the_form_asks_for_neither(self):
        self.open('index.html')
        self.js(CART_STANDIN)
        self.js('var changed = JSON.parse(JSON.stringify(CONST_ZU_GLOBAL_SETTINGS));'
                ' changed.list_promo_codes = false; changed.order_can_be_pick_up_in_store = false;'
                ' changed.link_sale_condition = {type: 0, open: -1, js: "", url: ""};'
                ' quilloraMarket.settings = function () { return changed; };'
                ' quilloraMarket.cart.save(arguments[0]); quilloraMarket.checkout.open();',
                [cart_line(50)])
        self.wait_for_form()
        present = self.js('return ["zu-checkout-promo", "zu-checkout-pickup", "zu-checkout-accept"]'
                          '.map(function (id) { return !!document.getElementById(id); })')
        self.assertEqual(present, [False, False, False])
        self.assertFalse(self.element('.zu-checkout-totals .zu-checkout-promotion').is_displayed())

    def test_read_terms_opens_the_terms_of_sale(self):
        self.start([cart_line(50)])
        self.js('window.open = function (url, target) { window.zuOpened = [url, target]; };')
        self.element('.zu-checkout-read-terms').click()
        self.assertEqual(self.js('return window.zuOpened'), ['https://terms.example.org/', '_blank'])
        self.assertTrue(self.js('return !!document.querySelector(".zu-checkout")'))

    def test_page_holds_salted_digests_of_the_codes(self):
        with open(os.path.join(self.site.output, 'zu_site_global_settings.js'),
                  encoding='utf-8') as script:
            published = script.read()
        for code in ('SUMMER', 'summer', 'FIX', 'fix'):
            with self.subTest(code=code):
                self.assertNotRegex(published, r'\b%s\b' % code)
                self.assertNotIn(hashlib.md5(code.encode('latin-1')).hexdigest(), published)
        salt = self.js('return CONST_ZU_GLOBAL_SETTINGS.promo_codes_salt')
        self.assertRegex(salt, r'^[0-9a-f]{32}$')
        self.assertIn(hashlib.md5((salt + 'SUMMER').encode('latin-1')).hexdigest(), published)
        # The stored codes still apply, typed in any case.
        self.start([cart_line(50)])
        for code, promotion in (('Summer', 5), ('fix', 5), ('SUMMER ', 5)):
            with self.subTest(typed=code):
                self.type_code(code)
                self.assertFalse(self.marked('#zu-checkout-promo'))
                self.assertEqual(self.amounts()['promotion'], promotion)

    def test_unknown_code_is_refused_and_changes_nothing(self):
        self.start([cart_line(50)])
        before = self.amounts()
        self.type_code('WRONG')
        self.assertTrue(self.marked('#zu-checkout-promo'))
        self.assertEqual(self.amounts(), before)
        # A known code typed afterwards counts and loses the mark.
        self.type_code('FIX')
        self.assertFalse(self.marked('#zu-checkout-promo'))
        self.assertEqual(self.amounts()['promotion'], 5)

    def test_enter_that_ends_an_input_methods_word_applies_no_code(self):
        # The key is the input method's: the word it composes is not yet
        # the code, which is not refused for it.
        self.start([cart_line(50)], 'index_en.html')
        for name, composing in COMPOSING:
            with self.subTest(key=name):
                field = self.element('#zu-checkout-promo')
                field.clear()
                field.send_keys('SUM')
                self.assertFalse(self.js(INPUT_METHODS_ENTER, composing))
                self.assertFalse(self.marked('#zu-checkout-promo'))
                self.assertEqual(self.notice(), '')

    def test_unknown_code_says_so_in_the_pages_language(self):
        for page, text in (('index.html', "Ce code promotionnel n'est pas valable"),
                           ('index_en.html', 'This promotional code is not valid.')):
            with self.subTest(page=page):
                self.start([cart_line(50)], page)
                self.assertEqual(self.notice(), '')
                self.type_code('WRONG')
                self.assertEqual(self.notice(), text)
                self.type_code('FIX')
                self.assertEqual(self.notice(), '')

    def test_an_amount_larger_than_the_cart_leaves_nothing_to_pay_for_it(self):
        self.start([cart_line(3)])
        self.type_code('fix')
        amounts = self.amounts()
        self.assertEqual(amounts['promotion'], 3)
        self.assertEqual(amounts['tax'], 0)
        self.assertEqual(amounts['total'], 7)

    def test_countries_favourites_default_and_payments(self):
        self.start([cart_line(50)], 'index_en.html')
        options = self.js('return Array.prototype.map.call('
                          'document.getElementById("zu-checkout-ship_country").options,'
                          ' function (o) { return [o.value, o.text, o.selected]; })')
        self.assertEqual(options, [['FR', 'France', True], ['DE', 'Germany', False],
                                   ['US', 'United States', False]])
        payments = self.js('return Array.prototype.map.call(document.querySelectorAll('
                           '"input[name=zu-checkout-payment]"), function (i) {'
                           ' return [i.value, i.labels[0].textContent, i.checked]; })')
        self.assertEqual(payments, [['check', 'Cheque', True], ['wire', 'Wire transfer', False],
                                    ['paypal', 'PayPal', False],
                                    ['custom_script_0', 'Bitcoin', False]])
        self.assertEqual(self.js('return document.querySelector('
                                 '"label[for=zu-checkout-ship_firstname]").textContent'),
                         'First name')
        self.assertEqual(self.element('#zu-dialog-title-inner').text, 'Checkout')
        self.assertEqual(self.js('return document.activeElement.id'), 'zu-checkout-ship_firstname')

    def test_custom_payment_labels(self):
        rows = [('credit_card', 'Credit card'), ('BVR', 'Payment slip (BVR)'),
                ('Gift card', 'Gift card'), ('', 'Other payment')]
        for label, shown in rows:
            with self.subTest(label=label):
                self.open('index_en.html')
                self.js(CART_STANDIN)
                self.js('var changed = JSON.parse(JSON.stringify(CONST_ZU_GLOBAL_SETTINGS));'
                        ' changed.list_type_payment = ["custom_script_1"];'
                        ' changed.custom_script_labels = ["", arguments[0], ""];'
                        ' quilloraMarket.settings = function () { return changed; };'
                        ' quilloraMarket.cart.save(arguments[1]); quilloraMarket.checkout.open();',
                        label, [cart_line(50)])
                self.wait_for_form()
                self.assertEqual(self.js('return document.querySelector("label[for='
                                         'zu-checkout-payment-custom_script_1]").textContent'),
                                 shown)

    def test_an_empty_cart_opens_no_form(self):
        self.open('index.html')
        self.js(CART_STANDIN)
        self.js('quilloraMarket.cart.clear(); quilloraMarket.checkout.open()')
        # The message comes once the order form's files are in.
        self.wait_for('return !!document.getElementById("zu-dialog-main")'
                      ' && zuJSQuery("#zu-dialog-main").is(":visible")')
        self.assertFalse(self.js('return !!document.querySelector(".zu-checkout")'))


class TestOrder(CheckoutCase):
    publish = True
    server = 'php'

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        with open(os.path.join(cls.site.output, 'zu_market_print_form.php'), 'w') as stub:
            stub.write(RECORDER)

    def setUp(self):
        super().setUp()
        self.posted = os.path.join(self.site.output, 'posted.txt')
        if os.path.exists(self.posted):
            os.remove(self.posted)

    def tearDown(self):
        main = self.driver.current_window_handle
        for handle in self.driver.window_handles:
            if handle != main:
                self.driver.switch_to.window(handle)
                self.driver.close()
        self.driver.switch_to.window(main)
        super().tearDown()

    def wait_for_post(self):
        end = time.time() + browser.LOAD_TIMEOUT
        while True:
            if os.path.exists(self.posted):
                with open(self.posted, encoding='utf-8') as record:
                    body = record.read().strip()
                if body:
                    return urllib.parse.parse_qsl(body, keep_blank_values=True)
            if time.time() > end:
                self.fail('nothing was posted')
            time.sleep(0.05)

    def test_order_is_posted_in_english_and_empties_the_cart(self):
        self.start([cart_line(20, 2, 'Tea pot', ['Blue', 'Large']), cart_line(10, 1, 'Cup')],
                   'index_en.html')
        self.fill(BUYER)
        self.type_code('summer')
        self.element('#zu-checkout-accept').click()
        windows = len(self.driver.window_handles)
        self.order()
        pairs = self.wait_for_post()
        values = dict(pairs)
        lists = {name: [v for n, v in pairs if n == name]
                 for name in ('line_title[]', 'line_options[]', 'line_qty[]', 'line_unit[]',
                              'line_total[]')}
        self.assertEqual(lists, {'line_title[]': ['Tea pot', 'Cup'],
                                 'line_options[]': ['Blue, Large', ''],
                                 'line_qty[]': ['2', '1'],
                                 'line_unit[]': ['20.00', '10.00'],
                                 'line_total[]': ['40.00', '10.00']})
        self.assertRegex(values['ID_ORDER'], r'^QO-\d{15}$')
        expected = {
            'MAIN_TITLE': 'Order form', 'PREFIXE_ORDER': 'Order number', 'CARD_TITLE': 'Your cart',
            'LABEL_TYPE_PAYMENT': 'Payment method', 'TYPE_PAYMENT': 'Cheque',
            'MESSAGE_CHECK': 'Please print this order form and send it to us with your cheque.',
            'LABEL_PRINT': 'Print', 'payment': 'check',
            'sub_total': '50.00', 'shipping': '7.00', 'promotion': '5.00', 'promo_code': 'summer',
            'tax': '9.00', 'total': '61.00', 'currency_code': 'EUR',
            'ship_firstname': 'Ada', 'ship_lastname': 'Lovelace', 'ship_zip': '75011',
            'ship_city': 'Paris', 'ship_country': 'France', 'ship_email': 'ada@example.org',
            'ship_phone': '', 'bill_firstname': 'Ada', 'bill_address': '12 rue des Lilas',
            'bill_country': 'France', 'lang': 'en', 'send_copy': '1',
            'mail_title': 'Order notification'}
        self.assertEqual({name: values.get(name) for name in expected}, expected)
        self.assertIn('MESSAGE_WIRE', values)
        self.assertEqual(len(self.driver.window_handles), windows + 1)
        self.assertEqual(self.js('return quilloraMarket.cart.count()'), 0)
        self.assertFalse(self.js('return !!document.querySelector(".zu-checkout")'))
        # The shop's window, its cart emptied, says where the order went.
        self.assertEqual(self.element('#zu-dialog-title-inner').text, 'Your order has been sent')
        self.assertEqual(self.element('#zu-dialog-content').text,
                         'Its order form opened in a new window: print it, or pay for it there.')

    def test_whole_units_are_posted_as_the_printed_order_prices_them(self):
        self.open('index_en.html')
        self.js(CART_STANDIN)
        self.js('var changed = JSON.parse(JSON.stringify(CONST_ZU_GLOBAL_SETTINGS));'
                ' changed.currency_code = "TWD";'
                ' quilloraMarket.settings = function () { return changed; };'
                ' quilloraMarket.cart.save(arguments[0]);'
                ' quilloraMarket.checkout.open();', [cart_line(4.6, 3), cart_line(10.5, 1, 'Cup')])
        self.wait_for_form()
        self.fill(BUYER)
        self.element('#zu-checkout-accept').click()
        self.order()
        pairs = self.wait_for_post()
        values = dict(pairs)
        self.assertEqual([v for n, v in pairs if n == 'line_unit[]'], ['5.00', '11.00'])
        self.assertEqual([v for n, v in pairs if n == 'line_total[]'], ['15.00', '11.00'])
        # 26 with 7 of shipping and 20 % of tax on top.
        self.assertEqual({name: values[name] for name in ('sub_total', 'shipping', 'tax', 'total')},
                         {'sub_total': '26.00', 'shipping': '7.00', 'tax': '5.00',
                          'total': '38.00'})

    def test_order_goes_in_this_window_where_new_ones_are_refused(self):
        self.start([cart_line(50)])
        self.fill(BUYER)
        self.element('#zu-checkout-accept').click()
        windows = len(self.driver.window_handles)
        self.js('window.open = function () { return null; };')
        self.order()
        self.wait_for_post()
        self.assertEqual(len(self.driver.window_handles), windows)
        self.wait_for('return document.body && document.body.textContent.indexOf("recorded") >= 0')

    def test_billing_address_of_its_own(self):
        self.start([cart_line(50)])
        self.fill(BUYER)
        self.element('#zu-checkout-billing-different').click()
        self.element('#zu-checkout-accept').click()
        self.order()
        # The billing block is now checked too.
        self.assertTrue(self.marked('#zu-checkout-bill_lastname'))
        self.fill(dict(BUYER, firstname='Charles', lastname='Babbage', city='London'), 'bill')
        self.js('var s = document.getElementById("zu-checkout-bill_country"); s.value = "US";')
        self.order()
        values = dict(self.wait_for_post())
        # The French page posts the French country names.
        self.assertEqual((values['ship_lastname'], values['bill_lastname'], values['bill_city'],
                          values['bill_country'], values['ship_country']),
                         ('Lovelace', 'Babbage', 'London', '\u00c9tats-Unis', 'France'))

    def test_nothing_goes_while_something_is_missing(self):
        rows = [
            ('lastname missing', dict(BUYER, lastname=''), True, '#zu-checkout-ship_lastname', ''),
            ('zip of the address missing', dict(BUYER, zip=''), True, '#zu-checkout-ship_zip', ''),
            ('e-mail missing', dict(BUYER, email=''), True, '#zu-checkout-ship_email',
             'The e-mail address must be filled in for the form to work'),
            ('e-mail wrong', dict(BUYER, email='ada@example'), True, '#zu-checkout-ship_email',
             'The e-mail address must be filled in for the form to work'),
            ('terms not accepted', BUYER, False, '#zu-checkout-accept',
             'Please accept the terms of sale to order'),
        ]
        for name, buyer, accept, field, notice in rows:
            with self.subTest(name):
                self.start([cart_line(50)], 'index_en.html')
                self.fill(buyer)
                if accept:
                    self.element('#zu-checkout-accept').click()
                self.order()
                self.assertTrue(self.marked(field))
                self.assertEqual(self.notice(), notice)
                self.assertEqual(self.js('return document.activeElement.id'), field[1:])
                self.assertTrue(self.js('return !!document.querySelector(".zu-checkout")'))
                self.assertEqual(len(self.driver.window_handles), 1)
                self.assertEqual(self.js('return quilloraMarket.cart.count()'), 1)
        time.sleep(0.3)
        self.assertFalse(os.path.exists(self.posted))

    def test_refused_code_keeps_the_order(self):
        self.start([cart_line(50)])
        self.fill(BUYER)
        self.element('#zu-checkout-accept').click()
        self.type_code('WRONG')
        self.order()
        self.assertTrue(self.marked('#zu-checkout-promo'))
        self.assertEqual(self.notice(), "Ce code promotionnel n'est pas valable")
        time.sleep(0.3)
        self.assertFalse(os.path.exists(self.posted))


class TestPreview(CheckoutCase):
    server = 'php'

    def test_preview_posts_nothing(self):
        self.start([cart_line(50)], 'index_en.html')
        self.fill(BUYER)
        self.element('#zu-checkout-accept').click()
        self.order()
        self.assertEqual(self.notice(), 'This operation is not allowed in the preview')
        self.assertEqual(len(self.driver.window_handles), 1)
        self.assertEqual(self.js('return quilloraMarket.cart.count()'), 1)
        self.assertNotIn('zu_market_print_form.php', self.site.requests())
