"""Clicks on generated links: pages, web addresses, scripts and languages."""

import time
import unittest

import browser


class TestLinks(browser.BrowserTestCase):
    fixture = 'links'

    def button(self, label):
        return self.driver.find_element(
            'xpath', '//div[contains(@class, "zu-button-link")][contains(., "%s")]' % label)

    def test_page_link(self):
        self.open('index.html')
        self.button('Contact').click()
        self.wait_for('return location.pathname === "/trelm_contact.html"')

    def test_web_link_opens_second_window(self):
        self.open('index.html')
        first = self.driver.current_window_handle
        self.element('a[onclick*="_blank"] span').click()
        end = time.time() + browser.LOAD_TIMEOUT
        while len(self.driver.window_handles) < 2 and time.time() < end:
            time.sleep(0.05)
        handles = self.driver.window_handles
        self.assertEqual(len(handles), 2)
        self.assertTrue(self.driver.current_url.endswith('/index.html'))
        second = [handle for handle in handles if handle != first][0]
        try:
            self.driver.switch_to.window(second)
            self.wait_for('return location.href.indexOf("trelm_contact.html?from=web") > 0')
        finally:
            self.driver.close()
            self.driver.switch_to.window(first)

    def test_script_only_link(self):
        self.open('index.html')
        self.element('a[onclick*="zuScriptRuns"] span').click()
        self.assertEqual(self.js('return document.zuScriptRuns'), 1)
        self.assertTrue(self.driver.current_url.endswith('/index.html'))

    def test_language_link(self):
        self.open('index.html')
        self.button('English').click()
        self.wait_for('return location.pathname === "/index_en.html"')
        self.wait_for('return Translator.m_lang === "en"')


if __name__ == '__main__':
    unittest.main()
