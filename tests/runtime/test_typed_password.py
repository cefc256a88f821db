"""The protected pages' password as its owner types it: key by key, as a
keyboard and an input method send it, into the site's properties
(runtime_site's "protected_typed" types it into the real dialog,
offscreen). Published, the gate admits the member who types the same
text, its accents composed (NFC, as keyboards give them) or decomposed
(NFD), with the page's scripts and without them; the password with a
letter dropped, as the field once stored it, admits nobody, nor does a
long password's start or its text with the last character changed."""

import unicodedata

import browser

SHOWS_MEMBERS = ('return document.readyState === "complete"'
                 ' && document.body.textContent.indexOf("Members only") >= 0')
ANSWERED = ('return document.readyState === "complete"'
            ' && (document.body.textContent.indexOf("Members only") >= 0'
            '     || !!document.getElementById("zu-dialog-main")'
            '     || /[?&]zu_refused=/.test(location.search))')


class TypedPassword(browser.BrowserTestCase):
    fixture = 'protected_typed'
    publish = True
    server = 'php'
    php_settings = ('error_reporting=-1',)
    password = None
    # The password as the field stored it while it kept to A-Z.
    dropped = None
    # Other texts, close to the password, that admit nobody.
    others = ()

    @classmethod
    def setUpClass(cls):
        cls.fixture_environment = {'QUILLORA_TYPED_PASSWORD': cls.password}
        super().setUpClass()

    def tearDown(self):
        self.driver.execute_cdp_cmd('Emulation.setScriptExecutionDisabled', {'value': False})
        super().tearDown()

    def new_visitor(self, scripts):
        self.fresh_session()
        self.driver.execute_cdp_cmd('Network.clearBrowserCookies', {})
        self.site.clear_private('gate')
        self.driver.execute_cdp_cmd('Emulation.setScriptExecutionDisabled', {'value': not scripts})

    def log_in(self, typed, scripts):
        """Whether the member typing typed reaches the members' page."""
        self.new_visitor(scripts)
        self.driver.get(self.url('index.html'))
        if scripts:
            self.wait_for('return !!document.querySelector("input.zuInputPassword")'
                          ' && zuJSQuery("#ov-password-form-layer").is(":visible")')
        field = self.element('input.zuInputPassword')
        field.click()
        # As a keyboard or an input method gives it.
        self.driver.execute_cdp_cmd('Input.insertText', {'text': typed})
        self.element('#ov-password-form-layer input[type=submit]').click()
        self.wait_for(ANSWERED)
        return 'Members only' in self.js('return document.body.textContent')

    def test_admitted_as_typed(self):
        rows = [(form, scripts) for form in ('NFC', 'NFD') for scripts in (True, False)]
        for form, scripts in rows:
            with self.subTest(form=form, scripts=scripts):
                self.assertTrue(self.log_in(unicodedata.normalize(form, self.password), scripts))

    def test_the_password_cut_to_a_to_z_admits_nobody(self):
        if self.dropped is None:
            self.skipTest('no letter of the password is one of A to Z')
        for scripts in (True, False):
            with self.subTest(scripts=scripts):
                self.assertFalse(self.log_in(self.dropped, scripts))
        self.site.clear_private('gate')

    def test_texts_close_to_it_admit_nobody(self):
        if not self.others:
            self.skipTest('no text close to the password')
        for other in self.others:
            with self.subTest(other=other):
                self.assertFalse(self.log_in(other, True))
        self.site.clear_private('gate')


class TestDutch(TypedPassword):
    password = 'Re\u00fcnie-2027'
    dropped = 'Renie-2027'


class TestGerman(TypedPassword):
    password = 'p\u00e4ssw\u00f6rd'
    dropped = 'psswrd'


class TestRussian(TypedPassword):
    password = '\u043f\u0430\u0440\u043e\u043b\u044c'
    dropped = None


class TestChinese(TypedPassword):
    password = '\u5bc6\u78011'
    dropped = '1'


class TestEmoji(TypedPassword):
    password = 'cl\u00e9 \U0001F511 \U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F'
    dropped = 'cl'


# Spaces count where they stand, around the password too.
class TestSpaces(TypedPassword):
    password = ' Re\u00fcnie 2027 '
    others = ('Re\u00fcnie 2027', ' Re\u00fcnie 2027')


# bcrypt reads 72 bytes of a password: this one has 81 (83 decomposed),
# and every character of it counts.
class TestLongPassword(TypedPassword):
    password = ('\u0412\u0441\u0442\u0440\u0435\u0447\u0430 \u0432\u044b\u043f\u0443\u0441\u043a\u043d\u0438\u043a\u043e\u0432 '
                '\u0448\u043a\u043e\u043b\u044b \u043d\u043e\u043c\u0435\u0440 \u043f\u044f\u0442\u044c, \u043c\u0430\u0439 2027')
    others = (password[:-1] + '8', password[:39])


del TypedPassword
