"""Crowds of networks that post at their allowance, a whole day long, the
site's clock moved on an hour at a time: an honest visitor of another
network is taken every hour, the owner reads every honest message (mailed
at once, or in the mail that tells him what the hour did not mail him),
and what a crowd makes him read stays bounded. Posted as plain HTTP to
php-cli's server from addresses of the test's own network."""

import json
import os
import unittest

import browser
import test_limits

GUARD = b'<?php http_response_code(404); exit; ?>\n'
TAKEN = {'success': True, 'error': ''}
HOUR = 3600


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
    """Each crowd, and each row of addresses at their allowance, on a site
    and server of its own, all of a test's at once."""
    fixture = 'blog_forms'
    copies = len(CROWDS) - 1
    # The contact form's script and fields, by the folder of its site.
    forms = {}

    @classmethod
    def addresses(cls):
        return ([ipv6(network, address) for network in range(4) for address in range(96)]
                + [HONEST[ipv6](hour) for hour in range(24)])

    def setUp(self):
        super().setUp()
        for site, _ in self.sites:
            site.clear_private('owner', 'blog', 'blognetworks')

    def at_once(self, work, rows):
        """work(*row) for each of rows at once, each on a site of its own
        (rows: at most as many as the class's sites); their results."""
        self.assertLessEqual(len(rows), len(self.sites))
        return test_limits.at_once([self.on_site(index, work, *row) for index, row in enumerate(rows)])

    def message(self, address, text):
        """Sends the contact form with text in its first field, a line."""
        if self.site.output not in self.forms:
            self.forms[self.site.output] = test_limits.TestFormPosts.script(self, 'index.html')
        script, fields = self.forms[self.site.output]
        fields = dict(fields)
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

    def a_day_of_messages(self, crowd):
        """A day of the crowd's messages, then one more of the next hour:
        the day's honest answers and the crowd's, the next hour's answer,
        what the owner read and how many mails the site sent."""
        self.site.clear_mails()
        self.site.clear_private('limits', 'owner')
        honest, answers = self.a_day_of(crowd, self.message)
        later = self.message('127.8.8.8', 'Later')
        return honest, answers, later, self.owner_text(), len(self.site.mails())

    def test_a_crowd_of_messages_leaves_the_form_open(self):
        per_hour = test_limits.shipped_define('ZU_VISITOR_OWNER_MAILS')
        days = self.at_once(self.a_day_of_messages, [(crowd,) for crowd in CROWDS])
        for crowd, (honest, answers, later, text, mails) in zip(CROWDS, days):
            with self.subTest(crowd=crowd):
                self.assertEqual(honest, [TAKEN] * 24)
                self.assertTrue({answer['error'] for answer in answers if not answer['success']}
                                <= {test_limits.LATER_KEY})
                # The next hour's first message brings the owner the last
                # summary.
                self.assertEqual(later, TAKEN)
                for hour in range(24):
                    self.assertIn('Honest-%d\n' % hour, text)
                self.assertLessEqual(mails, 25 * (per_hour + 1))

    def a_day_of_comments(self, crowd):
        """A day of the crowd's comments: the honest answers, the crowd's,
        and how many comments the blog shows after it."""
        self.site.clear_private('limits', 'blog', 'blognetworks')
        honest, answers = self.a_day_of(crowd, self.comment)
        return honest, answers, self.comments()['count']

    def test_a_crowd_of_comments_leaves_the_blog_open(self):
        days = self.at_once(self.a_day_of_comments, [(crowd,) for crowd in CROWDS])
        for crowd, (honest, answers, count) in zip(CROWDS, days):
            with self.subTest(crowd=crowd):
                self.assertEqual(honest, [TAKEN] * 24)
                self.assertTrue({answer['error'] for answer in answers if not answer['success']}
                                <= {test_limits.LATER_KEY, 'Blog takes no more comments today'})
                self.assertEqual(count, len([answer for answer in answers + honest if answer['success']]))

    def minutes_at_allowance(self, networks, each, minutes):
        """each of the IPv4 addresses of networks /24s posts its allowance of
        comments a minute for minutes, then an honest visitor one: how
        many of the crowd's the blog took, the honest answer, and how many
        comments the blog shows."""
        per_minute = test_limits.shipped_limits()['blog'][60]
        self.site.clear_private('limits', 'blog', 'blognetworks')
        crowd = [ipv4(n, a) for n in range(networks) for a in range(each)]
        kept = 0
        for minute in range(minutes):
            for address in crowd:
                for _ in range(per_minute):
                    kept += self.comment(address, 'Buy now')['success']
            move_clock(self.site.private_folder(), 60)
        return kept, self.comment(HONEST[ipv4](0), 'Honest'), self.comments()['count']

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
        results = self.at_once(self.minutes_at_allowance, [row[1:] for row in rows])
        for (spread, networks, *_), (kept, honest, count) in zip(rows, results):
            with self.subTest(addresses=spread):
                self.assertLessEqual(kept, bound + networks)
                self.assertEqual(honest, TAKEN)
                self.assertEqual(count, kept + 1)


if __name__ == '__main__':
    unittest.main()
