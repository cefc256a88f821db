"""The blog on the hosts most sites run on, where PHP runs as another user
than the account that published the files (Debian's Apache with mod_php,
nginx with PHP-FPM, both as www-data): the published files are 644 and
their folders 755, so PHP cannot write in the site's folder. Served here by
php-cli's own server run as "nobody" without the site's router: like
Apache with "AllowOverride None" or nginx without the hosting notes'
rules, it reads no ".htaccess", serves every file as it stands and runs
the ".php" ones.

Without a folder of its own the blog tells the visitor that the site takes
no comments; with the private folder the hosting notes tell the owner to
make, the blog works and no visitor gets any of what it keeps."""

import json
import os
import secrets
import shutil
import sqlite3
import subprocess
import tempfile
import urllib.error
import urllib.parse
import urllib.request
import unittest

import browser
from test_blog_count import FILL, LABELS

NOBODY = 65534
CLOSED = {'en': 'Comments are closed on this site.',
          'fr': 'Les commentaires sont fermés sur ce site.'}

# The open dialog: its title, what it says in place of its comments, its
# comments, whether it offers the form, and its notice.
DIALOG = ('var box = document.getElementById("zu-dialog-main");'
          'if (!box) return null;'
          'var text = function (s) { var e = box.querySelector(s); return e ? e.textContent : null; };'
          'var all = box.querySelectorAll(".zu-blog-message");'
          'var messages = [];'
          'for (var i = 0; i < all.length; ++i) messages.push(all[i].textContent);'
          'return {title: document.getElementById("zu-dialog-title-inner").textContent'
          '          .replace(/\u00a0/g, " "),'
          '        closed: text(".zu-blog-closed"), messages: messages,'
          '        form: !!box.querySelector(".zu-blog-form"), count: text(".zu-blog-count"),'
          '        notice: text(".zu-blog-notice")};')


class NobodySite(browser.BrowserTestCase):
    """A published fixture served by php as "nobody" over root's 644/755
    files, from its own folder, with a temporary folder of its own that
    everyone may write in, as the system's."""
    fixture = 'blog_count'
    publish = True

    @classmethod
    def setUpClass(cls):
        cls.site = browser.Site(cls.fixture, cls.publish)
        cls.php = None
        cls.php_logs = [browser.PhpErrorLog()]
        cls.temp = tempfile.mkdtemp(prefix='quillora-php-temp-')
        try:
            cls.open_to_others(cls.site.output)
            os.chmod(cls.temp, 0o1777)
            cls.prepare(cls.site.output)
            cls.base = cls.serve()
            cls.driver = browser.browser()
        except Exception:
            cls.stop()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.stop()

    @classmethod
    def stop(cls):
        if cls.php is not None:
            browser.stop_process(cls.php)
            cls.php = None
        cls.site.close()
        for log in cls.php_logs:
            log.close()
        shutil.rmtree(cls.temp, ignore_errors=True)

    @classmethod
    def open_to_others(cls, output):
        """The files as a publication by FTP leaves them: 644 and 755,
        root's; the folders above the site let others through."""
        for folder, names, files in os.walk(output):
            os.chmod(folder, 0o755)
            for name in files:
                os.chmod(os.path.join(folder, name), 0o644)
        path = os.path.dirname(output)
        while path != '/':
            os.chmod(path, os.stat(path).st_mode | 0o011)
            path = os.path.dirname(path)

    @classmethod
    def prepare(cls, output):
        """What the site's owner does on the server before the first visit."""

    @classmethod
    def serve(cls):
        port = browser.free_port()
        environment = dict(os.environ, TMPDIR=cls.temp)
        cls.php = subprocess.Popen(
            ['setpriv', '--reuid=%d' % NOBODY, '--regid=%d' % NOBODY, '--clear-groups',
             'php', '-q', '-d', browser.DISCARDING_SENDMAIL]
            + [argument for setting in cls.php_logs[0].settings() for argument in ('-d', setting)]
            + ['-S', '127.0.0.1:%d' % port, '-t', cls.site.output],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            env=environment, cwd=cls.temp)
        if not browser.listening(port, cls.php):
            raise RuntimeError('php did not start')
        return 'http://127.0.0.1:%d/' % port

    def setUp(self):
        super().setUp()
        # Each test comes from a visitor of its own.
        for folder in self.private_folders():
            subprocess.run(['rm', '-rf', os.path.join(folder, 'limits')], check=True)

    def private_folders(self):
        """The scripts' private folders, in the site's folder and in the
        temporary one."""
        return [os.path.join(parent, name) for parent in (self.site.output, self.temp)
                for name in sorted(os.listdir(parent)) if name.startswith('zu_private_')]

    def answer(self, path, data=None):
        """The status and body of a request for path."""
        try:
            with urllib.request.urlopen(self.base + path, data, timeout=60) as reply:
                return reply.status, reply.read()
        except urllib.error.HTTPError as error:
            return error.code, error.read()

    def ask(self, query, data=None):
        body = urllib.parse.urlencode(data).encode() if data is not None else None
        status, text = self.answer('zu_blog/zu_blog.php?' + query, body)
        return json.loads(text.decode('utf-8'))

    def labels_are(self, expected):
        self.wait_for('var l = (function () {' + LABELS + '})();'
                      'return JSON.stringify(l) === arguments[0];',
                      browser.LOAD_TIMEOUT, json.dumps(expected, separators=(',', ':')))

    def open_blog(self, page, blog):
        self.open(page)
        self.element('.zu-blog.zu-js-action[class*="blog_id(%s)"]' % blog).click()
        self.wait_for('var b = document.getElementById("zu-dialog-main");'
                      'return b && (b.querySelector(".zu-blog-count")'
                      ' || b.querySelector(".zu-blog-closed")'
                      ' || b.querySelector(".zu-blog-notice").textContent);')
        return self.js(DIALOG)


class ClosedBlogCase(NobodySite):
    """PHP may write nowhere in the site's folder: the blog has nowhere to
    keep comments, though the visitors' counts go to the temporary
    folder."""

    def test_labels_show_no_count(self):
        self.open('index_en.html')
        self.labels_are({'news': 'Comments', 'other': 'Comments'})

    def test_dialog_says_the_comments_are_closed(self):
        for language, page in (('en', 'index_en.html'), ('fr', 'index.html')):
            with self.subTest(language=language):
                # Opened before the page's count came, and after it.
                for counted in (False, True):
                    self.open(page)
                    if counted:
                        self.labels_are({'news': 'Comments', 'other': 'Comments'})
                    self.element('.zu-blog.zu-js-action[class*="blog_id(news)"]').click()
                    self.wait_for('return !!document.querySelector('
                                  '"#zu-dialog-main .zu-blog-closed")')
                    state = self.js(DIALOG)
                    self.assertEqual(state['closed'], CLOSED[language])
                    self.assertFalse(state['form'])
                    self.assertEqual(state['messages'], [])
                    self.wait_for('return document.getElementById("zu-dialog-title-inner")'
                                  '.textContent.indexOf("%") < 0')

    def test_every_answer_says_so(self):
        closed = {'success': False, 'error': CLOSED['en']}
        self.assertEqual(self.ask('action=count&blog_id=news'), closed)
        self.assertEqual(self.ask('action=list&blog_id=news'), closed)
        self.assertEqual(self.ask('action=post', {'blog_id': 'news', 'author': 'Ann', 'url': '',
                                                  'message': 'Lost?'}), closed)
        # Nothing was written in the site's folder, and no comment went to
        # the temporary folder, which the server clears.
        self.assertEqual([os.path.dirname(folder) for folder in self.private_folders()],
                         [self.temp])
        self.assertFalse(os.path.exists(os.path.join(self.private_folders()[0], 'blog')))


class OwnerMadeFolderCase(NobodySite):
    """The private folder the hosting notes tell the owner to make, which
    the web server's user may write in, holding the database an earlier
    version kept there."""

    @classmethod
    def prepare(cls, output):
        cls.folder = os.path.join(output, 'zu_private_' + secrets.token_hex(16))
        os.mkdir(cls.folder, 0o755)
        earlier = os.path.join(cls.folder, 'blog.sqlite')
        database = sqlite3.connect(earlier)
        database.execute('CREATE TABLE zu_blog_comments (id INTEGER PRIMARY KEY AUTOINCREMENT,'
                         ' blog_id VARCHAR(100) NOT NULL, author VARCHAR(100) NOT NULL,'
                         ' url VARCHAR(200) NOT NULL, message TEXT NOT NULL,'
                         ' created INTEGER NOT NULL, visible INTEGER NOT NULL DEFAULT 1)')
        database.executemany('INSERT INTO zu_blog_comments (blog_id, author, url, message,'
                             ' created, visible) VALUES (?, ?, ?, ?, ?, ?)',
                             [('news', 'Eve', '', 'Kept from before', 1000, 1),
                              ('news', 'Mallory', '', 'Hidden before', 1001, 0)])
        database.commit()
        database.close()
        for path in (cls.folder, earlier):
            os.chown(path, NOBODY, NOBODY)

    def test_1_the_blog_works(self):
        self.open('index_en.html')
        self.labels_are({'news': 'Comments (1)', 'other': 'Comments (0)'})
        # The earlier database was taken in, and is gone.
        self.assertFalse(os.path.exists(os.path.join(self.folder, 'blog.sqlite')))
        state = self.open_blog('index_en.html', 'news')
        self.assertEqual(state['title'], 'Comments (1)')
        self.assertEqual(state['messages'], ['Kept from before'])
        self.js(FILL, 'Hello <?php echo "ran"; ?> from Ann')
        self.wait_for('var n = document.querySelector(".zu-blog-notice");'
                      'return n && n.textContent === "Your message has been posted";')
        state = self.js(DIALOG)
        self.assertEqual(state['messages'],
                         ['Hello <?php echo "ran"; ?> from Ann', 'Kept from before'])
        self.assertEqual(state['count'], '2 message(s)')
        self.labels_are({'news': 'Comments (2)', 'other': 'Comments (0)'})
        self.assertEqual(self.ask('action=count&blog_id=news'), {'success': True, 'count': 2})
        # Only the private folder changed: every file there is a guarded
        # PHP record but its deny rule and the index pages of it and of its
        # sub-folders.
        self.assertEqual([folder for folder in self.private_folders()
                          if folder.startswith(self.site.output)], [self.folder])
        for parent, names, files in os.walk(self.folder):
            for name in files:
                path = os.path.relpath(os.path.join(parent, name), self.folder)
                with self.subTest(path=path):
                    self.assertTrue(name.endswith('.php') or path == '.htaccess'
                                    or name == 'index.html')

    def test_2_none_of_its_files_is_served(self):
        self.assertTrue(self.ask('action=post', {'blog_id': 'other', 'author': 'Zed', 'url': '',
                                                 'message': 'Private words'})['success'])
        name = os.path.basename(self.folder)
        paths = [name + '/blog.sqlite', name + '/', '.htZuBlog.sqlite']
        for parent, folders, files in os.walk(self.folder):
            relative = os.path.relpath(parent, self.site.output)
            paths += [relative + '/' + entry for entry in files]
            paths += [relative + '/' + entry + '/' for entry in folders]
        for path in paths:
            with self.subTest(path=path):
                status, body = self.answer(urllib.parse.quote(path))
                for text in (b'Private words', b'Kept from before', b'SQLite format'):
                    self.assertTrue(text not in body, '%s: %d, %r served' % (path, status, text))
                # The deny rule is no secret; the index page is empty.
                if status == 200 and not path.endswith('/.htaccess'):
                    self.assertEqual(body, b'')
                if path.endswith('.php'):
                    self.assertEqual((status, body), (404, b''))
        # The records of the counts, the comments and the blogs' index.
        self.assertGreater(len(paths), 8)


class PlantedBlogFolderCase(NobodySite):
    """The private folder the hosting notes tell the owner to make, in
    which another account made the blog's sub-folder first, open to all,
    with records of its own: the blog reads and writes nothing there, and
    says that it cannot take comments now."""
    stranger = 4321

    @classmethod
    def prepare(cls, output):
        cls.folder = os.path.join(output, 'zu_private_' + secrets.token_hex(16))
        os.mkdir(cls.folder, 0o755)
        os.chown(cls.folder, NOBODY, NOBODY)
        cls.planted = os.path.join(cls.folder, 'blog')
        os.mkdir(cls.planted)
        os.chmod(cls.planted, 0o777)
        os.chown(cls.planted, cls.stranger, cls.stranger)
        record = os.path.join(cls.planted, 'planted.php')
        with open(record, 'wb') as planted:
            planted.write(b'<?php http_response_code(404); exit; ?>\n["Planted"]')
        os.chown(record, cls.stranger, cls.stranger)

    def test_the_blog_keeps_nothing_there(self):
        refused = {'success': False, 'error': 'Site cannot take comments now'}
        self.assertEqual(self.ask('action=count&blog_id=news'), refused)
        self.assertEqual(self.ask('action=list&blog_id=news'), refused)
        self.assertEqual(self.ask('action=post', {'blog_id': 'news', 'author': 'Ann', 'url': '',
                                                  'message': 'Kept where?'}), refused)
        self.assertEqual(os.listdir(self.planted), ['planted.php'])
        state = self.open_blog('index_en.html', 'news')
        self.assertEqual(state['messages'], [])
        self.assertEqual(state['notice'], 'This site cannot take comments at the moment.')


if __name__ == '__main__':
    unittest.main()
