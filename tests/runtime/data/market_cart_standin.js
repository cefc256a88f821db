/* For the checkout's tests: the least cart and settings access the shop
   script gives the checkout, where the page's own shop script has none yet.
   The cart is the session cookie "zu_market_cart". */
(function () {
    var market = window.quilloraMarket = window.quilloraMarket || {};
    if (typeof market.settings !== 'function') {
        market.settings = function () {
            return typeof CONST_ZU_GLOBAL_SETTINGS !== 'undefined' ? CONST_ZU_GLOBAL_SETTINGS : {};
        };
    }
    if (market.cart)
        return;
    var name = 'zu_market_cart';
    var sum = function (of) {
        var lines = market.cart.lines();
        var total = 0;
        for (var i = 0; i < lines.length; ++i)
            total += of(lines[i]);
        return total;
    };
    market.cart = {
        lines: function () {
            var match = new RegExp('(?:^|; )' + name + '=([^;]*)').exec(document.cookie);
            if (!match || !match[1])
                return [];
            try {
                return JSON.parse(decodeURIComponent(match[1])) || [];
            } catch (e) {
                return [];
            }
        },
        save: function (lines) {
            document.cookie = name + '=' + encodeURIComponent(JSON.stringify(lines)) + '; path=/';
        },
        clear: function () {
            document.cookie = name + '=; path=/; expires=Thu, 01 Jan 1970 00:00:00 GMT';
        },
        count: function () {
            return sum(function (line) { return Number(line.qty) || 0; });
        },
        subTotal: function () {
            return sum(function (line) { return (Number(line.price) || 0) * (Number(line.qty) || 0); });
        },
        weight: function () {
            return sum(function (line) { return (Number(line.weight) || 0) * (Number(line.qty) || 0); });
        },
        formatPrice: function (value) {
            return Number(value).toFixed(2) + ' EUR';
        },
        refreshFields: function () {}
    };
}());
