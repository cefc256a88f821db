"""Hover looks, roll-over and reflection, gradients and scrolling texts."""

import time
import unittest

import browser


class TestEffects(browser.BrowserTestCase):
    fixture = 'effects'

    def setUp(self):
        super().setUp()
        self.open('index.html')

    def test_button_hover(self):
        outer = self.driver.find_element(
            'xpath', '//div[contains(@class, "zu-button-link")][contains(., "Hover")]')
        body = outer.find_element('css selector', '.zu-button')
        label = outer.find_element('css selector', '.zu-but-txt')
        picture = outer.find_element('css selector', '.zu-button img')
        inner = outer.find_element('css selector', '.zuButInner')

        def look():
            return (self.computed(body, 'border-top-color'), self.computed(label, 'color'),
                    self.computed(label, 'text-decoration-line'),
                    self.computed(inner, 'border-top-color'), picture.get_attribute('src'))

        before = look()
        self.assertEqual(before[:4], ('rgb(0, 0, 0)', 'rgb(0, 0, 0)', 'none',
                                      'rgb(255, 255, 255)'))
        self.assertFalse(before[4])
        self.hover(outer)
        border, colour, decoration, inner_border, source = look()
        self.assertEqual((border, colour, decoration, inner_border),
                         ('rgb(255, 0, 0)', 'rgb(0, 255, 0)', 'underline', 'rgb(0, 0, 255)'))
        self.assertIn('picto.png', source)
        self.wait_for('return arguments[0].complete && arguments[0].naturalWidth === 32',
                      5, picture)
        self.leave()
        self.assertEqual(look(), before)

    def test_button_hover_gradient(self):
        outer = self.driver.find_element(
            'xpath', '//div[contains(@class, "zu-button-link")][contains(., "Shade")]')
        body = outer.find_element('css selector', '.zu-button')
        before = self.computed(body, 'background-image')
        self.hover(outer)
        during = self.computed(body, 'background-image')
        self.assertTrue(during.startswith('linear-gradient('), during)
        self.assertIn('rgb(255, 255, 255) 40%', during)
        self.assertIn('rgb(0, 0, 255)', during)
        self.leave()
        self.assertEqual(self.computed(body, 'background-image'), before)

    def test_button_hover_picture(self):
        outer = self.driver.find_element(
            'xpath', '//div[contains(@class, "zu-button-link")][contains(., "Picture")]')
        body = outer.find_element('css selector', '.zu-button')
        self.assertEqual(self.computed(body, 'background-image'), 'none')
        self.hover(outer)
        self.assertIn('over.png', self.computed(body, 'background-image'))
        self.assertEqual(self.computed(body, 'background-size'), '160px 50px')
        self.leave()
        self.assertEqual(self.computed(body, 'background-image'), 'none')

    def test_rollover(self):
        image = self.element('img.zu-img[class*="over("]')
        self.assertIn('normal.png', image.get_attribute('src'))
        self.hover(image)
        self.assertIn('over.png', image.get_attribute('src'))
        self.leave()
        self.assertIn('normal.png', image.get_attribute('src'))

    def test_reflection(self):
        image = self.element('img.zu-img.reflect')
        self.assertNotEqual(self.computed(image, '-webkit-box-reflect'), 'none')
        plain = self.element('img.zu-img[class*="over("]')
        self.assertEqual(self.computed(plain, '-webkit-box-reflect'), 'none')

    def test_gradient(self):
        zone = self.element('.zu-bg-gradient[class*="grad(60 50 140 50"]')
        # The page's script drew it with a standard gradient, stops at the
        # two end points.
        self.assertEqual(self.computed(zone, 'background-image'),
                         'linear-gradient(90deg, rgb(255, 0, 0) 60px, rgb(0, 0, 255) 140px)')
        width, height, pixel = browser.png_pixels(zone.screenshot_as_png)
        self.assertEqual((width, height), (200, 100))
        left = pixel(2, height // 2)
        right = pixel(width - 3, height // 2)
        self.assertGreater(left[0], 200)
        self.assertLess(left[2], 50)
        self.assertGreater(right[2], 200)
        self.assertLess(right[0], 50)
        # The middle of the run from x 60 to x 140 is half way.
        middle = pixel(100, height // 2)
        self.assertLess(abs(middle[0] - middle[2]), 40)

    def test_marquees(self):
        def places():
            return self.js(
                'return zuJSQuery(".zu-textmarquee").map(function () {'
                '  var box = this.getAttribute("class").indexOf("orientation(1)") >= 0'
                '      ? "across" : "up";'
                '  var r = zuJSQuery(this).children("div")[0].getBoundingClientRect();'
                '  return [[box, r.left, r.top]]; }).get();')

        before = {name: (x, y) for name, x, y in places()}
        self.assertEqual(sorted(before), ['across', 'up'])
        time.sleep(1.5)
        after = {name: (x, y) for name, x, y in places()}
        # 40 pixels a second: about 60 pixels in 1.5 s.
        self.assertLess(after['across'][0], before['across'][0] - 30)
        self.assertEqual(after['across'][1], before['across'][1])
        self.assertLess(after['up'][1], before['up'][1] - 30)
        self.assertEqual(after['up'][0], before['up'][0])


if __name__ == '__main__':
    unittest.main()
