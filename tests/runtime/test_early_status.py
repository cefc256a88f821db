"""A link that waits for an article on its way to the cart says so at
once, and the article is in the cart of the page it leads to.

The every-kind site is served by php-cli behind the test's own router
(scriptgate.ScriptGate). On its shop page, while the page's scripts are
held, the visitor adds an article and, 300 ms later, follows a menu entry
(by the pointer, by Enter or by a tap), the loader's shared file served
(here) or missing (test_early_status_gone: a page a cache kept from an
earlier publication). Within a second the pointer shows that the page
works over the entry and a status line in the page's language says what
it waits for, in a live region, and another that the page leaves where
the loader's shared file shows it.
The scripts then come and the shop's data come late, within or past the
loader's bound on what waits for a library; or not before the loader's
bound on how long a link waits has passed (from the click), the scripts
held until the page has gone on without them where the loader's shared
file is served, the bound on the site's data far off; or the shop's data
never come and the shop gives up on them past the bound on the site's
data, the link's own bound far off (each bound shortened by the test):
the page the entry leads to is reached once, and its cart holds the
article (that of the next page with the shop where the link went before
the page had started). What decides
each row is what the test holds, not how fast the machine starts the
page's scripts."""

import json

import browser
from test_early_clicks import SHOP_DATA, WaitingPages
from test_early_leaving import CART, CONTACT, SHOP_PAGE
from test_early_order import shared_loader

# What the visitor reads and hears while the entry waits: the pointer
# over the entry and the texts of the live regions shown.
SAID = ('var texts = [].map.call(document.querySelectorAll("[role=status], [aria-live]"),'
        ' function (e) { return e.innerText.trim(); }).filter(function (t) { return t; });'
        'return [getComputedStyle(document.querySelector(arguments[0])).cursor, texts];')
STATUS = 'Adding Tea pot to your cart\u2026'
# What is said of the link, where the loader's shared file shows that the
# page leaves.
LEAVING = 'Taking you to the page you asked for\u2026'
# Seconds within which the page says so.
AT_ONCE = 1
# The shop's data never come while the page waits: past the loader's
# bound on how long a link waits, or past the bound on the site's data
# (these many milliseconds), the link goes on.
NEVER = 70
# Well past AT_ONCE, the bound a row lets the link go at.
PAST = 3000
# Where a link goes on by itself while the test holds the scripts (the
# loader's shared file served, past the bound on a link's wait), a loaded
# test may ask what the page says only once it has gone on: the shop page
# notes in the session's storage what SAID reads AT_ONCE after the
# visitor's last action on the link and, as it is left, how long after
# their first action on it (milliseconds, by the page's clock). Its
# arguments: the link, AT_ONCE in milliseconds.
NOTED = ('(function (link, bound) { if (location.pathname !== "/%s") return;'
         ' var acted = null, turns = 0;'
         ' sessionStorage.removeItem("zuTestSaid"); sessionStorage.removeItem("zuTestLeft");'
         ' var note = function (turn) { if (turn !== turns) return;'
         '  var texts = [].map.call(document.querySelectorAll("[role=status], [aria-live]"),'
         '   function (e) { return e.innerText.trim(); }).filter(function (t) { return t; });'
         '  sessionStorage.setItem("zuTestSaid", JSON.stringify('
         '   [getComputedStyle(document.querySelector(link)).cursor, texts])); };'
         ' ["pointerdown", "touchstart", "keydown", "click"].forEach(function (type) {'
         '  addEventListener(type, function (e) { var at = document.querySelector(link);'
         '   if (!at || !at.contains(e.target)) return;'
         '   if (acted === null) acted = e.timeStamp;'
         '   var turn = ++turns; setTimeout(function () { note(turn); }, bound); }, true); });'
         ' addEventListener("pagehide", function () { if (acted !== null)'
         '  sessionStorage.setItem("zuTestLeft", String(performance.now() - acted)); });'
         '})(%s, %d);')
# The other of the two bounds where one of them lets the link go, in
# seconds: far past the time a loaded machine takes to start the page and
# the link to go on at the row's bound, which the row waits for instead.
OTHER_BOUND = 2 * browser.LOAD_TIMEOUT
# The loader's bound on what waits for a library, in milliseconds.
BUSY_BOUND = 3000
# How many rows run at once, each on a Chromium of its own.
LANES = 3


class SayingSo:
    """The table's rows, with the loader's shared file served or missing
    as the class says (shared), each module one: the rows take a minute,
    LANES at once."""
    fixture = 'every_kind'
    publish = True
    server = 'php'
    shared = 'served'

    def said(self, link):
        """What the page says while the link waits, once it says it."""
        try:
            self.wait_for('var s = (function () {' + SAID + '}).apply(null, arguments);'
                          ' return s[0] === "progress" && s[1].length > 0;', AT_ONCE, link)
        except AssertionError:
            pass
        return self.js(SAID, link)

    def test_a_link_behind_an_article_says_so_and_leads_to_the_cart(self):
        # The shop's data late within and past the loader's bound on what
        # waits for a library, the page's own; never, past the bound on a
        # link's wait or on the site's data. The rows run LANES at once.
        rows = [(late, past, how)
                for late, past in ((2, None), (5, None), (NEVER, 'ZU_leaveBound'),
                                   (NEVER, 'ZU_dataBound'))
                for how in ('pointer', 'enter', 'tap')]
        failures = self.in_lanes(LANES, rows, SayingSo.leads_to_the_cart, lambda lane:
                                 lane.driver.execute_cdp_cmd(
                                     'Page.addScriptToEvaluateOnNewDocument',
                                     {'source': 'window.ZU_busyBound = %d;' % BUSY_BOUND}))
        for (late, past, how), failure in zip(rows, failures):
            with self.subTest(late=late, past=past, how=how, shared=self.shared):
                if failure:
                    self.fail(failure)
        self.forget_entries('status of 404')

    def leads_to_the_cart(self, late, past, how):
        bounds = {past: PAST} if past else {}
        if past:
            # The other bound far off: a link's wait ends at either,
            # counted from the click, and at the data's where the page names
            # no bound of its own; which one let the link go is then the
            # row's, not the machine's speed.
            bounds['ZU_dataBound' if past == 'ZU_leaveBound' else 'ZU_leaveBound'] = \
                OTHER_BOUND * 1000
        # Past the bound on a link's wait, the scripts not in, the loader's
        # shared file has the page go on without them, whatever the test
        # holds; without that file the runtime keeps to the bound.
        goes_on = past == 'ZU_leaveBound' and self.shared == 'served'
        source = ''.join('window.%s = %d;' % named for named in bounds.items())
        if goes_on:
            source += NOTED % (SHOP_PAGE, json.dumps(CONTACT), AT_ONCE * 1000)
        bound = self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument',
                                            {'source': source})
        try:
            if self.shared == 'missing':
                self.gate.refuse(shared_loader(self))
            if late != NEVER:
                self.gate.delay(late, *SHOP_DATA)
            self.open_waiting(SHOP_PAGE)
            self.add_then_leave(how, CONTACT)
            said = ['progress', [STATUS, LEAVING] if self.shared == 'served' else [STATUS]]
            if goes_on:
                # The scripts come only once the page has gone on.
                self.wait_for('return location.pathname === arguments[0]',
                              browser.LOAD_TIMEOUT, '/trelm_contact_en.html')
                noted = self.js('return [sessionStorage.getItem("zuTestSaid"),'
                                ' Number(sessionStorage.getItem("zuTestLeft"))];')
                self.assertEqual(json.loads(noted[0] or 'null'), said)
                self.assertGreaterEqual(noted[1], PAST)
            else:
                self.assertEqual(self.said(CONTACT), said)
                self.assertEqual(self.js('return location.pathname;'), '/' + SHOP_PAGE)
            # The scripts go on; the shop's data stay late.
            self.gate.hold(*(SHOP_DATA if late == NEVER else ()))
            # The row's bound lets the link go long before the other.
            self.wait_for('return location.pathname === arguments[0]',
                          browser.LOAD_TIMEOUT if past
                          else 2 * late + browser.LOAD_TIMEOUT, '/trelm_contact_en.html')
            self.wait_for('return document.readyState !== "loading"')
            self.assertEqual(self.gate.count('trelm_contact_en.html'), 1)
            if past == 'ZU_leaveBound':
                # Left before the page started, the loader keeps the
                # article for the next page with the shop (as the runtime
                # does, past that bound).
                self.gate.release()
                self.open_ready(SHOP_PAGE)
            self.assertEqual(self.js(CART), [['Tea pot', 1]])
        finally:
            self.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument', bound)


class LinksSaySo(SayingSo, WaitingPages):
    pass
