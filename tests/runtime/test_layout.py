"""The page itself on load: its global layer and where its background sits."""

import unittest

import browser


class TestLayout(browser.BrowserTestCase):
    fixture = 'layout'

    def tearDown(self):
        browser._fix_viewport(self.driver)
        super().tearDown()

    def layer(self):
        return self.js('var r = document.getElementById("ov-global-layer")'
                       '.getBoundingClientRect(); return [r.left, r.width, r.height];')

    def background(self):
        return self.js('var s = getComputedStyle(document.body);'
                       'return [s.backgroundPositionX, s.backgroundPositionY];')

    def test_global_layer(self):
        self.open('index.html')
        self.assertEqual(self.js('return window.innerWidth'), browser.WINDOW_WIDTH)
        left, width, height = self.layer()
        self.assertEqual((left, width), (200, 800))
        # At least as tall as the page, which its 380 pixel high zone makes
        # taller than the least height of 200; its own content (placed
        # components only) gives it no height.
        page_height = self.js('return document.quilor_height_page')
        self.assertGreaterEqual(page_height, 379)
        self.assertEqual(height, page_height)
        self.assertEqual(self.js('return OV_onload_ZU.runs'), 1)

    def test_background_follows_the_page(self):
        self.open('index.html')
        self.assertEqual(self.background(), ['200px', '0px'])
        # The window narrows: the centred page and its background move.
        self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': 1000, 'height': browser.WINDOW_HEIGHT,
            'deviceScaleFactor': 1, 'mobile': False})
        self.wait_for('return getComputedStyle(document.body).backgroundPositionX === "100px"')
        self.assertEqual(self.layer()[0], 100)

    def test_background_placements(self):
        for page, expected in (('trelm_window.html', ['0px', '0px']),
                               ('trelm_centre.html', ['50%', '0%'])):
            with self.subTest(page=page):
                self.open(page)
                self.assertEqual(self.background(), expected)


if __name__ == '__main__':
    unittest.main()
