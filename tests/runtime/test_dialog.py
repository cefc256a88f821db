"""The dialog box, the password form of a protected page and the notice of
a page under construction."""

import http.client
import os
import unittest
import urllib.parse
from xml.etree import ElementTree

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import browser

# The computed form of a colour text, for comparing with computed styles.
NORMALISE = ('var probe = document.createElement("div");'
             'probe.style.color = arguments[0];'
             'document.body.appendChild(probe);'
             'var value = getComputedStyle(probe).color;'
             'probe.parentNode.removeChild(probe);'
             'return value;')

MESSAGE = ('for (var i = 0; i < CONST_ZU_TR.length; ++i)'
           '  if (CONST_ZU_TR[i][0] === arguments[0]) return CONST_ZU_TR[i][1];'
           'return null;')


class DialogCase(browser.BrowserTestCase):

    def colour(self, text):
        return self.js(NORMALISE, text)

    def message(self, key):
        text = self.js(MESSAGE, key)
        self.assertTrue(text, key)
        return text

    def dialogs(self):
        return self.driver.find_elements('css selector', '#zu-dialog-main')

    def press(self, key):
        ActionChains(self.driver).send_keys(key).perform()

    def assertCentred(self, box):
        # The page centres its dialog on the window's resize event, which
        # comes a moment after the new size: the centred place is awaited,
        # within the load time-out, and then checked, so that a box that
        # never gets there is reported with where it stands.
        try:
            self.wait_for('var r = arguments[0].getBoundingClientRect();'
                          'return Math.abs(r.left + r.width / 2 - window.innerWidth / 2) <= 1'
                          ' && Math.abs(r.top + r.height / 2 - window.innerHeight / 2) <= 1;',
                          browser.LOAD_TIMEOUT, box)
        except AssertionError:
            pass
        rect = self.js('var r = arguments[0].getBoundingClientRect();'
                       'return [r.left, r.top, r.width, r.height,'
                       '        window.innerWidth, window.innerHeight];', box)
        left, top, width, height, window_width, window_height = rect
        self.assertAlmostEqual(left + width / 2, window_width / 2, delta=1)
        self.assertAlmostEqual(top + height / 2, window_height / 2, delta=1)


class TestDialogBox(DialogCase):
    fixture = 'dialog'

    def setUp(self):
        super().setUp()
        self.open('index.html')
        # A button of the page that opens a dialog, as a component would.
        self.opener = self.js(
            'var b = document.createElement("button");'
            'b.id = "opener"; b.textContent = "Open";'
            'b.style.position = "absolute"; b.style.left = "600px"; b.style.top = "20px";'
            'b.style.zIndex = "1000";'
            'b.onclick = function () {'
            '  ZU_dialogs.open({title: "Order", content: "Two lines\\nof text",'
            '    buttons: [{label: "Yes", action: function (box) {'
            '                 document.zuAnswer = "yes"; document.zuBox = box; }},'
            '              {label: "No", action: function () {'
            '                 document.zuAnswer = "no"; return false; }}]});'
            '};'
            'document.body.appendChild(b); return b;')

    def test_open(self):
        self.opener.click()
        boxes = self.dialogs()
        self.assertEqual(len(boxes), 1)
        box = boxes[0]
        self.assertTrue(box.is_displayed())
        self.assertEqual(self.js('return arguments[0].parentNode.id', box), 'zu-dialog-container')
        self.assertCentred(box)
        self.assertEqual(self.element('#zu-dialog-title-inner').text, 'Order')
        self.assertEqual([b.text for b in box.find_elements('css selector', '.zu-dialog-button')],
                         ['Yes', 'No'])
        # The overlay covers the window in the site's overlay colour.
        overlay = self.element('#zu-dialog-container .zu-dialog-overlay')
        self.assertEqual(self.js('var r = arguments[0].getBoundingClientRect();'
                                 'return [r.left, r.top, r.width, r.height]', overlay),
                         [0, 0, browser.WINDOW_WIDTH, browser.WINDOW_HEIGHT])
        expected = self.js('return CONST_ZU_GLOBAL_SETTINGS.overlayColor')
        self.assertTrue(expected)
        self.assertEqual(self.computed(overlay, 'background-color'), self.colour(expected))
        # Over the page: what is under the box's middle is the box.
        self.assertTrue(self.js(
            'var r = arguments[0].getBoundingClientRect();'
            'var hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);'
            'return arguments[0].contains(hit);', box))
        # The focus moved into it.
        self.assertTrue(self.js('return arguments[0].contains(document.activeElement)', box))

    def test_close(self):
        for how in ('escape', 'close button', 'button'):
            with self.subTest(how=how):
                self.opener.click()
                self.assertEqual(len(self.dialogs()), 1)
                if how == 'escape':
                    self.press(Keys.ESCAPE)
                elif how == 'close button':
                    self.element('#zu-dialog-bt-close').click()
                else:
                    self.driver.find_elements('css selector', '.zu-dialog-button')[0].click()
                self.assertEqual(self.dialogs(), [])
                self.assertEqual(self.js('return document.activeElement.id'), 'opener')
                self.assertEqual(self.js('return document.querySelectorAll('
                                         '"#zu-dialog-container > *").length'), 0)
        # The button's action ran with the box it belongs to.
        self.assertEqual(self.js('return document.zuAnswer'), 'yes')
        self.assertEqual(self.js('return document.zuBox.id'), 'zu-dialog-main')

    def test_escape_that_an_input_method_takes_keeps_it_open(self):
        # Escape while an input method composes a word in a field of the box
        # (or as it ends it: key code 229 alone) drops the word, not the
        # box and what was typed in it.
        self.opener.click()
        self.js('var f = document.createElement("input"); f.id = "typed";'
                ' document.getElementById("zu-dialog-main").appendChild(f); f.focus();')
        for name, composing in (('composing', True), ('the word just ended', False)):
            with self.subTest(key=name):
                self.assertFalse(self.js(
                    'var e = new KeyboardEvent("keydown", {key: "Escape", code: "Escape",'
                    ' isComposing: arguments[0], bubbles: true, cancelable: true});'
                    ' Object.defineProperty(e, "keyCode", {value: 229});'
                    ' return !document.activeElement.dispatchEvent(e);', composing))
                self.assertEqual(len(self.dialogs()), 1)
        # The visitor's own Escape still closes it.
        self.press(Keys.ESCAPE)
        self.assertEqual(self.dialogs(), [])

    def test_action_keeps_it_open(self):
        self.opener.click()
        self.driver.find_elements('css selector', '.zu-dialog-button')[1].click()
        self.assertEqual(self.js('return document.zuAnswer'), 'no')
        self.assertEqual(len(self.dialogs()), 1)

    def test_open_while_open(self):
        self.opener.click()
        self.js('ZU_dialogs.message("Second", "The new text")')
        boxes = self.dialogs()
        self.assertEqual(len(boxes), 1)
        self.assertEqual(self.js('return document.querySelectorAll('
                                 '"#zu-dialog-container .zu-dialog-overlay").length'), 1)
        self.assertEqual(self.element('#zu-dialog-title-inner').text, 'Second')
        self.assertEqual(self.element('#zu-dialog-content').text, 'The new text')
        self.assertCentred(boxes[0])
        # Closing the second gives the focus back to what opened the first.
        self.press(Keys.ESCAPE)
        self.assertEqual(self.dialogs(), [])
        self.assertEqual(self.js('return document.activeElement.id'), 'opener')

    def test_button_colours(self):
        buttons = self.js('return CONST_ZU_GLOBAL_SETTINGS.theme.buttons')
        self.assertNotEqual(self.colour(buttons['bg']), self.colour(buttons['bg_over']))
        self.opener.click()
        # Away from the focus, whose look is the "over" one too.
        self.js('document.getElementById("zu-dialog-main").focus()')
        button = self.driver.find_elements('css selector', '.zu-dialog-button')[1]
        for over in (False, True, False):
            with self.subTest(over=over):
                if over:
                    self.hover(button)
                else:
                    self.leave()
                suffix = '_over' if over else ''
                self.assertEqual(self.computed(button, 'background-color'),
                                 self.colour(buttons['bg' + suffix]))
                self.assertEqual(self.computed(button, 'color'),
                                 self.colour(buttons['text' + suffix]))
                self.assertEqual(self.computed(button, 'border-top-color'),
                                 self.colour(buttons['border' + suffix]))

    def test_texts_are_text(self):
        self.js('ZU_dialogs.open({title: "<b>x</b>", content: "<i>y</i>",'
                ' buttons: [{label: "<u>z</u>"}]})')
        self.assertEqual(self.element('#zu-dialog-title-inner').text, '<b>x</b>')
        self.assertEqual(self.element('#zu-dialog-content').text, '<i>y</i>')
        self.assertEqual(self.element('.zu-dialog-button').text, '<u>z</u>')
        self.assertEqual(self.js('return document.querySelectorAll('
                                 '"#zu-dialog-main b, #zu-dialog-main i, #zu-dialog-main u")'
                                 '.length'), 0)
        # A node built by the caller is taken as it is.
        self.js('var list = document.createElement("ul");'
                'list.innerHTML = "<li>one</li><li>two</li>";'
                'ZU_dialogs.open({content: list, width: 400})')
        self.assertEqual(len(self.driver.find_elements('css selector', '#zu-dialog-content li')),
                         2)
        self.assertEqual(self.element('#zu-dialog-main').rect['width'], 400)
        self.assertFalse(self.element('#zu-dialog-title').is_displayed())

    def test_stays_centred(self):
        self.opener.click()
        try:
            for width, height in ((800, 600), (1000, 400)):
                with self.subTest(size=(width, height)):
                    self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
                        'width': width, 'height': height, 'deviceScaleFactor': 1,
                        'mobile': False})
                    self.wait_for('return window.innerWidth === %d' % width)
                    self.assertCentred(self.element('#zu-dialog-main'))
        finally:
            browser._fix_viewport(self.driver)

    def test_focus_stays_inside(self):
        self.opener.click()
        stops = self.js('return Array.prototype.map.call('
                        'document.querySelectorAll("#zu-dialog-main button"),'
                        ' function (b) { return b.id || b.textContent; })')
        self.assertEqual(stops, ['zu-dialog-bt-close', 'Yes', 'No'])
        self.assertEqual(self.js('return document.activeElement.textContent'), 'Yes')
        self.press(Keys.TAB)
        self.press(Keys.TAB)
        self.assertEqual(self.js('return document.activeElement.id'), 'zu-dialog-bt-close')
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB) \
            .key_up(Keys.SHIFT).perform()
        self.assertEqual(self.js('return document.activeElement.textContent'), 'No')

    def test_close_button_shows_its_whole_label(self):
        # The label in every language the pages ship with; German's is the
        # longest.
        folder = os.path.join(os.path.dirname(__file__), '..', '..', 'resources', 'translations')
        labels = ['Close']
        for name in sorted(os.listdir(folder)):
            if name.startswith('web_') and name.endswith('.ts'):
                for message in ElementTree.parse(os.path.join(folder, name)).iter('message'):
                    if message.findtext('source') == 'Close':
                        labels.append(message.findtext('translation'))
        self.assertIn('Schlie\u00dfen', labels)
        self.js('ZU_dialogs.message("", "Hello")')
        for label in labels:
            with self.subTest(label=label):
                fits = self.js('var b = document.getElementById("zu-dialog-bt-close");'
                               'b.textContent = arguments[0];'
                               'return b.scrollWidth <= b.clientWidth'
                               ' && b.scrollHeight <= b.clientHeight;', label)
                self.assertTrue(fits)

    def test_texts_of_the_language(self):
        for page in ('index.html', 'index_en.html'):
            with self.subTest(page=page):
                self.open(page)
                self.js('ZU_dialogs.message("", "Hello")')
                close = self.message('Close')
                self.assertEqual(self.element('#zu-dialog-bt-close').text, close)
                self.assertEqual(self.element('.zu-dialog-button').text, close)


class TestProtectedPage(DialogCase):
    fixture = 'protected'

    def setUp(self):
        super().setUp()
        self.fresh_session()

    def submit(self, password):
        field = self.element('input.zuInputPassword')
        field.send_keys(password + Keys.ENTER)

    def assertLocked(self):
        self.assertTrue(self.element('#ov-password-form-layer').is_displayed())
        self.assertFalse(self.element('#ov-global-layer').is_displayed())
        self.assertIsNone(self.js('return document.zuStarts'))
        self.assertFalse(self.js('return ZU_started'))

    def assertOpen(self):
        self.assertFalse(self.element('#ov-password-form-layer').is_displayed())
        self.assertTrue(self.element('#ov-global-layer').is_displayed())
        self.assertIn('Members only', self.element('#ov-global-layer').text)
        self.assertEqual(self.js('return document.zuStarts'), 1)

    def test_unlock(self):
        self.open('index.html')
        self.assertLocked()
        self.assertEqual(self.js('return document.activeElement.className'),
                         self.element('input.zuInputPassword').get_attribute('class'))

        self.submit('wrong')
        self.assertLocked()
        field = self.element('input.zuInputPassword')
        self.assertEqual(field.get_attribute('value'), '')
        self.assertIn('zu-password-wrong', field.get_attribute('class'))
        self.assertEqual(field.get_attribute('aria-invalid'), 'true')
        # Still on the same document: the form was not sent anywhere.
        self.assertEqual(self.driver.current_url, self.url('index.html'))

        self.submit('secret')
        self.assertOpen()
        self.assertNotIn('zu-password-wrong',
                         self.element('input.zuInputPassword').get_attribute('class'))
        # The page's background sits at the left edge of the page shown.
        left = self.js('return document.getElementById("ov-global-layer")'
                       '.getBoundingClientRect().left')
        self.assertGreater(left, 0)
        self.assertEqual(self.js('return getComputedStyle(document.body).backgroundPositionX'),
                         '%dpx' % left)
        # The page's scripts work: a scripted link runs once.
        self.element('#ov-global-layer a[onclick*="zuScriptRuns"] span').click()
        self.assertEqual(self.js('return document.zuScriptRuns'), 1)

        # The same session keeps it open; a new one asks again.
        self.open('index.html')
        self.assertOpen()
        self.fresh_session()
        self.open('index.html')
        self.assertLocked()

    def test_password_is_exact(self):
        self.open('index.html')
        for wrong in ('Secret', 'secret ', ' secret', ''):
            with self.subTest(password=wrong):
                self.submit(wrong)
                self.assertLocked()

    def test_open_page(self):
        self.open('trelm_open.html')
        self.assertEqual(self.driver.find_elements('css selector', '#ov-password-form-layer'), [])
        self.assertTrue(self.element('#ov-global-layer').is_displayed())

    def test_refusal(self):
        self.open('index.html')
        # A form the server checks (no digest), with its refusal.
        self.js('var layer = document.getElementById("ov-password-form-layer");'
                'var field = layer.querySelector("input.zuInputPassword");'
                'field.className = "zuInputPassword"; field.value = "guess";'
                'layer.setAttribute("data-zu-refusal", "<b>Wrong password</b>");'
                'ZU_password.init();')
        self.assertEqual(self.element('#zu-dialog-content').text, '<b>Wrong password</b>')
        field = self.element('input.zuInputPassword')
        self.assertEqual(field.get_attribute('value'), '')
        self.assertIn('zu-password-wrong', field.get_attribute('class'))
        self.press(Keys.ESCAPE)
        self.assertEqual(self.dialogs(), [])
        self.assertTrue(self.js('return document.activeElement === arguments[0]', field))
        self.assertFalse(self.element('#ov-global-layer').is_displayed())


class TestPublishedProtectedPage(DialogCase):
    """The published page asks for the password, and the site's PHP gate
    checks it."""
    fixture = 'protected'
    publish = True
    server = 'php'

    def setUp(self):
        super().setUp()
        self.fresh_session()
        self.driver.delete_all_cookies()
        # Each test tries passwords as a visitor of its own.
        self.site.clear_private('gate')

    def submit(self, password):
        self.element('input.zuInputPassword').send_keys(password + Keys.ENTER)

    def wait_for_page(self):
        self.wait_for('return document.readyState === "complete"'
                      ' && typeof OV_onload_ZU === "function" && OV_onload_ZU.runs > 0')

    def status(self, path, headers=None):
        connection = http.client.HTTPConnection('127.0.0.1', urllib.parse.urlsplit(self.base).port,
                                                timeout=10)
        try:
            connection.request('GET', urllib.parse.urlsplit(self.url(path)).path
                               + ('?' + path.split('?', 1)[1] if '?' in path else ''),
                               headers=headers or {})
            reply = connection.getresponse()
            return reply.status, reply.read()
        finally:
            connection.close()

    def test_prompt_in_the_pages_language(self):
        for page, words in (('index.html', 'Cette page est prot\u00e9g\u00e9e'),
                            ('index_en.html', 'This page is protected')):
            with self.subTest(page=page):
                self.open(page)
                self.assertIn(words, self.element('#ov-password-form-layer').text)

    def test_wrong_then_right_password(self):
        self.open('index.html')
        self.assertTrue(self.element('#ov-password-form-layer').is_displayed())
        self.assertNotIn('Members only', self.element('body').text)

        self.submit('wrong')
        self.wait_for('return document.getElementById("zu-dialog-content") !== null')
        self.wait_for_page()
        self.assertEqual(self.element('#zu-dialog-content').text, self.message('Wrong password'))
        self.assertNotIn('Members only', self.element('body').text)
        self.assertIsNone(self.js('return document.zuStarts'))
        field = self.element('input.zuInputPassword')
        self.assertIn('zu-password-wrong', field.get_attribute('class'))
        # The marker leaves the address: a reload asks without a refusal.
        self.assertEqual(self.driver.current_url, self.url('index.html'))
        self.press(Keys.ESCAPE)
        self.assertEqual(self.dialogs(), [])
        self.assertTrue(self.js('return document.activeElement === arguments[0]', field))
        self.driver.refresh()
        self.wait_for_page()
        self.assertEqual(self.dialogs(), [])

        self.submit('secret')
        self.wait_for('return document.zuStarts === 1')
        self.wait_for_page()
        self.assertEqual(self.driver.find_elements('css selector', '#ov-password-form-layer'), [])
        page = self.element('#ov-global-layer')
        self.assertTrue(page.is_displayed())
        self.assertIn('Members only', page.text)
        self.element('#ov-global-layer a[onclick*="zuScriptRuns"] span').click()
        self.assertEqual(self.js('return document.zuScriptRuns'), 1)
        # The page's own picture comes through the gate, the one it shares
        # with the open page from where the open page has it.
        pictures = self.js('return Array.prototype.map.call(document.querySelectorAll('
                           '"#ov-global-layer img"), function (i) {'
                           ' return [i.getAttribute("src"), i.complete && i.naturalWidth]; })')
        # Its version mark inside the gate's one query part.
        self.assertIn(['zu_protected.php?file=members.png%3Fv%3D', 60],
                      [[src.split('%3Fv%3D')[0] + '%3Fv%3D', width] for src, width in pictures])
        self.assertIn('shared.png', [src.split('?')[0] for src, _ in pictures])

        # The cookie keeps the visitor admitted; the page's own file still
        # holds only the form.
        self.driver.get(self.url('zu_protected.php?page=index.html'))
        self.wait_for('return document.zuStarts === 1')
        self.assertIn('Members only', self.element('#ov-global-layer').text)

    def test_too_many_wrong_passwords_make_the_visitor_wait(self):
        self.open('index.html')
        for attempt in range(5):
            self.submit('wrong-%d' % attempt)
            self.wait_for('return document.getElementById("zu-dialog-content") !== null')
            self.wait_for_page()
            shown = self.element('#zu-dialog-content').text
            if attempt < 4:
                self.assertEqual(shown, self.message('Wrong password'))
                self.press(Keys.ESCAPE)
        # The French page says it in French.
        self.assertEqual(shown,
                         'Trop de mots de passe erron\u00e9s : r\u00e9essayez dans 2 secondes.')
        self.assertEqual(self.driver.current_url, self.url('index.html'))
        self.assertNotIn('Members only', self.element('body').text)

    def test_own_picture_needs_the_password(self):
        self.assertEqual(self.status('members.png')[0], 404)
        self.assertEqual(self.status('zu_protected.php?file=members.png')[0], 403)
        status, body = self.status('shared.png')
        self.assertEqual(status, 200)
        self.assertTrue(body.startswith(b'\x89PNG'))

    def test_open_page_has_no_form(self):
        self.open('trelm_open.html')
        self.assertEqual(self.driver.find_elements('css selector', '#ov-password-form-layer'), [])
        self.assertTrue(self.element('#ov-global-layer').is_displayed())
        self.assertEqual(self.js('return document.zuStarts'), None)

    def test_no_content_without_the_cookie(self):
        status, body = self.status('zu_protected/index.html.php')
        self.assertEqual(status, 403)
        self.assertNotIn(b'Members only', body)
        status, body = self.status('zu_protected.php?page=index.html')
        self.assertEqual(status, 303)
        self.assertNotIn(b'Members only', body)
        status, body = self.status('zu_protected.php?page=index.html',
                                   {'Cookie': 'zu_protected_access=forged'})
        self.assertEqual(status, 303)
        self.assertNotIn(b'Members only', body)
        status, body = self.status('index.html')
        self.assertEqual(status, 200)
        self.assertNotIn(b'Members only', body)


class TestUnderConstruction(DialogCase):
    fixture = 'construction'
    publish = True

    def test_notice(self):
        for page in ('index.html', 'index_en.html'):
            with self.subTest(page=page):
                self.open(page)
                self.assertIs(self.js('return document.zu_page_under_construction'), True)
                boxes = self.dialogs()
                self.assertEqual(len(boxes), 1)
                self.assertCentred(boxes[0])
                self.assertEqual(self.element('#zu-dialog-title-inner').text,
                                 self.message('Page Under construction'))
                self.assertEqual(self.driver.find_elements('css selector', '#zu-dialog-bt-close'),
                                 [])
                self.assertEqual(self.driver.find_elements('css selector', '.zu-dialog-button'),
                                 [])
                self.press(Keys.ESCAPE)
                self.assertEqual(len(self.dialogs()), 1)
                self.assertNotIn('Coming soon', self.driver.page_source)
                self.assertEqual(self.js('return document.zuStarts'), 1)


class TestUnderConstructionPreview(DialogCase):
    fixture = 'construction'

    def test_page_as_it_is(self):
        self.open('index.html')
        self.assertIsNone(self.js('return document.zu_page_under_construction'))
        self.assertEqual(self.dialogs(), [])
        self.assertIn('Coming soon', self.element('#ov-global-layer').text)
        self.assertEqual(self.js('return document.zuStarts'), 1)


if __name__ == '__main__':
    unittest.main()
