"""The title a visitor's browser shows for each published page: the page's
own, else its name with the site's title, in the page's language."""

import browser


class TestTitles(browser.BrowserTestCase):
    fixture = 'titles'
    publish = True

    def test_every_page_has_its_title(self):
        rows = [
            ('index.html', 'Accueil - Le Fournil'),
            ('index_en.html', 'Accueil - The Bakehouse'),
            ('trelm_pains.html', 'Nos pains - Le Fournil'),
            ('trelm_pains_en.html', 'Nos pains - The Bakehouse'),
            ('trelm_contact.html', '\u00c9crivez-nous'),
            ('trelm_contact_en.html', 'Contact - The Bakehouse'),
            ('trelm_sans.html', 'Le Fournil'),
            ('trelm_sans_en.html', 'The Bakehouse'),
        ]
        for page, title in rows:
            with self.subTest(page=page):
                self.open(page)
                self.assertEqual(self.driver.title, title)
