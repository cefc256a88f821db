"""A router of the test's own between the browser and a site's server.

It passes every request on to the server and its answer back, but holds
back the files a test names until it lets them through, or refuses every
script as a lost connection or a blocker would:

    gate = ScriptGate('http://127.0.0.1:8123/')
    gate.hold('jquery.min.js')      # requests for it wait (hold_scripts(): every script,
                                    # hold_scripts('a.js'): every other)
    ...                             # the page is read, its scripts are not in
    gate.let_through('jquery.min.js')  # these go on, what else is held stays so
    gate.release()                  # they go on to the server
    gate.refuse()                   # every script, held or asked later, is a 404
    gate.refuse('a.js')             # only these files are a 404, as on a host without them
    gate.delay(6, 'data.js')        # these go on 6 s after they were asked for (a slow host)
    gate.trickle(2048, 'data.js')   # their answers go out at 2 KB/s (a slow but steady link)
    gate.stall(0.5, 'data.js')      # their answers stop half-way, the connection open,
                                    # until release() (a link that stopped moving)
    gate.answer(204, {}, 'a.html')  # these get that status and these headers (a page
                                    # answered without content, or as a download)

A held request waits at most HOLD_LIMIT seconds, then goes on, and so does
a stalled answer. Each answer closes its connection."""

import http.client
import http.server
import threading
import time
import urllib.parse

HOLD_LIMIT = 60
# How often a trickled answer sends the next part of its body, in seconds.
TRICKLE_STEP = 0.1
# What belongs to one connection (or is written by the gate itself), not
# carried on.
DROPPED_HEADERS = {'connection', 'keep-alive', 'transfer-encoding', 'content-length', 'date',
                   'server'}


class ScriptGate:
    def __init__(self, upstream):
        parsed = urllib.parse.urlsplit(upstream)
        self.upstream = (parsed.hostname, parsed.port)
        self._lock = threading.Condition()
        self._held = set()
        # The scripts hold_scripts() lets through.
        self._passing = set()
        self._refusing = False
        # Names answered 404 (refuse(names)), and name -> seconds each
        # request for it waits before it goes on (delay()).
        self._missing = set()
        self._delays = {}
        # name -> bytes a second its answers go out at (trickle()), and
        # name -> the part of its body an answer stops after (stall()).
        self._rates = {}
        self._stalls = {}
        # name -> (status, headers) its answers get instead of the server's
        # (answer()).
        self._answers = {}
        # (time, path) of every request, in the order they came.
        self._seen = []
        gate = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                gate._answer(self)

            def do_HEAD(self):
                gate._answer(self)

            def do_POST(self):
                gate._answer(self)

            def log_message(self, *arguments):
                pass

        self.server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Handler)
        self.server.daemon_threads = True
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def address(self):
        return 'http://127.0.0.1:%d/' % self.server.server_address[1]

    def close(self):
        self.release()
        self.server.shutdown()
        self.server.server_close()

    # --- what the test asks ------------------------------------------------

    def hold(self, *names):
        """Requests for files of these names (the path's last part, query
        aside) wait until release()."""
        with self._lock:
            self._held = set(names)
            self._lock.notify_all()

    def hold_scripts(self, *but):
        """Every script waits until release(), but those named."""
        with self._lock:
            self._held = {'*.js'}
            self._passing = set(but)
            self._lock.notify_all()

    def let_through(self, *names):
        """Requests for files of these names go on, now and from now on;
        what else is held, delayed, trickled or stalled stays so."""
        with self._lock:
            self._held -= set(names)
            self._lock.notify_all()

    def release(self):
        """Lets everything through: nothing held, delayed or refused."""
        with self._lock:
            self._held = set()
            self._passing = set()
            self._refusing = False
            self._missing = set()
            self._delays = {}
            self._rates = {}
            self._stalls = {}
            self._answers = {}
            self._lock.notify_all()

    def refuse(self, *names):
        """Every script from now on, and every request held, gets a 404;
        with names, only the files of those names do, as on a host that
        lacks them."""
        with self._lock:
            if names:
                self._missing = set(names)
            else:
                self._refusing = True
                self._held = set()
            self._lock.notify_all()

    def delay(self, seconds, *names):
        """Requests for files of these names go on seconds after they came,
        as a slow host answers them."""
        with self._lock:
            for name in names:
                self._delays[name] = seconds

    def trickle(self, rate, *names):
        """Answers for files of these names go out at rate bytes a second,
        a part every TRICKLE_STEP seconds, as a slow but steady link brings
        them."""
        with self._lock:
            for name in names:
                self._rates[name] = rate

    def stall(self, fraction, *names):
        """Answers for files of these names stop after that part of their
        body, their connection left open, until release() (or HOLD_LIMIT);
        then the rest goes out, if the browser still takes it."""
        with self._lock:
            for name in names:
                self._stalls[name] = fraction

    def answer(self, status, headers, *names):
        """Answers for files of these names get that status and these
        headers, with the server's body but for a 204 (no content): a link
        the browser follows without leaving the page."""
        with self._lock:
            for name in names:
                self._answers[name] = (status, dict(headers))

    def forget(self):
        with self._lock:
            self._seen = []

    def seen(self, name):
        """When a request for a file of that name first came; None before."""
        with self._lock:
            for moment, path in self._seen:
                if self._name(path) == name:
                    return moment
        return None

    def asked(self):
        """The names of the files asked for, in the order the requests
        came."""
        with self._lock:
            return [self._name(path) for _, path in self._seen]

    def count(self, name):
        """How many requests for files of that name came."""
        with self._lock:
            return sum(1 for _, path in self._seen if self._name(path) == name)

    def wait_for(self, name, timeout):
        """Waits until a request for that file came; when it did."""
        end = time.time() + timeout
        with self._lock:
            while True:
                for moment, path in self._seen:
                    if self._name(path) == name:
                        return moment
                left = end - time.time()
                if left <= 0:
                    raise AssertionError('no request for %s within %ss' % (name, timeout))
                self._lock.wait(left)

    # --- the requests ------------------------------------------------------

    @staticmethod
    def _name(path):
        return urllib.parse.urlsplit(path).path.rsplit('/', 1)[-1]

    def _holds(self, name):
        return name in self._held or ('*.js' in self._held and name.endswith('.js')
                                      and name not in self._passing)

    def _refused(self, path):
        name = self._name(path)
        return (self._refusing and name.endswith('.js')) or name in self._missing

    def _answer(self, handler):
        path = handler.path
        name = self._name(path)
        with self._lock:
            self._seen.append((time.time(), path))
            self._lock.notify_all()
            end = time.time() + HOLD_LIMIT
            while self._holds(name) and time.time() < end:
                self._lock.wait(end - time.time())
            late = time.time() + self._delays.get(name, 0)
            while time.time() < late:
                self._lock.wait(late - time.time())
            refused = self._refused(path)
            rate = self._rates.get(name)
            stall = self._stalls.get(name)
            answered = self._answers.get(name)
        length = int(handler.headers.get('Content-Length') or 0)
        body = handler.rfile.read(length) if length else None
        try:
            if refused:
                handler.send_response(404)
                handler.send_header('Content-Length', '0')
                handler.end_headers()
                return
            headers = {key: value for key, value in handler.headers.items()
                       if key.lower() not in DROPPED_HEADERS}
            connection = http.client.HTTPConnection(*self.upstream, timeout=HOLD_LIMIT)
            try:
                connection.request(handler.command, path, body=body, headers=headers)
                answer = connection.getresponse()
                content = answer.read()
                status, extra = answered or (answer.status, {})
                if status == 204:
                    content = b''
                handler.send_response(status, None if answered else answer.reason)
                for key, value in answer.getheaders():
                    if key.lower() not in DROPPED_HEADERS \
                            and key.lower() not in {name.lower() for name in extra}:
                        handler.send_header(key, value)
                for key, value in extra.items():
                    handler.send_header(key, value)
                handler.send_header('Content-Length', str(len(content)))
                handler.end_headers()
                if handler.command != 'HEAD':
                    self._send(handler, name, content, rate, stall)
            finally:
                connection.close()
        except (BrokenPipeError, ConnectionResetError):
            # The browser gave up on it (it left the page, or its wait
            # ended).
            pass

    def _send(self, handler, name, content, rate, stall):
        """Sends an answer's body as trickle() and stall() say."""
        step = max(1, int(rate * TRICKLE_STEP)) if rate else len(content)
        stop = int(len(content) * stall) if stall is not None else None
        sent = 0
        if stop == 0:
            self._wait_stall_over(name)
            stop = None
        while sent < len(content):
            end = min(len(content), sent + step)
            if stop is not None and sent < stop <= end:
                end = stop
            handler.wfile.write(content[sent:end])
            handler.wfile.flush()
            sent = end
            if stop is not None and sent == stop:
                self._wait_stall_over(name)
                stop = None
            elif rate and sent < len(content):
                time.sleep(TRICKLE_STEP)

    def _wait_stall_over(self, name):
        end = time.time() + HOLD_LIMIT
        with self._lock:
            while name in self._stalls and time.time() < end:
                self._lock.wait(end - time.time())
