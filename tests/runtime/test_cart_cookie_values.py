"""The cart's cookies are the visitor's to change: whatever value either
of them holds (damaged, huge, of the wrong types, claiming more entries
than a cookie can hold), this version's shop page and the kept page of the
earlier release (see test_release_page.py) read it without throwing and in
work bounded by the cookie's size, and show its cart.

A cookie holds about 4 KB, so no value read from it has more than a few
thousand entries: the page's own reading of an entry far past that (a
getter the test puts there) shows work that grows with a number the
visitor wrote rather than with the cookie's size."""

import json
import urllib.parse

import browser
from test_release_page import PAGE, ReleasePageBesideTheSite

# An index no value of a 4 KB cookie reaches; reading it stops the page's
# loop (it throws) and is counted.
PAST_ANY_COOKIE = ('Object.defineProperty(Object.prototype, "100000", {configurable: true,'
                   ' get: function () {'
                   '  window.zuReadPastTheCookie = (window.zuReadPastTheCookie || 0) + 1;'
                   '  throw new Error("read past any cookie");'
                   ' }});')

HUGE = 1e12
LINE = {'comp': 'zu_shop_p/market_82klijvnl0b', 'unid': '99cnl5yi01dvqg5uadd',
        'vals': [0, -1, -1], 'title': 'T-shirt', 'opts': ['Small'], 'price': 6.5,
        'weight': 0.2, 'qty': 1, 'stock': None}


def with_(**changes):
    line = dict(LINE)
    line.update(changes)
    return line


def large(lines, folders=('zu_shop_p/market_82klijvnl0b',)):
    return {'f': 2, 'g': list(folders), 'l': lines}


ENTRY = [0, '99cnl5yi01dvqg5uadd', 0, -1, -1, 1, 6.5, 0.2, 0]

# name, cookie, value (None: taken as it is, else as JSON), the cart's
# count it must read
ROWS = [
    ('array-like of a huge length', 'zu_market_cart', {'length': HUGE}, 0),
    ('options of a huge length', 'zu_market_cart', [with_(opts={'length': HUGE})], None),
    ('lines of a huge length', 'zu_market_cart_large', large({'length': HUGE}), 0),
    ('folders of a huge length', 'zu_market_cart_large',
     {'f': 2, 'g': {'length': HUGE}, 'l': [ENTRY]}, None),
    ('texts of a huge length', 'zu_market_cart_large',
     large([ENTRY + [{'length': HUGE}]]), None),
    ('nested deep', 'zu_market_cart', json.loads('[' * 600 + ']' * 600), 0),
    ('wrong types', 'zu_market_cart',
     [with_(qty='2', vals='abc', opts='xyz', title=['a'], comp=7, stock=5)], None),
    ('wrong types, large form', 'zu_market_cart_large',
     {'f': 2, 'g': 'abc', 'l': [[{}, 5, 'x', None, [], '2', 'p', {}, {'0': 1}, 'texts']]}, None),
    ('a string', 'zu_market_cart', 'just a string', 0),
    ('damaged', 'zu_market_cart', '%E0%A4%A', 0),
    ('quotes and semicolons', 'zu_market_cart',
     [with_(title='a "b"; c=d', opts=['\u00e9t\u00e9 ; \u2603 "x"'])], 1),
]


class TestVisitorsCookieValues(ReleasePageBesideTheSite, browser.BrowserTestCase):
    fixture = 'checkout'
    publish = True
    server = 'php'

    def test_any_value_reads_bounded_and_throws_nothing(self):
        added = self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument',
                                            {'source': PAST_ANY_COOKIE})
        try:
            for name, cookie, value, count in ROWS:
                for page in ('index_en.html', PAGE):
                    with self.subTest(value=name, cookie=cookie, page=page):
                        self.driver.execute_cdp_cmd('Network.clearBrowserCookies', {})
                        self.open(page)
                        self.js('localStorage.clear();')
                        text = value if isinstance(value, str) and value.startswith('%') \
                            else urllib.parse.quote(json.dumps(value), safe='')
                        self.driver.add_cookie({'name': cookie, 'value': text, 'path': '/'})
                        # What the page before it logged is no part of this row.
                        self.driver.get_log('browser')
                        self.log = []
                        self.open(page)
                        self.assertEqual(self.js('return window.zuReadPastTheCookie || 0'), 0)
                        self.wait_for('return document.querySelectorAll('
                                      '".zu-market-prod.zu-market-ready").length === 1')
                        read = self.js('try {'
                                       '  return {count: quilloraMarket.cart.count(),'
                                       '          lines: quilloraMarket.cart.lines().length,'
                                       '          past: window.zuReadPastTheCookie || 0};'
                                       '} catch (e) {'
                                       '  return {thrown: String(e),'
                                       '          past: window.zuReadPastTheCookie || 0};'
                                       '}')
                        self.assertNotIn('thrown', read, read)
                        self.assertEqual(read['past'], 0, read)
                        if count is not None:
                            self.assertEqual(read['count'], count, read)
                        self.js('if (window.ZU_dialogs) ZU_dialogs.close();'
                                ' quilloraMarket.openCart();')
                        self.wait_for('return !!document.querySelector("#zu-dialog-main'
                                      ' .zu-market-cart")')
                        self.driver.execute_async_script(
                            'setTimeout(arguments[arguments.length - 1], 0);')
                        self.assertNoSevere()
        finally:
            self.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument',
                                        {'identifier': added['identifier']})
            self.driver.delete_all_cookies()
