"""The order form offers the countries the shop's settings name, as their
Countries page says (tests/market/options/tst_checkoutcountries.cpp shows
the page's line for the same settings): the countries listed first, then
those the shop sells to in the order they were added; every country when
both lists are empty.

The fixture shops (shopfixtures.cpp, "countries_*"): one tea pot at 12 EUR,
check payments, no default country; the countries as each class says."""

import browser

CHOOSE = 'Choose your country'


class CountriesCase(browser.BrowserTestCase):
    publish = True

    def offered(self):
        """Opens the order form as a buyer does: [code, name] of each
        country its list offers, after its empty first choice."""
        self.add_the_product()
        self.element('#zu-dialog-main .zu-market-checkout').click()
        self.wait_for('return !!document.getElementById("zu-checkout-ship_country")')
        options = self.js('return Array.prototype.map.call('
                          '  document.getElementById("zu-checkout-ship_country").options,'
                          '  function (o) { return [o.value, o.text]; });')
        self.assertEqual(options[0], ['', CHOOSE])
        return options[1:]


class TestShippedDefaults(CountriesCase):
    # France, the United States and Canada listed first, nothing else.
    fixture = 'countries_shipped'

    def test_three_countries(self):
        self.assertEqual(self.offered(), [['FR', 'France'], ['US', 'United States'],
                                          ['CA', 'Canada']])


class TestSoldToList(CountriesCase):
    # France listed first; sold to the United Kingdom, Ireland and Germany.
    fixture = 'countries_sold_to'

    def test_first_then_sold_to(self):
        self.assertEqual(self.offered(), [['FR', 'France'], ['GB', 'United Kingdom'],
                                          ['IE', 'Ireland'], ['DE', 'Germany']])


class TestBothListsEmpty(CountriesCase):
    fixture = 'countries_none'

    def test_every_country(self):
        offered = self.offered()
        known = self.js('return CONST_ZU_COUNTRIES.codes')
        codes = [code for code, _ in offered]
        self.assertEqual(sorted(codes), sorted(known))
        self.assertEqual(len(set(codes)), len(codes))
        self.assertIn(['GB', 'United Kingdom'], offered)
        self.assertGreater(len(codes), 200)
