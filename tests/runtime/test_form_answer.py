"""What a form's script answers: JSON to the page's script, and to a
browser that sends the form by itself (no JavaScript) a page in the form
page's language that says what happened and leads back to the form; a
field that is not UTF-8 text is refused as such.

The fixture ("form_single"): a form on the home page (fr "index.html",
en "index_en.html") with one mandatory line of at most 20 characters,
mailed to owner@example.org."""

import json
import os
import re
import time
import urllib.error
import urllib.parse
import urllib.request

from selenium.webdriver.common.action_chains import ActionChains

import browser

PAGE = 'text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8'

SENT = {'en': 'Your message has been sent', 'fr': 'Votre message a été envoyé'}
BACK = {'en': 'Back to the form', 'fr': 'Retour au formulaire'}
TOO_LONG = {'en': 'A field holds more text than this form takes: please shorten it.'}
NOT_TEXT = {'en': 'A field holds something that is not text: please type it again.',
            'fr': 'Un champ contient autre chose que du texte : veuillez le saisir à nouveau.'}


class FormAnswerCase(browser.BrowserTestCase):
    fixture = 'form_single'
    publish = True
    server = 'php'

    def setUp(self):
        super().setUp()
        self.site.clear_mails()
        self.site.clear_private('limits')

    def tearDown(self):
        self.driver.execute_cdp_cmd('Emulation.setScriptExecutionDisabled', {'value': False})
        super().tearDown()

    def script(self):
        with open(os.path.join(self.site.output, 'index.html'), encoding='utf-8') as page:
            return re.search(r'<form [^>]*action="([^"]+\.php)"', page.read()).group(1)

    def post(self, value, accept=None, referer=None):
        """Posts field1 (bytes) as a browser form would: (status, content
        type, text)."""
        body = b'field0=&field1=' + urllib.parse.quote_from_bytes(value).encode()
        headers = {'Content-Type': 'application/x-www-form-urlencoded'}
        if accept:
            headers['Accept'] = accept
        if referer:
            headers['Referer'] = referer
        request = urllib.request.Request(self.base + self.script(), body, headers)
        try:
            with urllib.request.urlopen(request) as answer:
                return (answer.status, answer.headers.get('Content-Type'),
                        answer.read().decode('utf-8'))
        except urllib.error.HTTPError as error:
            return error.code, error.headers.get('Content-Type'), error.read().decode('utf-8')

    def test_json_for_the_page_script(self):
        rows = [
            (b'Ann', True, ''),
            ('é'.encode() * 20, True, ''),
            ('é'.encode() * 21, False, 'Error:Field too long'),
            (b'\xff\xfe', False, 'Error:Field not valid text'),
            # A character cut in the middle, within the length.
            (b'Ann\xc3', False, 'Error:Field not valid text'),
            # Not text and too long: refused as not text.
            (b'\xff' * 100, False, 'Error:Field not valid text'),
        ]
        for value, success, error in rows:
            with self.subTest(value=value[:10]):
                self.site.clear_private('limits')
                self.site.clear_mails()
                status, kind, text = self.post(value, accept='*/*')
                self.assertEqual(status, 200)
                self.assertTrue(kind.startswith('application/json'), kind)
                self.assertEqual(json.loads(text), {'success': success, 'error': error})
                self.assertEqual(len(self.site.mails()), 1 if success else 0)

    def test_page_without_javascript(self):
        host = self.base.rstrip('/')
        rows = [
            # value, referer: language, sent, message, link back
            (b'Ann', host + '/index_en.html', 'en', True, SENT['en'], '/index_en.html'),
            (b'Ann', host + '/index.html?x=1#top', 'fr', True, SENT['fr'], '/index.html'),
            (b'x' * 21, host + '/index_en.html', 'en', False, TOO_LONG['en'], '/index_en.html'),
            (b'\xff\xfe', host + '/index.html', 'fr', False, NOT_TEXT['fr'], '/index.html'),
            (b'\xff\xfe', host + '/index_en.html', 'en', False, NOT_TEXT['en'], '/index_en.html'),
            # The link never leads off the site nor carries markup.
            (b'Ann', 'http://elsewhere.example/index_en.html', None, True, None, './'),
            (b'Ann', host + '/index_en.html"><script>alert(1)</script>', None, True, None, './'),
            (b'Ann', host + '/../../etc/index_en.html', None, True, None, './'),
            (b'Ann', None, None, True, None, './'),
        ]
        for value, referer, language, sent, message, back in rows:
            with self.subTest(value=value[:10], referer=referer):
                self.site.clear_private('limits')
                self.site.clear_mails()
                status, kind, text = self.post(value, accept=PAGE, referer=referer)
                self.assertEqual(status, 200)
                self.assertTrue(kind.startswith('text/html'), kind)
                self.assertNotIn('"success"', text)
                self.assertNotIn('<script', text)
                links = re.findall(r'<a class="zu-form-back" href="([^"]*)">([^<]*)</a>', text)
                self.assertEqual(len(links), 1, text)
                self.assertEqual(links[0][0], back)
                shown = re.search(r'<p class="zu-form-(sent|refused)">([^<]*)</p>', text)
                self.assertEqual(shown.group(1), 'sent' if sent else 'refused')
                if language:
                    self.assertIn('<html lang="%s">' % language, text)
                    self.assertEqual(links[0][1], BACK[language])
                    self.assertEqual(shown.group(2), message)
                else:
                    self.assertIn(shown.group(2), (SENT['en'], SENT['fr']))
                self.assertEqual(len(self.site.mails()), 1 if sent else 0)

    def sent_by_the_browser(self, page, text, by_button=False):
        """Loads page with JavaScript off, types text in the form's line
        and presses Enter (or clicks the form's send button with the
        pointer), which sends the form by the browser alone."""
        self.driver.execute_cdp_cmd('Emulation.setScriptExecutionDisabled', {'value': True})
        self.driver.get(self.url(page))
        field = self.driver.find_element('css selector', 'form.zu-form input[name="field1"]')
        if by_button:
            field.send_keys(text)
            send = self.driver.find_element('css selector', '.zu-form-button-submit button')
            ActionChains(self.driver).move_to_element(send).click().perform()
        else:
            field.send_keys(text + '\n')
        end = time.time() + browser.LOAD_TIMEOUT
        while not self.driver.current_url.endswith(self.script()):
            if time.time() > end:
                self.fail('the form was not sent: ' + self.driver.current_url)
            time.sleep(0.05)
        return self.driver.find_element('tag name', 'body')

    def test_chromium_without_javascript(self):
        rows = [('index_en.html', 'Ann', 'en', SENT['en'], 1, False),
                # Nothing typed: nothing to send.
                ('index.html', '', 'fr', None, 0, False),
                # The form's own send button sends it.
                ('index_en.html', 'Ann', 'en', SENT['en'], 1, True),
                ('index.html', 'Ann', 'fr', SENT['fr'], 1, True)]
        for page, typed, language, message, mails, by_button in rows:
            with self.subTest(page=page, by_button=by_button):
                self.site.clear_private('limits')
                self.site.clear_mails()
                body = self.sent_by_the_browser(page, typed, by_button)
                self.assertNotIn('success', body.text)
                if message:
                    self.assertEqual(self.driver.find_element(
                        'css selector', '.zu-form-sent').text, message)
                else:
                    self.assertTrue(self.driver.find_elements('css selector', '.zu-form-refused'))
                back = self.driver.find_element('css selector', 'a.zu-form-back')
                self.assertEqual(back.text, BACK[language])
                self.assertEqual(len(self.site.mails()), mails)
                # The link leads back to the form's page.
                back.click()
                end = time.time() + browser.LOAD_TIMEOUT
                while not self.driver.current_url.endswith('/' + page):
                    if time.time() > end:
                        self.fail('not back on the page: ' + self.driver.current_url)
                    time.sleep(0.05)
                self.assertTrue(self.driver.find_elements('css selector', 'form.zu-form'))
