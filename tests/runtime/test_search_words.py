"""The site search finds the words as visitors type them: each query of
tests/support/searchqueries.json (dotted and dotless i, a final sigma,
soft hyphens, word joiners, direction marks, zero-width spaces, no-break
spaces, Thai and Japanese written without spaces, emoji, flags, joined
emoji, an ideograph beyond the basic plane, accents typed composed or
decomposed, Greek in capitals or without its accents, a Korean noun of
two syllables) finds the page titled with its text; and the page's script
makes the same words of a text as the generator that indexed it.

The fixture (typedtextfixtures.cpp, "search_words"): a search box on the
home page; a page titled with each query's page text, one with each
further text of the table, and one with each group of typed characters
(tests/support/typedgroups.json)."""

import json
import os
import subprocess

from selenium.webdriver.common.keys import Keys

import browser

HERE = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(HERE, '..', 'support', 'searchqueries.json'), encoding='utf-8') as table:
    TABLE = json.load(table)
with open(os.path.join(HERE, '..', 'support', 'typedgroups.json'), encoding='utf-8') as table:
    GROUPS = [group['text'] for group in json.load(table)['groups']]

QUERIES = [(row['name'], row['text'], row['query']) for row in TABLE['queries']]

# The titles of the pages of the results' "pages" tab.
FOUND = ('return Array.prototype.map.call(document.querySelectorAll('
         '"#zu-dialog-main .zu-search-results[data-zu-search-typ=\'0\'] .zu-search-result-title"),'
         ' function (e) { return e.textContent; });')


def generator_words(texts):
    """The words the generator's rule makes of each text."""
    done = subprocess.run([browser.runtime_site_tool(), 'words'], input=json.dumps(texts),
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          universal_newlines=True, encoding='utf-8', timeout=60)
    if done.returncode != 0:
        raise RuntimeError('runtime_site words failed: ' + done.stderr)
    return json.loads(done.stdout)


class TestSearchWords(browser.BrowserTestCase):
    fixture = 'search_words'

    def setUp(self):
        super().setUp()
        self.open('index_en.html')

    def search(self, query):
        """Searches query as the visitor types it: key by key where the
        browser can type it, else as an input method gives it (ChromeDriver
        types nothing beyond U+FFFF). The titles of the pages found."""
        self.js('if (window.ZU_dialogs) ZU_dialogs.close();')
        field = self.element('div.zu-search-engine input')
        field.clear()
        if all(ord(c) <= 0xFFFF for c in query):
            field.send_keys(query + Keys.ENTER)
        else:
            field.click()
            self.driver.execute_cdp_cmd('Input.insertText', {'text': query})
            self.assertEqual(field.get_attribute('value'), query)
            field.send_keys(Keys.ENTER)
        self.wait_for('return !!document.getElementById("zu-dialog-main")')
        return self.js(FOUND)

    def test_each_query_finds_its_page(self):
        found = 0
        for name, text, query in QUERIES:
            with self.subTest(name=name, query=query):
                titles = self.search(query)
                self.assertIn(text, titles)
                found += 1
        self.assertEqual(found, 26)

    def test_script_and_generator_make_the_same_words(self):
        # The rule comes with the index.
        self.assertTrue(self.driver.execute_async_script(
            'var done = arguments[arguments.length - 1];'
            'ZU_search.load(function (index) { done(!!index && !!ZU_search.rule); });'))
        texts = ([text for _, text, _ in QUERIES] + [query for _, _, query in QUERIES]
                 + TABLE['texts'] + GROUPS)
        expected = generator_words(texts)
        self.assertEqual(len(expected), len(texts))
        made = self.js('return arguments[0].map(function (t) { return ZU_search.textWords(t); });',
                       texts)
        for text, script, generator in zip(texts, made, expected):
            with self.subTest(text=text):
                self.assertEqual(script, generator)

    def test_an_index_of_before_is_searched_as_before(self):
        """A page of before that the browser kept names the index of before,
        which carries no rule: its words were cut at punctuation, in lower
        case, the accents of the earlier table removed. The script looks a
        visitor's words up as that index holds them."""
        index = {'index': {'cafe': [[0, 5]], 'chateau': [[1, 3]], '2027': [[1, 1]],
                           'bed-and-breakfast': [[0, 1]]},
                 'result_items': [{'typ': 0, 'p': 0}, {'typ': 0, 'p': 1}],
                 'page_info': [{'url': 'a.html', 'title': 'Caf\u00e9'},
                               {'url': 'b.html', 'title': 'Ch\u00e2teau'}],
                 'min_lenght_word': 3, 'min_lenght_number': 4}
        rows = [('Caf\u00e9!', ['Caf\u00e9']), ('CH\u00c2TEAU, 2027', ['Ch\u00e2teau']),
                ('cafe\u0301', ['Caf\u00e9']), ('bed-and', ['Caf\u00e9']), ('le 42', [])]
        for query, titles in rows:
            with self.subTest(query=query):
                found = self.js('ZU_search.adopt(arguments[0]);'
                                'return ZU_search.find(ZU_search.tokens(arguments[1]))'
                                '.map(function (r) { return r.page.title; });', index, query)
                self.assertEqual(found, titles)
