"""A shop page whose products and stock are late, served by php-cli behind
the test's own router (scriptgate.ScriptGate): what a visitor does outside
the shop acts once the scripts are in; what lies inside it shows at once
that it was taken and acts once the products are there."""

import browser
from test_early_clicks import (ALL_GIVEN_BACK, DIALOG_READY, FIRST_SCRIPT, MESSAGE_SHOWN, MIDDLE,
                               RUNTIME_IN, SHOP_DATA, STATE, Control, WaitingPages)

# How long after its scripts are in a page's action may take at most, in
# milliseconds: far more than it takes, far less than a library's data
# held back may take.
ACTED_WITHIN = 5000
# The time the last of the page's scripts was in, by the page's clock.
SCRIPTS_IN_AT = ('var e = performance.getEntriesByType("resource").filter(function (e) {'
                 ' return e.name.indexOf("/zu_site_global_settings.js") !== -1; });'
                 ' return e.length ? e[e.length - 1].responseEnd : null;')

# The early shop's page and what is acted on there: the search outside the
# shop, the button to the cart and a product of the shop's grid.
SHOP_PAGE = 'index_en.html'
OUTSIDE_THE_SHOP = {
    'search': Control(SHOP_PAGE, '.zu-search-engine .zu-button', MIDDLE, ('pointer',), None,
                      MESSAGE_SHOWN, ('.zu-search-engine input', 'tea')),
    'cart': Control(SHOP_PAGE, '.zu-button-link.zu-market-link .zu-button', MIDDLE,
                    ('pointer',), None, DIALOG_READY),
}
PRODUCT = '.zu-market-prod .zu-market-prod-title'
BUSY = 'return [].map.call(document.querySelectorAll("[aria-busy]"), function (e) {' \
       ' return [e.getAttribute("aria-busy"), e.className, getComputedStyle(e).cursor]; });'


class EarlyShop(WaitingPages):
    """A shop page whose products and stock come late: what lies outside
    the shop does not wait for them."""
    fixture = 'early_shop'
    publish = True
    server = 'php'

    def test_what_lies_outside_the_shop_does_not_wait_for_its_data(self):
        for name, control in OUTSIDE_THE_SHOP.items():
            for when in ('before the scripts', 'after the scripts'):
                with self.subTest(control=name, when=when):
                    try:
                        self.gate.hold(FIRST_SCRIPT, *SHOP_DATA)
                        self.driver.get(self.url(control.page))
                        self.gate.wait_for(FIRST_SCRIPT, browser.LOAD_TIMEOUT)
                        element = self.typed_in(control)
                        if when == 'before the scripts':
                            self.act('pointer', element)
                        # The scripts go on; the shop's data stays held.
                        self.gate.hold(*SHOP_DATA)
                        self.wait_for(RUNTIME_IN)
                        if when == 'after the scripts':
                            self.act('pointer', element)
                        # Done soon after, while the products the shop asked
                        # for are still held.
                        self.wait_for(control.done)
                        acted = self.js('return performance.now();') - self.js(SCRIPTS_IN_AT)
                        self.assertLess(acted, ACTED_WITHIN)
                        self.gate.wait_for(SHOP_DATA[0], browser.LOAD_TIMEOUT)
                    finally:
                        self.new_visitor()

    def test_a_product_shows_at_once_that_it_waits_for_the_shop(self):
        for when in ('before the scripts', 'after the scripts'):
            with self.subTest(when=when):
                try:
                    self.gate.hold(FIRST_SCRIPT, *SHOP_DATA)
                    self.driver.get(self.url(SHOP_PAGE))
                    self.gate.wait_for(FIRST_SCRIPT, browser.LOAD_TIMEOUT)
                    if when == 'after the scripts':
                        self.gate.hold(*SHOP_DATA)
                        self.wait_for(RUNTIME_IN)
                    self.act('pointer', self.element(PRODUCT))
                    # Taken, and shown so, while nothing of the shop is in.
                    self.assertEqual(self.js(BUSY), [['true', 'zu-market-prod-title', 'progress']])
                    self.gate.release()
                    self.wait_for(DIALOG_READY)
                    self.wait_for(ALL_GIVEN_BACK)
                    self.assertEqual(self.js(BUSY), [])
                    self.assertIn('Tea pot', self.js(STATE)['dialog'][0])
                finally:
                    self.new_visitor()
