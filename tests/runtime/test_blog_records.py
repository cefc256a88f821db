"""The records a blog keeps its comments in, when one of them does not read
(emptied, cut, torn by a write cut short, short of what the blog's head
says): every comment that still reads is listed, and no post, hide or
delete writes over what does not read; a blog taken in from an earlier
version's database, killed at any of its writes, ends with each comment
once."""

import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import tempfile
import unittest

import browser
from test_blog import BlogSite, earlier_database
from test_blog_pages import GUARD, record_path

NOT_NOW = {'success': False, 'error': 'Site cannot take comments now'}


class DamagedRecordsCase(BlogSite):

    def setUp(self):
        super().setUp()
        self.assertTrue(self.list_answer('news')['success'])
        self.folder = os.path.join(self.site.private_folder(), 'blog')
        shutil.rmtree(self.folder, ignore_errors=True)

    def fill(self, count, message=lambda k: 'Comment %d' % k):
        """count comments of the blog "news", taken in from an earlier
        version's database: the newest first."""
        earlier_database(os.path.join(self.site.private_folder(), 'blog.sqlite'), [
            ('news', 'Ann', '', message(k), 1767000000 + k, 1) for k in range(count)])
        self.assertEqual(self.list_answer('news')['count'], count)
        return [message(k) for k in reversed(range(count))]

    def listed(self):
        """Every comment a visitor's pages list, newest first."""
        seen = []
        cursor = None
        while cursor != '':
            reply = self.list_answer('news', cursor)
            self.assertTrue(reply['success'], reply)
            seen += [comment['message'] for comment in reply['comments']]
            cursor = reply['next']
        return seen

    def record(self, key):
        return record_path(self.folder, key)

    def read(self, key):
        with open(self.record(key), 'rb') as record:
            return record.read()

    def write(self, key, text):
        with open(self.record(key), 'wb') as record:
            record.write(text)

    def entries(self, key):
        return json.loads(self.read(key)[len(GUARD):])

    def post_as_new_visitor(self, message):
        self.site.clear_private('limits')
        return self.post(message=message)

    def test_a_record_that_does_not_read_is_not_written_over(self):
        # (what is done to the records of a blog of 120 comments, the
        # messages that then read, whether a post is kept)
        head = lambda text: text[:len(GUARD) + (len(text.rstrip(b' ')) - len(GUARD)) // 2]
        rows = [
            ('head emptied', lambda: self.write('head|1', b''), 120, False),
            ('head cut', lambda: self.write('head|1', head(self.read('head|1'))), 120, False),
            ('head of spaces', lambda: self.write('head|1', b' ' * 512), 120, False),
            ('head of no record', lambda: self.write('head|1', b'{"size": 120}'), 120, False),
            ('middle chunk short of its head', lambda: self.write(
                'chunk|1|1', GUARD + json.dumps(self.entries('chunk|1|1')[:40]).encode()), 110, True),
            ('middle chunk cut', lambda: self.write('chunk|1|1', self.read('chunk|1|1')[:2000]),
             None, True),
            ('last chunk cut', lambda: self.write('chunk|1|2', self.read('chunk|1|2')[:600]),
             None, True),
        ]
        for name, damage, readable, kept in rows:
            with self.subTest(damage=name):
                shutil.rmtree(self.folder, ignore_errors=True)
                before = self.fill(120)
                self.open('index_en.html')
                records = {key: self.read(key) for key in ('head|1', 'chunk|1|0', 'chunk|1|1',
                                                           'chunk|1|2')}
                damage()
                damaged = {key: self.read(key) for key in records}
                listed = self.listed()
                if readable is not None:
                    self.assertEqual(len(listed), readable)
                # Those listed are the blog's, in their order.
                self.assertEqual([m for m in before if m in listed], listed)
                self.assertGreater(len(listed), 60)

                self.assertEqual(self.post_as_new_visitor('After'),
                                 {'success': True, 'error': ''} if kept else NOT_NOW)
                self.assertEqual(self.listed(), (['After'] if kept else []) + listed)
                # The owner hides and deletes on the administration page
                # (the newest and the oldest comment): refused where a record
                # they need does not read.
                for place, operation in ((0, 'delete'), (50, 'hide')):
                    status, text = self.admin(form={'token': self.token(), 'id': '1%09d' % place,
                                                    'operation': operation})
                    self.assertEqual(status, 200)
                    self.assertEqual('does not read' in text, name.startswith('head')
                                     or (operation == 'hide' and name.startswith('middle')), text)
                # What did not read is as it was.
                for key, text in damaged.items():
                    if text != records[key]:
                        self.assertEqual(self.read(key), text, key)

    def test_the_owner_makes_a_head_that_does_not_read_again(self):
        """A blog whose head does not read takes no post: the owner's page
        says so and makes it again from the chunks, what did not read kept
        beside it; the blog then lists, counts and takes comments as before."""
        head = lambda text: text[:len(GUARD) + (len(text.rstrip(b' ')) - len(GUARD)) // 2]
        rows = [
            # (what is done to the head, whether its text is kept beside)
            ('emptied', lambda text: b'', False),
            ('cut', head, True),
            ('of spaces', lambda text: b' ' * 512, False),
            ('of no record', lambda text: b'{"size": 120}', True),
            ('removed', None, False),
        ]
        for name, damage, aside in rows:
            with self.subTest(head=name):
                shutil.rmtree(self.folder, ignore_errors=True)
                before = self.fill(120)
                self.hide_and_delete(before)
                listed = self.listed()
                damaged = damage(self.read('head|1')) if damage else None
                if damage:
                    self.write('head|1', damaged)
                else:
                    os.unlink(self.record('head|1'))
                self.assertEqual(self.post_as_new_visitor('Refused'), NOT_NOW)
                status, text = self.admin(list_id='news')
                self.assertIn('do not read', text)
                status, text = self.admin(list_id='news', form={
                    'token': self.token(), 'blog': 'news', 'operation': 'rebuild'})
                self.assertIn('made again from its comments', text)
                self.assertNotIn('do not read', text)
                self.assertEqual(self.listed(), listed)
                self.assertEqual(self.list_answer('news')['count'], len(listed))
                kept = [entry for entry in os.listdir(self.folder)
                        if entry.startswith(os.path.basename(self.record('head|1'))[:-4] + '-damaged-')]
                self.assertEqual(len(kept), 1 if aside else 0)
                if aside:
                    with open(os.path.join(self.folder, kept[0]), 'rb') as record:
                        self.assertEqual(record.read(), GUARD + damaged)
                # Made again, it is made no more.
                status, text = self.admin(list_id='news', form={
                    'token': self.token(), 'blog': 'news', 'operation': 'rebuild'})
                self.assertIn('nothing was made again', text)
                self.assertEqual(self.post_as_new_visitor('After'), {'success': True, 'error': ''})
                self.assertEqual(self.listed(), ['After'] + listed)
                self.assertEqual(self.list_answer('news')['count'], len(listed) + 1)

    def hide_and_delete(self, messages):
        """Hides and deletes a few of the comments on the owner's page: the
        head counts what the chunks say of them."""
        ids = self.comment_ids(self.admin(list_id='news')[1])[::2]
        for ident, operation in zip(ids[:6], ('hide', 'delete') * 3):
            status, text = self.admin(form={'token': self.token(), 'id': ident,
                                            'operation': operation})
            self.assertEqual(status, 200)

    def test_a_chunk_torn_inside_one_write(self):
        """A post cut short while its chunk was written, within its page
        of 4,096 bytes: the chunk holds the new text up to there, what the
        record held before after it, and the blog's head as it was. The
        comments before it read, and the next post keeps them all."""
        before = self.fill(49, lambda k: 'Comment %d %s' % (k, 'y' * 30))
        head = self.read('head|1')
        old = self.read('chunk|1|0')
        self.assertLess(len(old.rstrip(b' ')), 4096)
        self.open('index_en.html')
        self.assertTrue(self.post_as_new_visitor('Long ' + 'x' * 1000)['success'])
        new = self.read('chunk|1|0')
        # The new comment's entry holds the page's end.
        self.assertGreater(len(new.rstrip(b' ')), 4096)
        grown = old + b' ' * (len(new) - len(old))
        self.write('chunk|1|0', new[:4096] + grown[4096:])
        self.write('head|1', head)
        self.assertEqual(self.listed(), before)

        self.assertTrue(self.post_as_new_visitor('Apr\u00e8s')['success'])
        self.assertEqual(self.listed(), ['Apr\u00e8s'] + before)
        self.assertEqual(self.list_answer('news')['count'], 50)


# Reads a blog from the records of the site it lies in, as a visitor's
# request does (taking in first an earlier version's database it finds),
# and prints the messages of its comments, newest first, as JSON.
LISTER = r'''<?php
$_SERVER['REMOTE_ADDR'] = '127.0.0.1';
require __DIR__ . '/zu_blog/zu_blog_store.php';
$store = zuBlogOpen();
$messages = array();
$cursor = '';
do {
    list($rows, $cursor) = $store->page($argv[1], $cursor, 100, true);
    foreach ($rows as $row)
        $messages[] = $row['message'];
} while ($cursor !== '');
echo json_encode(array($messages, $store->total($argv[1])));
'''


class TakenInWhenKilledCase(unittest.TestCase):
    """An earlier version's database of three blogs, taken in by a request
    killed at its first write, then at its second, and so on until one
    runs to its end: each time, the next request takes in the rest, and
    every comment is the blog's once, in its order."""

    @classmethod
    def setUpClass(cls):
        if shutil.which('strace') is None:
            raise unittest.SkipTest('strace is not installed')
        cls.site = browser.Site('blog', publish=True)
        cls.folder = tempfile.mkdtemp(prefix='quillora-blog-kill-')

    @classmethod
    def tearDownClass(cls):
        cls.site.close()
        shutil.rmtree(cls.folder, ignore_errors=True)

    def run_php(self, folder, strace=()):
        done = subprocess.run(list(strace) + ['php', '-d', 'display_errors=stderr',
                                              os.path.join(folder, 'lister.php'), 'news'],
                              cwd=folder, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              universal_newlines=True, timeout=120)
        return done

    def copy_site(self, site):
        """The site's scripts, its settings and the blog's library, and a
        lister of its blog, copied into the folder site."""
        os.mkdir(site)
        for name in os.listdir(self.site.output):
            source = os.path.join(self.site.output, name)
            if name == 'zu_blog':
                shutil.copytree(source, os.path.join(site, name))
            elif os.path.isfile(source):
                shutil.copy(source, site)
        with open(os.path.join(site, 'lister.php'), 'w') as lister:
            lister.write(LISTER)

    def killed_at(self, site, rows, step):
        """The earlier database of rows taken in by a request over site
        killed at its write step, then by one run to its end: whether the
        first ran to its end, and how the second ran."""
        private = os.path.join(site, 'zu_private_' + '5' * 32)
        shutil.rmtree(private, ignore_errors=True)
        os.mkdir(private, 0o700)
        earlier_database(os.path.join(private, 'blog.sqlite'), rows)
        killed = self.run_php(site, ['strace', '-qq', '-o', '/dev/null', '-e', 'trace=write',
                                     '-e', 'inject=write:error=EIO:signal=KILL:when=%d' % step])
        return killed.returncode == 0, self.run_php(site)

    def test_each_comment_once(self):
        rows = [('news' if k % 3 else 'other' if k % 2 else 'third', 'Ann', '', 'Comment %d' % k,
                 1767000000 + k, 1) for k in range(450)]
        expected = ['Comment %d' % k for k in reversed(range(450)) if k % 3]
        # The writes to kill at, a few at once, each over a copy of the
        # site of its own.
        at_once = min(8, len(os.sched_getaffinity(0)) + 1)
        sites = [os.path.join(self.folder, 'site-%d' % n) for n in range(at_once)]
        for site in sites:
            self.copy_site(site)
        kills = 0
        ended = False
        with concurrent.futures.ThreadPoolExecutor(at_once) as pool:
            for first in range(1, 1000, at_once):
                steps = range(first, min(first + at_once, 1000))
                runs = list(pool.map(self.killed_at, sites, [rows] * len(steps), steps))
                for step, (ended, done) in zip(steps, runs):
                    self.assertEqual((done.returncode, done.stderr), (0, ''))
                    messages, total = json.loads(done.stdout)
                    self.assertEqual(messages, expected, 'killed at write %d' % step)
                    self.assertEqual(total, len(expected))
                    if ended:
                        break
                    kills += 1
                if ended:
                    break
        self.assertTrue(ended)
        self.assertGreater(kills, 10)


if __name__ == '__main__':
    unittest.main()
