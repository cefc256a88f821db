"""The site search of the published pages: the visitor's words looked up in
the site's index of the page's language, the results by kind in the dialog
box."""

import re
import unittest

from selenium.webdriver.common.keys import Keys

import browser

MESSAGE = ('for (var i = 0; i < CONST_ZU_TR.length; ++i)'
           '  if (CONST_ZU_TR[i][0] === arguments[0]) return CONST_ZU_TR[i][1];'
           'return null;')

# The fixture's page titles in English and in French.
TITLES = {
    'en': {'tea': 'Green tea and black tea', 'coffee': 'Caf\u00e9 and coffee',
           'shop': 'Shop', 'photos': 'Photos', 'mugs': 'Mugs \'n\' "jugs" <b>bold</b>'},
    'fr': {'tea': 'Th\u00e9 vert et th\u00e9 noir', 'coffee': 'Caf\u00e9 et moka',
           'shop': 'Boutique', 'photos': 'Images'},
}

# What the dialog shows: per tab (its typ: "all", "0", "1", "2"), its
# label and the titles of its results in order (empty when it says there
# is none).
SHOWN = ('var box = document.getElementById("zu-dialog-main");'
         'if (!box) return null;'
         'var tabs = [];'
         'var buttons = box.querySelectorAll(".zu-search-tab");'
         'for (var i = 0; i < buttons.length; ++i) {'
         '  var typ = buttons[i].getAttribute("data-zu-search-typ");'
         '  var panel = box.querySelector(".zu-search-results[data-zu-search-typ=\'" + typ + "\']");'
         '  var titles = [];'
         '  var links = panel.querySelectorAll(".zu-search-result-title");'
         '  for (var k = 0; k < links.length; ++k) titles.push(links[k].textContent);'
         '  tabs.push([typ, buttons[i].textContent, titles]);'
         '}'
         'var text = box.querySelector(".zu-dialog-text");'
         'return {title: document.getElementById("zu-dialog-title-inner").textContent,'
         '        tabs: tabs, text: text ? text.textContent : null};')


class SearchCase(browser.BrowserTestCase):
    fixture = 'search'

    def message(self, key):
        text = self.js(MESSAGE, key)
        self.assertTrue(text, key)
        return text

    def field(self):
        return self.element('div.zu-search-engine input')

    def search(self, text, button=False):
        """Types text into the page's search box and searches: Enter, or a
        click on the box's button; gives what the dialog shows."""
        self.js('if (window.ZU_dialogs) ZU_dialogs.close();')
        field = self.field()
        field.clear()
        if button:
            field.send_keys(text)
            self.element('div.zu-search-engine .zu-js-action').click()
        else:
            field.send_keys(text + Keys.ENTER)
        self.wait_for('return !!document.getElementById("zu-dialog-main")')
        return self.js(SHOWN)

    def tabs(self, shown):
        return {typ: titles for typ, _, titles in shown['tabs']}

    def assertMessage(self, shown, key):
        self.assertEqual(shown['title'], self.message('Search result'))
        self.assertEqual(shown['tabs'], [])
        self.assertEqual(shown['text'], self.message(key))


class TestSearchEnglish(SearchCase):

    def setUp(self):
        super().setUp()
        self.open('index_en.html')

    def test_queries(self):
        en = TITLES['en']
        found = [
            ('tea', [en['tea']], [en['tea']], [en['shop']], [en['photos']]),
            ('TEA', [en['tea']], [en['tea']], [en['shop']], [en['photos']]),
            ('caf\u00e9', [en['coffee']], [en['coffee']], [], []),
            ('CAFE', [en['coffee']], [en['coffee']], [], []),
            # A word begun is enough; every word must be found.
            ('gre tea', [en['tea']], [en['tea']], [], []),
        ]
        for query, first, pages, articles, photos in found:
            with self.subTest(query=query):
                shown = self.search(query)
                self.assertEqual(shown['title'], self.message('Search result'))
                self.assertEqual([label for _, label, _ in shown['tabs']],
                                 [self.message('All results'), self.message('Pages results'),
                                  self.message('Articles results'),
                                  self.message('Photos results')])
                tabs = self.tabs(shown)
                # Best score first; the rest, equal, by page.
                self.assertEqual(tabs['all'][:1], first)
                self.assertEqual(sorted(tabs['all']), sorted(pages + articles + photos))
                self.assertEqual(len(tabs['all']), len(set(tabs['all'])))
                self.assertEqual(tabs['0'], pages)
                self.assertEqual(tabs['1'], articles)
                self.assertEqual(tabs['2'], photos)
                # The field keeps the query.
                self.assertEqual(self.field().get_attribute('value'), query)

        for query in ('te', '42', '123', '!?', ''):
            with self.subTest(query=query):
                self.assertMessage(self.search(query), 'Type words with more characters')
        for query in ('1234', 'tea caf\u00e9', 'nothing'):
            with self.subTest(query=query):
                self.assertMessage(self.search(query), 'No results')

    def test_query_words_as_the_index_writes_them(self):
        # By the rule the index carries.
        self.assertTrue(self.driver.execute_async_script(
            'var done = arguments[arguments.length - 1];'
            'ZU_search.load(function (index) { done(!!index && !!ZU_search.rule); });'))
        rows = [
            ('\u00c9T\u00c9 caf\u00e9', ['ete', 'cafe']),
            ('\u00e0\u00e1\u00e2\u00e3\u00e4\u00e5 \u00f9\u00fa\u00fb\u00fc \u00ec\u00ed\u00ef\u00e7',
             ['aaaaaa', 'uuuu', 'iiic']),
            ('\u00f0\u00f2\u00f3\u00f4\u00f5\u00f6\u00f8', ['noooooo']),
            # The common Latin letters lose their accents; "\u00df" is "ss".
            ('\u00eele \u00f1and\u00fa y\u00fdy \u00e6on \u0153uvre stra\u00dfe',
             ['\u00eele', '\u00f1andu', 'y\u00fdy', '\u00e6on', '\u0153uvre', 'strasse']),
            # The 17 separators part words; hyphen, underscore, "#" and "&"
            # do not.
            ('one,two;six+ten(abc)def\'ghi|jkl"mno\\pqr<stu>vwx:yza?bcd!efg/hij.klm',
             ['one', 'two', 'six', 'ten', 'abc', 'def', 'ghi', 'jkl', 'mno', 'pqr', 'stu',
              'vwx', 'yza', 'bcd', 'efg', 'hij', 'klm']),
            ('e-mail arc_en_ciel a@bcd c#d r&d', ['e-mail', 'arc_en_ciel', 'bcd', 'c#d', 'r&d']),
            # Too short: words under 3, numbers under 4.
            ("l'\u00e9t\u00e9 of 42 123 1234 12a", ['ete', '1234', '12a']),
            # Every space parts words; those that do not break keep them
            # together too.
            ('a\tb\u00a0\u00a0c', ['b c']),
            # A query of short words only looks for them together.
            ('10 km', ['10 km']),
        ]
        for query, tokens in rows:
            with self.subTest(query=query):
                self.assertEqual(self.js('return ZU_search.tokens(arguments[0])', query), tokens)

    def test_tab_with_nothing_says_so(self):
        shown = self.search('coffee')
        self.assertEqual(self.tabs(shown)['1'], [])
        self.element('.zu-search-tab[data-zu-search-typ="1"]').click()
        panel = self.element('.zu-search-results[data-zu-search-typ="1"]')
        self.assertTrue(panel.is_displayed())
        self.assertEqual(panel.text, self.message('No results'))
        self.assertFalse(self.element('.zu-search-results[data-zu-search-typ="all"]').is_displayed())

    def test_button_searches(self):
        shown = self.search('black', button=True)
        self.assertEqual(self.tabs(shown)['all'], [TITLES['en']['tea']])
        self.assertEqual(self.field().get_attribute('value'), 'black')

    def test_first_result_opens_its_page(self):
        self.search('tea')
        link = self.element('.zu-search-results[data-zu-search-typ="all"] .zu-search-result-title')
        self.assertIsNone(self.js('return arguments[0].getAttribute("target")', link))
        link.click()
        self.wait_for('return /trelm_tea_en\\.html$/.test(location.pathname)'
                      ' && document.readyState === "complete"')
        self.assertEqual(len(self.driver.window_handles), 1)

    def test_products_and_photos_link_to_their_page(self):
        self.search('tea')
        hrefs = self.js('var r = {};'
                        'var panels = document.querySelectorAll(".zu-search-results");'
                        'for (var i = 0; i < panels.length; ++i) {'
                        '  var a = panels[i].querySelector("a");'
                        '  r[panels[i].getAttribute("data-zu-search-typ")] = a ? a.getAttribute("href") : null;'
                        '}'
                        'return r;')
        self.assertEqual(hrefs, {'all': 'trelm_tea_en.html', '0': 'trelm_tea_en.html',
                                 '1': 'trelm_shop_en.html', '2': 'trelm_photos_en.html'})

    def test_title_shows_as_text(self):
        shown = self.search('jugs')
        self.assertEqual(self.tabs(shown)['all'], [TITLES['en']['mugs']])
        self.assertEqual(self.js('return document.querySelectorAll("#zu-dialog-main b").length'), 0)
        self.assertEqual(self.element('.zu-search-result-desc').text, 'About mugs.wpml')

    def test_kinds_the_site_lacks_have_no_tab(self):
        # An index as a site without products or album pictures has it.
        self.js('ZU_search.adopt({"min_lenght_word": 3, "min_lenght_number": 4,'
                ' "index": {"teapot": [[0, 15]], "tea": [[1, 1]]},'
                ' "result_items": [{"typ": 0, "p": 0}, {"typ": 0, "p": 1}],'
                ' "page_info": [{"url": "a.html", "title": "A", "desc": ""},'
                '               {"url": "b.html", "title": "", "desc": ""}],'
                ' "has_market_item_index": false, "has_image_index": false});')
        shown = self.search('tea')
        self.assertEqual([typ for typ, _, _ in shown['tabs']], ['all', '0'])
        # Without a title, the page's address stands for it.
        self.assertEqual(self.tabs(shown)['all'], ['A', 'b.html'])

    def test_unreadable_page_is_left_out(self):
        # The generator keeps an empty entry in the place of a page it could
        # not read; an invalid item is skipped too.
        self.js('ZU_search.adopt({"min_lenght_word": 3, "min_lenght_number": 4,'
                ' "index": {"tea": [[0, 9], [1, 5], [2, 7], [3, 1]]},'
                ' "result_items": [{"typ": 0, "p": 0}, {"typ": 0, "p": 1},'
                '   {"typ": -1, "doc": "invalid", "p": 1, "source_page": "", "info": "",'
                '    "info2": "x.wpml"}, {"typ": 0, "p": 7}],'
                ' "page_info": [{"url": "", "title": "", "desc": ""},'
                '               {"url": "b.html", "title": "B", "desc": "d"}],'
                ' "has_market_item_index": false, "has_image_index": false});')
        shown = self.search('tea')
        self.assertEqual(self.tabs(shown)['all'], ['B'])

    def test_scores_add_up_per_word(self):
        # Per word its best weight; the sums order the results, then pages.
        self.js('ZU_search.adopt({"min_lenght_word": 3, "min_lenght_number": 4,'
                ' "index": {"green": [[0, 1], [1, 5], [2, 3]],'
                '           "greenhouse": [[0, 20]],'
                '           "tea": [[0, 1], [1, 1], [2, 3], [3, 50]]},'
                ' "result_items": [{"typ": 0, "p": 0}, {"typ": 0, "p": 1},'
                '                  {"typ": 0, "p": 2}, {"typ": 0, "p": 3}],'
                ' "page_info": [{"url": "a.html", "title": "A", "desc": ""},'
                '               {"url": "b.html", "title": "B", "desc": ""},'
                '               {"url": "c.html", "title": "C", "desc": ""},'
                '               {"url": "d.html", "title": "D", "desc": ""}],'
                ' "has_market_item_index": false, "has_image_index": false});')
        # A: 20 + 1, B: 5 + 1, C: 3 + 3; D lacks "gre".
        self.assertEqual(self.tabs(self.search('gre tea'))['all'], ['A', 'B', 'C'])

    def test_failed_index_load_finds_nothing(self):
        self.js('ZU_searchIndexUrl = "zu_search_index_none.js";')
        self.assertMessage(self.search('tea'), 'No results')
        self.forget_entries('zu_search_index_none.js')


class TestSearchFrench(SearchCase):

    def test_french_index_and_titles(self):
        self.open('index.html')
        self.assertIn('zu_search_index_fr.js', self.js('return ZU_searchIndexUrl'))
        fr = TITLES['fr']
        # "th\u00e9i\u00e8re" begins with it too.
        shown = self.search('TH\u00c9')
        tabs = self.tabs(shown)
        self.assertEqual(tabs['all'], [fr['tea'], fr['shop']])
        shown = self.search('th\u00e9i\u00e8re')
        self.assertEqual(self.tabs(shown)['1'], [fr['shop']])


class TestSearchPagesOnly(SearchCase):
    fixture = 'search_pages'

    def test_only_the_kinds_the_site_has(self):
        self.open('index_en.html')
        shown = self.search('green')
        self.assertEqual([(typ, label) for typ, label, _ in shown['tabs']],
                         [('all', self.message('All results')),
                          ('0', self.message('Pages results'))])
        self.assertEqual(self.tabs(shown), {'all': ['Green tea'], '0': ['Green tea']})


class TestSearchRequests(SearchCase):
    # php's web server keeps a log of the requests.
    server = 'php'

    def setUp(self):
        super().setUp()
        self.start = len(self.site.requests())

    def index_requests(self, language):
        """The requests for the index of language since the test began."""
        return re.findall(r'GET /zu_search_index_%s\.js' % language,
                          self.site.requests()[self.start:])

    def test_index_loaded_once_on_first_search(self):
        self.open('trelm_tea_en.html')
        self.assertEqual(self.index_requests('en'), [])
        self.search('tea')
        self.search('coffee')
        self.assertEqual(len(self.index_requests('en')), 1)
        self.assertEqual(self.index_requests('fr'), [])

    def test_french_page_asks_for_the_french_index(self):
        self.open('trelm_tea.html')
        self.search('noir')
        self.assertEqual(len(self.index_requests('fr')), 1)


if __name__ == '__main__':
    unittest.main()
