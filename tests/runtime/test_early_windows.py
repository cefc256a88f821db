"""A window a visitor asks for on a page whose scripts are still on their
way, in a browser that blocks the windows nobody asked for.

The early shop's "Window" button opens the other page in a new window
after its author's script (which counts its runs on the page's body). Its
click, made while the scripts are held by the test's router
(scriptgate.ScriptGate), opens the window at once, however long the
scripts take, and the author's script runs once they are in, behind an
article added before it too; when they fail, it runs as on a page without
scripts. A call of the runtime's link
function that the page's own code makes before the scripts is kept the
same way. A program-written link clicked with Ctrl held opens in a new
tab at the click, before the scripts and after them, and the page stays;
its author's script runs once. A link of the author's or of the program
to this window by a name of its own (its top, its parent, itself, its
name) waits behind an article added before it, or for its author's
script, as one of no target. A link of no target, on a page whose
author's block makes another window its base target, opens that window
at the click, and so does a link to "_blank" whatever this window is
named.

An article added before the scripts on a page then left is kept for the
next page with the shop; a window opened meanwhile holds a copy of the
session's storage, and so a copy of what was kept: whichever window
reaches the shop first, the article is in the cart once, the page left
once the loader's shared part had come or before (its own part alone
kept the article then)."""

import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import browser
from test_early_clicks import (ADD, FIRST_SCRIPT, RUNTIME_IN, SHOP_DATA, WaitingPages,
                               shared_loader)
from test_early_leaving import CART

PAGE = 'index_en.html'
WINDOW_BUTTON = '.zu-button-link[onclick*="\'targ\'"] .zu-button'
OTHER_PAGE = '/trelm_other_en.html'
COUNTED = 'return document.body.getAttribute("data-counted")'
# The browser no longer takes what the page does for the visitor's doing:
# a window it opens now is one nobody asked for.
ACTIVATION_OVER = 'return !navigator.userActivation.isActive'
# The other page's button back to the shop, a program-written link.
SHOP_BUTTON = 'a.zu-button[href="index_en.html"]'
# The loader's shared part has come and run: it runs as it comes, before
# any other script, and a page's tasks turn twice meanwhile.
SHARED_IN = ('return performance.getEntriesByType("resource").some(function (e) {'
             ' return e.name.indexOf("/zu_page_loader_") !== -1 && e.responseEnd > 0; })')
TWO_TURNS = ('var done = arguments[arguments.length - 1];'
             'setTimeout(function () { setTimeout(done, 0); }, 0);')
# What the page's loader kept for the next pages with the shop.
KEPT_FOR_THE_NEXT = 'return sessionStorage.getItem("zuKept");'


class EarlyWindows(WaitingPages):
    fixture = 'early_shop'
    publish = True
    server = 'php'
    popups_blocked = True

    def tearDown(self):
        self.tearDownWindows()
        super().tearDown()

    def tearDownWindows(self):
        """Only the page's own window stays."""
        page = self.driver.window_handles[0]
        for handle in self.driver.window_handles[1:]:
            self.driver.switch_to.window(handle)
            self.driver.close()
        self.driver.switch_to.window(page)

    def windows(self):
        """The addresses of the windows other than the page's own."""
        page = self.driver.current_window_handle
        addresses = []
        for handle in self.driver.window_handles:
            if handle == page:
                continue
            self.driver.switch_to.window(handle)
            self.wait_for('return location.pathname !== "blank" '
                          '&& document.readyState !== "loading"')
            addresses.append(self.js('return location.pathname;'))
        self.driver.switch_to.window(page)
        return addresses

    def test_a_window_asked_for_opens_at_the_click(self):
        self.open_waiting(PAGE)
        self.act('pointer', self.element(WINDOW_BUTTON))
        # Long after the click, the scripts come.
        self.wait_in_page(ACTIVATION_OVER)
        self.gate.release()
        self.wait_for(RUNTIME_IN)
        self.wait_for(COUNTED + ' === "1"')
        self.assertEqual(self.windows(), [OTHER_PAGE])

    def test_a_link_to_this_window_by_a_name_of_its_own_waits_behind_what_was_kept(self):
        # An article kept for the scripts, then a link to another page in
        # this window, named as the window's top, its parent, itself or
        # its own name: the author's, or one the program writes (whose
        # call names the window, with the author's script or without):
        # the page stays until the article is in the cart, then leaves
        # once, the author's script run once. A name that only starts as
        # "_blank" does is a window's name like any other.
        for kind in ('author', 'program', 'program with script'):
            for target in ('_top', '_parent', '_self', 'shopping', '_blankx'):
                with self.subTest(link=kind, target=target):
                    try:
                        self.open_waiting(PAGE)
                        self.put_a_link(kind, target)
                        if target == '_blankx':
                            self.js('window.name = arguments[0];', target)
                        self.act('pointer', self.element(ADD))
                        self.act('pointer', self.element('#authors'))
                        self.assertEqual(
                            self.js('return [location.pathname, ZU_pageLoader.kept.length,'
                                    ' sessionStorage.getItem("zuRan")];'),
                            ['/' + PAGE, 2, None])
                        self.gate.release()
                        self.wait_for('return location.pathname === arguments[0]',
                                      browser.LOAD_TIMEOUT, OTHER_PAGE)
                        self.wait_for(RUNTIME_IN)
                        self.assertEqual([len(self.js(CART)),
                                          self.gate.count(OTHER_PAGE.lstrip('/')),
                                          self.js('return sessionStorage.getItem("zuRan");')],
                                         [1, 1, '1' if kind == 'program with script' else None])
                        self.assertEqual(self.windows(), [])
                    finally:
                        self.js('window.name = ""; sessionStorage.removeItem("zuRan");')
                        self.new_visitor()

    def test_a_link_to_this_window_with_the_authors_script_runs_it_as_it_leaves(self):
        # Nothing kept before it: the link the program writes to this
        # window by a name of its own waits for the scripts as one of no
        # target does, to run its author's script once before it leaves;
        # where the scripts fail, it runs as on a page without them. So it
        # does where the page's own part alone takes the click: the
        # loader's shared part still on its way, or never to come. A name
        # that only starts as "_blank" does is a window's name like any
        # other.
        for target in ('_top', 'shopping', '_blankx'):
            for scripts in ('in', 'refused', 'in, the shared part late', 'all refused'):
                with self.subTest(target=target, scripts=scripts):
                    try:
                        if scripts == 'in':
                            self.open_waiting(PAGE)
                        elif scripts == 'in, the shared part late':
                            self.gate.hold(shared_loader(self), FIRST_SCRIPT)
                            self.driver.get(self.url(PAGE))
                            self.gate.wait_for(shared_loader(self), browser.LOAD_TIMEOUT)
                        elif scripts == 'all refused':
                            self.gate.hold_scripts()
                            self.driver.get(self.url(PAGE))
                            self.gate.wait_for(shared_loader(self), browser.LOAD_TIMEOUT)
                        else:
                            # The loader's shared part in, the others held.
                            self.gate.hold_scripts(shared_loader(self))
                            self.driver.get(self.url(PAGE))
                            self.gate.wait_for(FIRST_SCRIPT, browser.LOAD_TIMEOUT)
                            self.wait_for('return !!ZU_pageLoader.leave')
                        self.put_a_link('program with script', target)
                        if target == '_blankx':
                            self.js('window.name = arguments[0];', target)
                        self.act('pointer', self.element('#authors'))
                        self.driver.execute_async_script(TWO_TURNS)
                        self.assertEqual(self.js('return [location.pathname,'
                                                 ' sessionStorage.getItem("zuRan")];'),
                                         ['/' + PAGE, None])
                        if scripts.startswith('in'):
                            self.gate.release()
                        else:
                            self.gate.refuse()
                        self.wait_for('return location.pathname === arguments[0]',
                                      browser.LOAD_TIMEOUT, OTHER_PAGE)
                        self.wait_for('return document.readyState === "complete"')
                        self.assertEqual([self.gate.count(OTHER_PAGE.lstrip('/')),
                                          self.js('return sessionStorage.getItem("zuRan");')],
                                         [1, '1'])
                        self.assertEqual(self.windows(), [])
                    finally:
                        self.js('window.name = ""; sessionStorage.removeItem("zuRan");')
                        self.new_visitor()
        self.forget_entries('status of 404')

    def test_a_link_with_the_authors_script_clicked_twice_runs_it_once(self):
        # An impatient visitor's two clicks, a double click's interval
        # apart, on a link the program writes with its author's script,
        # to this window by no name or by one of its own, before the
        # scripts (the loader's shared part in, or not yet): one action,
        # the script run once, the page left once.
        for target in (None, '_top', 'shopping'):
            for shared in ('in', 'late'):
                with self.subTest(target=target, shared=shared):
                    try:
                        if shared == 'in':
                            self.open_waiting(PAGE)
                        else:
                            self.gate.hold(shared_loader(self), FIRST_SCRIPT)
                            self.driver.get(self.url(PAGE))
                            self.gate.wait_for(shared_loader(self), browser.LOAD_TIMEOUT)
                        self.put_a_link('program with script', target)
                        self.act_twice(self.element('#authors'))
                        self.assertEqual(self.js('return location.pathname;'), '/' + PAGE)
                        self.gate.release()
                        self.wait_for('return location.pathname === arguments[0]',
                                      browser.LOAD_TIMEOUT, OTHER_PAGE)
                        self.wait_for(RUNTIME_IN)
                        self.assertEqual([self.js('return sessionStorage.getItem("zuRan");'),
                                          self.gate.count(OTHER_PAGE.lstrip('/'))], ['1', 1])
                    finally:
                        self.js('window.name = ""; sessionStorage.removeItem("zuRan");')
                        self.new_visitor()

    def test_a_link_to_the_pages_base_target_opens_it_at_the_click(self):
        # An article kept for the scripts, then a link of the author's with
        # no target of its own (none, or an empty one), on a page whose
        # author's block sets the base target another window: the window
        # opens at the click, long before the scripts, and the page stays;
        # a link's own target to this window waits behind the article.
        rows = (('no target', None, 'a window'), ('an empty target', '', 'a window'),
                ('its own target this window', '_self', 'this window'))
        for name, target, goes_to in rows:
            with self.subTest(link=name):
                try:
                    self.open_waiting(PAGE)
                    self.js('var block = document.createElement("div");'
                            ' block.innerHTML = "<base target=_blank>";'
                            ' document.body.appendChild(block);')
                    self.put_a_link('author', target)
                    self.act('pointer', self.element(ADD))
                    self.act('pointer', self.element('#authors'))
                    # Past the click a window would be blocked, and a page
                    # that goes on without its article would have gone.
                    self.wait_in_page(ACTIVATION_OVER)
                    if goes_to == 'a window':
                        self.assertEqual(self.windows(), [OTHER_PAGE])
                        self.assertEqual(self.js('return location.pathname;'), '/' + PAGE)
                    else:
                        # Kept behind the article, no window opened.
                        self.assertEqual([self.js('return [location.pathname,'
                                                  ' ZU_pageLoader.kept.length];'),
                                          self.windows()], [['/' + PAGE, 2], []])
                    self.gate.release()
                    if goes_to == 'a window':
                        self.wait_for(RUNTIME_IN)
                        self.wait_for('return quilloraMarket.cart.lines().length === 1')
                        self.assertEqual(self.windows(), [OTHER_PAGE])
                    else:
                        self.wait_for('return location.pathname === arguments[0]',
                                      browser.LOAD_TIMEOUT, OTHER_PAGE)
                        self.wait_for(RUNTIME_IN)
                        self.assertEqual([len(self.js(CART)), self.windows()], [1, []])
                    self.assertEqual(self.gate.count(OTHER_PAGE.lstrip('/')), 1)
                finally:
                    self.tearDownWindows()
                    self.new_visitor()

    def test_a_link_to_a_new_window_opens_it_whatever_this_window_is_named(self):
        # "_blank" asks for a new window whatever any window is named: a
        # page's script may name its own window so (window.name carries
        # what it likes). An article kept for the scripts, then a link to
        # a new window, the author's or one the program writes (with its
        # author's script, which runs once): the window opens at the
        # click, before the loader's shared part has come, once it is in,
        # or once the runtime is in and the shop's data are on their way,
        # and the page stays.
        rows = [(kind, target, scripts) for kind, target in (
                    ('author', '_blank'), ('program with script', '_blank'),
                    ('program with script', '_BLANK'))
                for scripts in ('held', 'held, the shared part late', "in, the shop's data held")]
        for kind, target, scripts in rows:
            with self.subTest(link=kind, target=target, scripts=scripts):
                try:
                    if scripts == 'held':
                        self.open_waiting(PAGE)
                    elif scripts == 'held, the shared part late':
                        self.gate.hold(shared_loader(self), FIRST_SCRIPT)
                        self.driver.get(self.url(PAGE))
                        self.gate.wait_for(shared_loader(self), browser.LOAD_TIMEOUT)
                    else:
                        self.gate.hold(*SHOP_DATA)
                        self.driver.get(self.url(PAGE))
                        self.wait_for(RUNTIME_IN)
                    self.put_a_link(kind, target)
                    self.js('window.name = arguments[0];', target)
                    self.act('pointer', self.element(ADD))
                    self.assertEqual(self.js('return ZU_pageLoader.kept.length;'), 1)
                    self.act('pointer', self.element('#authors'))
                    self.wait_in_page(ACTIVATION_OVER)
                    self.assertEqual([self.windows(), self.js('return location.pathname;')],
                                     [[OTHER_PAGE], '/' + PAGE])
                    self.gate.release()
                    self.wait_for(RUNTIME_IN)
                    self.wait_for('return quilloraMarket.cart.lines().length === 1')
                    self.assertEqual([self.windows(), self.gate.count(OTHER_PAGE.lstrip('/'))],
                                     [[OTHER_PAGE], 1])
                    if kind != 'author':
                        self.wait_for('return sessionStorage.getItem("zuRan") === "1"')
                finally:
                    self.tearDownWindows()
                    self.js('window.name = ""; sessionStorage.removeItem("zuRan");')
                    self.new_visitor()

    def put_a_link(self, kind, target):
        """A link to the other page, first on the page, of the window named
        "shopping": the author's, with target (None: none); or as the
        program writes one to that target (None: none), whose author's
        script, with kind "program with script", counts its runs in the
        session's storage ("zuRan")."""
        script = ("'js':function(){sessionStorage.setItem('zuRan',"
                  " String(Number(sessionStorage.getItem('zuRan') || 0) + 1));}")
        parameters = [] if target is None else ["'targ':'%s'" % target]
        if kind == 'program with script':
            parameters.append(script)
        call = "return zuOnClick('%s',{%s})" % (OTHER_PAGE.lstrip('/'), ','.join(parameters))
        self.js('window.name = "shopping"; var a = document.createElement("a");'
                ' a.id = "authors"; a.href = arguments[0]; a.textContent = "Other";'
                ' if (arguments[2] !== "author") a.setAttribute("onclick", arguments[3]);'
                ' else if (arguments[1] !== null) a.target = arguments[1];'
                ' document.body.insertBefore(a, document.body.firstChild);',
                OTHER_PAGE.lstrip('/'), target, kind, call)

    def test_a_window_asked_for_behind_a_kept_action_opens_at_the_click(self):
        # An article kept for the scripts, then the window: it does not
        # leave the page, so it does not wait.
        self.open_waiting(PAGE)
        self.act('pointer', self.element('.zu-market-prod + .zu-market-prod-add'))
        self.act('pointer', self.element(WINDOW_BUTTON))
        self.wait_in_page(ACTIVATION_OVER)
        self.assertEqual(self.windows(), [OTHER_PAGE])
        self.gate.release()
        self.wait_for(RUNTIME_IN)
        self.wait_for(COUNTED + ' === "1"')
        self.wait_for('return quilloraMarket.cart.lines().length === 1')
        self.assertEqual(self.windows(), [OTHER_PAGE])

    def test_the_authors_script_runs_when_the_scripts_fail(self):
        self.gate.hold_scripts()
        self.driver.get(self.url(PAGE))
        self.gate.wait_for(FIRST_SCRIPT, browser.LOAD_TIMEOUT)
        self.act('pointer', self.element(WINDOW_BUTTON))
        self.gate.refuse()
        self.wait_for(COUNTED + ' === "1"')
        self.assertEqual(self.windows(), [OTHER_PAGE])
        self.new_visitor()
        self.forget_entries('status of 404')

    def test_a_call_of_the_pages_own_code_waits_for_the_scripts(self):
        call = ('zuOnClick("", {js: function () { document.body.setAttribute("data-counted",'
                ' String(Number(document.body.getAttribute("data-counted") || 0) + 1)); }});')
        for fate in ('in', 'refused'):
            with self.subTest(scripts=fate):
                try:
                    self.gate.hold_scripts()
                    self.driver.get(self.url(PAGE))
                    self.gate.wait_for(FIRST_SCRIPT, browser.LOAD_TIMEOUT)
                    self.js(call)
                    self.assertIsNone(self.js(COUNTED))
                    if fate == 'in':
                        self.gate.release()
                        self.wait_for(RUNTIME_IN)
                    else:
                        self.gate.refuse()
                    self.wait_for(COUNTED + ' === "1"')
                finally:
                    self.new_visitor()
        self.forget_entries('status of 404')

    def test_a_link_clicked_with_ctrl_opens_in_a_new_tab(self):
        # A program-written button, without its author's script or with
        # it (which runs once, the scripts in), clicked with Ctrl held:
        # before the scripts (the loader's shared part in, or not yet),
        # once they are in, or once they all failed; the link without
        # the script by Ctrl and Enter too, on it focused.
        rows = [(page, button, scripts, how)
                for page, button, ways in ((OTHER_PAGE, SHOP_BUTTON, ('pointer', 'enter')),
                                           ('/' + PAGE, WINDOW_BUTTON, ('pointer',)))
                for scripts in ('held', 'held, the shared part too', 'in', 'all refused')
                for how in ways]
        for page, button, scripts, how in rows:
            with self.subTest(button=button, scripts=scripts, how=how):
                try:
                    if scripts == 'held':
                        self.open_waiting(page.lstrip('/'))
                        self.wait_for(SHARED_IN)
                        self.driver.execute_async_script(TWO_TURNS)
                    elif scripts == 'held, the shared part too':
                        self.gate.hold(shared_loader(self), FIRST_SCRIPT)
                        self.driver.get(self.url(page.lstrip('/')))
                        self.gate.wait_for(shared_loader(self), browser.LOAD_TIMEOUT)
                    elif scripts == 'all refused':
                        self.gate.hold_scripts()
                        self.driver.get(self.url(page.lstrip('/')))
                        self.gate.wait_for(shared_loader(self), browser.LOAD_TIMEOUT)
                        self.gate.refuse()
                        self.wait_for('return !ZU_pageLoader.keeping')
                    else:
                        self.open_ready(page.lstrip('/'))
                    if how == 'pointer':
                        ActionChains(self.driver).key_down(Keys.CONTROL) \
                            .click(self.element(button)).key_up(Keys.CONTROL).perform()
                    else:
                        self.js('arguments[0].focus();', self.element(button))
                        ActionChains(self.driver).key_down(Keys.CONTROL) \
                            .send_keys(Keys.ENTER).key_up(Keys.CONTROL).perform()
                    end = time.time() + browser.LOAD_TIMEOUT
                    while len(self.driver.window_handles) < 2 and time.time() < end:
                        time.sleep(0.05)
                    opened = '/index_en.html' if button == SHOP_BUTTON else OTHER_PAGE
                    self.assertEqual(self.windows(), [opened])
                    self.gate.release()
                    if scripts != 'all refused':
                        self.wait_for(RUNTIME_IN)
                    if button == WINDOW_BUTTON:
                        self.wait_for(COUNTED + ' === "1"')
                    self.driver.execute_async_script(TWO_TURNS)
                    self.assertEqual([self.js('return location.pathname;'), self.windows(),
                                      self.js(COUNTED)],
                                     [page, [opened], None if button == SHOP_BUTTON else '1'])
                finally:
                    self.tearDownWindows()
                    self.new_visitor()
        self.forget_entries('status of 404')

    def test_a_link_with_the_authors_script_clicked_with_ctrl_opens_in_a_new_tab(self):
        # A program-written link whose author's script waits for the
        # scripts, clicked with Ctrl held, before them: its page opens in a
        # new tab at the click, as once they are in, and the page stays;
        # the author's script runs once, once they are in or where they
        # fail. So it does where the loader's shared part comes late, even
        # once the browser no longer takes what the page does for the
        # visitor's doing, or never comes.
        late = ('in, the shared part late', 'in, the shared part past the moment')
        for scripts in ('in', 'refused', 'all refused') + late:
            with self.subTest(scripts=scripts):
                try:
                    if scripts == 'in':
                        self.open_waiting(PAGE)
                    elif scripts in late:
                        self.gate.hold(shared_loader(self), FIRST_SCRIPT)
                        self.driver.get(self.url(PAGE))
                        self.gate.wait_for(shared_loader(self), browser.LOAD_TIMEOUT)
                    elif scripts == 'all refused':
                        self.gate.hold_scripts()
                        self.driver.get(self.url(PAGE))
                        self.gate.wait_for(shared_loader(self), browser.LOAD_TIMEOUT)
                    else:
                        self.gate.hold_scripts(shared_loader(self))
                        self.driver.get(self.url(PAGE))
                        self.gate.wait_for(FIRST_SCRIPT, browser.LOAD_TIMEOUT)
                        self.wait_for('return !!ZU_pageLoader.leave')
                    self.put_a_link('program with script', None)
                    ActionChains(self.driver).key_down(Keys.CONTROL) \
                        .click(self.element('#authors')).key_up(Keys.CONTROL).perform()
                    if scripts == 'in, the shared part late':
                        self.gate.let_through(shared_loader(self))
                        self.wait_for('return !!ZU_pageLoader.leave')
                    # Once the browser no longer opens a window for it,
                    # the scripts come or fail.
                    self.wait_in_page(ACTIVATION_OVER)
                    if scripts == 'in, the shared part past the moment':
                        self.gate.let_through(shared_loader(self))
                        self.wait_for('return !!ZU_pageLoader.leave')
                    if not scripts.endswith('refused'):
                        self.assertEqual(self.windows(), [OTHER_PAGE])
                        self.gate.release()
                        self.wait_for(RUNTIME_IN)
                    else:
                        self.gate.refuse()
                        self.wait_for('return !ZU_pageLoader.keeping')
                    self.wait_for('return sessionStorage.getItem("zuRan") === "1"')
                    self.driver.execute_async_script(TWO_TURNS)
                    self.assertEqual([self.js('return location.pathname;'), self.windows(),
                                      self.js('return sessionStorage.getItem("zuRan");')],
                                     ['/' + PAGE, [OTHER_PAGE], '1'])
                finally:
                    self.tearDownWindows()
                    self.js('window.name = ""; sessionStorage.removeItem("zuRan");')
                    self.new_visitor()
        self.forget_entries('status of 404')

    def test_an_article_kept_for_the_next_pages_is_added_once_in_any_window(self):
        # Which window reaches the shop first, and whether the page was
        # left (reloaded) once the loader's shared part had come or before
        # (the page's own part alone kept the article then).
        rows = [(first, left) for left in ('after the shared part', 'before the shared part')
                for first in ('this window', 'the window opened')]
        for first, left in rows:
            with self.subTest(first=first, left=left):
                try:
                    # Added before the scripts, then the page reloaded: the
                    # article is kept for the next page with the shop,
                    # this one with its scripts held again.
                    if left == 'before the shared part':
                        self.gate.hold(shared_loader(self), FIRST_SCRIPT)
                        self.driver.get(self.url(PAGE))
                        self.gate.wait_for(shared_loader(self), browser.LOAD_TIMEOUT)
                    else:
                        self.open_waiting(PAGE)
                    self.act('pointer', self.element(ADD))
                    self.assertEqual(self.js('return ZU_pageLoader.kept.length;'), 1)
                    self.driver.refresh()
                    self.wait_for('return location.pathname === "/" + arguments[0]'
                                  ' && document.readyState !== "loading"',
                                  browser.LOAD_TIMEOUT, PAGE)
                    if left == 'before the shared part':
                        self.gate.let_through(shared_loader(self))
                        self.wait_for('return !!ZU_pageLoader.leave')
                    self.assertIsNotNone(self.js(KEPT_FOR_THE_NEXT))
                    self.assertFalse(self.js(RUNTIME_IN))
                    self.act('pointer', self.element(WINDOW_BUTTON))
                    self.assertEqual(self.windows(), [OTHER_PAGE])
                    this = self.driver.current_window_handle
                    opened = [h for h in self.driver.window_handles if h != this][0]
                    # This window goes on to a page without the shop too.
                    self.driver.get(self.url(OTHER_PAGE.lstrip('/')))
                    self.gate.release()
                    self.wait_for(RUNTIME_IN)
                    order = [this, opened] if first == 'this window' else [opened, this]
                    carts = []
                    for handle in order:
                        self.driver.switch_to.window(handle)
                        self.wait_for(RUNTIME_IN)
                        self.assertIsNotNone(self.js(KEPT_FOR_THE_NEXT))
                        self.driver.get(self.url(PAGE))
                        self.wait_for(browser.STARTED)
                        carts.append([qty for _, qty in self.js(CART)])
                    self.driver.switch_to.window(this)
                    self.assertEqual(carts, [[1], [1]])
                finally:
                    self.driver.switch_to.window(self.driver.window_handles[0])
                    self.tearDownWindows()
                    self.new_visitor()
