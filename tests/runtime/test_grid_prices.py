"""What the shop's grid says a product costs, as its window and the cart
charge it: its price where every choice costs the same, else the least
price of its choices, "from" it in the page's language; nothing of a price
no choice costs.

The fixture (shopfixtures.cpp, "option_prices"): one grid of five products
on a site French first and English second, in euros with a decimal
comma."""

import browser

# Each block's title and the price it shows.
GRID = ('return Array.prototype.map.call(document.querySelectorAll(".zu-market-prod"),'
        '  function (block) {'
        '    var price = block.querySelector(".zu-market-prod-price");'
        '    return [block.querySelector(".zu-market-prod-title").textContent,'
        '            price ? price.textContent : null]; });')

# The prices a visitor is charged for each choice of the product's window.
CHOICES = ('var product = quilloraMarket.internal.definitions[Object.keys('
           '    quilloraMarket.internal.definitions)[0]][arguments[0]];'
           'var prices = [];'
           'var count = product.hasOptions() ? product.values(0).length : 1;'
           'for (var k = 0; k < count; ++k)'
           '  prices.push(product.price(product.normalized([k, -1, -1])));'
           'return prices;')


class TestGridPrices(browser.BrowserTestCase):
    fixture = 'option_prices'
    publish = True

    def test_the_least_price_of_the_choices(self):
        rows = [
            ('index.html', [['Case', '\u00e0 partir de 57,00 \u20ac'], ['Glass', '4,00 \u20ac'],
                            ['Box', '\u00e0 partir de 8,00 \u20ac'],
                            ['Pack', '\u00e0 partir de 20,00 \u20ac'],
                            ['Bottle', '15,00 \u20ac']]),
            ('index_en.html', [['Case', 'from 57,00 \u20ac'], ['Glass', '4,00 \u20ac'],
                               ['Box', 'from 8,00 \u20ac'], ['Pack', 'from 20,00 \u20ac'],
                               ['Bottle', '15,00 \u20ac']]),
        ]
        for page, shown in rows:
            with self.subTest(page=page):
                self.open(page)
                self.assertEqual(self.js(GRID), shown)

    def test_the_window_charges_what_the_grid_says(self):
        self.open('index_en.html')
        self.wait_for('return document.querySelectorAll(".zu-market-prod.zu-market-ready")'
                      '.length === 5')
        for index, charged in enumerate([[57, 108], [4], [8, 9.5], [20, 30], [15, 15]]):
            with self.subTest(product=index):
                self.assertEqual(self.js(CHOICES, index), charged)
