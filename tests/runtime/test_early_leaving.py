"""What a visitor does before a page is alive, then leaving it; and what
lands where, on a page with two libraries that bind late.

The every-kind site is served by php-cli behind the test's own router
(scriptgate.ScriptGate), the shop's products and stock seconds late. An
article added to the cart, then a link to another page followed 300 ms
later (a menu entry by the pointer, by Enter or by a tap, a plain link of
the search's results) is in the cart of the page reached, as it is on the
live page, whether the page's scripts were held meanwhile or in already,
and the link is followed once; past the loader's bound on how long a link
waits (which the test sets), it is followed while the shop's data are
still held. A link the program writes to this window by the window's
top waits the same way, and so does one to the window whose page holds
the shop's page in a frame, by that window's name. A mail link, which leaves the page where it is,
does not wait. A page the browser shows again from its cache does not do again
what it did before it was left, and what it kept when it was left comes
once.

On the page that holds the shop and an album, both late past the loader's
bound (which the test sets), a thumbnail then an article, an article then
a thumbnail, and an article, a thumbnail and the cart end as on the live
page: the window the first opened takes what follows, whichever library
binds first. An article added late
does not replace the search's results the visitor opened meanwhile."""

from selenium.webdriver.common.action_chains import ActionChains

import browser
from test_early_clicks import (ADD, ALL_GIVEN_BACK, DIALOG_READY, MESSAGE_SHOWN, RUNTIME_IN,
                               SHOP_DATA, STATE, THEN, WaitingPages)

SHOP_PAGE = 'trelm_shop_en.html'
# A page of the site that holds the shop's page in a frame.
FRAMING = 'trelm_chairs_en.html'
CONTACT = '.zu-dynmenu a[href="trelm_contact_en.html"]'
CONTACT_CELL = '.zu-dynmenu td.zuDynmenu-root[onclick*="trelm_contact_en.html"]'
HOME = '.zu-dynmenu a[href="index_en.html"]'
GRID_BOUND = 'return document.querySelectorAll(".zu-market-prod.zu-market-ready").length > 0'
# The shop's data late by these many seconds: within the loader's bound
# on what waits for a library (BUSY_BOUND, which the test sets where it
# uses them both), and past it.
LATE = 3
PAST_THE_BOUND = 6
BUSY_BOUND = 4
# The articles in the cart's cookies, on any page of the site (one without
# the shop's script too): [title, quantity] each. A small cart's cookie
# holds its lines with their titles; a large one's names each line by its
# references, the title as the browser keeps it beside the cookie.
CART = ('var read = function (name) {'
        ' var m = document.cookie.match(new RegExp("(?:^|;\\\\s*)" + name + "=([^;]*)"));'
        ' return m ? JSON.parse(decodeURIComponent(m[1])) : null; };'
        'var small = read("zu_market_cart"), large = read("zu_market_cart_large");'
        'var texts = JSON.parse(localStorage.getItem("zu_market_cart_texts") || "{}");'
        'return (large ? large.l.map(function (l) {'
        ' var key = large.g[l[0]] + "\\n" + l[1] + "\\n" + [l[2], l[3], l[4]].join(",");'
        ' return [texts[key] ? texts[key][0] : null, l[5]]; }) : []).concat('
        ' (small || []).map(function (l) { return [l.title, l.qty]; }));')
KEPT = 'return ZU_pageLoader.kept.length;'
# The page with the shop and an album, and what is acted on there.
TOGETHER = 'trelm_together_en.html'
THUMBNAIL = '.zu-gallery a.zu-gallery-thumb-link[data-zu-index="1"] img'
CART_BUTTON = '.zu-button-link.zu-market-link .zu-button'
SEARCH_FIELD = '.zu-search-engine input'
SEARCH = '.zu-search-engine .zu-button'
ALBUM_DATA = ('photo-album-definition_en.js',)


class LeavingEarly(WaitingPages):
    fixture = 'every_kind'
    publish = True
    server = 'php'

    def test_an_article_added_is_in_the_cart_of_the_page_a_link_leads_to(self):
        # How the link is followed, which, where it leads, how late the
        # shop's data come and whether the page's scripts were held while
        # the visitor acted.
        self.on_every_page('window.ZU_busyBound = %d;' % (BUSY_BOUND * 1000))
        rows = (('pointer', CONTACT, '/trelm_contact_en.html', LATE, 'held'),
                ('enter', HOME, '/index_en.html', LATE, 'held'),
                ('tap', CONTACT, '/trelm_contact_en.html', LATE, 'held'),
                ('beside its text', CONTACT_CELL, '/trelm_contact_en.html', LATE, 'held'),
                ('pointer', CONTACT, '/trelm_contact_en.html', LATE, 'in'),
                ('pointer', CONTACT, '/trelm_contact_en.html', PAST_THE_BOUND, 'held'),
                ('enter', HOME, '/index_en.html', PAST_THE_BOUND, 'in'),
                ('tap', CONTACT, '/trelm_contact_en.html', PAST_THE_BOUND, 'in'))
        for how, link, leads_to, late, scripts in rows:
            with self.subTest(how=how, late=late, scripts=scripts):
                try:
                    self.gate.delay(late, *SHOP_DATA)
                    if scripts == 'held':
                        self.open_waiting(SHOP_PAGE)
                    else:
                        self.driver.get(self.url(SHOP_PAGE))
                        self.wait_for(RUNTIME_IN)
                        self.assertFalse(self.js(GRID_BOUND))
                    self.add_then_leave(how, link)
                    # Both wait: the page is not left yet.
                    self.assertEqual(self.js(KEPT), 2)
                    self.assertEqual(self.js('return location.pathname;'), '/' + SHOP_PAGE)
                    # The scripts go on; the shop's data stay late.
                    self.gate.hold()
                    self.wait_for('return location.pathname === arguments[0]',
                                  4 * late + browser.LOAD_TIMEOUT, leads_to)
                    self.wait_for('return document.readyState !== "loading"')
                    self.assertEqual(self.js(CART), [['Tea pot', 1]])
                    self.assertEqual(self.gate.count(leads_to.lstrip('/')), 1)
                finally:
                    self.new_visitor()

    def test_a_link_to_this_window_by_its_name_waits_for_the_article(self):
        # A link the program writes to another page in this window by the
        # window's top (a link of a frame target "_top"), after an article
        # added, before the page's scripts or once they are in: it waits
        # as a link of no target does, and the article is in the cart of
        # the page it leads to.
        link = ('var a = document.createElement("a"); a.id = "zu-top";'
                ' a.href = "trelm_contact_en.html"; a.textContent = "Contact";'
                ' a.setAttribute("onclick",'
                ' "return zuOnClick(\'trelm_contact_en.html\',{\'targ\':\'_top\'})");'
                ' document.body.insertBefore(a, document.body.firstChild);')
        for scripts in ('held', 'in'):
            with self.subTest(scripts=scripts):
                try:
                    self.gate.delay(LATE, *SHOP_DATA)
                    if scripts == 'held':
                        self.open_waiting(SHOP_PAGE)
                    else:
                        self.driver.get(self.url(SHOP_PAGE))
                        self.wait_for(RUNTIME_IN)
                        self.assertFalse(self.js(GRID_BOUND))
                    self.js(link)
                    self.add_then_leave('pointer', '#zu-top')
                    self.assertEqual([self.js(KEPT), self.js('return location.pathname;')],
                                     [2, '/' + SHOP_PAGE])
                    self.gate.hold()
                    self.wait_for('return location.pathname === "/trelm_contact_en.html"',
                                  4 * LATE + browser.LOAD_TIMEOUT)
                    self.wait_for('return document.readyState !== "loading"')
                    self.assertEqual([self.js(CART), self.gate.count('trelm_contact_en.html')],
                                     [[['Tea pot', 1]], 1])
                finally:
                    self.new_visitor()

    def test_a_link_to_the_framing_window_by_its_name_waits_for_the_article(self):
        # The shop's page in a frame of another page of the site, whose
        # window has a name: a link the program writes to that window by
        # its name, after an article added once the page's scripts are in,
        # before the shop's data. The framing window leaves for the link's
        # page once the article is in the cart, not ahead of it.
        # Every command in the frame would wait for its load.
        self.without_load_waits()
        link = ('var a = document.createElement("a"); a.id = "zu-top";'
                ' a.href = "trelm_contact_en.html"; a.textContent = "Contact";'
                ' a.setAttribute("onclick",'
                ' "return zuOnClick(\'trelm_contact_en.html\',{\'targ\':\'storefront\'})");'
                ' document.body.insertBefore(a, document.body.firstChild);')
        self.gate.delay(LATE, *SHOP_DATA)
        self.driver.get(self.url(FRAMING))
        self.wait_for(RUNTIME_IN)
        self.js('window.name = "storefront"; var f = document.createElement("iframe");'
                ' f.name = "shop"; f.style.width = "900px"; f.style.height = "700px";'
                ' f.src = arguments[0]; document.body.insertBefore(f, document.body.firstChild);',
                self.url(SHOP_PAGE))
        self.driver.switch_to.frame(self.element('iframe[name=shop]'))
        self.wait_for(RUNTIME_IN)
        self.assertFalse(self.js(GRID_BOUND))
        self.js(link)
        self.add_then_leave('pointer', '#zu-top')
        self.assertEqual(self.js(KEPT), 2)
        self.driver.switch_to.default_content()
        self.assertEqual(self.js('return location.pathname;'), '/' + FRAMING)
        self.wait_for('return location.pathname === "/trelm_contact_en.html"',
                      4 * LATE + browser.LOAD_TIMEOUT)
        self.wait_for('return document.readyState !== "loading"')
        self.assertEqual([self.js(CART), self.gate.count('trelm_contact_en.html')],
                         [[['Tea pot', 1]], 1])

    def test_a_mail_link_does_not_wait_as_a_link_that_leaves(self):
        # A mail link, as the program writes one, opens the visitor's mail
        # program and leaves the page where it is: it goes at once, not
        # behind the article that waits for the shop, which then comes to
        # the cart as on the live page.
        mail = ('var a = document.createElement("a"); a.id = "zu-mail";'
                ' a.href = "mailto:owner@example.org"; a.textContent = "Write to us";'
                ' a.setAttribute("onclick", "return zuOnClick(\'mailto:owner@example.org\',{})");'
                ' document.body.insertBefore(a, document.body.firstChild);')
        try:
            self.open_before_the_shop(SHOP_PAGE, LATE)
            self.js(mail)
            ActionChains(self.driver).move_to_element(self.element(ADD)).click() \
                .pause(THEN).move_to_element(self.element('#zu-mail')).click().perform()
            self.assertEqual(self.js(KEPT), 1)
            self.wait_for(ALL_GIVEN_BACK, 4 * LATE + browser.LOAD_TIMEOUT)
            self.assertEqual(self.js('return location.pathname;'), '/' + SHOP_PAGE)
            self.assertEqual(self.js(CART), [['Tea pot', 1]])
        finally:
            self.new_visitor()

    def test_a_result_of_the_search_leads_to_its_page_with_the_article(self):
        # Past the loader's bound (the page's own, short) the search goes
        # on while the article still waits for the shop; its results are
        # plain links.
        bound = self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {
            'source': 'window.ZU_busyBound = 0;'})
        try:
            self.gate.hold(*SHOP_DATA)
            self.driver.get(self.url(TOGETHER))
            self.wait_for(RUNTIME_IN)
            self.element(SEARCH_FIELD).send_keys('chairs')
            ActionChains(self.driver).move_to_element(self.element(ADD)).click().pause(THEN) \
                .move_to_element(self.element(SEARCH)).click().perform()
            self.wait_for(MESSAGE_SHOWN)
            self.assertEqual(self.js(KEPT), 1)
            result = self.element('#zu-dialog-main a[href*="trelm_chairs_en.html"]')
            ActionChains(self.driver).move_to_element(result).click().perform()
            self.assertEqual(self.js(KEPT), 2)
            self.gate.release()
            self.wait_for('return location.pathname === "/trelm_chairs_en.html"')
            self.wait_for('return document.readyState !== "loading"')
            self.assertEqual(self.js(CART), [['Tea pot', 1]])
            self.assertEqual(self.gate.count('trelm_chairs_en.html'), 1)
        finally:
            self.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument', bound)
            self.new_visitor()

    def test_a_link_does_not_wait_past_its_bound_for_a_shop_that_never_comes(self):
        # The page's own bounds, none: the link goes on at once, the shop's
        # data still held, and the article its button describes is in the
        # cart.
        bounds = self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {
            'source': 'window.ZU_busyBound = 0; window.ZU_leaveBound = 0;'})
        try:
            self.gate.hold(*SHOP_DATA)
            self.driver.get(self.url(SHOP_PAGE))
            self.wait_for('return !!ZU_pageLoader.started')
            self.add_then_leave('pointer', CONTACT)
            self.wait_for('return location.pathname === "/trelm_contact_en.html"')
            self.assertEqual(self.js(CART), [['Tea pot', 1]])
            self.assertEqual(self.gate.count('trelm_contact_en.html'), 1)
        finally:
            self.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument', bounds)
            self.new_visitor()

    def test_the_page_shown_again_from_the_cache_does_nothing_again(self):
        # Left by a link once its article was added; left by the browser's
        # Back while an article waited, which the loader kept for the
        # pages that follow: the shop's own, shown again, takes it once.
        for leaving in ('link', 'back'):
            with self.subTest(leaving=leaving):
                try:
                    if leaving == 'back':
                        self.open_ready('index_en.html')
                    self.open_waiting(SHOP_PAGE)
                    self.js('window.zuLeft = true;')
                    if leaving == 'link':
                        self.add_then_leave('pointer', CONTACT)
                        self.gate.hold()
                        self.wait_for('return location.pathname === "/trelm_contact_en.html"')
                        self.driver.back()
                    else:
                        self.act('pointer', self.element(ADD))
                        self.driver.back()
                        self.wait_for('return location.pathname === "/index_en.html"')
                        # The scripts come while the shop lies in the cache.
                        self.gate.hold()
                        self.driver.forward()
                    self.wait_for('return location.pathname === arguments[0]',
                                  browser.LOAD_TIMEOUT, '/' + SHOP_PAGE)
                    self.assertTrue(self.js('return window.zuLeft === true;'),
                                    'the page was not shown again from the cache')
                    self.wait_for(RUNTIME_IN)
                    self.wait_for(GRID_BOUND)
                    self.wait_for(ALL_GIVEN_BACK)
                    added = [['Tea pot', 1]]
                    self.assertEqual(self.js(CART), added)
                    self.assertEqual(
                        self.js('return document.querySelectorAll("[aria-busy]").length;'), 0)
                    # Nothing is added later either.
                    self.open_ready(SHOP_PAGE)
                    self.assertEqual(self.js(CART), added)
                finally:
                    self.new_visitor()


ALBUM_BOUND = ('return !!window.zuJSQuery && !!zuJSQuery(".zu-gallery").data("zuGallery")')
SETTLED = 'return !zuJSQuery(":animated").length'
# One turn of the page's tasks, twice: what the loader gives back once a
# library has bound has been given by then.
TWO_TURNS = ('var done = arguments[arguments.length - 1];'
             'setTimeout(function () { setTimeout(done, 0); }, 0);')


class TwoLateLibraries(WaitingPages):
    fixture = 'every_kind'
    publish = True
    server = 'php'

    def setUp(self):
        super().setUp()
        # The loader's bound on what waits for a library, for the pages
        # of this class: past it at once.
        self.bound = self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {
            'source': 'window.ZU_busyBound = 0;'})

    def tearDown(self):
        self.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument', self.bound)
        super().tearDown()

    def settled(self):
        self.wait_for(SETTLED)
        return self.js(STATE)

    def test_a_window_an_earlier_action_opened_takes_the_later_ones(self):
        # The actions, one after the other; the data of the library that
        # binds first (the other's once its action would have gone on),
        # with its bound; what went on meanwhile, past the loader's bound,
        # where nothing of a library waits (a window shows); and how many
        # actions are still kept once that library has bound: one made
        # there after one that waits keeps its turn. The window the first
        # action opens takes what follows, as on the live page.
        rows = (((THUMBNAIL, ADD), SHOP_DATA, GRID_BOUND, None, 2),
                ((ADD, THUMBNAIL), ALBUM_DATA, ALBUM_BOUND, None, 2),
                ((ADD, THUMBNAIL, CART_BUTTON), ALBUM_DATA, ALBUM_BOUND, DIALOG_READY, 2),
                ((ADD, THUMBNAIL, CART_BUTTON), SHOP_DATA, GRID_BOUND, DIALOG_READY, 1))
        for actions, data_first, bound_first, went_on, still_kept in rows:
            for how in ('pointer', 'touch'):
                with self.subTest(actions=actions, first_in=data_first[0], how=how):
                    try:
                        self.open_ready(TOGETHER)
                        self.wait_for(ALBUM_BOUND)
                        self.wait_for(GRID_BOUND)
                        self.one_after_the_other(how, *actions)
                        self.wait_for(ALL_GIVEN_BACK)
                        later = self.settled()
                        self.new_visitor()
                        self.gate.hold(*(SHOP_DATA + ALBUM_DATA))
                        self.driver.get(self.url(TOGETHER))
                        self.wait_for(RUNTIME_IN)
                        self.one_after_the_other(how, *actions)
                        if went_on:
                            self.wait_for(went_on)
                        self.assertEqual(self.js(KEPT), 2)
                        self.gate.hold(*[name for name in SHOP_DATA + ALBUM_DATA
                                         if name not in data_first])
                        self.wait_for(bound_first)
                        self.driver.execute_async_script(TWO_TURNS)
                        self.assertEqual(self.js(KEPT), still_kept)
                        self.gate.release()
                        self.wait_for(ALL_GIVEN_BACK)
                        early = self.settled()
                    finally:
                        self.new_visitor()
                    self.assertEqual(early, later)

    def test_an_article_added_late_leaves_the_search_results_open(self):
        self.gate.hold(*SHOP_DATA)
        self.driver.get(self.url(TOGETHER))
        self.wait_for(RUNTIME_IN)
        self.element(SEARCH_FIELD).send_keys('chairs')
        self.one_after_the_other('pointer', ADD, SEARCH)
        # The search goes on; the article waits for the shop.
        self.wait_for(MESSAGE_SHOWN)
        results = self.settled()['dialog']
        self.assertIn('Chairs', results[1])
        self.gate.release()
        self.wait_for(ALL_GIVEN_BACK)
        state = self.settled()
        self.assertEqual(state['cart'], [1])
        self.assertEqual(state['dialog'], results)
        # The cart counts the article.
        self.assertIn('Tea pot', self.js('quilloraMarket.openCart();'
                                         ' return document.getElementById("zu-dialog-main")'
                                         '.textContent;'))
