"""The shop of a protected page, published and served by php-cli through
the site's own router: the visitor logs in through the site's gate, sees
the product's picture in its window, orders, and the printed-order page
prices the order from the shop's data kept behind the gate. A stranger
gets none of the shop's files, and an order of its products posted
without the login is refused without a word of them.

The fixture (shopfixtures.cpp, "protected_checkout"): the "checkout" shop
(a tea pot at 12 EUR, shipping 5 + 2 for France, 20 % tax on top) on the
protected home page, site password "secret", the pot with a picture of
its own."""

import http.client
import os
import time
import urllib.parse

import browser
import test_order

# Each value the checkout posts, in order, kept as the form is sent.
CATCH_POST = ('window.zuPosted = null;'
              'var submit = HTMLFormElement.prototype.submit;'
              'HTMLFormElement.prototype.submit = function () {'
              '  if (this.action.indexOf("zu_market_print_form.php") >= 0) {'
              '    window.zuPosted = [];'
              '    for (var i = 0; i < this.elements.length; ++i)'
              '      window.zuPosted.push([this.elements[i].name, this.elements[i].value]);'
              '  }'
              '  return submit.call(this);'
              '};')


class TestProtectedPageShop(browser.BrowserTestCase):
    fixture = 'protected_checkout'
    publish = True
    server = 'php'
    router = True

    def setUp(self):
        super().setUp()
        self.fresh_session()
        self.driver.delete_all_cookies()
        self.site.clear_private('gate', 'limits')

    def tearDown(self):
        main = self.driver.window_handles[0]
        for handle in self.driver.window_handles[1:]:
            self.driver.switch_to.window(handle)
            self.driver.close()
        self.driver.switch_to.window(main)
        super().tearDown()

    def request(self, path, body=None, cookie=None):
        """(status, body) of a GET, or of a POST of the pairs in body."""
        headers = {}
        if cookie:
            headers['Cookie'] = cookie
        data = None
        if body is not None:
            data = urllib.parse.urlencode(body)
            headers['Content-Type'] = 'application/x-www-form-urlencoded'
        connection = http.client.HTTPConnection(
            '127.0.0.1', urllib.parse.urlsplit(self.base).port, timeout=browser.LOAD_TIMEOUT)
        try:
            connection.request('POST' if body is not None else 'GET', '/' + path, body=data,
                               headers=headers)
            reply = connection.getresponse()
            return reply.status, reply.read()
        finally:
            connection.close()

    def log_in(self):
        self.open('index_en.html')
        self.element('input.zuInputPassword').send_keys('secret\n')
        self.wait_for('return document.querySelectorAll(".zu-market-prod.zu-market-ready")'
                      '.length === 1')

    def shop_files(self):
        """The published names of the shop's own files, as the gate lists
        them."""
        with open(os.path.join(self.site.output, 'zu_protected.php'), encoding='utf-8') as gate:
            text = gate.read()
        files = text[text.index('$zuFiles = array('):text.index('$zuFolders')]
        names = [line.strip().split("'")[1] for line in files.splitlines()[1:]
                 if "' => '" in line]
        return [name for name in names if '/market_' in name]

    def test_member_orders_and_the_order_page_prices_it(self):
        self.log_in()
        self.js(CATCH_POST)
        # The product's window shows its picture, which comes through the
        # gate, and so does the lightbox.
        self.element('.zu-market-prod').click()
        picture = self.element('#zu-dialog-main .zu-market-detail-picture img')
        self.wait_for('return arguments[0].complete && arguments[0].naturalWidth > 0',
                      browser.LOAD_TIMEOUT, picture)
        big = picture.get_attribute('src')
        self.assertIn('zu_protected.php?file=', big)
        picture.click()
        self.wait_for('var img = document.getElementById("zu-fancybox-img");'
                      'return !!img && img.src === arguments[0] && img.complete'
                      ' && img.naturalWidth === 400'
                      ' && zuJSQuery("#zu-fancybox-wrap").is(":visible");',
                      browser.LOAD_TIMEOUT, big)
        self.js('zuJSQuery.fancybox.close();')
        self.wait_for('return !zuJSQuery("#zu-fancybox-wrap").is(":visible");')
        self.element('#zu-dialog-main .zu-market-add').click()
        self.wait_for('return !!document.querySelector("#zu-dialog-main .zu-market-cart-qty")')
        self.assertEqual(self.js('return quilloraMarket.cart.count()'), 1)
        # The cart names the product's grid by its folder, wherever the page
        # that shows it is read from.
        folder = self.js('return quilloraMarket.cart.lines()[0].comp')
        self.assertRegex(folder, r'^[A-Za-z0-9_.-]+(/[A-Za-z0-9_.-]+)*$')

        test_order.TestOrderThroughThePrintForm.check_out(self, 'check', '')
        posted = self.js('return window.zuPosted')
        self.assertTrue(posted)
        self.driver.switch_to.window(self.driver.window_handles[-1])
        self.wait_for('return document.readyState === "complete"'
                      ' && document.body.innerText.length > 0')
        printed = self.js(test_order.PRINTED)
        self.assertEqual(printed['heading'], 'Order form', self.element('body').text)
        self.assertEqual(printed['lines'], [['Tea pot', '1', '12.00 \u20ac', '12.00 \u20ac']])
        self.assertEqual(printed['amounts'],
                         {'sub_total': '12.00 \u20ac', 'shipping': '7.00 \u20ac',
                          'tax': '2.40 \u20ac', 'total': '21.40 \u20ac'})
        self.assertEqual(printed['warning'], '')
        self.assertNoSevere()
        mails = self.site.mails()
        self.assertEqual(len(mails), 2, mails)
        # The seller's in the site's own French, the buyer's copy in the
        # page's English.
        self.assertIn('- Th\u00e9i\u00e8re: 1 x 12.00 \u20ac = 12.00 \u20ac',
                      test_order.split_mail(mails[0])[1])
        self.assertIn('- Tea pot: 1 x 12.00 \u20ac = 12.00 \u20ac', test_order.split_mail(mails[1])[1])

        # The same order posted again: the login's cookie alone lets the
        # order page read the shop's products (shown again, mailed once);
        # without it, or with a forged one, the order is refused, names
        # nothing of the shop and is mailed to nobody.
        member = 'zu_protected_session=' + self.driver.get_cookie('zu_protected_session')['value']
        forged = 'zu_protected_session=%d.%s.%s' % (time.time() + 3600, '0' * 64, '0' * 64)
        for who, cookie, status in (('member', member, 200), ('stranger', None, 409),
                                    ('forged', forged, 409)):
            with self.subTest(who=who):
                self.site.clear_private('limits')
                self.site.clear_mails()
                answer, body = self.request('zu_market_print_form.php',
                                            [tuple(pair) for pair in posted], cookie)
                self.assertEqual(answer, status, body)
                self.assertEqual(b'Tea pot' in body, status == 200)
                self.assertEqual(b'21.40' in body, status == 200)
                if status != 200:
                    self.assertEqual(self.site.mails(), [])

    def test_stranger_gets_none_of_the_shops_files(self):
        names = self.shop_files()
        # The products' data (one per language), the picture and its
        # thumbnail.
        self.assertGreaterEqual(len(names), 4, names)
        for name in names:
            with self.subTest(name=name):
                self.assertEqual(self.request(urllib.parse.quote(name))[0], 404)
                status, body = self.request('zu_protected.php?file=' + urllib.parse.quote(name))
                self.assertEqual(status, 403)
                self.assertEqual(body, b'')
                # Nor does the folder list them.
                folder = name.rsplit('/', 1)[0]
                listing = self.request(urllib.parse.quote(folder) + '/')[1]
                self.assertNotIn(name.rsplit('/', 1)[1].encode(), listing)
