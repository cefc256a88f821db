"""A winery's new site in its own words, as a newcomer makes it
(languagefixtures.cpp, "portuguese_empty_model"): the empty model, then
Portuguese first and English second, a shop whose settings are those a new
shop of the site starts with (the currency and decimal separator usual in
Portugal) but for the countries, payments and addresses the owner gives,
and a media page; published and served by php-cli, its mails caught.
Every word the program writes is Portuguese on the Portuguese pages and
English on the English ones: the titles, the grid's price, the payment
line of the seller's mail and of the buyer's copy with what he needs to pay
by wire transfer, the media page's
fallback texts; and the scan of the generated pages (test_visitor_texts)
finds no word on the Portuguese pages that is neither the owner's nor
Portuguese."""

from selenium.webdriver.support.ui import WebDriverWait

import browser
from test_order import BUYER, OrderSteps, split_mail
from test_visitor_texts import foreign_texts

TITLE = "Quinta d'Ouro \u2013 Vinhos do Douro"
ENGLISH_TITLE = "Quinta d'Ouro \u2013 Douro Wines"

# The media page's texts for a browser that plays none of them.
FALLBACKS = ('return {sound: document.querySelector("audio").textContent.trim(),'
             '        video: document.getElementById("video-video-div").textContent.trim()};')


class TestPortugueseSite(OrderSteps, browser.BrowserTestCase):
    fixture = 'portuguese_empty_model'
    publish = True
    server = 'php'

    def test_titles(self):
        rows = [
            # The model's home page, outside the languages: each copy is the
            # page in Portuguese, the language of the site's messages.
            ('index.html', 'In\u00edcio - ' + TITLE),
            ('index_en.html', 'In\u00edcio - ' + TITLE),
            ('trelm_loja.html', 'Loja - ' + TITLE),
            ('trelm_loja_en.html', 'Loja - ' + ENGLISH_TITLE),
            ('trelm_media.html', 'Multim\u00e9dia - ' + TITLE),
            ('trelm_media_en.html', 'Multim\u00e9dia - ' + ENGLISH_TITLE),
        ]
        for page, title in rows:
            with self.subTest(page=page):
                self.open(page)
                self.assertEqual(self.driver.title, title)

    def test_currency_separator_and_grid_price(self):
        for page, price in (('trelm_loja.html', 'a partir de 57,00 \u20ac'),
                            ('trelm_loja_en.html', 'from 57,00 \u20ac')):
            with self.subTest(page=page):
                self.open(page)
                shop = self.js('var s = quilloraMarket.settings();'
                               'return [s.currency_code, s.currency_decimal_symbol];')
                self.assertEqual(shop, ['EUR', ','])
                self.assertEqual(self.element('.zu-market-prod-price').text, price)

    def test_media_fallbacks(self):
        for page, texts in (
                ('trelm_media.html',
                 {'sound': 'O seu navegador n\u00e3o consegue reproduzir este som.',
                  'video': 'N\u00e3o \u00e9 poss\u00edvel mostrar este v\u00eddeo.'}),
                ('trelm_media_en.html', {'sound': 'Your browser cannot play this sound.',
                                         'video': 'This video cannot be shown.'})):
            with self.subTest(page=page):
                self.open(page)
                self.assertEqual(self.js(FALLBACKS), texts)

    def order(self, page):
        """Orders a case of six from page as a buyer does, to Portugal, by
        wire transfer: the seller's mail and the buyer's copy."""
        self.site.clear_mails()
        main = self.driver.current_window_handle
        self.open(page)
        self.js('quilloraMarket.cart.clear(); if (window.ZU_dialogs) ZU_dialogs.close();')
        self.wait_for('return document.querySelectorAll(".zu-market-prod.zu-market-ready")'
                      '.length === 1')
        self.element('.zu-market-prod').click()
        self.wait_for('return !!document.querySelector("#zu-dialog-main .zu-market-add")')
        self.element('#zu-dialog-main .zu-market-add').click()
        self.wait_for('return !!document.querySelector("#zu-dialog-main .zu-market-checkout")')
        self.element('#zu-dialog-main .zu-market-checkout').click()
        self.wait_for('return !!document.getElementById("zu-checkout-ship_country")')
        for key, value in BUYER.items():
            field = self.element('#zu-checkout-ship_' + key)
            field.clear()
            field.send_keys(value)
        self.js('var s = document.getElementById("zu-checkout-ship_country"); s.value = "PT";'
                's.dispatchEvent(new Event("change"));')
        self.element('#zu-checkout-payment-wire').click()
        windows = len(self.driver.window_handles)
        self.element('#zu-dialog-buttons button').click()
        WebDriverWait(self.driver, browser.LOAD_TIMEOUT).until(
            lambda driver: len(driver.window_handles) > windows)
        self.open_printed_order()
        self.driver.close()
        self.driver.switch_to.window(main)
        mails = self.site.mails()
        self.assertEqual(len(mails), 2, mails)
        return [split_mail(mail)[1] for mail in mails]

    def test_payment_of_both_mails(self):
        portuguese = 'M\u00e9todo de pagamento: Transfer\u00eancia banc\u00e1ria'
        account = ['IBAN PT50 0002 0123 1234 5678 9015 4', 'BIC CGDIPTPL']
        # The seller reads the site's own language; the buyer the page's,
        # with what he needs to pay: the shop's account and the reference.
        for page, seller, buyer, paying in (
                ('trelm_loja.html', portuguese, portuguese,
                 ['Fa\u00e7a a transfer\u00eancia para a conta banc\u00e1ria indicada abaixo,'
                  ' mencionando o n\u00famero da encomenda.'] + account
                 + ['Importante: indique a refer\u00eancia da encomenda %s no descritivo da'
                    ' transfer\u00eancia']),
                ('trelm_loja_en.html', portuguese, 'Payment method: Wire transfer',
                 ['Please make your wire transfer to the bank account below, quoting the'
                  ' order number.'] + account
                 + ['Important: please quote the order reference %s with your wire'
                    ' transfer'])):
            with self.subTest(page=page):
                seller_mail, buyer_mail = self.order(page)
                number = buyer_mail.splitlines()[0].split()[-1]
                self.assertTrue(number.startswith('zu-'), buyer_mail)
                self.assertIn(seller, seller_mail.splitlines())
                lines = buyer_mail.splitlines()
                self.assertIn(buyer, lines)
                step = [line.replace('%s', number) for line in paying]
                self.assertEqual([line for line in lines if line in step], step, buyer_mail)
                self.assertNotIn('IBAN', seller_mail)
                # The payment's key is the shop's own: no mail shows it.
                for mail in (seller_mail, buyer_mail):
                    self.assertNotIn(': wire', mail)
                    self.assertNotIn('_wire', mail.lower())

    def test_no_english_on_the_portuguese_pages(self):
        wrong = foreign_texts(self.site.output, 'pt', ['pt', 'en'])
        self.assertEqual(wrong, [], '\n'.join(wrong))
