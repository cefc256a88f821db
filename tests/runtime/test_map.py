"""The map component of a published page for a visitor whose browser cannot
reach the map service (no network here: the browser resolves no host but
127.0.0.1): the box shows the map's address and the page runs on without a
script error."""

import unittest

import browser

BOX = 'document.querySelector("[id^=zu-gmap-]")'


class TestMapWithoutService(browser.BrowserTestCase):
    fixture = 'map'

    def drop_service_notice(self):
        """Chromium's own note that the service's script could not be
        fetched: the network's failure, not the page's. Nothing else goes."""
        self.take_log()
        service = 'https://maps.googleapis.com/maps/api/js'
        self.log = [entry for entry in self.log
                    if not (entry.get('message', '').startswith(service)
                            and 'net::ERR_' in entry.get('message', ''))]

    def test_address_is_shown(self):
        self.open('index.html')
        self.drop_service_notice()
        address = self.element('[id^=zu-gmap-] .zu-map-address')
        self.assertTrue(address.is_displayed())
        self.assertEqual(address.text, 'Acme Bakery & Sons\n12 rue du <Pain>, 75011 Paris')
        # In the box, which keeps the map's place on the page and its size.
        box = self.js('var r = %s.getBoundingClientRect();'
                      'var page = document.getElementById("ov-global-layer").getBoundingClientRect();'
                      'return [r.left - page.left, r.top - page.top, r.width, r.height];' % BOX)
        self.assertEqual(box, [40, 60, 400, 300])
        inner = self.js('var r = arguments[0].getBoundingClientRect();'
                        'var b = %s.getBoundingClientRect();'
                        'return [r.left - b.left, r.top - b.top, r.width, r.height];' % BOX, address)
        self.assertEqual(inner, [0, 0, 400, 300])
        self.assertEqual(self.js('return typeof google'), 'undefined')

    def test_page_runs_on(self):
        self.open('index.html')
        # Every handler of the load event, the map's among them, has run.
        self.wait_for('var n = performance.getEntriesByType("navigation")[0];'
                      'return !!n && n.loadEventEnd > 0')
        self.drop_service_notice()
        # No script error: the console has nothing severe left.
        self.assertEqual(self.severe_entries(), [])


if __name__ == '__main__':
    unittest.main()
