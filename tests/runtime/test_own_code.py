"""The author's own code in a page's code block, which calls jQuery while
the page is read: on a page whose scripts wait for its first paint, it
waits for the runtime and then does what it does on a page that reads the
runtime with its head, in the same order; while the scripts are held, the
page shows and the code has not run.

The fixture's two pages hold the same code (a script file, scripts that
call jQuery, write into the page and ask for the document's and the
window's load events, a picture's handler), each step saying what it did
in zuOrder; the home page's scripts wait, those of the page with its own
head code come with its head. A second block reads a script file of the
site's, then defines the function a button's script calls, and shows a
note: an early click on that button waits for the function, and where
the page's scripts fail, the blocks' markup still shows. A third asks for
the events a page being read gives (the window's load, the document's
state, jQuery's load) and calls the second's function."""

import unittest

from selenium.webdriver.support.ui import WebDriverWait

import browser
from test_early_clicks import ALL_GIVEN_BACK, FIRST_SCRIPT, RUNTIME_IN, WaitingPages

# What the code says it did, in its order, on a page being read.
ORDER = ['file', 'script function', 'written', 'after the writing', 'read', 'load']
DONE = 'return window.zuOrder !== undefined && zuOrder.indexOf("load") !== -1'
# The author's script file that the second block reads.
LATE_FILE = 'own_late.js'
# The button's script, which the second block defines, ran once.
COUNTED_ONCE = 'return document.body.getAttribute("data-own") === "1"'
# What the third block is given, each once: the second block's function,
# the window's load as it listens for it, the document's state complete
# (listened for, and as its handler), jQuery's load, and the document read.
PATTERNS = ['second function', 'window load', 'complete', 'complete set', 'jQuery load',
            'read']
PATTERNS_GIVEN = ('return window.zuPatterns !== undefined'
                  ' && zuPatterns.length >= %d' % len(PATTERNS))
# What the code wrote stands where the script that wrote it stood.
WRITTEN = ('var w = document.getElementById("written");'
           ' return w ? [w.textContent, w.previousElementSibling.tagName] : null;')


class OwnCode(WaitingPages):
    fixture = 'own_code'

    def test_the_code_does_what_it_does_on_a_page_being_read(self):
        for page, waiting in (('index_en.html', True), ('trelm_head_en.html', False)):
            with self.subTest(page=page):
                self.driver.get(self.url(page))
                self.wait_for(DONE)
                self.assertEqual(self.js('return window.ZU_pageLater !== undefined;'), waiting)
                # Once: a late event is given to the code once, not again.
                self.wait_for(RUNTIME_IN)
                self.wait_for('return window.zuReady === true')
                self.assertEqual(self.js('return zuOrder;'), ORDER)
                self.assertEqual(self.js(WRITTEN), ['Written', 'SCRIPT'])
                self.wait_for('return document.getElementById("seen")'
                              '.getAttribute("data-seen") === "yes"')
                self.new_visitor()

    def test_the_events_past_reach_the_code_once(self):
        # What the third block is given on a page being read (its scripts
        # with its head) and on one whose scripts wait: the same, once.
        given = {}
        for page in ('trelm_head_en.html', 'index_en.html'):
            self.driver.get(self.url(page))
            self.wait_for(RUNTIME_IN)
            self.wait_for(PATTERNS_GIVEN)
            self.wait_for(ALL_GIVEN_BACK)
            given[page] = self.js('return zuPatterns;')
            self.new_visitor()
        self.assertEqual(sorted(given['trelm_head_en.html']), sorted(PATTERNS))
        self.assertEqual(sorted(given['index_en.html']), sorted(PATTERNS))

    def test_the_code_waits_for_the_runtime(self):
        self.gate.hold(FIRST_SCRIPT)
        self.driver.get(self.url('index_en.html'))
        self.gate.wait_for(FIRST_SCRIPT, browser.LOAD_TIMEOUT)
        # The page shows, the code has not run, and nothing failed.
        self.assertIn('Opening hours', self.js('return document.body.innerText;'))
        self.assertEqual(self.js('return [window.zuOrder === undefined,'
                                 ' !!document.getElementById("seen")];'), [True, False])
        self.gate.release()
        self.wait_for(DONE)
        self.assertEqual(self.js('return zuOrder;'), ORDER)

    def test_an_early_call_waits_for_the_function_the_code_defines(self):
        # Clicked while every script is held; the runtime then comes, but
        # the author's file before the function's definition is late.
        self.gate.hold(FIRST_SCRIPT, LATE_FILE)
        self.driver.get(self.url('index_en.html'))
        self.gate.wait_for(FIRST_SCRIPT, browser.LOAD_TIMEOUT)
        self.act('pointer', self.element('[onclick*="zuOwnCount"]'))
        self.gate.let_through(FIRST_SCRIPT)
        self.wait_for(RUNTIME_IN)
        self.gate.wait_for(LATE_FILE, browser.LOAD_TIMEOUT)
        self.assertIsNone(self.js('return document.body.getAttribute("data-own");'))
        self.gate.let_through(LATE_FILE)
        self.wait_for(COUNTED_ONCE)
        self.wait_for('return !ZU_pageLoader.keeping')
        self.assertEqual(self.js('return [typeof zuOwnCount, window.zuOwnLate];'),
                         ['function', True])
        # Once: not again when the function came.
        self.assertTrue(self.js(COUNTED_ONCE))

    def test_a_form_sent_to_another_window_leaves_the_code_waiting(self):
        # A form of the author's that opens in another window, sent while
        # the scripts are held: its window opens at once, and the blocks
        # still wait for the runtime, then run as they do on any visit.
        for how in ('pointer', 'enter'):
            with self.subTest(sent_by=how):
                page = None
                try:
                    self.gate.hold(FIRST_SCRIPT)
                    self.driver.get(self.url('index_en.html'))
                    self.gate.wait_for(FIRST_SCRIPT, browser.LOAD_TIMEOUT)
                    self.wait_for('return !!ZU_pageLoader.leave')
                    page = self.driver.current_window_handle
                    held = self.js('return document.querySelectorAll("[data-zu-code]").length;')
                    self.js('var f = document.createElement("form");'
                            ' f.action = "trelm_head_en.html"; f.target = "_blank";'
                            ' f.innerHTML = \'<input name="q" value="tea"><button>Go</button>\';'
                            ' document.body.insertBefore(f, document.body.firstChild);')
                    self.act(how, self.element('form[target] ' +
                                               ('button' if how == 'pointer' else 'input')))
                    WebDriverWait(self.driver, browser.LOAD_TIMEOUT).until(
                        lambda driver: len(driver.window_handles) == 2)
                    self.assertEqual(
                        self.js('return [document.querySelectorAll("[data-zu-code]").length,'
                                ' window.zuOrder === undefined];'), [held, True])
                    self.gate.release()
                    self.wait_for(DONE)
                    self.assertEqual(self.js('return zuOrder;'), ORDER)
                finally:
                    if page:
                        for handle in self.driver.window_handles:
                            if handle != page:
                                self.driver.switch_to.window(handle)
                                self.driver.close()
                        self.driver.switch_to.window(page)
                    self.new_visitor()

    def test_the_code_shows_when_the_scripts_fail(self):
        # Every script refused (a blocker, a lost connection), or jQuery
        # alone (a blocker's list): what the blocks hold still shows, once.
        for refused in ((), (FIRST_SCRIPT,)):
            with self.subTest(refused=refused):
                self.gate.hold_scripts()
                self.driver.get(self.url('index_en.html'))
                self.gate.wait_for(FIRST_SCRIPT, browser.LOAD_TIMEOUT)
                if refused:
                    self.gate.release()
                    self.gate.refuse(*refused)
                else:
                    self.gate.refuse()
                self.wait_for('return !ZU_pageLoader.keeping')
                self.wait_for('return !!document.getElementById("own-note")'
                              ' && !!document.getElementById("seen")')
                self.assertEqual(self.js('return [document.querySelectorAll("[data-zu-code]").length,'
                                         ' document.querySelectorAll("#own-note").length];'),
                                 [0, 1])
                self.new_visitor()
        # The picture's handler and the page's start call jQuery, which
        # never came.
        self.forget_entries('status of 404')
        self.forget_entries('zuJSQuery is not')

    def test_the_code_shows_where_no_script_runs(self):
        # Scripts turned off, as a blocker of every script does: the
        # blocks' markup shows as written, once.
        self.driver.execute_cdp_cmd('Emulation.setScriptExecutionDisabled', {'value': True})
        try:
            self.driver.get(self.url('index_en.html'))
            root = self.driver.execute_cdp_cmd('DOM.getDocument', {})['root']['nodeId']
            found = {selector: len(self.driver.execute_cdp_cmd(
                         'DOM.querySelectorAll', {'nodeId': root, 'selector': selector})['nodeIds'])
                     for selector in ('#own-note', '#seen', '[onclick*="zuOwnCount"]')}
        finally:
            self.driver.execute_cdp_cmd('Emulation.setScriptExecutionDisabled', {'value': False})
        self.assertEqual(found, {'#own-note': 1, '#seen': 1, '[onclick*="zuOwnCount"]': 1})


if __name__ == '__main__':
    unittest.main()
