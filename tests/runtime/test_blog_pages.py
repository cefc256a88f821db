"""A blog of many comments: the blog's script answers them a page at a time
through its index, the dialog brings the next page when asked, and one
visitor asks a bounded number of counts and pages."""

import json
import os
import sqlite3
import unittest
import urllib.parse
import urllib.request

import browser
from test_blog import BlogSite, click_blog

# The comments the dialog shows, in order, and whether it offers more.
SHOWN = ('var box = document.getElementById("zu-dialog-main");'
         'var all = box.querySelectorAll(".zu-blog-comment .zu-blog-message");'
         'var messages = [];'
         'for (var i = 0; i < all.length; ++i) messages.push(all[i].textContent);'
         'var more = box.querySelector(".zu-blog-more");'
         'return {messages: messages, more: more ? more.textContent : null,'
         '        count: box.querySelector(".zu-blog-count").textContent};')


class BlogPagesCase(BlogSite):

    def setUp(self):
        super().setUp()
        # The database is made by the first request that reads it.
        self.assertTrue(self.list_answer('news')['success'])
        self.database = os.path.join(self.site.private_folder(), 'blog.sqlite')
        with sqlite3.connect(self.database) as database:
            database.execute('DELETE FROM zu_blog_comments')

    def add_comments(self, count, blog='news'):
        """count comments, two to each second of time, the newest last; every
        tenth one hidden by the owner."""
        with sqlite3.connect(self.database) as database:
            database.executemany(
                'INSERT INTO zu_blog_comments (blog_id, author, url, message, created, visible)'
                ' VALUES (?, ?, ?, ?, ?, ?)',
                [(blog, 'Ann', '', 'Comment %d' % k, 1000 + k // 2, 0 if k % 10 == 9 else 1)
                 for k in range(count)])
        return ['Comment %d' % k for k in reversed(range(count)) if k % 10 != 9]

    def test_the_list_comes_a_page_at_a_time(self):
        visible = self.add_comments(250)
        self.add_comments(30, blog='other')
        seen = []
        cursor = None
        answers = 0
        while True:
            reply = self.list_answer('news', cursor)
            answers += 1
            self.assertTrue(reply['success'], reply)
            self.assertEqual(reply['count'], len(visible))
            self.assertLessEqual(len(reply['comments']), 50)
            seen += [comment['message'] for comment in reply['comments']]
            cursor = reply['next']
            if not cursor:
                break
            self.assertLess(answers, 10)
        # Newest first, each once, none of another blog and no hidden one.
        self.assertEqual(seen, visible)
        self.assertEqual(answers, 5)
        # A cursor that is none starts at the first page.
        self.assertEqual([c['message'] for c in self.list_answer('news', 'x.y')['comments']],
                         visible[:50])

    def test_the_dialog_brings_the_next_page(self):
        visible = self.add_comments(120)
        self.open('index_en.html')
        click_blog(self, 'News')
        self.wait_for('return !!document.querySelector("#zu-dialog-main .zu-blog-count");')
        state = self.js(SHOWN)
        self.assertEqual(state['messages'], visible[:50])
        self.assertEqual(state['more'], 'Next page')
        self.assertEqual(state['count'], '%d message(s)' % len(visible))
        for shown in (100, len(visible)):
            self.element('#zu-dialog-main .zu-blog-more').click()
            self.wait_for('return document.querySelectorAll('
                          '"#zu-dialog-main .zu-blog-comment").length === arguments[0];',
                          browser.LOAD_TIMEOUT, shown)
        state = self.js(SHOWN)
        self.assertEqual(state['messages'], visible)
        self.assertIsNone(state['more'])

    def test_the_comments_are_found_through_the_index(self):
        # A table of an earlier version, without the index, gets it.
        with sqlite3.connect(self.database) as database:
            database.execute('DROP INDEX IF EXISTS zu_blog_comments_blog')
        self.assertTrue(self.list_answer('news')['success'])
        with sqlite3.connect(self.database) as database:
            columns = [row[2] for row in database.execute(
                "SELECT * FROM pragma_index_info('zu_blog_comments_blog')")]
            self.assertEqual(columns[0], 'blog_id')
            for query in ('SELECT COUNT(*) FROM zu_blog_comments WHERE blog_id = ? AND visible = 1',
                          'SELECT id FROM zu_blog_comments WHERE blog_id = ? AND visible = 1'
                          ' ORDER BY created DESC, id DESC LIMIT 51'):
                plan = ' '.join(str(row) for row in database.execute(
                    'EXPLAIN QUERY PLAN ' + query, ('news',)))
                self.assertIn('zu_blog_comments_blog', plan)
                self.assertNotIn('TEMP B-TREE', plan)

    def test_one_visitor_asks_a_bounded_number_of_counts(self):
        # The list setUp asked for counted as one: the visitor starts afresh.
        self.site.clear_private('limits')
        for _ in range(60):
            self.assertTrue(self.count_answer('news')['success'])
        refused = {'success': False, 'error': 'Too many posts, try again later'}
        self.assertEqual(self.count_answer('news'), refused)
        # A page of the comments holds their count: it is held alike.
        self.assertEqual(self.list_answer('news'), refused)
        # Another visitor still gets its count.
        self.site.clear_private('limits')
        self.assertEqual(self.count_answer('news'), {'success': True, 'count': 0})

    def count_answer(self, blog):
        with urllib.request.urlopen(self.base + 'zu_blog/zu_blog.php?action=count&blog_id='
                                    + urllib.parse.quote(blog)) as answer:
            return json.loads(answer.read().decode('utf-8'))


if __name__ == '__main__':
    unittest.main()
