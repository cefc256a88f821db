"""The kept shop page of the earlier release (see test_release_page.py) on a
slow link, served by php-cli behind the test's own router
(scriptgate.ScriptGate): the shop's files its cart's file fetches once the
page has started come late, one of them held back until the test lets it
through. Until then the grid has not bound; once it comes, the grid binds
and the buyer puts the product into the cart, each file asked for once.
This version's page does the same with its products' file held."""

import os
import shutil

import browser
from test_early_clicks import WaitingPages
from test_release_page import GRID, PAGE, RELEASE, SIBLINGS, ReleasePageBesideTheSite

READY = 'return document.querySelectorAll(".zu-market-prod.zu-market-ready").length === 1'


class TestReleasedPageOnASlowLink(ReleasePageBesideTheSite, WaitingPages):
    fixture = 'checkout'
    publish = True
    server = 'php'

    def test_the_grid_binds_once_the_late_file_comes(self):
        rows = [(PAGE, held, True) for held in SIBLINGS]
        # This version's page starts only once its files are in.
        rows.append(('index_en.html', 'quillora_market_products.js', False))
        for page, held, starts_first in rows:
            with self.subTest(page=page, held=held):
                self.new_visitor()
                # Each row's files come from the server, not the cache.
                self.driver.execute_cdp_cmd('Network.clearBrowserCache', {})
                self.gate.hold(held)
                self.driver.get(self.url(page))
                self.gate.wait_for(held, browser.LOAD_TIMEOUT)
                if starts_first:
                    self.wait_for('return window.ZU_started === true')
                self.assertFalse(self.js(READY))
                self.gate.release()
                self.wait_for(READY)
                self.element('.zu-market-prod-add').click()
                self.wait_for('var d = document.querySelector("#zu-dialog-main");'
                              ' return !!d && !!d.querySelector(".zu-market-add,'
                              ' .zu-market-cart-qty")')
                if self.js('return !!document.querySelector("#zu-dialog-main .zu-market-add")'):
                    self.element('#zu-dialog-main .zu-market-add').click()
                self.wait_for('return quilloraMarket.cart.count() === 1')
                for sibling in SIBLINGS:
                    self.assertEqual(self.gate.count(sibling), 1, sibling)
                self.assertNoSevere()

    def test_a_click_before_the_late_file_comes_is_done_once_it_has(self):
        # What is held, what the visitor clicks meanwhile and what the click
        # opens once the file has come.
        product = '#zu-dialog-main .zu-market-add'
        cart = '#zu-dialog-main .zu-market-cart'
        rows = [('quillora_market_products.js', '.zu-market-prod-title', product),
                ('quillora_market_windows.js', '.zu-market-prod-add', product),
                ('quillora_market_grid.js', '.zu-button-link.zu-market-link', cart),
                ('quillora_market_grid.js', '.zu-market > .zu-market-link', cart),
                # The grid's file in, its products not yet.
                ('market-definition_en.js', '.zu-market-prod-title', product)]
        for held, clicked, opened in rows:
            with self.subTest(held=held, clicked=clicked):
                self.new_visitor()
                self.driver.execute_cdp_cmd('Network.clearBrowserCache', {})
                self.gate.hold(held)
                self.driver.get(self.url(PAGE))
                self.gate.wait_for(held, browser.LOAD_TIMEOUT)
                self.wait_for('return window.ZU_started === true')
                self.element(clicked).click()
                self.assertFalse(self.js('return !!document.querySelector(arguments[0])',
                                         opened))
                self.gate.release()
                self.wait_for(READY)
                self.wait_for('return !!document.querySelector(arguments[0])',
                              browser.LOAD_TIMEOUT, opened)
                self.assertEqual(self.js('return quilloraMarket.cart.count()'), 0)
                self.assertNoSevere()


class TestHeldAddOfAProductWithoutOptions(ReleasePageBesideTheSite, WaitingPages):
    """The kept release page whose product has no options: its grid's
    button puts it into the cart at once. Clicked twice while the grid's
    products are on their way, it is one click, wherever on the button
    each click lands (its icon or beside it)."""
    fixture = 'checkout'
    publish = True
    server = 'php'

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        path = os.path.join(cls.site.output, GRID, 'market-definition_en.js')
        with open(path, encoding='utf-8') as definition:
            text = definition.read()
        start = text.index('"options":')
        end = text.index('"code_product"')
        plain = text[:start] + '"options":[false,false,false],"custom_prices":[],' + text[end:]
        with open(path, 'w', encoding='utf-8') as definition:
            definition.write(plain)

    def test_two_clicks_on_the_button_add_one_article(self):
        icon = '.zu-market-prod-add img'
        button = '.zu-market-prod-add'
        rows = [('both on the icon', icon, icon), ('then beside it', icon, button)]
        for name, first, second in rows:
            with self.subTest(clicks=name):
                self.new_visitor()
                self.driver.execute_cdp_cmd('Network.clearBrowserCache', {})
                self.gate.hold('market-definition_en.js')
                self.driver.get(self.url(PAGE))
                self.gate.wait_for('market-definition_en.js', browser.LOAD_TIMEOUT)
                self.wait_for('return window.ZU_started === true')
                self.js('document.querySelector(arguments[0]).click();'
                        'document.querySelector(arguments[1]).click();', first, second)
                self.assertEqual(self.js('return quilloraMarket.cart.count()'), 0)
                self.gate.release()
                self.wait_for(READY)
                self.wait_for('return !!document.querySelector('
                              '"#zu-dialog-main .zu-market-cart-qty")')
                self.assertEqual(self.js('return quilloraMarket.cart.count()'), 1)
                self.assertNoSevere()


class TestThisPageBesideTheReleaseCore(ReleasePageBesideTheSite, WaitingPages):
    """This version's shop page beside the earlier release's core, which a
    cache kept by its address, on a slow link: its products held back, a
    click on the product's block opens its window once they come, and one
    on its add button puts one article into the cart; as with this
    version's own core."""
    fixture = 'checkout'
    publish = True
    server = 'php'

    def test_a_click_while_the_products_are_held(self):
        served = os.path.join(self.site.output, 'quillora_core.js')
        with open(served, encoding='utf-8') as now:
            own = now.read()
        rows = [(core, clicked, opened)
                for core in ('server', 'release')
                for clicked, opened in (('.zu-market-prod', '#zu-dialog-main .zu-market-add'),
                                        ('.zu-market-prod + .zu-market-prod-add',
                                         '#zu-dialog-main .zu-market-cart-qty'))]
        try:
            for core, clicked, opened in rows:
                with self.subTest(core=core, clicked=clicked):
                    if core == 'release':
                        shutil.copy(os.path.join(RELEASE, 'quillora_core.js'), served)
                    else:
                        with open(served, 'w', encoding='utf-8') as restored:
                            restored.write(own)
                    self.new_visitor()
                    self.driver.execute_cdp_cmd('Network.clearBrowserCache', {})
                    self.gate.hold('market-definition_en.js')
                    self.driver.get(self.url('index_en.html'))
                    self.gate.wait_for('market-definition_en.js', browser.LOAD_TIMEOUT)
                    self.wait_for('return window.ZU_started === true')
                    self.assertEqual(self.js('return typeof ZU_loadText === "function"'),
                                     core == 'server')
                    self.js('document.querySelector(arguments[0]).click();', clicked)
                    self.assertFalse(self.js('return !!document.querySelector(arguments[0])',
                                             opened))
                    self.gate.release()
                    self.wait_for(READY)
                    self.wait_for('return !!document.querySelector(arguments[0])',
                                  browser.LOAD_TIMEOUT, opened)
                    self.assertEqual(self.js('return quilloraMarket.cart.count()'),
                                     1 if 'add' in clicked else 0)
                    self.assertNoSevere()
        finally:
            with open(served, 'w', encoding='utf-8') as restored:
                restored.write(own)


class TestLinkInTheKeptGrid(ReleasePageBesideTheSite, WaitingPages):
    """The kept release page with a link of the owner's in its grid (to
    another page of the site), clicked while the grid's file is on its
    way: the browser follows it, whether the file then comes or the host
    turns out to lack it."""
    fixture = 'checkout'
    publish = True
    server = 'php'

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        with open(os.path.join(cls.site.output, PAGE), encoding='utf-8') as page:
            text = page.read()
        marker = '<div class="zu-comp zu-market param['
        start = text.index(marker)
        end = text.index('>', start) + 1
        text = (text[:end] + '<a class="zu-owner-link" href="index_en.html">Our other shop</a>'
                + text[end:])
        with open(os.path.join(cls.site.output, 'linked_grid_en.html'), 'w',
                  encoding='utf-8') as page:
            page.write(text)

    def test_the_link_is_followed(self):
        for outcome in ('comes', 'lacking'):
            with self.subTest(grid_file=outcome):
                self.new_visitor()
                self.driver.execute_cdp_cmd('Network.clearBrowserCache', {})
                self.gate.hold('quillora_market_grid.js')
                self.driver.get(self.url('linked_grid_en.html'))
                self.gate.wait_for('quillora_market_grid.js', browser.LOAD_TIMEOUT)
                self.wait_for('return window.ZU_started === true')
                self.js('document.querySelector(".zu-owner-link").click();')
                if outcome == 'lacking':
                    self.gate.refuse('quillora_market_grid.js')
                else:
                    self.gate.release()
                self.wait_for('return location.pathname.indexOf("/index_en.html") >= 0')
                self.forget_entries('quillora_market_grid.js')
