"""A members' page behind the site password, published and served by php-cli,
as a member and a stranger meet it: a member logged in once gets the page
itself from every link that leads to it (the menu, the language entry,
Back), in the link's language, and logs out from each copy; the site in a
sub-folder whose name needs encoding keeps its members logged in; PHP's
own warnings never reach an answer.

The fixture (phpfixtures.cpp, "members"): French first, English second;
"index" and the protected "membres" with a menu (home, members, the other
language), "membres" with a text of each language and a picture of its
own; site password "secret"."""

import functools
import http.client
import http.server
import json
import os
import shutil
import subprocess
import tempfile
import threading
import unittest
import urllib.parse

from selenium.webdriver.common.keys import Keys

import browser
from test_accessibility import NU_CHECKER, NU_JAVA, SPECIFIED, axe_serious, installed

MEMBERS_TEXT = {'fr': 'Texte des membres', 'en': 'Members text'}
LOG_OUT = {'fr': 'Se d\u00e9connecter', 'en': 'Log out'}
PAGES = {'fr': 'trelm_membres.html', 'en': 'trelm_membres_en.html'}

# The members' page is shown: its text and every picture it names loaded,
# no password field anywhere.
SHOWS_MEMBERS = ('return document.readyState === "complete"'
                 ' && document.body.innerText.indexOf(arguments[0]) >= 0'
                 ' && !document.querySelector("input.zuInputPassword")'
                 ' && document.images.length > 0'
                 ' && Array.prototype.every.call(document.images, function (i) {'
                 '      return i.complete && i.naturalWidth > 0; })')
# The prompt is shown, and nothing of the members' page.
SHOWS_PROMPT = ('var f = document.querySelector("input.zuInputPassword");'
                ' return document.readyState === "complete" && !!f'
                ' && getComputedStyle(document.getElementById("ov-password-form-layer"))'
                '      .visibility === "visible"'
                ' && f.offsetParent !== null'
                ' && document.body.innerText.indexOf(arguments[0]) < 0')


def start_php(root, *settings, user=None, log=None):
    """php-cli's web server over root with the given -d settings, run as
    user when given, PHP logging every fault to log (a
    browser.PhpErrorLog) when given; (process, address)."""
    port = browser.free_port()
    command = []
    if user:
        command = ['setpriv', '--reuid=' + user, '--regid=nogroup', '--clear-groups']
    command += ['php']
    for setting in list(settings) + (log.settings() if log else []):
        command += ['-d', setting]
    command += ['-S', '127.0.0.1:%d' % port, '-t', root]
    process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    if not browser.listening(port, process):
        stop_php(process)
        raise RuntimeError('php did not start')
    return process, 'http://127.0.0.1:%d/' % port


stop_php = browser.stop_process


def request(base, path, body=None, cookie=None, length=None):
    """(status, headers, body) of a GET, or of a POST of body (bytes)."""
    headers = {}
    if cookie:
        headers['Cookie'] = cookie
    if body is not None:
        headers['Content-Type'] = 'application/x-www-form-urlencoded'
    address = urllib.parse.urlsplit(base)
    connection = http.client.HTTPConnection('127.0.0.1', address.port,
                                            timeout=browser.LOAD_TIMEOUT)
    try:
        connection.request('POST' if body is not None else 'GET', address.path + path,
                           body=body, headers=headers)
        reply = connection.getresponse()
        return reply.status, reply.getheaders(), reply.read()
    finally:
        connection.close()


# A page of another site that posts a wrong password to the gate at %s
# twelve times, each once the answer to the one before has come.
FOREIGN_PAGE = '''<!DOCTYPE html>
<html><head><link rel="icon" href="data:,"></head><body>
<form id="f" method="post" action="%s" target="sink">
<input type="hidden" name="zu_password" value="wrong"></form>
<iframe name="sink" src="about:blank"></iframe>
<script>
window.zuPosted = 0;
var form = document.getElementById("f");
var sent = 1;
document.querySelector("iframe").onload = function () {
    window.zuPosted = sent;
    if (sent < 12) {
        ++sent;
        form.submit();
    }
};
form.submit();
</script>
</body></html>
'''


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    """Serves a folder, logging nothing."""

    def log_message(self, *arguments):
        pass


class MemberSteps:
    """What a visitor does on the members' page."""

    def new_visitor(self):
        self.fresh_session()
        # Every cookie of the browser, whatever page the tab shows.
        self.driver.execute_cdp_cmd('Network.clearBrowserCookies', {})

    def log_in(self, address, language):
        self.driver.get(address)
        self.wait_for(SHOWS_PROMPT, browser.LOAD_TIMEOUT, MEMBERS_TEXT[language])
        self.element('input.zuInputPassword').send_keys('secret\n')
        self.wait_for(SHOWS_MEMBERS, browser.LOAD_TIMEOUT, MEMBERS_TEXT[language])

    def entry(self, label):
        """A top-level entry of the page's menu."""
        return self.driver.find_element('css selector', 'div.zu-dynmenu').find_element(
            'xpath', './/*[contains(@class, "zuDynmenu-item")][normalize-space(.)="%s"]' % label)


class TestMembersInAndOut(MemberSteps, browser.BrowserTestCase):
    fixture = 'members'
    publish = True
    server = 'php'
    router = True

    def setUp(self):
        super().setUp()
        self.new_visitor()
        self.site.clear_private('gate')

    def test_a_member_gets_the_page_from_every_link(self):
        self.log_in(self.url(PAGES['fr']), 'fr')
        self.entry('Accueil').click()
        self.wait_for('return location.pathname === "/index.html"'
                      ' && document.readyState === "complete"')
        # The menu entry, the language entry, then Back: each time the
        # page itself, never the prompt.
        steps = [('menu', lambda: self.entry('Membres').click(), 'fr'),
                 ('language', lambda: self.entry('English').click(), 'en'),
                 ('back', self.driver.back, 'fr')]
        for name, step, language in steps:
            with self.subTest(step=name):
                step()
                self.wait_for(SHOWS_MEMBERS, browser.LOAD_TIMEOUT, MEMBERS_TEXT[language])
        # A bookmark of the page's own address.
        self.driver.get(self.url(PAGES['en']))
        self.wait_for(SHOWS_MEMBERS, browser.LOAD_TIMEOUT, MEMBERS_TEXT['en'])

    def test_a_wrong_password_never_admits_a_member(self):
        self.log_in(self.url(PAGES['fr']), 'fr')
        cookie = 'zu_protected_session=' + self.driver.get_cookie('zu_protected_session')['value']
        status, headers, body = request(self.base, 'zu_protected.php?page=' + PAGES['fr'],
                                        b'zu_password=wrong', cookie)
        self.assertEqual(status, 303)
        self.assertIn(('Location', PAGES['fr'] + '?zu_refused=1'), headers)
        self.assertNotIn(MEMBERS_TEXT['fr'].encode(), body)
        self.site.clear_private('gate')

    def test_a_foreign_page_locks_no_member_out(self):
        """A page of another site makes the member's browser post twelve
        wrong passwords to the gate, one after the other: the member then
        logs in from the site's own page."""
        folder = tempfile.mkdtemp(prefix='quillora-foreign-')
        with open(os.path.join(folder, 'foreign.html'), 'w', encoding='utf-8') as page:
            page.write(FOREIGN_PAGE % (self.base + 'zu_protected.php?page=' + PAGES['fr']))
        server = http.server.ThreadingHTTPServer(
            ('127.0.0.1', 0), functools.partial(QuietHandler, directory=folder))
        thread = threading.Thread(target=server.serve_forever, daemon=True)
        thread.start()
        try:
            self.driver.get('http://127.0.0.1:%d/foreign.html' % server.server_address[1])
            self.wait_for('return window.zuPosted === 12;', browser.LOAD_TIMEOUT)
        finally:
            server.shutdown()
            server.server_close()
            thread.join()
            shutil.rmtree(folder, ignore_errors=True)
        self.log_in(self.url(PAGES['fr']), 'fr')

    def test_a_refusal_is_read_out_and_the_form_stays(self):
        self.driver.get(self.url(PAGES['en']))
        self.wait_for(SHOWS_PROMPT, browser.LOAD_TIMEOUT, MEMBERS_TEXT['en'])
        self.element('input.zuInputPassword').send_keys('not the password\n')
        self.wait_for('var c = document.getElementById("zu-dialog-content");'
                      ' return !!c && c.getAttribute("role") === "alert"'
                      ' && c.textContent.length > 0')
        self.wait_for(SHOWS_PROMPT, browser.LOAD_TIMEOUT, MEMBERS_TEXT['en'])
        self.site.clear_private('gate')

    def test_opened_from_the_disk_the_prompt_stays(self):
        self.driver.get('file://' + os.path.join(self.site.output, PAGES['fr']))
        self.wait_for(SHOWS_PROMPT, browser.LOAD_TIMEOUT, MEMBERS_TEXT['fr'])

    def test_log_out_from_each_copy(self):
        for language, page in sorted(PAGES.items()):
            with self.subTest(language=language):
                self.new_visitor()
                self.site.clear_private('gate')
                self.log_in(self.url(page), language)
                cookie = ('zu_protected_session='
                          + self.driver.get_cookie('zu_protected_session')['value'])
                control = self.element('form.zu-gate-logout button')
                self.assertEqual(control.text, LOG_OUT[language])
                self.assertEqual(axe_serious(self, 'document.querySelector(".zu-gate-logout")'),
                                 [])
                # Reached from the keyboard, and used from it.
                self.js('document.activeElement && document.activeElement.blur();')
                for _ in range(40):
                    if self.js('return document.activeElement === arguments[0]', control):
                        break
                    self.driver.switch_to.active_element.send_keys(Keys.TAB)
                self.assertTrue(self.js('return document.activeElement === arguments[0]',
                                        control))
                control.send_keys(Keys.ENTER)
                self.wait_for('return location.pathname === arguments[0]',
                              browser.LOAD_TIMEOUT, '/' + page)
                self.wait_for(SHOWS_PROMPT, browser.LOAD_TIMEOUT, MEMBERS_TEXT[language])
                # The server refuses the old cookie.
                status, headers, body = request(self.base, 'zu_protected.php?page=' + page,
                                                cookie=cookie)
                self.assertEqual(status, 303)
                self.assertIn(('Location', page), headers)
                self.assertNotIn(MEMBERS_TEXT[language].encode(), body)
                # Back shows the prompt, not what the browser saw before.
                self.driver.back()
                self.wait_for(SHOWS_PROMPT, browser.LOAD_TIMEOUT, MEMBERS_TEXT[language])

    def test_axe_finds_nothing_serious_on_the_prompt_and_the_page(self):
        # The prompt as it opens, after a refused try (its alert shown),
        # and the members' page with its "Log out" control.
        for language, page in sorted(PAGES.items()):
            self.new_visitor()
            self.site.clear_private('gate')
            with self.subTest(language=language, state='prompt'):
                self.driver.get(self.url(page))
                self.wait_for(SHOWS_PROMPT, browser.LOAD_TIMEOUT, MEMBERS_TEXT[language])
                self.assertEqual(axe_serious(self), [])
            with self.subTest(language=language, state='refused'):
                self.element('input.zuInputPassword').send_keys('not the password\n')
                self.wait_for('var c = document.getElementById("zu-dialog-content");'
                              ' return !!c && c.getAttribute("role") === "alert"'
                              ' && c.textContent.length > 0'
                              ' && zuJSQuery("#zu-dialog-main").is(":visible")')
                self.assertEqual(axe_serious(self), [])
            self.site.clear_private('gate')
            with self.subTest(language=language, state='member'):
                self.log_in(self.url(page), language)
                self.assertEqual(axe_serious(self), [])
        self.site.clear_private('gate')

    def test_nu_checker_finds_no_error_on_the_prompt_and_the_page(self):
        # The prompts as published, and the pages the gate answers a right
        # password with, as served.
        folder = tempfile.mkdtemp(prefix='quillora-shown-')
        try:
            files = []
            for language, page in sorted(PAGES.items()):
                files.append(os.path.join(self.site.output, page))
                status, headers, body = request(self.base, 'zu_protected.php?page=' + page,
                                                b'zu_password=secret')
                self.assertEqual(status, 200)
                self.assertIn(LOG_OUT[language].encode(), body)
                files.append(os.path.join(folder, 'shown_' + page))
                with open(files[-1], 'wb') as shown:
                    shown.write(body)
            done = subprocess.run(NU_JAVA + [installed(NU_CHECKER), '--errors-only',
                                   '--format', 'json'] + files,
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                  universal_newlines=True, timeout=240)
        finally:
            shutil.rmtree(folder, ignore_errors=True)
            self.site.clear_private('gate')
        report = json.loads(done.stderr or done.stdout)
        errors = ['%s:%s: %s' % (os.path.basename(message.get('url', '')),
                                 message.get('lastLine'), message.get('message'))
                  for message in report['messages']
                  if message.get('type') in ('error', 'non-document-error')
                  and not message.get('message', '').startswith(SPECIFIED)]
        self.assertEqual(errors, [])

    def test_the_prompt_keeps_the_menu(self):
        # A visitor without the password goes on from the prompt through
        # the page's own menu: home, or the other language's prompt.
        steps = [('fr', 'Accueil', '/index.html'), ('fr', 'English', '/' + PAGES['en']),
                 ('en', 'Home', '/index_en.html'), ('en', 'Fran\u00e7ais', '/' + PAGES['fr'])]
        for language, label, address in steps:
            with self.subTest(language=language, entry=label):
                self.driver.get(self.url(PAGES[language]))
                self.wait_for(SHOWS_PROMPT, browser.LOAD_TIMEOUT, MEMBERS_TEXT[language])
                self.entry(label).click()
                self.wait_for('return location.pathname === arguments[0]'
                              ' && document.readyState === "complete"',
                              browser.LOAD_TIMEOUT, address)
                if address != '/' + PAGES[language] and address.startswith('/trelm_membres'):
                    other = 'en' if language == 'fr' else 'fr'
                    self.wait_for(SHOWS_PROMPT, browser.LOAD_TIMEOUT, MEMBERS_TEXT[other])
                    self.assertEqual(self.js('return document.documentElement.lang'), other)

    def test_the_prompt_leads_home_in_its_language(self):
        for language, home in [('fr', '/index.html'), ('en', '/index_en.html')]:
            with self.subTest(language=language):
                self.driver.get(self.url(PAGES[language]))
                self.wait_for(SHOWS_PROMPT, browser.LOAD_TIMEOUT, MEMBERS_TEXT[language])
                self.element('.zu-gate-home a').click()
                self.wait_for('return location.pathname === arguments[0]',
                              browser.LOAD_TIMEOUT, home)


class MembersSiteUnderPhp:
    """Class fixture: the published members' site, a scratch folder of the
    class's own, and what serve() starts over them (php-cli in cls.php);
    all of it goes at the end, whatever step failed."""

    @classmethod
    def setUpClass(cls):
        cls.site = browser.Site('members', True)
        cls.php = None
        cls.php_logs = [browser.PhpErrorLog()]
        cls.scratch = tempfile.mkdtemp(prefix='quillora-members-')
        try:
            cls.serve()
        except Exception:
            cls.tearDownClass()
            raise

    @classmethod
    def tearDownClass(cls):
        if cls.php is not None:
            stop_php(cls.php)
        for log in cls.php_logs:
            log.close()
        shutil.rmtree(cls.scratch, ignore_errors=True)
        cls.site.close()


class TestMembersInSubFolders(MembersSiteUnderPhp, MemberSteps, browser.BrowserTestCase):
    """The same site published into sub-folders whose names a browser
    encodes, or keeps as they are, in its addresses; two of them hold a
    ";", which no cookie's path can hold."""
    FOLDERS = ['mon club', 'a,b', 'r\u00e9serv\u00e9', 'a;b', 'a;c']

    @classmethod
    def serve(cls):
        for folder in cls.FOLDERS:
            shutil.copytree(cls.site.output, os.path.join(cls.scratch, folder), symlinks=True)
        # PHP's default without a php.ini shows its errors.
        cls.php, cls.base = start_php(cls.scratch, 'display_errors=1', log=cls.php_logs[0])
        cls.driver = browser.browser()

    def folder_address(self, folder):
        """The folder's address as a link to it reads: a browser keeps a
        ";" as it is."""
        return self.base + urllib.parse.quote(folder, safe=';') + '/'

    def test_members_stay_logged_in(self):
        for folder in self.FOLDERS:
            with self.subTest(folder=folder):
                self.new_visitor()
                page = self.folder_address(folder) + PAGES['fr']
                self.log_in(page, 'fr')
                # The next visit needs no password, by the gate's address,
                # the page's own or the menu.
                self.driver.get(self.folder_address(folder)
                                + 'zu_protected.php?page=' + PAGES['fr'])
                self.wait_for(SHOWS_MEMBERS, browser.LOAD_TIMEOUT, MEMBERS_TEXT['fr'])
                self.driver.get(page)
                self.wait_for(SHOWS_MEMBERS, browser.LOAD_TIMEOUT, MEMBERS_TEXT['fr'])
                self.driver.get(self.folder_address(folder) + 'index.html')
                self.entry('Membres').click()
                self.wait_for(SHOWS_MEMBERS, browser.LOAD_TIMEOUT, MEMBERS_TEXT['fr'])

    def test_a_login_opens_no_other_site(self):
        # The login of "a;b" reaches every folder of the host: the sites
        # beside it still ask for their own password, and a login on one
        # of them leaves that of "a;b" as it was.
        self.new_visitor()
        self.log_in(self.folder_address('a;b') + PAGES['fr'], 'fr')
        tokens = [cookie['value'] for cookie in self.driver.get_cookies()
                  if cookie['name'].startswith('zu_protected_session')]
        self.assertEqual(len(tokens), 1)
        for sibling in ('a;c', 'mon club'):
            with self.subTest(sibling=sibling):
                self.driver.get(self.folder_address(sibling) + PAGES['fr'])
                self.wait_for(SHOWS_PROMPT, browser.LOAD_TIMEOUT, MEMBERS_TEXT['fr'])
                # The token, under any name the sibling's gate may read.
                gate = (urllib.parse.quote(sibling, safe=';') + '/zu_protected.php?page='
                        + PAGES['fr'])
                for name in [cookie['name'] for cookie in self.driver.get_cookies()
                             if cookie['name'].startswith('zu_protected_session')] + [
                                 'zu_protected_session']:
                    status, headers, body = request(self.base, gate,
                                                    cookie=name + '=' + tokens[0])
                    self.assertEqual(status, 303, name)
                    self.assertIn(('Location', PAGES['fr']), headers)
                    self.assertNotIn(MEMBERS_TEXT['fr'].encode(), body)
        self.log_in(self.folder_address('a;c') + PAGES['fr'], 'fr')
        self.driver.get(self.folder_address('a;b') + PAGES['fr'])
        self.wait_for(SHOWS_MEMBERS, browser.LOAD_TIMEOUT, MEMBERS_TEXT['fr'])


def start_nginx_fpm(folder, *settings, log=None):
    """nginx in front of PHP-FPM over folder, PHP with the given pool
    settings ("name=value"), as a host runs them, logging every fault to
    log (a browser.PhpErrorLog) when given; (processes, scratch folder,
    address)."""
    scratch = tempfile.mkdtemp(prefix='quillora-fpm-')
    # nginx takes a "$" in a path for a variable.
    root = os.path.join(scratch, 'site')
    os.symlink(folder, root)
    fpm_port = browser.free_port()
    with open(os.path.join(scratch, 'fpm.conf'), 'w') as conf:
        conf.write('[global]\nerror_log = %s/fpm.log\ndaemonize = no\n'
                   '[site]\nlisten = 127.0.0.1:%d\npm = static\npm.max_children = 2\n'
                   % (scratch, fpm_port))
        for setting in settings:
            name, value = setting.split('=', 1)
            conf.write('php_value[%s] = %s\n' % (name, value))
        for setting in log.settings() if log else []:
            name, value = setting.split('=', 1)
            conf.write('php_admin_value[%s] = %s\n' % (name, value))
    port = browser.free_port()
    temporary = ''.join('%s_temp_path %s/%s;\n' % (kind, scratch, kind)
                        for kind in ('client_body', 'proxy', 'fastcgi', 'uwsgi', 'scgi'))
    with open(os.path.join(scratch, 'nginx.conf'), 'w') as conf:
        conf.write('daemon off;\nmaster_process off;\n%spid %s/nginx.pid;\n'
                   'error_log %s/error.log;\nevents {}\nhttp {\naccess_log off;\n%s'
                   'server {\nlisten 127.0.0.1:%d;\nroot %s;\n'
                   'location ~ \\.php$ {\ninclude /etc/nginx/fastcgi_params;\n'
                   'fastcgi_param SCRIPT_FILENAME $document_root$fastcgi_script_name;\n'
                   'fastcgi_pass 127.0.0.1:%d;\n}\n}\n}\n'
                   % ('user root;\n' if os.geteuid() == 0 else '', scratch, scratch, temporary,
                      port, root, fpm_port))
    fpm_program = shutil.which('php-fpm8.2', path='/usr/sbin:/usr/bin') or 'php-fpm'
    processes = [subprocess.Popen([fpm_program, '-F', '-R', '-n', '-y',
                                   os.path.join(scratch, 'fpm.conf')],
                                  stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL),
                 subprocess.Popen(['/usr/sbin/nginx', '-p', scratch, '-c',
                                   os.path.join(scratch, 'nginx.conf')],
                                  stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)]
    if not all(browser.listening(wanted, *processes) for wanted in (fpm_port, port)):
        for process in processes:
            stop_php(process)
        shutil.rmtree(scratch, ignore_errors=True)
        raise RuntimeError('nginx or PHP-FPM did not start')
    return processes, scratch, 'http://127.0.0.1:%d/' % port


class TestWarningsKeptOut(browser.PhpFaultsChecked, unittest.TestCase):
    """A post over PHP's size limit where PHP shows its errors (its default
    without a php.ini), under nginx and PHP-FPM: the gate and the forms'
    scripts answer without naming the site's folder."""

    @classmethod
    def setUpClass(cls):
        cls.site = browser.Site('forms', True)
        cls.members = None
        cls.servers = []
        cls.scratch = None
        cls.php_logs = [browser.PhpErrorLog()]
        try:
            cls.members = browser.Site('members', True)
            shutil.copytree(cls.members.output, os.path.join(cls.site.output, 'club'))
            cls.servers, cls.scratch, cls.base = start_nginx_fpm(
                cls.site.output, 'display_errors=1', 'display_startup_errors=1',
                'error_reporting=-1', 'post_max_size=1K', log=cls.php_logs[0])
        except Exception:
            cls.tearDownClass()
            raise

    @classmethod
    def tearDownClass(cls):
        for process in cls.servers:
            stop_php(process)
        if cls.scratch:
            shutil.rmtree(cls.scratch, ignore_errors=True)
        if cls.members is not None:
            cls.members.close()
        for log in cls.php_logs:
            log.close()
        cls.site.close()

    def tearDown(self):
        # PHP's own refusal of the posts too large, shown before any script
        # runs, and so the headers the scripts can no longer send: what
        # this server's settings make, not the scripts.
        self.assertNoPhpFaults('POST Content-Length of ', 'headers already sent')

    def test_no_answer_names_the_site_folder(self):
        scripts = sorted(name for name in os.listdir(self.site.output)
                         if name.startswith('zu_form_post_'))
        self.assertTrue(scripts)
        posted = b'zu_password=' + b'x' * 4096
        for path in ['club/zu_protected.php?page=' + PAGES['fr']] + scripts:
            with self.subTest(path=path):
                status, headers, body = request(self.base, path, posted)
                self.assertNotIn(self.scratch.encode(), body)
                self.assertNotIn(os.path.realpath(self.site.output).encode(), body)
                self.assertNotIn(b'headers already sent', body)


class TestClosedPageSpeaksThePageLanguage(MembersSiteUnderPhp, browser.PhpFaultsChecked,
                                          unittest.TestCase):
    """A server whose PHP runs as another account that may write neither in
    the site's folder nor in its temporary folder: the gate checks no
    password and says why, in the language of the page asked for."""

    @classmethod
    def serve(cls):
        # The server's account reads the site and writes nowhere, as
        # after an upload that leaves files 644 and folders 755.
        os.chmod(cls.site.folder, 0o755)
        for folder, _, files in os.walk(cls.site.folder):
            os.chmod(folder, 0o755)
            for name in files:
                os.chmod(os.path.join(folder, name), 0o644)
        # Its temporary folder is the scratch one, root's and 755.
        os.chmod(cls.scratch, 0o755)
        cls.php, cls.base = start_php(cls.site.output, 'sys_temp_dir=' + cls.scratch,
                                      user='nobody', log=cls.php_logs[0])

    def tearDown(self):
        self.assertNoPhpFaults()

    def test_closed_page_in_each_language(self):
        for language, text in [('fr', 'aucun endroit o\u00f9 garder les connexions'),
                               ('en', 'no place to keep logins and password tries')]:
            with self.subTest(language=language):
                status, headers, body = request(self.base, 'zu_protected.php?page='
                                                + PAGES[language], b'zu_password=secret')
                self.assertEqual(status, 503)
                page = body.decode('utf-8')
                self.assertIn('<html lang="%s">' % language, page)
                self.assertIn(text, page.replace('\u2019', "'"))
