"""Language entries in the browser: from each copy of a page, a menu's
language entry leads to the other language, even as older sites store it
(one language for every copy); a bar of one entry per language keeps each
entry's own language; a button made by the link editor leads away from each
copy.

The fixture ("language_switch", languagefixtures.cpp): French first, English
second; "index" with the toggle menu, the bar and the button, "contact" with
the toggle menu."""

import browser


class TestLanguageSwitch(browser.BrowserTestCase):
    fixture = 'language_switch'

    def entry(self, label, menu=0):
        """A top-level entry of the page's menu number menu."""
        boxes = self.driver.find_elements('css selector', 'div.zu-dynmenu')
        return boxes[menu].find_element(
            'xpath', './/*[contains(@class, "zuDynmenu-item")][normalize-space(.)="%s"]' % label)

    def follow(self, element, path):
        element.click()
        self.wait_for('return location.pathname === arguments[0]', browser.LOAD_TIMEOUT, path)

    def test_each_copy_leads_to_the_other_language(self):
        for page, label, target in [('index.html', 'English', '/index_en.html'),
                                    ('index_en.html', 'Fran\u00e7ais', '/index.html'),
                                    ('trelm_contact.html', 'English', '/trelm_contact_en.html'),
                                    ('trelm_contact_en.html', 'Fran\u00e7ais', '/trelm_contact.html')]:
            with self.subTest(page=page):
                self.open(page)
                self.follow(self.entry(label), target)

    def test_a_bar_keeps_each_entry_to_its_language(self):
        for page in ['index.html', 'index_en.html']:
            with self.subTest(page=page):
                self.open(page)
                hrefs = [self.js('return arguments[0].querySelector("a").getAttribute("href")',
                                 self.entry(label, 1))
                         for label in ['Fran\u00e7ais', 'English']]
                self.assertEqual(hrefs, ['index.html', 'index_en.html'])
        self.open('index.html')
        self.follow(self.entry('English', 1), '/index_en.html')

    def test_button_leads_away_from_each_copy(self):
        for page, label, target in [('index.html', 'Anglais', '/index_en.html'),
                                    ('index_en.html', 'French', '/index.html')]:
            with self.subTest(page=page):
                self.open(page)
                button = self.driver.find_element(
                    'xpath', '//a[@href][normalize-space(.)="%s"]' % label)
                self.follow(button, target)
