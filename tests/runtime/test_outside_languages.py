"""A page that takes no part in a two-language site's languages is the same
page in each language's copy: its album and its shop work there, its
scripts, messages and language agree, and its links stay in the copy's
language.

The fixture ("outside_languages", languagefixtures.cpp): French first, English
second; "gallery" with an album of three pictures and "shop" with one
product, both left outside the languages (their texts kept without a
language); each picture and the product lead to the home page."""

import browser

# Each language's copy of the pages, and the home page its links lead to.
COPIES = [('fr', 'trelm_gallery.html', 'trelm_shop.html', 'index.html'),
          ('en', 'trelm_gallery_en.html', 'trelm_shop_en.html', 'index_en.html')]

SHOWN = ('var wrap = zuJSQuery("#zu-fancybox-wrap");'
         ' return wrap.is(":visible") && !wrap.is(":animated")'
         ' && zuJSQuery("#zu-fancybox-content").children().length > 0;')

# The requests of the page that failed: address and status.
FAILED = ('return performance.getEntriesByType("resource").filter(function (e) {'
          '  return e.responseStatus >= 400; }).map(function (e) {'
          '  return e.name + " " + e.responseStatus; });')


class TestOutsideLanguages(browser.BrowserTestCase):
    fixture = 'outside_languages'
    publish = True

    def open_album(self, page):
        self.open(page)
        self.wait_for('return zuJSQuery(".zu-gallery .zu-gallery-thumb").length === 3')

    def open_shop(self, page):
        self.open(page)
        self.js('quilloraMarket.cart.clear(); if (window.ZU_dialogs) ZU_dialogs.close();')
        self.wait_for('return document.querySelectorAll(".zu-market-prod.zu-market-ready")'
                      '.length === 1')

    def test_album_opens_its_lightbox(self):
        for language, gallery, _, home in COPIES:
            with self.subTest(language=language):
                self.open_album(gallery)
                self.driver.find_elements('css selector', '.zu-gallery .zu-gallery-thumb')[1] \
                    .click()
                self.wait_for(SHOWN)
                # The picture shows in the lightbox: the visitor stays on the page.
                self.assertTrue(self.driver.current_url.endswith('/' + gallery))
                self.assertIn('/big_photo2.png', self.js(
                    'return document.getElementById("zu-fancybox-img").getAttribute("src")'))
                self.assertEqual(self.js('return zuJSQuery("#zu-fancybox-title'
                                         ' .zu-fancybox-title-text").text()'), 'Picture 2')
                # The picture's link leads to the home page of this copy's language.
                self.element('#zu-fancybox-title .zu-fancybox-open-link').click()
                self.wait_for('return location.pathname === arguments[0]',
                              browser.LOAD_TIMEOUT, '/' + home)

    def test_cart_takes_an_article(self):
        for language, _, shop, home in COPIES:
            with self.subTest(language=language):
                self.open_shop(shop)
                self.element('.zu-market-prod + .zu-market-prod-add').click()
                self.wait_for('return !!document.querySelector('
                              '"#zu-dialog-main .zu-market-cart-qty")')
                lines = self.js('return quilloraMarket.cart.lines();')
                self.assertEqual(len(lines), 1)
                self.assertEqual(self.js('return document.querySelector('
                                         '"#zu-dialog-main .zu-market-cart-name").textContent'),
                                 'Th\u00e9i\u00e8re')
                # The product's link leads to the home page of this copy's language.
                self.js('ZU_dialogs.close();')
                self.driver.find_elements('css selector', '.zu-market-prod')[0].click()
                self.wait_for('var t = document.getElementById("zu-dialog-title-inner");'
                              'return !!t && t.textContent === "Th\u00e9i\u00e8re";')
                self.element('#zu-dialog-main .zu-market-more-info').click()
                self.wait_for('return location.pathname === arguments[0]',
                              browser.LOAD_TIMEOUT, '/' + home)

    def test_every_request_is_answered_and_one_language_is_spoken(self):
        for language, gallery, shop, _ in COPIES:
            for page, ready in ((gallery, self.open_album), (shop, self.open_shop)):
                with self.subTest(page=page):
                    ready(page)
                    self.assertEqual(self.js(FAILED), [])
                    # The page's texts are the site's first language's: its
                    # language, its scripts' and its messages' say so.
                    self.assertEqual(self.js('return document.documentElement.lang'), 'fr')
                    self.assertEqual(self.js('return Translator.m_lang'), 'fr')
                    messages = self.js(
                        'return performance.getEntriesByType("resource").map(function (e) {'
                        '  return e.name; }).filter(function (n) {'
                        '  return n.indexOf("zu_common_messages_") >= 0; });')
                    self.assertTrue(messages)
                    for name in messages:
                        self.assertIn('/zu_common_messages_fr.js', name)
