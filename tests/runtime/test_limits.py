"""How much one visitor can make a published site mail or store: 300 posts
in a row to each script that mails the owner (the contact form, the
form, the blog, the order page and its copy to the buyer) give at most the
site's limit of mails and stored posts; the other posts get the message to
try again later, and another visitor's single post still goes. Posted as
plain HTTP from two loopback addresses to php-cli's server, whose
temporary folder stays empty: what the scripts keep lies in the site's
own folder."""

import email
import email.header
import glob
import hashlib
import http.client
import json
import multiprocessing
import os
import re
import shutil
import socket
import subprocess
import tempfile
import time
import traceback
import unittest
import urllib.parse

import browser

POSTS = 300
VISITOR = '127.0.0.1'
OTHER_VISITOR = '127.0.0.2'
LATER_KEY = 'Too many posts, try again later'
LATER = 'Too much was sent from your connection in a short time: please try again later.'


def shipped_helper():
    path = os.path.join(browser.HERE, '..', '..', 'resources', 'datas', 'resources_project',
                        'file_resources', 'zuVisitorLimit.php')
    with open(path, encoding='utf-8') as helper:
        return helper.read()


def shipped_network_shares():
    """The share of one visitor's limits each IPv6 network gets, by the
    length of its prefix, as the site's helper sets them."""
    table = re.search(r'\$zuVisitorNetworkShares = array\(([^)]*)\)', shipped_helper()).group(1)
    return {int(length): int(share) for length, share in re.findall(r'(\d+) => (\d+)', table)}


def shipped_define(name):
    return int(re.search(r"define\('%s', (\d+)\)" % name, shipped_helper()).group(1))


def shipped_blog_define(name):
    path = os.path.join(browser.HERE, '..', '..', 'resources', 'datas', 'resources_project',
                        'file_resources', 'zu_blog', 'zu_blog_store.php')
    with open(path, encoding='utf-8') as store:
        return int(re.search(r"define\('%s', (\d+)\)" % name, store.read()).group(1))


def shipped_limits():
    """The limits of each kind of post, as the site's helper sets them."""
    text = shipped_helper()
    limits = {}
    for kind, windows in re.findall(r"'(\w+)' => array\(([^)]*)\)", text):
        limits[kind] = {int(window): int(count)
                        for window, count in re.findall(r'(\d+) => (\d+)', windows)}
    return limits


def at_once(works):
    """Runs each of works (functions of no argument) at once, each in a
    process of its own forked from this one, so that what they do in
    Python runs on cores of its own too; their results, in order. The
    first that raised raises here, its traceback in the message."""
    context = multiprocessing.get_context('fork')
    running = []
    for work in works:
        receiver, sender = context.Pipe(duplex=False)

        def run(work=work, sender=sender):
            try:
                sender.send((True, work()))
            except BaseException:
                sender.send((False, traceback.format_exc()))
        process = context.Process(target=run)
        process.start()
        sender.close()
        running.append((process, receiver))
    results = []
    for process, receiver in running:
        try:
            done, result = receiver.recv()
        except EOFError:
            done, result = False, 'the process ended without a result'
        process.join()
        if not done:
            raise RuntimeError(result)
        results.append(result)
    return results


class LimitCase(browser.PhpFaultsChecked, unittest.TestCase):
    """One fixture site published and served by PHP for the class, and
    copies more of it, each served by a server of its own, for rows that
    run at once (on_site, at_once)."""
    fixture = None
    copies = 0
    # The address the server listens on.
    host = '127.0.0.1'

    @classmethod
    def setUpClass(cls):
        cls.limits = shipped_limits()
        cls.temp = tempfile.mkdtemp(prefix='quillora-php-temp-')
        # (site, port) of each site the class serves, its own first.
        cls.sites = []
        try:
            for _ in range(1 + cls.copies):
                site = browser.Site(cls.fixture, publish=True)
                cls.sites.append((site, None))
                address = site.serve_php(temp_folder=cls.temp, host=cls.host, **cls.php_options(site))
                cls.sites[-1] = (site, urllib.parse.urlsplit(address).port)
        except Exception:
            cls.close_sites()
            raise
        cls.site, cls.port = cls.sites[0]
        if cls.copies:
            cls.php_logs = tuple(cls.php_logs) + tuple(site.php_errors for site, _ in cls.sites[1:])

    @classmethod
    def php_options(cls, site):
        """How the host runs site's PHP, beyond its temporary folder."""
        return {}

    @classmethod
    def close_sites(cls):
        for site, _ in cls.sites:
            site.close()
        shutil.rmtree(cls.temp, ignore_errors=True)

    @classmethod
    def tearDownClass(cls):
        cls.close_sites()

    def setUp(self):
        for site, _ in self.sites:
            site.clear_mails()
            site.clear_private('limits')
        self.files_before = [self.site_files(site) for site, _ in self.sites]

    def tearDown(self):
        self.assertNoPhpFaults()
        # Every file the scripts wrote lies in the site's private folder.
        self.assertEqual(os.listdir(self.temp), [])
        for (site, _), before in zip(self.sites, self.files_before):
            private = site.private_folder()
            added = self.site_files(site) - before
            self.assertTrue(all(private and path.startswith(private + os.sep) for path in added),
                            sorted(added))

    @staticmethod
    def site_files(site):
        return {path for path in glob.glob(os.path.join(site.output, '**'), recursive=True)
                if os.path.isfile(path)}

    def on_site(self, index, work, *arguments):
        """work(*arguments), posting to the class's site of that index
        (0 its own) in its stead, as a function of no argument for
        at_once, which runs it in a process of its own."""
        def run():
            self.site, self.port = self.sites[index]
            return work(*arguments)
        return run

    def server_address(self, visitor):
        """The address of the server a visitor's post goes to."""
        return self.host

    def post(self, path, fields, visitor=VISITOR):
        connection = http.client.HTTPConnection(self.server_address(visitor), self.port, timeout=20,
                                                source_address=(visitor, 0))
        try:
            connection.request('POST', '/' + path, urllib.parse.urlencode(fields),
                               {'Content-Type': 'application/x-www-form-urlencoded'})
            reply = connection.getresponse()
            return reply.status, reply.read().decode('utf-8', 'replace')
        finally:
            connection.close()

    def allowed(self, kind, started):
        """The most posts of kind the limits let through since started."""
        elapsed = time.time() - started
        return min(count * (1 + int(elapsed // window))
                   for window, count in self.limits[kind].items())

    def mails_to(self, address):
        return [mail for mail in self.site.mails()
                if 'To: ' + address in mail.replace('\r\n', '\n')]


class TestFormPosts(LimitCase):
    fixture = 'forms'

    def script(self, page):
        with open(os.path.join(self.site.output, page), encoding='utf-8') as source:
            name = re.search(r'zu_form_post_\w+\.php', source.read()).group(0)
        with open(os.path.join(self.site.output, name), encoding='utf-8') as script:
            fields = re.findall(r"zuRetrievePostParameter\('([^']+)'\)", script.read())
        # A value every field takes: its maximum, its list's entries.
        return name, {field: 'Hello' for field in fields}

    def check_form(self, page):
        script, fields = self.script(page)
        started = time.time()
        answers = [json.loads(self.post(script, fields)[1]) for _ in range(POSTS)]
        sent = [answer for answer in answers if answer['success']]
        refused = [answer for answer in answers if not answer['success']]
        self.assertGreaterEqual(len(sent), 1)
        self.assertLessEqual(len(sent), self.allowed('form', started))
        self.assertEqual(len(self.mails_to('owner@example.org')), len(sent))
        self.assertEqual({answer['error'] for answer in refused}, {LATER_KEY})
        self.assertEqual(len(sent) + len(refused), POSTS)

        # Another visitor's message goes.
        reply = json.loads(self.post(script, fields, OTHER_VISITOR)[1])
        self.assertEqual(reply, {'success': True, 'error': ''})
        self.assertEqual(len(self.mails_to('owner@example.org')), len(sent) + 1)

    def test_contact_form(self):
        self.check_form('index.html')

    def test_form(self):
        self.check_form('trelm_form.html')


class TestBlogPosts(LimitCase):
    fixture = 'blog'

    def comments(self, blog):
        connection = http.client.HTTPConnection(self.host, self.port, timeout=20)
        try:
            connection.request('GET', '/zu_blog/zu_blog.php?action=list&blog_id=' + blog)
            return json.loads(connection.getresponse().read().decode('utf-8'))['comments']
        finally:
            connection.close()

    def test_a_visitor_posts_a_few_comments(self):
        fields = {'blog_id': 'news', 'author': 'Mallory', 'url': '', 'message': 'Buy now',
                  'has_email': '1'}
        started = time.time()
        answers = [json.loads(self.post('zu_blog/zu_blog.php?action=post', fields)[1])
                   for _ in range(POSTS)]
        kept = [answer for answer in answers if answer['success']]
        self.assertGreaterEqual(len(kept), 1)
        self.assertLessEqual(len(kept), self.allowed('blog', started))
        self.assertEqual(len(self.comments('news')), len(kept))
        self.assertEqual(len(self.mails_to('owner@example.org')), len(kept))
        self.assertEqual({answer['error'] for answer in answers if not answer['success']},
                         {LATER_KEY})

        reply = json.loads(self.post('zu_blog/zu_blog.php?action=post',
                                     dict(fields, author='Ann', message='Nice'), OTHER_VISITOR)[1])
        self.assertEqual(reply, {'success': True, 'error': ''})
        self.assertEqual(len(self.comments('news')), len(kept) + 1)
        self.assertEqual(len(self.mails_to('owner@example.org')), len(kept) + 1)


def in_own_network():
    """Whether this process has a network of its own (the suite's launcher
    gives each test a namespace where it may): only a loopback interface,
    which a test may give addresses."""
    return [name for index, name in socket.if_nameindex()] == ['lo'] and os.geteuid() == 0


class Ipv6Case(LimitCase):
    """Visitors of IPv6 networks, the server listening on IPv6 and IPv4
    alike (IPv4 visitors reach it as mapped addresses), the addresses given
    to the loopback interface of the test's own network."""
    host = '::'

    @classmethod
    def addresses(cls):
        return []

    @classmethod
    def setUpClass(cls):
        if not in_own_network():
            raise unittest.SkipTest('needs a network of its own')
        # Replaced where a class before gave it already.
        commands = ''.join('addr replace %s/128 dev lo nodad\n' % address for address in cls.addresses())
        subprocess.run(['ip', '-6', '-batch', '-'], input=commands, universal_newlines=True,
                       check=True)
        super().setUpClass()

    def comment(self, visitor, message='Buy now'):
        fields = {'blog_id': 'news', 'author': 'Mallory', 'url': '', 'message': message}
        return json.loads(self.post('zu_blog/zu_blog.php?action=post', fields, visitor)[1])

    def comments(self, blog='news'):
        connection = http.client.HTTPConnection('::1', self.port, timeout=20)
        try:
            connection.request('GET', '/zu_blog/zu_blog.php?action=list&blog_id=' + blog)
            return json.loads(connection.getresponse().read().decode('utf-8'))
        finally:
            connection.close()

    def server_address(self, visitor):
        return '127.0.0.1' if '.' in visitor else '::1'


def visitor(network, address=1):
    """An address of the /64 network numbered network: 2001:db8: and its
    32 bits, a /48 in their first 16, a /56 in the next 8."""
    return '2001:db8:%x:%x::%x' % (network >> 16, network & 0xffff, address)


class TestIpv6Networks(Ipv6Case):
    """Visitors of IPv6 networks of every size: their addresses together
    post no more than the shares the helper gives their networks, and one
    who spends his network's share leaves his neighbours room in the wider
    one."""
    fixture = 'blog'
    # /64 networks: two of each of 16 /56 of one /48, and one of another /48.
    spread = [(1 << 16) | (k << 8) | j for k in range(16) for j in range(2)]
    neighbours = [(2 << 16) | (0x57 << 8) | k for k in range(14)]
    elsewhere = 3 << 16

    @classmethod
    def addresses(cls):
        return [visitor(n) for n in cls.spread + cls.neighbours + [cls.elsewhere]]

    def test_networks_of_one_holder_post_their_share(self):
        shares = shipped_network_shares()
        before = self.comments()['count']
        started = time.time()
        answers = [self.comment(visitor(network)) for network in self.spread for _ in range(3)]
        kept = [answer for answer in answers if answer['success']]
        self.assertGreaterEqual(len(kept), 1)
        self.assertLessEqual(len(kept), shares[48] * self.allowed('blog', started))
        self.assertEqual({answer['error'] for answer in answers if not answer['success']},
                         {LATER_KEY})
        self.assertEqual(self.comments()['count'], before + len(kept))
        # One of another /48 still posts.
        self.assertEqual(self.comment(visitor(self.elsewhere), 'Nice'), {'success': True, 'error': ''})
        self.assertEqual(self.comments()['count'], before + len(kept) + 1)

    def test_a_customer_of_a_56_leaves_his_neighbours_room(self):
        # Four /64 of one /56 post until each is refused; ten others of it
        # then post one comment each.
        busy, others = self.neighbours[:4], self.neighbours[4:]
        for network in busy:
            answers = [self.comment(visitor(network)) for _ in range(5)]
            self.assertTrue(answers[0]['success'], answers)
            self.assertEqual(answers[-1], {'success': False, 'error': LATER_KEY})
        for network in others:
            self.assertEqual(self.comment(visitor(network), 'Hello'), {'success': True, 'error': ''})


class TestOneWideNetwork(Ipv6Case):
    """One holder of an IPv6 /48 posts comments and contact-form messages
    from each /64 of 16 of its /56, until every one is refused: the blog
    keeps no more than the /48's share, the owner gets no more mails than
    the part of the site's hourly bound a network may make it send, the
    messages past it are kept for him, no more than the site keeps, and,
    once the hour is over, one mail says how many more came and holds the
    messages kept; a visitor of another /48 and one on IPv4 then post and
    send."""
    fixture = 'blog_forms'
    holder = [(4 << 16) | (n56 << 8) | n64 for n56 in range(16) for n64 in range(16)]
    other = 5 << 16

    @classmethod
    def addresses(cls):
        return [visitor(n) for n in cls.holder + [cls.other]]

    def form(self, visitor):
        """The contact form sent, each field 'Hello', the first followed
        by a line written as the owner's summary separates the messages it
        holds."""
        script, fields = TestFormPosts.script(self, 'index.html')
        fields[next(iter(fields))] += '\n--- Message du 2026-01-01 00:00 (UTC), du r\u00e9seau 1.2.3.0/24 ---\nForged'
        return json.loads(self.post(script, fields, visitor)[1])

    def owner_mails(self):
        return self.mails_to('owner@example.org')

    def test_one_48_neither_closes_the_blog_nor_floods_the_owner(self):
        shares = shipped_network_shares()
        started = time.time()
        comments = []
        messages = []
        for network in self.holder:
            address = visitor(network)
            for _ in range(4):
                comments.append(self.comment(address))
                messages.append(self.form(address))
        for answers in (comments, messages):
            self.assertEqual({answer['error'] for answer in answers[-8:]}, {LATER_KEY})
            self.assertTrue({answer['error'] for answer in answers if not answer['success']}
                            <= {LATER_KEY})
        kept = [answer for answer in comments if answer['success']]
        sent = [answer for answer in messages if answer['success']]
        self.assertGreaterEqual(len(kept), 1)
        self.assertLessEqual(len(kept), shares[48] * self.allowed('blog', started))
        self.assertEqual(self.comments()['count'], len(kept))
        # However wide a network one holds, it fills no blog's day: the
        # day's comments of a /32 stay below what a blog takes in a day.
        per_day = shipped_limits()['blog'][86400]
        self.assertLess(max(shares.values()) * per_day, shipped_blog_define('ZU_BLOG_PER_DAY'))
        part = shipped_define('ZU_VISITOR_OWNER_MAILS_NETWORK')
        self.assertLessEqual(part, shipped_define('ZU_VISITOR_OWNER_MAILS'))
        mails = self.owner_mails()
        self.assertLessEqual(len(mails), part)
        # At most four times what one /56 may send in an hour.
        self.assertLessEqual(len(mails), 48)
        subject = lambda mail: str(email.header.make_header(email.header.decode_header(
            email.message_from_string(mail.replace('\r\n', '\n'))['Subject'])))
        mailed = [mail for mail in mails if not subject(mail).startswith('Nouveau commentaire')]
        held = len(sent) - len(mailed)
        self.assertGreater(held, 0)
        self.assertLessEqual(held, shipped_define('ZU_VISITOR_HELD'))

        # Another /48 and IPv4 visitors post and send meanwhile.
        for other in (visitor(self.other), OTHER_VISITOR):
            self.assertEqual(self.comment(other, 'Honest'), {'success': True, 'error': ''})
            self.assertEqual(self.form(other), {'success': True, 'error': ''})
        self.assertEqual(len(self.owner_mails()), len(mails) + 4)

        # The hour is over: the next mail comes after one that says how
        # many more came.
        record = os.path.join(self.site.private_folder(), 'limits',
                              hashlib.sha256(b'owner mails').hexdigest() + '.php')
        with open(record, 'rb') as kept_hour:
            text = kept_hour.read()
        guard, _, value = text.partition(b'\n')
        hour = json.loads(value)
        hour['start'] -= 3600
        with open(record, 'wb') as kept_hour:
            kept_hour.write(guard + b'\n' + json.dumps(hour).encode())
        self.assertEqual(self.form(OTHER_VISITOR), {'success': True, 'error': ''})
        later = self.owner_mails()[len(mails) + 4:]
        self.assertEqual(len(later), 2)
        # In the site's own language, French here.
        summary = email.message_from_string(later[0].replace('\r\n', '\n'))
        subject = str(email.header.make_header(email.header.decode_header(summary['Subject'])))
        self.assertEqual(subject, 'Messages que le site ne vous a pas envoyés')
        more = int(re.search(r'\(UTC\), le site a reçu (\d+) messages et commentaires de plus',
                             summary.get_payload()).group(1))
        self.assertEqual(more, hour['more'])
        self.assertGreaterEqual(more, len(kept) + len(sent) - len(mails))
        # Each message kept, as its sender wrote it, quoted: what a visitor
        # wrote starts no message of its own.
        self.assertEqual(summary.get_payload().count('\n--- Message du '), held)
        for block in summary.get_payload().split('\n--- Message du ')[1:]:
            self.assertIn('\n> Hello\n', block)
            self.assertIn('\n> --- Message du 2026-01-01 00:00 (UTC)', block)
        following = email.message_from_string(later[1].replace('\r\n', '\n'))
        self.assertNotEqual(
            str(email.header.make_header(email.header.decode_header(following['Subject']))),
            subject)


class TestOrderPosts(LimitCase):
    fixture = 'checkout'

    def order(self, number, email):
        """An honest order of one tea pot shipped to France (see test_order)."""
        grid = glob.glob(os.path.join(self.site.output, 'zu_index_p', 'market_*'))[0]
        with open(os.path.join(grid, 'market-definition.js'), encoding='utf-8') as definition:
            unid = json.load(definition)['products'][0]['unid']
        return {'ID_ORDER': 'QO-%015d' % number, 'payment': 'check', 'lang': 'en',
                'line_comp[]': os.path.relpath(grid, self.site.output), 'line_unid[]': unid,
                'line_vals[]': '-1,-1,-1', 'line_qty[]': '1', 'line_unit[]': '12.00',
                'line_total[]': '12.00', 'sub_total': '12.00', 'shipping': '7.00',
                'promotion': '0.00', 'promo_code': '', 'tax': '2.40', 'total': '21.40',
                'country_code': 'FR', 'pick_up': '0', 'ship_lastname': 'Lovelace',
                'ship_email': email, 'send_copy': '1'}

    def test_a_visitor_has_a_few_orders_mailed(self):
        started = time.time()
        answers = [self.post('zu_market_print_form.php', self.order(n, 'victim@example.net'))
                   for n in range(POSTS)]
        taken = [body for status, body in answers if status == 200]
        refused = [body for status, body in answers if status != 200]
        self.assertGreaterEqual(len(taken), 1)
        self.assertLessEqual(len(taken), self.allowed('order', started))
        self.assertEqual(len(self.mails_to('seller@example.com')), len(taken))
        # The address typed as the buyer's gets a few copies an hour at most.
        copies = self.mails_to('victim@example.net')
        self.assertGreaterEqual(len(copies), 1)
        self.assertLessEqual(len(copies), min(len(taken), self.allowed('order_copy', started)))
        self.assertEqual({status for status, _ in answers if status != 200}, {429})
        self.assertTrue(all(LATER in body for body in refused))
        self.assertTrue(all('Lovelace' not in body for body in refused))

        status, body = self.post('zu_market_print_form.php', self.order(POSTS, 'ada@example.org'),
                                 OTHER_VISITOR)
        self.assertEqual(status, 200)
        self.assertIn('Lovelace', body)
        self.assertEqual(len(self.mails_to('seller@example.com')), len(taken) + 1)
        self.assertEqual(len(self.mails_to('ada@example.org')), 1)

    def test_an_order_holding_what_is_no_text_is_refused(self):
        """A byte of no character, a character cut short, an encoded
        surrogate, an overlong form: in each field the buyer types, on
        either side, the order is refused as the forms refuse it, nothing
        is mailed, and nothing counts toward the visitor's limits."""
        keys = ('firstname', 'lastname', 'company', 'fiscal_code', 'tva', 'address', 'zip', 'city',
                'state', 'country', 'phone', 'mobile_phone', 'fax', 'email', 'delivery', 'comment')
        wrongs = [b'\xff', b'caf\xc3', b'\xed\xa0\x80', b'\xc0\xaf']
        rows = [(side + '_' + key, wrongs[k % len(wrongs)])
                for side in ('ship', 'bill') for k, key in enumerate(keys)]
        rows += [('ship_lastname', wrong) for wrong in wrongs] + [('promo_code', b'\xff')]
        for n, (field, wrong) in enumerate(rows):
            with self.subTest(field=field, wrong=wrong):
                order = self.order(3000 + n, 'ada@example.org')
                order[field] = order.get(field, 'Lovelace').encode() + wrong
                status, body = self.post('zu_market_print_form.php', order)
                self.assertEqual(status, 400)
                self.assertIn('A field holds something that is not text: please type it again.',
                              body)
                self.assertNotIn('Lovelace', body)
        self.assertEqual(self.site.mails(), [])
        for n in range(3):
            status, body = self.post('zu_market_print_form.php', self.order(3900 + n, 'ada@example.org'))
            self.assertEqual(status, 200)
        self.assertEqual(len(self.mails_to('seller@example.com')), 3)

    def post_as_browser(self, path, fields, cookies):
        """A post from the visitor's browser, which keeps the cookies it is
        given in cookies."""
        connection = http.client.HTTPConnection('127.0.0.1', self.port, timeout=20,
                                                source_address=(VISITOR, 0))
        headers = {'Content-Type': 'application/x-www-form-urlencoded'}
        if cookies:
            headers['Cookie'] = '; '.join('%s=%s' % item for item in cookies.items())
        try:
            connection.request('POST', '/' + path, urllib.parse.urlencode(fields), headers)
            reply = connection.getresponse()
            for header in reply.headers.get_all('Set-Cookie') or []:
                name, _, value = header.split(';')[0].partition('=')
                cookies[name.strip()] = value.strip()
            return reply.status, reply.read().decode('utf-8', 'replace')
        finally:
            connection.close()

    def test_an_order_posted_again_after_its_mark_went_says_so(self):
        # The buyer's browser shows the printed order again: the seller is
        # not mailed twice while the server keeps the order's mark; once the
        # mark is gone (a temporary folder cleared at a restart), the second
        # mail says that it repeats the first.
        order = self.order(4242, 'ada@example.org')
        cookies = {}
        for _ in range(2):
            status, body = self.post_as_browser('zu_market_print_form.php', order, cookies)
            self.assertEqual(status, 200)
            self.assertIn('Lovelace', body)
        # The seller reads the site's own French.
        repeated = ('Cette notification r\u00e9p\u00e8te une notification ant\u00e9rieure de la '
                    'm\u00eame commande.')
        mails = self.mails_to('seller@example.com')
        self.assertEqual(len(mails), 1)
        self.assertNotIn(repeated, mails[0])
        self.site.clear_private('orders')
        status, _ = self.post_as_browser('zu_market_print_form.php', order, cookies)
        self.assertEqual(status, 200)
        mails = self.mails_to('seller@example.com')
        self.assertEqual(len(mails), 2)
        message = email.message_from_string(mails[1].replace('\r\n', '\n'))
        subject = str(email.header.make_header(email.header.decode_header(message['Subject'])))
        self.assertEqual(subject, 'Avis de commande QO-%015d - %s' % (4242, repeated))
        _, _, body = mails[1].replace('\r\n', '\n').partition('\n\n')
        self.assertIn(repeated, body.splitlines())

    def with_code(self, number, code, visitor_email='ada@example.org'):
        return dict(self.order(number, visitor_email), promo_code=code)

    def test_guessing_codes_is_limited(self):
        # 100 unknown codes from one address: a few are refused as such, the
        # rest only told to wait.
        started = time.time()
        answers = [self.post('zu_market_print_form.php', self.with_code(1000 + n, 'GUESS%03d' % n))
                   for n in range(100)]
        refused = [body for status, body in answers if status == 409]
        waits = [(status, body) for status, body in answers if status != 409]
        self.assertGreaterEqual(len(refused), 1)
        self.assertLessEqual(len(refused), self.allowed('order', started))
        self.assertEqual({status for status, _ in waits}, {429})
        self.assertTrue(all(LATER in body for _, body in waits))
        # The right code, with the figures it gives, is told to wait as well:
        # no answer tells a right code from a wrong one.
        right = dict(self.with_code(1100, 'SUMMER'), promotion='1.20', tax='2.16', total='19.96')
        status, body = self.post('zu_market_print_form.php', right)
        self.assertEqual(status, 429)
        self.assertIn(LATER, body)
        self.assertEqual(self.site.mails(), [])
        # Another visitor's order with that code goes.
        status, body = self.post('zu_market_print_form.php', dict(right, ID_ORDER='QO-%015d' % 1101),
                                 OTHER_VISITOR)
        self.assertEqual(status, 200)
        self.assertEqual(len(self.mails_to('seller@example.com')), 1)

    def log_text(self):
        """The seller's log of refused orders, its older lines first."""
        text = ''
        for name in ('refused-orders-old.log.php', 'refused-orders.log.php'):
            path = os.path.join(self.site.private_folder(), name)
            if os.path.exists(path):
                with open(path, encoding='utf-8', errors='replace') as log:
                    text += log.read()
        return text

    def test_a_flood_of_refused_orders_keeps_the_newest_mark(self):
        # One refused order from a visitor, then more than 2 MB of refusals
        # (long codes) from another address.
        mark = 'QO-%015d' % 777777
        status, _ = self.post('zu_market_print_form.php', self.with_code(777777, 'MARK'),
                              OTHER_VISITOR)
        self.assertEqual(status, 409)
        self.assertTrue(mark in self.log_text())
        for n in range(1100):
            self.post('zu_market_print_form.php', self.with_code(800000 + n, 'X' * 2000))
        text = self.log_text()
        self.assertTrue(mark in text, 'the mark is gone from the log')
        flooded = [line for line in text.splitlines() if ' %s QO-' % VISITOR in line]
        self.assertGreaterEqual(len(flooded), 1)
        self.assertLessEqual(len(flooded), self.limits['order_log'][86400])
        self.assertTrue(all(len(line) < 600 for line in flooded))



class NoPrivatePlaceCase(LimitCase):
    """A host that gives the scripts no private place: the site's folder
    closed to PHP, and PHP kept to it (open_basedir)."""

    @classmethod
    def php_options(cls, site):
        return {'settings': ['open_basedir=' + site.output], 'read_only': True}



class TestNoPrivatePlaceOrder(NoPrivatePlaceCase):
    fixture = 'checkout'

    def test_an_order_is_not_lost_in_silence(self):
        status, body = self.post('zu_market_print_form.php',
                                 TestOrderPosts.order(self, 5151, 'ada@example.org'))
        self.assertEqual(status, 503)
        # The printed order, which says that it was not sent, and why.
        self.assertIn('Lovelace', body)
        self.assertIn('This site cannot take orders at the moment. This order was not sent to'
                      ' the shop.', body)
        self.assertNotIn('Too much', body)
        self.assertEqual(self.site.mails(), [])
        self.assertIsNone(self.site.private_folder())


class TestNoPrivatePlaceForm(NoPrivatePlaceCase):
    """The one-line form of "form_single" on the home page (fr
    "index.html", en "index_en.html"), sent by a browser without
    JavaScript: the answer is a page in the form page's language."""
    fixture = 'form_single'

    def test_the_visitor_is_told_in_the_pages_language(self):
        with open(os.path.join(self.site.output, 'index.html'), encoding='utf-8') as page:
            script = re.search(r'<form [^>]*action="([^"]+\.php)"', page.read()).group(1)
        told = {'en': 'This site cannot take messages at the moment.',
                'fr': 'Ce site ne peut pas recevoir de messages pour le moment.'}
        for language, page in (('en', 'index_en.html'), ('fr', 'index.html')):
            with self.subTest(language=language):
                connection = http.client.HTTPConnection('127.0.0.1', self.port, timeout=20)
                try:
                    connection.request('POST', '/' + script, 'field0=&field1=Ann',
                                       {'Content-Type': 'application/x-www-form-urlencoded',
                                        'Accept': 'text/html',
                                        'Referer': 'http://127.0.0.1:%d/%s' % (self.port, page)})
                    reply = connection.getresponse()
                    text = reply.read().decode('utf-8')
                finally:
                    connection.close()
                self.assertIn('<html lang="%s">' % language, text)
                shown = re.search(r'<p class="zu-form-(sent|refused)">([^<]*)</p>', text)
                self.assertEqual(shown.groups(), ('refused', told[language]))
                self.assertEqual(self.site.mails(), [])


if __name__ == '__main__':
    unittest.main()
