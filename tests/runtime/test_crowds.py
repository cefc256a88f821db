"""Crowds of networks that post at their allowance, a whole day long, the
site's clock moved on an hour at a time: an honest visitor of another
network is taken every hour, the owner reads every honest message (mailed
at once, or in the mail that tells him what the hour did not mail him),
and what a crowd makes him read stays bounded. Posted as plain HTTP to
php-cli's server from addresses of the test's own network."""

import concurrent.futures
import hashlib
import http.client
import json
import os
import re
import subprocess
import tempfile
import unittest
import urllib.parse

import browser
import test_limits

GUARD = b'<?php http_response_code(404); exit; ?>\n'
TAKEN = {'success': True, 'error': ''}
HOUR = 3600
MEMBERS = 'trelm_membres.html'


def moved(value, seconds):
    """value, a record's, with every time in it (seconds since 1970) moved
    back by seconds, and every hour (a key of counts by hour) by as many
    hours."""
    if isinstance(value, dict):
        hours = seconds // HOUR if seconds % HOUR == 0 else 0
        return {(str(int(key) - hours) if key.isdigit() and 300000 < int(key) < 1000000 else key):
                moved(item, seconds) for key, item in value.items()}
    if isinstance(value, list):
        return [moved(item, seconds) for item in value]
    if isinstance(value, int) and not isinstance(value, bool) and 10 ** 9 < value < 4 * 10 ** 9:
        return value - seconds
    return value


def move_clock(folder, seconds):
    """Moves the site's clock on by seconds, as the records of the site's
    scripts in folder see it: every time they kept goes back as much."""
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            with open(path, 'rb') as record:
                text = record.read()
            if not text.startswith(GUARD) or not name.endswith('.php'):
                continue
            try:
                value = json.loads(text[len(GUARD):].decode('utf-8'))
            except ValueError:
                continue
            encoded = json.dumps(moved(value, seconds), ensure_ascii=False, separators=(',', ':'))
            with open(path, 'wb') as record:
                record.write(GUARD + encoded.replace('<', '\\u003c').replace('>', '\\u003e')
                             .encode('utf-8'))


def ipv6(network, address):
    """The /64 numbered address of the /48 numbered network, each /48 of a
    /32 of its own, its /64 spread over its /56."""
    return '2001:%x:1:%x::1' % (0xdb8 + network, ((address % 16) << 8) | (address // 16))


def ipv4(network, address):
    """The address numbered address of the /24 numbered network."""
    return '127.%d.%d.%d' % (10 + network // 200, network % 200, address + 1)


# Each crowd: how many networks, of which kind, send 12 posts an hour,
# each of its addresses three.
CROWDS = {
    'four /48s of four /32s': (4, ipv6),
    'four IPv4 /24s': (4, ipv4),
    # More than the hour's mails: the honest visitor's message is kept
    # for the owner's summary.
    'eight IPv4 /24s': (8, ipv4),
}
# An honest visitor of another network, a new one each hour (each visitor
# has an allowance of his own).
HONEST = {ipv6: lambda hour: '2001:db7:1:%x::1' % hour, ipv4: lambda hour: '127.9.9.%d' % (hour + 1)}


class TestCrowds(test_limits.Ipv6Case):
    fixture = 'blog_forms'

    @classmethod
    def addresses(cls):
        return ([ipv6(network, address) for network in range(4) for address in range(96)]
                + [HONEST[ipv6](hour) for hour in range(24)])

    def setUp(self):
        super().setUp()
        self.site.clear_private('owner', 'blog', 'blognetworks')

    def message(self, address, text):
        """Sends the contact form with text in its first field, a line."""
        script, fields = test_limits.TestFormPosts.script(self, 'index.html')
        fields[next(iter(fields))] = text
        return json.loads(self.post(script, fields, address)[1])

    def owner_text(self):
        return '\n'.join(mail for mail in self.site.mails()
                         if 'To: owner@example.org' in mail.replace('\r\n', '\n'))

    def a_day_of(self, crowd, send):
        """24 hours of the crowd sending with send(address, text), an
        honest visitor sending once an hour after it: the honest answers,
        and every answer of the crowd."""
        networks, address_of = CROWDS[crowd]
        honest = []
        answers = []
        for hour in range(24):
            for network in range(networks):
                for post in range(12):
                    answers.append(send(address_of(network, hour * 4 + post // 3),
                                        'Crowd-%d-%d-%d' % (network, hour, post)))
            honest.append(send(HONEST[address_of](hour), 'Honest-%d' % hour))
            move_clock(self.site.private_folder(), HOUR)
        return honest, answers

    def test_a_crowd_of_messages_leaves_the_form_open(self):
        per_hour = test_limits.shipped_define('ZU_VISITOR_OWNER_MAILS')
        for crowd in CROWDS:
            with self.subTest(crowd=crowd):
                self.site.clear_mails()
                self.site.clear_private('limits', 'owner')
                honest, answers = self.a_day_of(crowd, self.message)
                self.assertEqual(honest, [TAKEN] * 24)
                self.assertTrue({answer['error'] for answer in answers if not answer['success']}
                                <= {test_limits.LATER_KEY})
                # The next hour's first message brings the owner the last
                # summary.
                self.assertEqual(self.message('127.8.8.8', 'Later'), TAKEN)
                text = self.owner_text()
                for hour in range(24):
                    self.assertIn('Honest-%d\n' % hour, text)
                self.assertLessEqual(len(self.site.mails()), 25 * (per_hour + 1))

    def test_a_crowd_of_comments_leaves_the_blog_open(self):
        for crowd in CROWDS:
            with self.subTest(crowd=crowd):
                self.site.clear_private('limits', 'blog', 'blognetworks')
                honest, answers = self.a_day_of(crowd, self.comment)
                self.assertEqual(honest, [TAKEN] * 24)
                self.assertTrue({answer['error'] for answer in answers if not answer['success']}
                                <= {test_limits.LATER_KEY, 'Blog takes no more comments today'})
                self.assertEqual(self.comments()['count'],
                                 len([answer for answer in answers + honest if answer['success']]))

    def test_addresses_at_their_allowance_leave_the_blog_open(self):
        """IPv4 addresses, 34 of one network, one of each of 34 networks, or
        four of each of 100, post three comments a minute until their day's
        allowance is spent, or for two minutes, which take more than a
        blog's day: an honest visitor's comment is taken."""
        per_day = test_limits.shipped_limits()['blog'][86400]
        per_minute = test_limits.shipped_limits()['blog'][60]
        bound = test_limits.shipped_blog_define('ZU_BLOG_PER_DAY')
        self.assertGreater(34 * per_day, bound)
        self.assertGreater(100 * 4 * 2 * per_minute, bound)
        rows = [('one /24', 1, 34, per_day // per_minute), ('34 /24s', 34, 1, per_day // per_minute),
                ('100 /24s', 100, 4, 2)]
        for spread, networks, each, minutes in rows:
            with self.subTest(addresses=spread):
                self.site.clear_private('limits', 'blog', 'blognetworks')
                crowd = [ipv4(n, a) for n in range(networks) for a in range(each)]
                kept = 0
                for minute in range(minutes):
                    for address in crowd:
                        for _ in range(per_minute):
                            kept += self.comment(address, 'Buy now')['success']
                    move_clock(self.site.private_folder(), 60)
                self.assertLessEqual(kept, bound + networks)
                self.assertEqual(self.comment(HONEST[ipv4](0), 'Honest'), TAKEN)
                self.assertEqual(self.comments()['count'], kept + 1)


def ipv6_network(network, address=0):
    """The /64 numbered address of the /48 numbered network, of one of 50
    /32s."""
    return '2001:%x:%x:%x::1' % (0x1db8 + network % 50, network, address)


class TestThousandNetworks(test_limits.Ipv6Case):
    """A thousand networks each send a contact message an hour, a whole
    day long, the site's clock moved on an hour at a time: every hour an
    honest visitor's message from another network is taken, mailed to the
    owner or kept and shown on his page, and the owner gets no more than
    the hour's mails; what is kept for him stays within a bound."""
    fixture = 'blog_forms'
    networks = 1000

    # Each network sends from one of this many addresses in turn, each
    # within its day's allowance.
    turns = 4

    @classmethod
    def addresses(cls):
        return ([ipv6_network(n, a) for n in range(cls.networks) for a in range(cls.turns)]
                + [HONEST[ipv6](h) for h in range(24)])

    @classmethod
    def php_options(cls):
        # As a host runs PHP, its scripts compiled once.
        return {'settings': ['opcache.enable_cli=1']}

    @classmethod
    def setUpClass(cls):
        # The crowd's messages come at once, as a crowd's do.
        os.environ['PHP_CLI_SERVER_WORKERS'] = '4'
        try:
            super().setUpClass()
        finally:
            del os.environ['PHP_CLI_SERVER_WORKERS']

    def setUp(self):
        super().setUp()
        self.site.clear_private('owner')

    def owners_page(self):
        """The site's administration page, as its owner sees it."""
        name = next(name for name in ('.htZuGlobalFunction.php', '_.htZuGlobalFunction.php')
                    if os.path.exists(os.path.join(self.site.output, name)))
        with open(os.path.join(self.site.output, name), encoding='utf-8') as settings:
            identifier = re.search(r'\$zuSpecialIdentifier="([^"]+)"', settings.read()).group(1)
        token = hashlib.md5(identifier.encode()).hexdigest()
        connection = http.client.HTTPConnection('127.0.0.1', self.port, timeout=20)
        try:
            connection.request('GET', '/zu_admin.php?page=blog&token=' + token)
            return connection.getresponse().read().decode('utf-8')
        finally:
            connection.close()

    def test_a_thousand_networks_leave_the_form_open_every_hour(self):
        per_hour = test_limits.shipped_define('ZU_VISITOR_OWNER_MAILS')
        for kind, address_of in (('IPv4 /24s', ipv4), ('IPv6 /48s', ipv6_network)):
            with self.subTest(networks=kind):
                self.site.clear_mails()
                self.site.clear_private('limits', 'owner')
                with concurrent.futures.ThreadPoolExecutor(8) as posting:
                    for hour in range(24):
                        mailed = len(self.site.mails())
                        answers = list(posting.map(
                            lambda n: TestCrowds.message(self, address_of(n, hour % self.turns),
                                                         'Crowd-%d-%d' % (n, hour)),
                            range(self.networks)))
                        self.assertEqual(answers, [TAKEN] * self.networks)
                        honest = 'Honest-%s-%d' % (kind, hour)
                        address = HONEST[ipv4 if 'IPv4' in kind else ipv6](hour)
                        self.assertEqual(TestCrowds.message(self, address, honest), TAKEN)
                        mails = self.site.mails()[mailed:]
                        self.assertLessEqual(len(mails), per_hour)
                        self.assertTrue(any(honest in mail for mail in mails) or honest in self.owners_page(),
                                        hour)
                        move_clock(self.site.private_folder(), HOUR)
                self.assertLessEqual(disk_bytes(self.site.private_folder()), 5 << 20)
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


def disk_bytes(folder):
    """What the files under folder take on the disk."""
    return sum(os.lstat(os.path.join(root, name)).st_blocks * 512
               for root, _, names in os.walk(folder) for name in names)


class TestGateCrowds(test_limits.Ipv6Case):
    """Wrong passwords from many networks at the members' gate: a /48 gets
    the tries of a few addresses, however many of its /64 networks try,
    and a member of another network logs in meanwhile; a hundred thousand
    of them leave the records within a bound, the site open to its
    members, messages and comments."""
    fixture = 'blog_forms_members'
    # 100 /64 networks of one /48, five in each of twenty of its /56s.
    crowd = ['2001:db8:7:%x%02x::1' % (n56, n64) for n56 in range(20) for n64 in range(5)]
    neighbour = '2001:db8:7:ff00::1'
    member = '2001:db9:8:1::1'

    @classmethod
    def addresses(cls):
        return cls.crowd + [cls.neighbour, cls.member]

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
        digest = os.path.join(self.site.output, 'zu_protected', 'gate-digest.php')
        cheap = subprocess.run(['php', '-r', 'echo password_hash("secret", PASSWORD_BCRYPT,'
                                ' ["cost" => 4]);'], stdout=subprocess.PIPE, check=True,
                               universal_newlines=True).stdout
        with open(digest, encoding='ascii') as kept:
            text = kept.read()
        with open(digest, 'w', encoding='ascii') as kept:
            kept.write(text[:text.index('$2y$')] + cheap)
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
        with open(digest, 'w', encoding='ascii') as kept:
            kept.write(text)
        self.assertEqual(self.gate(self.member, 'secret')[0], 200)
        script, fields = test_limits.TestFormPosts.script(self, 'index.html')
        self.assertEqual(json.loads(self.post(script, fields, self.member)[1]), TAKEN)
        self.assertEqual(self.comment(self.member, 'Honest'), TAKEN)
        self.site.clear_mails()


if __name__ == '__main__':
    unittest.main()
