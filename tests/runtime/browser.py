"""The browser bench of the generated sites' scripts.

A test module holds one or more BrowserTestCase classes, each naming the
fixture site it needs (built by runtime_site with the real components and
generation, see runtime_site.cpp) and served by the preview server. One
headless Chromium, driven through chromedriver, serves the whole module.
It resolves no host but 127.0.0.1, and every SEVERE entry of its console
log fails the test that was running, as does every warning, notice or
error PHP logs for a server the class started (PhpErrorLog).

    class TestSomething(browser.BrowserTestCase):
        fixture = 'links'

        def test_it(self):
            self.open('index.html')
            self.assertEqual(self.js('return Translator.m_lang'), 'fr')
"""

import atexit
import concurrent.futures
import contextlib
import json
import os
import quopri
import re
import shlex
import shutil
import socket
import struct
import subprocess
import tempfile
import time
import unittest
import zlib

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder

HERE = os.path.dirname(os.path.abspath(__file__))
CHROMEDRIVER = '/usr/bin/chromedriver'
WINDOW_WIDTH = 1200
WINDOW_HEIGHT = 900
LOAD_TIMEOUT = 15
# A new tab's first commands wait for its renderer to start: on a machine
# the bench's own copies load, far longer than a page may take, and still
# well below ctest's bound on a whole module.
RENDERER_START = 120
# A page has started: it is loaded, its scripts have run and its loader,
# where it has one, holds nothing back any more.
STARTED = ('return document.readyState === "complete" && window.ZU_started === true'
           ' && (!window.ZU_pageLoader || !ZU_pageLoader.keeping)')
# The address of the icon a page names, or of the one a browser asks for
# where it names none.
PAGE_ICON = ('var link = document.querySelector("link[rel~=icon]");'
             'return link ? link.href : location.origin + "/favicon.ico";')
# wait_in_page(): the page checks a script's body (arguments[0]) every
# 50 ms until it is true or arguments[1] milliseconds have gone by;
# whether it came true.
IN_PAGE_WAIT = ('var check = new Function(arguments[0]), bound = Date.now() + arguments[1];'
                'var done = arguments[arguments.length - 1];'
                '(function look() { var met = false; try { met = !!check(); } catch (e) {}'
                ' if (met || Date.now() >= bound) done(met); else setTimeout(look, 50); })();')
# A stand-in for the system's mail program that reads each message whole,
# as a real sendmail does, and keeps nothing: one that ends without
# reading (true) makes mail() fail now and then on a busy machine.
DISCARDING_SENDMAIL = 'sendmail_path=/bin/cat >/dev/null'


def _others_may_pass(folder):
    """Whether an account other than the owner ("nobody") may pass through
    folder and every folder above it."""
    folder = os.path.abspath(folder)
    while True:
        try:
            if not os.stat(folder).st_mode & 0o001:
                return False
        except OSError:
            return False
        parent = os.path.dirname(folder)
        if parent == folder:
            return True
        folder = parent


def _passable_temporary_folder():
    """The PHP servers run as another account must reach the sites kept in
    the temporary folder: where TMPDIR lets no other account through, the
    module keeps them in a folder of its own in /tmp (0711), removed at its
    end."""
    if _others_may_pass(tempfile.gettempdir()) or not _others_may_pass('/tmp'):
        return
    own = tempfile.mkdtemp(prefix='quillora-tests-', dir='/tmp')
    os.chmod(own, 0o711)
    os.environ['TMPDIR'] = own
    tempfile.tempdir = own
    atexit.register(shutil.rmtree, own, True)


_passable_temporary_folder()


def runtime_site_tool():
    tool = os.environ.get('QUILLORA_RUNTIME_SITE')
    if tool:
        return tool
    return os.path.join(HERE, '..', '..', 'build', 'tests', 'runtime', 'runtime_site')



def mail_parts(mail):
    """(headers, body) of a mail as sendmail received it, its lines joined
    by "\n": the body as a mail program shows it, decoded where it went
    quoted-printable (the blanks that end a line dropped first, as a
    server may have added them)."""
    mail = mail.replace('\r\n', '\n')
    headers, _, body = mail.partition('\n\n')
    if re.search(r'^Content-Transfer-Encoding:\s*quoted-printable\s*$', headers,
                 re.IGNORECASE | re.MULTILINE):
        body = re.sub(r'[ \t]+$', '', body, flags=re.MULTILINE)
        body = quopri.decodestring(body.encode('ascii')).decode('utf-8')
    return headers, body


class PhpErrorLog:
    """The file PHP logs to for a server over a published site: settings()
    make PHP log everything it reports there, a file of its own that the
    server's user (another one, maybe) can write; take_faults() gives the
    lines of PHP's faults it gained since the last look."""

    FAULT = re.compile(r'PHP (?:Warning|Notice|Deprecated|Strict Standards'
                       r'|(?:Recoverable )?Fatal error|Parse error|Core Warning'
                       r'|Compile Warning|Compile Error|Core Error)\b')

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix='quillora-php-log-')
        os.chmod(self.folder, 0o755)
        self.path = os.path.join(self.folder, 'php-errors.log')
        with open(self.path, 'w'):
            pass
        os.chmod(self.path, 0o666)
        self.read = 0

    def settings(self):
        return ['error_reporting=-1', 'log_errors=1', 'error_log=' + self.path]

    def take_faults(self):
        with open(self.path, 'rb') as log:
            log.seek(self.read)
            text = log.read()
        # Whole lines only: the rest comes with the next look.
        end = text.rfind(b'\n') + 1
        self.read += end
        return [line for line in text[:end].decode('utf-8', 'replace').splitlines()
                if self.FAULT.search(line)]

    def close(self):
        shutil.rmtree(self.folder, ignore_errors=True)


class Site:
    """A fixture site generated into a folder of its own and served."""

    def __init__(self, fixture, publish=False, environment=None):
        """environment: variables the fixture's builder reads, beside ours."""
        self.folder = tempfile.mkdtemp(prefix='quillora-runtime-')
        self.server = None
        self.php = None
        self.php_errors = None
        self.sendmail_folder = None
        command = [runtime_site_tool(), 'build', fixture, self.folder]
        if publish:
            command.append('--publish')
        done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              universal_newlines=True, timeout=120,
                              env=dict(os.environ, **(environment or {})))
        if done.returncode != 0:
            self.close()
            raise RuntimeError('building %s failed: %s' % (fixture, done.stderr))
        self.output = done.stdout.strip().splitlines()[-1]

    def serve(self):
        """Starts the preview server over the generated folder; its address."""
        self.server = subprocess.Popen([runtime_site_tool(), 'serve', self.output],
                                       stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                       universal_newlines=True)
        address = self.server.stdout.readline().strip()
        if not address.startswith('http://127.0.0.1:'):
            self.close()
            raise RuntimeError('the preview server did not start')
        return address

    def serve_php(self, router=False, temp_folder=None, settings=(), read_only=False,
                  host='127.0.0.1'):
        """Serves the generated folder with php-cli's own web server, whose
        mail() hands every mail to a stand-in sendmail that keeps it in
        self.mail_folder; the server's request log goes to self.php_log.
        With router, through the site's own rules for that server
        ("zu_router.php"); with temp_folder, PHP's temporary folder is that
        one; settings are php.ini settings ("name=value"); read_only serves
        the folder as a disk PHP may not write on, even as root; host is
        the address it listens on. Its address."""
        self.sendmail_folder = tempfile.mkdtemp(prefix='quillora-sendmail-')
        self.mail_folder = os.path.join(self.sendmail_folder, 'mails')
        os.mkdir(self.mail_folder)
        sendmail = os.path.join(self.sendmail_folder, 'sendmail.sh')
        # The mails numbered in turn by a count of its own, the shell's
        # builtins and one program: a crowd's thousand mails cost as much
        # each as the first.
        count = os.path.join(self.sendmail_folder, 'count')
        with open(count, 'w') as counted:
            counted.write('0\n')
        with open(sendmail, 'w') as script:
            script.write('#!/bin/sh\n'
                         'read n < %s\n'
                         'echo $((n + 1)) > %s\n'
                         'exec cat > %s/"$n".mail\n'
                         % (shlex.quote(count), shlex.quote(count), shlex.quote(self.mail_folder)))
        os.chmod(sendmail, 0o755)
        self.php_log = os.path.join(self.sendmail_folder, 'requests.log')
        port = free_port(host)
        self.php_log_file = open(self.php_log, 'w')
        self.php_errors = PhpErrorLog()
        command = ['php', '-d', 'sendmail_path=' + sendmail]
        # The log's settings last: no test's own turns them off.
        for setting in list(settings) + self.php_errors.settings():
            command += ['-d', setting]
        where = '[%s]' % host if ':' in host else host
        command += ['-S', '%s:%d' % (where, port), '-t', self.output]
        if router:
            command.append(os.path.join(self.output, 'zu_router.php'))
        if read_only:
            # A mount of the folder on itself, read-only, seen by the
            # server alone.
            command = ['unshare', '--mount', 'sh', '-c',
                       'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" && shift'
                       ' && exec "$@"', 'sh', self.output] + command
        environment = dict(os.environ)
        if temp_folder:
            environment['TMPDIR'] = temp_folder
        self.php = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=self.php_log_file,
                                    stderr=subprocess.STDOUT, env=environment)
        if not listening(port, self.php, host=host):
            self.close()
            raise RuntimeError('php did not start')
        return 'http://%s:%d/' % (where, port)

    def stop_php(self):
        if getattr(self, 'php', None) is not None:
            stop_process(self.php)
            self.php = None
            self.php_log_file.close()

    def mails(self):
        """The mails sent so far, in order, as sendmail received them."""
        names = sorted(os.listdir(self.mail_folder), key=lambda name: int(name.split('.')[0]))
        result = []
        for name in names:
            with open(os.path.join(self.mail_folder, name), encoding='utf-8') as mail:
                result.append(mail.read())
        return result

    def clear_mails(self):
        for name in os.listdir(self.mail_folder):
            os.remove(os.path.join(self.mail_folder, name))

    def private_folder(self):
        """The folder the site's scripts made for their data; None before."""
        for name in sorted(os.listdir(self.output)):
            if name.startswith('zu_private_'):
                return os.path.join(self.output, name)
        return None

    def clear_private(self, *kinds):
        """Forgets what the site's scripts kept of visitors (kinds: "limits",
        "gate", ...): the next request comes from a new visitor."""
        folder = self.private_folder()
        for kind in kinds:
            if folder:
                shutil.rmtree(os.path.join(folder, kind), ignore_errors=True)

    def requests(self):
        """php's request log so far."""
        with open(self.php_log, encoding='utf-8', errors='replace') as log:
            return log.read()

    def close(self):
        self.stop_php()
        if getattr(self, 'php_errors', None) is not None:
            self.php_errors.close()
            self.php_errors = None
        if getattr(self, 'sendmail_folder', None):
            shutil.rmtree(self.sendmail_folder, ignore_errors=True)
            self.sendmail_folder = None
        if self.server is not None:
            # The server ends when its input closes.
            self.server.stdin.close()
            try:
                self.server.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.server.kill()
                self.server.wait()
            self.server.stdout.close()
            self.server = None
        shutil.rmtree(self.folder, ignore_errors=True)


def free_port(host='127.0.0.1'):
    probe = socket.socket(socket.AF_INET6 if ':' in host else socket.AF_INET)
    probe.bind((host, 0))
    port = probe.getsockname()[1]
    probe.close()
    return port


def listening(port, *processes, host='127.0.0.1'):
    """Waits until a server listens on port of host: True then; False as
    soon as one of processes has ended, or after LOAD_TIMEOUT."""
    end = time.time() + LOAD_TIMEOUT
    while True:
        try:
            socket.create_connection((host, port), timeout=1).close()
            return True
        except OSError:
            if any(process.poll() is not None for process in processes) or time.time() > end:
                return False
            time.sleep(0.05)


def stop_process(process):
    """Ends a server the bench started, and waits for it."""
    process.terminate()
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


_driver = None
_profile = None
_popups_blocked = False


def _close_browser():
    global _driver
    if _driver is not None:
        _driver.quit()
        _driver = None
    shutil.rmtree(_profile, ignore_errors=True)


def _start_chromium(profile, page_load='normal', popups_blocked=False):
    """A headless Chromium of the bench's settings keeping what it keeps in
    the folder profile (see browser())."""
    options = webdriver.ChromeOptions()
    options.page_load_strategy = page_load
    # ChromeDriver lets every window open unless told otherwise.
    if popups_blocked:
        options.add_experimental_option('excludeSwitches', ['disable-popup-blocking'])
    # Chromium's sandbox refuses to start as root, and only there.
    if os.geteuid() == 0:
        options.add_argument('--no-sandbox')
    for argument in ('--headless=new', '--disable-gpu',
                     '--disable-dev-shm-usage', '--no-first-run',
                     '--disable-extensions', '--disable-background-networking',
                     '--disable-component-update', '--disable-sync',
                     # The bench's pages come from one site (127.0.0.1; any
                     # other host is refused): the renderers Chromium starts
                     # to keep sites apart (about:blank between visitors)
                     # cost a tenth of the bench's processor time and change
                     # nothing a page can tell.
                     '--disable-site-isolation-trials',
                     # Sounds and videos that start by themselves, as a
                     # visitor's browser allows on a site they play on.
                     '--autoplay-policy=no-user-gesture-required',
                     '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
                     '--window-size=%d,%d' % (WINDOW_WIDTH, WINDOW_HEIGHT),
                     '--user-data-dir=' + profile):
        options.add_argument(argument)
    # The console, and the network's events: what a page fetches, and how
    # many bytes each took (NetworkLog).
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL', 'performance': 'ALL'})
    options.add_experimental_option('perfLoggingPrefs', {'enableNetwork': True,
                                                         'enablePage': False})
    options.timeouts = {'pageLoad': LOAD_TIMEOUT * 1000, 'script': LOAD_TIMEOUT * 1000}
    driver = _new_session(options, profile)
    try:
        with _renderer_start(driver):
            _prepare_tab(driver)
    except Exception:
        driver.quit()
        raise
    return driver


def _end_browser_of(profile):
    """Kills what runs with the profile folder profile: a browser whose
    driver ended before it answered outlives it otherwise."""
    mark = ('--user-data-dir=' + profile).encode()
    for pid in os.listdir('/proc'):
        if not pid.isdigit():
            continue
        try:
            with open('/proc/%s/cmdline' % pid, 'rb') as cmdline:
                if mark in cmdline.read().split(b'\0'):
                    os.kill(int(pid), 9)
        except (OSError, ProcessLookupError):
            pass


def _new_session(options, profile):
    """A Chromium of options and its driver, once its first tab's renderer
    has started: RENDERER_START seconds at most (the driver's own bound is
    ctest's), past which the driver and the browser of profile are ended
    and the failure says so."""
    service = Service(CHROMEDRIVER)
    with concurrent.futures.ThreadPoolExecutor(1) as starting:
        session = starting.submit(webdriver.Chrome, service=service, options=options)
        try:
            return session.result(timeout=RENDERER_START)
        except concurrent.futures.TimeoutError:
            # Its request fails as the driver ends.
            service.stop()
            _end_browser_of(profile)
    raise TimeoutException('a new browser\'s first tab had not started after %ss'
                           % RENDERER_START)


@contextlib.contextmanager
def _renderer_start(driver):
    """Within the block the driver's commands wait for a new tab's
    renderer to start, RENDERER_START seconds at most, and say so past
    it; a page's bound holds again after."""
    driver.set_page_load_timeout(RENDERER_START)
    try:
        yield
    except TimeoutException as timeout:
        raise TimeoutException('a new tab\'s renderer had not started after %ss (%s)'
                               % (RENDERER_START, timeout.msg)) from None
    finally:
        driver.set_page_load_timeout(LOAD_TIMEOUT)


def browser(page_load='normal', popups_blocked=False):
    """The module's headless Chromium, started on first use. page_load is
    when loading a page is done for its commands: 'normal' once it has
    loaded, 'eager' once it is read (its pictures and the scripts it fetches
    may still be on their way), 'none' once it is the one shown (no command
    waits for a load); popups_blocked, whether it blocks a window
    that no action of the visitor's opens, as a visitor's browser does; a
    module uses one of each."""
    global _driver, _profile, _popups_blocked
    if _driver is not None:
        if _driver.capabilities.get('pageLoadStrategy') != page_load:
            raise RuntimeError('one module, one page load strategy')
        if _popups_blocked != popups_blocked:
            raise RuntimeError('one module, one popup blocker')
        return _driver
    _profile = tempfile.mkdtemp(prefix='quillora-chromium-')
    _popups_blocked = popups_blocked
    _driver = _start_chromium(_profile, page_load, popups_blocked)
    atexit.register(_close_browser)
    return _driver


@contextlib.contextmanager
def another_browser(page_load='normal', popups_blocked=False):
    """A headless Chromium of the bench's settings beside the module's, with
    a profile of its own (no cookie, storage or file of the module's), quit
    at the block's end: for rows a test runs at once."""
    profile = tempfile.mkdtemp(prefix='quillora-chromium-')
    driver = None
    try:
        driver = _start_chromium(profile, page_load, popups_blocked)
        yield driver
    finally:
        if driver is not None:
            driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


class NetworkLog:
    """What the browser fetches from now on, as its network's events (CDP)
    tell it: each request with its address, its kind ("Document",
    "Script", "Stylesheet", "Image", ...) and, once done, the bytes it took
    (headers and body, as they came)."""

    def __init__(self, driver):
        self.driver = driver
        self.requests = {}
        # What came before is not ours.
        driver.get_log('performance')

    def take(self):
        """Reads the events that came since the last look."""
        for entry in self.driver.get_log('performance'):
            message = json.loads(entry['message'])['message']
            method = message.get('method', '')
            if not method.startswith('Network.'):
                continue
            params = message['params']
            request = self.requests.setdefault(params.get('requestId'), {
                'address': '', 'kind': 'Other', 'bytes': 0, 'done': False})
            if method == 'Network.requestWillBeSent':
                request['address'] = params['request']['url']
                request['kind'] = params.get('type', request['kind'])
                # A redirection ends the request it answers.
                if 'redirectResponse' in params:
                    request['bytes'] += params['redirectResponse'].get('encodedDataLength', 0)
            elif method == 'Network.responseReceived':
                request['kind'] = params.get('type', request['kind'])
            elif method == 'Network.loadingFinished':
                request['bytes'] += params.get('encodedDataLength', 0)
                request['done'] = True
            elif method == 'Network.loadingFailed':
                request['done'] = True

    def settled(self):
        """Whether every request seen so far is done."""
        self.take()
        return all(request['done'] for request in self.requests.values() if request['address'])

    def fetched(self):
        """[address, kind, bytes] of each request seen, the largest first."""
        self.take()
        return sorted(([r['address'], r['kind'], r['bytes']] for r in self.requests.values()
                       if r['address'] and not r['address'].startswith('data:')),
                      key=lambda request: -request[2])


def first_visit(address, ready=STARTED, timeout=LOAD_TIMEOUT):
    """What a browser that has never been to the site fetches to show the
    page at address, as the network's events tell it: [address, kind,
    bytes] of the page and of each file it fetches until ready is true,
    its icon has come and nothing is on its way, within timeout seconds
    (the largest first), and the entries of its console. The visit has a
    Chromium of its own: no file of the site in its cache, no cookie, no
    storage and no icon remembered, as a new visitor's (the module's
    browser remembers a site's icon whatever its cache is set to, and
    keeps the cookies and storage the earlier tests left)."""
    profile = tempfile.mkdtemp(prefix='quillora-visitor-')
    driver = None
    try:
        driver = _start_chromium(profile)
        network = NetworkLog(driver)
        driver.get(address)
        end = time.time() + timeout
        icon = None
        while True:
            if icon is None and driver.execute_script(ready):
                icon = driver.execute_script(PAGE_ICON)
            if icon is not None and network.settled() \
                    and icon in [request[0] for request in network.fetched()]:
                return network.fetched(), driver.get_log('browser')
            if time.time() > end:
                raise AssertionError('%s after %ss: %s' % (
                    address, timeout, 'not started' if icon is None
                    else 'still fetching, or its icon %s never asked for' % icon))
            time.sleep(0.05)
    finally:
        if driver is not None:
            driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


def _prepare_tab(driver):
    # What a tab is set to holds for that tab alone.
    _fix_viewport(driver)
    # Sites of one module follow each other on the same address.
    driver.execute_cdp_cmd('Network.enable', {})
    driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})


def _fix_viewport(driver):
    # The page's own width, whatever room the window decorations take.
    driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
        'width': WINDOW_WIDTH, 'height': WINDOW_HEIGHT,
        'deviceScaleFactor': 1, 'mobile': False})


def png_pixels(data):
    """(width, height, pixel(x, y) -> (r, g, b)) of an 8-bit RGB or RGBA PNG
    such as Chromium's screenshots."""
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError('not a PNG')
    at = 8
    chunks = b''
    width = height = channels = 0
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b'IHDR':
            width, height, depth, colour, _, _, interlace = struct.unpack('>IIBBBBB', body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError('unsupported PNG')
            channels = 3 if colour == 2 else 4
        elif kind == b'IDAT':
            chunks += body
    raw = zlib.decompress(chunks)
    stride = width * channels
    rows = []
    previous = bytearray(stride)
    at = 0
    for _ in range(height):
        kind = raw[at]
        line = bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            upper_left = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xff
            elif kind == 2:
                line[i] = (line[i] + up) & 0xff
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xff
            elif kind == 4:
                p = left + up - upper_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - upper_left)
                predictor = left if pa <= pb and pa <= pc else (up if pb <= pc else upper_left)
                line[i] = (line[i] + predictor) & 0xff
        rows.append(line)
        previous = line

    def pixel(x, y):
        start = x * channels
        return tuple(rows[y][start:start + 3])

    return width, height, pixel


class PhpFaultsChecked:
    """What a test case over a published site served with PHP checks after
    each test: PHP logged no fault for its site's own server
    (Site.serve_php, the class's site) nor for those the class started
    itself (php_logs)."""

    php_logs = ()

    def assertNoPhpFaults(self, *allowed):
        """allowed: texts of lines a test causes on purpose, which are no
        fault of the site's scripts (PHP's own refusal of a post too large)."""
        logs = list(self.php_logs)
        site = getattr(self, 'site', None)
        if getattr(site, 'php_errors', None) is not None:
            logs.append(site.php_errors)
        faults = [line for log in logs for line in log.take_faults()
                  if not any(text in line for text in allowed)]
        if faults:
            self.fail('PHP logged %d fault(s):\n%s' % (len(faults), '\n'.join(faults[:20])))


class BrowserTestCase(PhpFaultsChecked, unittest.TestCase):
    """Tests over one fixture site; see the module's text."""

    fixture = None
    # What the fixture's builder reads from its environment.
    fixture_environment = None
    publish = False
    # 'preview': the preview server; 'php': php-cli's web server with a
    # sendmail that keeps the mails (Site.serve_php), through the site's own
    # router when router is set.
    server = 'preview'
    router = False
    # php.ini settings of php-cli's web server ("name=value").
    php_settings = ()
    # When a page counts as loaded, and whether windows nobody asked for
    # are blocked (see browser()).
    page_load = 'normal'
    popups_blocked = False

    @classmethod
    def setUpClass(cls):
        cls.site = Site(cls.fixture, cls.publish, cls.fixture_environment)
        try:
            cls.base = (cls.site.serve_php(router=cls.router, settings=cls.php_settings)
                        if cls.server == 'php' else cls.site.serve())
            cls.driver = browser(cls.page_load, cls.popups_blocked)
        except Exception:
            cls.site.close()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.site.close()

    def setUp(self):
        self.log = []
        # What earlier tests left.
        self.driver.get_log('browser')
        self.driver.get_log('performance')

    def tearDown(self):
        self.assertNoSevere()
        self.assertNoPhpFaults()

    # --- pages -----------------------------------------------------------

    def url(self, page):
        return self.base + page

    def open(self, page):
        """Loads a page of the site and waits until its load work is done."""
        self.driver.get(self.url(page))
        self.wait_for('return document.readyState === "complete"'
                      ' && typeof OV_onload_ZU === "function" && OV_onload_ZU.runs > 0')

    def first_visits(self, *pages):
        """What a new visitor's browser fetches to show each page, by page
        (see first_visit()): the pages are visited at once, each by a
        browser of its own; their consoles' SEVERE entries fail the test as
        the module's browser's do."""
        with concurrent.futures.ThreadPoolExecutor(len(pages)) as pool:
            visits = list(pool.map(lambda page: first_visit(self.url(page)), pages))
        for _, console in visits:
            self.log.extend(console)
        return {page: fetched for page, (fetched, _) in zip(pages, visits)}

    def add_the_product(self, page='index_en.html'):
        """Opens the shop page with an empty cart and adds its one product
        as a buyer does, through its button: the cart's window shows."""
        self.open(page)
        self.js('quilloraMarket.cart.clear(); if (window.ZU_dialogs) ZU_dialogs.close();')
        self.wait_for('return document.querySelectorAll(".zu-market-prod.zu-market-ready")'
                      '.length === 1')
        self.element('.zu-market-prod + .zu-market-prod-add').click()
        self.wait_for('return !!document.querySelector("#zu-dialog-main .zu-market-cart-qty")')

    def fresh_session(self):
        """Goes on in a new tab, which starts a new browser session for the
        pages (empty session storage), and closes the old one."""
        old = self.driver.current_window_handle
        with _renderer_start(self.driver):
            self.driver.switch_to.new_window('tab')
            new = self.driver.current_window_handle
            self.driver.switch_to.window(old)
            self.driver.close()
            self.driver.switch_to.window(new)
            _prepare_tab(self.driver)

    def js(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def wait_for(self, script, timeout=LOAD_TIMEOUT, *arguments):
        end = time.time() + timeout
        while True:
            try:
                if self.js(script, *arguments):
                    return
            except Exception:
                if time.time() > end:
                    raise
            if time.time() > end:
                self.fail('still false after %ss: %s' % (timeout, script))
            time.sleep(0.05)

    def wait_in_page(self, script, timeout=LOAD_TIMEOUT):
        """Waits as wait_for() does, for what time alone brings to the page
        shown (no load of it meanwhile): the page checks script itself
        every 50 ms, one command instead of a command a check (a few
        milliseconds of the browser's time each, for seconds on end). Where
        the page cannot (it is left, a load is waited for), wait_for()
        goes on for the time left."""
        end = time.time() + timeout
        # Below the script timeout: the page answers before the driver
        # gives up on it.
        bound = min(timeout, LOAD_TIMEOUT - 1)
        try:
            if self.driver.execute_async_script(IN_PAGE_WAIT, script, int(bound * 1000)):
                return
        except Exception:
            pass
        self.wait_for(script, max(0, end - time.time()))

    def accessible_names(self, selector):
        """The names the browser's accessibility tree gives the elements of
        selector, as a screen reader reads them."""
        root = self.driver.execute_cdp_cmd('DOM.getDocument', {'depth': 0})['root']['nodeId']
        nodes = self.driver.execute_cdp_cmd('DOM.querySelectorAll',
                                            {'nodeId': root, 'selector': selector})['nodeIds']
        names = []
        for node in nodes:
            tree = self.driver.execute_cdp_cmd('Accessibility.getPartialAXTree',
                                               {'nodeId': node, 'fetchRelatives': False})
            names.append(tree['nodes'][0].get('name', {}).get('value'))
        return names

    def element(self, selector):
        return self.driver.find_element('css selector', selector)

    def hover(self, element):
        ActionChains(self.driver).move_to_element(element).perform()

    def leave(self):
        """Moves the pointer to the page's far corner, over no component."""
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(WINDOW_WIDTH - 5, WINDOW_HEIGHT - 5)
        actions.perform()

    def computed(self, element, name):
        return self.js('return getComputedStyle(arguments[0]).getPropertyValue(arguments[1])',
                       element, name)

    @contextlib.contextmanager
    def scripts_blocked(self, *patterns):
        """Within the block the browser refuses the files whose address
        matches one of the patterns ("*" for any text), as a visitor's
        blocker or a lost connection does; the refusals it logs are no
        fault of the page."""
        self.driver.execute_cdp_cmd('Network.setBlockedURLs', {'urls': list(patterns)})
        try:
            yield
        finally:
            self.driver.execute_cdp_cmd('Network.setBlockedURLs', {'urls': []})
            self.forget_entries('ERR_BLOCKED_BY_CLIENT')

    # --- the console -------------------------------------------------------

    def take_log(self):
        """The console entries since the last look, kept for the final check."""
        self.log.extend(self.driver.get_log('browser'))
        return self.log

    def severe_entries(self):
        # The browser asks for /favicon.ico by itself; a site without one is
        # no fault of its pages.
        own = self.base + 'favicon.ico '
        return [entry for entry in self.take_log() if entry.get('level') == 'SEVERE'
                and not entry.get('message', '').startswith(own)]

    def forget_entries(self, text):
        """Drops the entries that mention text: errors a test caused on purpose."""
        self.take_log()
        self.log = [entry for entry in self.log if text not in entry.get('message', '')]

    def assertNoSevere(self):
        severe = self.severe_entries()
        if severe:
            self.fail('SEVERE console entries:\n' + '\n'.join(
                entry.get('message', '') for entry in severe))
