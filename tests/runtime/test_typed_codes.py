"""Promotional codes as buyers type them, on the published "checkout" shop
served by php-cli: whatever code the order form takes off the order, the
printed order takes too, as the form showed it, and a code the shop does
not have is taken by neither. The protected page's password form opens
for its password alone, with this version's runtime files and beside the
earlier release's core or dialogs' file."""

import hashlib
import os
import re
import shutil
import time
import unittest

from selenium.webdriver.common.keys import Keys

import browser
from test_order import BUYER, OrderSteps, PRINTED, SHOWN

RELEASE = os.path.join(browser.HERE, '..', 'e2e', 'data', 'releasesite', 'site', '$distant')

# Whether the promotional code's field is marked as refused (once the
# order is sent, the form is gone).
MARKED = ('var field = document.getElementById("zu-checkout-promo");'
          'return !!field && (field.getAttribute("aria-invalid") === "true"'
          ' || /invalid|wrong|refused/.test(field.className));')

# The window the order opened, once it has answered: a printed order or a
# refusal.
ANSWERED = ('return document.readyState === "complete" && !!document.body'
            ' && document.body.textContent.length > 0')


def latin1_digest(text):
    """The digest the generator writes for a text: its Latin-1 bytes, each
    character outside Latin-1 counted as "?"."""
    return hashlib.md5(''.join(c if ord(c) < 256 else '?' for c in text)
                       .encode('latin-1')).hexdigest()


class CodeSteps(OrderSteps):

    def order_with(self, code, tamper=None, payment='check'):
        """Puts a tea pot in the cart and orders with code typed as a
        keyboard or an input method gives it: (whether the form refused
        it, what the form showed, the printed order or None when the
        form sent nothing, the mails sent)."""
        self.site.clear_mails()
        self.site.clear_private('limits')
        self.put_in_cart(1)
        if tamper:
            self.js(tamper)
        self.element('#zu-dialog-main .zu-market-checkout').click()
        self.wait_for('return !!document.querySelector("#zu-dialog-main .zu-checkout")')
        for key, value in BUYER.items():
            field = self.element('#zu-checkout-ship_' + key)
            field.clear()
            field.send_keys(value)
        self.element('#zu-checkout-payment-' + payment).click()
        self.element('#zu-checkout-promo').click()
        self.driver.execute_cdp_cmd('Input.insertText', {'text': code})
        self.element('#zu-checkout-accept').click()
        shown = self.js(SHOWN)
        shown['promotion'] = shown.get('promotion', '').lstrip('-')
        windows = len(self.driver.window_handles)
        self.element('#zu-dialog-buttons button').click()
        refused = self.js(MARKED)
        if refused:
            # The form checks the code as Order is pressed: nothing went.
            self.assertEqual(len(self.driver.window_handles), windows)
            return True, shown, None, self.site.mails()
        end = time.time() + browser.LOAD_TIMEOUT
        while len(self.driver.window_handles) == windows:
            if time.time() > end:
                self.fail('the order opened no window')
            time.sleep(0.05)
        main = self.driver.current_window_handle
        self.driver.switch_to.window(self.driver.window_handles[-1])
        self.wait_for(ANSWERED)
        printed = self.js(PRINTED)
        printed['text'] = self.js('return document.body.textContent')
        self.driver.close()
        self.driver.switch_to.window(main)
        return False, shown, printed, self.site.mails()


class TestTypedCodesAreChargedAsShown(CodeSteps, browser.BrowserTestCase):
    """The shop's codes SUMMER (10 %) and FIX (5)."""
    fixture = 'checkout'
    publish = True
    server = 'php'

    def test_a_code_the_form_takes_is_taken_as_shown(self):
        euro = ' \u20ac'
        rows = [
            # typed, the promotion taken off (None: refused by the form)
            ('SUMMER', '1.20'),
            ('summer', '1.20'),
            ('  Summer\u00a0', '1.20'),
            ('fix', '5.00'),
            ('WINTER', None),
            # FIX as a Turkish keyboard types it (dotless i), and as a
            # text copied from a typeset flyer gives it (the "fi" ligature).
            ('f\u0131x', '5.00'),
            ('\ufb01x', '5.00'),
            # SUMMER with the long s.
            ('\u017fummer', '1.20'),
            # FIX in capitals from a Turkish keyboard (dotted capital I),
            # and both codes as an East Asian input method gives them in
            # its full-width mode.
            ('F\u0130X', '5.00'),
            ('\uff26\uff29\uff38', '5.00'),
            ('\uff53\uff55\uff4d\uff4d\uff45\uff52', '1.20'),
        ]
        for typed, promotion in rows:
            with self.subTest(typed=typed):
                refused, shown, printed, mails = self.order_with(typed)
                if promotion is None:
                    self.assertTrue(refused)
                    self.assertEqual(mails, [])
                    continue
                self.assertFalse(refused, 'the form refused a code the shop has')
                self.assertEqual(shown.get('promotion'), promotion + euro)
                self.assertNotIn('This order was not taken', printed['text'])
                self.assertEqual(printed['amounts'].get('promotion'), promotion + euro)
                self.assertEqual(printed['amounts'], shown)
                self.assertEqual(len(mails), 2)
        self.assertNoSevere()

    def test_a_code_the_page_was_tricked_into_is_refused_by_the_shop(self):
        tamper = ('var shop = quilloraMarket.settings();'
                  'shop.list_promo_codes.push({c: ZU_md5(shop.promo_codes_salt + "BOGUS"),'
                  '                            v: "50%"});')
        # Typed, and in the full-width forms the shop reads as Latin.
        for typed in ('bogus', '\uff42\uff4f\uff47\uff55\uff53'):
            with self.subTest(typed=typed):
                refused, shown, printed, mails = self.order_with(typed, tamper)
                self.assertFalse(refused)
                self.assertEqual(shown.get('promotion'), '6.00 \u20ac')
                self.assertIn('This order was not taken', printed['text'])
                self.assertEqual(mails, [])


class EveryPayment(CodeSteps):
    """Each payment of the shop, with a code typed in lower and in mixed
    case: the printed order charges what the form showed."""
    fixture = None
    publish = True
    server = 'php'
    payments = ('check', 'wire', 'paypal', 'custom_script_0')

    def test_each_payment_charges_as_shown(self):
        for payment in self.payments:
            for typed in ('summer', ' Fix '):
                with self.subTest(payment=payment, typed=typed):
                    refused, shown, printed, mails = self.order_with(typed, payment=payment)
                    self.assertFalse(refused)
                    self.assertNotIn('This order was not taken', printed['text'])
                    self.assertEqual(printed['amounts'], shown)
                    self.assertNotEqual(shown.get('promotion', '').split()[0], '0.00')
        self.assertNoSevere()


class TestEveryPaymentInEuros(EveryPayment, browser.BrowserTestCase):
    fixture = 'checkout'


class TestEveryPaymentInYen(EveryPayment, browser.BrowserTestCase):
    fixture = 'checkout_yen'


class TestCodeOutsideLatin1(CodeSteps, browser.BrowserTestCase):
    """The shop's code FIX written again as the generator would write the
    Cyrillic code "\u0421\u041a\u0418\u0414\u041a\u0410" (5 off), which
    the editor does not let an owner type."""
    fixture = 'checkout'
    publish = True
    server = 'php'

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        path = os.path.join(cls.site.output, 'zu_site_global_settings.js')
        with open(path, encoding='utf-8') as script:
            text = script.read()
        salt = re.search(r'"?promo_codes_salt"?\s*:\s*"([0-9a-f]+)"', text).group(1)
        fix = latin1_digest(salt + 'FIX')
        assert fix in text
        text = text.replace(fix, latin1_digest(salt + '\u0421\u041a\u0418\u0414\u041a\u0410'))
        with open(path, 'w', encoding='utf-8') as script:
            script.write(text)

    def test_only_the_shops_code_is_taken(self):
        euro = ' \u20ac'
        rows = [
            # The editor writes codes of Latin letters, digits, "_" and
            # "-" only: one outside Latin-1 a site file was given by hand
            # is taken by no word, its own neither.
            ('\u0441\u043a\u0438\u0434\u043a\u0430', None),
            # Six other letters, and six signs.
            ('\u0416\u0416\u0416\u0416\u0416\u0416', None),
            ('\u2605\u2605\u2605\u2605\u2605\u2605', None),
        ]
        for typed, promotion in rows:
            with self.subTest(typed=typed):
                refused, shown, printed, mails = self.order_with(typed)
                if promotion is None:
                    taken = not refused and 'This order was not taken' not in printed['text']
                    self.assertFalse(taken, 'a code the shop does not have was taken: %r'
                                     % (printed or {}).get('amounts'))
                    continue
                self.assertFalse(refused)
                self.assertEqual(printed['amounts'].get('promotion'), promotion + euro)
                self.assertEqual(printed['amounts'], shown)


class TestPasswordFormBesideTheRelease(browser.BrowserTestCase):
    """The protected page's form (site password "secret") with the files
    the server holds for it: this version's, the release's dialogs' file
    beside this core, the release's core beside these dialogs."""
    fixture = 'protected'

    KEPT = {'server': (), 'release dialogs': ('quillora_dialog.js',),
            'release core': ('quillora_core.js',)}

    def test_the_password_alone_opens_the_page(self):
        own = {}
        for names in self.KEPT.values():
            for name in names:
                with open(os.path.join(self.site.output, name), encoding='utf-8') as now:
                    own[name] = now.read()
        for files, names in self.KEPT.items():
            for typed, opens in (('wrong', False), ('Secret', False), ('secret', True)):
                with self.subTest(files=files, typed=typed):
                    try:
                        for name in names:
                            shutil.copy(os.path.join(RELEASE, name),
                                        os.path.join(self.site.output, name))
                        self.driver.execute_cdp_cmd('Network.clearBrowserCache', {})
                        self.fresh_session()
                        self.open('index.html')
                        self.wait_for('return !!document.querySelector("input.zuInputPassword")'
                                      ' && document.getElementById("ov-password-form-layer")'
                                      '.style.display !== "none"')
                        self.element('input.zuInputPassword').send_keys(typed + Keys.ENTER)
                        shown = self.element('#ov-global-layer').is_displayed()
                        self.assertEqual(shown, opens)
                        self.assertNoSevere()
                    finally:
                        for name, text in own.items():
                            with open(os.path.join(self.site.output, name), 'w',
                                      encoding='utf-8') as restored:
                                restored.write(text)


class TestPasswordOutsideLatin1(browser.BrowserTestCase):
    """The page's own form with the Russian site password typed by its
    owner: it opens for that password, for no other text of as many
    letters outside Latin-1 nor for as many "?"."""
    fixture = 'protected_typed'
    password = '\u043f\u0430\u0440\u043e\u043b\u044c'

    @classmethod
    def setUpClass(cls):
        cls.fixture_environment = {'QUILLORA_TYPED_PASSWORD': cls.password}
        super().setUpClass()

    def test_another_word_stays_locked(self):
        rows = [(self.password, True),
                # As many other Cyrillic letters, and as many signs.
                ('\u0416' * 6, False), ('\u2605' * 6, False),
                # The password's own letters but one, and the "?" each
                # letter outside Latin-1 once counted as.
                (self.password[:-1] + '\u044a', False), ('?' * 6, False)]
        for typed, opens in rows:
            with self.subTest(typed=typed):
                self.fresh_session()
                self.open('index.html')
                field = self.element('input.zuInputPassword')
                field.click()
                self.driver.execute_cdp_cmd('Input.insertText', {'text': typed})
                field.send_keys(Keys.ENTER)
                self.assertEqual(self.element('#ov-global-layer').is_displayed(), opens)


del EveryPayment


if __name__ == '__main__':
    unittest.main()
