"""A tea pot whose price the shop's currency rounds to nothing, on the
published "checkout" shop served by php-cli: the grid shows no price and
no button for it, the cart does not take it, and the order of a page
tricked into taking it is refused by the printed order, which gives
nothing away and mails nobody."""

import browser
from test_order import OrderSteps
from test_typed_codes import ANSWERED

PRODUCT = ('var folder = quilloraMarket.internal.definitions['
           '    Object.keys(quilloraMarket.internal.definitions)[0]];'
           'var product = folder[Object.keys(folder)[0]];')


class PriceBelowTheUnit(OrderSteps):
    publish = True
    server = 'php'
    php_settings = ('error_reporting=-1',)
    fixture = 'checkout_priced'
    price = None
    currency = None

    @classmethod
    def setUpClass(cls):
        cls.fixture_environment = {'QUILLORA_POT_PRICE': cls.price,
                                   'QUILLORA_CURRENCY': cls.currency}
        super().setUpClass()

    def open_shop(self):
        self.open('index_en.html')
        self.js('quilloraMarket.cart.clear();')
        self.wait_for('return document.querySelectorAll(".zu-market-prod.zu-market-ready")'
                      '.length === 1')

    def test_the_shop_does_not_sell_it(self):
        self.open_shop()
        self.assertFalse(self.js('return !!document.querySelector(".zu-market-prod-price")'
                                 ' || !!document.querySelector(".zu-market-prod-add")'))
        self.assertEqual(self.js(PRODUCT + 'return product.price([-1, -1, -1]);'), 0)
        taken = self.js(PRODUCT + 'return quilloraMarket.internal.addToCart('
                        '    product, [-1, -1, -1], 1);')
        self.assertFalse(taken)
        self.assertEqual(self.js('return quilloraMarket.cart.count()'), 0)
        self.assertIn('Unavailable', self.element('#zu-dialog-main').text)

    def test_an_order_of_it_is_refused(self):
        self.site.clear_mails()
        self.open_shop()
        # A page that sells it at the price its currency charges: nothing.
        self.js(PRODUCT + 'Object.getPrototypeOf(product).price = function (vals) {'
                '    return this.listedPrice(vals); };'
                'quilloraMarket.internal.addToCart(product, [-1, -1, -1], 1);')
        self.wait_for('return !!document.querySelector("#zu-dialog-main .zu-market-cart-qty")')
        self.check_out('check', '')
        main = self.driver.current_window_handle
        self.driver.switch_to.window(self.driver.window_handles[-1])
        self.wait_for(ANSWERED)
        text = self.js('return document.body.textContent')
        # The refusal's status, which the browser reports.
        self.forget_entries('zu_market_print_form.php')
        self.driver.close()
        self.driver.switch_to.window(main)
        self.assertIn('This order was not taken', text)
        self.assertEqual(self.site.mails(), [])


class TestBelowHalfACent(PriceBelowTheUnit, browser.BrowserTestCase):
    price = '0.004'
    currency = 'EUR'


class TestBelowHalfAYen(PriceBelowTheUnit, browser.BrowserTestCase):
    price = '0.4'
    currency = 'JPY'


if __name__ == '__main__':
    import unittest
    unittest.main()
