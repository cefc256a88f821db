"""Pages every visitor can use: what the web's own checkers find on a
published site with a component of every kind (axe-core in the browser, the
Nu HTML checker over its files), the whole menu by keyboard alone, a phone's
view of a page, and what a new site's home page weighs.

The checkers come from tests/runtime/package.json, which
scripts/install-deps.sh installs; the Nu checker runs on Debian's Java."""

import glob
import json
import os
import subprocess

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import browser
from test_order import OrderSteps

CHECKERS = os.path.join(browser.HERE, 'node_modules')
AXE = os.path.join(CHECKERS, 'axe-core', 'axe.min.js')
NU_CHECKER = os.path.join(CHECKERS, 'vnu-jar', 'build', 'dist', 'vnu.jar')
# How the checker is started: one run over a handful of pages ends before
# Java's optimising compiler pays for itself (it took two thirds of the
# run's processor time); the stack the checker asks for with the quick
# compiler alone.
NU_JAVA = ['java', '-XX:TieredStopAtLevel=1', '-Xss2m', '-jar']

# What the pages are specified with: the XHTML 1.0 Transitional doctype and
# the compatibility line of older browsers.
SPECIFIED = ('Almost standards mode doctype.',
             'A \u201cmeta\u201d element with an \u201chttp-equiv\u201d attribute whose value is '
             '\u201cX-UA-Compatible\u201d')

# The site menu of the fixture, by the labels a visitor meets on the way
# to each page, and the page (in English).
MENU = [
    (['Home'], 'index_en.html'),
    (['Products'], 'trelm_products_en.html'),
    (['Products', 'Chairs'], 'trelm_chairs_en.html'),
    (['Products', 'Tables'], 'trelm_tables_en.html'),
    (['Products', 'Tables', 'Oak'], 'trelm_oak_en.html'),
    (['Shop'], 'trelm_shop_en.html'),
    (['More', 'Album'], 'trelm_album_en.html'),
    (['More', 'Media'], 'trelm_media_en.html'),
    (['More', 'Frames'], 'trelm_frames_en.html'),
    (['More', 'Map'], 'trelm_map_en.html'),
    (['More', 'Store'], 'trelm_store_en.html'),
    (['Form'], 'trelm_form_en.html'),
    (['Contact'], 'trelm_contact_en.html'),
]

# More key presses than the longest way through the menu takes.
MOST_KEYS = 40

# The most bytes a first visit to the home page may take, in kilobytes of
# 1,000 bytes: its document and every file it loads as it starts.
HOME_PAGE_WEIGHT = 200 * 1000


def installed(path):
    if not os.path.exists(path):
        raise RuntimeError('%s is missing: run scripts/install-deps.sh' % path)
    return path


def axe_serious(case, context='document'):
    """The critical and serious violations axe finds in what the page shows
    now, each with the markup it found them in."""
    with open(installed(AXE), encoding='utf-8') as source:
        case.js(source.read())
    return case.driver.execute_async_script(
        'var done = arguments[arguments.length - 1];'
        'axe.run(' + context + ', {resultTypes: ["violations"]}).then(function (result) {'
        '  done(result.violations.filter(function (v) {'
        '    return v.impact === "critical" || v.impact === "serious"; })'
        '   .map(function (v) { return v.impact + " " + v.id + ": "'
        '    + v.nodes.map(function (n) { return n.html.substring(0, 160); })'
        '      .join(" | "); }));'
        '}, function (error) { done(["axe failed: " + error]); });')


def axe_rules(case, rules):
    """The violations of axe's rules (their ids) on the page shown now,
    each with the markup it found them in."""
    with open(installed(AXE), encoding='utf-8') as source:
        case.js(source.read())
    return case.driver.execute_async_script(
        'var done = arguments[arguments.length - 1];'
        'axe.run(document, {runOnly: arguments[0],'
        '                   resultTypes: ["violations"]}).then(function (result) {'
        '  done(result.violations.map(function (v) { return v.id + ": "'
        '    + v.nodes.map(function (n) { return n.html.substring(0, 160); })'
        '      .join(" | "); }));'
        '}, function (error) { done(["axe failed: " + error]); });', list(rules))


DIALOG_SHOWN = ('var d = document.getElementById("zu-dialog-main");'
                ' return !!d && zuJSQuery(d).is(":visible") && d.textContent.length > 0;')


class TestEveryKind(browser.BrowserTestCase):
    fixture = 'every_kind'
    publish = True

    def pages(self):
        return sorted(os.path.basename(path)
                      for path in glob.glob(os.path.join(self.site.output, '*.html')))

    def open_checked(self, page):
        self.open(page)
        # Offline, the map service's script cannot load: no fault of the page.
        self.forget_entries('maps.googleapis.com')

    # --- the checkers ----------------------------------------------------

    def test_axe_finds_nothing_serious(self):
        pages = self.pages()
        self.assertGreaterEqual(len(pages), 26)
        for page in pages:
            with self.subTest(page=page):
                self.open_checked(page)
                self.assertEqual(axe_serious(self), [])

    def test_axe_finds_nothing_serious_in_open_states(self):
        # What a visitor opens over the page: each state in both languages.
        states = {
            'lightbox': ('trelm_album%s.html', self.open_album_picture,
                         'var w = zuJSQuery("#zu-fancybox-wrap");'
                         ' return w.is(":visible") && !w.is(":animated")'
                         ' && zuJSQuery("#zu-fancybox-content img").length > 0;'),
            'sub-menu': ('index%s.html', self.open_sub_menu,
                         'return document.querySelectorAll('
                         '"#dynmenu-container .zuDynmenu-sub").length > 0;'),
            'product': ('trelm_shop%s.html', 'document.querySelector(".zu-market-prod").click()',
                        DIALOG_SHOWN),
            'cart': ('trelm_shop%s.html',
                     'quilloraMarket.cart.clear();'
                     ' document.querySelector(".zu-market-prod + .zu-market-prod-add").click();'
                     ' ZU_dialogs.close();'
                     ' document.querySelector(".zu-market-cart-quantity-field").click()',
                     'return !!document.querySelector("#zu-dialog-main .zu-market-cart-lines");'),
            'order form': ('trelm_shop%s.html',
                           'quilloraMarket.cart.clear();'
                           ' document.querySelector(".zu-market-prod + .zu-market-prod-add").click();'
                           ' ZU_dialogs.close(); quilloraMarket.checkout.open()',
                           'return !!document.querySelector("#zu-dialog-main .zu-checkout");'),
        }
        for language in ('', '_en'):
            for name, (page, opening, shown) in states.items():
                with self.subTest(state=name, language=language or 'fr'):
                    self.open_checked(page % language)
                    if name in ('product', 'cart', 'order form'):
                        self.wait_for('return document.querySelectorAll('
                                      '".zu-market-prod.zu-market-ready").length > 0')
                    if callable(opening):
                        opening()
                    else:
                        self.js(opening)
                    self.wait_for(shown)
                    self.assertEqual(axe_serious(self), [])
                    self.js('if (window.ZU_dialogs) ZU_dialogs.close();'
                            ' if (zuJSQuery.fancybox) zuJSQuery.fancybox.close();')

    def open_album_picture(self):
        self.wait_for('return document.querySelectorAll(".zu-gallery-thumb, a.fancybox")'
                      '.length > 0')
        self.driver.find_elements('css selector', '.zu-gallery-thumb, a.fancybox')[0].click()

    def open_sub_menu(self):
        # The first entry of the bar that has a sub-menu, by the keyboard.
        for _ in range(MOST_KEYS):
            self.press(Keys.TAB)
            if self.focused() and self.focused()['expanded'] == 'false':
                self.press(Keys.ENTER)
                return
        self.fail('no menu entry with a sub-menu')

    def test_nu_checker_finds_no_error(self):
        # One run over every page: the checker is a Java program.
        pages = [os.path.join(self.site.output, page) for page in self.pages()]
        done = subprocess.run(NU_JAVA + [installed(NU_CHECKER), '--errors-only',
                               '--format', 'json'] + pages,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              universal_newlines=True, timeout=240)
        report = json.loads(done.stderr or done.stdout)
        errors = ['%s:%s: %s' % (os.path.basename(message.get('url', '')),
                                 message.get('lastLine'), message.get('message'))
                  for message in report['messages']
                  if message.get('type') in ('error', 'non-document-error')
                  and not message.get('message', '').startswith(SPECIFIED)]
        self.assertEqual(errors, [])
        # Each page has the two lines it is specified with, and nothing else.
        specified = [message for message in report['messages']
                     if message.get('message', '').startswith(SPECIFIED)]
        self.assertEqual(len(specified), 2 * len(pages))

    # --- the keyboard ----------------------------------------------------

    def press(self, key):
        ActionChains(self.driver).send_keys(key).perform()

    def focused(self):
        return self.js('var e = document.activeElement;'
                       'return e ? {text: e.textContent.replace(/\\s+/g, " ").trim(),'
                       ' expanded: e.getAttribute("aria-expanded"),'
                       ' tag: e.tagName.toLowerCase()} : null;')

    def tab_to(self, label):
        for _ in range(MOST_KEYS):
            self.press(Keys.TAB)
            now = self.focused()
            if now and now['text'] == label:
                return now
        self.fail('Tab never reached "%s"' % label)

    def test_every_menu_page_by_tab_and_enter(self):
        for path, page in MENU:
            with self.subTest(page=page):
                self.open('trelm_form_en.html')
                for depth, label in enumerate(path):
                    entry = self.tab_to(label)
                    if depth + 1 < len(path):
                        # Enter opens the sub-menu, which says so; Tab goes
                        # on into it.
                        self.assertEqual(entry['expanded'], 'false')
                        self.press(Keys.ENTER)
                        self.assertEqual(self.focused()['expanded'], 'true')
                if entry['expanded'] is not None:
                    # An entry that opens a sub-menu and is a page: the
                    # first Enter opens, the second follows.
                    self.press(Keys.ENTER)
                    self.assertEqual(self.focused()['expanded'], 'true')
                self.press(Keys.ENTER)
                self.wait_for('return location.pathname === "/%s"'
                              ' && document.readyState === "complete"' % page)
                self.forget_entries('maps.googleapis.com')

    def test_arrows_and_escape(self):
        self.open('index_en.html')
        self.tab_to('Products')
        self.press(Keys.ARROW_DOWN)
        self.assertEqual(self.focused()['text'], 'Chairs')
        self.press(Keys.ARROW_DOWN)
        self.assertEqual(self.focused()['text'], 'Tables')
        self.press(Keys.ARROW_RIGHT)
        self.assertEqual(self.focused()['text'], 'Oak')
        self.press(Keys.ARROW_LEFT)
        self.assertEqual(self.focused()['text'], 'Tables')
        self.assertEqual(self.js('return document.querySelectorAll('
                                 '"#dynmenu-container .zuDynmenu-sub").length'), 1)
        # Escape closes every level and gives the keyboard back to the bar.
        self.press(Keys.ESCAPE)
        self.assertEqual(self.focused(), {'text': 'Products', 'expanded': 'false', 'tag': 'a'})
        self.assertEqual(self.js('return document.querySelectorAll('
                                 '"#dynmenu-container .zuDynmenu-sub").length'), 0)
        self.press(Keys.ARROW_RIGHT)
        self.assertEqual(self.focused()['text'], 'Shop')
        # Shift+Tab from the first entry of a sub-menu goes back to its
        # entry in the bar, which keeps it open.
        self.press(Keys.ARROW_LEFT)
        self.press(Keys.ENTER)
        self.press(Keys.TAB)
        self.assertEqual(self.focused()['text'], 'Chairs')
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(
            Keys.SHIFT).perform()
        self.assertEqual(self.focused(), {'text': 'Products', 'expanded': 'true', 'tag': 'a'})
        # Leaving the menu closes it.
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(
            Keys.SHIFT).perform()
        self.assertEqual(self.js('return document.querySelectorAll('
                                 '"#dynmenu-container .zuDynmenu-sub").length'), 0)

    def test_sub_entries_are_links_in_the_markup(self):
        # What reads the page without its scripts finds every page.
        with open(os.path.join(self.site.output, 'index_en.html'), encoding='utf-8') as page:
            text = page.read()
        for _, target in MENU:
            self.assertIn('href="%s"' % target, text)

    def test_the_grid_adds_to_the_cart_by_the_keyboard(self):
        # Each product's button of its own, after its block, named with its
        # product in the page's language; Enter and Space press it.
        for page, key, names in (('trelm_shop_en.html', Keys.ENTER,
                                  ['Add Tea pot to cart', 'Add Cup to cart',
                                   'Add Tinto Reserva to cart']),
                                 ('trelm_shop.html', Keys.SPACE,
                                  ['Ajouter Th\u00e9i\u00e8re au panier', 'Ajouter Tasse au panier',
                                   'Ajouter Tinto Reserva au panier'])):
            with self.subTest(page=page):
                self.open(page)
                self.js('quilloraMarket.cart.clear();')
                self.wait_for('return document.querySelectorAll('
                              '".zu-market-prod.zu-market-ready").length > 0')
                stops = []
                for _ in range(MOST_KEYS):
                    self.press(Keys.TAB)
                    stops.append(self.js('var e = document.activeElement;'
                                         ' return e.classList.contains("zu-market-prod-add")'
                                         '  ? "add" : e.getAttribute("role");'))
                    if stops[-1] == 'add':
                        break
                self.assertEqual(stops[-2:], ['button', 'add'])
                self.assertEqual(self.js('return document.activeElement.previousElementSibling'
                                         ' === document.querySelector(".zu-market-prod");'),
                                 True)
                self.assertEqual(self.accessible_names('.zu-market-prod + .zu-market-prod-add'),
                                 names)
                self.press(key)
                self.wait_for('return !!document.querySelector("#zu-dialog-main'
                              ' .zu-market-cart-qty")')
                self.assertEqual(self.js('return quilloraMarket.cart.lines().map('
                                         'function (l) { return l.qty; });'), [1])

    def test_buttons_are_one_stop_each(self):
        self.open('index_en.html')
        # The button that leads to a page is that page's link, and the
        # keyboard stops on it once.
        stops = []
        for _ in range(MOST_KEYS):
            self.press(Keys.TAB)
            stops.append(self.focused()['text'])
            if stops[-1] == 'Search':
                break
        self.assertEqual(stops.count('Write to us'), 1)
        self.assertEqual(self.js('var b = document.querySelector(".zu-button-link .zu-button");'
                                 'return [b.tagName, b.getAttribute("href")];'),
                         ['A', 'trelm_contact_en.html'])
        self.tab_to('Write to us')
        self.press(Keys.ENTER)
        self.wait_for('return location.pathname === "/trelm_contact_en.html"')

    def test_pictogram_button_named_by_its_page_in_each_language(self):
        # A button that shows a pictogram only, to the shop.
        for page, name in (('trelm_chairs.html', 'Boutique'), ('trelm_chairs_en.html', 'Shop')):
            with self.subTest(page=page):
                self.open(page)
                self.assertEqual(self.js('return document.querySelector('
                                         '"a.zu-button[href^=\'trelm_shop\']")'
                                         '.getAttribute("aria-label");'), name)

    # --- a first visit ---------------------------------------------------

    def test_home_page_weight(self):
        # What a first visit to the home page transfers, in either language:
        # the page and every script, style sheet, font and picture it loads
        # as it starts. The browser of the earlier tests has been to the
        # site: a first visit still fetches what a new visitor's does, the
        # site's icon included.
        self.open('index.html')
        for page, fetched in self.first_visits('index.html', 'index_en.html').items():
            with self.subTest(page=page):
                self.assertIn('Document', [kind for _, kind, _ in fetched])
                self.assertIn(self.url('favicon.ico'), [address for address, _, _ in fetched])
                weight = sum(size for _, _, size in fetched)
                self.assertLessEqual(weight, HOME_PAGE_WEIGHT, '\n'.join(
                    '%8d %s %s' % (size, kind, address[len(self.base):])
                    for address, kind, size in fetched))

    # --- a phone ---------------------------------------------------------

    def test_phone_shows_the_designed_width(self):
        try:
            self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
                'width': 390, 'height': 844, 'deviceScaleFactor': 3, 'mobile': True})
            for page in ('index_en.html', 'trelm_shop.html'):
                with self.subTest(page=page):
                    self.open(page)
                    view = self.js('return {layout: document.documentElement.clientWidth,'
                                   ' designed: document.quilor_width_page,'
                                   ' scroll: document.documentElement.scrollWidth,'
                                   ' scale: window.visualViewport.scale};')
                    # The whole page, at its own proportions, in the phone's
                    # 390 pixels.
                    self.assertEqual(view['layout'], view['designed'])
                    self.assertLessEqual(view['scroll'], view['designed'])
                    self.assertAlmostEqual(view['scale'], 390 / view['designed'], places=2)
        finally:
            browser._fix_viewport(self.driver)


class TestPrintedOrder(OrderSteps, browser.BrowserTestCase):
    """The order's printed page, which the shop's PHP serves once an order
    is sent: its every payment step."""
    fixture = 'checkout'
    publish = True
    server = 'php'

    def test_axe_finds_nothing_serious_on_the_printed_order(self):
        for payment in ('check', 'wire'):
            with self.subTest(payment=payment):
                self.put_in_cart(1)
                self.check_out(payment, '')
                self.open_printed_order()
                self.assertTrue(self.driver.current_url.endswith('/zu_market_print_form.php'))
                self.assertEqual(axe_serious(self), [])
                self.driver.close()
                self.driver.switch_to.window(self.driver.window_handles[0])


class TestFreshSite(browser.BrowserTestCase):
    fixture = 'fresh'
    publish = True

    def test_home_page_weight(self):
        self.open('index.html')
        # What the first visit transfers: the page and everything it loads.
        weight = self.js('return performance.getEntriesByType("navigation")'
                         '.concat(performance.getEntriesByType("resource"))'
                         '.reduce(function (sum, e) { return sum + e.transferSize; }, 0);')
        self.assertGreater(weight, 0)
        self.assertLessEqual(weight, 200 * 1024)


class TestPasswordPrompt(browser.BrowserTestCase):
    """The prompt of a protected page, as the preview shows it and as the
    published site's gate serves it."""
    fixture = 'protected'

    def test_prompt_is_labelled(self):
        self.fresh_session()
        self.open('index.html')
        self.wait_for('return zuJSQuery("#ov-password-form-layer").is(":visible")')
        # The prompt itself (the fixture's page has no title of its own).
        self.assertEqual(axe_serious(self, 'document.getElementById("ov-password-form-layer")'), [])
        field = self.element('input.zuInputPassword')
        label = self.element('#' + field.get_attribute('aria-labelledby'))
        # The prompt's two lines stay two lines.
        self.assertEqual(len(label.find_elements('css selector', 'br')), 1)


class TestPublishedPasswordPrompt(browser.BrowserTestCase):
    fixture = 'protected'
    publish = True
    server = 'php'

    def test_gate_prompt_is_labelled(self):
        self.fresh_session()
        self.driver.delete_all_cookies()
        self.site.clear_private('gate')
        self.open('index.html')
        self.wait_for('return !!document.querySelector("input.zuInputPassword")')
        # The prompt itself (the fixture's page has no title of its own).
        self.assertEqual(axe_serious(self, 'document.getElementById("ov-password-form-layer")'), [])
        field = self.element('input.zuInputPassword')
        self.assertTrue(field.get_attribute('aria-labelledby'))

    def test_refusal_is_a_named_dialog(self):
        self.fresh_session()
        self.driver.delete_all_cookies()
        self.site.clear_private('gate')
        self.open('index.html')
        self.wait_for('return !!document.querySelector("input.zuInputPassword")')
        field = self.element('input.zuInputPassword')
        field.send_keys('not the password')
        field.send_keys(Keys.ENTER)
        self.wait_for(DIALOG_SHOWN)
        # The dialog itself (the fixture's page has no title of its own).
        self.assertEqual(axe_serious(self, 'document.getElementById("zu-dialog-main")'), [])
        # Named by what it says, which a screen reader reads first.
        named = self.js('var box = document.getElementById("zu-dialog-main");'
                        ' var by = document.getElementById(box.getAttribute("aria-labelledby"));'
                        ' return [by ? by.textContent : null,'
                        ' document.getElementById("zu-dialog-content").textContent];')
        self.assertTrue(named[1].strip())
        self.assertEqual(named[0], named[1])
        self.site.clear_private('gate')


class TestBlogWindow(browser.BrowserTestCase):
    """The blog's window with its list and its form."""
    fixture = 'blog'
    publish = True
    server = 'php'

    def test_blog_window_is_labelled(self):
        self.site.clear_private('limits')
        self.open('index_en.html')
        self.driver.find_elements('css selector', '.zu-blog.zu-js-action')[0].click()
        self.wait_for('var b = document.getElementById("zu-dialog-main");'
                      'return !!b && !!b.querySelector(".zu-blog-form textarea");')
        self.assertEqual(axe_serious(self, 'document.getElementById("zu-dialog-main")'), [])
        # Every field of the form is named by its own label.
        self.assertEqual(self.js('return Array.prototype.filter.call(document.querySelectorAll('
                                 '"#zu-dialog-main input[type=text], #zu-dialog-main textarea"),'
                                 ' function (f) { return !f.closest("label"); }).length'), 0)
