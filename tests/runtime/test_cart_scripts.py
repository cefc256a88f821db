"""The cart holds as many different articles whatever the script of their
titles: a cart too large for the cookie of lines with their texts (the
form every version's cart reads) keeps each line by the references of the
shop's definition, not by its texts, so an article titled in Chinese, Hindi
or with emoji costs what one titled in English does; the cart's window still
shows each line's texts, on a page without the shop too (from the cookie
where the browser keeps nothing beside it), and a cart kept by the
earlier cookie, lines with their texts, still opens.

The fixture (typedtextfixtures.cpp, "cart_scripts"): a page of each of
latin (English), hanzi (Chinese), hindi and emoji selling 80 articles
titled in that script, each of an option of two values named in it; a page "other"
without the shop, its button opening the cart."""

import browser

# Pages of names of one length: the grids' folders are named after them.
SCRIPTS = ('latin', 'hanzi', 'hindi', 'emoji')
PRODUCTS = 80

# Adds the page's articles one after the other, as the grid's buttons add
# them, until the cart refuses one: how many it took, what it said.
FILL = ('var internal = quilloraMarket.internal;'
        'var folder = Object.keys(internal.definitions)[0];'
        'var products = internal.definitions[folder];'
        'var added = 0;'
        'for (var i = 0; i < products.length; ++i) {'
        '  if (!internal.addToCart(products[i], products[i].normalized([]), 1, true)) break;'
        '  ++added;'
        '}'
        'var text = document.querySelector("#zu-dialog-main .zu-dialog-text");'
        'return {added: added, lines: quilloraMarket.cart.lines().length,'
        '        titles: products.map(function (p) { return p.title(); }),'
        '        options: products.map(function (p) { return p.optionTexts([0, -1, -1]); }),'
        '        refusal: text ? text.textContent : null};')

CART = ('return Array.prototype.map.call(document.querySelectorAll('
        '"#zu-dialog-main .zu-market-cart-title"), function (cell) {'
        ' return [cell.querySelector(".zu-market-cart-name").textContent,'
        '  Array.prototype.map.call(cell.querySelectorAll(".zu-market-cart-option"),'
        '   function (o) { return o.textContent; })]; });')

MESSAGE = ('for (var i = 0; i < CONST_ZU_TR.length; ++i)'
           '  if (CONST_ZU_TR[i][0] === arguments[0]) return CONST_ZU_TR[i][1];'
           'return arguments[0];')


class TestCartInEveryScript(browser.BrowserTestCase):
    fixture = 'cart_scripts'

    def open_shop(self, script):
        self.open('trelm_%s_en.html' % script)
        self.js('quilloraMarket.cart.clear(); if (window.ZU_dialogs) ZU_dialogs.close();')
        self.wait_for('return document.querySelectorAll(".zu-market-prod.zu-market-ready")'
                      '.length === arguments[0]', browser.LOAD_TIMEOUT, PRODUCTS)

    def open_cart_elsewhere(self):
        self.open('trelm_other_en.html')
        self.element('.zu-market-link .zu-button').click()
        self.wait_for('return !!document.querySelector("#zu-dialog-main .zu-market-cart-title")')
        return self.js(CART)

    def test_as_many_articles_in_every_script(self):
        held = {}
        for script in SCRIPTS:
            with self.subTest(script=script):
                self.open_shop(script)
                filled = self.js(FILL)
                held[script] = filled['added']
                self.assertEqual(filled['lines'], filled['added'])
                # The cart was full before the shop ran out of articles.
                self.assertLess(filled['added'], PRODUCTS)
                self.assertEqual(filled['refusal'],
                                 self.js(MESSAGE, "Your cookie session is full,you can't add more market items"))
                # Shown by their texts where the shop is not.
                shown = self.open_cart_elsewhere()
                count = filled['added']
                self.assertEqual(shown, [[title, options] for title, options
                                         in zip(filled['titles'][:count], filled['options'][:count])])
        self.assertGreaterEqual(held['latin'], 11, held)
        for script in SCRIPTS:
            with self.subTest(held=script):
                self.assertEqual(held[script], held['latin'], held)

    def test_cart_of_the_earlier_cookie_opens(self):
        self.open_shop('hindi')
        # As an earlier version kept it: its lines with their texts.
        lines = self.js('var internal = quilloraMarket.internal;'
                        'var products = internal.definitions[Object.keys(internal.definitions)[0]];'
                        'return [0, 1].map(function (n) { var p = products[n]; return {'
                        '  comp: p.comp, unid: String(p.data.unid), vals: [1, -1, -1],'
                        '  title: p.title(), opts: p.optionTexts([1, -1, -1]), price: 9.5,'
                        '  weight: 0, qty: n + 2, stock: null}; });')
        self.js('localStorage.clear();'
                'document.cookie = "zu_market_cart=" + encodeURIComponent(JSON.stringify(arguments[0]))'
                ' + "; path=/";', lines)
        shown = self.open_cart_elsewhere()
        self.assertEqual(shown, [[line['title'], line['opts']] for line in lines])
        self.assertEqual(self.js('return quilloraMarket.cart.lines().map(function (l) {'
                                 ' return l.qty; });'), [2, 3])
        # Back in the shop, one more of the first adds to its line, kept in
        # the form it was read in, which a page of the earlier release reads.
        self.open('trelm_hindi_en.html')
        self.wait_for('return document.querySelectorAll(".zu-market-prod.zu-market-ready")'
                      '.length === arguments[0]', browser.LOAD_TIMEOUT, PRODUCTS)
        self.assertTrue(self.js('var internal = quilloraMarket.internal;'
                                'var products = internal.definitions[Object.keys(internal.definitions)[0]];'
                                'return internal.addToCart(products[0], [1, -1, -1], 1, true);'))
        self.assertEqual(self.js('return quilloraMarket.cart.lines().map(function (l) {'
                                 ' return [l.title, l.qty]; });'),
                         [[lines[0]['title'], 3], [lines[1]['title'], 3]])
        self.assertIn(lines[0]['title'].split(' ')[0],
                      self.js('return decodeURIComponent(document.cookie);'))

    def test_texts_shown_where_the_browser_keeps_none(self):
        """A browser that refuses the site's storage, or whose storage is
        full, still shows each line's texts where the shop is not."""
        rows = [('refused', 'Object.defineProperty(window, "localStorage", {get: function () {'
                            ' throw new DOMException("denied", "SecurityError"); }});'),
                ('full', 'Storage.prototype.setItem = function () {'
                         ' throw new DOMException("full", "QuotaExceededError"); };')]
        for name, storage in rows:
            with self.subTest(storage=name):
                added = self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument',
                                                    {'source': storage})
                try:
                    self.open_shop('hanzi')
                    filled = self.js(FILL)
                    self.assertGreater(filled['added'], 1)
                    count = filled['added']
                    self.assertEqual(self.open_cart_elsewhere(),
                                     [[title, options] for title, options
                                      in zip(filled['titles'][:count], filled['options'][:count])])
                finally:
                    self.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument',
                                                {'identifier': added['identifier']})
