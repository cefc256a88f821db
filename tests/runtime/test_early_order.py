"""What a visitor does one after the other before a page is alive, and
what a page does when one of its files is late or missing.

The shop page of the early shop is visited through the test's own router
(scriptgate.ScriptGate), its scripts held back, or on a network throttled
as a mobile one is: an article added to the cart, then the cart or the
search asked for 300 ms later, ends as it ends on the live page, with the
article in the cart, even when the shop's data come seconds late. On the
album's page a thumbnail, then the search, opens the lightbox. A click on
the shop's grid made once the scripts are in adds the article however late
its products and its stock come. A search, then a click on what its
results come to cover, ends as on the live page: the results take it; the
click does not wait past the loader's bound (which the test sets) for a
search index that does not come.
Past the loader's bound on how long the rest of the page waits for them
(which the test shortens), the search or the cart asked for after the
article goes on first, and the article still lands in the cart, by mouse
and by touch, without the loader's shared file too: the cart's window the
visitor opened shows it, the search's results stay as they are; so does
the album's thumbnail, whose lightbox opens over the search's results.

The every-kind site's pages work without the loader's shared file (a page
a cache kept from an earlier publication): the shop, the cart, the search
and the blog; an article added before the shop's late products are bound,
before the scripts or once they are in, is in the cart once they are, and
a double click on its button adds it once; a search sent by Enter, and
Enter or Space on a sub-menu's entry, before the scripts do once they are
in what they do on the live page. So does the menu's first tap on an entry
that opens a sub-menu, made while that file is late or missing: it opens
the sub-menu rather than follow the entry. Where the runtime's core is
lost (refused, or the page's load stopped once the files after it are
in), those files throw nothing and the page goes on as one without
scripts.

On the live page the cart's quantity counts every keyboard step, the
checkout's files come once the checkout opens (its button shown taken
meanwhile, and the checkout left closed when the visitor goes on shopping
before they are in), and a double click on a thumbnail leaves the lightbox
open."""

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys

import browser
from test_accessibility import axe_serious
from test_early_clicks import (ADD, ALL_GIVEN_BACK, CONTROLS, DIALOG_READY, FIRST_SCRIPT,
                               LIGHTBOX_SHOWN, MESSAGE_SHOWN, MIDDLE, READY, RUNTIME_IN, SHOP_DATA,
                               STATE, THEN, WaitingPages, shared_loader)
from test_early_windows import TWO_TURNS

SHOP_PAGE = 'index_en.html'
ALBUM_PAGE = 'trelm_album_en.html'
CART = '.zu-button-link.zu-market-link .zu-button'
SEARCH_FIELD = '.zu-search-engine input'
SEARCH = '.zu-search-engine .zu-button'
SEARCH_INDEX = 'zu_search_index_en.js'
THUMBNAIL = 'a.zu-gallery-thumb-link[data-zu-index="1"] img'
# The second picture enlarged.
BIG_PICTURE = 'big_cups.png'
GRID_BOUND = 'return document.querySelectorAll(".zu-market-prod.zu-market-ready").length > 0'
ALBUM_BOUND = ('return !!window.zuJSQuery && zuJSQuery.fancybox !== undefined'
               ' && !!window.ZU_started && (!window.ZU_pageLoader || !ZU_pageLoader.keeping)')
# A mobile network as Lighthouse throttles it: its round trip in
# milliseconds, what comes down and goes up in bytes a second.
MOBILE_NETWORK = {'offline': False, 'latency': 562.5, 'downloadThroughput': 184320,
                  'uploadThroughput': 84375}
NO_THROTTLING = {'offline': False, 'latency': 0, 'downloadThroughput': -1,
                 'uploadThroughput': -1}
# What a page on that network may take to be alive, in seconds.
SLOW_LOAD = 60
# Late data of the shop, in seconds: the page's scripts and the grid's
# click wait that long for them at least.
LATE = 3
VERY_LATE = 6
# The album's pictures, which its lightbox waits for.
ALBUM_DATA = 'photo-album-definition_en.js'
# How long, in milliseconds, what was done outside a library that binds
# late waits for it before it goes on, as the test sets it for its pages
# (the loader's own is 10 s): the library's data are held until that has
# passed.
SHORT_BOUND = 300
# How much a colour channel of a pixel changes where a control's look
# changed, not its edges' smoothing.
CLEARLY_OTHER = 48
# Every script the page's loader asked for has come, but the core.
EVERY_SCRIPT_BUT_THE_CORE_IN = (
    'var asked = document.querySelectorAll("head script[src]");'
    'var came = performance.getEntriesByType("resource").filter(function (e) {'
    ' return e.responseEnd > 0; }).map(function (e) { return e.name; });'
    'return asked.length > 4 && Array.prototype.every.call(asked, function (s) {'
    ' return s.src.indexOf("/quillora_core.js") !== -1 || came.indexOf(s.src) !== -1; });')
# What the loader does past that bound comes long before this, in seconds
# (and on the loader of before, with its bound of 10 s, still within it).
PAST_THE_BOUND = 30


class EarlyShopOrder(WaitingPages):
    fixture = 'early_shop'
    publish = True
    server = 'php'

    def tearDown(self):
        self.driver.execute_cdp_cmd('Network.emulateNetworkConditions', NO_THROTTLING)
        super().tearDown()

    def first_then_past_the_bound(self, page, first, second, data, how, typed=None,
                                  shared='served'):
        """first, then second THEN seconds later (by a pointer or a finger),
        while the page's scripts are held (the loader's shared file served
        or missing); its library's data are held until the loader's bound
        has passed and second has gone on, which shows a message over the
        page. The dialog second opened, and the page once it has given back
        both."""
        bound = self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {
            'source': 'window.ZU_busyBound = %d;' % SHORT_BOUND})
        try:
            if shared == 'missing':
                self.gate.refuse(shared_loader(self))
            self.open_waiting(page)
            if typed:
                self.element(SEARCH_FIELD).send_keys(typed)
            if how == 'pointer':
                ActionChains(self.driver).move_to_element(self.element(first)).click() \
                    .pause(THEN).move_to_element(self.element(second)).click().perform()
            else:
                self.tap_then_tap(self.element(first), self.element(second))
            self.assertEqual(self.js('return ZU_pageLoader.kept.length;'), 2)
            # The scripts go on; the data do not.
            self.gate.hold(*data)
            self.wait_for(MESSAGE_SHOWN, PAST_THE_BOUND)
            self.assertEqual(self.js('return ZU_pageLoader.kept.length;'), 1)
            opened = self.settled()['dialog']
            self.gate.release()
            self.wait_for(ALL_GIVEN_BACK, SLOW_LOAD)
        finally:
            self.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument', bound)
        return opened, self.settled()

    def one_then_the_other(self, first, second, typed=None):
        """A pointer's click on first, then THEN seconds later on second;
        with typed, what the search's field takes first."""
        if typed:
            self.element(SEARCH_FIELD).send_keys(typed)
        ActionChains(self.driver).move_to_element(self.element(first)).click().pause(THEN) \
            .move_to_element(self.element(second)).click().perform()

    def live(self, page, first, second, ready, typed=None):
        """What the page shows once both actions are done on the live page."""
        self.open_ready(page)
        self.wait_for(ready)
        self.one_then_the_other(first, second, typed)
        self.wait_for(ALL_GIVEN_BACK)
        return self.settled()

    def settled(self):
        """What the page shows once the dialogs and the lightbox are still."""
        self.wait_for('return !zuJSQuery(":animated").length', SLOW_LOAD)
        return self.js(STATE)

    def early(self, page, first, second, typed=None, network='held', late=0):
        """The same made while the page's scripts are held back or come over
        a mobile network; the shop's data late by late seconds."""
        if late:
            self.gate.delay(late, *SHOP_DATA)
        if network == 'held':
            self.open_waiting(page)
        else:
            self.driver.execute_cdp_cmd('Network.emulateNetworkConditions', MOBILE_NETWORK)
            self.driver.get(self.url(page))
            self.gate.wait_for(FIRST_SCRIPT, SLOW_LOAD)
        self.one_then_the_other(first, second, typed)
        # Both taken before the page was alive.
        self.assertEqual(self.js('return ZU_pageLoader.kept.length;'), 2)
        # The scripts go on; the shop's data stay late.
        self.gate.hold()
        self.wait_for(RUNTIME_IN, SLOW_LOAD)
        self.wait_for(ALL_GIVEN_BACK, SLOW_LOAD)
        return self.settled()

    def test_an_article_added_early_is_in_the_cart_the_visitor_goes_to(self):
        for then, typed, late in ((CART, None, 0), (SEARCH, 'tea', LATE)):
            for network in ('held', 'mobile'):
                with self.subTest(then=then, network=network, late=late):
                    try:
                        later = self.live(SHOP_PAGE, ADD, then, GRID_BOUND, typed)
                        self.new_visitor()
                        early = self.early(SHOP_PAGE, ADD, then, typed, network, late)
                    finally:
                        self.new_visitor()
                    self.assertEqual(early['cart'], [1])
                    self.assertEqual(early, later)

    def test_a_search_then_a_click_under_its_results_acts_as_on_the_live_page(self):
        # The results come once the search's index is in: they take the
        # click on the article below them, as on the live page.
        later = self.live(SHOP_PAGE, SEARCH, ADD, GRID_BOUND, 'tea')
        self.new_visitor()
        try:
            early = self.early(SHOP_PAGE, SEARCH, ADD, 'tea')
        finally:
            self.new_visitor()
        self.assertEqual(early['cart'], [])
        self.assertEqual(early, later)

    def test_a_click_does_not_wait_past_its_bound_for_the_search_index(self):
        # The page's own bound on what the search started, none: the click
        # goes on while the search's index is held, and adds the article.
        bound = self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {
            'source': 'window.ZU_workBound = 0;'})
        try:
            self.open_waiting(SHOP_PAGE)
            self.one_then_the_other(SEARCH, ADD, 'tea')
            self.gate.hold(SEARCH_INDEX)
            self.wait_for('return !!window.quilloraMarket'
                          ' && quilloraMarket.cart.lines().length > 0')
            self.assertIsNotNone(self.gate.seen(SEARCH_INDEX))
        finally:
            self.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument', bound)
            self.new_visitor()

    def test_a_thumbnail_then_the_search_opens_the_lightbox(self):
        # The lightbox opens on the thumbnail's picture, which it asks for
        # once; the second click lands on its overlay, as on the live page.
        for network in ('held', 'mobile'):
            with self.subTest(network=network):
                try:
                    later = self.live(ALBUM_PAGE, THUMBNAIL, SEARCH, ALBUM_BOUND, 'tea')
                    opened_live = self.gate.count(BIG_PICTURE)
                    self.new_visitor()
                    early = self.early(ALBUM_PAGE, THUMBNAIL, SEARCH, 'tea', network)
                    opened_early = self.gate.count(BIG_PICTURE)
                finally:
                    self.new_visitor()
                self.assertEqual((opened_early, opened_live), (1, 1))
                self.assertEqual(early, later)

    def test_an_article_added_before_what_went_on_past_the_bound_is_in_the_cart(self):
        # Without the loader's shared file the runtime keeps the bound too.
        for then, typed, how, shared in ((CART, None, 'pointer', 'served'),
                                         (CART, None, 'touch', 'served'),
                                         (SEARCH, 'tea', 'pointer', 'served'),
                                         (SEARCH, 'tea', 'touch', 'served'),
                                         (SEARCH, 'tea', 'pointer', 'missing')):
            with self.subTest(then=then, how=how, shared=shared):
                try:
                    opened, state = self.first_then_past_the_bound(
                        SHOP_PAGE, ADD, then, SHOP_DATA, how, typed, shared)
                    cart_title = self.js('return Translator.tr("My cart");')
                finally:
                    self.new_visitor()
                self.assertEqual(state['cart'], [1])
                if then == CART:
                    # The cart's window the visitor opened shows the article.
                    self.assertEqual(state['dialog'][0], cart_title)
                    self.assertIn('Tea pot', state['dialog'][1])
                else:
                    # The late article leaves the search's results as they are.
                    self.assertEqual(state['dialog'], opened)
        self.forget_entries('status of 404')

    def test_a_thumbnail_before_what_went_on_past_the_bound_opens_the_lightbox(self):
        for how in ('pointer', 'touch'):
            with self.subTest(how=how):
                try:
                    _, state = self.first_then_past_the_bound(ALBUM_PAGE, THUMBNAIL, SEARCH,
                                                              (ALBUM_DATA,), how, 'tea')
                    self.wait_for(LIGHTBOX_SHOWN)
                    state = self.settled()
                    opened = self.gate.count(BIG_PICTURE)
                finally:
                    self.new_visitor()
                self.assertTrue(state['lightbox'])
                self.assertIn(BIG_PICTURE, state['picture'])
                self.assertEqual(opened, 1)

    def test_a_grid_click_adds_the_article_however_late_the_shop_data(self):
        self.gate.delay(VERY_LATE, *SHOP_DATA)
        self.driver.get(self.url(SHOP_PAGE))
        self.wait_for(RUNTIME_IN)
        # The shop asks for its data as it starts, which may come a moment
        # after the runtime is in.
        self.gate.wait_for(SHOP_DATA[0], browser.LOAD_TIMEOUT)
        self.act('pointer', self.element(ADD))
        # Shown taken while it waits.
        self.assertEqual(self.js('return document.querySelector(arguments[0])'
                                 '.getAttribute("aria-busy");', ADD), 'true')
        self.wait_for('return quilloraMarket.cart.lines().length > 0', 4 * VERY_LATE)
        self.wait_for(ALL_GIVEN_BACK)
        self.assertEqual(self.js(STATE)['cart'], [1])
        self.assertEqual(self.js('return document.querySelectorAll("[aria-busy]").length;'), 0)

    def test_the_cart_quantity_counts_every_keyboard_step(self):
        self.open_ready(SHOP_PAGE)
        self.act('pointer', self.element(ADD))
        self.wait_for('return !!document.querySelector("#zu-dialog-main .zu-market-cart-qty")')
        self.element('#zu-dialog-main .zu-market-cart-qty').click()
        ActionChains(self.driver).send_keys(Keys.ARROW_UP, Keys.ARROW_UP, Keys.ARROW_UP) \
            .perform()
        self.wait_for('return quilloraMarket.cart.lines()[0].qty === 4')
        self.assertEqual(self.js('var q = document.querySelector("#zu-dialog-main'
                                 ' .zu-market-cart-qty");'
                                 ' return [q.value, document.activeElement === q];'),
                         ['4', True])
        self.assertEqual(self.js('return document.querySelector("#zu-dialog-main'
                                 ' .zu-market-cart-total").textContent;'),
                         self.js('return document.querySelector("#zu-dialog-main'
                                 ' .zu-market-cart-amount").textContent;'))

    def test_the_checkout_files_come_once_the_checkout_opens(self):
        checkout_files = ('quillora_market_order.js', 'quillora_market_checkout.js')
        self.open_ready(SHOP_PAGE)
        self.act('pointer', self.element(ADD))
        self.wait_for('return !!document.querySelector("#zu-dialog-main .zu-market-checkout")')
        self.assertEqual([self.gate.count(name) for name in checkout_files], [0, 0])
        self.element('#zu-dialog-main .zu-market-checkout').click()
        self.wait_for('return !!document.querySelector("#zu-dialog-main .zu-checkout")')
        self.assertEqual([self.gate.count(name) for name in checkout_files], [1, 1])
        # Opened again, from what is in.
        self.js('ZU_dialogs.close(); quilloraMarket.checkout.open();')
        self.wait_for('return !!document.querySelector("#zu-dialog-main .zu-checkout")')
        self.assertEqual([self.gate.count(name) for name in checkout_files], [1, 1])

    def test_the_checkout_opens_only_if_the_cart_still_waits_for_it(self):
        checkout_files = ('quillora_market_order.js', 'quillora_market_checkout.js')
        button = '#zu-dialog-main .zu-market-checkout'
        for then in ('Continue Shopping', 'the cart window kept open'):
            with self.subTest(then=then):
                try:
                    self.open_ready(SHOP_PAGE)
                    self.act('pointer', self.element(ADD))
                    self.wait_for('return !!document.querySelector(arguments[0])',
                                  browser.LOAD_TIMEOUT, button)
                    # Pressed from the keyboard: its look has nothing of a
                    # pointer over it, and its focus shows, before and after.
                    self.js('document.querySelector(arguments[0]).focus();', button)
                    ActionChains(self.driver).send_keys(Keys.SHIFT).perform()
                    place = self.js('return document.querySelector(arguments[0])'
                                    '.getBoundingClientRect().toJSON();', button)
                    idle = self.element(button).screenshot_as_png
                    self.gate.hold(*checkout_files)
                    ActionChains(self.driver).send_keys(Keys.ENTER).perform()
                    self.gate.wait_for(checkout_files[0], browser.LOAD_TIMEOUT)
                    # Shown taken, where it was, and still readable.
                    self.assertEqual(self.js(
                        'var b = document.querySelector(arguments[0]);'
                        ' return [b.getAttribute("aria-busy"), getComputedStyle(b).cursor,'
                        ' b.getBoundingClientRect().toJSON()];', button),
                        ['true', 'progress', place])
                    # Its look changed: at least a line of it, past the noise
                    # of its edges.
                    width, height, before = browser.png_pixels(idle)
                    _, _, after = browser.png_pixels(self.element(button).screenshot_as_png)
                    changed = sum(1 for x in range(width) for y in range(height)
                                  if max(abs(a - b) for a, b in zip(before(x, y), after(x, y)))
                                  > CLEARLY_OTHER)
                    self.assertGreaterEqual(changed, width)
                    self.assertEqual(axe_serious(self, '"#zu-dialog-main"'), [])
                    # In once the order form's file has taken the place of
                    # what waited for it, the shop's own handler run.
                    self.js('window.zuCheckoutWaiting = quilloraMarket.checkout;')
                    if then == 'Continue Shopping':
                        self.element('#zu-dialog-main .zu-market-continue').click()
                        self.wait_for('return !document.querySelector("#zu-dialog-main")')
                    self.gate.release()
                    self.wait_for('return quilloraMarket.checkout !== window.zuCheckoutWaiting')
                    if then == 'Continue Shopping':
                        self.assertFalse(self.js('return !!document.querySelector('
                                                 '"#zu-dialog-main");'))
                        # Asked for again, it opens from what is in.
                        self.js('quilloraMarket.openCart();')
                        self.element(button).click()
                    self.wait_for('return !!document.querySelector("#zu-dialog-main'
                                  ' .zu-checkout")')
                    self.assertEqual(self.js('return document.querySelectorAll("[aria-busy]")'
                                             '.length;'), 0)
                    self.assertEqual([self.gate.count(name) for name in checkout_files], [1, 1])
                finally:
                    self.new_visitor()

    def test_a_double_click_on_a_thumbnail_leaves_the_lightbox_open(self):
        self.open_ready(ALBUM_PAGE)
        self.wait_for(ALBUM_BOUND)
        ActionChains(self.driver).double_click(self.element(THUMBNAIL)).perform()
        self.wait_for(LIGHTBOX_SHOWN)
        self.settled()
        self.assertTrue(self.js('return zuJSQuery("#zu-fancybox-overlay").is(":visible")'
                                ' && zuJSQuery("#zu-fancybox-wrap").is(":visible");'))
        # A click of its own on the overlay still closes it.
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(5, 5).click()
        actions.perform()
        self.wait_for('return !zuJSQuery("#zu-fancybox-overlay").is(":visible");')


# A point of a menu entry's cell outside its link: below it, or above it.
BESIDE_LINK = ('var cell = arguments[0].getBoundingClientRect();'
               'var link = arguments[0].querySelector("a").getBoundingClientRect();'
               'var y = cell.bottom - link.bottom >= 4 ? (link.bottom + cell.bottom) / 2'
               '    : (cell.top + link.top) / 2;'
               'return [0, Math.round(y - (cell.top + cell.height / 2))];')
# Whether an element is what lies at that offset from its centre.
AT_POINT = ('var box = arguments[0].getBoundingClientRect();'
            'return document.elementFromPoint(box.left + box.width / 2 + arguments[1],'
            ' box.top + box.height / 2 + arguments[2]) === arguments[0];')

# What takes a key before the scripts: the search's field, and the entries
# of the menu's bar that open a sub-menu, one a link to a page of its own.
KEYED = {
    'search field': CONTROLS['search field'],
    'sub-menu parent': CONTROLS['sub-menu parent'],
    'sub-menu link': CONTROLS['sub-menu parent']._replace(
        selector='.zu-dynmenu a[href][aria-expanded]'),
}


class MissingSharedLoader(WaitingPages):
    """The every-kind site's pages with the loader's shared file missing (or
    late)."""
    fixture = 'every_kind'
    publish = True
    server = 'php'

    def shared_loader(self):
        return shared_loader(self)

    def test_a_double_click_on_add_to_cart_before_the_scripts_adds_one_article(self):
        control = CONTROLS['add to cart']
        try:
            self.open_ready(control.page)
            self.act_twice(self.element(control.selector))
            later = self.done(control)
            self.new_visitor()
            self.gate.refuse(self.shared_loader())
            self.open_waiting(control.page)
            self.act_twice(self.element(control.selector))
            # The scripts go on; the shared file stays missing.
            self.gate.hold()
            self.wait_for(ALL_GIVEN_BACK)
            early = self.done(control)
        finally:
            self.new_visitor()
        self.assertEqual(early['cart'], [1])
        self.assertEqual(early, later)
        self.forget_entries('status of 404')

    def test_the_shop_the_search_and_the_blog_work_without_it(self):
        for name in ('add to cart', 'cart', 'search button', 'blog button'):
            control = CONTROLS[name]
            with self.subTest(control=name):
                try:
                    self.gate.refuse(self.shared_loader())
                    self.driver.get(self.url(control.page))
                    self.wait_for(RUNTIME_IN)
                    if control.page in READY:
                        self.wait_for(READY[control.page])
                    self.act('pointer', self.typed_in(control), control.point)
                    self.wait_for(control.done)
                    self.assertEqual(self.gate.count(self.shared_loader()), 1)
                finally:
                    self.new_visitor()
        self.forget_entries('status of 404')

    def test_keys_pressed_before_the_scripts_act_once_they_are_in(self):
        for name, key in (('search field', Keys.ENTER), ('sub-menu parent', Keys.ENTER),
                          ('sub-menu link', Keys.ENTER), ('sub-menu link', Keys.SPACE)):
            control = KEYED[name]
            with self.subTest(control=name, key=key):
                try:
                    self.open_ready(control.page)
                    self.press_on(control, key)
                    later = self.done(control)
                    self.new_visitor()
                    self.gate.refuse(self.shared_loader())
                    self.open_waiting(control.page)
                    self.press_on(control, key)
                    self.assertEqual(self.js('return ZU_pageLoader.kept.length;'), 1)
                    # The scripts go on; the shared file stays missing.
                    self.gate.hold()
                    self.wait_for(ALL_GIVEN_BACK)
                    early = self.done(control)
                    self.assertEqual(self.gate.count(self.shared_loader()), 1)
                finally:
                    self.new_visitor()
                self.assertEqual(early, later)
        self.forget_entries('status of 404')

    def test_a_tap_on_a_sub_menus_entry_before_the_shared_file_opens_it(self):
        # The menu's first tap on an entry that opens a sub-menu opens it
        # rather than follow the entry's link: made while the loader's
        # shared file is late (held with the page's scripts) or missing,
        # it is kept and opens the sub-menu once the scripts are in, as it
        # does on the live page. A tap on the entry's cell beside its link
        # too.
        for name, where, shared in (('sub-menu link', 'on its link', 'late'),
                                    ('sub-menu link', 'beside its link', 'late'),
                                    ('sub-menu link', 'on its link', 'missing'),
                                    ('sub-menu parent', 'on its link', 'late')):
            control, point = KEYED[name], MIDDLE
            if where == 'beside its link':
                control = control._replace(selector='.zu-dynmenu td.zuDynmenu-root[onclick*='
                                                    '"trelm_products_en.html"]')
                point = BESIDE_LINK
            with self.subTest(control=name, where=where, shared=shared):
                try:
                    self.open_ready(control.page)
                    if where == 'beside its link':
                        # The point is the cell's own, not its link's.
                        cell = self.element(control.selector)
                        self.assertTrue(self.js(AT_POINT, cell, *self.js(point, cell)))
                    self.act('tap', self.element(control.selector), point)
                    later = self.done(control)
                    self.new_visitor()
                    if shared == 'missing':
                        self.gate.refuse(self.shared_loader())
                        self.gate.hold(FIRST_SCRIPT)
                    else:
                        self.gate.hold(self.shared_loader(), FIRST_SCRIPT)
                    self.driver.get(self.url(control.page))
                    self.gate.wait_for(FIRST_SCRIPT, browser.LOAD_TIMEOUT)
                    # The shared part has not run.
                    self.assertFalse(self.js('return !!ZU_pageLoader.leave;'))
                    self.act('tap', self.element(control.selector), point)
                    self.assertEqual(self.js('return [ZU_pageLoader.kept.length,'
                                             ' location.pathname];'), [1, '/' + control.page])
                    self.gate.release()
                    self.wait_for(ALL_GIVEN_BACK)
                    early = self.done(control)
                finally:
                    self.new_visitor()
                self.assertEqual(later['subMenus'], 1)
                self.assertEqual(early, later)
        self.forget_entries('status of 404')

    def press_on(self, control, key):
        element = self.typed_in(control)
        self.js('arguments[0].focus();', element)
        ActionChains(self.driver).send_keys(key).perform()

    def test_an_article_added_before_the_grid_binds_is_in_the_cart(self):
        control = CONTROLS['add to cart']
        for when in ('before the scripts', 'before the grid binds'):
            with self.subTest(when=when):
                try:
                    self.gate.refuse(self.shared_loader())
                    self.gate.delay(LATE, *SHOP_DATA)
                    if when == 'before the scripts':
                        self.open_waiting(control.page)
                    else:
                        self.driver.get(self.url(control.page))
                        self.wait_for(RUNTIME_IN)
                        self.assertFalse(self.js(GRID_BOUND))
                    self.act('pointer', self.element(control.selector))
                    # Shown taken while it waits.
                    self.assertEqual(self.js('return document.querySelector(arguments[0])'
                                             '.getAttribute("aria-busy");', control.selector),
                                     'true')
                    # The scripts go on; the shop's data stay late.
                    self.gate.hold()
                    self.wait_for('return !!window.quilloraMarket'
                                  ' && quilloraMarket.cart.lines().length > 0', 4 * LATE)
                    self.wait_for(ALL_GIVEN_BACK)
                    self.assertEqual(self.js(STATE)['cart'], [1])
                    self.assertEqual(
                        self.js('return document.querySelectorAll("[aria-busy]").length;'), 0)
                    self.assertEqual(self.gate.count(self.shared_loader()), 1)
                finally:
                    self.new_visitor()
        self.forget_entries('status of 404')


class MissingCore(WaitingPages):
    """The every-kind site's pages whose runtime core is lost on its way
    while the files after it come: refused (a blocker, a flaky link), or
    its load stopped by the visitor (the browser's Stop, Esc, leaving)
    once they are in."""
    fixture = 'every_kind'
    publish = True
    server = 'php'

    def test_the_files_after_a_lost_core_throw_nothing(self):
        # The loader goes on after the failed file; each file after it
        # finds nothing to build on, and the page goes on as one without
        # scripts, an article added meanwhile given back so, its console
        # clean but for the lost file.
        rows = [(page, added, lost)
                for page, added in (('trelm_together_en.html', False),
                                    ('trelm_shop_en.html', True))
                for lost in ('refused', 'stopped')]
        for page, added, lost in rows:
            with self.subTest(page=page, core=lost):
                try:
                    if lost == 'refused':
                        self.gate.refuse('quillora_core.js')
                        self.open_waiting(page)
                    else:
                        self.gate.hold('quillora_core.js')
                        self.driver.get(self.url(page))
                        self.gate.wait_for('quillora_core.js', browser.LOAD_TIMEOUT)
                    if added:
                        self.act('pointer', self.element(CONTROLS['add to cart'].selector))
                    if lost == 'refused':
                        self.gate.hold()
                    else:
                        self.wait_for(EVERY_SCRIPT_BUT_THE_CORE_IN)
                        self.js('window.stop();')
                    self.wait_for(ALL_GIVEN_BACK)
                    self.driver.execute_async_script(TWO_TURNS)
                    self.assertEqual([self.gate.count('quillora_kept.js'),
                                      self.gate.count('quillora_market_grid.js'),
                                      self.js('return typeof ZU_onStart;')],
                                     [1, 1, 'undefined'])
                    self.forget_entries('status of 404')
                    self.assertNoSevere()
                finally:
                    self.new_visitor()
