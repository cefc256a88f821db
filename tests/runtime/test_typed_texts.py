"""The characters people type (tests/support/typedgroups.json: emoji, flags,
joined sequences, marks, scripts written right to left, no-break spaces
and line breaks) as a visitor reads them where the published pages'
scripts write them: the shop's product window, its cart, the printed order
and both order mails; the album's caption, the menu's entries and the
results of the site search, which finds each by its words.

The fixture (typedtextfixtures.cpp, "typed_texts"): a product of each
group at 12 EUR, titled with the group, described "About <group>", its
option "Kind <group>" of the values <group> and "plain"; the seller's
address, a group a line; an album picture captioned with every group
joined by " / "; a vertical menu of an entry per group; the search box; a
page of each group, titled with it."""

import json
import os
import unicodedata

import browser
from test_order import OrderSteps, split_mail

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support',
                       'typedgroups.json'), encoding='utf-8') as table:
    GROUPS = [(group['name'], group['text']) for group in json.load(table)['groups']]

TEXTS = [text for _, text in GROUPS]
JOINED = ' / '.join(TEXTS)
# The products in a cart at once: the cart's cookie holds no more of them.
BATCH = 5


def chosen(text):
    """The option of the product of a group as its line names it."""
    return 'Kind %s: %s' % (text, text)


# The product window as the visitor sees it.
PRODUCT = ('var box = document.getElementById("zu-dialog-main");'
           'var text = function (selector) {'
           '  var found = box.querySelector(selector);'
           '  return found ? found.textContent : null;'
           '};'
           'var select = box.querySelector(".zu-market-option");'
           'return {title: document.getElementById("zu-dialog-title-inner").textContent,'
           '        description: text(".zu-market-detail-desc"),'
           '        option: text(".zu-market-detail-option-title"),'
           '        values: select ? Array.prototype.map.call(select.options,'
           '            function (o) { return o.textContent; }) : []};')

# Each line of the cart: its name and options.
CART = ('return Array.prototype.map.call(document.querySelectorAll('
        '"#zu-dialog-main .zu-market-cart-title"), function (cell) {'
        ' return [cell.querySelector(".zu-market-cart-name").textContent,'
        '  Array.prototype.map.call(cell.querySelectorAll(".zu-market-cart-option"),'
        '   function (o) { return o.textContent; })]; });')

PRINTED = ('return {lines: Array.prototype.map.call(document.querySelectorAll("tr.zu-print-line"),'
           '            function (row) { return row.cells[0].textContent; }),'
           '        seller: document.querySelector(".zu-print-seller").innerText};')


class TestTypedTexts(OrderSteps, browser.BrowserTestCase):
    fixture = 'typed_texts'
    publish = True
    server = 'php'
    php_settings = ('error_reporting=-1',)

    def each_group(self, check):
        for name, text in GROUPS:
            with self.subTest(group=name):
                check(text)

    def open_product(self, index):
        self.js('ZU_dialogs.close();')
        self.driver.find_elements('css selector', '.zu-market-prod')[index].click()
        self.wait_for('return !!document.querySelector("#zu-dialog-main .zu-market-add")')

    def test_shop_product_cart_printed_order_and_mails(self):
        self.open('index_en.html')
        self.js('quilloraMarket.cart.clear(); if (window.ZU_dialogs) ZU_dialogs.close();')
        self.wait_for('return document.querySelectorAll(".zu-market-prod.zu-market-ready")'
                      '.length === arguments[0]', browser.LOAD_TIMEOUT, len(TEXTS))
        main = self.driver.current_window_handle
        for first in range(0, len(TEXTS), BATCH):
            batch = list(range(first, min(first + BATCH, len(TEXTS))))
            self.site.clear_mails()
            for index in batch:
                text = TEXTS[index]
                self.open_product(index)
                with self.subTest(place='product window', text=text):
                    self.assertEqual(self.js(PRODUCT), {'title': text, 'description': 'About ' + text,
                                                        'option': 'Kind ' + text,
                                                        'values': [text, 'plain']})
                self.element('#zu-dialog-main .zu-market-add').click()
                self.wait_for('return quilloraMarket.cart.lines().length === arguments[0]',
                              browser.LOAD_TIMEOUT, index - first + 1)
            self.wait_for('return !!document.querySelector("#zu-dialog-main .zu-market-checkout")')
            cart = self.js(CART)
            for index, line in zip(batch, cart):
                with self.subTest(place='cart', text=TEXTS[index]):
                    self.assertEqual(line, [TEXTS[index], [chosen(TEXTS[index])]])
            self.assertEqual(len(cart), len(batch))

            self.check_out('check', '')
            self.open_printed_order()
            printed = self.js(PRINTED)
            for index, line in zip(batch, printed['lines']):
                with self.subTest(place='printed order', text=TEXTS[index]):
                    self.assertEqual(line, TEXTS[index] + chosen(TEXTS[index]))
            self.assertEqual(len(printed['lines']), len(batch))
            # The seller's address, a group a line.
            self.assertEqual(printed['seller'].split('\n'), TEXTS)
            self.assertNoSevere()
            self.driver.close()
            self.driver.switch_to.window(main)

            mails = self.site.mails()
            self.assertEqual(len(mails), 2, mails)
            for mail, who in zip(mails, ('seller', 'buyer')):
                _, body = split_mail(mail)
                for index in batch:
                    with self.subTest(place=who + "'s mail", text=TEXTS[index]):
                        self.assertIn('- %s (%s): 1 x 12.00 \u20ac'
                                      % (TEXTS[index], chosen(TEXTS[index])), body)

    def test_album_caption(self):
        self.open('index_en.html')
        self.wait_for('return zuJSQuery("div.zu-gallery-type0 .zu-gallery-thumb").length === 1')
        self.hover(self.element('div.zu-gallery-type0 .zu-gallery-thumb'))
        self.assertEqual(self.js('return zuJSQuery("div.zu-gallery-type0 .zu-gallery-comment")'
                                 '.text()'), '1/1 ' + JOINED)

    def test_menu_entries(self):
        self.open('index_en.html')
        labels = self.js('return Array.prototype.map.call(document.querySelectorAll('
                         '"div.zu-dynmenu .zuDynmenu-item"), function (e) {'
                         ' return e.textContent; });')
        # A label's blanks do not break.
        self.assertEqual(labels, [text.replace(' ', '\xa0') for text in TEXTS])

    def test_search_finds_each_by_its_words(self):
        self.open('index_en.html')

        def found(typed):
            # Its accents composed, as keyboards type them, or decomposed.
            for form in ('NFC', 'NFD'):
                with self.subTest(form=form):
                    search(typed, unicodedata.normalize(form, typed))

        def search(text, query):
            self.js('if (window.ZU_dialogs) ZU_dialogs.close();')
            # ChromeDriver types no character beyond U+FFFF: the field
            # gets the text as an input method gives it.
            self.js('var field = document.querySelector("div.zu-search-engine input");'
                    'field.focus(); field.value = arguments[0];'
                    'field.dispatchEvent(new Event("input", {bubbles: true}));', query)
            self.element('div.zu-search-engine .zu-js-action').click()
            self.wait_for('return !!document.getElementById("zu-dialog-main")')
            pages = self.js('return Array.prototype.map.call(document.querySelectorAll('
                            '"#zu-dialog-main .zu-search-results[data-zu-search-typ=\'0\']'
                            ' .zu-search-result-title"), function (e) {'
                            ' return e.textContent; });')
            # The group's own page, and the home page, whose menu and
            # products hold every group.
            self.assertEqual(sorted(pages), sorted([text, 'Home']))
        self.each_group(found)


class TestPasswordInOneNormalForm(browser.BrowserTestCase):
    """The site's password is compared in one normal form (NFC): set with
    its accents decomposed ("protected_decomposed": "Pre\u00e7\u00e1rio" as
    c + U+0327 and a + U+0301), it admits the visitor who types them
    composed, as keyboards give them, and the one who types them
    decomposed."""
    fixture = 'protected_decomposed'
    publish = True
    server = 'php'
    php_settings = ('error_reporting=-1',)

    def test_either_form_admits(self):
        password = 'Pre\u00e7\u00e1rio'
        rows = [('composed', unicodedata.normalize('NFC', password), True),
                ('decomposed', unicodedata.normalize('NFD', password), True),
                ('another', 'Precario', False)]
        for name, typed, admitted in rows:
            with self.subTest(name):
                # A visitor not logged in.
                self.fresh_session()
                self.open('index.html')
                self.driver.delete_all_cookies()
                self.site.clear_private('gate')
                self.open('index.html')
                self.wait_for('return !!document.querySelector("input.zuInputPassword")'
                              ' && zuJSQuery("#ov-password-form-layer").is(":visible")')
                self.element('input.zuInputPassword').click()
                # As a keyboard or an input method gives it.
                self.driver.execute_cdp_cmd('Input.insertText', {'text': typed})
                self.element('#ov-password-form-layer input[type=submit]').click()
                # The members' page, or the refusal's dialog over the form.
                self.wait_for('return document.readyState === "complete"'
                              ' && (document.body.textContent.indexOf("Members only") >= 0'
                              '     || !!document.getElementById("zu-dialog-main"))')
                self.assertEqual('Members only' in self.js('return document.body.textContent'),
                                 admitted)
