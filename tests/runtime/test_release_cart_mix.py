"""A cart carried between this version's shop page and the kept page of
the earlier release with its own cart's file (as a cache keeps it under
the address the page names; see test_release_page.py): no article either
page put into it is lost or doubled, whatever form the cart's cookie was
in when the buyer came."""

import json
import os
import shutil
import urllib.parse

import browser
from test_release_page import PAGE, RELEASE, ReleasedShopPageOrders

# The cart's lines as [folder, product, values, quantity], in their order.
LINES = ('return quilloraMarket.cart.lines().map(function (line) {'
         ' return [line.comp, line.unid, line.vals, line.qty]; });')
# Puts each [value, quantity] of the page's product into the cart, as its
# window does.
ADD = ('var internal = quilloraMarket.internal;'
       'var product = internal.definitions[Object.keys(internal.definitions)[0]][0];'
       'return arguments[0].every(function (choice) {'
       '  return internal.addToCart(product, [choice[0], -1, -1], choice[1], true);'
       '});')
# Fills this version's cart with lines of one article until its cookies
# take no more; the lines it holds.
FILL = ('var lines = quilloraMarket.cart.lines();'
        'for (var i = 0; i < 100; ++i) {'
        '  lines.push({comp: "zu_index_p/f", unid: "e" + i, vals: [-1, -1, -1],'
        '              opts: [], price: 1, weight: 0, qty: 1, stock: null,'
        '              title: "Article " + i});'
        '  if (!quilloraMarket.cart.save(lines)) return i;'
        '}'
        'return -1;')
READY = 'return document.querySelectorAll(".zu-market-prod.zu-market-ready").length === 1'


class TestCartCarriedBetweenVersions(ReleasedShopPageOrders, browser.BrowserTestCase):
    fixture = 'checkout'

    def on_the_kept_page(self, work):
        """work() on the kept page served with the release's cart file."""
        served = os.path.join(self.site.output, 'zu_market', 'quillora_market.js')
        with open(served, encoding='utf-8') as now:
            own = now.read()
        try:
            shutil.copy(os.path.join(RELEASE, 'zu_market', 'quillora_market.js'), served)
            self.driver.execute_cdp_cmd('Network.clearBrowserCache', {})
            self.open(PAGE)
            self.wait_for(READY)
            return work()
        finally:
            with open(served, 'w', encoding='utf-8') as restored:
                restored.write(own)
            self.driver.execute_cdp_cmd('Network.clearBrowserCache', {})

    def this_versions_lines(self):
        self.open('index_en.html')
        self.wait_for(READY)
        return self.js(LINES)

    def test_a_cart_in_the_form_stored_before_keeps_its_articles(self):
        # The form this version's cart was stored in until now: its lines
        # by reference, in the cart's one cookie.
        self.open('index_en.html')
        self.wait_for(READY)
        self.js('quilloraMarket.cart.clear(); if (window.ZU_dialogs) ZU_dialogs.close();')
        self.assertTrue(self.js(ADD, [[0, 2], [1, 1]]))
        made = self.js(LINES)
        self.assertEqual(sum(line[3] for line in made), 3, made)
        folder = made[0][0]
        stored = {'f': 2, 'g': [folder],
                  'l': [[0, line[1], line[2][0], line[2][1], line[2][2], line[3], 6.5, 0.2, 1]
                        for line in made]}
        self.driver.execute_cdp_cmd('Network.clearBrowserCookies', {})
        self.driver.add_cookie({'name': 'zu_market_cart', 'path': '/',
                                'value': urllib.parse.quote(json.dumps(stored), safe='')})
        # The buyer looks at this version's page (reads the cart, changes
        # nothing), then adds a small one on the kept page.
        self.assertEqual(sorted(self.this_versions_lines()), sorted(made))
        self.on_the_kept_page(lambda: self.add_choices('.zu-market-prod-add', [(0, 1)]))
        after = self.this_versions_lines()
        self.assertEqual(sum(line[3] for line in after), 4, after)
        self.assertNoSevere()

    def test_a_large_cart_added_to_on_the_kept_page(self):
        # Too large for the form the kept page reads: it shows none of it,
        # and what it adds joins it; the line it added removed, then the
        # cart emptied, on this version's page stays so on both pages.
        extra = ('var lines = quilloraMarket.cart.lines();'
                 'for (var i = 0; i < 30; ++i) lines.push({comp: lines[0].comp,'
                 ' unid: "extra" + i, vals: [-1, -1, -1], opts: ["\u00e9t\u00e9 \\"x\\"; y=z"],'
                 ' price: 1, weight: 0, qty: 1, stock: null,'
                 ' title: "An article \u2603 with a long name; \\"quoted\\", number " + i});'
                 'return quilloraMarket.cart.save(lines);')
        self.open('index_en.html')
        self.wait_for(READY)
        self.js('quilloraMarket.cart.clear(); if (window.ZU_dialogs) ZU_dialogs.close();')
        self.assertTrue(self.js(ADD, [[0, 2]]))
        self.assertTrue(self.js(extra))
        self.assertIsNotNone(self.driver.get_cookie('zu_market_cart_large'))
        kept = self.on_the_kept_page(
            lambda: (self.js('return quilloraMarket.cart.count()'),
                     self.add_choices('.zu-market-prod-add', [(1, 1)])))
        self.assertEqual(kept[0], 0)
        lines = self.this_versions_lines()
        self.assertEqual(sum(line[3] for line in lines), 33, lines)
        self.assertEqual(len(lines), 32, lines)
        # The kept page's line, the last, removed in the cart's window.
        self.js('quilloraMarket.openCart();')
        self.wait_for('return document.querySelectorAll("#zu-dialog-main'
                      ' .zu-market-cart-remove").length === 32')
        self.js('var removes = document.querySelectorAll("#zu-dialog-main'
                ' .zu-market-cart-remove"); removes[removes.length - 1].click();')
        lines = self.this_versions_lines()
        self.assertEqual(sum(line[3] for line in lines), 32, lines)
        self.assertEqual(self.on_the_kept_page(
            lambda: self.js('return quilloraMarket.cart.count()')), 0)
        self.assertEqual(sum(line[3] for line in self.this_versions_lines()), 32)
        self.js('quilloraMarket.cart.clear();')
        self.assertEqual(self.on_the_kept_page(
            lambda: self.js('return quilloraMarket.cart.count()')), 0)
        self.assertEqual(self.this_versions_lines(), [])
        self.assertNoSevere()

    def test_texts_of_every_kind_read_on_both_pages(self):
        # Lines of articles the kept page's grid does not show: it names
        # them by the texts the cookie holds.
        rows = [('quotes and semicolons', 'a "b"; c=d, \'e\'', ['x; y', '"z"']),
                ('non-ASCII', '\u00e9t\u00e9 \u2603 \u4e2d\u6587 \U0001f600', ['\u0939\u093f', '\u00df']),
                ('percent and plus', '100% + 5%25', ['%E0%A4', '+'])]
        for name, title, options in rows:
            with self.subTest(texts=name):
                self.open('index_en.html')
                self.wait_for(READY)
                self.js('quilloraMarket.cart.clear(); if (window.ZU_dialogs) ZU_dialogs.close();')
                self.assertTrue(self.js(
                    'return quilloraMarket.cart.save([{comp: "zu_index_p/elsewhere",'
                    ' unid: "u1", vals: [0, -1, -1], title: arguments[0], opts: arguments[1],'
                    ' price: 2, weight: 0, qty: 2, stock: null}]);', title, options))
                texts = ('return quilloraMarket.cart.lines().map(function (line) {'
                         ' return [line.title, line.opts, line.qty]; });')
                there = self.on_the_kept_page(
                    lambda: (self.js(texts),
                             self.add_choices('.zu-market-prod-add', [(0, 1)]))[0])
                self.assertEqual(there, [[title, options, 2]])
                self.open('index_en.html')
                self.wait_for(READY)
                self.assertEqual(self.js(texts)[0], [title, options, 2])
                self.assertEqual(sum(line[3] for line in self.js(LINES)), 3)
                self.assertNoSevere()

    def test_a_full_cart_added_to_on_the_kept_page_still_takes_removals(self):
        # This version's cart as full as its cookie takes; the kept page,
        # which sees none of it, adds a line beside it. Back on this
        # version's page, the buyer removes a line in the cart's window:
        # it goes (or the window says why it stays).
        fill = FILL
        self.open('index_en.html')
        self.wait_for(READY)
        self.js('quilloraMarket.cart.clear(); if (window.ZU_dialogs) ZU_dialogs.close();')
        held = self.js(fill)
        self.assertGreater(held, 30)
        self.on_the_kept_page(lambda: self.add_choices('.zu-market-prod-add', [(0, 1)]))
        lines = self.this_versions_lines()
        self.assertEqual(len(lines), held + 1)
        self.js('quilloraMarket.openCart();')
        self.wait_for('return document.querySelectorAll("#zu-dialog-main'
                      ' .zu-market-cart-remove").length === arguments[0]',
                      browser.LOAD_TIMEOUT, held + 1)
        self.js('document.querySelector("#zu-dialog-main .zu-market-cart-remove").click();')
        shown = self.js('return [document.querySelectorAll("#zu-dialog-main'
                        ' .zu-market-cart-remove").length,'
                        ' !!document.querySelector("#zu-dialog-main .zu-market-cart-notice")];')
        self.assertTrue(shown == [held, False] or shown[1], shown)
        self.assertEqual(len(self.js(LINES)), held if shown[0] == held else held + 1)
        self.assertNoSevere()

    def test_a_full_cart_added_to_on_the_kept_page_takes_lower_quantities(self):
        # As above, the kept page's line of two articles beside the full
        # cart. A quantity lowered in the cart's window is kept; one
        # raised, which the cookies have no room for, is refused with a
        # word and changes nothing.
        rows = [('the kept line lowered', -1, 1, True),
                ('the first line lowered to what it is', 0, 1, True),
                ('the first line raised', 0, 40, False),
                ('the kept line raised', -1, 40, False)]
        for name, index, wanted, kept in rows:
            with self.subTest(change=name):
                self.open('index_en.html')
                self.wait_for(READY)
                self.js('quilloraMarket.cart.clear(); if (window.ZU_dialogs) ZU_dialogs.close();')
                held = self.js(FILL)
                self.assertGreater(held, 30)
                self.on_the_kept_page(lambda: self.add_choices('.zu-market-prod-add', [(0, 2)]))
                before = self.this_versions_lines()
                self.assertEqual(len(before), held + 1)
                self.assertEqual(before[-1][3], 2)
                self.js('quilloraMarket.openCart();')
                self.wait_for('return document.querySelectorAll("#zu-dialog-main'
                              ' .zu-market-cart-qty").length === arguments[0]',
                              browser.LOAD_TIMEOUT, held + 1)
                self.js('var fields = document.querySelectorAll("#zu-dialog-main'
                        ' .zu-market-cart-qty");'
                        'var field = fields[(arguments[0] + fields.length) % fields.length];'
                        'field.value = String(arguments[1]);'
                        'field.dispatchEvent(new Event("change"));', index, wanted)
                notice = self.js('var notice = document.querySelector("#zu-dialog-main'
                                 ' .zu-market-cart-notice");'
                                 'return notice ? notice.textContent : "";')
                after = self.js(LINES)
                expected = [list(line) for line in before]
                if kept:
                    expected[index][3] = wanted
                    self.assertEqual(notice, '')
                else:
                    self.assertIn('full', notice)
                self.assertEqual(after, expected)
                self.assertNoSevere()
