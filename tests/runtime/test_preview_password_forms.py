"""The local preview's password form as visitors type the password: its
accents composed, as keyboards give them, or decomposed, as a pasted text
or a Vietnamese keyboard gives them, whichever form the owner's password
was stored in; and a password with a Latin-1 accent beside the files of
the earlier release that a browser's cache keeps. The published gate
admits both forms (test_typed_password): the preview must not refuse a
visitor it would admit."""

import os
import shutil
import unicodedata

import browser

RELEASE = os.path.join(browser.HERE, '..', 'e2e', 'data', 'releasesite', 'site', '$distant')

FORM_SHOWN = ('return !!document.querySelector("input.zuInputPassword")'
              ' && document.getElementById("ov-password-form-layer")'
              '.style.display !== "none"')


class PreviewForm:
    def opens_for(self, typed):
        """Whether the preview's form, in a new session, opens the page for
        typed as an input method gives it."""
        self.fresh_session()
        self.open('index.html')
        self.wait_for(FORM_SHOWN)
        field = self.element('input.zuInputPassword')
        field.click()
        self.driver.execute_cdp_cmd('Input.insertText', {'text': typed})
        self.element('#ov-password-form-layer input[type=submit]').click()
        return self.element('#ov-global-layer').is_displayed()


class EitherForm(PreviewForm):
    password = 'Pre\u00e7\u00e1rio'

    def test_either_form_opens(self):
        rows = [('composed', unicodedata.normalize('NFC', self.password), True),
                ('decomposed', unicodedata.normalize('NFD', self.password), True),
                ('another', 'Precario', False)]
        for name, typed, opens in rows:
            with self.subTest(name):
                self.assertEqual(self.opens_for(typed), opens)
        self.assertNoSevere()


class TestStoredDecomposed(EitherForm, browser.BrowserTestCase):
    """The password set with its accents decomposed."""
    fixture = 'protected_decomposed'


class TestStoredComposed(EitherForm, browser.BrowserTestCase):
    """The password typed key by key into the site's properties."""
    fixture = 'protected_typed'

    @classmethod
    def setUpClass(cls):
        cls.fixture_environment = {'QUILLORA_TYPED_PASSWORD': cls.password}
        super().setUpClass()


class TestVietnameseKeyboard(TestStoredComposed):
    """A Vietnamese keyboard sends the tone mark after the letter."""
    password = 'Vi\u1ec7t Nam'


class TestEmojiPassword(TestStoredComposed):
    """A character beyond the first plane, and an accent."""
    password = 'cl\u00e9 \U0001f511'


class TestWordOfTheOtherDigest(TestStoredComposed):
    """A password outside Latin-1 and the Latin-1 word of its UTF-8 bytes,
    "\u00c4\u00a1" for "\u0121": the form digests each by its own rule,
    and neither opens the page of the other."""
    password = '\u0121'
    other = '\u00c4\u00a1'

    def test_neither_opens_the_other(self):
        rows = [('the password', self.password, True),
                ('the word of its bytes', self.other, False)]
        for name, typed, opens in rows:
            with self.subTest(name):
                self.assertEqual(self.opens_for(typed), opens)
        self.assertNoSevere()


class TestLatin1WordOfTheOtherDigest(TestWordOfTheOtherDigest):
    """The same two the other way round."""
    password = '\u00c4\u00a1'
    other = '\u0121'


class TestAccentBesideTheRelease(PreviewForm, browser.BrowserTestCase):
    """The password "caf\u00e9" with the files the server holds for the
    page: this version's, the release's dialogs' file beside this core,
    the release's core beside these dialogs."""
    fixture = 'protected_typed'
    password = 'caf\u00e9'

    KEPT = {'server': (), 'release dialogs': ('quillora_dialog.js',),
            'release core': ('quillora_core.js',)}

    @classmethod
    def setUpClass(cls):
        cls.fixture_environment = {'QUILLORA_TYPED_PASSWORD': cls.password}
        super().setUpClass()

    def test_the_password_alone_opens_the_page(self):
        own = {}
        for names in self.KEPT.values():
            for name in names:
                with open(os.path.join(self.site.output, name), encoding='utf-8') as now:
                    own[name] = now.read()
        for files, names in self.KEPT.items():
            for typed, opens in (('cafe', False), (self.password, True)):
                with self.subTest(files=files, typed=typed):
                    try:
                        for name in names:
                            shutil.copy(os.path.join(RELEASE, name),
                                        os.path.join(self.site.output, name))
                        self.driver.execute_cdp_cmd('Network.clearBrowserCache', {})
                        self.assertEqual(self.opens_for(typed), opens)
                    finally:
                        for name, text in own.items():
                            with open(os.path.join(self.site.output, name), 'w',
                                      encoding='utf-8') as restored:
                                restored.write(text)


if __name__ == '__main__':
    import unittest
    unittest.main()
