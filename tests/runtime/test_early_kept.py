"""Every action a visitor makes on a page that is not alive yet lands as on
the live page, and a link waits only for what outlives the page.

The every-kind site is served by php-cli behind the test's own router
(scriptgate.ScriptGate), the shop's, the album's and the search's data
held or late. An article added, then a sub-menu opened and its entry
followed (by the pointer, the keyboard or taps) while the shop's data are
late, within and past the loader's bound on what waits for a library
(which the test sets), reaches the entry's page with the article in its
cart; so do two articles added around a link that waits. A link followed after a
lightbox, a product's window or a search asked for waits for none of
them. The button of a product whose options set its price, used before
the shop is alive, opens its window as on the live page, the cart asked
for after it too. An address another program opens goes on at once
behind an article, with the loader's shared file missing too."""

import threading

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import browser
from test_early_clicks import (ADD, ALL_GIVEN_BACK, DIALOG_READY, RUNTIME_IN, SHOP_DATA, STATE,
                               THEN, WaitingPages)
from test_early_leaving import (ALBUM_DATA, CART, CART_BUTTON, CONTACT, KEPT, SEARCH,
                                SEARCH_FIELD, SETTLED, SHOP_PAGE, THUMBNAIL, TOGETHER)
from test_early_order import shared_loader

WINE = '.zu-market-prod-add[title="Add Tinto Reserva to cart"]'
CUP = '.zu-market-prod:nth-of-type(2) + .zu-market-prod-add'
PRODUCT = '.zu-market-prod .zu-market-prod-title'
# The menu's entry that opens a sub-menu and is a page of its own, and
# the first entry of its sub-menu.
PRODUCTS = '.zu-dynmenu a[href="trelm_products_en.html"]'
CHAIRS = '#dynmenu-container a.zuDynmenu-subitem[href="trelm_chairs_en.html"]'
SEARCH_INDEX = 'zu_search_index_en.js'
# The loader's bound on what waits for a library, in seconds, where the
# test sets it.
BUSY_BOUND = 3


class KeptActions(WaitingPages):
    fixture = 'every_kind'
    publish = True
    server = 'php'

    def settled(self):
        self.wait_for(SETTLED)
        return self.js(STATE)

    def reached_with(self, page, articles):
        """Waits until page is shown; whether its cart holds articles."""
        self.wait_for('return location.pathname === arguments[0]', 4 * 15 + browser.LOAD_TIMEOUT,
                      '/' + page)
        self.wait_for('return document.readyState !== "loading"')
        self.assertEqual(self.js(CART), articles)
        self.assertEqual(self.gate.count(page), 1)

    def open_the_sub_menu_and_follow(self, how):
        if how == 'pointer':
            ActionChains(self.driver).move_to_element(self.element(ADD)).click().pause(THEN) \
                .move_to_element(self.element(PRODUCTS)).perform()
            self.wait_for('return !!document.querySelector(arguments[0])', browser.LOAD_TIMEOUT,
                          CHAIRS)
            ActionChains(self.driver).move_to_element(self.element(CHAIRS)).click().perform()
        elif how == 'keyboard':
            ActionChains(self.driver).move_to_element(self.element(ADD)).click().perform()
            self.js('document.querySelector(arguments[0]).focus();', PRODUCTS)
            ActionChains(self.driver).send_keys(Keys.ARROW_DOWN).perform()
            self.wait_for('return document.activeElement === document.querySelector(arguments[0])',
                          browser.LOAD_TIMEOUT, CHAIRS)
            ActionChains(self.driver).send_keys(Keys.ENTER).perform()
        else:
            self.tap_then_tap(self.element(ADD), self.element(PRODUCTS))
            self.wait_for('return !!document.querySelector(arguments[0])', browser.LOAD_TIMEOUT,
                          CHAIRS)
            self.act('tap', self.element(CHAIRS))

    def test_a_sub_menu_entry_after_an_article_leads_to_its_page_with_it(self):
        # The shop's data late within and past the loader's bound on what
        # waits for a library, the page's own.
        self.on_every_page('window.ZU_busyBound = %d;' % (BUSY_BOUND * 1000))
        # The data come late seconds after the entry is followed, however
        # long a busy machine takes to open the menu: counted from the page's
        # start, they could come before the entry is reached.
        for late in (BUSY_BOUND - 1, BUSY_BOUND + 2):
            for how in ('pointer', 'keyboard', 'tap'):
                with self.subTest(late=late, how=how):
                    coming = threading.Timer(late, self.gate.let_through, SHOP_DATA)
                    try:
                        self.gate.hold(*SHOP_DATA)
                        self.driver.get(self.url(SHOP_PAGE))
                        self.wait_for(RUNTIME_IN)
                        self.open_the_sub_menu_and_follow(how)
                        coming.start()
                        self.assertEqual(self.js('return location.pathname;'), '/' + SHOP_PAGE)
                        self.reached_with('trelm_chairs_en.html', [['Tea pot', 1]])
                    finally:
                        coming.cancel()
                        self.new_visitor()

    def test_two_articles_added_around_a_waiting_link_are_in_the_cart(self):
        self.gate.delay(3, *SHOP_DATA)
        self.driver.get(self.url(SHOP_PAGE))
        self.wait_for(RUNTIME_IN)
        self.add_then_leave('pointer', CONTACT)
        ActionChains(self.driver).move_to_element(self.element(CUP)).click().perform()
        self.assertEqual(self.js(KEPT), 3)
        self.reached_with('trelm_contact_en.html', [['Tea pot', 1], ['Cup', 1]])

    def test_a_link_does_not_wait_for_what_leaving_throws_away(self):
        # What the visitor asked for first, the data it waits for, which
        # stay held, what is typed first and whether the page's scripts
        # were held meanwhile: the search, which waits for nothing of a
        # library, is kept only behind the scripts.
        rows = (('a thumbnail', THUMBNAIL, ALBUM_DATA, None, 'in'),
                ('a product', PRODUCT, SHOP_DATA, None, 'in'),
                ('a product with options', WINE, SHOP_DATA, None, 'in'),
                ('a search', SEARCH, (SEARCH_INDEX,), 'chairs', 'held'))
        # Bounds far past the test's wait: a link that waited for any of
        # them would not go on within it.
        bounds = self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {
            'source': 'window.ZU_busyBound = window.ZU_workBound = 60000;'})
        try:
            for name, first, data, typed, scripts in rows:
                page = SHOP_PAGE if first == WINE else TOGETHER
                with self.subTest(first=name):
                    try:
                        if scripts == 'held':
                            self.open_waiting(page)
                        else:
                            self.gate.hold(*data)
                            self.driver.get(self.url(page))
                            self.wait_for(RUNTIME_IN)
                        if typed:
                            self.element(SEARCH_FIELD).send_keys(typed)
                        self.add_then_leave('pointer', CONTACT, first)
                        # The scripts go on, if they were held; reached
                        # while what the first asked for is still held.
                        self.gate.hold(*data)
                        self.wait_for('return location.pathname === "/trelm_contact_en.html"',
                                      browser.LOAD_TIMEOUT)
                        self.assertEqual(self.gate.count('trelm_contact_en.html'), 1)
                    finally:
                        self.new_visitor()
        finally:
            self.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument', bounds)

    def test_an_early_product_with_priced_options_opens_its_choice(self):
        # How its button is used, when, and what the visitor asks for
        # next: the cart, which goes on first past the loader's bound
        # (which the test sets).
        rows = [(how, when, None) for how in ('pointer', 'enter', 'tap')
                for when in ('before the scripts', 'before the shop\'s data')]
        rows += [('pointer', 'before the shop\'s data', CART_BUTTON),
                 ('tap', 'before the scripts', CART_BUTTON)]
        for how, when, then in rows:
            with self.subTest(how=how, when=when, then=then):
                bound = self.driver.execute_cdp_cmd(
                    'Page.addScriptToEvaluateOnNewDocument',
                    {'source': 'window.ZU_busyBound = 0;' if then else ''})
                try:
                    self.open_ready(SHOP_PAGE)
                    self.use_then(how, WINE, then)
                    self.wait_for(DIALOG_READY)
                    later = self.settled()
                    self.new_visitor()
                    if when == 'before the scripts':
                        self.open_waiting(SHOP_PAGE)
                    else:
                        self.open_before_the_shop(SHOP_PAGE, 3)
                    self.use_then(how, WINE, then)
                    self.gate.hold()
                    self.wait_for(ALL_GIVEN_BACK, 4 * 3 + browser.LOAD_TIMEOUT)
                    self.wait_for(DIALOG_READY)
                    early = self.settled()
                finally:
                    self.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument', bound)
                    self.new_visitor()
                self.assertIn('Tinto Reserva', later['dialog'][0])
                self.assertEqual(early, later)

    def use_then(self, how, first, then):
        if then:
            self.one_after_the_other('touch' if how == 'tap' else how, first, then)
        else:
            self.act(how, self.element(first))

    def test_an_address_another_program_opens_goes_on_at_once(self):
        # Behind an article, while the page's scripts are held, with the
        # loader's shared file served or missing: a program-written link to
        # an address of the loader's list goes on at once. (Its address
        # runs here: headless Chromium stalls on a mail address while a
        # page loads, which the live page's test of the mail link does
        # not meet.)
        link = ('var a = document.createElement("a"); a.id = "zu-elsewhere";'
                ' a.href = "#"; a.textContent = "Elsewhere";'
                ' a.setAttribute("onclick", "return zuOnClick(\'javascript:document.body'
                '.setAttribute(\\"data-elsewhere\\", \\"1\\")\',{})");'
                ' document.body.insertBefore(a, document.body.firstChild);')
        for shared in ('served', 'missing'):
            with self.subTest(shared=shared):
                try:
                    if shared == 'missing':
                        self.gate.refuse(shared_loader(self))
                    self.open_waiting(SHOP_PAGE)
                    self.js(link)
                    self.add_then_leave('pointer', '#zu-elsewhere')
                    # While the scripts are still held.
                    self.wait_for('return document.body.getAttribute("data-elsewhere") === "1"')
                    self.assertEqual(self.js(KEPT), 1)
                    self.assertFalse(self.js(RUNTIME_IN))
                finally:
                    self.new_visitor()
        self.forget_entries('status of 404')
