"""The records the site's scripts keep, damaged one by one as a disk's
fault leaves them (the text cut in two): the site's own (its key, a
login) are never written over, whatever the visitor then does, and what
the visitor reads says that the site cannot take it now; those that count
what visitors sent are set aside, kept beside as they were, and the
visitor's post is taken. Password tries posted from another site's pages
lock no member out and are never checked. Posted as plain HTTP to
php-cli's server."""

import glob
import hashlib
import hmac
import http.client
import json
import os
import re
import unittest
import urllib.parse

import test_limits

GUARD = b'<?php http_response_code(404); exit; ?>\n'
TAKEN = {'success': True, 'error': ''}
# How many records a table of what the site keeps of visitors lies in.
CROWD_RECORDS = 64
MEMBERS = 'trelm_membres.html'
GATE = 'zu_protected.php?page=' + MEMBERS
# What the gate's closed page says, in the page's language, where its
# records cannot be written now.
AT_THE_MOMENT = 'Cette page ne peut pas être ouverte pour le moment'.encode()
MESSAGES_NOT_NOW = {'success': False, 'error': 'Site cannot take messages now'}
COMMENTS_NOT_NOW = {'success': False, 'error': 'Site cannot take comments now'}


def torn(text):
    """A record's text cut in two by a write cut short."""
    end = len(text.rstrip(b' '))
    return text[:len(GUARD) + (end - len(GUARD)) // 2]


class RecordsCase(test_limits.LimitCase):
    fixture = 'blog_forms_members'

    def setUp(self):
        super().setUp()
        self.site.clear_private('gate', 'keys', 'sessions', 'owner', 'blog', 'blognetworks')

    def record(self, folder, key):
        return os.path.join(self.site.private_folder(), folder,
                            hashlib.sha256(key.encode()).hexdigest() + '.php')

    def records_key(self):
        for name in ('.htZuPrivateKey.php', '_.htZuPrivateKey.php'):
            path = os.path.join(self.site.output, name)
            if os.path.exists(path):
                with open(path, encoding='ascii') as key:
                    return key.read().split()[-1]
        raise AssertionError('the site has no records key')

    def crowd_record(self, folder, table, key):
        """The record of folder where the entry key of table lies among
        those of other visitors."""
        digest = hmac.new(self.records_key().encode(), ('%s|%s' % (table, key)).encode(),
                          hashlib.sha256).hexdigest()
        return self.record(folder, 'crowd|%s|%d' % (table, int(digest[:6], 16) % CROWD_RECORDS))

    def gate(self, password, headers=None, cookie=None):
        """The gate's status, headers and body for a posted password."""
        connection = http.client.HTTPConnection(self.host, self.port, timeout=20,
                                                source_address=(test_limits.VISITOR, 0))
        sent = {'Content-Type': 'application/x-www-form-urlencoded'}
        sent.update(headers or {})
        if cookie:
            sent['Cookie'] = cookie
        try:
            connection.request('POST', '/' + GATE, urllib.parse.urlencode({'zu_password': password}),
                               sent)
            reply = connection.getresponse()
            return reply.status, dict(reply.getheaders()), reply.read()
        finally:
            connection.close()

    def logout(self, cookie):
        connection = http.client.HTTPConnection(self.host, self.port, timeout=20)
        try:
            connection.request('POST', '/' + GATE, 'zu_logout=1',
                               {'Content-Type': 'application/x-www-form-urlencoded',
                                'Cookie': cookie})
            reply = connection.getresponse()
            reply.read()
            return reply.status
        finally:
            connection.close()

    def members_page(self, cookie):
        connection = http.client.HTTPConnection(self.host, self.port, timeout=20)
        try:
            connection.request('GET', '/' + GATE, headers={'Cookie': cookie})
            reply = connection.getresponse()
            return reply.status, reply.read()
        finally:
            connection.close()

    def message(self, address=test_limits.VISITOR):
        script, fields = test_limits.TestFormPosts.script(self, 'index.html')
        return json.loads(self.post(script, fields, address)[1])

    def comment(self, address=test_limits.VISITOR):
        fields = {'blog_id': 'news', 'author': 'Ann', 'url': '', 'message': 'Bonjour'}
        return json.loads(self.post('zu_blog/zu_blog.php?action=post', fields, address)[1])

    def list_comments(self):
        connection = http.client.HTTPConnection(self.host, self.port, timeout=20,
                                                source_address=(test_limits.VISITOR, 0))
        try:
            connection.request('GET', '/zu_blog/zu_blog.php?action=list&blog_id=news')
            return json.loads(connection.getresponse().read().decode('utf-8'))
        finally:
            connection.close()


class TestDamagedRecords(RecordsCase):

    def login(self):
        status, headers, body = self.gate('secret')
        self.assertEqual(status, 200)
        return headers['Set-Cookie'].split(';')[0]

    def test_a_record_that_does_not_read_is_set_aside_or_left(self):
        # (the record, what makes it, what the visitor then does and how he
        # is answered, whether the record is set aside and made anew)
        visitor = test_limits.VISITOR
        network = '127.0.0.0/24'

        def gate_closed():
            status, headers, body = self.gate('secret')
            self.assertEqual(status, 503)
            self.assertIn(AT_THE_MOMENT, body)

        def admitted():
            status, headers, body = self.gate('secret')
            self.assertEqual(status, 200)
            self.assertIn(b'Members only', body)

        def not_admitted():
            status, body = self.members_page(self.cookie)
            self.assertNotIn(b'Members only', body)
            # Nor does a logout remove it.
            self.assertEqual(self.logout(self.cookie), 303)

        def budget_spent():
            # The hour's mails all sent: the next message is kept for the
            # owner.
            self.message('127.0.5.1')
            path = self.record('limits', 'owner mails')
            with open(path, 'rb') as record:
                hour = json.loads(record.read()[len(GUARD):])
            hour['sent'] = test_limits.shipped_define('ZU_VISITOR_OWNER_MAILS')
            with open(path, 'wb') as record:
                record.write(GUARD + json.dumps(hour).encode())
            self.assertEqual(self.message('127.0.5.2'), TAKEN)

        rows = [
            ("the gate's tries", lambda: self.crowd_record('gate', 'a', visitor),
             lambda: self.gate('wrong'), admitted, True),
            ("the gate's key", lambda: self.record('keys', 'gate'), lambda: self.gate('wrong'),
             gate_closed, False),
            ('a login', lambda: self.record('sessions', self.cookie.split('=', 1)[1].split('.')[1]),
             self.login, not_admitted, False),
            ("a visitor's count of messages", lambda: self.crowd_record('limits', 'a', 'form|' + visitor),
             self.message, lambda: self.assertEqual(self.message(), TAKEN), True),
            ("the hour's mails to the owner", lambda: self.record('limits', 'owner mails'), self.message,
             lambda: self.assertEqual(self.message(), TAKEN), True),
            ('the messages kept for the owner', lambda: self.record('owner', 'held'), budget_spent,
             lambda: self.assertEqual(self.message('127.0.5.3'), TAKEN), True),
            ("a visitor's count of comments", lambda: self.crowd_record('limits', 'a', 'blog|' + visitor),
             self.comment, lambda: self.assertEqual(self.comment(), TAKEN), True),
            ("a network's comments of the day", lambda: self.record('blognetworks', '1|' + network),
             self.comment, lambda: self.assertEqual(self.comment('127.0.0.9'), TAKEN), True),
            # Counts of readings cost a read: the comments are listed all the
            # same.
            ("a visitor's count of readings",
             lambda: self.crowd_record('limits', 'a', 'blog_count|' + visitor),
             self.list_comments, lambda: self.assertTrue(self.list_comments()['success']), True),
        ]
        for name, where, make, then, aside in rows:
            with self.subTest(record=name):
                self.site.clear_private('limits', 'gate', 'keys', 'sessions', 'owner', 'blog',
                                        'blognetworks')
                self.cookie = make()
                path = where()
                with open(path, 'rb') as record:
                    damaged = torn(record.read())
                with open(path, 'wb') as record:
                    record.write(damaged)
                then()
                kept = [entry for entry in glob.glob(path[:-len('.php')] + '-damaged-*.php')]
                with open(path, 'rb') as record:
                    now = record.read()
                if aside:
                    self.assertEqual(len(kept), 1)
                    with open(kept[0], 'rb') as record:
                        self.assertEqual(record.read(), GUARD + damaged)
                    self.assertNotEqual(now, damaged)
                else:
                    self.assertEqual((now, kept), (damaged, []))
        self.site.clear_mails()


class TestTriesFromElsewhere(RecordsCase):
    """Twelve wrong passwords posted from a member's address, then the
    right one from the site's own page: where the wrong ones came from
    another site's page, as the browser tells it, the member is let in;
    from the site's own (or a request that tells nothing), the address is
    locked. A password posted from elsewhere is never checked, so that a
    header written to look so gives no one more tries."""

    def test_tries_of_another_sites_page_are_counted_apart(self):
        own = {'Sec-Fetch-Site': 'same-origin', 'Origin': 'http://%s:%d' % (self.host, self.port)}
        rows = [
            ('another site', {'Sec-Fetch-Site': 'cross-site', 'Origin': 'http://elsewhere.example'},
             True),
            ('another port of the host', {'Sec-Fetch-Site': 'same-site',
                                          'Origin': 'http://%s:%d' % (self.host, self.port + 1)},
             True),
            # A browser that sends no Sec-Fetch-Site header.
            ('another origin alone', {'Origin': 'http://elsewhere.example'}, True),
            ('a sandboxed frame', {'Origin': 'null'}, True),
            ('the site itself', own, False),
            ('a request that tells nothing', {}, False),
        ]
        for name, headers, admitted in rows:
            with self.subTest(posted_from=name):
                self.site.clear_private('gate')
                for _ in range(12):
                    status, answer, body = self.gate('wrong', headers)
                    self.assertEqual(status, 303)
                status, answer, body = self.gate('secret', own)
                self.assertEqual(status == 200 and b'Members only' in body, admitted, answer)
                if not admitted:
                    self.assertRegex(answer['Location'], re.escape(MEMBERS) + r'\?zu_wait=\d+')
        # An address locked by its own tries gets none from elsewhere: not
        # even the right password is checked.
        for headers in [row[1] for row in rows if row[2]] + [own]:
            with self.subTest(then_posted_from=headers):
                self.site.clear_private('gate')
                for _ in range(12):
                    self.gate('wrong', own)
                status, answer, body = self.gate('secret', headers)
                self.assertEqual(status, 303)
                self.assertNotIn(b'Members only', body)


if __name__ == '__main__':
    unittest.main()
