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


class TestThousandNetworks(test_limits.Ipv6Case):
    """A thousand networks each send a contact message an hour, a whole
    day long, the site's clock moved on an hour at a time: every hour an
    honest visitor's message from another network is taken, mailed to the
    owner or kept and shown on his page, and the owner gets no more than
    the hour's mails; what is kept for him stays within a bound."""
    fixture = 'blog_forms'
    networks = 1000

    @classmethod
    def addresses(cls):
        return [HONEST[ipv6](hour) for hour in range(24)]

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

    def crowd(self, address_of, hour):
        """The hour's message of each network of the crowd; their answers."""
        with tempfile.NamedTemporaryFile('w', suffix='.txt', encoding='utf-8') as lines:
            # Each network sends from one of four addresses in turn, each
            # within its day's allowance.
            lines.write(''.join('%s Crowd-%d-%d\n' % (address_of(n, hour % 4), n, hour)
                                for n in range(self.networks)))
            lines.flush()
            said = run_driver(MESSAGE_DRIVER, self.site.output, lines.name,
                              settings=['sendmail_path=' + os.path.join(self.site.sendmail_folder,
                                                                         'sendmail.sh')])
        return json.loads(said)

    def test_a_thousand_networks_leave_the_form_open_every_hour(self):
        per_hour = test_limits.shipped_define('ZU_VISITOR_OWNER_MAILS')
        networks = (('IPv4 /24s', ipv4, lambda hour: HONEST[ipv4](hour)),
                    ('IPv6 /48s of 50 /32s', lambda n, a: ipv6_network(n).replace('::1', ':%x::1' % a),
                     lambda hour: HONEST[ipv6](hour)))
        for kind, address_of, honest_address in networks:
            with self.subTest(networks=kind):
                self.site.clear_mails()
                self.site.clear_private('limits', 'owner')
                for hour in range(24):
                    mailed = len(self.site.mails())
                    self.assertEqual(self.crowd(address_of, hour), [''] * self.networks)
                    honest = 'Honest-%d' % hour
                    script, fields = test_limits.TestFormPosts.script(self, 'index.html')
                    fields[next(iter(fields))] = honest
                    self.assertEqual(json.loads(self.post(script, fields, honest_address(hour))[1]), TAKEN)
                    mails = self.site.mails()[mailed:]
                    self.assertLessEqual(len(mails), per_hour, hour)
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
