"""A visitor's whole order on the published shop served by php-cli: the
product put in the cart from the grid, the cart's "Checkout order", the
order form filled in, the order sent; the shop's own printed-order page
opens in a new window with the order and its payment step, and the
seller's mail (with the buyer's copy) is caught by the stand-in sendmail.

The fixture shop (shopfixtures.cpp, "checkout"): a tea pot at 12 EUR;
shipping 5 below 100 and 0 from 100, 2 more for France; 20 % tax on top in
France; the code SUMMER (10 %); orders numbered "QO-", mailed to
seller@example.com with a copy to the buyer; the seller's address and
bank details in the site's settings."""

import difflib
import os
import time

import browser

BUYER = {'firstname': 'Ada', 'lastname': 'Lovelace', 'address': '12 rue des Lilas',
         'zip': '75011', 'city': 'Paris', 'email': 'ada@example.org'}

SELLER = 'Tea House Ltd\n3 Leaf Lane, Lyon'
BANK = 'IBAN FR76 3000 4000 5000'
MESSAGE_CHECK = 'Please print this order form and send it to us with your cheque.'
MESSAGE_WIRE = ('Please make your wire transfer to the bank account below, quoting the'
                ' order number.')

# The amounts' names in the English mail.
MAIL_LABELS = {'sub_total': 'Subtotal', 'shipping': 'Shipping', 'promotion': 'Promotion',
               'tax': 'Tax', 'total': 'Total'}
# The same in the site's own French (web_fr.ts), which the seller reads.
FRENCH_MAIL_LABELS = {'sub_total': 'Sous-total', 'shipping': 'Frais de port',
                      'promotion': 'R\u00e9duction', 'tax': 'Taxe', 'total': 'Total'}
FRENCH_PAYMENTS = {'check': 'Ch\u00e8que', 'wire': 'Virement bancaire'}

# The printed order as a visitor sees it.
PRINTED = ('var text = function (selector) {'
           '  var found = document.querySelectorAll(selector), result = [];'
           '  for (var i = 0; i < found.length; ++i) result.push(found[i].innerText.trim());'
           '  return result;'
           '};'
           'var amounts = {};'
           'var rows = document.querySelectorAll("tr.zu-print-amount");'
           'for (var i = 0; i < rows.length; ++i)'
           '  amounts[rows[i].className.replace("zu-print-amount zu-print-", "")] ='
           '      rows[i].cells[rows[i].cells.length - 1].textContent;'
           'return {title: document.title, number: text(".zu-print-number").join(""),'
           '        heading: text(".zu-print-heading").join(""),'
           '        lines: Array.prototype.map.call(document.querySelectorAll("tr.zu-print-line"),'
           '            function (row) { return Array.prototype.map.call(row.cells,'
           '                function (cell) { return cell.textContent; }); }),'
           '        amounts: amounts,'
           '        shipping: text(".zu-print-shipping").join(""),'
           '        payment: text(".zu-print-payment").join(""),'
           '        seller: text(".zu-print-seller").join(""),'
           '        check: text(".zu-print-check").join(""),'
           '        wire: text(".zu-print-wire").join(""),'
           '        bank: text(".zu-print-bank").join(""),'
           '        step: text(".zu-print-step").join(""),'
           '        warning: text(".zu-print-warning").join("")};')


def split_mail(mail):
    """(headers, body) of a mail, the body as a mail program shows it."""
    return browser.mail_parts(mail)


# The figures the order form shows, by the printed order's names.
SHOWN = ('var shown = {}, names = {subTotal: "sub_total", shipping: "shipping",'
         ' promotion: "promotion", tax: "tax", total: "total"};'
         'for (var key in names) {'
         '  var cell = document.getElementById("zu-checkout-amount-" + key);'
         '  if (cell && cell.parentNode.style.display !== "none")'
         '    shown[names[key]] = cell.textContent.trim();'
         '}'
         'return shown;')


class OrderSteps:
    """A visitor's steps from the shop page to the printed order, for a
    browser test case over the "checkout" fixture served by php."""

    def tearDown(self):
        main = self.driver.window_handles[0]
        for handle in self.driver.window_handles[1:]:
            self.driver.switch_to.window(handle)
            self.driver.close()
        self.driver.switch_to.window(main)
        super().tearDown()

    def put_in_cart(self, quantity):
        """Opens the English shop page and puts quantity tea pots in the
        cart through the grid and the cart's window."""
        self.add_the_product()
        if quantity != 1:
            self.js('var q = document.querySelector("#zu-dialog-main .zu-market-cart-qty");'
                    ' q.value = arguments[0]; q.dispatchEvent(new Event("change"));',
                    str(quantity))
        self.assertEqual(self.js('return quilloraMarket.cart.count()'), quantity)

    def check_out(self, payment, code, shown=None):
        """From the cart's window: "Checkout order", the form filled in as
        the buyer, payment and code chosen, terms accepted, Order; shown,
        where given, takes the figures the form showed before Order."""
        self.element('#zu-dialog-main .zu-market-checkout').click()
        self.wait_for('return !!document.querySelector("#zu-dialog-main .zu-checkout")')
        for key, value in BUYER.items():
            field = self.element('#zu-checkout-ship_' + key)
            field.clear()
            field.send_keys(value)
        self.element('#zu-checkout-payment-' + payment).click()
        if code:
            self.element('#zu-checkout-promo').send_keys(code)
        self.element('#zu-checkout-accept').click()
        if shown is not None:
            shown.update(self.js(SHOWN))
        windows = len(self.driver.window_handles)
        self.element('#zu-dialog-buttons button').click()
        end = time.time() + browser.LOAD_TIMEOUT
        while len(self.driver.window_handles) == windows:
            if time.time() > end:
                self.fail('the order opened no window')
            time.sleep(0.05)

    def open_printed_order(self):
        """Switches to the window the sent order opened, once its printed
        order is shown."""
        self.driver.switch_to.window(self.driver.window_handles[-1])
        self.wait_for('return document.readyState === "complete"'
                      ' && !!document.querySelector(".zu-print-heading")')


class TestOrderThroughThePrintForm(OrderSteps, browser.BrowserTestCase):
    fixture = 'checkout'
    publish = True
    server = 'php'

    def test_visitor_orders_and_the_seller_is_mailed(self):
        rows = [
            # payment, pots, code: sub total, shipping, promotion, tax, total,
            #   payment's name, texts of the payment step, blocks left empty
            ('check', 1, 'summer',
             {'sub_total': '12.00', 'shipping': '7.00', 'promotion': '1.20', 'tax': '2.16',
              'total': '19.96'},
             'Cheque', {'check': MESSAGE_CHECK}, ('wire', 'bank', 'step')),
            ('wire', 10, '',
             {'sub_total': '120.00', 'shipping': '2.00', 'tax': '24.00', 'total': '146.00'},
             'Wire transfer',
             {'wire': MESSAGE_WIRE, 'bank': BANK,
              'step': 'Important: please quote the order reference %s with your wire transfer'},
             ('check',)),
        ]
        posts = 0
        for payment, pots, code, amounts, payment_name, step, empty in rows:
            with self.subTest(payment=payment):
                self.site.clear_mails()
                main = self.driver.current_window_handle
                self.put_in_cart(pots)
                self.check_out(payment, code)
                # Sent: the cart is empty and the form gone.
                self.assertEqual(self.js('return quilloraMarket.cart.count()'), 0)
                self.assertFalse(self.js('return !!document.querySelector(".zu-checkout")'))

                self.open_printed_order()
                self.assertTrue(self.driver.current_url.endswith('/zu_market_print_form.php'))
                printed = self.js(PRINTED)
                number = printed['number']
                self.assertRegex(number, r'^QO-\d{15}$')
                self.assertEqual(printed['title'], 'Order form ' + number)
                self.assertEqual(printed['heading'], 'Order form')
                # Amounts as the shop's pages show them.
                total = '%.2f \u20ac' % (12 * pots)
                shown = {key: amount + ' \u20ac' for key, amount in amounts.items()}
                self.assertEqual(printed['lines'],
                                 [['Tea pot', str(pots), '12.00 \u20ac', total]])
                self.assertEqual(printed['amounts'], shown)
                self.assertEqual(printed['payment'], payment_name)
                self.assertEqual(printed['seller'], SELLER)
                for block, text in step.items():
                    self.assertEqual(printed[block], text.replace('%s', number))
                for block in empty:
                    self.assertEqual(printed[block], '')
                for text in ('Lovelace', '12 rue des Lilas', '75011', 'Paris', 'France',
                             'ada@example.org'):
                    self.assertIn(text, printed['shipping'])
                self.assertEqual(printed['warning'], '')
                # The printed page's own console stays clean.
                self.assertNoSevere()
                self.driver.close()
                self.driver.switch_to.window(main)

                mails = self.site.mails()
                self.assertEqual(len(mails), 2, mails)
                # The seller reads the order in the site's own language,
                # French, whatever page it was made on.
                seller_headers, body = split_mail(mails[0])
                self.assertIn('To: seller@example.com', seller_headers)
                self.assertIn('Subject: Avis de commande ' + number, seller_headers)
                self.assertIn('Reply-To:ada@example.org', seller_headers)
                lines = body.splitlines()
                seller = ['Bon de commande ' + number,
                          '- Th\u00e9i\u00e8re: %d x 12.00 \u20ac = %s' % (pots, total),
                          'Nom: Lovelace', 'Adresse: 12 rue des Lilas',
                          'Pays: France', 'E-mail: ada@example.org',
                          'Mode de paiement: %s' % FRENCH_PAYMENTS[payment]]
                seller += ['%s: %s' % (FRENCH_MAIL_LABELS[key], amount)
                           for key, amount in shown.items()]
                if code:
                    seller.append('Code promotionnel: ' + code)
                for text in seller:
                    self.assertIn(text, lines)
                # The buyer's copy, in the page's language: the order's lines
                # and figures, none of the buyer's own texts, from the shop,
                # answered by the seller.
                expected = ['Order form ' + number,
                            '- Tea pot: %d x 12.00 \u20ac = %s' % (pots, total),
                            'Payment method: %s' % payment_name]
                expected += ['%s: %s' % (MAIL_LABELS[key], amount)
                             for key, amount in shown.items()]
                copy_headers, copy_body = split_mail(mails[1])
                self.assertIn('To: ada@example.org', copy_headers)
                self.assertIn('Subject: Order notification ' + number, copy_headers)
                self.assertIn('From:seller@example.com', copy_headers)
                self.assertIn('Reply-To:seller@example.com', copy_headers)
                copy_lines = copy_body.splitlines()
                for text in expected:
                    self.assertIn(text, copy_lines)
                for text in ('Lovelace', 'Lilas', 'ada@example.org', 'Paris', code or 'Ada'):
                    self.assertNotIn(text, copy_body)
                # The payment's key is the shop's own: neither mail names it.
                for mail_body in (body, copy_body):
                    self.assertNotIn('(%s)' % payment, mail_body)
                # One post per order, taken by the page.
                posts += 1
                self.assertEqual(self.site.requests().count(
                    '[200]: POST /zu_market_print_form.php'), posts)


class TestOrderInYen(OrderSteps, browser.BrowserTestCase):
    """The "checkout" shop in yen, PayPal's account given, 20.5 % tax on top
    in France: a buyer paying with PayPal reads an order whose lines and
    amounts, all whole yen, add up to the total PayPal is asked, on the
    printed order and in both mails."""
    fixture = 'checkout_yen'
    publish = True
    server = 'php'

    def test_the_order_adds_up_to_what_paypal_is_asked(self):
        self.site.clear_mails()
        self.put_in_cart(1)
        self.check_out('paypal', 'summer')
        self.open_printed_order()
        printed = self.js(PRINTED)
        # 12 yen, 10 % off (1.2, so 1), 7 of shipping, 20.5 % of 11 on top
        # (2.255, so 2).
        yen = ' \u00a5'
        self.assertEqual(printed['lines'], [['Tea pot', '1', '12.00' + yen, '12.00' + yen]])
        amounts = {'sub_total': '12.00', 'shipping': '7.00', 'promotion': '1.00', 'tax': '2.00',
                   'total': '20.00'}
        self.assertEqual(printed['amounts'], {key: value + yen for key, value in amounts.items()})
        self.assertEqual(self.js('return document.querySelector('
                                 '"form.zu-print-paypal input[name=amount]").value'), '20')
        self.assertEqual(self.js('return document.querySelector('
                                 '"form.zu-print-paypal input[name=currency_code]").value'), 'JPY')
        self.assertNoSevere()
        mails = self.site.mails()
        self.assertEqual(len(mails), 2, mails)
        for mail in mails:
            lines = split_mail(mail)[1].splitlines()
            self.assertIn('Total: 20.00' + yen, lines)
            self.assertTrue(any(line.endswith(': 1 x 12.00%s = 12.00%s' % (yen, yen))
                                for line in lines), lines)
        copy = split_mail(mails[1])[1]
        self.assertIn('&amount=20&currency_code=JPY&', copy)



def earlier_printed_order(published):
    """The printed order of the earlier version (tests/market/data/
    earliershop/) filled as the program filled the template of this
    version into published: each text the program put in for the
    template's is put in for the same text of the earlier one."""
    source = os.path.join(browser.HERE, '..', '..')
    with open(os.path.join(source, 'resources', 'datas', 'resources_project',
                           'market_print_form', 'zu_market_print_form.php'),
              encoding='utf-8') as template:
        now = template.read().splitlines(keepends=True)
    with open(os.path.join(source, 'tests', 'market', 'data', 'earliershop',
                           'zu_market_print_form.php'), encoding='utf-8') as template:
        earlier = template.read()
    lines = published.splitlines(keepends=True)
    filled = difflib.SequenceMatcher(None, now, lines, autojunk=False).get_opcodes()
    for tag, start, end, published_start, published_end in filled:
        if tag == 'equal':
            continue
        blank = ''.join(now[start:end])
        if not blank or earlier.count(blank) != 1:
            raise AssertionError('the earlier printed order has no one place for %r' % blank)
        earlier = earlier.replace(blank, ''.join(lines[published_start:published_end]))
    return earlier


class TestEarlierPrintedOrderTakesThisCheckoutsOrder(OrderSteps, browser.BrowserTestCase):
    """A publication cut short sent the shop's scripts and its order rules
    but not yet the printed order beside them, still the earlier
    version's: a buyer of the shop in yen orders through this version's
    checkout, which posts whole yen, and the order is taken, printed and
    mailed as the checkout showed it, the total PayPal is asked among
    them."""
    fixture = 'checkout_yen'
    publish = True
    server = 'php'

    def test_the_order_is_taken_as_the_checkout_showed_it(self):
        page = os.path.join(self.site.output, 'zu_market_print_form.php')
        with open(page, encoding='utf-8') as published:
            earlier = earlier_printed_order(published.read())
        self.assertIn('zu_order_cents(', earlier)
        with open(page, 'w', encoding='utf-8') as replaced:
            replaced.write(earlier)
        self.site.clear_mails()
        self.put_in_cart(1)
        self.check_out('paypal', 'summer')
        self.open_printed_order()
        printed = self.js(PRINTED)
        yen = ' \u00a5'
        self.assertEqual(printed['lines'], [['Tea pot', '1', '12.00' + yen, '12.00' + yen]])
        amounts = {'sub_total': '12.00', 'shipping': '7.00', 'promotion': '1.00', 'tax': '2.00',
                   'total': '20.00'}
        self.assertEqual(printed['amounts'], {key: value + yen for key, value in amounts.items()})
        self.assertEqual(self.js('return document.querySelector('
                                 '"form.zu-print-paypal input[name=amount]").value'), '20')
        self.assertNoSevere()
        self.assertEqual(len(self.site.mails()), 2)


class TestEarlierCheckoutBesideThisOrderFile(OrderSteps, browser.BrowserTestCase):
    """A publication cut short sent the order's file of the shop's scripts
    but not yet the checkout's form beside it, which is larger: the form of
    the earlier version (tests/market/data/earliershop/) runs on this
    version's order file, under the name it gives the rounding. A buyer of
    the shop in yen orders, and the order is taken and printed as the
    checkout showed it."""
    fixture = 'checkout_yen'
    publish = True
    server = 'php'

    def test_the_order_is_sent_and_taken(self):
        source = os.path.join(browser.HERE, '..', 'market', 'data', 'earliershop',
                              'quillora_market_checkout.js')
        with open(source, encoding='utf-8') as earlier:
            form = earlier.read()
        self.assertIn('internal.cents', form)
        with open(os.path.join(self.site.output, 'zu_market', 'quillora_market_checkout.js'),
                  'w', encoding='utf-8') as replaced:
            replaced.write(form)
        self.site.clear_mails()
        self.put_in_cart(1)
        self.check_out('paypal', 'summer')
        self.open_printed_order()
        printed = self.js(PRINTED)
        yen = ' \u00a5'
        self.assertEqual(printed['lines'], [['Tea pot', '1', '12.00' + yen, '12.00' + yen]])
        amounts = {'sub_total': '12.00', 'shipping': '7.00', 'promotion': '1.00', 'tax': '2.00',
                   'total': '20.00'}
        self.assertEqual(printed['amounts'], {key: value + yen for key, value in amounts.items()})
        self.assertEqual(self.js('return document.querySelector('
                                 '"form.zu-print-paypal input[name=amount]").value'), '20')
        self.assertNoSevere()
        self.assertEqual(len(self.site.mails()), 2)


class TestEarlierShopFilesBesideThisVersions(OrderSteps, browser.BrowserTestCase):
    """A browser's cache, or a publication cut short, pairs files of the
    shop's scripts of the earlier version (tests/market/data/earliershop/)
    with this version's: the cart's window shows the lines as that cart
    sums them, and the order is taken and charged as the shop prices it.
    The tea pot costs 12.4 yen, three in the cart: 12 each as charged
    (36), 37 as the earlier cart sums the prices."""
    fixture = 'checkout_yen'
    publish = True
    server = 'php'

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        for folder, _, names in os.walk(cls.site.output):
            for name in names:
                if name.startswith('market-definition'):
                    path = os.path.join(folder, name)
                    with open(path, encoding='utf-8') as definition:
                        text = definition.read()
                    if '"price":12,' not in text:
                        raise AssertionError('no tea pot at 12 yen in ' + path)
                    with open(path, 'w', encoding='utf-8') as definition:
                        definition.write(text.replace('"price":12,', '"price":12.4,'))

    def test_the_cart_shows_and_the_order_is_taken(self):
        rows = [
            # the earlier files put in place of this version's
            ('quillora_market.js',),
            # The form's figures in whole yen, its sub total the prices'.
            ('quillora_market.js', 'quillora_market_checkout.js'),
            ('quillora_market_order.js',),
            # The earlier cart's window beside this cart: its lines as typed
            # beside this cart's sum.
            ('quillora_market_windows.js',),
            # The earlier checkout, with or without its order file, beside
            # this cart: its sub total the cart's.
            ('quillora_market_checkout.js',),
            ('quillora_market_order.js', 'quillora_market_checkout.js'),
            ('quillora_market_windows.js', 'quillora_market_order.js',
             'quillora_market_checkout.js'),
        ]
        earlier = os.path.join(browser.HERE, '..', 'market', 'data', 'earliershop')
        yen = ' \u00a5'
        main = self.driver.current_window_handle
        for files in rows:
            with self.subTest(files=files):
                kept = {}
                try:
                    for name in files:
                        path = os.path.join(self.site.output, 'zu_market', name)
                        with open(path, encoding='utf-8') as now:
                            kept[path] = now.read()
                        with open(os.path.join(earlier, name), encoding='utf-8') as source:
                            form = source.read()
                        with open(path, 'w', encoding='utf-8') as replaced:
                            replaced.write(form)
                    self.site.clear_mails()
                    # Each row's order is a new visitor's, within the posts
                    # a visitor may send.
                    self.site.clear_private('limits')
                    self.put_in_cart(3)
                    cart = self.js('var cell = function (name) { return document.querySelector('
                                   '"#zu-dialog-main ." + name).textContent; };'
                                   'return [cell("zu-market-cart-total"),'
                                   ' cell("zu-market-cart-amount")];')
                    self.assertEqual(cart[0], cart[1])
                    self.check_out('paypal', 'summer')
                    self.open_printed_order()
                    printed = self.js(PRINTED)
                    self.assertEqual(printed['lines'],
                                     [['Tea pot', '3', '12.00' + yen, '36.00' + yen]])
                    # 10 % off (3.6, so 4), 7 of shipping, 20.5 % of 32 on
                    # top (6.56, so 7).
                    amounts = {'sub_total': '36.00', 'shipping': '7.00', 'promotion': '4.00',
                               'tax': '7.00', 'total': '46.00'}
                    self.assertEqual(printed['amounts'],
                                     {key: value + yen for key, value in amounts.items()})
                    self.assertEqual(self.js('return document.querySelector('
                                             '"form.zu-print-paypal input[name=amount]").value'),
                                     '46')
                    self.assertNoSevere()
                    self.driver.close()
                    self.driver.switch_to.window(main)
                    self.assertNoSevere()
                    self.assertEqual(len(self.site.mails()), 2)
                finally:
                    for path, text in kept.items():
                        with open(path, 'w', encoding='utf-8') as restored:
                            restored.write(text)
                    # A row that failed leaves the printed order open.
                    for handle in self.driver.window_handles:
                        if handle != main:
                            self.driver.switch_to.window(handle)
                            self.driver.close()
                    self.driver.switch_to.window(main)
