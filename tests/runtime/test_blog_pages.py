"""A blog of many comments: the blog's script answers them a page at a time
through its index, past those its owner hid, the dialog brings the next
page when asked, a blog takes a bounded number of comments a day, and one
visitor asks a bounded number of counts and pages."""

import hashlib
import http.client
import json
import os
import re
import shutil
import unittest
import urllib.parse
import urllib.request

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import browser
from test_accessibility import axe_rules
from test_blog import FILL, BlogSite, click_blog, earlier_database

GUARD = b'<?php http_response_code(404); exit; ?>\n'

# What hostile visitors write: PHP and script openings, what would end a
# record's JSON or a guard, characters JSON and JavaScript read apart,
# and long texts of two-, three- and four-byte characters.
HOSTILE = [
    '<?php echo "ran"; ?>',
    '<?= 6 * 7 ?> <% echo 1 %>',
    '"]}]; ?><?php exit; /*',
    '\\u003C?php echo "ran"; ?\\u003E \\" \\\\',
    '</script><script>document.title = "ran"</script>',
    'line\u2028separator\u2029paragraph\r\nend',
    'nul\x00inside %00 %s ${7*7} {{7*7}}',
    '\u00e9' * 4000,
    '<' + '\u20ac' * 3998 + '>',
    '\U0001f642' * 3990 + '<?php',
]


def shipped_define(name):
    """A number the published store defines."""
    path = os.path.join(browser.HERE, '..', '..', 'resources', 'datas', 'resources_project',
                        'file_resources', 'zu_blog', 'zu_blog_store.php')
    with open(path, encoding='utf-8') as store:
        return int(re.search(r"define\('%s', (\d+)\)" % name, store.read()).group(1))


def record_path(folder, key):
    return os.path.join(folder, hashlib.sha256(key.encode('utf-8')).hexdigest() + '.php')


def landed_records(folder, comments):
    """Writes comments (blog, author, url, message, created, visible) into
    the records' folder as the version before kept them: a guarded record
    per comment, each blog's index of [id, created, visible] a thousand
    to a record, the list of the blogs and the next identifier."""
    def write(key, value):
        text = json.dumps(value, separators=(',', ':'))
        with open(record_path(folder, key), 'wb') as record:
            record.write(GUARD + text.replace('<', '\\u003C').replace('>', '\\u003E').encode())
    indexes = {}
    for ident, (blog, author, url, message, created, visible) in enumerate(comments, 1):
        write('comment|%d' % ident, {'blog': blog, 'author': author, 'url': url,
                                     'message': message, 'created': created})
        indexes.setdefault(blog, []).append([ident, created, visible])
    for blog, entries in indexes.items():
        parts = [entries[k:k + 1000] for k in range(0, len(entries), 1000)]
        for k, part in enumerate(parts):
            write('part|%d|%s' % (k, blog), part)
        write('index|' + blog, {'chunks': len(parts)})
    write('blogs', sorted(indexes))
    write('next', len(comments) + 1)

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
        # The private folder is made by the first request; the blogs start
        # with no comment.
        self.assertTrue(self.list_answer('news')['success'])
        shutil.rmtree(os.path.join(self.site.private_folder(), 'blog'), ignore_errors=True)
        self.database = os.path.join(self.site.private_folder(), 'blog.sqlite')

    def add_comments(self, count, blog='news', start=1000):
        """count comments, two to each second of time from start, the newest
        last; every tenth one hidden by the owner: an earlier version's
        database, which the next request takes in."""
        earlier_database(self.database, [
            (blog, 'Ann', '', 'Comment %d' % k, start + k // 2, 0 if k % 10 == 9 else 1)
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

    def test_the_keyboard_pages_the_list_to_its_end(self):
        visible = self.add_comments(120)
        # Where the keyboard is: the rank of the comment it is on, or what
        # has it otherwise.
        focus = ('var f = document.activeElement;'
                 'var all = [].slice.call(document.querySelectorAll("#zu-dialog-main'
                 ' .zu-blog-comment"));'
                 'return all.indexOf(f) >= 0 ? all.indexOf(f)'
                 ' : (f.className || f.nodeName) + (f.closest(".zu-blog-list") ? " in" : "");')
        for page in ('index_en.html', 'index.html'):
            with self.subTest(page=page):
                self.open(page)
                click_blog(self, 'News')
                self.wait_for('return !!document.querySelector("#zu-dialog-main .zu-blog-more");')
                self.js('document.querySelector("#zu-dialog-main .zu-blog-more").focus();')
                shown = 50
                while shown < len(visible):
                    ActionChains(self.driver).send_keys(Keys.ENTER).perform()
                    self.wait_for('return document.querySelectorAll('
                                  '"#zu-dialog-main .zu-blog-comment").length > arguments[0];',
                                  browser.LOAD_TIMEOUT, shown)
                    # On the first comment the page brought.
                    self.assertEqual(self.js(focus), shown)
                    shown = self.js('return document.querySelectorAll('
                                    '"#zu-dialog-main .zu-blog-comment").length;')
                    if shown < len(visible):
                        ActionChains(self.driver).send_keys(Keys.TAB).perform()
                        self.assertEqual(self.js(focus), 'zu-blog-more in')
                self.assertIsNone(self.js(SHOWN)['more'])
                self.assertEqual(axe_rules(self, ['scrollable-region-focusable']), [])

    def test_an_earlier_database_is_taken_in_once(self):
        # An earlier version's table, without the index later ones made:
        # its comments, the hidden ones too, become the blog's, once,
        # however many they are.
        total = 1234
        visible = self.add_comments(total)
        for _ in range(2):
            reply = self.list_answer('news')
            self.assertEqual(reply['count'], len(visible))
            self.assertEqual([c['message'] for c in reply['comments']], visible[:50])
        self.assertFalse(os.path.exists(self.database))
        # The owner's page shows them a hundred at a time, newest first,
        # each once.
        pages = self.admin_pages('news')
        self.assertEqual(len(pages), (total + 99) // 100)
        for page in pages:
            self.assertLessEqual(len(self.comment_ids(page)), 2 * 100)
        text = ''.join(pages)
        self.assertEqual(len(self.comment_ids(text)), 2 * total)
        shown = re.findall(r'<p style="white-space:pre-wrap">([^<]*)</p>', text)
        self.assertEqual(shown, ['Comment %d' % k for k in reversed(range(total))])
        self.assertEqual(text.count('(hidden)'), total - len(visible))
        self.assertEqual(len(set(re.findall(r'<p style="white-space:pre-wrap">([^<]*)</p>', text))),
                         total)
        # One that never got its table holds nothing, and goes too.
        open(self.database, 'wb').close()
        self.assertEqual(self.list_answer('news')['count'], len(visible))
        self.assertFalse(os.path.exists(self.database))

    def test_the_owner_tends_a_large_blog(self):
        # The newest comment and the oldest one of a blog of more than a
        # small record's worth, hidden and deleted on the administration
        # page; then a new one.
        visible = self.add_comments(3501, start=1767000000)
        self.assertEqual(self.list_answer('news')['count'], len(visible))
        ids = self.comment_ids(''.join(self.admin_pages('news')))[::2]
        newest, oldest = ids[0], ids[-1]
        self.admin(form={'token': self.token(), 'id': newest, 'operation': 'hide'})
        self.admin(form={'token': self.token(), 'id': oldest, 'operation': 'delete'})
        reply = self.list_answer('news')
        self.assertEqual(reply['count'], len(visible) - 2)
        self.assertEqual([c['message'] for c in reply['comments']], visible[1:51])
        self.assertEqual(self.comment_ids(''.join(self.admin_pages('news')))[::2], ids[:-1])
        self.open('index_en.html')
        self.assertTrue(self.post(message='Newest of all')['success'])
        reply = self.list_answer('news')
        self.assertEqual(reply['count'], len(visible) - 1)
        self.assertEqual(reply['comments'][0]['message'], 'Newest of all')
        self.admin(form={'token': self.token(), 'id': newest, 'operation': 'show'})
        self.assertEqual(self.list_answer('news')['count'], len(visible))

    def test_comments_kept_one_to_a_record_are_taken_in(self):
        """The records of the version before, one per comment: the blog
        takes them in once, where it stopped when a write failed meanwhile,
        each once and in their order, the hidden ones hidden; they go, and
        far fewer files hold the blog."""
        folder = os.path.join(self.site.private_folder(), 'blog')
        os.mkdir(folder)
        os.chmod(folder, 0o700)
        total = 2345
        comments = [('news', 'Ann', '', 'Comment %d' % k, 1000 + k, 0 if k % 10 == 9 else 1)
                    for k in range(total)]
        comments[1500:1500] = [('other', 'Zo\u00e9', 'http://zoe.org/', text, 2000 + k, 1)
                               for k, text in enumerate(HOSTILE)]
        landed_records(folder, comments)
        landed = set(os.listdir(folder))
        visible = ['Comment %d' % k for k in reversed(range(total)) if k % 10 != 9]

        # A record the blog writes as it takes them in (its thirty-first of
        # fifty comments) cannot be written: the blog is not read half.
        blocker = record_path(folder, 'chunk|1|30')
        os.mkdir(blocker)
        self.assertEqual(self.list_answer('news'), {'success': False, 'error': 'Database error'})
        os.rmdir(blocker)
        seen = []
        cursor = None
        while cursor != '':
            reply = self.list_answer('news', cursor)
            self.assertTrue(reply['success'], reply)
            self.assertEqual(reply['count'], len(visible))
            seen += [comment['message'] for comment in reply['comments']]
            cursor = reply['next']
        self.assertEqual(seen, visible)
        self.assertEqual(self.list_answer('other')['comments'],
                         [{'author': 'Zo\u00e9', 'url': 'http://zoe.org/', 'message': text,
                           'date': '1970-01-01 00:%02d' % ((2000 + k) // 60)}
                          for k, text in reversed(list(enumerate(HOSTILE)))])
        text = ''.join(self.admin_pages('news'))
        self.assertEqual(len(self.comment_ids(text)), 2 * total)
        self.assertEqual(text.count('(hidden)'), total - len(visible))
        self.assertEqual(set(os.listdir(folder)) & landed, set())
        self.assertLess(len(os.listdir(folder)), total // 20)

        # The hostile ones posted again are kept as exactly; no record
        # holds PHP's opening but its guard's, and the owner's page shows
        # them as text.
        self.open('index_en.html')
        for text in HOSTILE:
            self.site.clear_private('limits')
            self.assertTrue(self.post(blog_id='other', message=text)['success'])
        self.assertEqual([c['message'] for c in self.list_answer('other')['comments']],
                         list(reversed(HOSTILE)) * 2)
        for name in os.listdir(folder):
            with open(os.path.join(folder, name), 'rb') as record:
                text = record.read()
            self.assertFalse(name.endswith('.php') and (b'<' in text[len(GUARD):]
                                                        or not text.startswith(GUARD)), name)
        owner = ''.join(self.admin_pages('other'))
        self.assertNotIn('<?', owner)
        self.assertNotIn('<script>', owner)

        # A new comment comes after them all, and a second visit takes
        # nothing in again.
        self.site.clear_private('limits')
        self.assertTrue(self.post(message='Newest of all')['success'])
        reply = self.list_answer('news')
        self.assertEqual(reply['count'], len(visible) + 1)
        self.assertEqual([c['message'] for c in reply['comments']], ['Newest of all'] + visible[:49])

    def post_from(self, address, message, blog='news'):
        """A visitor's post from a loopback address of its own: the answer."""
        port = urllib.parse.urlsplit(self.base).port
        connection = http.client.HTTPConnection('127.0.0.1', port, timeout=20,
                                                source_address=(address, 0))
        try:
            connection.request('POST', '/zu_blog/zu_blog.php?action=post',
                               urllib.parse.urlencode({'blog_id': blog, 'author': 'Eve', 'url': '',
                                                       'message': message}),
                               {'Content-Type': 'application/x-www-form-urlencoded'})
            return json.loads(connection.getresponse().read().decode('utf-8'))
        finally:
            connection.close()

    def test_a_blog_takes_a_bounded_number_of_comments_a_day(self):
        """Visitors of ten networks post their networks' shares, one after
        the other, until the blog took as many as it takes in a day, on top
        of older ones: past them, a network that posted gets no more, and an
        honest visitor of one is told, in the page's language, to come back
        later; a network that posted nothing is taken still, until the
        day's room for them is spent too. A day later, the blog takes
        comments again. The owner hides the first network's comments and
        deletes a ticked few at once on the administration page: those no
        longer count, and the blog takes comments again."""
        bound = shipped_define('ZU_BLOG_PER_DAY')
        share = shipped_define('ZU_BLOG_NETWORK_PER_DAY')
        firsts = shipped_define('ZU_BLOG_FIRST_PER_DAY')
        self.assertEqual(bound % share, 0)
        visible = self.add_comments(300, start=1767000000)
        # The network of the visitor's browser posted today.
        self.assertEqual(self.post_from('127.0.0.5', 'Flood'), {'success': True, 'error': ''})
        addresses = []
        for network in range(bound // share):
            hosts = ['127.0.%d.%d' % (1 if network == 0 else 10 + network, host)
                     for host in range(1, 255) for _ in range(3)]
            addresses += hosts[:share - (1 if network == bound // share - 1 else 0)]
        first = share
        for posted, address in enumerate(addresses):
            reply = self.post_from(address, 'Flood %d' % posted)
            self.assertEqual(reply, {'success': True, 'error': ''}, address)
        full = {'success': False, 'error': 'Blog takes no more comments today'}
        self.assertEqual(self.post_from('127.0.1.200', 'One too many'), full)
        # A network's first, then its second.
        self.assertEqual(self.post_from('127.0.3.1', 'First of its network'),
                         {'success': True, 'error': ''})
        self.assertEqual(self.post_from('127.0.3.2', 'One too many'), full)
        self.assertEqual(self.list_answer('news')['count'], len(visible) + bound + 1)
        for page, told in (('index.html', 'Ce blog ne prend plus de commentaires aujourd\u2019hui.'
                                          ' Merci de revenir plus tard.'),
                           ('index_en.html', 'This blog takes no more comments today.'
                                             ' Please come back later.')):
            with self.subTest(page=page):
                self.site.clear_private('limits')
                self.open(page)
                self.element('.zu-blog.zu-js-action[class*="blog_id(news)"]').click()
                self.wait_for('return !!document.querySelector("#zu-dialog-main .zu-blog-count")')
                self.js(FILL, 'Ann', '', 'Still one too many')
                self.wait_for('var n = document.querySelector(".zu-blog-notice");'
                              'return n && n.textContent === arguments[0];',
                              browser.LOAD_TIMEOUT, told)
        # The first comments of as many networks as the day has room for.
        for n in range(firsts - 1):
            reply = self.post_from('127.%d.%d.1' % (10 + n // 250, n % 250), 'First %d' % n)
            self.assertEqual(reply, {'success': True, 'error': ''})
        self.assertEqual(self.post_from('127.0.4.1', 'One too many'), full)
        self.assertEqual(self.list_answer('news')['count'], len(visible) + bound + firsts)
        # Another blog takes its own.
        self.assertTrue(self.post_from('127.0.3.3', 'Elsewhere', blog='other')['success'])
        # A day later, the blog takes comments again.
        head = record_path(os.path.join(self.site.private_folder(), 'blog'), 'head|1')
        with open(head, 'rb') as record:
            today = record.read()
        value = json.loads(today[len(GUARD):])
        value['day'] = {str(int(hour) - 25): count for hour, count in value['day'].items()}
        with open(head, 'wb') as record:
            record.write(GUARD + json.dumps(value).encode())
        self.assertEqual(self.post_from('127.0.3.5', 'Tomorrow'), {'success': True, 'error': ''})
        # (Back to today: the comment of tomorrow is no comment of the blog.)
        with open(head, 'wb') as record:
            record.write(today)
        self.assertEqual(self.post_from('127.0.3.6', 'One too many'), full)
        bound += firsts

        text = self.admin(list_id='news')[1]
        self.assertIn('Network 127.13.230.0/24', text)
        ticked = self.comment_ids(text)[::2][:10]
        status, text = self.admin(list_id='news', form=[
            ('token', self.token()), ('blog', 'news'), ('scope', 'selected'),
            ('operation', 'delete')] + [('ids[]', ident) for ident in ticked])
        self.assertIn('10 comments deleted.', text)
        status, text = self.admin(list_id='news', form={
            'token': self.token(), 'blog': 'news', 'scope': 'network', 'network': '127.0.1.0/24',
            'operation': 'hide'})
        self.assertEqual(status, 200)
        hidden = int(re.search(r'(\d+) comments hidden\.', text).group(1))
        self.assertGreaterEqual(hidden, first - 10)
        reply = self.list_answer('news')
        self.assertEqual(reply['count'], len(visible) + bound - 10 - hidden)
        self.assertTrue(all(comment['message'].startswith(('Flood ', 'First '))
                            for comment in reply['comments']))
        self.assertEqual(self.post_from('127.0.4.4', 'Room again'), {'success': True, 'error': ''})
        self.assertEqual(self.list_answer('news')['comments'][0]['message'], 'Room again')
        # The owner shows the network again, as he hid it, with its button.
        self.assertIn('class="zu-admin-show-network"', text)
        status, text = self.admin(list_id='news', form={
            'token': self.token(), 'blog': 'news', 'scope': 'network', 'network': '127.0.1.0/24',
            'operation': 'show'})
        self.assertIn('%d comments shown.' % hidden, text)
        self.assertEqual(self.list_answer('news')['count'], len(visible) + bound - 10 + 1)

    def test_paging_goes_past_hidden_comments(self):
        """6,000 comments, the newest 4,100 hidden on the administration
        page (those since a day): a visitor's first page lists the newest of
        the others, paging reaches each of the 1,900 once, and so does the
        dialog, a page at a time, whatever the pages in between hold."""
        day = 1767225600
        earlier_database(self.database, [
            ('news', 'Ann', '', 'Comment %d' % k, day + (k - 1900) * 60, 1) for k in range(6000)])
        self.assertEqual(self.list_answer('news')['count'], 6000)
        status, text = self.admin(list_id='news', form={
            'token': self.token(), 'blog': 'news', 'scope': 'since', 'since': '2026-01-01',
            'operation': 'hide'})
        self.assertIn('4100 comments hidden.', text)
        visible = ['Comment %d' % k for k in reversed(range(1900))]
        reply = self.list_answer('news')
        self.assertEqual(reply['count'], 1900)
        self.assertEqual([c['message'] for c in reply['comments']], visible[:50])
        seen = []
        cursor = None
        while cursor != '':
            reply = self.list_answer('news', cursor)
            seen += [comment['message'] for comment in reply['comments']]
            cursor = reply['next']
            self.assertLess(len(seen), 2000)
        self.assertEqual(seen, visible)
        # The owner's pages list the hidden ones as well.
        owner = ''.join(self.admin_pages('news'))
        self.assertEqual(owner.count('(hidden)'), 4100)
        self.assertEqual(len(self.comment_ids(owner)), 2 * 6000)
        # He shows those of a day again, and hides them once more.
        self.assertIn('class="zu-admin-show-since"', owner)
        for operation, done, count in (('show', 'shown', 6000), ('hide', 'hidden', 1900)):
            status, text = self.admin(list_id='news', form={
                'token': self.token(), 'blog': 'news', 'scope': 'since', 'since': '2026-01-01',
                'operation': operation})
            self.assertIn('4100 comments %s.' % done, text)
            self.assertEqual(self.list_answer('news')['count'], count)

        # A head an earlier version wrote knows nothing of where the shown
        # ones are: a page reads a bounded number of chunks and may hold
        # none of them, and the dialog still offers the next.
        head = record_path(os.path.join(self.site.private_folder(), 'blog'), 'head|1')
        with open(head, 'rb') as record:
            value = json.loads(record.read()[len(GUARD):])
        for name in ('map', 'day'):
            del value[name]
        with open(head, 'wb') as record:
            record.write(GUARD + json.dumps(value).encode())
        self.assertEqual(self.list_answer('news')['comments'], [])
        self.site.clear_private('limits')
        self.open('index_en.html')
        click_blog(self, 'News')
        self.wait_for('return !!document.querySelector("#zu-dialog-main .zu-blog-count");')
        state = self.js(SHOWN)
        self.assertEqual((state['messages'], state['more']), ([], 'Next page'))
        self.assertIsNone(self.js('return document.querySelector("#zu-dialog-main .zu-blog-empty")'))
        for clicks in range(5):
            if self.js(SHOWN)['messages']:
                break
            self.element('#zu-dialog-main .zu-blog-more').click()
            self.wait_for('var more = document.querySelector("#zu-dialog-main .zu-blog-more");'
                          'return !more || !more.disabled;')
        state = self.js(SHOWN)
        self.assertEqual(state['messages'], visible[:50])
        self.assertEqual(state['more'], 'Next page')
        self.assertEqual(state['count'], '1900 message(s)')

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
