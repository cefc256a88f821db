"""A visitor who gives up on a link that waits for an article keeps the
article.

The every-kind site is served by php-cli behind the test's own router
(scriptgate.ScriptGate). On its shop page, reached from the home page,
the visitor adds an article and, 300 ms later, follows a menu entry (by
the pointer, by Enter or by a tap) while the page's scripts are held,
the loader's shared file served or missing; the scripts come, the
shop's data do not. While the entry waits for them the visitor goes
back to the home page, back and then forward to the shop again, or
reloads the shop: wherever the visitor ends, the cart holds the
article, once, also after the shop's data have come."""

import browser
from test_early_clicks import ALL_GIVEN_BACK, RUNTIME_IN, SHOP_DATA, WaitingPages
from test_early_leaving import CART, CONTACT, GRID_BOUND, KEPT, SHOP_PAGE
from test_early_order import shared_loader

HOME = 'index_en.html'


class GivingUp(WaitingPages):
    fixture = 'every_kind'
    publish = True
    server = 'php'

    def test_the_article_stays_in_the_cart_when_the_visitor_gives_up(self):
        for leaving in ('back', 'forward', 'reload'):
            for how in ('pointer', 'enter', 'tap'):
                for shared in ('served', 'missing'):
                    with self.subTest(leaving=leaving, how=how, shared=shared):
                        try:
                            self.give_up(leaving, how, shared)
                        finally:
                            self.new_visitor()
        self.forget_entries('status of 404')

    def give_up(self, leaving, how, shared):
        if shared == 'missing':
            self.gate.refuse(shared_loader(self))
        self.open_ready(HOME)
        self.open_waiting(SHOP_PAGE)
        self.js('window.zuShownBefore = true;')
        self.add_then_leave(how, CONTACT)
        # The scripts go on; the shop's data do not: the entry waits.
        self.gate.hold(*SHOP_DATA)
        self.wait_for(RUNTIME_IN)
        self.assertGreater(self.js(KEPT), 0)
        self.assertEqual(self.js('return location.pathname;'), '/' + SHOP_PAGE)
        if leaving == 'reload':
            self.driver.refresh()
        else:
            self.driver.back()
            self.wait_for('return location.pathname === arguments[0]', browser.LOAD_TIMEOUT,
                          '/' + HOME)
            self.wait_for('return document.readyState !== "loading"')
            self.assertEqual(self.js(CART), [['Tea pot', 1]])
            if leaving == 'back':
                return
            self.driver.forward()
        self.wait_for('return location.pathname === arguments[0]'
                      ' && document.readyState !== "loading"', browser.LOAD_TIMEOUT,
                      '/' + SHOP_PAGE)
        self.assertEqual(self.js(CART), [['Tea pot', 1]])
        # Once the shop's data are in, nothing is added again, whether the
        # browser showed the page again from its cache or anew.
        self.gate.release()
        if not self.js('return window.zuShownBefore === true;'):
            self.wait_for(RUNTIME_IN)
        self.wait_for(GRID_BOUND)
        self.wait_for(ALL_GIVEN_BACK)
        self.assertEqual(self.js(CART), [['Tea pot', 1]])
        self.assertEqual(self.js('return document.querySelectorAll("[aria-busy]").length;'), 0)
