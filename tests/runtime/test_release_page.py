"""A shop page of the earlier release (tests/e2e/data/releasesite/), which
named the shop's script as one file, kept in a visitor's browser after the
site was published again by this version: the files it names come from the
server as it holds them now. The grid binds, the cart takes the product,
the checkout's form opens and the order is taken.

The fixture (shopfixtures.cpp, "checkout") stands for the server: the
release's page and its grid's folder are put beside its files."""

import os
import shutil

import browser
from test_order import OrderSteps, PRINTED

RELEASE = os.path.join(browser.HERE, '..', 'e2e', 'data', 'releasesite', 'site', '$distant')
PAGE = 'trelm_shop_en.html'
GRID = os.path.join('zu_shop_p', 'market_82klijvnl0b')


class TestReleasedShopPage(OrderSteps, browser.BrowserTestCase):
    fixture = 'checkout'
    publish = True
    server = 'php'

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        shutil.copy(os.path.join(RELEASE, PAGE), os.path.join(cls.site.output, PAGE))
        shutil.copytree(os.path.join(RELEASE, GRID), os.path.join(cls.site.output, GRID))

    def test_the_grid_the_cart_and_the_order_work(self):
        self.open(PAGE)
        with open(os.path.join(RELEASE, PAGE), encoding='utf-8') as page:
            named = page.read()
        # The page names the shop's first file alone.
        self.assertIn('zu_market/quillora_market.js', named)
        self.assertNotIn('quillora_market_grid.js', named)
        self.wait_for('return document.querySelectorAll(".zu-market-prod.zu-market-ready")'
                      '.length === 1')
        self.js('quilloraMarket.cart.clear(); if (window.ZU_dialogs) ZU_dialogs.close();')
        self.element('.zu-market-prod-add').click()
        self.wait_for('return !!document.querySelector("#zu-dialog-main .zu-market-add")')
        self.element('#zu-dialog-main .zu-market-add').click()
        self.wait_for('return !!document.querySelector("#zu-dialog-main .zu-market-cart-qty")')
        self.assertEqual(self.js('return quilloraMarket.cart.count()'), 1)
        self.site.clear_mails()
        self.check_out('check', '')
        self.open_printed_order()
        printed = self.js(PRINTED)
        self.assertEqual(len(printed['lines']), 1)
        self.assertTrue(printed['lines'][0][0].startswith('T-shirt'), printed['lines'])
        self.assertEqual(printed['lines'][0][1:], ['1', '6.50 \u20ac', '6.50 \u20ac'])
        self.assertNoSevere()
        self.assertEqual(len(self.site.mails()), 2)
