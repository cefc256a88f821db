"""The site's data on a slow link: a load that keeps coming is waited for,
one that stops is told, and the visitor may ask for it again.

The every-kind site is served by php-cli behind the test's own router
(scriptgate.ScriptGate), the page's bound on the site's data shortened
to BOUND. The shop's products and stock, the album's definition, the
search's index and the checkout's files come trickled, each taking
longer than the bound: the grid binds and the wine, whose options set
its price, goes into the cart through its window and on to the order
form; the album opens its lightbox; the search answers, its button
showing within a second that it is at work until then. Each stopped
half-way for the bound instead: the page says that the shop, the album,
the search or the order form could not be loaded, in the page's
language, and once the link moves again the visitor's "Try again"
brings it.

The product window has its picture's box before the picture comes: its
"Add to cart" stays where the visitor aimed."""

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder

import browser
from test_early_clicks import DIALOG_READY, LIGHTBOX_SHOWN, RUNTIME_IN, SHOP_DATA, WaitingPages
from test_early_kept import WINE
from test_early_leaving import (ALBUM_BOUND, ALBUM_DATA, CART, GRID_BOUND, SEARCH,
                                SEARCH_FIELD, SHOP_PAGE, THUMBNAIL, TOGETHER)

# The page's bound on the site's data, in milliseconds, and the trickle
# every row's data come at, in bytes a second: the smallest file (the
# search's index, 1.1 KB) takes twice the bound, while a part of it comes
# every tenth of a second.
BOUND = 1000
RATE = 512
SEARCH_INDEX = ('zu_search_index_en.js',)
CHECKOUT_FILES = ('quillora_market_order.js', 'quillora_market_checkout.js')
# The checkout's files are larger (3.5 and 11.5 KB as the build minifies
# them): they come faster, and still take longer than the bound.
CHECKOUT_RATE = 2048
# How long a load took, by the page's clock, in milliseconds.
TOOK = ('var name = arguments[0];'
        'var e = performance.getEntriesByType("resource").filter(function (e) {'
        ' return e.name.split("?")[0].split("/").pop() === name; });'
        'return e.length ? e[e.length - 1].responseEnd - e[e.length - 1].startTime : null;')
ORDER_FORM = 'return !!document.querySelector("#zu-dialog-main .zu-checkout")'
SEARCH_ANSWERED = ('return !!document.querySelector('
                   '"#zu-dialog-main a[href*=\\"trelm_chairs_en.html\\"]")')
# The search's button shows that it is at work: taken, and faded.
SEARCH_AT_WORK = ('var b = document.querySelector(".zu-search-engine .zu-js-action");'
                  ' return b.getAttribute("aria-busy") === "true"'
                  ' && Number(getComputedStyle(b).opacity) < 1;')
# What the page says over a component that could not load, and its button.
NOTICE = '.zu-load-failed'
AGAIN = '.zu-load-again'
TOLD = ('var n = document.querySelector(arguments[0] + " .zu-load-failed");'
        'return n ? n.querySelector(".zu-load-failed-text").textContent : null;')
DIALOG_TEXT = ('(function () { var d = document.getElementById("zu-dialog-content");'
               ' return d ? d.textContent : null; })()')
# The cart's amount, as the shop writes it.
SUBTOTAL = 'return quilloraMarket.internal.formatPrice(quilloraMarket.cart.subTotal());'


class SlowData(WaitingPages):
    fixture = 'every_kind'
    publish = True
    server = 'php'

    def setUp(self):
        super().setUp()
        self.on_every_page('window.ZU_dataBound = %d;' % BOUND)

    def message(self, key):
        return self.js('return Translator.tr(arguments[0]);', key)

    def took_longer_than_the_bound(self, *names):
        for name in names:
            self.assertGreater(self.js(TOOK, name), BOUND, name)

    # --- what each row does once its data are in -----------------------------

    def buy_the_wine(self):
        """The wine through its window, a choice of its options, the cart and
        the checkout's order form."""
        self.wait_for(GRID_BOUND, 4 * browser.LOAD_TIMEOUT)
        self.element(WINE).click()
        self.wait_for(DIALOG_READY)
        self.js('var s = document.querySelector("#zu-dialog-main select.zu-market-option");'
                ' s.value = String(s.options.length - 1);'
                ' s.dispatchEvent(new Event("change"));')
        self.element('#zu-dialog-main .zu-market-add').click()
        self.wait_for('return !!document.querySelector("#zu-dialog-main .zu-market-checkout")')
        self.assertEqual([title for title, _ in self.js(CART)], ['Tinto Reserva'])
        self.element('#zu-dialog-main .zu-market-checkout').click()

    def open_the_album(self):
        self.wait_for(ALBUM_BOUND, 4 * browser.LOAD_TIMEOUT)
        ActionChains(self.driver).move_to_element(self.element(THUMBNAIL)).click().perform()
        self.wait_for(LIGHTBOX_SHOWN)

    def search(self):
        self.element(SEARCH_FIELD).clear()
        self.element(SEARCH_FIELD).send_keys('chairs')
        self.element(SEARCH).click()

    def test_data_that_keep_coming_are_waited_for(self):
        self.gate.trickle(RATE, *SHOP_DATA)
        self.gate.trickle(CHECKOUT_RATE, *CHECKOUT_FILES)
        self.driver.get(self.url(SHOP_PAGE))
        self.buy_the_wine()
        self.wait_for(ORDER_FORM, 4 * browser.LOAD_TIMEOUT)
        self.assertIn(self.js(SUBTOTAL), self.element('#zu-dialog-main .zu-checkout').text)
        # The stock, a few bytes, comes at once.
        self.took_longer_than_the_bound(SHOP_DATA[0], *CHECKOUT_FILES)
        self.new_visitor()

        self.gate.trickle(RATE, *(ALBUM_DATA + SEARCH_INDEX))
        self.driver.get(self.url(TOGETHER))
        self.open_the_album()
        self.js('zuJSQuery.fancybox.close();')
        self.search()
        self.wait_for(SEARCH_AT_WORK, 1)
        self.wait_for(SEARCH_ANSWERED, 4 * browser.LOAD_TIMEOUT)
        self.assertFalse(self.js(SEARCH_AT_WORK))
        self.took_longer_than_the_bound(*(ALBUM_DATA + SEARCH_INDEX))

    def test_data_that_stop_are_told_and_come_when_asked_again(self):
        # What stops, where, what the page says there, and what it does
        # once it has come.
        rows = (('the shop', SHOP_PAGE, SHOP_DATA[:1], '.zu-market', 'Error:Shop not loaded'),
                ('the album', TOGETHER, ALBUM_DATA, '.zu-gallery', 'Error:Album not loaded'),
                ('the search', TOGETHER, SEARCH_INDEX, None, 'Error:Search not loaded'),
                ('the order form', SHOP_PAGE, CHECKOUT_FILES[1:], None,
                 'Error:Checkout not loaded'))
        for name, page, data, where, key in rows:
            with self.subTest(stopped=name):
                try:
                    self.gate.stall(0.5, *data)
                    self.driver.get(self.url(page))
                    self.wait_for(RUNTIME_IN)
                    if name == 'the search':
                        self.search()
                    elif name == 'the order form':
                        self.wait_for(GRID_BOUND)
                        self.buy_the_wine()
                    if where:
                        self.wait_for('return !!document.querySelector(arguments[0])',
                                      4 * browser.LOAD_TIMEOUT, where + ' ' + NOTICE)
                        self.assertEqual(self.js(TOLD, where), self.message(key))
                        again = self.element(where + ' ' + AGAIN)
                    else:
                        self.wait_for('return (' + DIALOG_TEXT + ') === arguments[0];',
                                      4 * browser.LOAD_TIMEOUT, self.message(key))
                        again = self.element('#zu-dialog-buttons button')
                    self.assertEqual(again.text, self.message('Try again'))
                    # The link moves again; the visitor asks once more.
                    self.gate.release()
                    again.click()
                    if name == 'the shop':
                        self.assertFalse(self.js('return !!document.querySelector(arguments[0]);',
                                                 where + ' ' + NOTICE))
                        self.buy_the_wine()
                    elif name == 'the album':
                        self.open_the_album()
                    elif name == 'the search':
                        self.wait_for(SEARCH_ANSWERED)
                    if name in ('the shop', 'the order form'):
                        self.wait_for(ORDER_FORM)
                    self.assertEqual(self.gate.count(data[0]), 2)
                finally:
                    self.new_visitor()


# The tea pot's window, opened from its block, and its big picture, which
# the test holds back.
PRODUCT = '.zu-market-prod .zu-market-prod-title'
ADD_BUTTON = '#zu-dialog-main .zu-market-add'
PICTURE = '#zu-dialog-main .zu-market-detail-picture img'
BIG_PICTURE = 'big_0_pot.png'


class ProductWindow(WaitingPages):
    fixture = 'every_kind'
    publish = True
    server = 'php'

    def test_add_to_cart_stays_where_it_was_aimed_while_the_picture_comes(self):
        self.open_ready(SHOP_PAGE)
        self.gate.hold(BIG_PICTURE)
        self.element(PRODUCT).click()
        self.wait_for(DIALOG_READY)
        self.gate.wait_for(BIG_PICTURE, browser.LOAD_TIMEOUT)
        aimed = self.js('var r = document.querySelector(arguments[0]).getBoundingClientRect();'
                        ' return [Math.round(r.left + r.width / 2),'
                        '         Math.round(r.top + r.height / 2)];', ADD_BUTTON)
        # The picture comes while the pointer is on its way.
        self.gate.release()
        self.wait_for('var i = document.querySelector(arguments[0]);'
                      ' return !!i && i.complete && i.naturalWidth > 0;',
                      browser.LOAD_TIMEOUT, PICTURE)
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(*aimed).click()
        actions.perform()
        self.wait_for('return !!document.querySelector("#zu-dialog-main .zu-market-checkout")')
        self.assertEqual(self.js(CART), [['Tea pot', 1]])
