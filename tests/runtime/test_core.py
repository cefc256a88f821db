"""The API every runtime file builds on, in pages of the fr/en fixture."""

import hashlib
import re
import subprocess
import unittest

import browser


class TestCore(browser.BrowserTestCase):
    fixture = 'links'

    def test_messages(self):
        for page in ('index.html', 'index_en.html'):
            with self.subTest(page=page):
                self.open(page)
                row = self.js('for (var i = 0; i < CONST_ZU_TR.length; ++i)'
                              '  if (CONST_ZU_TR[i][0] === "Search") return CONST_ZU_TR[i][1];'
                              'return null;')
                self.assertTrue(row)
                self.assertEqual(self.js('return Translator.tr("Search")'), row)
                self.assertEqual(self.js('return Translator.tr("zz")'), 'zz')

    def test_language_url(self):
        for page, language, expected in (('index.html', 'fr', 'trelm_contact.html'),
                                         ('index_en.html', 'en', 'trelm_contact_en.html')):
            with self.subTest(page=page):
                self.open(page)
                self.assertEqual(self.js('return Translator.m_lang'), language)
                self.assertEqual(self.js('return ZU_languageUrl("trelm_contact@lng@.html")'),
                                 expected)

    def test_url_suffix(self):
        self.open('index.html')
        self.assertRegex(self.js('return urlSuffixe(0)'), r'^&_=\d+$')
        self.assertEqual(self.js('return urlSuffixe(1)'), '')
        self.assertEqual(self.js('return urlSuffixe(5)'), '')

    def test_param(self):
        self.open('index.html')
        rows = (
            ('param[bg(rgba(0,0,0,0.5) #fff) u(1)]', None,
             {'bg': 'rgba(0,0,0,0.5) #fff', 'u': '1'}),
            ('zu-button-link zu-comp param[bord(#ff0000) txt() img()]', None,
             {'bord': '#ff0000', 'txt': '', 'img': ''}),
            ('zu-textmarquee param_marquee[orientation(1) speed(40)] '
             'zu-bg-gradient param[grad(60 50 140 50 #ff0000 #0000ff) ] zu-comp', None,
             {'grad': '60 50 140 50 #ff0000 #0000ff'}),
            ('zu-textmarquee param_marquee[orientation(1) speed(40)] zu-bg-gradient param[]',
             'param_marquee', {'orientation': '1', 'speed': '40'}),
            ('zu-img zu-comp param[over(pictures/a (2).png)] reflect', None,
             {'over': 'pictures/a (2).png'}),
            ('zu-comp', None, {}),
        )
        for text, marker, expected in rows:
            with self.subTest(text=text):
                self.assertEqual(self.js('return ZU_param(arguments[0], arguments[1])',
                                         text, marker), expected)

    def test_md5_matches_php(self):
        self.open('index.html')
        php = subprocess.run(['php', '-r', 'echo md5("#\\xe9#");'], stdout=subprocess.PIPE,
                             universal_newlines=True, check=True).stdout.strip()
        self.assertEqual(self.js('return ZU_md5("#\u00e9#")'), php)

    def test_md5_lengths(self):
        # Around the block and length-field boundaries of the digest.
        self.open('index.html')
        for length in (0, 1, 55, 56, 63, 64, 65, 200):
            text = ''.join(chr(0x20 + (i * 7) % 0xdf) for i in range(length))
            with self.subTest(length=length):
                self.assertEqual(self.js('return ZU_md5(arguments[0])', text),
                                 hashlib.md5(text.encode('latin-1')).hexdigest())

    def test_start_runs_once(self):
        self.open('index.html')
        self.assertEqual(self.js('return OV_onload_ZU.runs'), 1)
        self.assertTrue(self.js('return ZU_started'))
        # Asking again changes nothing; a hook added late runs at once.
        self.js('OV_onload_ZU(); initializeZU_JQuery();'
                'window.zuLate = 0; ZU_onStart(function () { ++window.zuLate; });'
                'initializeZU_JQuery();')
        self.assertEqual(self.js('return OV_onload_ZU.runs'), 1)
        self.assertEqual(self.js('return window.zuLate'), 1)

    def test_centred_page(self):
        self.open('index.html')
        self.assertEqual(self.js('return window.innerWidth'), browser.WINDOW_WIDTH)
        box = self.js('var r = document.getElementById("ov-global-layer")'
                      '.getBoundingClientRect(); return [r.left, r.width, r.height];')
        self.assertEqual(box[:2], [200, 800])
        self.assertGreaterEqual(box[2], self.js('return document.quilor_height_page'))

    def test_launch_function(self):
        self.open('index.html')
        self.assertEqual(self.js('window.zuLaunched = 0;'
                                 'var go = zuLaunchFunction(function () { ++window.zuLaunched; });'
                                 'return [go, window.zuLaunched];'), [True, 1])

    def test_load_json(self):
        self.open('index.html')
        done = self.driver.execute_async_script(
            'var finish = arguments[arguments.length - 1], results = [];'
            'var report = function (kind) { return function (value) {'
            '  results.push(kind + " " + (typeof value));'
            '  if (results.length === 2) finish(results.sort()); }; };'
            'ZU_loadJson("no_such_file.json", report("ok"), report("missing"));'
            'ZU_loadJson("quillora_core.js", report("ok"), report("broken"));')
        self.assertEqual(done, ['broken string', 'missing string'])
        # The browser itself reports the missing file.
        self.forget_entries('no_such_file.json')

    def test_mousewheel(self):
        self.open('index.html')
        seen = self.js(
            'var seen = [];'
            'var handler = function (e, delta, dx, dy) { seen.push([e.type, delta, dx, dy]); };'
            'zuJSQuery(document.body).mousewheel(handler);'
            'var wheel = function (y) { document.body.dispatchEvent(new WheelEvent("wheel",'
            '  {deltaY: y, deltaMode: 0, bubbles: true, cancelable: true})); };'
            'wheel(-100); wheel(300);'
            'zuJSQuery(document.body).unmousewheel(handler); wheel(-100);'
            'return seen;')
        self.assertEqual(seen, [['mousewheel', 1, 0, 1], ['mousewheel', -3, 0, -3]])


if __name__ == '__main__':
    unittest.main()
