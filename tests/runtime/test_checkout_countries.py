"""The order form offers the countries the shop sells to and no other, as
its Countries page says (tests/market/options/tst_checkoutcountries.cpp
shows the page's line for the same settings): those listed first among
them first, then the others in the order they were added; those listed
first when it names none it sells to; every country when both lists are
empty.

The fixture shops (shopfixtures.cpp, "countries_*"): one tea pot at 12 EUR,
check payments, no default country, on a site French first and English
second; the countries as each class says."""

import browser

CHOOSE = 'Choose your country'


class CountriesCase(browser.BrowserTestCase):
    publish = True

    def offered(self, page_script=None):
        """Opens the order form as a buyer does: [code, name] of each
        country its list offers, after its empty first choice. page_script
        runs on the page before."""
        self.add_the_product()
        if page_script:
            self.js(page_script)
        self.element('#zu-dialog-main .zu-market-checkout').click()
        self.wait_for('return !!document.getElementById("zu-checkout-ship_country")')
        options = self.js('return Array.prototype.map.call('
                          '  document.getElementById("zu-checkout-ship_country").options,'
                          '  function (o) { return [o.value, o.text]; });')
        self.assertEqual(options[0], ['', CHOOSE])
        return options[1:]


class TestNewShop(CountriesCase):
    # A new shop of a French site, its countries as it starts.
    fixture = 'countries_new_shop'

    def test_the_site_country_alone(self):
        self.assertEqual(self.offered(), [['FR', 'France']])


class TestChosenInTheDialog(CountriesCase):
    # A new shop whose owner chose Portugal, Spain, the United Kingdom and
    # Switzerland in the settings dialog.
    fixture = 'countries_chosen'

    def test_those_four_alone(self):
        self.assertEqual(sorted(self.offered()),
                         [['CH', 'Switzerland'], ['ES', 'Spain'], ['GB', 'United Kingdom'],
                          ['PT', 'Portugal']])


class TestOldCachedPage(CountriesCase):
    # The shop of TestChosenInTheDialog, on a page a visitor's browser kept
    # from before the order's texts had a file of their own, with the
    # site's files of now: its checkout names no such file, and the site's
    # messages hold no countries.
    fixture = 'countries_chosen'
    OLD_LIST = ('ZU_marketCheckoutFiles = ZU_marketCheckoutFiles.filter(function (f) {'
                ' return f.indexOf("zu_market_order_messages_") === -1; });')

    def test_its_checkout_names_the_countries(self):
        self.assertEqual(sorted(self.offered(self.OLD_LIST)),
                         [['CH', 'Switzerland'], ['ES', 'Spain'], ['GB', 'United Kingdom'],
                          ['PT', 'Portugal']])


class TestSoldToList(CountriesCase):
    # France listed first; sold to the United Kingdom, Ireland and Germany.
    fixture = 'countries_sold_to'

    def test_listed_first_adds_none(self):
        self.assertEqual(self.offered(), [['GB', 'United Kingdom'], ['IE', 'Ireland'],
                                          ['DE', 'Germany']])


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
