"""Promotional codes as buyers paste them, on the published "checkout"
shop served by php-cli: a code is written of Latin letters, digits, "_"
and "-" only, so a space a flyer groups it with, or a character a page or
a mail left in the copied text (a zero-width space, a soft hyphen), is no
part of it. The shop's codes are SUMMER (10 %) and FIX (5)."""

import browser
from test_typed_codes import CodeSteps


class TestPastedCodes(CodeSteps, browser.BrowserTestCase):
    fixture = 'checkout'
    publish = True
    server = 'php'
    php_settings = ('error_reporting=-1',)

    def test_a_pasted_code_is_taken_as_shown(self):
        euro = ' \u20ac'
        rows = [
            # Grouped as a flyer prints it.
            ('SUM MER', '1.20'),
            ('F I X', '5.00'),
            # Copied from a web page or a mail.
            ('SUMMER\u200b', '1.20'),
            ('\u200bfix', '5.00'),
            ('SUM\u00adMER', '1.20'),
            ('\ufefffix\u2060', '5.00'),
        ]
        for typed, promotion in rows:
            with self.subTest(typed=typed):
                refused, shown, printed, mails = self.order_with(typed)
                self.assertFalse(refused, 'the form refused a code the shop has')
                self.assertEqual(shown.get('promotion'), promotion + euro)
                self.assertNotIn('This order was not taken', printed['text'])
                self.assertEqual(printed['amounts'], shown)
                self.assertEqual(len(mails), 2)


if __name__ == '__main__':
    import unittest
    unittest.main()
