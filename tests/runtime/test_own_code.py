"""The author's own code in a page's code block, which calls jQuery while
the page is read: on a page whose scripts wait for its first paint, it
waits for the runtime and then does what it does on a page that reads the
runtime with its head, in the same order; while the scripts are held, the
page shows and the code has not run.

The fixture's two pages hold the same code (a script file, scripts that
call jQuery, write into the page and ask for the document's and the
window's load events, a picture's handler), each step saying what it did
in zuOrder; the home page's scripts wait, those of the page with its own
head code come with its head."""

import unittest

import browser
from test_early_clicks import FIRST_SCRIPT, RUNTIME_IN, WaitingPages

# What the code says it did, in its order, on a page being read.
ORDER = ['file', 'script function', 'written', 'after the writing', 'read', 'load']
DONE = 'return window.zuOrder !== undefined && zuOrder.indexOf("load") !== -1'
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


if __name__ == '__main__':
    unittest.main()
