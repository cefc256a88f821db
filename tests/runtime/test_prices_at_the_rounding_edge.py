"""A tea pot priced at the edge of its currency's rounding (half a cent,
half a yen), which the shop sells at the smallest unit, on the published
"checkout_priced" shop served by php-cli: the grid, the cart and the
order form show one price, and the printed order charges what the form
showed, for each payment, with quantities and with each of the shop's
codes (SUMMER 10 %, FIX 5)."""

import browser
from test_order import OrderSteps, PRINTED, SHOWN
from test_typed_codes import ANSWERED


class EdgePrice(OrderSteps):
    publish = True
    server = 'php'
    php_settings = ('error_reporting=-1',)
    fixture = 'checkout_priced'
    price = None
    currency = None
    # The unit price the grid and the cart show.
    shown_price = None

    @classmethod
    def setUpClass(cls):
        cls.fixture_environment = {'QUILLORA_POT_PRICE': cls.price,
                                   'QUILLORA_CURRENCY': cls.currency}
        super().setUpClass()

    def order(self, quantity, code, payment):
        """(the cart's line total, what the form showed, the printed order)."""
        self.site.clear_mails()
        self.site.clear_private('limits')
        self.put_in_cart(quantity)
        line = self.js('return document.querySelector("#zu-dialog-main .zu-market-cart-total")'
                       '.textContent.trim()')
        shown = {}
        self.check_out(payment, code, shown)
        # The form shows a promotion as taken off; the printed order names
        # none that takes nothing off.
        promotion = shown.pop('promotion', '').lstrip('-')
        if promotion and not promotion.startswith('0.00'):
            shown['promotion'] = promotion
        main = self.driver.current_window_handle
        self.driver.switch_to.window(self.driver.window_handles[-1])
        self.wait_for(ANSWERED)
        printed = self.js(PRINTED)
        printed['text'] = self.js('return document.body.textContent')
        self.driver.close()
        self.driver.switch_to.window(main)
        return line, shown, printed

    def test_the_grid_shows_the_price_charged(self):
        self.open('index_en.html')
        self.wait_for('return document.querySelectorAll(".zu-market-prod.zu-market-ready")'
                      '.length === 1')
        grid = self.js('var p = document.querySelector(".zu-market-prod-price");'
                       ' return p ? p.textContent.trim() : null;')
        self.assertEqual(grid, self.shown_price)

    def test_charged_as_shown(self):
        # Each payment, each code, and the least and most of a line.
        rows = [(3, '', 'check'), (3, 'summer', 'wire'), (3, 'fix', 'paypal'),
                (3, 'summer', 'custom_script_0'), (1, 'summer', 'check'),
                (999, 'summer', 'check')]
        for quantity, code, payment in rows:
            with self.subTest(quantity=quantity, code=code, payment=payment):
                line, shown, printed = self.order(quantity, code, payment)
                self.assertNotIn('This order was not taken', printed['text'])
                self.assertEqual(printed['amounts'], shown)
                self.assertEqual(shown.get('sub_total'), line)
                self.assertEqual(len(self.site.mails()), 2)
        self.assertNoSevere()


class TestHalfACent(EdgePrice, browser.BrowserTestCase):
    price = '0.005'
    currency = 'EUR'
    shown_price = '0.01 \u20ac'


class TestHalfAYen(EdgePrice, browser.BrowserTestCase):
    price = '0.5'
    currency = 'JPY'
    shown_price = '1.00 \u00a5'


del EdgePrice


if __name__ == '__main__':
    import unittest
    unittest.main()
