"""The blogs' comments: a blog link opens its comments and a form to post
one, the blog's script keeps them in the web space's database, and the
owner hides, shows and deletes them on the administration page."""

import hashlib
import html
import http.client
import json
import os
import pathlib
import re
import shutil
import socket
import sqlite3
import subprocess
import tempfile
import time
import urllib.error
import urllib.parse
import urllib.request
import unittest

import browser

# The dialog's state: its title, its comments (author, url of the author's
# link or null, message), the count line and the notice.
DIALOG = ('var box = document.getElementById("zu-dialog-main");'
          'if (!box) return null;'
          'var comments = [];'
          'var all = box.querySelectorAll(".zu-blog-comment");'
          'for (var i = 0; i < all.length; ++i) {'
          '  var author = all[i].querySelector(".zu-blog-author");'
          '  comments.push([author.textContent,'
          '                 author.tagName === "A" ? author.getAttribute("href") : null,'
          '                 all[i].querySelector(".zu-blog-message").textContent]); }'
          'var text = function (s) { var e = box.querySelector(s); return e ? e.textContent : null; };'
          'return {title: document.getElementById("zu-dialog-title-inner").textContent,'
          '        comments: comments, empty: text(".zu-blog-empty"),'
          '        count: text(".zu-blog-count"), notice: text(".zu-blog-notice"),'
          '        images: box.querySelectorAll("img").length};')

FILL = ('var form = document.querySelector(".zu-blog-form");'
        'form.elements.author.value = arguments[0];'
        'form.elements.url.value = arguments[1];'
        'form.elements.message.value = arguments[2];'
        'form.querySelector(".zu-blog-submit").click();')

# Posts to the blog's script from the page, as the dialog does; the answer.
POST = ('var done = arguments[arguments.length - 1];'
        'var request = new XMLHttpRequest();'
        'request.open("POST", "zu_blog/zu_blog.php?action=post");'
        'request.setRequestHeader("Content-Type", "application/x-www-form-urlencoded");'
        'request.onloadend = function () { done(request.responseText); };'
        'request.send(arguments[0]);')

# Requests the page made to the blog's script since it was loaded.
BLOG_REQUESTS = ('return performance.getEntriesByType("resource").filter(function (e) {'
                 '  return e.name.indexOf("zu_blog.php") >= 0; }).length;')


def earlier_database(path, rows):
    """Adds rows (blog, author, url, message, created, visible) to the
    comments' SQLite database at path, as earlier versions kept it."""
    with sqlite3.connect(path) as database:
        database.execute('CREATE TABLE IF NOT EXISTS zu_blog_comments ('
                         'id INTEGER PRIMARY KEY AUTOINCREMENT,'
                         ' blog_id VARCHAR(100) NOT NULL, author VARCHAR(100) NOT NULL,'
                         ' url VARCHAR(200) NOT NULL, message TEXT NOT NULL,'
                         ' created INTEGER NOT NULL, visible INTEGER NOT NULL DEFAULT 1)')
        database.executemany('INSERT INTO zu_blog_comments'
                             ' (blog_id, author, url, message, created, visible)'
                             ' VALUES (?, ?, ?, ?, ?, ?)', rows)
    database.close()


def click_blog(case, label):
    for element in case.driver.find_elements('css selector', '.zu-blog.zu-js-action'):
        if element.text.strip() == label:
            element.click()
            return
    case.fail('no blog link labelled %s' % label)


class BlogSite(browser.BrowserTestCase):
    """The published blog fixture served by PHP, and what its tests do."""
    fixture = 'blog'
    publish = True
    server = 'php'

    def setUp(self):
        super().setUp()
        # Each test posts as a visitor of its own: a few comments a minute.
        self.site.clear_private('limits')

    def dialog(self):
        return self.js(DIALOG)

    def open_blog(self, label):
        self.open('index_en.html')
        click_blog(self, label)
        self.wait_for('var b = document.getElementById("zu-dialog-main");'
                      'return b && (b.querySelector(".zu-blog-count")'
                      ' || b.querySelector(".zu-blog-notice").textContent);')

    def post(self, **fields):
        values = {'blog_id': 'news', 'author': 'Bob', 'url': '', 'message': 'Hi',
                  'has_email': '0'}
        values.update(fields)
        self.driver.set_script_timeout(browser.LOAD_TIMEOUT)
        return json.loads(self.driver.execute_async_script(
            POST, urllib.parse.urlencode(values)))

    def list_answer(self, blog, cursor=None):
        query = 'action=list&blog_id=' + urllib.parse.quote(blog)
        if cursor is not None:
            query += '&from=' + urllib.parse.quote(cursor)
        with urllib.request.urlopen(self.base + 'zu_blog/zu_blog.php?' + query) as answer:
            return json.loads(answer.read().decode('utf-8'))

    def visible_messages(self, blog):
        reply = self.list_answer(blog)
        self.assertTrue(reply['success'])
        return [comment['message'] for comment in reply['comments']]

    # --- the administration page --------------------------------------

    def token(self):
        with open(os.path.join(self.site.output, '_.htZuGlobalFunction.php')) as settings:
            identifier = re.search(r'\$zuSpecialIdentifier="([^"]*)";', settings.read()).group(1)
        return hashlib.md5(identifier.encode('latin-1')).hexdigest()

    def admin(self, token=None, list_id=None, form=None):
        """The administration page's status and text; form posts to it."""
        query = 'page=blog&token=' + (self.token() if token is None else token)
        if list_id:
            query += '&list_id=' + urllib.parse.quote(list_id)
        data = urllib.parse.urlencode(form).encode() if form is not None else None
        try:
            with urllib.request.urlopen(self.base + 'zu_admin.php?' + query, data) as answer:
                return answer.status, answer.read().decode('utf-8')
        except urllib.error.HTTPError as error:
            return error.code, error.read().decode('utf-8')

    def comment_ids(self, text):
        return re.findall(r'name="id" value="(\d+)"', text)

    def admin_pages(self, list_id):
        """The texts of the administration page's pages of the blog list_id,
        from the first, each reached by the link of the one before."""
        texts = [self.admin(list_id=list_id)[1]]
        while True:
            older = re.search(r'<a class="zu-admin-older" href="([^"]*)"', texts[-1])
            if not older:
                return texts
            self.assertLess(len(texts), 1000)
            with urllib.request.urlopen(self.base + html.unescape(older.group(1))) as answer:
                texts.append(answer.read().decode('utf-8'))


class BlogCase(BlogSite):

    def test_1_post_and_read(self):
        self.site.clear_mails()
        self.open_blog('News')
        state = self.dialog()
        self.assertEqual(state['title'], 'News')
        self.assertEqual(state['empty'], 'No comments in this blog!')
        self.assertEqual(state['count'], '0 message(s)')

        self.js(FILL, 'Ann', 'http://ann.org', 'Lovely <b>news</b>\nsecond line')
        self.wait_for('var n = document.querySelector(".zu-blog-notice");'
                      'return n && n.textContent === "Your message has been posted";')
        state = self.dialog()
        self.assertEqual(state['comments'],
                         [['Ann', 'http://ann.org', 'Lovely <b>news</b>\nsecond line']])
        self.assertEqual(state['count'], '1 message(s)')
        self.assertEqual(state['empty'], None)
        # The site asks for a mail per comment: the owner gets one.
        mails = self.site.mails()
        self.assertEqual(len(mails), 1)
        self.assertIn('To: owner@example.org', mails[0].replace('\r\n', '\n'))
        self.assertIn('Lovely <b>news</b>', mails[0])

        # Another blog keeps its own comments.
        self.open_blog('Other')
        self.assertEqual(self.dialog()['count'], '0 message(s)')

    def test_2_a_refused_field_says_why(self):
        # The form's own checks, before anything is sent: the first field
        # refused is marked and said in words, in the form's order.
        self.open_blog('News')
        before = self.js(BLOG_REQUESTS)
        rows = [
            (('', 'http://ann.org', 'Hi'), 'author', 'Please fill in this field: Author'),
            (('Ann', 'www.ann.org', 'Hi'), 'url',
             'This web address is not valid: it starts with http:// or https://.'),
            (('Ann', '', '  '), 'message', 'Please fill in this field: Comment'),
            (('', 'ann.org', ''), 'author', 'Please fill in this field: Author'),
        ]
        for (author, url, message), field, said in rows:
            with self.subTest(field=field, said=said):
                self.js(FILL, author, url, message)
                self.assertEqual(self.dialog()['notice'], said)
                marked = self.js('var form = document.querySelector(".zu-blog-form");'
                                 'return ["author", "url", "message"].filter(function (n) {'
                                 '  return form.elements[n].getAttribute("aria-invalid"); });')
                self.assertIn(field, marked)
                self.assertEqual(self.js('return document.activeElement.name'), field)
        self.assertEqual(self.js(BLOG_REQUESTS), before)

    def test_2_posted_values_checked(self):
        self.open('index_en.html')
        rows = [
            ({'message': '<img src=x onerror=alert(1)>'}, True),
            ({'url': 'javascript:alert(1)'}, False),
            ({'url': 'ftp://x.org'}, False),
            ({'author': ''}, False),
            ({'author': '   '}, False),
            ({'author': 'a' * 101}, False),
            ({'message': ''}, False),
            ({'message': 'm' * 4001}, False),
            ({'message': 'm' * 4000}, True),
            ({'blog_id': ''}, False),
            ({'blog_id': 'news' + 'b' * 97}, False),
        ]
        for fields, accepted in rows:
            with self.subTest(fields={k: v[:20] for k, v in fields.items()}):
                before = self.visible_messages('news')
                reply = self.post(**fields)
                self.assertEqual(reply['success'], accepted, reply)
                after = self.visible_messages('news')
                self.assertEqual(len(after), len(before) + (1 if accepted else 0))
        # Markup a visitor wrote shows as text.
        self.open_blog('News')
        state = self.dialog()
        self.assertIn('<img src=x onerror=alert(1)>', [c[2] for c in state['comments']])
        self.assertEqual(state['images'], 0)

    def test_2_no_field_but_text(self):
        """A field that is no UTF-8 text is refused with the message that
        says so, before anything is counted or kept: a byte of no
        character, a character cut short, an encoded surrogate, an overlong
        form, in each field the blog reads."""
        self.open('index_en.html')
        fields = {'blog_id': 'news', 'author': 'Bob', 'url': 'http://bob.org/a',
                  'message': 'Hi'}
        wrongs = [b'\xff', b'caf\xc3', b'\xed\xa0\x80', b'\xc0\xaf']
        self.assertTrue(self.post(**fields)['success'])
        self.site.clear_private('limits')
        records = os.path.join(self.site.private_folder(), 'blog')
        before = self.visible_messages('news')
        def held():
            return {name: pathlib.Path(records, name).read_bytes() for name in os.listdir(records)}
        kept = held()
        for field in fields:
            for wrong in wrongs:
                with self.subTest(field=field, wrong=wrong):
                    reply = self.post(**dict(fields, **{field: fields[field].encode() + wrong}))
                    self.assertEqual(reply, {'success': False,
                                             'error': 'Error:Field not valid text'})
        self.assertEqual(self.visible_messages('news'), before)
        self.assertEqual(held(), kept)
        # None counted: the visitor's three comments of a minute all go.
        for k in range(3):
            self.assertTrue(self.post(**dict(fields, message='Text %d' % k))['success'])
        self.assertEqual(self.post(**fields),
                         {'success': False, 'error': 'Too many posts, try again later'})
        self.assertEqual(self.visible_messages('news')[:3], ['Text 2', 'Text 1', 'Text 0'])

    def test_2_a_comment_takes_a_bounded_number_of_bytes(self):
        """The longest comments of every kind of character are kept in a
        few kilobytes each; one whose texts would take more bytes than a
        comment may is refused as too long, and nothing is kept of it."""
        self.open('index_en.html')
        records = os.path.join(self.site.private_folder(), 'blog')
        self.assertTrue(self.post(message='First')['success'])

        def disk():
            return sum(os.stat(os.path.join(records, name)).st_blocks * 512
                       for name in os.listdir(records))
        smile = '\U0001f642'
        rows = [(smile * 10, smile * 4000, True), (smile * 10, '\u20ac' * 4000, True),
                (smile * 10, '\u00e9' * 4000, True), (smile * 10, 'a' * 4000, True),
                (smile * 10, '"' * 4000, True), (smile * 10, '<' * 4000, False),
                (smile * 10, '\x01' * 4000, False),
                # The longest name and message the fields take, all emoji.
                (smile * 100, smile * 4000, True)]
        for author, message, kept in rows:
            with self.subTest(author=len(author), message=message[:3]):
                self.site.clear_private('limits')
                before = disk()
                reply = self.post(author=author, message=message)
                self.assertEqual(reply, {'success': True, 'error': ''} if kept
                                 else {'success': False, 'error': 'Error:Field too long'})
                self.assertLessEqual(disk() - before, 20480)
                self.assertEqual(self.visible_messages('news')[0] == message, kept)

    def test_2_fields_hold_the_characters_the_script_takes(self):
        """The dialog's fields count characters as the blog's script does:
        typed or pasted, an emoji is one, and the longest texts the script
        takes are posted whole; what goes past is not typed in."""
        smile = '\U0001f642'
        self.open_blog('News')
        for name, most in (('author', 100), ('url', 200), ('message', 4000)):
            with self.subTest(field=name):
                self.js('var field = document.querySelector(".zu-blog-form").elements[arguments[0]];'
                        'field.value = ""; field.focus();', name)
                self.driver.execute_cdp_cmd('Input.insertText', {'text': smile * (most + 3)})
                self.assertEqual(self.js('return document.querySelector(".zu-blog-form")'
                                         '.elements[arguments[0]].value', name), smile * most)
        self.js(FILL, smile * 10, '', smile * 4000)
        self.wait_for('var n = document.querySelector(".zu-blog-notice");'
                      'return n && n.textContent !== "";')
        self.assertEqual(self.js('return document.querySelector(".zu-blog-notice").textContent'),
                         'Your message has been posted')
        self.assertEqual(self.dialog()['comments'][0], [smile * 10, None, smile * 4000])

    def test_2_an_authors_name_counts_characters_as_people_do(self):
        """The author's name is bound to 100 characters as a person counts
        them, on the server and in the dialog's field alike: a flag of
        seven code points, a letter with its accent, a family of joined
        emoji is one."""
        scottish = '\U0001f3f4\U000e0067\U000e0062\U000e0073\U000e0063\U000e0074\U000e007f'
        family = '\U0001f468\u200d\U0001f469\u200d\U0001f467'
        # A letter with 20 marks: 21 units.
        marks = 'a' + ''.join(chr(0x300 + k) for k in range(20))
        self.open('index_en.html')
        rows = [(scottish * 15, True), (scottish * 100, True), (scottish * 101, False),
                ('e\u0301' * 100, True), ('e\u0301' * 101, False),
                (marks * 100, True), (marks * 101, False),
                (family * 100, True), (family * 101, False), ('a' * 100, True)]
        for author, accepted in rows:
            with self.subTest(author=author[:8], length=len(author)):
                self.site.clear_private('limits')
                reply = self.post(author=author, message='Hi')
                self.assertEqual(reply['success'], accepted, reply)
        self.open_blog('News')
        for character in (scottish, family, 'e\u0301', marks):
            with self.subTest(typed=character):
                self.js('var field = document.querySelector(".zu-blog-form").elements.author;'
                        'field.value = ""; field.focus();')
                self.driver.execute_cdp_cmd('Input.insertText', {'text': character * 103})
                self.assertEqual(self.js('return document.querySelector(".zu-blog-form")'
                                         '.elements.author.value'), character * 100)

    def test_2_comment_to_a_blog_no_page_links_to(self):
        self.open('index_en.html')
        rows = [('nosuch', False), ('new', False), ('NEWS', False), ('news)', False),
                ('other', True)]
        for blog, accepted in rows:
            with self.subTest(blog=blog):
                self.site.clear_private('limits')
                self.site.clear_mails()
                reply = self.post(blog_id=blog, message='Comment on ' + blog)
                self.assertEqual(reply, {'success': accepted,
                                         'error': '' if accepted else 'Invalid blog'})
                if accepted:
                    self.assertEqual(self.visible_messages(blog), ['Comment on ' + blog])
                else:
                    # A blog no page links to answers nothing.
                    self.assertEqual(self.list_answer(blog),
                                     {'success': False, 'error': 'Invalid blog'})
                self.assertEqual(len(self.site.mails()), 1 if accepted else 0)

    def test_3_mail_as_the_site_says(self):
        # The site's setting decides, whatever the visitor posts.
        settings = os.path.join(self.site.output, 'zu_site_global_settings.js')
        with open(settings, encoding='utf-8') as script:
            published = script.read()
        self.assertIn('"blogs_settings":{"has_email":true}', published)
        rows = [(True, '1', 1), (True, '0', 1), (False, '1', 0)]
        try:
            for site_mails, has_email, mails in rows:
                with self.subTest(site=site_mails, has_email=has_email):
                    with open(settings, 'w', encoding='utf-8') as script:
                        script.write(published if site_mails else published.replace(
                            '"has_email":true', '"has_email":false'))
                    self.site.clear_mails()
                    self.open('index_en.html')
                    self.assertTrue(self.post(blog_id='other', has_email=has_email)['success'])
                    self.assertEqual(len(self.site.mails()), mails)
        finally:
            with open(settings, 'w', encoding='utf-8') as script:
                script.write(published)

    def test_4_administration(self):
        self.open('index_en.html')
        self.assertTrue(self.post(blog_id='news', author='Ann', message='Moderate me')['success'])
        status, text = self.admin()
        self.assertEqual(status, 200)
        self.assertIn('<h2>news', text)
        self.assertIn('Moderate me', text)
        # What visitors wrote is escaped on the owner's page too.
        self.assertNotIn('<img src=x', text)

        status, text = self.admin(list_id='news')
        match = re.search(r'<b>Ann</b>.*?\n<p[^>]*>Moderate me</p>\n(.*?)</div>', text, re.S)
        self.assertIsNotNone(match)
        ident = self.comment_ids(match.group(1))[0]

        # Hide, in the browser, through the page's own form.
        self.driver.get(self.base + 'zu_admin.php?page=blog&token=%s&list_id=news' % self.token())
        self.driver.find_element(
            'xpath', '//input[@name="id"][@value="%s"]/../button' % ident).click()
        self.wait_for('return document.body.textContent.indexOf("(hidden)") >= 0')
        self.assertNotIn('Moderate me', self.visible_messages('news'))
        self.admin(form={'token': self.token(), 'id': ident, 'operation': 'show'})
        self.assertIn('Moderate me', self.visible_messages('news'))
        self.admin(form={'token': self.token(), 'id': ident, 'operation': 'delete'})
        self.assertNotIn('Moderate me', self.visible_messages('news'))
        self.assertNotIn('Moderate me', self.admin()[1])

        # Only the blog asked for.
        status, text = self.admin(list_id='other')
        self.assertIn('<h2>other', text)
        self.assertNotIn('<h2>news', text)

        # What turns the direction of a line, and the noncharacters, shown by
        # their code: a comment reads on the owner's page as it was written.
        self.site.clear_private('limits')
        self.assertTrue(self.post(blog_id='news', author='Ann\u202eevil',
                                  message='Mod\u2066erate\u2069 \ufdd0me\U0010ffff')['success'])
        text = self.admin(list_id='news')[1]
        self.assertIn('<b>Ann[U+202E]evil</b>', text)
        self.assertIn('Mod[U+2066]erate[U+2069] [U+FDD0]me[U+10FFFF]', text)
        for character in '\u202e\u2066\u2069\ufdd0\U0010ffff':
            self.assertNotIn(character, text)

    def test_5_wrong_token(self):
        self.open('index_en.html')
        self.assertTrue(self.post(message='Secret comment')['success'])
        for token in ('', '0' * 32, self.token().upper(), self.token()[:-1]):
            with self.subTest(token=token):
                status, text = self.admin(token=token)
                self.assertEqual(status, 403)
                self.assertEqual(text, '')
                status, text = self.admin(token=token, form={
                    'token': token, 'id': '1', 'operation': 'delete'})
                self.assertEqual(status, 403)
        self.assertIn('Secret comment', self.visible_messages('news'))


class BlogDatabaseCase(BlogSite):
    """Where the comments are kept, served through the site's own rules for
    PHP's server."""
    router = True

    def status(self, path):
        try:
            with urllib.request.urlopen(self.base + path) as answer:
                return answer.status
        except urllib.error.HTTPError as error:
            return error.code

    def test_database_is_served_to_nobody(self):
        # A database of an earlier version, kept in the site's root, with a
        # comment: the blog takes its comments into its private folder's
        # records and removes it.
        older = os.path.join(self.site.output, '.htZuBlog.sqlite')
        earlier_database(older, [('news', 'Eve', '', 'Kept from before', 1, 1)])
        self.assertEqual(self.visible_messages('news'), ['Kept from before'])
        self.open('index_en.html')
        self.assertTrue(self.post(message='Posted now')['success'])
        self.assertEqual(self.visible_messages('news'), ['Posted now', 'Kept from before'])

        private = self.site.private_folder()
        self.assertRegex(os.path.basename(private), r'^zu_private_[0-9a-f]{32}$')
        self.assertFalse(os.path.exists(os.path.join(private, 'blog.sqlite')))
        self.assertFalse(os.path.exists(older))
        # Beside the records, the index page a listing of the folder shows.
        records = [name for name in os.listdir(os.path.join(private, 'blog'))
                   if name != 'index.html']
        self.assertTrue(records)
        self.assertTrue(all(name.endswith('.php') for name in records), records)
        self.assertIn('Require all denied',
                      open(os.path.join(private, '.htaccess'), encoding='utf-8').read())
        # Every name the database was ever given, and its folder.
        name = os.path.basename(private)
        for path in ('.htZuBlog.sqlite', '_.htZuBlog.sqlite', 'zu_blog/.htZuBlog.sqlite',
                     name + '/blog.sqlite', name + '/', name + '/.htaccess',
                     name.upper() + '/blog.sqlite', name + '%2Fblog.sqlite',
                     'zu_blog/..%2F' + name + '/blog.sqlite'):
            with self.subTest(path=path):
                self.assertIn(self.status(path), (403, 404))
        # The site's own files are served as ever.
        self.assertEqual(self.status('index_en.html'), 200)

    def test_every_form_of_a_path_is_judged(self):
        """The router judges the path as PHP's server maps it: whatever
        slashes, dots or backslashes lead or split it, however it is
        encoded and in whatever case."""
        self.open('index_en.html')
        self.assertTrue(self.post(message='Kept private')['success'])
        private = os.path.basename(self.site.private_folder())
        # Databases of an earlier version that no blog request has taken in
        # yet.
        for older in (os.path.join(self.site.output, '.htZuBlog.sqlite'),
                      os.path.join(self.site.private_folder(), 'blog.sqlite')):
            earlier_database(older, [('news', 'Eve', '', 'Kept private', 1, 1)])
            self.addCleanup(os.remove, older)
        port = urllib.parse.urlsplit(self.base).port

        def answer(target):
            connection = http.client.HTTPConnection('127.0.0.1', port, timeout=20)
            try:
                connection.request('GET', target)
                reply = connection.getresponse()
                return reply.status, reply.read()
            finally:
                connection.close()

        forms = [
            ('two slashes', lambda path: '//' + path),
            ('three slashes', lambda path: '///' + path),
            ('a dot part', lambda path: '/./' + path),
            ('a part and its way back', lambda path: '/zu_blog/../' + path),
            ('encoded slash first', lambda path: '/%2F' + path),
            ('encoded slashes inside', lambda path: '/' + path.replace('/', '%2F')),
            ('encoded dots', lambda path: '/zu_blog/%2E%2E/' + path),
            ('a backslash', lambda path: '/\\' + path),
            ('an encoded backslash', lambda path: '/%5C' + path),
            ('mixed case', lambda path: '//' + path.swapcase()),
            ('a trailing dot on the folder', lambda path: '//' + path.replace('/', './', 1)),
        ]
        targets = [private + '/blog.sqlite', '_.htZuGlobalFunction.php', '.htZuBlog.sqlite']
        for name, form in forms:
            for target in targets:
                with self.subTest(form=name, target=target):
                    status, body = answer(form(target))
                    self.assertEqual(status, 403, form(target))
                    self.assertNotIn(b'SQLite format', body)
        # What the site serves is served whatever its path looks like.
        for path in ('//index_en.html', '/./index_en.html', '/zu_blog/../index_en.html'):
            with self.subTest(path=path):
                self.assertEqual(answer(path)[0], 200)

    def test_nginx_with_the_rule_of_the_hosting_notes(self):
        """nginx, serving the site's files with the rule the README gives,
        hands out none of the private folder."""
        nginx = shutil.which('nginx') or '/usr/sbin/nginx'
        if not os.path.exists(nginx):
            self.skipTest('nginx is not installed')
        with open(os.path.join(browser.HERE, '..', '..', 'README.md'), encoding='utf-8') as readme:
            rule = re.search(r'^ *(location ~ [^\n]*\{\n.*?\n *\})$', readme.read(),
                             re.M | re.S).group(1)
        self.open('index_en.html')
        self.assertTrue(self.post(message='Kept private')['success'])
        private = os.path.basename(self.site.private_folder())
        folder = tempfile.mkdtemp(prefix='quillora-nginx-')
        port = browser.free_port()
        # nginx takes a "$" in a path for a variable: the published folder
        # ("$distant") is served through a link of another name.
        root = os.path.join(folder, 'site')
        os.symlink(self.site.output, root)
        temp = ''.join('%s_temp_path %s;\n' % (kind, os.path.join(folder, kind))
                       for kind in ('client_body', 'proxy', 'fastcgi', 'uwsgi', 'scgi'))
        with open(os.path.join(folder, 'nginx.conf'), 'w', encoding='utf-8') as config:
            config.write('daemon off;\nmaster_process off;\n%spid %s;\nerror_log %s;\n'
                         'events {}\nhttp {\naccess_log off;\n%s'
                         'server {\nlisten 127.0.0.1:%d;\nroot %s;\n%s\nlocation / { }\n}\n}\n'
                         % ('user root;\n' if os.geteuid() == 0 else '',
                            os.path.join(folder, 'nginx.pid'), os.path.join(folder, 'error.log'),
                            temp, port, root, rule))
        server = subprocess.Popen([nginx, '-p', folder, '-c', os.path.join(folder, 'nginx.conf')],
                                  stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.PIPE, universal_newlines=True)
        try:
            end = time.time() + browser.LOAD_TIMEOUT
            while True:
                try:
                    socket.create_connection(('127.0.0.1', port), timeout=1).close()
                    break
                except OSError:
                    if server.poll() is not None or time.time() > end:
                        server.kill()
                        self.fail('nginx did not start: ' + server.communicate()[1])
                    time.sleep(0.05)

            def status(path):
                try:
                    with urllib.request.urlopen('http://127.0.0.1:%d/%s' % (port, path)) as answer:
                        return answer.status
                except urllib.error.HTTPError as error:
                    return error.code

            for path in (private + '/blog.sqlite', private + '/', private + '/.htaccess',
                         '.htZuBlog.sqlite', '_.htZuGlobalFunction.php'):
                with self.subTest(path=path):
                    self.assertEqual(status(path), 403)
            self.assertEqual(status('index_en.html'), 200)
        finally:
            server.terminate()
            server.communicate(timeout=10)
            shutil.rmtree(folder, ignore_errors=True)


class BlogWithoutDatabaseCase(browser.BrowserTestCase):
    fixture = 'blog_nosql'
    publish = True
    server = 'php'

    def test_database_missing(self):
        self.open('index_en.html')
        click_blog(self, 'News')
        self.wait_for('var n = document.querySelector(".zu-blog-notice");'
                      'return n && n.textContent === "The database settings must be configured";')
        self.assertEqual(self.js('return document.querySelectorAll(".zu-blog-comment").length'), 0)


class BlogPreviewCase(browser.BrowserTestCase):
    fixture = 'blog'

    def test_nothing_sent_in_preview(self):
        self.open('index_en.html')
        click_blog(self, 'News')
        self.wait_for('return !!document.getElementById("zu-dialog-main")')
        self.assertEqual(self.js('return document.querySelector("#zu-dialog-content").textContent'),
                         'This operation is not allowed in the preview')
        self.assertEqual(self.js('return document.getElementById("zu-dialog-title-inner")'
                                 '.textContent'), 'News')
        self.assertEqual(self.js(BLOG_REQUESTS), 0)


class SiteWithoutBlogCase(browser.BrowserTestCase):
    fixture = 'dialog'
    publish = True
    server = 'php'

    def test_no_administration(self):
        self.assertTrue(os.path.exists(os.path.join(self.site.output, 'zu_admin.php')))
        self.assertFalse(os.path.exists(os.path.join(self.site.output, 'zu-admin')))
        try:
            urllib.request.urlopen(self.base + 'zu_admin.php?page=blog&token=x')
            self.fail('answered')
        except urllib.error.HTTPError as error:
            self.assertEqual(error.code, 404)


class ShippedPhpCase(unittest.TestCase):
    def test_php_lint(self):
        # Every PHP file of the tree: those published as they stand, those a
        # family carries, and those the program is built with and fills in
        # (valid as they stand: each value's place is inside a string or a
        # comment line of its own).
        import glob
        import subprocess
        top = os.path.join(browser.HERE, '..', '..')
        files = sorted(glob.glob(os.path.join(top, 'resources', '**', '*.php'), recursive=True)
                       + glob.glob(os.path.join(top, 'src', '**', '*.php'), recursive=True))
        names = [os.path.relpath(path, top) for path in files]
        for name in ['resources/model_output/zu_protected.php',
                     'resources/components_forms/form_post.php',
                     'resources/generation/zuCommonFunction.php',
                     'resources/datas/resources_project/file_resources/zuPrivateData.php']:
            self.assertIn(name, names)
        for name in names:
            with self.subTest(name=name):
                done = subprocess.run(['php', '-l', os.path.join(top, name)],
                                      stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                      universal_newlines=True)
                self.assertEqual(done.returncode, 0, done.stdout)


if __name__ == '__main__':
    unittest.main()
