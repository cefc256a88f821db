"""A page whose scripts wait for its first paint, in the worlds of its
visitors' browsers: one that gives no paint entries or has no
PerformanceObserver, a tab opened in the background and shown later, a
page shown again from the back-forward cache, one printed before its
scripts came, a slow mobile network. In
each the page comes alive: its scripts come, the video service's frame
and the author's own code are in place, and a control used once acts
once.

The published every-kind site, served by php-cli behind the test's gate
(scriptgate.ScriptGate); its media page holds a video service's frame,
its notes page the author's code, with a button that counts its
clicks."""

import unittest

import browser
from test_early_clicks import ALL_GIVEN_BACK, FIRST_SCRIPT, RUNTIME_IN, WaitingPages
from test_early_order import MOBILE_NETWORK, NO_THROTTLING, SLOW_LOAD

# The frames that wait for the first paint are in place.
FRAMES_IN = ('return document.querySelectorAll("iframe[data-zu-src]").length === 0'
             ' && document.querySelectorAll("iframe[hidden]").length === 0'
             ' && document.querySelectorAll("iframe[src*=\\"youtube\\"]").length > 0')
# The author's button has counted the clicks it was given.
COUNTED = 'return document.getElementById("notes-count").getAttribute("data-clicks") === arguments[0]'
CODE_IN = 'return !!document.getElementById("notes-count")'

# What a visitor's browser is, run before the page's scripts.
WORLDS = {
    'paint entries': '',
    'no paint entries': ('Object.defineProperty(PerformanceObserver, "supportedEntryTypes",'
                         ' {value: Object.freeze(["resource", "navigation"])});'),
    'no PerformanceObserver': 'delete window.PerformanceObserver;',
    # A tab opened in the background: hidden, no frame drawn, until the
    # visitor shows it (zuShow()).
    'a tab in the background': '''
        (function () {
            var hidden = true, frames = [];
            Object.defineProperty(document, 'hidden', {get: function () { return hidden; }});
            Object.defineProperty(document, 'visibilityState',
                                  {get: function () { return hidden ? 'hidden' : 'visible'; }});
            var draw = window.requestAnimationFrame.bind(window);
            window.requestAnimationFrame = function (f) {
                if (!hidden)
                    return draw(f);
                frames.push(f);
                return frames.length;
            };
            window.zuShow = function () {
                hidden = false;
                document.dispatchEvent(new Event('visibilitychange'));
                frames.splice(0).forEach(draw);
            };
        })();''',
}


class FirstPaintWorlds(WaitingPages):
    fixture = 'every_kind'
    publish = True
    server = 'php'

    def test_the_page_comes_alive_in_every_browser(self):
        for world in WORLDS:
            with self.subTest(world=world):
                added = None
                if WORLDS[world]:
                    added = self.driver.execute_cdp_cmd(
                        'Page.addScriptToEvaluateOnNewDocument', {'source': WORLDS[world]})
                try:
                    self.driver.get(self.url('trelm_media_en.html'))
                    # Scripts and frames come before the tab is shown.
                    self.wait_for(RUNTIME_IN)
                    self.wait_for(FRAMES_IN)
                    self.driver.get(self.url('trelm_notes_en.html'))
                    self.wait_for(RUNTIME_IN)
                    self.wait_for(CODE_IN)
                    if world == 'a tab in the background':
                        self.js('zuShow();')
                    self.wait_for(ALL_GIVEN_BACK)
                    self.element('#notes-count').click()
                    self.wait_for(COUNTED, browser.LOAD_TIMEOUT, '1')
                finally:
                    if added:
                        self.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument',
                                                    added)
                    self.new_visitor()

    def test_a_page_shown_again_from_the_back_forward_cache(self):
        # Left once its scripts were in, or while they were still held.
        self.on_every_page('addEventListener("pageshow", function (e) {'
                           ' window.zuShownAgain = e.persisted; });')
        for held in (False, True):
            with self.subTest(held=held):
                if held:
                    self.gate.hold(FIRST_SCRIPT)
                self.driver.get(self.url('trelm_notes_en.html'))
                if held:
                    self.gate.wait_for(FIRST_SCRIPT, browser.LOAD_TIMEOUT)
                else:
                    self.wait_for(CODE_IN)
                    self.wait_for(ALL_GIVEN_BACK)
                    self.element('#notes-count').click()
                    self.wait_for(COUNTED, browser.LOAD_TIMEOUT, '1')
                self.driver.get(self.url('trelm_chairs_en.html'))
                self.gate.release()
                self.wait_for(RUNTIME_IN)
                self.driver.back()
                self.wait_for('return location.pathname === "/trelm_notes_en.html"'
                              ' && window.zuShownAgain !== undefined')
                self.wait_for(RUNTIME_IN)
                self.wait_for(CODE_IN)
                self.wait_for(ALL_GIVEN_BACK)
                clicks = self.js('return document.getElementById("notes-count")'
                                 '.getAttribute("data-clicks");')
                # Shown again as it was left (its code not run again), or
                # read anew.
                self.assertEqual(clicks, '1' if not held and self.js('return zuShownAgain;')
                                 else None)
                self.assertEqual(self.js('return document.querySelectorAll("#notes-count")'
                                         '.length;'), 1)
                self.element('#notes-count').click()
                self.wait_for(COUNTED, browser.LOAD_TIMEOUT,
                              str(int(clicks or 0) + 1))
                self.new_visitor()

    def test_a_page_printed_before_its_scripts_came(self):
        self.gate.hold(FIRST_SCRIPT)
        self.driver.get(self.url('trelm_media_en.html'))
        self.gate.wait_for(FIRST_SCRIPT, browser.LOAD_TIMEOUT)
        # What the visitor sees is printed: the video's frame with it.
        self.wait_for(FRAMES_IN)
        printed = self.driver.execute_cdp_cmd('Page.printToPDF', {})
        self.assertTrue(printed['data'])
        self.gate.release()
        self.wait_for(RUNTIME_IN)
        # The dialog's style sheet, asked for as print only until it has
        # loaded, styles the screen.
        self.wait_for('var s = document.querySelector(\'link[href="zu_global_style.css"]\');'
                      ' return s.media === "all" && !!s.sheet'
                      ' && matchMedia(s.media).matches;')
        self.driver.get(self.url('trelm_notes_en.html'))
        self.wait_for(CODE_IN)
        self.wait_for(ALL_GIVEN_BACK)
        self.element('#notes-count').click()
        self.wait_for(COUNTED, browser.LOAD_TIMEOUT, '1')

    def test_on_a_slow_mobile_network(self):
        # Clicked as soon as it shows, long before the scripts are in.
        self.driver.execute_cdp_cmd('Network.enable', {})
        self.driver.execute_cdp_cmd('Network.emulateNetworkConditions', MOBILE_NETWORK)
        self.addCleanup(self.driver.execute_cdp_cmd, 'Network.emulateNetworkConditions',
                        NO_THROTTLING)
        self.driver.get(self.url('trelm_media_en.html'))
        self.wait_for(FRAMES_IN, SLOW_LOAD)
        self.wait_for(RUNTIME_IN, SLOW_LOAD)
        self.driver.get(self.url('trelm_notes_en.html'))
        self.wait_for(CODE_IN, SLOW_LOAD)
        self.element('#notes-count').click()
        self.wait_for(COUNTED, SLOW_LOAD, '1')
        self.assertEqual(self.js('return document.getElementById("notes-picture")'
                                 '.getAttribute("data-seen");'), 'yes')


if __name__ == '__main__':
    unittest.main()
