"""What a visitor does on a page whose scripts are still on their way.

The published every-kind site is served by php-cli behind a router of the
test's own (scriptgate.ScriptGate). It holds back the first script a waiting
page fetches, jQuery: the page's other scripts run after it, in their
order, so none of them runs while it is held. Every control of the site is
then used with a real pointer (at a point of its box, as a mouse clicks),
with Enter where the keyboard reaches it and with a finger's tap, once while
the scripts are held and once after they are in: the action must do the
same, once. A control that leads to a plain address is followed while the
scripts are still held; any other does its work once they are in.

The gallery site's single pictures, which their albums bind only once
their definitions are in, are used alike.

Two quick clicks on one control do what they do once the scripts are in.
Enter in a line of a form of the author's own sends it, or not, as the
browser does on the live page.
(What a visitor does before leaving the page: test_early_leaving.)

(A shop page whose products and stock are late: test_early_shop.)

With every script refused (a lost connection, a blocker), plain links still
work and the page goes on answering; with every script but the loader's
shared file refused, a lightbox picture's link still runs its author's
script. Nothing of a page moves when its
scripts arrive."""

import collections
import concurrent.futures
import contextlib
import copy
import glob
import os
import re
import threading
import traceback

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.keys import Keys

import browser
from scriptgate import ScriptGate

# The first of the runtime's scripts a waiting page fetches (after the
# loader's shared part, which runs nothing of the page).
FIRST_SCRIPT = 'jquery.min.js'
# What the early shop's grid and cart wait for: its products and stock.
SHOP_DATA = ('market-definition_en.js', 'zu_global_market_stock.js')
# The loader has given back all it kept.
ALL_GIVEN_BACK = 'return !window.ZU_pageLoader || !ZU_pageLoader.keeping'
# How long apart an impatient visitor's two clicks are, in seconds.
SECOND_CLICK = 0.15
# How long apart a visitor's two actions are, one then the other, in
# seconds.
THEN = 0.3
# The button that adds a shop's first product to the cart.
ADD = '.zu-market-prod + .zu-market-prod-add'
# The loader's element that a page whose scripts wait holds in its head,
# and the most bytes it may take there.
LOADER_ELEMENT = re.compile(rb'<script type="text/javascript">\s*(?:var )?ZU_pageSteps=.*?</script>', re.S)
INLINE_MOST = 2250

# Pages whose loaders fetch the most files, in both languages, and files
# each fetches: the shop's, and those of every kind that adds a script.
SHOP_FILES = ('jquery.min.js', 'quillora_core.js', 'quillora_kept.js',
              'quillora_market_grid.js', 'jquery.fancybox-1.3.4.js', 'zu_site_global_settings.js')
EVERY_SCRIPT = SHOP_FILES + ('quillora_dialog.js', 'quillora_menu.js', 'quillora_form.js',
                             'quillora_blog.js', 'quillora_gallery.js', 'quillora_search.js',
                             'jquery.mousewheel.js', 'quillora_tools.js')
FETCHED = {'trelm_shop.html': SHOP_FILES + ('zu_common_messages_fr.js',),
           'trelm_shop_en.html': SHOP_FILES + ('zu_common_messages_en.js',),
           'trelm_together.html': EVERY_SCRIPT + ('zu_common_messages_fr.js',),
           'trelm_together_en.html': EVERY_SCRIPT + ('zu_common_messages_en.js',)}

RUNTIME_IN = ('return typeof initializeZU_JQuery === "function" && ZU_started === true')

# Where a point of an element's box is, as the offset from its centre that
# Selenium's pointer moves take: the middle, or (for a menu entry's cell) a
# point of the cell beside its text.
MIDDLE = 'return [0, 0];'
BESIDE_TEXT = ('var cell = arguments[0].getBoundingClientRect();'
               'var text = arguments[0].querySelector("a").getBoundingClientRect();'
               'var x = (text.right + cell.right) / 2;'
               'if (cell.right - text.right < 4) x = (cell.left + text.left) / 2;'
               'return [Math.round(x - (cell.left + cell.width / 2)), 0];')

# What the page shows once an action is done: where it is, the dialog over
# it, the cart, the open sub-menus, the lightbox and the counts the
# author's and the visitor's scripts keep.
STATE = ('var shown = function (e) { return !!e && e.getClientRects().length > 0; };'
         'var title = document.getElementById("zu-dialog-title-inner");'
         'var subs = document.querySelectorAll("#dynmenu-container .zuDynmenu-sub");'
         'var open = 0;'
         'for (var i = 0; i < subs.length; ++i) if (shown(subs[i])) ++open;'
         'var market = window.quilloraMarket;'
         'return {where: location.pathname + location.hash,'
         ' dialog: shown(document.getElementById("zu-dialog-main")) && title'
         '   ? [title.textContent, document.getElementById("zu-dialog-main").textContent] : null,'
         ' cart: market ? market.cart.lines().map(function (l) { return l.qty; }) : null,'
         ' subMenus: open,'
         ' lightbox: shown(document.getElementById("zu-fancybox-wrap")),'
         ' picture: shown(document.getElementById("zu-fancybox-wrap"))'
         '   && document.getElementById("zu-fancybox-img")'
         '   ? document.getElementById("zu-fancybox-img").getAttribute("src") : null,'
         ' counted: document.body.getAttribute("data-counted")};')

DIALOG_READY = ('var t = document.getElementById("zu-dialog-title-inner");'
                'var d = document.getElementById("zu-dialog-main");'
                'return !!t && !!d && d.getClientRects().length > 0 && t.textContent.length > 0')
# The lightbox open, its picture in.
LIGHTBOX_SHOWN = ('var w = zuJSQuery("#zu-fancybox-wrap");'
                  ' return w.is(":visible") && !w.is(":animated")'
                  ' && zuJSQuery("#zu-fancybox-content img").length > 0')
# A message over the page, with a title or without.
MESSAGE_SHOWN = ('var d = document.getElementById("zu-dialog-main");'
                 'return !!d && d.getClientRects().length > 0 && d.textContent.length > 0')

# page, what is acted on, where the pointer and the finger go, how it is
# acted on (the pointer, Enter, a tap: Enter only where the keyboard reaches
# it before the scripts), the page it leads to (None: it acts on the page
# itself) and, for those, what shows that it is done; what is typed first,
# and where.
Control = collections.namedtuple('Control', 'page selector point ways leads_to done typed',
                                 defaults=(None,))
SEARCHED = ('.zu-search-engine input', 'chairs')
ALL = ('pointer', 'enter', 'tap')
NO_KEYBOARD = ('pointer', 'tap')

CONTROLS = {
    'styled button': Control('index_en.html', 'a.zu-button[href="trelm_contact_en.html"]',
                             MIDDLE, ALL, '/trelm_contact_en.html', None),
    'pictogram button': Control('trelm_chairs_en.html', 'a.zu-button[href="trelm_shop_en.html"]',
                                MIDDLE, ALL, '/trelm_shop_en.html', None),
    'anchor button': Control('trelm_chairs_en.html',
                             'a.zu-button[href="trelm_chairs_en.html#anchor-end"]', MIDDLE,
                             ALL, '/trelm_chairs_en.html#anchor-end', None),
    'menu entry beside its text': Control(
        'index_en.html', '.zu-dynmenu td.zuDynmenu-root[onclick*="trelm_contact_en.html"]',
        BESIDE_TEXT, NO_KEYBOARD, '/trelm_contact_en.html', None),
    'menu entry': Control('index_en.html', '.zu-dynmenu a[href="trelm_contact_en.html"]',
                          MIDDLE, ALL, '/trelm_contact_en.html', None),
    'frame\'s button': Control('trelm_products_en.html',
                               'a.zu-button[href="trelm_chairs_en.html"]', MIDDLE, ALL,
                               '/trelm_chairs_en.html', None),
    'sub-menu parent': Control('index_en.html', '.zu-dynmenu a[role="button"]', MIDDLE, ALL,
                               None, 'return document.querySelectorAll('
                               '"#dynmenu-container .zuDynmenu-sub").length > 0'),
    'add to cart': Control('trelm_shop_en.html', '.zu-market-prod + .zu-market-prod-add', MIDDLE,
                           ALL, None, DIALOG_READY),
    'product': Control('trelm_shop_en.html', '.zu-market-prod .zu-market-prod-title', MIDDLE,
                       NO_KEYBOARD, None, DIALOG_READY),
    'cart': Control('trelm_shop_en.html', '.zu-button-link.zu-market-link .zu-button', MIDDLE,
                    ALL, None, DIALOG_READY),
    'blog button': Control('trelm_chairs_en.html', '.zu-blog.zu-js-action .zu-button', MIDDLE,
                           ALL, None, 'return !!document.querySelector('
                           '"#zu-dialog-main .zu-blog-form textarea")'
                           ' && !!document.querySelector("#zu-dialog-main .zu-blog-count")'),
    'lightbox picture': Control('trelm_chairs_en.html', 'a.fancybox img', MIDDLE, ALL, None,
                                LIGHTBOX_SHOWN),
    # The second one: the lightbox must open on the picture clicked.
    'album thumbnail': Control('trelm_album_en.html',
                               'a.zu-gallery-thumb-link[data-zu-index="1"] img', MIDDLE, ALL,
                               None, LIGHTBOX_SHOWN),
    'search button': Control('index_en.html', '.zu-search-engine .zu-button', MIDDLE, ALL, None,
                             MESSAGE_SHOWN, SEARCHED),
    'search field': Control('index_en.html', '.zu-search-engine input', MIDDLE, ('enter',),
                            None, MESSAGE_SHOWN, SEARCHED),
    # With JavaScript, the form is sent by its script and the page stays.
    'form\'s send button': Control('trelm_form_en.html', '.zu-form-button-submit .zu-button',
                                  MIDDLE, ALL, None, MESSAGE_SHOWN),
    'author\'s script': Control('trelm_chairs_en.html',
                                'div[onclick*="data-counted"] .zu-button', MIDDLE, ALL, None,
                                'return document.body.getAttribute("data-counted") !== null'),
}

# The single pictures of the gallery site's albums, which are no links of
# the page's markup: one opens the lightbox, the other follows its link.
SINGLE_PICTURES = {
    'picture that opens the lightbox': Control(
        'index.html', 'img.zu-gallery-slide[src*="/sl_photo1.png"]', MIDDLE, NO_KEYBOARD, None,
        LIGHTBOX_SHOWN),
    'picture that follows its link': Control(
        'index.html', 'img.zu-gallery-slide[src*="/sl_photo4.png"]', MIDDLE, NO_KEYBOARD, None,
        'return location.pathname === "/trelm_contact.html"'),
}

# What is waited for on a page before it is acted on once its scripts are
# in: the shop's products act once they are bound.
PRODUCTS_BOUND = 'return document.querySelectorAll(".zu-market-prod.zu-market-ready").length > 0'
READY = {page: PRODUCTS_BOUND for page in ('trelm_shop.html', 'trelm_shop_en.html',
                                           'trelm_together.html', 'trelm_together_en.html')}


# Forms the page's author wrote (no handler of their own), to another page,
# and where Enter in their first line takes the browser: it sends one by
# its first send button, or with none when it has only one line.
AUTHORS_FORMS = (
    ('one line', '<input name="q">', '/trelm_contact_en.html'),
    ('a button of no type', '<input name="q"><input name="r"><button>Go</button>',
     '/trelm_contact_en.html'),
    ('a send input', '<input name="q"><input type="submit" value="Go">',
     '/trelm_contact_en.html'),
    ('two lines, no button', '<input name="q"><input name="r">', '/index_en.html'),
    # Its first button is of no form: the form's own after it sends it.
    ('a button of no form first',
     '<input name="q"><input name="r"><button form="none">No</button><button>Go</button>',
     '/trelm_contact_en.html'))


def shared_loader(case):
    """The name of the loader's shared file of the case's site."""
    names = [name for name in os.listdir(case.site.output)
             if name.startswith('zu_page_loader_') and name.endswith('.js')]
    case.assertEqual(len(names), 1)
    return names[0]


class WaitingPages(browser.BrowserTestCase):
    """A fixture's pages visited through the gate; what a visitor does on
    them, early or late."""
    page_load = 'eager'

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.upstream = cls.base
        cls.gate = ScriptGate(cls.base)
        cls.base = cls.gate.address()

    @classmethod
    def tearDownClass(cls):
        cls.gate.close()
        super().tearDownClass()

    def setUp(self):
        super().setUp()
        self.new_visitor()

    def tearDown(self):
        self.gate.release()
        super().tearDown()

    def new_visitor(self):
        """No page of the site shown, nothing held, no cart."""
        # What the page still keeps is not handed on to the next visitor's
        # pages in the session's storage, nor what it was handed.
        try:
            self.js('if (window.ZU_pageLoader) ZU_pageLoader.kept.splice(0);'
                    ' try { sessionStorage.removeItem("zuKept"); } catch (e) {}')
        except Exception:
            pass
        # The page is left first: released while it is still shown, a
        # script it asked for after a refused one would run without it.
        self.driver.get('about:blank')
        # Without load waits (without_load_waits()), get() may be back
        # while the page is still shown.
        self.wait_for('return location.href === "about:blank"')
        self.gate.release()
        self.gate.forget()
        self.driver.execute_cdp_cmd('Network.clearBrowserCookies', {})

    def in_lanes(self, lanes, rows, work, prepare=None):
        """work(lane, *row) for each of rows, as many at once as lanes: each
        lane is this test on a Chromium and a gate of its own, made ready
        by prepare(lane), and takes the next row once its last is done.
        Each row's failure (its traceback, None where it passed), in the
        rows' order; the lanes' console entries join the test's."""
        failures = [None] * len(rows)
        queue = list(enumerate(rows))
        taking = threading.Lock()

        def run_lane():
            with contextlib.ExitStack() as stack:
                lane = copy.copy(self)
                lane.driver = stack.enter_context(
                    browser.another_browser(self.page_load, self.popups_blocked))
                lane.gate = ScriptGate(self.upstream)
                stack.callback(lane.gate.close)
                lane.base = lane.gate.address()
                lane.log = []
                if prepare:
                    prepare(lane)
                while True:
                    with taking:
                        if not queue:
                            break
                        index, row = queue.pop(0)
                    try:
                        work(lane, *row)
                    except Exception:
                        failures[index] = traceback.format_exc()
                    finally:
                        lane.new_visitor()
                # The test's own check of the console reads the lane's too.
                self.log.extend(lane.take_log())

        with concurrent.futures.ThreadPoolExecutor(lanes) as pool:
            for done in [pool.submit(run_lane) for _ in range(min(lanes, len(rows)))]:
                done.result()
        return failures

    def without_load_waits(self):
        """Goes on to the test's end in a Chromium of its own, set up as the
        module's, whose commands never wait for a page to load: the test
        waits for what it needs. Whatever the page load strategy, ChromeDriver
        waits for a frame's load before each command in the frame, and for
        the page's after a link the browser does not leave for; where the
        page's pictures came before its scripts were asked for, that load
        waits for the scripts the gate holds."""
        self.driver = self.enterContext(browser.another_browser('none', self.popups_blocked))

    def on_every_page(self, source):
        """Runs source on every page the tab opens, before the page's own
        scripts, until the test ends: the page's own bounds."""
        added = self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument',
                                            {'source': source})
        self.addCleanup(self.driver.execute_cdp_cmd,
                        'Page.removeScriptToEvaluateOnNewDocument', added)

    # --- the visitor's actions ---------------------------------------------

    def act(self, how, element, point=MIDDLE):
        dx, dy = self.js(point, element)
        if how == 'pointer':
            ActionChains(self.driver).move_to_element_with_offset(element, dx, dy).click().perform()
        elif how == 'enter':
            # What the keyboard reaches: the element or the control it is in.
            self.js('(arguments[0].closest("a[href], button, input, [tabindex]")'
                    ' || arguments[0]).focus();', element)
            ActionChains(self.driver).send_keys(Keys.ENTER).perform()
        else:
            finger = PointerInput(interaction.POINTER_TOUCH, 'finger')
            actions = ActionBuilder(self.driver, mouse=finger)
            actions.pointer_action.move_to(element, dx, dy).pointer_down().pointer_up()
            actions.perform()

    def tap_then_tap(self, first, second):
        finger = PointerInput(interaction.POINTER_TOUCH, 'finger')
        actions = ActionBuilder(self.driver, mouse=finger)
        actions.pointer_action.move_to(first).pointer_down().pointer_up().pause(THEN) \
            .move_to(second).pointer_down().pointer_up()
        actions.perform()

    def tap_twice(self, element):
        """Two taps of a finger on element, SECOND_CLICK apart (an impatient
        visitor's double tap)."""
        finger = PointerInput(interaction.POINTER_TOUCH, 'finger')
        actions = ActionBuilder(self.driver, mouse=finger)
        actions.pointer_action.move_to(element).pointer_down().pointer_up() \
            .pause(SECOND_CLICK).pointer_down().pointer_up()
        actions.perform()

    def one_after_the_other(self, how, *selectors):
        """What selectors name, each THEN seconds after the one before,
        by the pointer or ('touch') by a finger."""
        if how == 'pointer':
            chain = ActionChains(self.driver)
            for selector in selectors:
                chain.move_to_element(self.element(selector)).click().pause(THEN)
            chain.perform()
            return
        finger = PointerInput(interaction.POINTER_TOUCH, 'finger')
        actions = ActionBuilder(self.driver, mouse=finger)
        for selector in selectors:
            actions.pointer_action.move_to(self.element(selector)).pointer_down().pointer_up() \
                .pause(THEN)
        actions.perform()

    def add_then_leave(self, how, link, add=ADD):
        """The article added by the pointer (by a finger for a tap), then
        THEN seconds later the link followed as the visitor does it."""
        button = self.element(add)
        if how == 'tap':
            self.tap_then_tap(button, self.element(link))
            return
        if how == 'enter':
            ActionChains(self.driver).move_to_element(button).click().pause(THEN).perform()
            self.js('document.querySelector(arguments[0]).focus();', link)
            ActionChains(self.driver).send_keys(Keys.ENTER).perform()
            return
        dx, dy = self.js(BESIDE_TEXT if how == 'beside its text' else 'return [0, 0];',
                         self.element(link))
        ActionChains(self.driver).move_to_element(button).click().pause(THEN) \
            .move_to_element_with_offset(self.element(link), dx, dy).click().perform()

    def act_twice(self, first, second=None):
        """Two clicks of a real pointer, on first, then SECOND_CLICK later on
        second (where the pointer is moved to it) or on first again."""
        chain = ActionChains(self.driver).move_to_element(first).click().pause(SECOND_CLICK)
        if second is not None:
            chain.move_to_element(second)
        chain.click().perform()

    def typed_in(self, control):
        """The control, once the visitor has typed what it takes."""
        if control.typed:
            self.element(control.typed[0]).send_keys(control.typed[1])
        return self.element(control.selector)

    # --- pages -------------------------------------------------------------

    def open_waiting(self, page):
        """Opens page with its scripts held, once it is read and its loader
        has asked for them."""
        self.gate.hold(FIRST_SCRIPT)
        self.driver.get(self.url(page))
        self.gate.wait_for(FIRST_SCRIPT, browser.LOAD_TIMEOUT)
        self.assertFalse(self.js(RUNTIME_IN), 'the scripts are in already')

    def open_before_the_shop(self, page, late):
        """Opens page with the shop's data late seconds late, once its
        scripts are in and before its products are bound."""
        self.gate.delay(late, *SHOP_DATA)
        self.driver.get(self.url(page))
        self.wait_for(RUNTIME_IN)
        self.assertFalse(self.js(PRODUCTS_BOUND))

    def open_ready(self, page):
        self.driver.get(self.url(page))
        self.wait_for(RUNTIME_IN)
        # A click on a menu's entry soon after the pointer opened its
        # sub-menu on its way in leaves it open, a later one closes it:
        # here the pointer's move and its clicks are one gesture, however
        # long a busy machine takes between them.
        self.js('if (window.ZU_menus) ZU_menus.clickGrace = arguments[0];',
                browser.LOAD_TIMEOUT * 1000)
        if page in READY:
            self.wait_for(READY[page])

    def followed(self, control):
        """Waits until the page the control leads to is shown; that page,
        and how often it was asked for."""
        self.wait_for('return location.pathname + location.hash === arguments[0]',
                      browser.LOAD_TIMEOUT, control.leads_to)
        name = control.leads_to.split('#')[0].lstrip('/')
        return control.leads_to, self.gate.count(name)

    def anchor_top(self):
        """Where the anchor the page was scrolled to is, once its scripts
        are in: 0 at the window's top."""
        self.wait_for(RUNTIME_IN)
        return self.js('return Math.round(document.getElementById(location.hash.substring(1))'
                       '.getBoundingClientRect().top);')

    def done(self, control):
        """Waits until the action's work on the page is done; what the page
        shows then."""
        self.wait_for(RUNTIME_IN)
        self.wait_for(control.done)
        state = self.js(STATE)
        if state['picture']:
            # Opened once: its picture asked for once.
            state['asked'] = self.gate.count(state['picture'].split('?')[0].rsplit('/', 1)[-1])
        return state

    def after_the_scripts(self, control, how):
        self.open_ready(control.page)
        self.act(how, self.typed_in(control), control.point)
        if not control.leads_to:
            return self.done(control)
        where = self.followed(control)
        return where + (self.anchor_top(),) if '#' in control.leads_to else where

    def before_the_scripts(self, control, how):
        self.open_waiting(control.page)
        self.act(how, self.typed_in(control), control.point)
        if not control.leads_to:
            self.assertFalse(self.js(RUNTIME_IN))
            self.gate.release()
            return self.done(control)
        # Followed at once: the scripts are still held.
        where = self.followed(control)
        self.gate.release()
        return where + (self.anchor_top(),) if '#' in control.leads_to else where

    def same_before_and_after(self, controls):
        """Each control, each way, does before the scripts what it does
        after them, once."""
        for name, control in controls.items():
            for how in control.ways:
                with self.subTest(control=name, how=how):
                    try:
                        later = self.after_the_scripts(control, how)
                        self.new_visitor()
                        early = self.before_the_scripts(control, how)
                    finally:
                        self.new_visitor()
                    self.assertEqual(early, later)
                    if control.leads_to:
                        # Asked for once, and the anchor on target.
                        self.assertEqual(early[1], 1)
                        if len(early) > 2:
                            self.assertEqual(early[2], 0)


class EarlyClicks(WaitingPages):
    fixture = 'every_kind'
    publish = True
    server = 'php'

    def test_every_control_does_before_the_scripts_what_it_does_after(self):
        self.same_before_and_after(CONTROLS)

    def test_two_quick_clicks_do_before_the_scripts_what_they_do_after(self):
        # The control clicked twice; or the first and, once the cart's
        # window it opens lies over the page, the second product's button.
        for name, second in (('add to cart', None), ('sub-menu parent', None),
                             ('add to cart', '.zu-market-prod:nth-of-type(2) + .zu-market-prod-add')):
            control = CONTROLS[name]
            then = lambda: self.element(second) if second else None
            with self.subTest(control=name, then=second):
                try:
                    self.open_ready(control.page)
                    self.act_twice(self.element(control.selector), then())
                    later = self.done(control)
                    self.new_visitor()
                    self.open_waiting(control.page)
                    self.act_twice(self.element(control.selector), then())
                    self.gate.release()
                    self.wait_for(ALL_GIVEN_BACK)
                    early = self.done(control)
                finally:
                    self.new_visitor()
                self.assertEqual(early, later)

    def test_every_pages_inline_loader_is_small(self):
        # The loader's element in the head of every page whose scripts
        # wait; the shop's and the one with every kind that adds a script
        # fetch the most files.
        sizes = {}
        for page in sorted(glob.glob(os.path.join(self.site.output, '*.html'))):
            with open(page, 'rb') as text:
                found = LOADER_ELEMENT.findall(text.read())
            if found:
                self.assertEqual(len(found), 1, page)
                sizes[os.path.basename(page)] = len(found[0])
        for page in FETCHED:
            self.assertIn(page, sizes)
        self.assertEqual({page: size for page, size in sizes.items() if size > INLINE_MOST}, {})

    def test_the_loader_fetches_each_file_of_its_page_once(self):
        for page, names in FETCHED.items():
            with self.subTest(page=page):
                try:
                    self.open_ready(page)
                    asked = [name for name in self.gate.asked() if name.endswith('.js')]
                    self.assertEqual([name for name in set(asked) if asked.count(name) > 1], [])
                    for name in names:
                        self.assertIn(name, asked)
                finally:
                    self.new_visitor()

    def test_scripts_are_fetched_once_the_page_is_read(self):
        # The home page's largest picture does not come while this runs:
        # the page is read, never loaded.
        self.gate.hold(FIRST_SCRIPT, 'garden.png')
        self.driver.get(self.url('index_en.html'))
        asked = self.gate.wait_for(FIRST_SCRIPT, browser.LOAD_TIMEOUT)
        read = self.js('return performance.timing.domContentLoadedEventStart;') / 1000
        self.assertNotEqual(self.js('return document.readyState;'), 'complete')
        self.assertIsNotNone(self.gate.seen('garden.png'))
        # Asked for as the page is read, not seconds later.
        self.assertLess(asked - read, 1.5)

    def test_scripts_are_fetched_once_the_page_has_first_painted(self):
        # What the scripts show, the lightbox, has its style sheet come with
        # them.
        later = ('return performance.getEntriesByType("resource").filter(function (e) {'
                 ' return /\\.js(\\?|$)|fancybox.*\\.css/.test(e.name); })'
                 '.map(function (e) { return [e.name, e.startTime]; });')
        for page in ('index_en.html', 'trelm_shop_en.html', 'trelm_notes_en.html',
                     'trelm_media_en.html'):
            with self.subTest(page=page):
                self.open_ready(page)
                painted = self.js('var p = performance.getEntriesByType("paint");'
                                  ' return p.length ? p[0].startTime : null;')
                self.assertIsNotNone(painted)
                fetched = self.js(later)
                self.assertTrue(fetched)
                for name, start in fetched:
                    self.assertGreaterEqual(start, painted, name)
                # The site's dialog style, asked for without holding up that
                # paint, applies to the screen.
                self.assertEqual(self.js('return [].filter.call(document.styleSheets,'
                                         ' function (s) { return /zu_global_style/.test(s.href)'
                                         ' && matchMedia(s.media.mediaText || "all").matches; })'
                                         '.length;'), 1)
                self.new_visitor()

    def test_nothing_moves_when_the_scripts_arrive(self):
        # Every shift of the page's layout a visitor did not cause, from
        # the moment its scripts are let through; a sound's own controls
        # settle before, once they know its length, scripts or not.
        watch = self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {
            'source': 'window.zuShifts = 0; new PerformanceObserver(function (list) {'
                      ' list.getEntries().forEach(function (e) {'
                      '  if (!e.hadRecentInput) window.zuShifts += e.value; }); })'
                      '.observe({type: "layout-shift", buffered: true});'})
        try:
            pages = sorted(name for name in os.listdir(self.site.output)
                           if name.endswith('_en.html'))
            for page in pages:
                with open(os.path.join(self.site.output, page), encoding='utf-8') as text:
                    if 'ZU_pageLater' not in text.read():
                        continue
                with self.subTest(page=page):
                    self.open_waiting(page)
                    self.wait_for('return [].every.call(document.querySelectorAll("audio"),'
                                  ' function (a) { return a.readyState > 0; })')
                    self.driver.execute_async_script(
                        'var done = arguments[arguments.length - 1];'
                        'requestAnimationFrame(function () { requestAnimationFrame(function () {'
                        ' setTimeout(function () { window.zuShifts = 0; done(); }, 0); }); });')
                    self.gate.release()
                    self.wait_for('return document.readyState === "complete"')
                    self.wait_for(RUNTIME_IN)
                    # Two frames later, what the scripts changed is laid out.
                    shifted = self.driver.execute_async_script(
                        'var done = arguments[arguments.length - 1];'
                        'requestAnimationFrame(function () { requestAnimationFrame(function () {'
                        ' setTimeout(function () { done(window.zuShifts); }, 0); }); });')
                    self.assertEqual(shifted, 0)
                    self.new_visitor()
        finally:
            self.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument', watch)
        # Offline, the map service's script cannot load: no fault of the page.
        self.forget_entries('maps.googleapis.com')

    def test_enter_in_a_form_of_the_authors_does_before_the_scripts_what_it_does_after(self):
        # Enter in each form's first line, the scripts in, then held.
        for name, fields, where in AUTHORS_FORMS:
            with self.subTest(form=name):
                try:
                    self.open_ready('index_en.html')
                    self.press_enter_in_a_form(fields)
                    later = self.sent(where)
                    self.new_visitor()
                    self.open_waiting('index_en.html')
                    self.press_enter_in_a_form(fields)
                    self.assertEqual(self.js('return ZU_pageLoader.kept.length;'), 1)
                    self.gate.release()
                    early = self.sent(where)
                finally:
                    self.new_visitor()
                self.assertEqual(early, later)

    def test_enter_in_a_form_of_the_authors_sends_it_when_the_scripts_fail(self):
        # The loader's shared part in, every other script refused once
        # Enter is kept: as on a page without scripts, the form is sent
        # (or not) as the browser sends it.
        for name, fields, where in AUTHORS_FORMS:
            with self.subTest(form=name):
                try:
                    self.gate.hold_scripts(shared_loader(self))
                    self.driver.get(self.url('index_en.html'))
                    self.gate.wait_for(FIRST_SCRIPT, browser.LOAD_TIMEOUT)
                    self.wait_for('return !!ZU_pageLoader.leave')
                    self.press_enter_in_a_form(fields)
                    self.assertEqual(self.js('return ZU_pageLoader.kept.length;'), 1)
                    self.gate.refuse()
                    self.wait_for('return location.pathname === arguments[0]'
                                  ' && !window.ZU_pageLoader.keeping', browser.LOAD_TIMEOUT, where)
                    self.driver.execute_async_script(
                        'var done = arguments[arguments.length - 1];'
                        'setTimeout(function () { setTimeout(done, 0); }, 0);')
                    self.assertEqual(self.js('return location.pathname;'), where)
                    if where != '/index_en.html':
                        self.assertEqual(self.js('return location.search;'),
                                         '?q=tea' if fields.count('name=') == 1
                                         else '?q=tea&r=')
                finally:
                    self.new_visitor()
        self.forget_entries('status of 404')

    def test_space_on_a_menu_entry_does_before_the_scripts_what_it_does_after(self):
        # An entry of the menu's bar that opens no sub-menu: Space follows
        # it on the live page, and at once while the scripts are held.
        control = CONTROLS['menu entry']
        for when in ('after the scripts', 'before the scripts'):
            with self.subTest(when=when):
                try:
                    if when == 'before the scripts':
                        self.open_waiting(control.page)
                    else:
                        self.open_ready(control.page)
                    self.js('document.querySelector(arguments[0]).focus();', control.selector)
                    ActionChains(self.driver).send_keys(Keys.SPACE).perform()
                    self.assertEqual(self.followed(control), (control.leads_to, 1))
                    if when == 'before the scripts':
                        self.assertFalse(self.js(RUNTIME_IN))
                finally:
                    self.new_visitor()

    def press_enter_in_a_form(self, fields):
        """A form of fields to the contact page put first on the page, the
        forms sent on it counted; "tea" typed in its first line, then
        Enter."""
        self.js('var f = document.createElement("form"); f.action = "trelm_contact_en.html";'
                ' f.innerHTML = arguments[0];'
                ' document.body.insertBefore(f, document.body.firstChild);'
                ' window.zuSent = 0;'
                ' addEventListener("submit", function () { ++window.zuSent; }, true);'
                ' f.querySelector("input").focus();', fields)
        ActionChains(self.driver).send_keys('tea', Keys.ENTER).perform()

    def sent(self, where):
        """Once the browser is at where and every action is given back:
        where it is, with its query, and how often the contact page was
        asked for; on the page itself, how many forms were sent there."""
        self.wait_for('return location.pathname === arguments[0]', browser.LOAD_TIMEOUT, where)
        self.wait_for(RUNTIME_IN)
        self.wait_for(ALL_GIVEN_BACK)
        self.driver.execute_async_script('var done = arguments[arguments.length - 1];'
                                         'setTimeout(function () { setTimeout(done, 0); }, 0);')
        state = [self.js('return location.pathname + location.search;'),
                 self.gate.count('trelm_contact_en.html')]
        if where == '/index_en.html':
            state.append(self.js('return window.zuSent;'))
        return state

    def test_back_to_a_page_left_before_its_scripts(self):
        control = CONTROLS['styled button']
        self.open_waiting(control.page)
        self.act('pointer', self.element(control.selector))
        self.followed(control)
        self.gate.release()
        self.driver.back()
        self.wait_for('return location.pathname === "/" + arguments[0]', browser.LOAD_TIMEOUT,
                      control.page)
        self.wait_for(RUNTIME_IN)
        # It works as any page does.
        self.act('pointer', self.element(control.selector))
        self.followed(control)

    def test_plain_links_work_and_nothing_loops_when_the_scripts_fail(self):
        # Every script held, so that none runs before it is refused.
        self.gate.hold_scripts()
        self.driver.get(self.url('trelm_chairs_en.html'))
        self.gate.wait_for(FIRST_SCRIPT, browser.LOAD_TIMEOUT)
        # A click that waits for the scripts, which never come.
        self.act('pointer', self.element(CONTROLS['author\'s script'].selector))
        self.gate.refuse()
        # Given back as the page without its scripts does it: the author's
        # script runs, once; and the page answers.
        self.wait_for('return document.body.getAttribute("data-counted") === "1"')
        self.act('pointer', self.element(CONTROLS['author\'s script'].selector))
        self.wait_for('return document.body.getAttribute("data-counted") === "2"')
        # A control that needs the scripts does nothing; links still lead.
        self.act('pointer', self.element(CONTROLS['blog button'].selector))
        self.assertEqual(self.js('return location.pathname;'), '/trelm_chairs_en.html')
        self.act('pointer', self.element(CONTROLS['pictogram button'].selector))
        self.followed(CONTROLS['pictogram button'])
        # The scripts refused, on the page left and on the page reached.
        self.new_visitor()
        self.forget_entries('status of 404')

    def test_an_album_thumbnail_leads_to_its_picture_when_the_scripts_fail(self):
        control = CONTROLS['album thumbnail']
        for how in control.ways:
            with self.subTest(how=how):
                try:
                    self.gate.hold_scripts()
                    self.driver.get(self.url(control.page))
                    self.gate.wait_for(FIRST_SCRIPT, browser.LOAD_TIMEOUT)
                    self.act(how, self.element(control.selector))
                    self.gate.refuse()
                    # As a plain link: the large picture, once.
                    self.wait_for('return /^\\/zu_album_p\\/[^\\/]+\\/big_sea\\.png$/'
                                  '.test(location.pathname)', browser.LOAD_TIMEOUT)
                    self.assertEqual(self.gate.count('big_sea.png'), 1)
                finally:
                    self.new_visitor()
        self.forget_entries('status of 404')

    def test_a_lightbox_links_script_runs_when_only_the_runtime_fails(self):
        # A click on a lightbox picture whose link runs its author's script,
        # kept while every script is held; the loader's shared file comes,
        # the rest is refused: given back as on a page without scripts, the
        # script runs once and the link leads to the large picture.
        control = CONTROLS['lightbox picture']
        try:
            self.gate.hold(shared_loader(self), *EVERY_SCRIPT + tuple(
                name for name in os.listdir(self.site.output)
                if name.startswith('zu_common_messages_')))
            self.driver.get(self.url(control.page))
            self.gate.wait_for(FIRST_SCRIPT, browser.LOAD_TIMEOUT)
            self.js('document.querySelector(arguments[0]).closest("a").setAttribute("onclick",'
                    ' "zuLaunchFunction(function(){ document.body.setAttribute(\'data-counted\','
                    ' (+document.body.getAttribute(\'data-counted\') + 1) + \'\'); })");',
                    control.selector)
            big = self.js('return new URL(document.querySelector(arguments[0]).closest("a")'
                          '.href).pathname;', control.selector)
            self.act('pointer', self.element(control.selector))
            self.assertEqual(self.js('return ZU_pageLoader.kept.length;'), 1)
            self.gate.let_through(shared_loader(self))
            self.wait_for('return !!ZU_pageLoader.leave')
            # The page stays until it is given back; then it is left.
            self.js('window.addEventListener("pagehide", function () {'
                    ' sessionStorage.zuLaunched = document.body.getAttribute("data-counted"); });')
            self.gate.refuse()
            self.wait_for('return location.pathname === arguments[0]', browser.LOAD_TIMEOUT, big)
            self.assertEqual(self.js('return sessionStorage.zuLaunched;'), '1')
            self.assertEqual(self.gate.count(big.rsplit('/', 1)[-1]), 1)
        finally:
            self.new_visitor()
        self.forget_entries('status of 404')

    def test_the_visitors_own_code_waits_for_the_runtime(self):
        # The page shows while its scripts are held, without the code
        # (test_own_code tells what the code does once it is in).
        self.open_waiting('trelm_notes_en.html')
        self.assertEqual(self.js('return document.getElementById("notes-count");'), None)
        self.gate.release()
        for how in ('pointer', 'enter', 'tap'):
            with self.subTest(how=how):
                self.open_ready('trelm_notes_en.html')
                self.act(how, self.element('#notes-count'))
                self.wait_for('return document.getElementById("notes-count")'
                              '.getAttribute("data-clicks") === "1"')
                self.assertEqual(self.js('return document.getElementById("notes-picture")'
                                         '.getAttribute("data-seen");'), 'yes')
            self.new_visitor()


class EarlyAlbumPictures(WaitingPages):
    fixture = 'gallery'

    def test_a_single_picture_does_before_the_scripts_what_it_does_after(self):
        self.same_before_and_after(SINGLE_PICTURES)
