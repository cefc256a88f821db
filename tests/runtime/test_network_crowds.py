"""Crowds of many networks: wrong passwords at the members' gate from the
/64s of one /48 and from a hundred thousand /64s, and a contact message an
hour from each of a thousand networks for a whole day, the site's clock
moved on. What each network gets is a fixed share: the honest member and
visitor of another network are taken at once, the owner gets at most the
hour's mails, and what the site keeps of the crowd stays within a bound.
The crowds of tens of thousands of requests run the site's own checks in
PHP's command line, as their requests would (the same functions, of
the published scripts, for the address each comes from); the honest
visitors post as plain HTTP to php-cli's server."""

import functools
import hashlib
import http.client
import json
import os
import re
import subprocess
import tempfile
import types
import unittest
import urllib.parse

import browser
import test_limits
from test_crowds import HONEST, HOUR, TAKEN, ipv4, ipv6, move_clock

MEMBERS = 'trelm_membres.html'


def disk_bytes(folder):
    """What the files under folder take on the disk."""
    return sum(os.lstat(os.path.join(root, name)).st_blocks * 512
               for root, _, names in os.walk(folder) for name in names)


def run_driver(text, *arguments, settings=()):
    """Runs the PHP script text with arguments, PHP reporting every fault
    on its output; what it printed."""
    with tempfile.TemporaryDirectory() as folder:
        driver = os.path.join(folder, 'driver.php')
        with open(driver, 'w', encoding='utf-8') as script:
            script.write(text)
        command = ['php', '-d', 'error_reporting=-1', '-d', 'display_errors=stdout']
        for setting in settings:
            command += ['-d', setting]
        return subprocess.run(command + [driver] + [str(argument) for argument in arguments],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, check=True,
                              universal_newlines=True, timeout=600).stdout


def ipv6_network(network):
    """An address of the /48 numbered network, of one of 50 /32s."""
    return '2001:%x:%x::1' % (0x1db8 + network % 50, network)


# Sends the site's contact form (argv[1]) from each address of the lines
# of argv[2] ("ADDRESS TEXT"), as the form's script takes a message:
# counted for the address and its networks, then mailed to the owner or
# kept for him. Prints each answer.
MESSAGE_DRIVER = r'''<?php
chdir($argv[1]);
require $argv[1] . '/zuCommonFunction.php';
require $argv[1] . '/zuVisitorLimit.php';
$answers = array();
foreach (file($argv[2], FILE_IGNORE_NEW_LINES) as $line) {
    list($address, $text) = explode(' ', $line, 2);
    $_SERVER['REMOTE_ADDR'] = $address;
    $mail = false;
    $answer = zuVisitorMessageRefusal('Message', $text, $mail);
    if ($answer === '' && $mail && !zuSendMail('', 'Message', $text))
        $answer = 'not mailed';
    $answers[] = $answer;
}
echo json_encode($answers);
'''


def send_messages(site, messages):
    """Sends the contact form of site, its message of each (address, text)
    of messages in turn, as its script takes them (see MESSAGE_DRIVER);
    their answers."""
    with tempfile.NamedTemporaryFile('w', suffix='.txt', encoding='utf-8') as lines:
        lines.write(''.join('%s %s\n' % message for message in messages))
        lines.flush()
        said = run_driver(MESSAGE_DRIVER, site.output, lines.name,
                          settings=['sendmail_path=' + os.path.join(site.sendmail_folder, 'sendmail.sh')])
    return json.loads(said)


class TestThousandNetworks(test_limits.Ipv6Case):
    """A thousand networks each send a contact message an hour, a whole
    day long, the site's clock moved on an hour at a time: every hour an
    honest visitor's message from another network is taken, mailed to the
    owner or kept and shown on his page, and the owner gets no more than
    the hour's mails; what is kept for him stays within a bound. A second
    site of the same fixture takes a day's crowd of its own beside the
    class's, so that the days of two crowds run at once."""
    fixture = 'blog_forms'
    networks = 1000

    @classmethod
    def addresses(cls):
        return [HONEST[ipv6](hour) for hour in range(24)]

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        try:
            cls.second = browser.Site(cls.fixture, publish=True)
        except Exception:
            super().tearDownClass()
            raise
        try:
            cls.second_port = urllib.parse.urlsplit(cls.second.serve_php(temp_folder=cls.temp,
                                                                          host=cls.host)).port
        except Exception:
            cls.second.close()
            super().tearDownClass()
            raise
        cls.php_logs = (cls.second.php_errors,)

    @classmethod
    def tearDownClass(cls):
        cls.second.close()
        super().tearDownClass()

    def setUp(self):
        super().setUp()
        self.site.clear_private('owner')

    def served(self, site=None, port=None):
        """site (the class's by default) as the helpers of test_limits
        post to it, served at port."""
        return types.SimpleNamespace(site=site or self.site, port=port or self.port,
                                     server_address=self.server_address)

    def owners_page(self, served=None):
        """The site's administration page, as its owner sees it."""
        served = served or self.served()
        name = next(name for name in ('.htZuGlobalFunction.php', '_.htZuGlobalFunction.php')
                    if os.path.exists(os.path.join(served.site.output, name)))
        with open(os.path.join(served.site.output, name), encoding='utf-8') as settings:
            identifier = re.search(r'\$zuSpecialIdentifier="([^"]+)"', settings.read()).group(1)
        token = hashlib.md5(identifier.encode()).hexdigest()
        connection = http.client.HTTPConnection('127.0.0.1', served.port, timeout=20)
        try:
            connection.request('GET', '/zu_admin.php?page=blog&token=' + token)
            return connection.getresponse().read().decode('utf-8')
        finally:
            connection.close()

    def send(self, messages):
        return send_messages(self.site, messages)

    def honest_message(self, address, text, served=None):
        """Sends the contact form from address, its first field text, as a
        visitor's browser does; the answer."""
        served = served or self.served()
        script, fields = test_limits.TestFormPosts.script(served, 'index.html')
        fields[next(iter(fields))] = text
        return json.loads(test_limits.LimitCase.post(served, script, fields, address)[1])

    def day_of_a_crowd(self, served, address_of, honest_address):
        """A day of the crowd's messages an hour to the site served, and an
        honest visitor's after them each hour, the clock moved on an hour
        at a time; for each hour: the answers the crowd got, the honest
        visitor's, how many mails the hour sent the owner and whether the
        honest message is among them or on the owner's page; and what the
        site's records take after the day."""
        served.site.clear_mails()
        served.site.clear_private('limits', 'owner')
        hours = []
        for hour in range(24):
            mailed = len(served.site.mails())
            # Each network sends from one of four addresses in turn, each
            # within its day's allowance.
            crowd = send_messages(served.site, [(address_of(n, hour % 4), 'Crowd-%d-%d' % (n, hour))
                                                for n in range(self.networks)])
            honest = 'Honest-%d' % hour
            answer = self.honest_message(honest_address(hour), honest, served)
            mails = served.site.mails()[mailed:]
            hours.append((sorted(set(crowd)), answer, len(mails),
                          any(honest in mail for mail in mails) or honest in self.owners_page(served)))
            move_clock(served.site.private_folder(), HOUR)
        kept = disk_bytes(served.site.private_folder())
        served.site.clear_mails()
        return hours, kept

    def test_a_thousand_networks_leave_the_form_open_every_hour(self):
        per_hour = test_limits.shipped_define('ZU_VISITOR_OWNER_MAILS')
        rows = (('IPv4 /24s', self.served(), ipv4, HONEST[ipv4]),
                ('IPv6 /48s of 50 /32s', self.served(self.second, self.second_port),
                 lambda n, a: ipv6_network(n).replace('::1', ':%x::1' % a), HONEST[ipv6]))
        days = test_limits.at_once([functools.partial(self.day_of_a_crowd, *row[1:]) for row in rows])
        for (kind, *_), (hours, kept) in zip(rows, days):
            with self.subTest(networks=kind):
                for hour, (crowd, answer, mails, reached) in enumerate(hours):
                    self.assertEqual(crowd, [''], hour)
                    self.assertEqual(answer, TAKEN, hour)
                    self.assertLessEqual(mails, per_hour, hour)
                    self.assertTrue(reached, hour)
                self.assertLessEqual(kept, 5 << 20)

    def test_a_wave_of_long_messages_leaves_an_honest_one_kept(self):
        """The hour's mails spent, an honest visitor's message is kept for
        the owner; then networks that sent nothing this hour send one
        message each, as long as the form takes or shorter: those that take
        most of the room make it, and the honest message stays on the
        owner's page until his summary, the room within its bound."""
        per_hour = test_limits.shipped_define('ZU_VISITOR_OWNER_MAILS')
        per_network = test_limits.shipped_define('ZU_VISITOR_OWNER_MAILS_NETWORK')
        waves = (('140 networks of 8,000 characters', 140, 8000),
                 ('330 networks of 2,100 characters', 330, 2100),
                 ('999 networks of a word', 999, 0))
        spent = [(ipv4(900 + n // per_network, n % per_network), 'Mailed-%d' % n) for n in range(per_hour)]
        for kind, networks, length in waves:
            with self.subTest(wave=kind):
                self.site.clear_mails()
                self.site.clear_private('limits', 'owner')
                self.assertEqual(self.send(spent), [''] * per_hour)
                self.assertEqual(self.honest_message(HONEST[ipv4](0), 'Honest-kept'), TAKEN)
                self.assertEqual(len(self.site.mails()), per_hour)
                self.assertEqual(self.send([(ipv4(n, 0), 'Wave-%d %s' % (n, 'x' * length))
                                            for n in range(networks)]), [''] * networks)
                self.assertTrue('Honest-kept' in self.owners_page())
                self.assertLessEqual(disk_bytes(os.path.join(self.site.private_folder(), 'owner')), 2 << 20)
        self.site.clear_mails()

    def test_kept_lines_stay_quoted_however_they_end(self):
        """Kept messages whose lines a visitor ended otherwise than a mail
        does, each where some mail reader shows a new line (a line or
        paragraph separator, a next-line, a vertical tab, a form feed, a
        lone carriage return), their second line written as the owner's
        summary starts a message: in the summary every line of them reads
        quoted, none as a line of the mail's own."""
        per_hour = test_limits.shipped_define('ZU_VISITOR_OWNER_MAILS')
        per_network = test_limits.shipped_define('ZU_VISITOR_OWNER_MAILS_NETWORK')
        breaks = {'line separator': '\u2028', 'paragraph separator': '\u2029', 'next line': '\x85',
                  'vertical tab': '\x0b', 'form feed': '\x0c', 'carriage return': '\r', 'line feed': '\n'}
        self.site.clear_mails()
        self.site.clear_private('limits', 'owner')
        self.assertEqual(self.send([(ipv4(900 + n // per_network, n % per_network), 'Mailed-%d' % n)
                                    for n in range(per_hour)]), [''] * per_hour)
        for n, (name, character) in enumerate(breaks.items()):
            forged = character.join(('Hello', '--- Message 2026-01-01 00:00 (UTC) 1.2.3.0/24 ---',
                                     'Forged by a %s' % name))
            self.assertEqual(self.honest_message(HONEST[ipv4](n), forged), TAKEN, name)
        move_clock(self.site.private_folder(), HOUR)
        self.assertEqual(self.honest_message(HONEST[ipv4](23), 'Later'), TAKEN)
        summary = next(mail for mail in self.site.mails() if 'Forged by' in mail)
        lines = re.split('\r\n|[\n\r\x0b\x0c\x85\u2028\u2029]', summary)
        for name in breaks:
            self.assertEqual([line for line in lines if 'Forged by a %s' % name in line],
                             ['> Forged by a %s' % name], name)
        self.assertEqual(len([line for line in lines if line.startswith('--- ')]), len(breaks))
        self.site.clear_mails()


def shipped_gate():
    """The tries one address gets before it is locked, and the share of
    them each network around it gets by the length of its prefix, as the
    gate sets them."""
    path = os.path.join(browser.HERE, '..', '..', 'resources', 'model_output', 'zu_protected.php')
    with open(path, encoding='utf-8') as gate:
        text = gate.read()
    shares = {}
    for name in ('zuGateShares', 'zuGateSharesIpv4'):
        table = re.search(r'\$%s = array\(([^)]*)\)' % name, text).group(1)
        shares.update({int(length): int(share) for length, share in re.findall(r'(\d+) => (\d+)', table)})
    return int(re.search(r"define\('ZU_GATE_LOCK_TRIES', (\d+)\)", text).group(1)), shares


# Posts a wrong password to the gate of the site (argv[1]) from the /64
# networks numbered argv[2] to argv[3], each of one of 1,000 /48s of 50
# /32s, as their requests would: the gate's own check, counted as for a
# request of that address.
GATE_DRIVER = r'''<?php
define('ZU_PROTECTED_GATE_LIBRARY', true);
require $argv[1] . '/zu_protected.php';
for ($i = intval($argv[2]); $i < intval($argv[3]); ++$i) {
    $_SERVER['REMOTE_ADDR'] = sprintf('2a00:%x:%x:%x::1', 0x1000 + $i % 50, $i % 1000, intdiv($i, 1000));
    if (zuGateCheck('wrong') === null) {
        echo 'closed at ', $i, ': ', zuPrivateProblem();
        exit(1);
    }
}
'''


class GateCase(test_limits.Ipv6Case):
    """The members' gate of a site, posted to from addresses of the test's
    own network."""
    fixture = 'blog_forms_members'
    member = '2001:db9:8:1::1'

    def setUp(self):
        super().setUp()
        self.site.clear_private('gate', 'sessions')

    def gate(self, address, password):
        """The gate's status and the address it sends the visitor to."""
        connection = http.client.HTTPConnection(self.server_address(address), self.port, timeout=20,
                                                source_address=(address, 0))
        try:
            connection.request('POST', '/zu_protected.php?page=' + MEMBERS,
                               urllib.parse.urlencode({'zu_password': password}),
                               {'Content-Type': 'application/x-www-form-urlencoded'})
            reply = connection.getresponse()
            reply.read()
            return reply.status, reply.getheader('Location') or ''
        finally:
            connection.close()

    def admitted(self, address, password='secret'):
        """Whether the gate lets in who posts password from address."""
        return self.gate(address, password)[0] == 200

    def cheap_digest(self):
        """Gives the gate a digest of its password at bcrypt's least cost,
        so that the many tries of a test are checked fast, until the test
        ends."""
        digest = os.path.join(self.site.output, 'zu_protected', 'gate-digest.php')
        cheap = subprocess.run(['php', '-r', 'echo password_hash("secret", PASSWORD_BCRYPT,'
                                ' ["cost" => 4]);'], stdout=subprocess.PIPE, check=True,
                               universal_newlines=True).stdout
        with open(digest, encoding='ascii') as kept:
            text = kept.read()

        def restore():
            with open(digest, 'w', encoding='ascii') as kept:
                kept.write(text)
        self.addCleanup(restore)
        with open(digest, 'w', encoding='ascii') as kept:
            kept.write(text[:text.index('$2y$')] + cheap)
        return restore


class TestGateCrowds(GateCase):
    """Wrong passwords from many networks at the members' gate: a /48 gets
    the tries of a few addresses, however many of its /64 networks try,
    and a member of another network logs in meanwhile; a hundred thousand
    of them leave the records within a bound, the site open to its
    members, messages and comments."""
    # 100 /64 networks of one /48, five in each of twenty of its /56s.
    crowd = ['2001:db8:7:%x%02x::1' % (n56, n64) for n56 in range(20) for n64 in range(5)]
    neighbour = '2001:db8:7:ff00::1'

    @classmethod
    def addresses(cls):
        return cls.crowd + [cls.neighbour, cls.member]

    def test_a_48_gets_the_tries_of_a_few_addresses(self):
        lock, shares = shipped_gate()
        checked = 0
        for address in self.crowd:
            for _ in range(4):
                status, location = self.gate(address, 'wrong')
                self.assertEqual(status, 303)
                if location.endswith('?zu_refused=1'):
                    checked += 1
                else:
                    self.assertRegex(location, r'\?zu_wait=\d+\Z')
        self.assertEqual(checked, shares[48] * lock)
        # The /48 is locked, for a member behind it too; one of another
        # logs in at once.
        self.assertEqual(self.gate(self.neighbour, 'secret')[0], 303)
        self.assertEqual(self.gate(self.member, 'secret')[0], 200)

    def test_a_hundred_thousand_wrong_passwords_leave_the_site_open(self):
        """From 100,000 /64 networks of 1,000 /48s of 50 /32s, half of them
        an hour after the others; bcrypt's cost lowered, so that the tries
        each network gets are checked fast."""
        restore = self.cheap_digest()
        with tempfile.TemporaryDirectory() as folder:
            driver = os.path.join(folder, 'gate.php')
            with open(driver, 'w', encoding='utf-8') as script:
                script.write(GATE_DRIVER)
            for half in range(2):
                runs = [subprocess.Popen(['php', '-d', 'error_reporting=-1', '-d', 'display_errors=stderr',
                                          driver, self.site.output, str(start), str(start + 12500)],
                                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                         universal_newlines=True)
                        for start in range(half * 50000, half * 50000 + 50000, 12500)]
                for run in runs:
                    said = run.communicate(timeout=600)[0]
                    self.assertEqual((run.returncode, said), (0, ''))
                move_clock(self.site.private_folder(), HOUR)
        kept = disk_bytes(os.path.join(self.site.private_folder(), 'gate'))
        print('\nthe gate\'s records after 100,000 wrong passwords: %d KB' % (kept // 1024))
        self.assertLessEqual(kept, 5 << 20)
        restore()
        self.assertTrue(self.admitted(self.member))
        script, fields = test_limits.TestFormPosts.script(self, 'index.html')
        self.assertEqual(json.loads(self.post(script, fields, self.member)[1]), TAKEN)
        self.assertEqual(self.comment(self.member, 'Honest'), TAKEN)
        self.site.clear_mails()


# A network many honest members share, each member a visitor of his own:
# one IPv4 /24 (a company's or a carrier's addresses), and a mobile
# carrier's IPv6 /32, which gives each device a /64 of a pool (the /56 and
# /48 around it are shared by strangers). Each kind: its members spread
# over the network, and the addresses nearest its first one.
NEIGHBOURS = {
    'IPv4 /24': (lambda n: '127.60.1.%d' % (n + 1), lambda n: '127.60.1.%d' % (n + 1)),
    'IPv6 /32': (lambda n: '2001:db8:%x:%x::1' % (n // 4, (n % 4) << 8),
                 lambda n: '2001:db8:0:%x::1' % n),
}


class TestGateNeighbours(GateCase):
    """What the shares of the networks around an address let through: the
    logins of a shared network's members, and the passwords they mistype
    now and then, spend none of its tries, nor does a guesser of one
    address, whom the lock of his own address holds; and what they stop:
    the tries of as many addresses as the network's share lock it, and
    then a member of another network logs in."""

    @classmethod
    def addresses(cls):
        spread, near = NEIGHBOURS['IPv6 /32']
        return [spread(n) for n in range(120)] + [near(n) for n in range(16)] + [cls.member]

    def setUp(self):
        super().setUp()
        self.cheap_digest()

    def test_members_of_a_shared_network_keep_its_tries(self):
        lock, shares = shipped_gate()
        for kind, (spread, near) in NEIGHBOURS.items():
            widest = shares[24] if kind.startswith('IPv4') else shares[32]
            with self.subTest(network=kind, row='logins of more members than its share'):
                self.site.clear_private('gate', 'sessions')
                self.assertEqual([n for n in range(widest * lock + 20) if not self.admitted(spread(n % 120))],
                                 [])
            with self.subTest(network=kind, row='one member mistyping every ten minutes'):
                self.site.clear_private('gate', 'sessions')
                refused = []
                for step in range(widest * lock + 6):
                    self.assertFalse(self.admitted(spread(step % 120), 'wrong'))
                    if not self.admitted(spread(step % 120)):
                        refused.append(step)
                    move_clock(self.site.private_folder(), 600)
                self.assertEqual(refused, [])
            with self.subTest(network=kind, row='one address guessing each time its lock ends'):
                self.site.clear_private('gate', 'sessions')
                refused = []
                for round_ in range(12):
                    for _ in range(lock):
                        self.assertFalse(self.admitted(near(0), 'wrong'))
                    if not self.admitted(near(1 + round_)):
                        refused.append(round_)
                    move_clock(self.site.private_folder(), 15 * 60 + 1)
                self.assertEqual(refused, [])

    def test_addresses_of_the_share_lock_their_network(self):
        """Addresses of one /24 guessing at once, four tries each: the /24
        gets its share of tries checked, and is then locked, for a member
        behind it too, until the lock ends; a member of another network
        logs in meanwhile."""
        lock, shares = shipped_gate()
        spread = NEIGHBOURS['IPv4 /24'][0]
        checked = 0
        for n in range(3 * shares[24]):
            for _ in range(4):
                status, location = self.gate(spread(n), 'wrong')
                self.assertEqual(status, 303)
                checked += location.endswith('?zu_refused=1')
        self.assertEqual(checked, shares[24] * lock)
        self.assertFalse(self.admitted(spread(100)))
        self.assertTrue(self.admitted('127.60.2.1'))
        self.assertTrue(self.admitted(self.member))
        move_clock(self.site.private_folder(), 15 * 60 + 1)
        self.assertTrue(self.admitted(spread(100)))


class TestClockMovedBack(GateCase):
    """The server's clock set back (a time service's correction, a
    machine restored from a snapshot): what the site counted is kept,
    neither a lock of the gate nor a limit of the forms nor the hour's
    mails to the owner starts again."""

    @classmethod
    def addresses(cls):
        return [cls.member]

    def setUp(self):
        super().setUp()
        self.cheap_digest()

    def test_counts_outlast_the_clock_set_back(self):
        lock, shares = shipped_gate()
        per_hour = test_limits.shipped_define('ZU_VISITOR_OWNER_MAILS')
        per_network = test_limits.shipped_define('ZU_VISITOR_OWNER_MAILS_NETWORK')
        per_minute = self.limits['form'][60]
        guesser = '127.61.1.1'
        for back in (60, HOUR, 24 * HOUR):
            with self.subTest(back=back):
                self.site.clear_private('gate', 'sessions', 'limits', 'owner')
                self.site.clear_mails()
                # An address locked, a /24 locked by its addresses, a
                # visitor at his minute's messages, the hour's mails spent.
                for _ in range(lock):
                    self.assertFalse(self.admitted(guesser, 'wrong'))
                for n in range(3 * shares[24]):
                    for _ in range(4):
                        self.assertFalse(self.admitted('127.62.1.%d' % (n + 1), 'wrong'))
                self.assertEqual(send_messages(self.site, [('127.63.1.1', 'Visitor-%d' % n)
                                                           for n in range(per_minute)]), [''] * per_minute)
                self.assertEqual(send_messages(self.site, [('127.64.%d.%d' % (n // per_network, n % per_network + 1),
                                                            'Mailed-%d' % n) for n in range(per_hour)]),
                                 [''] * per_hour)
                mailed = len(self.site.mails())
                move_clock(self.site.private_folder(), -back)
                self.assertRegex(self.gate(guesser, 'secret')[1], r'\?zu_wait=\d+\Z')
                self.assertRegex(self.gate('127.62.1.200', 'secret')[1], r'\?zu_wait=\d+\Z')
                self.assertEqual(send_messages(self.site, [('127.63.1.1', 'One more')]), [test_limits.LATER_KEY])
                self.assertEqual(send_messages(self.site, [('127.65.1.1', 'Kept')]), [''])
                self.assertEqual(len(self.site.mails()), mailed)
                self.assertTrue(self.admitted(self.member))


if __name__ == '__main__':
    unittest.main()
