"""The bench itself: script errors of a page fail the test, and the
fixture pages, previewed and published, have none."""

import unittest

import browser


class TestFailingPage(browser.BrowserTestCase):
    fixture = 'broken'

    def test_script_error_fails(self):
        self.open('index.html')
        with self.assertRaises(AssertionError) as failure:
            self.assertNoSevere()
        self.assertIn('zuNoSuchFunction', str(failure.exception))
        self.forget_entries('zuNoSuchFunction')


class TestPublishedPages(browser.BrowserTestCase):
    fixture = 'links'
    publish = True

    def test_pages_load_cleanly(self):
        for page in ('index.html', 'index_en.html', 'trelm_contact.html',
                     'trelm_contact_en.html'):
            with self.subTest(page=page):
                self.open(page)
                self.assertNoSevere()
                self.assertTrue(self.js('return ZU_started'))


if __name__ == '__main__':
    unittest.main()
