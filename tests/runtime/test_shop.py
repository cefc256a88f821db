"""The shop of the published pages: a product grid whose blocks open the
product window (options, price, stock), and a cart kept in a session
cookie that every page shows and edits."""

import os
import unittest

from selenium.webdriver.common.keys import Keys

import browser

# The fixture's products in grid order (see buildShop in shopfixtures.cpp).
POT, SHIRT, CUP = 0, 1, 2
POT_EN = 'Tea "pot" l\'\u00e9t\u00e9'

CART = 'return quilloraMarket.cart.lines();'

# What the open dialog shows.
SHOWN = ('var box = document.getElementById("zu-dialog-main");'
         'if (!box) return null;'
         'var texts = function (selector) {'
         '  var found = box.querySelectorAll(selector), result = [];'
         '  for (var i = 0; i < found.length; ++i) result.push(found[i].textContent);'
         '  return result;'
         '};'
         'var add = box.querySelector(".zu-market-add");'
         'var qty = box.querySelector(".zu-market-quantity");'
         'return {title: document.getElementById("zu-dialog-title-inner").textContent,'
         '        text: texts(".zu-dialog-text").join(""),'
         '        price: texts(".zu-market-detail-price").join(""),'
         '        stock: texts(".zu-market-detail-stock").join(""),'
         '        limit: texts(".zu-market-detail-limit").join(""),'
         '        quantity: qty ? qty.value : null,'
         '        addDisabled: add ? add.disabled : null,'
         '        names: texts(".zu-market-cart-name"),'
         '        totals: texts(".zu-market-cart-total"),'
         '        subTotal: texts(".zu-market-cart-subtotal .zu-market-cart-amount").join(""),'
         '        empty: texts(".zu-market-cart-empty").join(""),'
         '        notice: texts(".zu-market-cart-notice").join("")};')

FIELDS = ('var found = document.querySelectorAll(".zu-market-cart-quantity-field"), r = [];'
          'for (var i = 0; i < found.length; ++i) r.push(found[i].textContent);'
          'return r;')


class ShopCase(browser.BrowserTestCase):
    fixture = 'shop'
    # The grid's cart line keeps its "%" only in a published page.
    publish = True

    def tr(self, key):
        return self.js('return Translator.tr(arguments[0]);', key)

    def open_shop(self, page='index.html', products=3):
        self.open(page)
        self.js('quilloraMarket.cart.clear(); if (window.ZU_dialogs) ZU_dialogs.close();')
        self.wait_for('return document.querySelectorAll(".zu-market-prod.zu-market-ready")'
                      '.length === arguments[0]', browser.LOAD_TIMEOUT, products)

    def block(self, index):
        """A product block, once no dialog covers it."""
        self.js('ZU_dialogs.close();')
        return self.driver.find_elements('css selector', '.zu-market-prod')[index]

    def add_buttons(self, index):
        """The button beside a product block that adds it to the cart; none
        for a product sold out."""
        return self.block(index).find_elements(
            'xpath', 'following-sibling::*[1][contains(concat(" ", @class, " "),'
            ' " zu-market-prod-add ")]')

    def add_button(self, index):
        buttons = self.add_buttons(index)
        self.assertEqual(len(buttons), 1)
        return buttons[0]

    def shown(self):
        return self.js(SHOWN)

    def wait_dialog(self, title):
        self.wait_for('var t = document.getElementById("zu-dialog-title-inner");'
                      'return !!t && t.textContent === arguments[0];', browser.LOAD_TIMEOUT,
                      title)
        return self.shown()

    def click_button(self, selector):
        self.element('#zu-dialog-main ' + selector).click()

    def choose(self, value):
        self.js('var s = document.querySelector("#zu-dialog-main .zu-market-option");'
                's.value = arguments[0]; s.dispatchEvent(new Event("change"));', str(value))

    def set_quantity(self, selector, value):
        self.js('var q = document.querySelector(arguments[0]);'
                'q.value = arguments[1]; q.dispatchEvent(new Event("change"));',
                '#zu-dialog-main ' + selector, str(value))


class TestPrices(ShopCase):

    def test_format_price(self):
        self.open_shop()
        rows = [
            # amount, currency, decimal symbol, sign, text
            (1234.5, 'EUR', ',', '\u20ac', '1\u00a0234,50 \u20ac'),
            (1234.5, 'USD', '.', '$', '$1\u00a0234.50'),
            (1234.5, 'BRL', ',', 'R$', 'R$ 1\u00a0234,50'),
            (1500, 'XPF', ',', 'XPF', '1\u00a0500 XPF'),
            (1500.5, 'XPF', ',', 'XPF', '1\u00a0500,50 XPF'),
            (3, 'CHF', ',', 'CHF', '3,00 CHF'),
            (5, 'GBP', '.', '\u00a3', '\u00a35.00'),
            (1234567.891, 'EUR', '', '\u20ac', '1\u00a0234\u00a056789 \u20ac'),
            (0.005, 'EUR', ',', '\u20ac', '0,01 \u20ac'),
            # As the shop charges it: halves of a cent up, whole yen.
            (2.675, 'EUR', ',', '\u20ac', '2,68 \u20ac'),
            (100.5, 'JPY', '.', '\u00a5', '101.00 \u00a5'),
            (4.4, 'TWD', '.', 'TWD', '4.00 TWD'),
        ]
        for amount, code, symbol, sign, text in rows:
            with self.subTest(code=code, amount=amount):
                got = self.js(
                    'var kept = CONST_ZU_GLOBAL_SETTINGS;'
                    'CONST_ZU_GLOBAL_SETTINGS = {currency_code: arguments[1],'
                    '  currency_decimal_symbol: arguments[2], currency_mnemonic: arguments[3]};'
                    'try { return quilloraMarket.cart.formatPrice(arguments[0]); }'
                    'finally { CONST_ZU_GLOBAL_SETTINGS = kept; }', amount, code, symbol, sign)
                self.assertEqual(got, text)


class TestCart(ShopCase):

    def test_add_button_without_options_adds_one(self):
        self.open_shop()
        self.add_button(POT).click()
        shown = self.wait_dialog(self.tr('My cart'))
        self.assertEqual(shown['names'], ['Th\u00e9i\u00e8re'])
        self.assertEqual(shown['subTotal'], '19,90 \u20ac')
        lines = self.js(CART)
        self.assertEqual(len(lines), 1)
        self.assertEqual(lines[0]['qty'], 1)
        self.assertEqual(lines[0]['vals'], [-1, -1, -1])
        self.assertEqual(lines[0]['price'], 19.9)
        self.assertEqual(self.js(FIELDS), ['Mon panier (1) article(s)', 'Cart\u00a0(1)'])

    def test_options_price_and_stock(self):
        self.open_shop()
        self.block(SHIRT).click()
        shown = self.wait_dialog('Chemise')
        self.assertEqual(shown['price'], '12,00 \u20ac')
        self.assertEqual(shown['stock'], self.tr('In stock'))

        self.choose(1)  # M: a price of its own, sold out
        shown = self.shown()
        self.assertEqual(shown['price'], '14,00 \u20ac')
        self.assertEqual(shown['stock'], self.tr('Sold out'))
        self.assertTrue(shown['addDisabled'])
        self.js('quilloraMarket.cart.save([]);')
        self.click_button('.zu-market-add')
        self.assertEqual(self.js(CART), [])

        self.choose(0)  # S: three left
        self.set_quantity('.zu-market-quantity', 4)
        shown = self.shown()
        self.assertEqual(shown['quantity'], '3')
        self.assertEqual(shown['limit'], self.tr('Stock is limited to') + ' 3')
        self.assertFalse(shown['addDisabled'])
        self.click_button('.zu-market-add')
        shown = self.wait_dialog(self.tr('My cart'))
        lines = self.js(CART)
        self.assertEqual([(l['vals'], l['qty'], l['price'], l['opts']) for l in lines],
                         [([0, -1, -1], 3, 12, ['Size: S'])])
        self.assertEqual(shown['subTotal'], '36,00 \u20ac')

        # More of what is already in the cart stays within the stock.
        self.block(SHIRT).click()
        self.wait_dialog('Chemise')
        self.click_button('.zu-market-add')
        shown = self.wait_dialog(self.tr('My cart'))
        self.assertEqual(self.js(CART)[0]['qty'], 3)
        self.assertEqual(shown['notice'], self.tr('Stock is limited to') + ' 3')

    def test_restocking_refuses(self):
        self.open_shop()
        self.block(CUP).click()
        shown = self.wait_dialog('Tasse')
        self.assertEqual(shown['stock'], self.tr('Restocking in progress'))
        self.assertTrue(shown['addDisabled'])
        self.click_button('.zu-market-add')
        self.assertEqual(self.shown()['title'], 'Tasse')
        self.assertEqual(self.js(CART), [])
        # Out of stock without options: the block has no add button at all.
        self.assertEqual(self.add_buttons(CUP), [])

    def test_cart_follows_to_other_page(self):
        self.open_shop()
        self.add_button(POT).click()
        self.wait_dialog(self.tr('My cart'))
        self.block(SHIRT).click()
        self.wait_dialog('Chemise')
        self.set_quantity('.zu-market-quantity', 2)
        self.click_button('.zu-market-add')
        self.wait_dialog(self.tr('My cart'))

        self.open('trelm_other.html')
        self.assertEqual(self.js(FIELDS), ['Cart\u00a0(3)'])
        # The colour zone linked to the cart opens it.
        self.element('a.zu-market-link span').click()
        shown = self.wait_dialog(self.tr('My cart'))
        self.assertEqual(shown['names'], ['Th\u00e9i\u00e8re', 'Chemise'])
        self.assertEqual(shown['totals'], ['19,90 \u20ac', '24,00 \u20ac'])
        self.assertEqual(shown['subTotal'], '43,90 \u20ac')

        self.set_quantity('.zu-market-cart-line:nth-of-type(2) .zu-market-cart-qty', 3)
        shown = self.shown()
        self.assertEqual(shown['totals'], ['59,70 \u20ac', '24,00 \u20ac'])
        self.assertEqual(shown['subTotal'], '83,70 \u20ac')
        self.assertEqual(self.js(FIELDS), ['Cart\u00a0(5)'])
        self.assertAlmostEqual(self.js('return quilloraMarket.cart.weight();'), 2.5)

        self.element('#zu-dialog-main .zu-market-cart-line .zu-market-cart-remove').click()
        shown = self.shown()
        self.assertEqual(shown['names'], ['Chemise'])
        self.assertEqual(shown['subTotal'], '24,00 \u20ac')

        self.click_button('.zu-market-clear')
        shown = self.shown()
        self.assertEqual(shown['empty'], self.tr('No articles in Card !'))
        self.assertEqual(self.js(FIELDS), ['Cart\u00a0(0)'])
        self.assertEqual(self.js('return document.cookie.indexOf("zu_market_cart=") >= 0;'),
                         False)

    def test_cart_keeps_to_the_stock_on_a_page_without_the_grid(self):
        self.open_shop()
        self.block(SHIRT).click()
        self.wait_dialog('Chemise')  # S: three left
        self.click_button('.zu-market-add')
        self.wait_dialog(self.tr('My cart'))

        self.open('trelm_other.html')
        self.element('a.zu-market-link span').click()
        self.wait_dialog(self.tr('My cart'))
        self.set_quantity('.zu-market-cart-qty', 5)
        shown = self.shown()
        self.assertEqual(shown['notice'], self.tr('Stock is limited to') + ' 3')
        self.assertEqual(self.js(CART)[0]['qty'], 3)
        self.assertEqual(self.js('return document.querySelector('
                                 '"#zu-dialog-main .zu-market-cart-qty").value;'), '3')

    def test_prices_come_from_the_grid(self):
        # A cookie changed to a price of 0.01: the page with the grid puts
        # the product's price back.
        self.open_shop()
        self.add_button(POT).click()
        self.wait_dialog(self.tr('My cart'))
        lines = self.js(CART)
        lines[0]['price'] = 0.01
        self.js('quilloraMarket.cart.save(arguments[0]); ZU_dialogs.close();'
                ' quilloraMarket.openCart();', lines)
        shown = self.wait_dialog(self.tr('My cart'))
        self.assertEqual(shown['subTotal'], '19,90 \u20ac')
        self.assertEqual(self.js(CART)[0]['price'], 19.9)

    def test_counts_read_zero_before_the_script(self):
        # Before the shop's script is in, or where it cannot load: no "%".
        with self.scripts_blocked('*zu_market/quillora_market*.js*'):
            for page in ('index.html', 'trelm_other.html'):
                with self.subTest(page=page):
                    self.open(page)
                    fields = self.js(FIELDS)
                    self.assertTrue(fields)
                    for field in fields:
                        self.assertIn('(0)', field)
                        self.assertNotIn('%', field)
        # The script then counts the cart in the same places.
        self.open_shop()
        self.add_button(POT).click()
        self.wait_dialog(self.tr('My cart'))
        self.assertEqual([field.count('(1)') for field in self.js(FIELDS)],
                         [1] * len(self.js(FIELDS)))

    def test_a_shop_file_that_never_came_throws_nothing(self):
        # A blocker, a lost connection or a publication cut short keeps one
        # of the files the grids build on from the page: the page starts,
        # and its cart's link is pressed, without an error.
        flush = 'setTimeout(arguments[arguments.length - 1], 0);'
        for missing in ('quillora_market.js', 'quillora_market_products.js',
                        'quillora_market_windows.js'):
            with self.subTest(missing=missing):
                with self.scripts_blocked('*zu_market/' + missing + '*'):
                    self.open('index.html')
                    self.wait_for('return ZU_started')
                    # What a start hook throws comes in a timer after it.
                    self.driver.execute_async_script(flush)
                    self.js('document.querySelector(".zu-market-link").click();')
                    self.driver.execute_async_script(flush)
                try:
                    self.assertNoSevere()
                finally:
                    # Each row answers for what its own page logged.
                    self.log = []

    def test_market_card_button_opens_cart(self):
        self.open_shop('trelm_other.html', products=0)
        self.element('.zu-market-cart-quantity-field').click()
        shown = self.wait_dialog(self.tr('My cart'))
        self.assertEqual(shown['empty'], self.tr('No articles in Card !'))
        # Without the checkout the button does nothing.
        self.js('window.zuShippedCheckout = quilloraMarket.checkout;'
                ' delete quilloraMarket.checkout;')
        try:
            self.click_button('.zu-market-checkout')
            self.assertEqual(self.shown()['title'], self.tr('My cart'))
            # With it, the button hands over.
            self.js('quilloraMarket.checkout = {open: function () { document.zuCheckouts ='
                    ' (document.zuCheckouts || 0) + 1; }};')
            self.click_button('.zu-market-checkout')
            self.assertEqual(self.js('return document.zuCheckouts;'), 1)
        finally:
            self.js('quilloraMarket.checkout = window.zuShippedCheckout;')

    def test_cart_shows_the_lines_as_they_are_charged(self):
        # Prices typed below the cent, or below the unit in yen: each line
        # at its price as charged times its quantity, the sub total their
        # sum, as the checkout and the printed order show them.
        rows = [
            # currency, sign, (price, quantity) each: prices, totals, sub total
            ('EUR', '\u20ac', [(4.994, 3), (2.675, 1)],
             ['4,99 \u20ac', '2,68 \u20ac'], ['14,97 \u20ac', '2,68 \u20ac'], '17,65 \u20ac'),
            ('JPY', '\u00a5', [(4.6, 3), (100.5, 1)],
             ['5,00 \u00a5', '101,00 \u00a5'], ['15,00 \u00a5', '101,00 \u00a5'],
             '116,00 \u00a5'),
        ]
        self.open_shop('trelm_other.html', products=0)
        for code, sign, lines, prices, totals, sub_total in rows:
            with self.subTest(currency=code):
                saved = [{'comp': 'c', 'unid': 'u%d' % i, 'vals': [-1, -1, -1],
                          'title': 'Product %d' % i, 'opts': [], 'price': price, 'weight': 0,
                          'qty': qty} for i, (price, qty) in enumerate(lines)]
                self.js('var changed = JSON.parse(JSON.stringify(CONST_ZU_GLOBAL_SETTINGS));'
                        ' changed.currency_code = arguments[0];'
                        ' changed.currency_mnemonic = arguments[1];'
                        ' quilloraMarket.settings = function () { return changed; };'
                        ' quilloraMarket.cart.save(arguments[2]);'
                        ' if (window.ZU_dialogs) ZU_dialogs.close();'
                        ' quilloraMarket.openCart();', code, sign, saved)
                shown = self.wait_dialog(self.tr('My cart'))
                self.assertEqual(self.js(
                    'return Array.prototype.map.call(document.querySelectorAll('
                    '  "#zu-dialog-main .zu-market-cart-price"),'
                    '  function (cell) { return cell.textContent; });'), prices)
                self.assertEqual(shown['totals'], totals)
                self.assertEqual(shown['subTotal'], sub_total)

    def test_full_cookie_refuses_line(self):
        self.open_shop()
        kept = self.js('var lines = [];'
                       'for (var i = 0; i < 200; ++i) {'
                       '  lines.push({comp: "c", unid: "u" + i, vals: [-1, -1, -1],'
                       '              title: "Product " + i, opts: [], price: 1, weight: 0,'
                       '              qty: 1});'
                       '  if (!quilloraMarket.cart.save(lines)) { lines.pop(); break; }'
                       '}'
                       'return lines.length;')
        # No more lines than the cookie holds, nor than an order takes.
        self.assertLessEqual(kept, 100)
        self.add_button(POT).click()
        shown = self.wait_dialog(self.tr('My cart'))
        self.assertEqual(shown['text'],
                         self.tr("Your cookie session is full,you can't add more market items"))
        self.assertEqual(len(self.js(CART)), kept)


class TestProductWindow(ShopCase):

    def type_quantity(self, text):
        """Types text over the product window's quantity, as a visitor does."""
        field = self.element('#zu-dialog-main .zu-market-quantity')
        field.send_keys(Keys.CONTROL, 'a')
        field.send_keys(text)

    def test_stock_notice_stays_and_one_click_adds(self):
        limited = self.tr('Stock is limited to') + ' 3'
        self.open_shop()
        self.block(SHIRT).click()
        self.wait_dialog('Chemise')  # S: three left
        add = self.element('#zu-dialog-main .zu-market-add')
        top = add.rect['y']
        self.type_quantity('4')
        shown = self.shown()
        self.assertEqual((shown['quantity'], shown['limit']), ('3', limited))
        self.assertEqual(add.rect['y'], top)
        # One click, which takes the focus from the field on its way: the
        # capped quantity goes into the cart.
        add.click()
        shown = self.wait_dialog(self.tr('My cart'))
        self.assertEqual([(l['vals'], l['qty']) for l in self.js(CART)], [([0, -1, -1], 3)])

        # Leaving the field keeps the notice; another quantity takes it away.
        self.js('quilloraMarket.cart.clear();')
        self.block(SHIRT).click()
        self.wait_dialog('Chemise')
        add = self.element('#zu-dialog-main .zu-market-add')
        self.type_quantity('4')
        self.element('#zu-dialog-main .zu-market-detail-price').click()
        shown = self.shown()
        self.assertEqual((shown['quantity'], shown['limit']), ('3', limited))
        self.assertEqual(add.rect['y'], top)
        self.type_quantity('2')
        shown = self.shown()
        self.assertEqual((shown['quantity'], shown['limit']), ('2', ''))
        self.assertEqual(add.rect['y'], top)

    def test_picture_opens_lightbox_and_missing_picture(self):
        self.open_shop()
        self.block(POT).click()
        self.wait_dialog('Th\u00e9i\u00e8re')
        picture = self.element('#zu-dialog-main .zu-market-detail-picture img')
        big = picture.get_attribute('src')
        self.assertRegex(big, r'/big_0_pot\.png\?v=')
        # The window opens at once; its picture arrives after.
        self.wait_for('return arguments[0].complete && arguments[0].naturalWidth > 0;',
                      browser.LOAD_TIMEOUT, picture)
        picture.click()
        self.wait_for('var img = document.getElementById("zu-fancybox-img");'
                      'return !!img && img.src === arguments[0]'
                      ' && zuJSQuery("#zu-fancybox-wrap").is(":visible");',
                      browser.LOAD_TIMEOUT, big)
        self.js('zuJSQuery.fancybox.close();')
        self.wait_for('return !zuJSQuery("#zu-fancybox-wrap").is(":visible");')

        self.block(SHIRT).click()
        self.wait_dialog('Chemise')
        self.assertEqual(self.js('return document.querySelector("#zu-dialog-main'
                                 ' .zu-market-no-image").textContent;'), self.tr('No image'))
        self.assertEqual(self.driver.find_elements('css selector', '#zu-dialog-main img'), [])
        self.assertEqual(
            self.driver.find_elements('css selector', '#zu-dialog-main .zu-market-more-info'), [])

    def test_more_info_link_and_keyboard(self):
        self.open_shop()
        self.block(POT)
        self.js('document.querySelectorAll(".zu-market-prod")[0].focus();')
        self.driver.switch_to.active_element.send_keys('\ue007')  # Enter
        self.wait_dialog('Th\u00e9i\u00e8re')
        link = self.element('#zu-dialog-main .zu-market-more-info')
        self.assertEqual(link.text, self.tr('More product info link'))
        link.click()
        self.wait_for('return /trelm_other\.html$/.test(location.pathname)')


class TestSoldOutSize(ShopCase):
    fixture = 'shop_stock'

    def test_refused_from_every_page(self):
        self.open_shop(products=1)
        self.block(0).click()
        shown = self.wait_dialog('Cap')  # S, sold out
        self.assertEqual(shown['stock'], self.tr('Sold out'))
        self.assertTrue(shown['addDisabled'])
        self.click_button('.zu-market-add')
        self.assertEqual(self.js(CART), [])
        self.choose(1)  # M: five left
        shown = self.shown()
        self.assertEqual((shown['stock'], shown['addDisabled']), (self.tr('In stock'), False))
        self.click_button('.zu-market-add')
        self.wait_dialog(self.tr('My cart'))
        medium = self.js(CART)[0]
        self.assertEqual((medium['vals'], medium['qty']), ([1, -1, -1], 1))

        # A size S kept in the cart from before it sold out leaves it on
        # every page, the grid's and the others.
        small = dict(medium, vals=[0, -1, -1], opts=['Size: S'], qty=2,
                     stock=medium['unid'] + '_0_-1_-1')
        for page in ('index.html', 'trelm_other.html'):
            with self.subTest(page=page):
                self.open(page)
                self.js('quilloraMarket.cart.save(arguments[0]);', [medium, small])
                self.element('a.zu-market-link span').click()
                shown = self.wait_dialog(self.tr('My cart'))
                self.assertEqual(shown['names'], ['Cap'])
                self.assertEqual(shown['notice'], 'Cap: ' + self.tr('Sold out'))
                self.assertEqual([l['vals'] for l in self.js(CART)], [[1, -1, -1]])


class TestDenseScreen(ShopCase):
    """A phone of three device pixels per CSS pixel takes the thumbnail's
    sharpest copy."""

    def test_thumbnail_has_the_pixels_of_a_3x_phone(self):
        # The page an earlier class left would take its own copies for the
        # new density, from a server that is gone.
        self.driver.get('about:blank')
        try:
            self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
                'width': 390, 'height': 844, 'deviceScaleFactor': 3, 'mobile': True})
            self.open_shop()
            picture = self.block(0).find_element('css selector', 'img')
            self.wait_for('return arguments[0].complete && arguments[0].naturalWidth > 0',
                          browser.LOAD_TIMEOUT, picture)
            shown = self.js('var p = arguments[0];'
                            'return {ratio: window.devicePixelRatio, current: p.currentSrc,'
                            ' src: p.getAttribute("src"), natural: p.naturalWidth,'
                            ' width: p.getBoundingClientRect().width};', picture)
            self.assertEqual(shown['ratio'], 3)
            self.assertIn('/th_0_pot.png', shown['src'])
            self.assertIn('/3x_th_0_pot.png', shown['current'])
            self.assertGreater(shown['width'], 0)
            # The <img> reports the chosen copy's width over its density:
            # the copy's own pixels, read as a picture of its own.
            pixels = self.driver.execute_async_script(
                'var done = arguments[arguments.length - 1], copy = new Image();'
                'copy.onload = function () { done(copy.naturalWidth); };'
                'copy.onerror = function () { done(-1); };'
                'copy.src = arguments[0];', shown['current'])
            self.assertGreaterEqual(pixels, 3 * shown['width'])
        finally:
            browser._fix_viewport(self.driver)


class TestBrokenDefinition(ShopCase):

    def test_blocks_stay_inert_and_buttons_add_what_they_describe(self):
        # Without the grid's data the page still has what a product without
        # options puts into the cart, on its button.
        self.open('index.html')
        grid = self.js('return ZU_param(document.querySelector("div.zu-market").className).id;')
        definition = os.path.join(self.site.output, grid, 'market-definition.js')
        kept = definition + '.kept'
        os.rename(definition, kept)
        try:
            self.open('index.html')
            self.wait_for('return performance.getEntriesByType("resource").some(function (e) {'
                          '  return e.name.indexOf("market-definition") >= 0; });')
            self.block(POT).click()
            self.assertIsNone(self.shown())
            self.add_button(POT).click()
            shown = self.wait_dialog(self.tr('My cart'))
            self.assertEqual(shown['names'], ['Th\u00e9i\u00e8re'])
            self.assertEqual(shown['subTotal'], '19,90 \u20ac')
            self.assertEqual(self.driver.find_elements('css selector', '.zu-market-ready'), [])
            self.assertEqual([(line['title'], line['qty'], line['price']) for line in self.js(CART)],
                             [('Th\u00e9i\u00e8re', 1, 19.9)])
        finally:
            os.rename(kept, definition)
        # The missing file's own console entry.
        self.forget_entries('market-definition.js')


class TestEnglish(ShopCase):

    def test_english_definitions_and_literal_title(self):
        self.open_shop('index_en.html')
        loaded = self.js('return performance.getEntriesByType("resource")'
                         '.map(function (e) { return e.name; })'
                         '.filter(function (n) { return n.indexOf("market-definition") >= 0; });')
        self.assertEqual(len(loaded), 1)
        self.assertIn('/market-definition_en.js?v=', loaded[0])
        self.block(POT).click()
        shown = self.wait_dialog(POT_EN)
        self.assertEqual(shown['price'], '19,90 \u20ac')
        self.js('ZU_dialogs.close();')
        self.add_button(POT).click()
        shown = self.wait_dialog(self.tr('My cart'))
        self.assertEqual(shown['names'], [POT_EN])
        self.assertEqual(self.js(CART)[0]['title'], POT_EN)


class TestNoCookies(ShopCase):

    def test_refused_cookies(self):
        self.open_shop()
        self.driver.execute_cdp_cmd('Emulation.setDocumentCookieDisabled', {'disabled': True})
        try:
            self.add_button(POT).click()
            shown = self.wait_dialog(self.tr('My cart'))
            self.assertEqual(shown['text'], self.tr("You can't use shopping card Your browser doesnt accept cookies !"))
        finally:
            self.driver.execute_cdp_cmd('Emulation.setDocumentCookieDisabled',
                                        {'disabled': False})
        self.assertEqual(self.js(CART), [])


if __name__ == '__main__':
    unittest.main()
