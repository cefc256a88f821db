"""A shop page of the earlier release (tests/e2e/data/releasesite/), which
named the shop's script as one file, kept in a visitor's browser after the
site was published again by this version: the files it names come from the
server as it holds them now. The grid binds, the cart takes the product,
the checkout's form opens and the order is taken.

The fixture (shopfixtures.cpp, "checkout") stands for the server: the
release's page and its grid's folder are put beside its files."""

import functools
import http.server
import os
import shutil
import threading

import browser
from test_order import OrderSteps, PRINTED

RELEASE = os.path.join(browser.HERE, '..', 'e2e', 'data', 'releasesite', 'site', '$distant')
PAGE = 'trelm_shop_en.html'
GRID = os.path.join('zu_shop_p', 'market_82klijvnl0b')


class ReleasePageBesideTheSite:
    """Puts the release's page and its grid's folder beside the files of
    the published fixture."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        shutil.copy(os.path.join(RELEASE, PAGE), os.path.join(cls.site.output, PAGE))
        shutil.copytree(os.path.join(RELEASE, GRID), os.path.join(cls.site.output, GRID))


class TestReleasedShopPage(ReleasePageBesideTheSite, OrderSteps, browser.BrowserTestCase):
    fixture = 'checkout'
    publish = True
    server = 'php'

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


# What the cart's window shows: the cart's amount and each line's.
CART_SHOWN = ('var cells = function (name) {'
              '  return Array.prototype.map.call(document.querySelectorAll('
              '      "#zu-dialog-main ." + name),'
              '      function (cell) { return cell.textContent; });'
              '};'
              'return [cells("zu-market-cart-amount")[0], cells("zu-market-cart-total")];')


# The release's files a browser may get beside the server's: none; its
# cart's file, which a cache keeps under the address the page names; its
# dialogs' file, which a run cut between the runtime's core and it leaves
# on the server, or a cache keeps.
KEPT = {'server': (), 'release': (os.path.join('zu_market', 'quillora_market.js'),),
        'release dialogs': ('quillora_dialog.js',)}


class ReleasedShopPageOrders(ReleasePageBesideTheSite, OrderSteps):
    """The kept release page, each row with the cart's file the browser
    gets for it: the server's, or the release's own, which a cache keeps
    under the address the page names. Three T-shirts at 6.50 in the cart, a
    code of 10 % off, paid by cheque, wire or PayPal: the order is taken and the
    printed order charges its figures, those the cart and the form showed
    but where the release's own file priced fractions of a unit the shop
    now sells in whole units (yen: 7 a T-shirt), which the printed order
    shows before the buyer pays."""
    publish = True
    server = 'php'

    def add_choices(self, opener, choices):
        """Each choice (the option's value, where not the first, and the
        quantity) through the product's window opened by opener; the
        cart's window shows."""
        for value, quantity in choices:
            self.js('if (window.ZU_dialogs) ZU_dialogs.close();')
            self.element(opener).click()
            self.wait_for('return !!document.querySelector("#zu-dialog-main .zu-market-add")')
            if value is not None:
                self.js('var pick = function (selector, value) {'
                        '  var field = document.querySelector("#zu-dialog-main " + selector);'
                        '  field.value = value;'
                        '  field.dispatchEvent(new Event("input"));'
                        '  field.dispatchEvent(new Event("change"));'
                        '};'
                        'pick(".zu-market-option", arguments[0]);'
                        'pick(".zu-market-quantity", arguments[1]);',
                        str(value), str(quantity))
            self.element('#zu-dialog-main .zu-market-add').click()
            self.wait_for('return !!document.querySelector('
                          '"#zu-dialog-main .zu-market-cart-qty")')

    def carried_on(self, payment, lines, amounts):
        """Three small T-shirts and two large ones put into the cart on the
        kept page with the release's own cart file, as a cache keeps it;
        the order made on this version's page, with the server's files:
        the printed order charges what the cart and the form showed there."""
        served = os.path.join(self.site.output, 'zu_market', 'quillora_market.js')
        with open(served, encoding='utf-8') as now:
            own = now.read()
        try:
            shutil.copy(os.path.join(RELEASE, 'zu_market', 'quillora_market.js'), served)
            self.site.clear_mails()
            self.site.clear_private('limits')
            self.open(PAGE)
            self.wait_for('return document.querySelectorAll('
                          '".zu-market-prod.zu-market-ready").length === 1')
            self.js('quilloraMarket.cart.clear(); if (window.ZU_dialogs) ZU_dialogs.close();')
            self.add_choices('.zu-market-prod-add', [(0, 3), (1, 2)])
        finally:
            with open(served, 'w', encoding='utf-8') as restored:
                restored.write(own)
        self.open('index_en.html')
        self.wait_for('return document.querySelectorAll('
                      '".zu-market-prod.zu-market-ready").length === 1')
        self.js('quilloraMarket.openCart();')
        self.wait_for('return !!document.querySelector("#zu-dialog-main .zu-market-checkout")')
        cart = self.js(CART_SHOWN)
        shown = {}
        self.check_out(payment, 'summer', shown)
        shown['promotion'] = shown.get('promotion', '').lstrip('-')
        self.open_printed_order()
        printed = self.js(PRINTED)
        self.assertEqual([line[1:] for line in printed['lines']], lines)
        self.assertEqual(printed['amounts'], amounts)
        self.assertEqual(cart, [amounts['sub_total'], [line[2] for line in lines]])
        self.assertEqual(shown, amounts)
        self.assertNoSevere()

    def run_rows(self, rows, lines, amounts, page=PAGE, opener='.zu-market-prod-add',
                 choices=None):
        """Each row: the release's files the browser gets (KEPT), the
        payment, whether the cart and the form show what is charged.
        lines: the printed order's lines; opener: what the buyer clicks
        in the grid for the product's window; choices: the choices the
        buyer adds there, each (the option's value, the quantity), where
        not the first choice once, made three in the cart's window."""
        own = {}
        for name in set(name for names in KEPT.values() for name in names):
            with open(os.path.join(self.site.output, name), encoding='utf-8') as now:
                own[name] = now.read()
        main = self.driver.current_window_handle
        for cart_file, payment, as_shown in rows:
            with self.subTest(cart_file=cart_file, payment=payment):
                try:
                    for name in KEPT[cart_file]:
                        shutil.copy(os.path.join(RELEASE, name),
                                    os.path.join(self.site.output, name))
                    # Each row's files as the server holds them for it, not
                    # as the browser kept them from the row before.
                    self.driver.execute_cdp_cmd('Network.clearBrowserCache', {})
                    self.site.clear_mails()
                    self.site.clear_private('limits')
                    self.open(page)
                    self.wait_for('return document.querySelectorAll('
                                  '".zu-market-prod.zu-market-ready").length === 1')
                    self.js('quilloraMarket.cart.clear();'
                            ' if (window.ZU_dialogs) ZU_dialogs.close();')
                    self.add_choices(opener, choices or [(None, 1)])
                    if not choices:
                        self.js('var q = document.querySelector("#zu-dialog-main'
                                ' .zu-market-cart-qty"); q.value = "3";'
                                ' q.dispatchEvent(new Event("change"));')
                    self.assertEqual(self.js('return quilloraMarket.cart.count()'),
                                     sum(int(line[0]) for line in lines))
                    cart = self.js(CART_SHOWN)
                    shown = {}
                    self.check_out(payment, 'summer', shown)
                    # The form shows the promotion as taken off.
                    shown['promotion'] = shown.get('promotion', '').lstrip('-')
                    self.open_printed_order()
                    printed = self.js(PRINTED)
                    self.assertEqual([line[1:] for line in printed['lines']], lines)
                    self.assertEqual(printed['amounts'], amounts)
                    if as_shown:
                        self.assertEqual(cart[1], [line[2] for line in lines])
                        self.assertEqual(cart[0], amounts['sub_total'])
                        self.assertEqual(shown, amounts)
                    if payment == 'paypal':
                        charged = self.js('return document.querySelector('
                                          '"form.zu-print-paypal input[name=amount]").value')
                        self.assertEqual(float(charged), float(amounts['total'].split()[0]))
                    self.assertNoSevere()
                    self.driver.close()
                    self.driver.switch_to.window(main)
                    self.assertEqual(len(self.site.mails()), 2)
                finally:
                    for name, text in own.items():
                        with open(os.path.join(self.site.output, name), 'w',
                                  encoding='utf-8') as restored:
                            restored.write(text)
                    for handle in self.driver.window_handles:
                        if handle != main:
                            self.driver.switch_to.window(handle)
                            self.driver.close()
                    self.driver.switch_to.window(main)


class TestReleasedShopPageOrdersInEuros(ReleasedShopPageOrders, browser.BrowserTestCase):
    fixture = 'checkout'

    def test_the_order_is_charged_as_shown(self):
        euro = ' \u20ac'
        self.run_rows([('server', 'check', True), ('release', 'check', True),
                       ('server', 'wire', True), ('release', 'wire', True)],
                      [['3', '6.50' + euro, '19.50' + euro]],
                      {'sub_total': '19.50' + euro, 'shipping': '7.00' + euro,
                       'promotion': '1.95' + euro, 'tax': '3.51' + euro,
                       'total': '28.06' + euro})

    def test_this_versions_page_with_the_release_cart_file(self):
        # A cache that keeps files by their path alone gives the release's
        # cart file for the one this version's page names, beside this
        # version's other files of the shop: the release's file opens the
        # product's window from the grid.
        euro = ' \u20ac'
        self.run_rows([('release', 'check', True), ('release', 'wire', True)],
                      [['3', '12.00' + euro, '36.00' + euro]],
                      {'sub_total': '36.00' + euro, 'shipping': '7.00' + euro,
                       'promotion': '3.60' + euro, 'tax': '6.48' + euro,
                       'total': '45.88' + euro},
                      page='index_en.html', opener='.zu-market-prod')

    def test_the_release_dialogs_beside_this_core(self):
        # The promotion's code is digested beside this version's core and
        # the release's dialogs, on the kept page and on this version's.
        euro = ' \u20ac'
        self.run_rows([('release dialogs', 'check', True), ('release dialogs', 'wire', True)],
                      [['3', '6.50' + euro, '19.50' + euro]],
                      {'sub_total': '19.50' + euro, 'shipping': '7.00' + euro,
                       'promotion': '1.95' + euro, 'tax': '3.51' + euro,
                       'total': '28.06' + euro})
        self.run_rows([('release dialogs', 'check', True)],
                      [['3', '12.00' + euro, '36.00' + euro]],
                      {'sub_total': '36.00' + euro, 'shipping': '7.00' + euro,
                       'promotion': '3.60' + euro, 'tax': '6.48' + euro,
                       'total': '45.88' + euro},
                      page='index_en.html', opener='.zu-market-prod')

    def test_several_lines_are_charged_as_shown(self):
        # Three small T-shirts at 6.50, two large ones at 6.00.
        euro = ' \u20ac'
        self.run_rows([('server', 'check', True), ('release', 'wire', True)],
                      [['3', '6.50' + euro, '19.50' + euro], ['2', '6.00' + euro, '12.00' + euro]],
                      {'sub_total': '31.50' + euro, 'shipping': '7.00' + euro,
                       'promotion': '3.15' + euro, 'tax': '5.67' + euro,
                       'total': '41.02' + euro},
                      choices=[(0, 3), (1, 2)])

    def test_a_cart_carried_on_to_this_versions_page(self):
        euro = ' \u20ac'
        self.carried_on('wire',
                        [['3', '6.50' + euro, '19.50' + euro],
                         ['2', '6.00' + euro, '12.00' + euro]],
                        {'sub_total': '31.50' + euro, 'shipping': '7.00' + euro,
                         'promotion': '3.15' + euro, 'tax': '5.67' + euro,
                         'total': '41.02' + euro})


class TestReleasedShopPageOrdersInYen(ReleasedShopPageOrders, browser.BrowserTestCase):
    fixture = 'checkout_yen'

    def test_the_order_is_charged_as_the_shop_prices_it(self):
        yen = ' \u00a5'
        # 10 % of 21 (2.1, so 2), 20.5 % of 19 on top (3.9, so 4).
        self.run_rows([('server', 'paypal', True), ('release', 'paypal', False),
                       ('server', 'check', True), ('release', 'check', False),
                       ('release dialogs', 'paypal', True)],
                      [['3', '7.00' + yen, '21.00' + yen]],
                      {'sub_total': '21.00' + yen, 'shipping': '7.00' + yen,
                       'promotion': '2.00' + yen, 'tax': '4.00' + yen, 'total': '30.00' + yen})

    def test_several_lines_are_charged_as_the_shop_prices_them(self):
        # Three small T-shirts (7 each), two large ones at 6; 10 % of 33
        # (3.3, so 3), 20.5 % of 30 on top (6.15, so 6).
        yen = ' \u00a5'
        self.run_rows([('server', 'paypal', True), ('release', 'check', False)],
                      [['3', '7.00' + yen, '21.00' + yen], ['2', '6.00' + yen, '12.00' + yen]],
                      {'sub_total': '33.00' + yen, 'shipping': '7.00' + yen,
                       'promotion': '3.00' + yen, 'tax': '6.00' + yen, 'total': '43.00' + yen},
                      choices=[(0, 3), (1, 2)])

    def test_a_cart_carried_on_to_this_versions_page(self):
        # The release's file kept 6.50 a small T-shirt; the shop sells it
        # at 7, and this version's page shows it so.
        yen = ' \u00a5'
        self.carried_on('paypal',
                        [['3', '7.00' + yen, '21.00' + yen], ['2', '6.00' + yen, '12.00' + yen]],
                        {'sub_total': '33.00' + yen, 'shipping': '7.00' + yen,
                         'promotion': '3.00' + yen, 'tax': '6.00' + yen, 'total': '43.00' + yen})


# The cart's lines as [product, first value, quantity], in their order.
CART_LINES = ('return quilloraMarket.cart.lines().map(function (line) {'
              ' return [line.unid, line.vals[0], line.qty]; });')


class TestCartSharedWithTheKeptPage(ReleasedShopPageOrders, browser.BrowserTestCase):
    """A cart filled on this version's page, added to on the kept page with
    the release's own cart file (as a cache keeps it under the address the
    page names), then seen on this version's page again: no article of
    either page is lost, and the kept page shows this version's lines."""
    fixture = 'checkout'

    def test_neither_page_loses_the_others_articles(self):
        # The lines made on this version's page beyond its grid's (None:
        # none): more than the release's form of the cart holds.
        extra = ('var lines = quilloraMarket.cart.lines();'
                 'for (var i = 0; i < 30; ++i) lines.push({comp: lines[0].comp,'
                 ' unid: "extra" + i, vals: [-1, -1, -1], opts: [], price: 1, weight: 0,'
                 ' qty: 1, stock: null,'
                 ' title: "An article of this version with a long name, number " + i});'
                 'return quilloraMarket.cart.save(lines);')
        rows = [('as the release holds it', None), ('more than the release holds', extra)]
        served = os.path.join(self.site.output, 'zu_market', 'quillora_market.js')
        with open(served, encoding='utf-8') as now:
            own = now.read()
        for name, more in rows:
            with self.subTest(cart=name):
                self.driver.execute_cdp_cmd('Network.clearBrowserCache', {})
                self.open('index_en.html')
                self.wait_for('return document.querySelectorAll('
                              '".zu-market-prod.zu-market-ready").length === 1')
                self.js('quilloraMarket.cart.clear(); if (window.ZU_dialogs) ZU_dialogs.close();')
                self.add_choices('.zu-market-prod', [(None, 1), (None, 1)])
                if more:
                    self.assertTrue(self.js(more))
                made = self.js(CART_LINES)
                try:
                    shutil.copy(os.path.join(RELEASE, 'zu_market', 'quillora_market.js'), served)
                    self.driver.execute_cdp_cmd('Network.clearBrowserCache', {})
                    self.open(PAGE)
                    self.wait_for('return document.querySelectorAll('
                                  '".zu-market-prod.zu-market-ready").length === 1')
                    if not more:
                        self.assertEqual(self.js(CART_LINES), made)
                    self.add_choices('.zu-market-prod-add', [(0, 1)])
                    there = self.js(CART_LINES)
                    if not more:
                        # The release's cart window names this version's line too.
                        names = self.js('return Array.prototype.map.call('
                                        'document.querySelectorAll("#zu-dialog-main'
                                        ' .zu-market-cart-name"), function (cell) {'
                                        ' return cell.textContent; });')
                        self.assertEqual(len(there), 2, there)
                        self.assertEqual(len(names), 2, names)
                        self.assertEqual(len([shown for shown in names
                                              if shown.startswith('T-shirt')]), 1, names)
                        self.assertNotIn('', names)
                    self.assertNoSevere()
                finally:
                    with open(served, 'w', encoding='utf-8') as restored:
                        restored.write(own)
                self.driver.execute_cdp_cmd('Network.clearBrowserCache', {})
                self.open('index_en.html')
                self.wait_for('return document.querySelectorAll('
                              '".zu-market-prod.zu-market-ready").length === 1')
                expected = there + (made if more else [])
                self.assertEqual(sorted(self.js(CART_LINES)), sorted(expected))
                self.assertNoSevere()


# The shop's files the cart's file fetches for a page that names it alone.
SIBLINGS = ('quillora_market_products.js', 'quillora_market_windows.js',
            'quillora_market_grid.js')
NAMED = '"zu_market/quillora_market.js?v=10i1"'


class QuietFiles(http.server.SimpleHTTPRequestHandler):
    """Serves the files to any page that asks, as a CDN does."""

    def end_headers(self):
        self.send_header('Access-Control-Allow-Origin', '*')
        super().end_headers()

    def log_message(self, *arguments):
        pass


class TestReleasedPageFetchesTheShopOnce(ReleasePageBesideTheSite, browser.BrowserTestCase):
    """Variants of the kept release page: each sibling of the cart's file
    is fetched once at most, and only from the page's own origin, whatever
    names the cart's file and whatever the page holds; none throws. A
    second server on another port stands for another origin (a CDN) and
    holds the same files."""
    fixture = 'checkout'
    publish = True
    server = 'php'

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.other = http.server.ThreadingHTTPServer(
            ('127.0.0.1', 0), functools.partial(QuietFiles, directory=cls.site.output))
        threading.Thread(target=cls.other.serve_forever, daemon=True).start()

    @classmethod
    def tearDownClass(cls):
        cls.other.shutdown()
        cls.other.server_close()
        super().tearDownClass()

    def page_variant(self, name, change):
        with open(os.path.join(RELEASE, PAGE), encoding='utf-8') as page:
            text = page.read()
        changed = change(text)
        self.assertNotEqual(changed, text)
        path = os.path.join(self.site.output, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8') as variant:
            variant.write(changed)
        return name

    def fetched(self):
        """By sibling, the addresses the page fetched it from."""
        return self.js('var names = arguments[0], found = {};'
                       'names.forEach(function (name) { found[name] = []; });'
                       'performance.getEntriesByType("resource").forEach(function (entry) {'
                       '  names.forEach(function (name) {'
                       '    if (entry.name.indexOf(name) !== -1) found[name].push(entry.name);'
                       '  });'
                       '});'
                       'return found;', list(SIBLINGS))

    def test_each_sibling_once_from_the_pages_origin(self):
        other = 'http://127.0.0.1:%d/' % self.other.server_address[1]
        own = self.base.rstrip('/')
        clobbering = ('<img name="currentScript" alt="" src="' + other
                      + 'zu_market/quillora_market.js"/>')
        rows = [
            # name, the change (None: this version's page as published),
            # whether the grid binds
            ('index_en.html', None, True),
            ('as_kept.html', lambda text: text.replace(NAMED, NAMED + ' '), True),
            ('named_twice.html', lambda text: text.replace(NAMED, NAMED + ',\n' + NAMED), True),
            ('query_and_hash.html',
             lambda text: text.replace(NAMED, '"zu_market/quillora_market.js?v=10i1&x=/a#b"'),
             True),
            ('other_origin.html',
             lambda text: text.replace(NAMED, '"' + other + 'zu_market/quillora_market.js"'),
             False),
            ('own_host_alone.html',
             lambda text: text.replace(NAMED, '"' + own.replace('http:', '', 1)
                                       + '/zu_market/quillora_market.js?v=10i1"'),
             True),
            ('other_host_alone.html',
             lambda text: text.replace(NAMED, '"' + other.replace('http:', '', 1)
                                       + 'zu_market/quillora_market.js?v=10i1"'),
             False),
            # Every file the page names then comes from the other origin.
            ('other_base.html',
             lambda text: text.replace('<head>', '<head><base href="' + other + '"/>', 1),
             False),
            ('sub/in_a_folder.html',
             lambda text: text.replace('<head>', '<head><base href="../"/>', 1), True),
            # An image standing in for the document's current script.
            ('clobbered.html', lambda text: text.replace('<body>', '<body>' + clobbering), False),
            # An object by its id, which does so too.
            ('clobbered_by_id.html',
             lambda text: text.replace('<body>', '<body><object id="currentScript" data="'
                                       + other + 'zu_market/quillora_market.js"></object>'),
             False),
            ('no_current_script.html',
             lambda text: text.replace('<head>', '<head><script type="text/javascript">'
                                       'Object.defineProperty(document, "currentScript",'
                                       ' {get: function () { return null; }});</script>', 1),
             False),
        ]
        origin = self.base.rstrip('/')
        for name, change, binds in rows:
            with self.subTest(page=name):
                self.open(self.page_variant(name, change) if change else name)
                if binds:
                    self.wait_for('return document.querySelectorAll('
                                  '".zu-market-prod.zu-market-ready").length === 1')
                else:
                    # What the page does once its scripts ran and started it.
                    self.wait_for('return typeof quilloraMarket === "object"'
                                  ' && !!quilloraMarket.cart && ZU_started')
                fetched = self.fetched()
                for sibling, addresses in fetched.items():
                    self.assertLessEqual(len(addresses), 1, (sibling, addresses))
                    for address in addresses:
                        self.assertTrue(address.startswith(origin + '/'), address)
                    if binds:
                        self.assertEqual(len(addresses), 1, sibling)
                self.assertNoSevere()

    def test_the_checkout_files_come_from_the_pages_origin(self):
        # Elements the page holds named as the list of the checkout's files
        # stand in for it where the page declares none.
        other = 'http://127.0.0.1:%d/zu_market/' % self.other.server_address[1]
        links = ''.join('<a id="ZU_marketCheckoutFiles" href="' + other + name + '"></a>'
                        for name in ('quillora_market_order.js', 'quillora_market_checkout.js'))
        rows = [
            ('links_as_files.html', links),
            ('frame_as_files.html', '<iframe name="ZU_marketCheckoutFiles" hidden="hidden">'
                                    '</iframe>'),
        ]
        origin = self.base.rstrip('/')
        for name, standing_in in rows:
            with self.subTest(page=name):
                self.open(self.page_variant(
                    name, lambda text: text.replace('<body>', '<body>' + standing_in)))
                self.wait_for('return document.querySelectorAll('
                              '".zu-market-prod.zu-market-ready").length === 1')
                self.js('quilloraMarket.cart.clear(); if (window.ZU_dialogs) ZU_dialogs.close();')
                self.element('.zu-market-prod-add').click()
                self.wait_for('return !!document.querySelector("#zu-dialog-main .zu-market-add")')
                self.element('#zu-dialog-main .zu-market-add').click()
                self.wait_for('return !!document.querySelector('
                              '"#zu-dialog-main .zu-market-checkout")')
                self.element('#zu-dialog-main .zu-market-checkout').click()
                self.wait_for('return !!document.querySelector("#zu-dialog-main .zu-checkout")')
                fetched = self.js('return performance.getEntriesByType("resource").map('
                                  'function (entry) { return entry.name; }).filter('
                                  'function (name) { return /quillora_market_(order|checkout)'
                                  '\\.js/.test(name); });')
                self.assertEqual(len(fetched), 2, fetched)
                for address in fetched:
                    self.assertTrue(address.startswith(origin + '/'), address)
                self.assertNoSevere()

    def test_the_release_core_kept_with_the_page(self):
        # A cache that kept the release's quillora_core.js, with the kept
        # page or by its address alone beside this version's page: the
        # shop's files run on that core, which lacks some of what they bind
        # with. The page throws nothing, its grid binds, the buyer adds to
        # the cart the article put there before and the order form opens;
        # the kept page fetches each of the shop's other files once.
        rows = [(PAGE, '.zu-market-prod-add'), ('index_en.html', '.zu-market-prod')]
        served = os.path.join(self.site.output, 'quillora_core.js')
        with open(served, encoding='utf-8') as now:
            own = now.read()
        for page, opener in rows:
            with self.subTest(page=page):
                self.driver.execute_cdp_cmd('Network.clearBrowserCache', {})
                self.open(page)
                self.wait_for('return document.querySelectorAll('
                              '".zu-market-prod.zu-market-ready").length === 1')
                self.js('quilloraMarket.cart.clear(); if (window.ZU_dialogs) ZU_dialogs.close();')
                self.element(opener).click()
                self.wait_for('return !!document.querySelector("#zu-dialog-main .zu-market-add")')
                self.element('#zu-dialog-main .zu-market-add').click()
                self.wait_for('return quilloraMarket.cart.count() === 1')
                try:
                    shutil.copy(os.path.join(RELEASE, 'quillora_core.js'), served)
                    self.driver.execute_cdp_cmd('Network.clearBrowserCache', {})
                    self.open(page)
                    self.wait_for('return document.querySelectorAll('
                                  '".zu-market-prod.zu-market-ready").length === 1')
                    self.assertFalse(self.js('return typeof ZU_loadText === "function"'))
                    fields = self.js('return Array.prototype.map.call(document.querySelectorAll('
                                     '".zu-market-cart-quantity-field"), function (field) {'
                                     ' return field.textContent; });')
                    self.assertTrue(any('(1)' in text for text in fields), fields)
                    for text in fields:
                        self.assertNotIn('%', text)
                    self.js('if (window.ZU_dialogs) ZU_dialogs.close();')
                    self.element(opener).click()
                    self.wait_for('return !!document.querySelector('
                                  '"#zu-dialog-main .zu-market-add")')
                    self.element('#zu-dialog-main .zu-market-add').click()
                    self.wait_for('return !!document.querySelector('
                                  '"#zu-dialog-main .zu-market-cart-qty")')
                    self.assertEqual(self.js('return quilloraMarket.cart.count()'), 2)
                    # The checkout's files come as the order form opens.
                    self.element('#zu-dialog-main .zu-market-checkout').click()
                    self.wait_for('return !!document.querySelector('
                                  '"#zu-dialog-main .zu-checkout")')
                    # What a start hook throws comes in a timer after it.
                    self.driver.execute_async_script(
                        'setTimeout(arguments[arguments.length - 1], 0);')
                    self.assertNoSevere()
                    if page == PAGE:
                        self.assertEqual({sibling: len(addresses) for sibling, addresses
                                          in self.fetched().items()},
                                         {sibling: 1 for sibling in SIBLINGS})
                finally:
                    with open(served, 'w', encoding='utf-8') as restored:
                        restored.write(own)
                    self.driver.execute_cdp_cmd('Network.clearBrowserCache', {})
