"""A blog link whose label holds "%" shows the number of its blog's
comments in its place, on the page and in its dialog's title."""

import json
import urllib.parse
import urllib.request
import unittest

import browser

# The label of each blog link by its blog: {blog id: label}, its
# no-break spaces read as spaces.
LABELS = ('var result = {};'
          'var links = document.querySelectorAll(".zu-blog.zu-js-action");'
          'for (var i = 0; i < links.length; ++i) {'
          '  var id = /blog_id\\(\\s*([^)\\s]*)/.exec(links[i].className)[1];'
          '  result[id] = links[i].querySelector(".zu-but-txt").textContent'
          '    .replace(/\u00a0/g, " "); }'
          'return result;')

FILL = ('var form = document.querySelector(".zu-blog-form");'
        'form.elements.author.value = "Ann";'
        'form.elements.message.value = arguments[0];'
        'form.querySelector(".zu-blog-submit").click();')

TITLE = ('var t = document.getElementById("zu-dialog-title-inner");'
         'return t ? t.textContent.replace(/\u00a0/g, " ") : null;')


class BlogCountCase(browser.BrowserTestCase):
    fixture = 'blog_count'
    publish = True
    server = 'php'

    def setUp(self):
        super().setUp()
        self.site.clear_private('limits')

    def ask(self, query):
        with urllib.request.urlopen(self.base + 'zu_blog/zu_blog.php?' + query) as answer:
            return json.loads(answer.read().decode('utf-8'))

    def post(self, blog, message):
        data = urllib.parse.urlencode({'blog_id': blog, 'author': 'Bob', 'url': '',
                                       'message': message}).encode()
        with urllib.request.urlopen(self.base + 'zu_blog/zu_blog.php?action=post',
                                    data) as answer:
            self.assertTrue(json.loads(answer.read().decode('utf-8'))['success'])

    def labels_are(self, expected):
        self.wait_for('var l = (function () {' + LABELS + '})();'
                      'return l.news === arguments[0] && l.other === arguments[1];',
                      browser.LOAD_TIMEOUT, expected['news'], expected['other'])
        self.assertEqual(self.js(LABELS), expected)

    def test_1_labels_show_the_counts(self):
        self.open('index_en.html')
        self.labels_are({'news': 'Comments (0)', 'other': 'Comments (0)'})

        self.post('news', 'First')
        self.open('index_en.html')
        self.labels_are({'news': 'Comments (1)', 'other': 'Comments (0)'})

        # The dialog is titled with the count, and a comment posted in it
        # counts at once on the page and in the title.
        self.driver.find_element('css selector', '.zu-blog.zu-js-action[class*="blog_id(news)"]'
                                 ).click()
        self.wait_for('return document.querySelector("#zu-dialog-main .zu-blog-count");')
        self.assertEqual(self.js(TITLE), 'Comments (1)')
        self.js(FILL, 'Second')
        self.wait_for('var n = document.querySelector(".zu-blog-notice");'
                      'return n && n.textContent === "Your message has been posted";')
        self.labels_are({'news': 'Comments (2)', 'other': 'Comments (0)'})
        self.assertEqual(self.js(TITLE), 'Comments (2)')

    def test_2_count_answer(self):
        rows = [('action=count&blog_id=other', {'success': True, 'count': 0}),
                ('action=count&blog_id=%20other%20', {'success': True, 'count': 0}),
                ('action=count&blog_id=', {'success': False, 'error': 'Invalid blog'}),
                ('action=count&blog_id=' + 'b' * 101, {'success': False, 'error': 'Invalid blog'}),
                ('action=count&blog_id[]=news', {'success': False, 'error': 'Invalid blog'})]
        for query, expected in rows:
            with self.subTest(query=query[:40]):
                self.assertEqual(self.ask(query), expected)
        self.post('other', 'One')
        self.post('other', 'Two')
        self.assertEqual(self.ask('action=count&blog_id=other'), {'success': True, 'count': 2})
        # The list and the count agree.
        self.assertEqual(len(self.ask('action=list&blog_id=other')['comments']), 2)


if __name__ == '__main__':
    unittest.main()
