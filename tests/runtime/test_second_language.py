"""A second language is never blank: the pages of a newcomer's site in its
second language name every link, the texts it lacks coming from the first
language; axe's rules for the names of links and buttons agree.

The fixture ("second_language", languagefixtures.cpp): French first, English
second; the home page in both; "chambres" made after the languages, its menu
of eight entries, its button and its linked picture labelled without a
language, then made to take part in the languages, and a text typed in
English only; "contact" made after the languages and left outside them."""

import browser
from test_accessibility import axe_rules

MENU_FR = ['Accueil', 'Chambres', 'Contact', 'Tarifs', 'Acc\u00e8s', "Livre d'or", 'Jardin',
           'Bons cadeaux']
MENU_EN = ['Home', 'Rooms', 'Contact', 'Prices', 'Access', 'Guest book', 'Garden',
           'Gift vouchers']

PAGES = ['index.html', 'index_en.html', 'trelm_chambres.html', 'trelm_chambres_en.html',
         'trelm_contact.html', 'trelm_contact_en.html']


class TestSecondLanguage(browser.BrowserTestCase):
    fixture = 'second_language'
    publish = True

    def show(self, page):
        self.open(page)
        self.wait_for('return document.querySelectorAll(".zu-dynmenu a, .zu-dynmenu [role]")'
                      '.length >= 8')

    def link_names(self):
        """The name a visitor hears for each link and button of the page:
        its text, else the alternative text of its pictures, its label or
        its title."""
        return self.js(
            'return Array.prototype.map.call('
            '  document.querySelectorAll("a[href], button, [role=link], [role=button],'
            '   [role=menuitem]"),'
            '  function (e) {'
            '    var name = (e.textContent || "").replace(/\\s+/g, " ").trim();'
            '    if (!name) name = Array.prototype.map.call(e.querySelectorAll("img[alt]"),'
            '      function (i) { return i.getAttribute("alt"); }).join(" ").trim();'
            '    if (!name) name = (e.getAttribute("aria-label") || e.title || "").trim();'
            '    return [e.outerHTML.substring(0, 120), name];'
            '  });')

    def menu_labels(self):
        return self.js('return Array.prototype.map.call('
                       '  document.querySelectorAll(".zu-dynmenu .zuDynmenu-root"),'
                       '  function (e) { return e.textContent.replace(/\\s+/g, " ").trim(); });')

    def axe_names(self):
        return axe_rules(self, ["link-name", "button-name", "image-alt"])

    def test_no_link_without_a_name(self):
        for page in PAGES:
            with self.subTest(page=page):
                self.show(page)
                links = self.link_names()
                self.assertGreaterEqual(len(links), 8)
                self.assertEqual([html for html, name in links if not name], [])
                self.assertEqual(self.axe_names(), [])

    def test_english_page_takes_the_missing_texts_from_french(self):
        self.show('trelm_chambres_en.html')
        self.assertEqual(self.menu_labels(), MENU_FR)
        body = self.js('return document.body.innerText')
        self.assertIn('R\u00e9server', body)
        self.assertIn('Four rooms over the garden', body)
        self.assertEqual(self.js('return document.querySelector("img.zu-img").alt'), 'Le jardin')
        self.assertEqual(self.js('return document.documentElement.lang'), 'en')

    def test_pages_keep_their_own_texts(self):
        self.show('index_en.html')
        self.assertEqual(self.menu_labels(), MENU_EN)
        self.show('trelm_chambres.html')
        self.assertEqual(self.menu_labels(), MENU_FR)
        # Typed in English only, the text is no French page's.
        self.assertNotIn('Four rooms', self.js('return document.body.innerText'))
