"""A form typed in the site's first language only: its copy in the second
language shows the first language's labels and entries, and no checker
finds a field without a name there; sent by a browser without JavaScript,
a mandatory field left empty is refused in the page's language, naming
the field, and nothing is mailed; the mail of a form sent whole has its
subject encoded, as mail headers take text outside ASCII.

The fixture ("form_first_language", languagefixtures.cpp): French first,
English second; on the home page (fr "index.html", en "index_en.html") a
contact form whose texts were typed on the French page alone: a label
row, then a name, an e-mail address, a list, a message and check boxes,
each mandatory, mailed to owner@example.org as "Nueva inscripción"."""

import email
import email.header
import re
import time

from selenium.webdriver.support.ui import Select

import browser
from test_accessibility import axe_rules
from test_forms import FIELD_NAMES

# Each list of the form with its entries.
LIST_ENTRIES = ('return Array.prototype.map.call(document.querySelectorAll('
                ' "form.zu-form select option"), function (o) { return o.text; });')

NAMES = ['Nom', 'Courriel', 'Instrument', 'Message', 'Jours / Lundi', 'Jours / Mercredi']
ENTRIES = ['...', 'Piano', 'Guitare', 'Violon']
SUBJECT = 'Nueva inscripci\u00f3n'
SENT = {'en': 'Your message has been sent', 'fr': 'Votre message a \u00e9t\u00e9 envoy\u00e9'}
MISSING = {'en': 'Please fill in this field: %s', 'fr': 'Veuillez remplir ce champ : %s'}
PHP_TROUBLE = re.compile(r'PHP (Warning|Notice|Deprecated|Fatal error|Parse error)')


class TestFormInTheFirstLanguage(browser.BrowserTestCase):
    fixture = 'form_first_language'
    publish = True
    server = 'php'
    php_settings = ('error_reporting=-1',)

    def setUp(self):
        super().setUp()
        self.site.clear_mails()
        self.site.clear_private('limits')

    def tearDown(self):
        self.driver.execute_cdp_cmd('Emulation.setScriptExecutionDisabled', {'value': False})
        super().tearDown()
        trouble = [line for line in self.site.requests().splitlines()
                   if PHP_TROUBLE.search(line)]
        self.assertEqual(trouble, [])

    def unnamed_fields(self):
        """What axe's rules for the names of form fields find."""
        return axe_rules(self, ["label", "select-name", "aria-input-field-name",
                                "aria-toggle-field-name"])

    def test_second_language_shows_the_first_languages_texts(self):
        for page in ('index.html', 'index_en.html'):
            with self.subTest(page=page):
                self.open(page)
                self.assertEqual(self.js(FIELD_NAMES), NAMES)
                self.assertEqual(self.js(LIST_ENTRIES), ENTRIES)
                self.assertIn("Inscription \u00e0 l'atelier",
                              self.js('return document.querySelector("form.zu-form").innerText'))
                self.assertEqual(self.unnamed_fields(), [])

    def send_without_javascript(self, page, left_empty):
        """Loads page with JavaScript off, fills the form but the field
        left_empty ('name', 'email', 'list', 'message', 'boxes' or None)
        and sends it with its send button, as the browser alone does: the
        text of the answer page."""
        self.driver.execute_cdp_cmd('Emulation.setScriptExecutionDisabled', {'value': True})
        self.driver.get(self.url(page))
        form = self.driver.find_element('css selector', 'form.zu-form')
        script = form.get_attribute('action')
        if left_empty != 'name':
            form.find_element('css selector', 'input[type="text"][name^="field_1_"]').send_keys('Ana')
        if left_empty != 'email':
            form.find_element('css selector', 'input[name^="field_2_"]').send_keys('ana@example.org')
        if left_empty != 'list':
            Select(form.find_element('css selector', 'select')).select_by_visible_text('Guitare')
        if left_empty != 'message':
            form.find_element('css selector', 'textarea').send_keys('Le mardi soir')
        if left_empty != 'boxes':
            form.find_element('css selector', 'input[type="checkbox"][value="Lundi"]').click()
        form.find_element('css selector', '.zu-form-button-submit button').click()
        end = time.time() + browser.LOAD_TIMEOUT
        while self.driver.current_url != script:
            if time.time() > end:
                self.fail('the form was not sent: ' + self.driver.current_url)
            time.sleep(0.05)
        return self.driver.find_element('css selector', 'body > p').text

    def test_mandatory_field_left_empty_without_javascript(self):
        rows = [('index_en.html', 'email', 'en', 'Courriel'),
                ('index.html', 'list', 'fr', 'Instrument'),
                ('index_en.html', 'boxes', 'en', 'Jours'),
                ('index.html', 'name', 'fr', 'Nom'),
                ('index_en.html', 'message', 'en', 'Message')]
        for page, left_empty, language, named in rows:
            with self.subTest(page=page, left_empty=left_empty):
                self.assertEqual(self.send_without_javascript(page, left_empty),
                                 MISSING[language] % named)
                self.assertEqual(self.site.mails(), [])
        # None of the refusals counted toward what the visitor may send.
        self.assertEqual(self.send_without_javascript('index_en.html', None), SENT['en'])
        mails = self.site.mails()
        self.assertEqual(len(mails), 1)
        message = email.message_from_string(mails[0])
        raw = message['Subject']
        self.assertTrue(raw.startswith('=?UTF-8?B?'), raw)
        self.assertTrue(all(ord(character) < 128 for character in raw), raw)
        self.assertEqual(str(email.header.make_header(email.header.decode_header(raw))), SUBJECT)
        self.assertIn('Courriel\nana@example.org', mails[0].replace('\r\n', '\n'))
