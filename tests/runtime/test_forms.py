"""The mail forms of a published page: the checks of the visitor's
entries, the post to the form's own script, its answer in the dialog box
and the mail the owner gets."""

import functools
import http.server
import os
import threading
import time
import unittest

import browser

# The form's named controls, in the order of the page, one per name.
NAMES = ('var seen = [];'
         'var all = document.querySelectorAll("form.zu-form [name]");'
         'for (var i = 0; i < all.length; ++i)'
         '  if (seen.indexOf(all[i].name) < 0) seen.push(all[i].name);'
         'return seen;')

# Sets the control of a name as a visitor would leave it: a text, the
# entry of a list, the ticked boxes of a group (a list of values).
FILL = ('var form = document.querySelector("form.zu-form");'
        'var controls = form.querySelectorAll("[name=\'" + arguments[0] + "\']");'
        'var value = arguments[1];'
        'for (var i = 0; i < controls.length; ++i) {'
        '  var c = controls[i];'
        '  if (c.type === "checkbox") c.checked = value.indexOf(c.value) >= 0;'
        '  else c.value = value;'
        '  c.dispatchEvent(new Event("input", {bubbles: true}));'
        '}')

STATE = ('var form = document.querySelector("form.zu-form");'
         'var controls = form.querySelectorAll("[name=\'" + arguments[0] + "\']");'
         'var c = controls[0];'
         'if (c.type === "checkbox") {'
         '  var ticked = [];'
         '  for (var i = 0; i < controls.length; ++i) if (controls[i].checked) ticked.push(controls[i].value);'
         '  return ticked; }'
         'if (c.tagName === "SELECT") return c.options[c.selectedIndex].text;'
         'return c.value;')

# Requests the page made itself since it was loaded.
POSTS = ('return performance.getEntriesByType("resource").filter(function (e) {'
         '  return e.initiatorType === "xmlhttprequest"; }).length;')

# The sample fields made stricter, then an e-mail field and check boxes.
RIGHT = ['Ann', 'Paris', '12345', 'Sample list val 2', None, 'Hello', 'a@b.org', ['red', 'blue']]


def mail_body(mail):
    return browser.mail_parts(mail)[1]


class FormCase(browser.BrowserTestCase):
    fixture = 'forms'
    publish = True

    def names(self):
        return self.js(NAMES)

    def fill_right(self, **changes):
        """The contact form filled right, with changes by field number."""
        values = [value for value in RIGHT if value is not None]
        order = [i for i, value in enumerate(RIGHT) if value is not None]
        for key, value in changes.items():
            values[order.index(int(key[1:]))] = value
        for name, value in zip(self.names(), values):
            self.js(FILL, name, value)

    def state(self, field):
        order = [i for i, value in enumerate(RIGHT) if value is not None]
        return self.js(STATE, self.names()[order.index(field)])

    def control(self, field):
        order = [i for i, value in enumerate(RIGHT) if value is not None]
        name = self.names()[order.index(field)]
        return self.element('form.zu-form [name="%s"]' % name)

    def submit(self):
        self.element('form.zu-form .zu-form-button-submit').click()

    def dialog_text(self):
        self.wait_for('return document.getElementById("zu-dialog-main") !== null'
                      ' && !document.querySelector("form.zu-form").zuSending')
        return self.element('#zu-dialog-content').text

    def tr(self, key):
        return self.js('return Translator.tr(arguments[0])', key)


# Each control of the page's forms with the name a screen reader gives it:
# its label, its own aria-label, or for a box of a group the box's label
# and the group's caption.
FIELD_NAMES = ('function text(e) { return e ? e.textContent.replace(/\\s+/g, " ").trim() : ""; }'
               'return Array.prototype.map.call('
               ' document.querySelectorAll("form.zu-form input:not([type=hidden]),'
               '  form.zu-form select, form.zu-form textarea"), function (c) {'
               '  var name = c.labels && c.labels.length ? text(c.labels[0])'
               '   : (c.getAttribute("aria-label") || "");'
               '  var group = c.closest("[role=group]");'
               '  if (group) name = text(document.getElementById('
               '   group.getAttribute("aria-labelledby"))) + " / " + name;'
               '  return name; });')


class TestFieldNames(FormCase):

    def test_every_field_named_by_its_caption(self):
        for page, names in (
                ('index.html', ['Sample field 1', 'Sample field 2', 'Sample field 3',
                                'Sample field 4', 'Sample field 6', 'Sample field 7',
                                'Sample field 8 / red', 'Sample field 8 / green',
                                'Sample field 8 / blue']),
                ('trelm_form.html', ['Name', 'Email', 'Message'])):
            with self.subTest(page=page):
                self.open(page)
                self.assertEqual(self.js(FIELD_NAMES), names)


class TestSending(FormCase):
    server = 'php'

    def setUp(self):
        super().setUp()
        self.site.clear_mails()
        # Each test sends as a visitor of its own: a few messages a minute.
        self.site.clear_private('limits')

    def posts_in_log(self):
        return self.site.requests().count('POST /')

    def test_sent(self):
        self.open('index.html')
        self.fill_right()
        self.submit()
        self.assertEqual(self.dialog_text(), self.tr('Success:Mail sended'))
        mails = self.site.mails()
        self.assertEqual(len(mails), 1)
        self.assertEqual(mail_body(mails[0]),
                         'Sample field 1\nAnn\n\nSample field 2\nParis\n\n'
                         'Sample field 3\n12345\n\nSample field 4\nSample list val 2\n\n'
                         'Sample field 5\n\nSample field 6\nHello\n\nSample field 7\na@b.org\n\n'
                         'Sample field 8\nred, blue\n\n\n')
        self.assertIn('To: owner@example.org', mails[0])
        # The form is back to what the page gave it, ready again.
        self.assertEqual(self.state(0), '')
        self.assertEqual(self.state(1), 'Paris')
        self.assertEqual(self.state(3), '...')
        self.assertEqual(self.state(7), [])
        self.assertFalse(self.js('return document.querySelector('
                                 '"form.zu-form .zu-form-button-submit button").disabled'))

    def test_refused(self):
        rows = [
            ('mandatory field blank', {'f0': '   '}, 0),
            ('list on "..."', {'f3': ''}, 3),
            ('no dot in the domain', {'f6': 'a@b'}, 6),
            ('a blank', {'f6': 'x y@z.org'}, 6),
            ('two @', {'f6': 'a@b@c.org'}, 6),
            ('a header smuggled in', {'f6': 'a@b.org\r\nBcc: x@y.org'}, 6),
            # Typed, the sixth is not taken in; set by a script (or an
            # autofill) as it stands, the check refuses it.
            ('6 characters in 5', {}, 2, '123456'),
            ('6 emoji in 5', {}, 2, '\U0001F377' * 6),
        ]
        for title, changes, wrong, *set_as_it_stands in rows:
            with self.subTest(title):
                self.open('index.html')
                before = self.posts_in_log()
                self.fill_right(**changes)
                for value in set_as_it_stands:
                    self.js('arguments[0].value = arguments[1];', self.control(wrong), value)
                self.submit()
                control = self.control(wrong)
                self.assertIn('zu-form-field-error', control.get_attribute('class'))
                self.assertTrue(self.js('return document.activeElement === arguments[0]', control))
                self.assertEqual(self.driver.find_elements('css selector', '#zu-dialog-main'), [])
                # Only the wrong field is marked.
                self.assertEqual(len(self.driver.find_elements(
                    'css selector', 'form.zu-form .zu-form-field-error')), 1)
                time.sleep(0.2)
                self.assertEqual(self.js(POSTS), 0)
                self.assertEqual(self.posts_in_log(), before)
                self.assertEqual(self.site.mails(), [])

    def test_mark_goes_when_corrected(self):
        self.open('index.html')
        self.fill_right(f0='')
        self.submit()
        self.assertIn('zu-form-field-error', self.control(0).get_attribute('class'))
        self.control(0).send_keys('Bob')
        self.assertNotIn('zu-form-field-error', self.control(0).get_attribute('class'))

    def test_mandatory_boxes(self):
        # A group of boxes marked mandatory by the page: one must be ticked.
        self.open('index.html')
        self.js('var g = document.querySelector("form.zu-form .divCheckBox");'
                'g.className = "divCheckBox param[mandatory(1)]";')
        self.fill_right(f7=[])
        self.submit()
        group = self.element('form.zu-form .divCheckBox')
        self.assertIn('zu-form-field-error', group.get_attribute('class'))
        self.assertEqual(self.js('return document.activeElement.type'), 'checkbox')
        self.assertEqual(self.js(POSTS), 0)

    def test_no_box_ticked(self):
        self.open('index.html')
        self.fill_right(f7=[])
        self.submit()
        self.assertEqual(self.dialog_text(), self.tr('Success:Mail sended'))
        self.assertIn('Sample field 8\n\n\n', mail_body(self.site.mails()[0]))

    def test_reset(self):
        self.open('index.html')
        self.fill_right(f0='', f1='Lyon')
        self.submit()
        self.assertIn('zu-form-field-error', self.control(0).get_attribute('class'))
        self.element('form.zu-form .zu-form-button-reset').click()
        self.assertEqual(self.state(0), '')
        self.assertEqual(self.state(1), 'Paris')
        self.assertEqual(self.state(2), '')
        self.assertEqual(self.state(3), '...')
        self.assertEqual(self.state(5), '')
        self.assertEqual(self.state(6), '')
        self.assertEqual(self.state(7), [])
        self.assertEqual(self.driver.find_elements(
            'css selector', 'form.zu-form .zu-form-field-error'), [])
        self.assertEqual(self.js(POSTS), 0)
        # The page stays where it is.
        self.assertTrue(self.driver.current_url.endswith('/index.html'))

    def test_typed_by_visitor(self):
        # Typed for real: a field without a maximum takes text, Enter sends.
        self.open('index.html')
        self.fill_right(f0='')
        self.control(0).send_keys('Zoe')
        self.assertEqual(self.state(0), 'Zoe')
        self.control(0).send_keys('\n')
        self.assertEqual(self.dialog_text(), self.tr('Success:Mail sended'))
        self.assertIn('Sample field 1\nZoe\n', mail_body(self.site.mails()[0]))

    def test_characters_count_as_the_script_counts_them(self):
        # A field's maximum counts characters, as the form's script does,
        # not the two units of an emoji a browser's own maximum counts.
        wine, joined = '\U0001F377', '\U0001F468\u200D\U0001F469'
        rows = [
            # page, field, its text before and the caret's place in it,
            # typed one by one or pasted at once, what is typed, what the
            # field and the mail then hold
            ('index.html', 0, '', 0, 'typed', [wine] * 300, wine * 300),
            ('index.html', 0, '', 0, 'pasted', [joined * 100], joined * 100),
            ('index.html', 5, '', 0, 'pasted', [wine * 999 + '\n'], wine * 999 + '\n'),
            ('index.html', 2, '', 0, 'typed', [wine] * 6, wine * 5),
            ('index.html', 2, '', 0, 'pasted', ['a' + wine * 6], 'a' + wine * 4),
            # What goes past is cut from what was pasted, not from the text
            # after the caret.
            ('index.html', 2, 'abcd', 2, 'pasted', [wine * 2], 'ab' + wine + 'cd'),
            ('trelm_form.html', 'field1', '', 0, 'typed', [wine] * 300, wine * 300),
        ]
        for page, field, before, caret, way, typed, kept in rows:
            with self.subTest(page=page, field=field, way=way, typed=len(''.join(typed))):
                self.site.clear_mails()
                self.site.clear_private('limits')
                self.open(page)
                if page == 'index.html':
                    self.fill_right()
                    name = self.names()[[i for i, v in enumerate(RIGHT) if v is not None].index(field)]
                else:
                    name = field
                self.js(FILL, name, before)
                control = self.element('form.zu-form [name="%s"]' % name)
                control.click()
                self.js('arguments[0].setSelectionRange(arguments[1], arguments[1]);', control,
                        caret)
                # As a keyboard or an input method gives them.
                for text in typed:
                    self.driver.execute_cdp_cmd('Input.insertText', {'text': text})
                self.assertEqual(self.js(STATE, name), kept)
                self.submit()
                self.assertEqual(self.dialog_text(), self.tr('Success:Mail sended'))
                mails = self.site.mails()
                self.assertEqual(len(mails), 1)
                self.assertIn('\n' + kept + '\n', mail_body(mails[0]))

    def test_posts_to_its_script_without_the_page_script(self):
        # The form's own action is its script: a browser that sends it by
        # itself reaches the same script, with the same fields.
        self.open('index.html')
        self.fill_right()
        script = self.js('return document.querySelector("form.zu-form").getAttribute("action")')
        self.assertRegex(script, r'^zu_form_post_.*\.php$')
        self.assertEqual(self.js('return document.querySelector("form.zu-form").method'), 'post')
        self.js('HTMLFormElement.prototype.submit.call(document.querySelector("form.zu-form"))')
        self.wait_for('return location.pathname === "/" + arguments[0]', browser.LOAD_TIMEOUT,
                      script)
        mails = self.site.mails()
        self.assertEqual(len(mails), 1)
        self.assertIn('Sample field 1\nAnn\n', mail_body(mails[0]))

    def test_english_page(self):
        self.open('index_en.html')
        self.fill_right()
        self.submit()
        self.assertEqual(self.dialog_text(), 'Your message has been sent')

    def test_form(self):
        self.open('trelm_form.html')
        names = self.names()
        # The page's language goes with the fields.
        self.assertEqual(names, ['field1', 'field2', 'field3', 'zu_form_language'])
        self.assertEqual(self.element('input[name=zu_form_language]').get_attribute('value'), 'fr')
        self.js(FILL, 'field1', 'Bob')
        self.js(FILL, 'field2', 'bob@example.org')
        self.js(FILL, 'field3', 'Hi there')
        self.submit()
        self.assertEqual(self.dialog_text(), self.tr('Success:Mail sended'))
        mails = self.site.mails()
        self.assertEqual(len(mails), 1)
        self.assertEqual(mail_body(mails[0]),
                         'Write to us\n\nName\nBob\n\nEmail\nbob@example.org\n\nHi there\n\n\n')
        self.assertEqual(self.js(STATE, 'field1'), '')

    def test_form_refused(self):
        self.open('trelm_form.html')
        self.js(FILL, 'field2', 'bob@example')
        self.submit()
        marked = self.driver.find_elements('css selector', 'form.zu-form .zu-form-field-error')
        self.assertEqual([m.get_attribute('name') for m in marked], ['field1', 'field2'])
        self.assertEqual(self.js('return document.activeElement.name'), 'field1')
        self.assertEqual(self.js(POSTS), 0)

    def test_no_address(self):
        # The form has no address and the web space gives none.
        self.open('trelm_noemail.html')
        self.assertIn('email_valid(0)', self.element('form.zu-form').get_attribute('class'))
        self.js(FILL, 'field1', 'Bob')
        self.submit()
        # In the page's language.
        self.assertEqual(self.dialog_text(), self.tr('No email'))
        self.assertNotEqual(self.dialog_text(), 'No email')
        self.assertEqual(self.site.mails(), [])
        self.assertEqual(self.js(STATE, 'field1'), 'Bob')


    def test_version5_form_page(self):
        # The older form writes no markup; the page around it loads clean.
        self.open('trelm_form5.html')
        self.assertEqual(self.driver.find_elements('css selector', 'form.zu-form'), [])


class StubHandler(http.server.SimpleHTTPRequestHandler):
    """Serves the site's files; answers a post as the test asks: 'text' the
    script's own text (a server without PHP), 'refuse' 405."""
    mode = 'text'
    posts = 0

    def do_POST(self):
        length = int(self.headers.get('Content-Length', 0))
        self.rfile.read(length)
        StubHandler.posts += 1
        if StubHandler.mode == 'refuse':
            self.send_error(405)
            return
        if StubHandler.mode == 'slow':
            time.sleep(1.5)
            body = b'{"success":true,"error":""}'
            self.send_response(200)
            self.send_header('Content-Type', 'application/json')
            self.send_header('Content-Length', str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return
        with open(os.path.join(self.directory, self.path.lstrip('/').split('?')[0]), 'rb') as script:
            body = script.read()
        self.send_response(200)
        self.send_header('Content-Type', 'text/plain')
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *arguments):
        pass


class TestServerTrouble(FormCase):

    @classmethod
    def setUpClass(cls):
        cls.site = browser.Site(cls.fixture, cls.publish)
        cls.port = browser.free_port()
        cls.stub = None
        cls.start_stub()
        cls.base = 'http://127.0.0.1:%d/' % cls.port
        cls.driver = browser.browser()

    @classmethod
    def start_stub(cls):
        handler = functools.partial(StubHandler, directory=cls.site.output)
        http.server.ThreadingHTTPServer.allow_reuse_address = True
        cls.stub = http.server.ThreadingHTTPServer(('127.0.0.1', cls.port), handler)
        threading.Thread(target=cls.stub.serve_forever, daemon=True).start()

    @classmethod
    def stop_stub(cls):
        if cls.stub is not None:
            cls.stub.shutdown()
            cls.stub.server_close()
            cls.stub = None

    @classmethod
    def tearDownClass(cls):
        cls.stop_stub()
        cls.site.close()

    def send_right(self):
        self.open('index.html')
        self.fill_right()
        self.submit()

    def test_no_php(self):
        StubHandler.mode = 'text'
        self.send_right()
        self.assertEqual(self.dialog_text(), self.tr('Error:No php on server'))
        # The entries stay for another try.
        self.assertEqual(self.state(0), 'Ann')

    def test_one_post_while_waiting(self):
        StubHandler.mode = 'slow'
        StubHandler.posts = 0
        self.send_right()
        button = 'return document.querySelector("form.zu-form .zu-form-button-submit button")'
        self.assertTrue(self.js(button + '.disabled'))
        self.js('document.querySelector("form.zu-form .zu-form-button-submit").click()')
        self.assertEqual(self.dialog_text(), self.tr('Success:Mail sended'))
        self.assertEqual(StubHandler.posts, 1)
        self.assertFalse(self.js(button + '.disabled'))
        self.assertEqual(self.state(0), '')

    def test_refused(self):
        StubHandler.mode = 'refuse'
        self.send_right()
        self.assertEqual(self.dialog_text(), self.tr('Error:Server connexion'))
        self.forget_entries('405')

    def test_server_gone(self):
        StubHandler.mode = 'text'
        self.open('index.html')
        self.fill_right()
        self.stop_stub()
        try:
            self.submit()
            self.assertEqual(self.dialog_text(), self.tr('Error:Server connexion'))
            self.assertEqual(self.state(0), 'Ann')
            self.forget_entries('ERR_CONNECTION_REFUSED')
        finally:
            self.start_stub()


# The box of an element on the page: [left, top, right, bottom].
RECT = ('var r = arguments[0].getBoundingClientRect();'
        'return [r.left, r.top, r.right, r.bottom];')


class TestButtons(FormCase):
    """A contact form as the editor makes a new one: its two buttons side by
    side, wholly inside the form's box and on top there, and Send posts."""
    server = 'php'

    def setUp(self):
        super().setUp()
        self.site.clear_mails()

    def rect(self, selector):
        return self.js(RECT, self.element(selector))

    def test_buttons_inside_the_form(self):
        self.open('trelm_sample.html')
        form = self.js(RECT, self.js('return document.querySelector("form.zu-form").parentNode'))
        reset = self.rect('form.zu-form .zu-form-button-reset')
        send = self.rect('form.zu-form .zu-form-button-submit')
        for button in (reset, send):
            self.assertEqual(button[2] - button[0], 100)
            self.assertEqual(button[3] - button[1], 25)
            self.assertGreaterEqual(button[0], form[0])
            self.assertGreaterEqual(button[1], form[1])
            self.assertLessEqual(button[2], form[2])
            self.assertLessEqual(button[3], form[3])
        # Below Send, the room of the buttons' block is in the form too.
        self.assertGreaterEqual(form[3] - send[3], 15)
        # Side by side, Reset first, ten pixels apart.
        self.assertEqual(send[1], reset[1])
        self.assertEqual(send[0], reset[2] + 10)
        # What a visitor sees at the middle of each button is the button.
        for selector in ('.zu-form-button-reset', '.zu-form-button-submit'):
            self.assertTrue(self.js(
                'var b = document.querySelector("form.zu-form " + arguments[0]);'
                'var r = b.getBoundingClientRect();'
                'var seen = document.elementFromPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);'
                'return b.contains(seen);', selector), selector)

    def test_send_posts(self):
        self.open('trelm_sample.html')
        self.element('form.zu-form input[type=text]').send_keys('Ann')
        self.element('form.zu-form .zu-form-button-submit').click()
        self.assertEqual(self.dialog_text(), self.tr('Success:Mail sended'))
        mails = self.site.mails()
        self.assertEqual(len(mails), 1)
        self.assertIn('To: owner@example.org', mails[0])
        self.assertIn('Sample field 1\nAnn\n', mail_body(mails[0]))


class TestPreview(FormCase):
    publish = False

    def test_nothing_sent(self):
        self.open('index.html')
        self.assertTrue(self.js('return document.quilor_is_preview === true'))
        self.fill_right()
        self.submit()
        self.assertEqual(self.dialog_text(), self.tr('Operation not allowed in preview mode'))
        time.sleep(0.2)
        self.assertEqual(self.js(POSTS), 0)
        self.assertEqual(self.state(0), 'Ann')


if __name__ == '__main__':
    unittest.main()
