"""What a page whose scripts are late shows and says of what waits, and
when it stops.

The every-kind site is served by php-cli behind the test's own router
(scriptgate.ScriptGate). On the shop page, while the page's scripts are
held, the visitor adds an article and then follows a menu entry, which
the router answers without content (204) or as a download: the browser
does not leave. Whether the link is followed once the loader's bound on
a link's wait has passed (the scripts still held), once the scripts fail
or once they come, the page stops saying that it leaves as the link is
followed, and the page stays.

A control used before the scripts that waits for them and adds nothing
(a product's window, the cart, a blog's comments, a search) shows it is taken:
a screen reader is told so within a second by the page's live region,
and told that the page leaves once a link is followed after it; axe
finds nothing serious then. Once the action is done, nothing is said."""

import os
import shutil
import tempfile
import time

import browser
from test_accessibility import axe_serious
from test_early_clicks import ALL_GIVEN_BACK, FIRST_SCRIPT, RUNTIME_IN, WaitingPages
from test_early_leaving import CART, CART_BUTTON, CONTACT, SHOP_PAGE
from test_early_order import shared_loader

# The bound on a link's wait, in milliseconds, which the test sets.
LEAVE_BOUND = 1500
# Seconds within which the page says or stops saying it.
AT_ONCE = 1
LEAVING = 'return document.documentElement.classList.contains("zu-leaving")'
# The texts of the page's live regions that are shown (to a screen
# reader: what it is told).
SAID = ('return [].map.call(document.querySelectorAll("[role=status], [aria-live]"),'
        ' function (e) { return e.innerText.trim(); }).filter(function (t) { return t; });')
TAKING_YOU = 'Taking you to the page you asked for\u2026'
WAITING = 'Waiting for the page to finish loading\u2026'
ADDING = 'Adding Tea pot to your cart\u2026'
# How the router answers the link followed: the browser stays.
STAYING_ANSWERS = {
    'no content': (204, {}),
    'download': (200, {'Content-Type': 'application/octet-stream',
                       'Content-Disposition': 'attachment; filename="contact.bin"'}),
}
# page, control: used before the scripts, they wait for them and add
# nothing.
WAITING_CONTROLS = {
    'product': (SHOP_PAGE, '.zu-market-prod .zu-market-prod-title'),
    'cart': (SHOP_PAGE, CART_BUTTON),
    'blog button': ('trelm_chairs_en.html', '.zu-blog.zu-js-action .zu-button'),
    'search button': ('index_en.html', '.zu-search-engine .zu-button'),
}
# What axe judges of a page while a control is taken: all but that
# control, whose look fades while it waits.
BUT_WHAT_IS_TAKEN = '{exclude: [["[aria-busy=\\"true\\"]"]]}'


class EarlyWordsAndBar(WaitingPages):
    fixture = 'every_kind'
    publish = True
    server = 'php'

    def setUp(self):
        super().setUp()
        self.downloads = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.downloads, True)
        self.save_downloads()

    def save_downloads(self):
        """The browser saves what it downloads in self.downloads."""
        self.driver.execute_cdp_cmd('Browser.setDownloadBehavior',
                                    {'behavior': 'allow', 'downloadPath': self.downloads})

    def says(self, expected):
        """Waits, at most AT_ONCE, until the live regions say expected."""
        try:
            self.wait_for('var said = (function () {' + SAID + '})(), e = arguments[0];'
                          ' return said.length === e.length'
                          ' && said.every(function (t, i) { return t === e[i]; });',
                          AT_ONCE, expected)
        except AssertionError:
            pass
        self.assertEqual(self.js(SAID), expected)

    def test_a_link_the_browser_does_not_leave_for_ends_the_bar(self):
        # Once the link is followed, every command would wait for the
        # page's load.
        self.without_load_waits()
        self.save_downloads()
        self.on_every_page('window.ZU_leaveBound = %d;' % LEAVE_BOUND)
        for answer, (status, headers) in STAYING_ANSWERS.items():
            for scripts in ('held past the bound', 'refused', 'in'):
                with self.subTest(answer=answer, scripts=scripts):
                    try:
                        self.gate.answer(status, headers, 'trelm_contact_en.html')
                        if scripts == 'refused':
                            # None runs before they are refused.
                            self.gate.hold_scripts(shared_loader(self))
                            self.driver.get(self.url(SHOP_PAGE))
                            self.gate.wait_for(FIRST_SCRIPT, browser.LOAD_TIMEOUT)
                        else:
                            self.open_waiting(SHOP_PAGE)
                        self.add_then_leave('pointer', CONTACT)
                        self.assertTrue(self.js(LEAVING))
                        if scripts == 'refused':
                            self.gate.refuse()
                        elif scripts == 'in':
                            self.gate.let_through(FIRST_SCRIPT)
                        self.gate.wait_for('trelm_contact_en.html',
                                           LEAVE_BOUND / 1000 + browser.LOAD_TIMEOUT)
                        self.wait_for('return !(function () {' + LEAVING + '})();', AT_ONCE)
                        if answer == 'download':
                            self.wait_for_download()
                        self.assertEqual(self.js('return location.pathname;'), '/' + SHOP_PAGE)
                        if scripts == 'in':
                            self.wait_for(ALL_GIVEN_BACK)
                            self.assertEqual(self.js(CART), [['Tea pot', 1]])
                        self.assertFalse(self.js(LEAVING))
                        # The article still waits for the scripts held.
                        self.assertEqual(self.js(SAID),
                                         [ADDING] if scripts == 'held past the bound' else [])
                    finally:
                        self.new_visitor()
        self.forget_entries('status of 404')

    def wait_for_download(self):
        """Waits until the browser has saved the answer the link got."""
        end = time.time() + browser.LOAD_TIMEOUT
        while time.time() < end:
            if os.path.exists(os.path.join(self.downloads, 'contact.bin')):
                return
            time.sleep(0.05)
        self.fail('nothing was downloaded')

    def test_a_control_taken_is_said_and_so_is_the_link_after_it(self):
        for name, (page, control) in WAITING_CONTROLS.items():
            for then in ('stays', 'follows a link'):
                with self.subTest(control=name, then=then):
                    try:
                        self.open_waiting(page)
                        self.act('pointer', self.element(control))
                        self.assertEqual(self.js('return ZU_pageLoader.kept.length;'), 1)
                        self.says([WAITING])
                        if then == 'follows a link':
                            self.act('pointer', self.element(CONTACT))
                            self.says([TAKING_YOU, WAITING])
                        self.assertEqual(axe_serious(self, BUT_WHAT_IS_TAKEN), [])
                        self.gate.release()
                        if then == 'stays':
                            self.wait_for(RUNTIME_IN)
                            self.wait_for(ALL_GIVEN_BACK)
                            self.says([])
                        else:
                            self.wait_for('return location.pathname === arguments[0]',
                                          browser.LOAD_TIMEOUT, '/trelm_contact_en.html')
                    finally:
                        self.new_visitor()

    def test_an_article_then_a_link_says_both(self):
        # The article's own status line says what it adds; the link, that
        # the page leaves: nothing is said twice.
        self.open_waiting(SHOP_PAGE)
        self.add_then_leave('pointer', CONTACT)
        self.says([ADDING, TAKING_YOU])
        self.assertEqual(axe_serious(self, BUT_WHAT_IS_TAKEN), [])
