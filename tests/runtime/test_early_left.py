"""A page left while what its visitor did before it was alive still waits.

The every-kind site is served by php-cli behind the test's own router
(scriptgate.ScriptGate). An article added, then a link followed, while
the page's scripts are held past the loader's bound on a link's wait
(which the test sets) or while one of them stops half-way, the loader's
shared part there before the visitor acts or coming after: the link is
followed once that bound has passed since its click (since that part
came, for a link the page's own part kept before), the page showing
meanwhile that it is at work, and the article is in the cart of the
page it leads to. An article tapped while every script is held (the
loader's shared part too), then the browser's Back, Forward or a reload:
the article is in the cart of the page gone to, once. Tapped twice in a
row as an impatient visitor does (a double tap), before the scripts or
before the shop's products, it is one article, as on a page that stays.
Two articles tapped while the session's storage is full or refused (the
scripts held after the loader's shared part, or the shop's own stopped
half-way after the runtime's), then Back and Forward: the page shown again
from the browser's cache shows nothing taken, and no error is raised."""

import time

import browser
from test_early_clicks import ADD, FIRST_SCRIPT, RUNTIME_IN, SHOP_DATA, WaitingPages
from test_early_leaving import CART, SHOP_PAGE, TOGETHER
from test_early_order import shared_loader

# The loader's bound on a link's wait, in seconds, which the test sets.
LEAVE_BOUND = 3
# The menu's entry to the shop, on the page with the shop and an album.
TO_THE_SHOP = '.zu-dynmenu a[href="trelm_shop_en.html"]'
# What the page shows while the link waits: the bar along the window's
# top, its pointer at work.
AT_WORK = ('return document.documentElement.classList.contains("zu-leaving")'
           ' && getComputedStyle(document.documentElement, "::before").position === "fixed"'
           ' && getComputedStyle(document.body).cursor === "progress";')
# A script in the middle of the page's list, after the runtime's.
MIDDLE_SCRIPT = 'quillora_market_grid.js'
# The buttons that add their article at once, each describing it.
ADD_AT_ONCE = '.zu-market-prod-add[data-zu-lasting]'
# Fills the session's storage of the site until it takes not one
# character more; how many items that took.
FILL_THE_STORAGE = ('var n = 0;'
                    'for (var size = 1 << 22; size >= 1; size >>= 1) {'
                    '  var text = "x".repeat(size);'
                    '  for (;;) {'
                    '    try { sessionStorage.setItem("filled" + n, text); ++n; }'
                    '    catch (e) { break; }'
                    '  }'
                    '}'
                    'return n;')
# Makes the browser refuse the site's storage, for the session and for
# good, as where the visitor refuses the site's data.
REFUSE_THE_STORAGE = ('["sessionStorage", "localStorage"].forEach(function (name) {'
                      ' Object.defineProperty(window, name, {configurable: true,'
                      '  get: function () { throw new DOMException("The access is denied'
                      ' for this document.", "SecurityError"); }}); });')


class LinkBound(WaitingPages):
    fixture = 'every_kind'
    publish = True
    server = 'php'

    def test_a_link_is_followed_once_its_bound_has_passed_since_the_click(self):
        # How the scripts are late: held from the first on, or one that
        # stops half-way (the runtime in, the page never started), the
        # loader's shared part in before the visitor acts or held until
        # after (the link call then kept by the page's own part alone).
        self.on_every_page('window.ZU_leaveBound = %d;' % (LEAVE_BOUND * 1000))
        for late in ('held', 'stopped', 'stopped, the shared part after the click'):
            with self.subTest(scripts=late):
                try:
                    shared_late = late.endswith('after the click')
                    if late == 'held':
                        self.open_waiting(TOGETHER)
                    else:
                        if shared_late:
                            self.gate.hold(shared_loader(self))
                        self.gate.stall(0.5, MIDDLE_SCRIPT)
                        self.driver.get(self.url(TOGETHER))
                        if shared_late:
                            self.gate.wait_for(shared_loader(self), browser.LOAD_TIMEOUT)
                        else:
                            self.gate.wait_for(MIDDLE_SCRIPT, browser.LOAD_TIMEOUT)
                            self.wait_for('return typeof ZU_pageLoader.holds === "function"')
                    self.add_then_leave('tap', TO_THE_SHOP)
                    clicked = time.time()
                    if shared_late:
                        self.gate.let_through(shared_loader(self))
                        self.gate.wait_for(MIDDLE_SCRIPT, browser.LOAD_TIMEOUT)
                        self.wait_for(AT_WORK)
                    self.assertTrue(self.js(AT_WORK))
                    self.wait_for('return location.pathname === arguments[0]',
                                  LEAVE_BOUND + browser.LOAD_TIMEOUT, '/' + SHOP_PAGE)
                    waited = time.time() - clicked
                    self.assertGreater(waited, LEAVE_BOUND - 0.5)
                    self.assertLess(waited, LEAVE_BOUND + 5)
                    self.assertFalse(self.js(RUNTIME_IN))
                    # The scripts come on the page reached.
                    self.gate.release()
                    self.wait_for(RUNTIME_IN)
                    self.wait_for('return document.querySelectorAll('
                                  '".zu-market-prod.zu-market-ready").length > 0')
                    self.assertEqual(self.js(CART), [['Tea pot', 1]])
                    self.assertEqual(self.gate.count(SHOP_PAGE), 1)
                finally:
                    self.new_visitor()


class LeftByTheBrowser(WaitingPages):
    fixture = 'every_kind'
    publish = True
    server = 'php'

    def hold(self):
        """Holds the loader's shared part and the first of the runtime's
        scripts, which every other waits for."""
        self.gate.hold(shared_loader(self), FIRST_SCRIPT)

    def open_held(self, page):
        """Opens page with its scripts held, the loader's shared part too,
        once it is read."""
        self.hold()
        self.driver.get(self.url(page))
        self.gate.wait_for(shared_loader(self), browser.LOAD_TIMEOUT)
        self.assertFalse(self.js(RUNTIME_IN))

    def reached(self, page):
        """Waits until the browser shows page, read."""
        self.wait_for('return location.pathname === arguments[0]'
                      ' && document.readyState !== "loading"', browser.LOAD_TIMEOUT, '/' + page)

    def test_an_article_tapped_before_the_scripts_outlives_back_forward_and_reload(self):
        for way in ('back', 'forward', 'reload'):
            with self.subTest(way=way):
                try:
                    if way == 'back':
                        # The page gone back to shows the cart.
                        self.open_ready(TOGETHER)
                        self.open_held(SHOP_PAGE)
                    elif way == 'forward':
                        # Left before its scripts came, and gone back to
                        # before they did.
                        self.open_held(SHOP_PAGE)
                        self.driver.get(self.url(TOGETHER))
                        self.driver.back()
                        self.wait_for('return location.pathname === arguments[0]',
                                      browser.LOAD_TIMEOUT, '/' + SHOP_PAGE)
                        self.assertFalse(self.js(RUNTIME_IN))
                    else:
                        self.open_held(SHOP_PAGE)
                    self.act('tap', self.element(ADD))
                    self.assertEqual(self.js('return ZU_pageLoader.kept.length;'), 1)
                    if way == 'back':
                        self.driver.back()
                    elif way == 'forward':
                        self.driver.forward()
                    else:
                        self.driver.refresh()
                    gone_to = TOGETHER if way in ('back', 'forward') else SHOP_PAGE
                    self.reached(gone_to)
                    # The scripts come once the page is left.
                    self.gate.release()
                    self.wait_for(RUNTIME_IN)
                    self.wait_for('return quilloraMarket.cart.lines().length > 0')
                    self.assertEqual(self.js(CART), [['Tea pot', 1]])
                    # Once: the next page with the shop adds nothing more.
                    self.open_ready(SHOP_PAGE)
                    self.assertEqual(self.js(CART), [['Tea pot', 1]])
                finally:
                    self.new_visitor()

    def test_a_double_tap_before_the_page_is_left_adds_one_article(self):
        # What has not come when the visitor taps twice and goes Back: the
        # scripts (the loader's shared part in), or the shop's products
        # (the page started).
        for early in ('the scripts', 'the products'):
            with self.subTest(before=early):
                try:
                    self.open_ready(TOGETHER)
                    if early == 'the scripts':
                        self.gate.hold(FIRST_SCRIPT)
                        self.driver.get(self.url(SHOP_PAGE))
                        self.gate.wait_for(FIRST_SCRIPT, browser.LOAD_TIMEOUT)
                        self.wait_for('return ZU_pageLoader.kept.push !== [].push')
                    else:
                        self.gate.hold(*SHOP_DATA)
                        self.driver.get(self.url(SHOP_PAGE))
                        self.wait_for('return !!ZU_pageLoader.started')
                    self.tap_twice(self.element(ADD))
                    self.driver.back()
                    self.reached(TOGETHER)
                    self.gate.release()
                    self.wait_for(RUNTIME_IN)
                    self.wait_for('return quilloraMarket.cart.lines().length > 0')
                    self.assertEqual(self.js(CART), [['Tea pot', 1]])
                finally:
                    self.new_visitor()

    def test_left_where_the_session_keeps_nothing_the_page_shown_again_is_clean(self):
        # How the browser keeps nothing for the session: its storage full,
        # or refused (as where the visitor refuses the site's data); and
        # what has come when the visitor taps: the loader's shared part, or
        # the runtime too.
        for storage in ('full', 'refused'):
            for come in ('the shared part', 'the runtime'):
                with self.subTest(storage=storage, come=come):
                    refused = None
                    try:
                        if storage == 'refused':
                            refused = self.driver.execute_cdp_cmd(
                                'Page.addScriptToEvaluateOnNewDocument',
                                {'source': REFUSE_THE_STORAGE})
                        self.open_ready(TOGETHER)
                        if storage == 'full':
                            self.assertGreater(self.js(FILL_THE_STORAGE), 0)
                        if come == 'the shared part':
                            self.gate.hold(FIRST_SCRIPT)
                        else:
                            self.gate.stall(0.5, MIDDLE_SCRIPT)
                        self.driver.get(self.url(SHOP_PAGE))
                        self.gate.wait_for(FIRST_SCRIPT if come == 'the shared part'
                                           else MIDDLE_SCRIPT, browser.LOAD_TIMEOUT)
                        self.wait_for('return !!ZU_pageLoader.leave')
                        if come == 'the runtime':
                            self.wait_for('return typeof ZU_pageLoader.holds === "function"')
                        buttons = self.driver.find_elements('css selector', ADD_AT_ONCE)
                        self.assertEqual(len(buttons), 2)
                        for button in buttons:
                            self.act('tap', button)
                        self.assertEqual(self.js('return ZU_pageLoader.kept.length;'), 2)
                        self.driver.back()
                        self.reached(TOGETHER)
                        self.driver.forward()
                        self.wait_for('return location.pathname === arguments[0]',
                                      browser.LOAD_TIMEOUT, '/' + SHOP_PAGE)
                        # The page the browser kept, as it was left.
                        self.assertEqual(self.js('return ZU_pageLoader.kept.length;'), 0)
                        self.assertEqual(
                            self.js('return document.querySelectorAll("[aria-busy]").length;'),
                            0)
                    finally:
                        if refused:
                            self.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument',
                                                        refused)
                        self.js('try { sessionStorage.clear(); } catch (e) {}')
                        self.new_visitor()
