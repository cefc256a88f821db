/* Shop runtime of generated pages: the product window, the stock shown and
   checked, and the cart, which follows the visitor from page to page in a
   session cookie. Needs quillora_core.js (Translator, ZU_element, ZU_param,
   ZU_loadJson, ZU_loadScripts, ZU_loadFailed, ZU_onStart, ZU_libraryBusy,
   zuOnClick) and quillora_dialog.js
   (ZU_dialogs); the enlarged picture uses the lightbox (zuJSQuery.fancybox)
   when the page has it.

   Each product grid is a "zu-market" container whose class carries
   param[id(F) id_modif(M)]: F is the grid's folder, which holds the
   products' data "market-definition[_lang].js" (one JSON object) and
   pictures (on a protected page, the folder's address through the site's
   gate), M that file's version. Its ".zu-market-prod" blocks come in the order of the
   file's products. Stock comes from the site's "zu_global_market_stock.js".

   window.quilloraMarket.cart is the cart that the checkout builds on; a
   line is {comp, unid, vals: [a, b, c] (-1: no such option), title, opts
   (the option texts shown), price (of one article), weight, qty, stock
   (the id of the stock record the choice counts against, null for
   none)}. The cookie is the visitor's to change: the cart takes prices
   again from the products wherever their grid is on the page, keeps every
   page's quantities within the stock, and the order form's page prices
   the whole order again on the server.

   The shop's script is these files of this folder, which a page runs in
   this order: quillora_market.js (the site's settings, prices and the
   cart), quillora_market_products.js (products, stock and adding to the
   cart), quillora_market_windows.js (the product's and the cart's
   windows), quillora_market_grid.js (the grids and the cart links the
   page binds as it starts); then, once the visitor opens the checkout,
   quillora_market_order.js (the order's amounts, payments, countries and
   fields) and quillora_market_checkout.js (the order form). What one file
   gives those after it is in window.quilloraMarket.internal, which no
   other script relies on. */
(function () {
    "use strict";

    var market = window.quilloraMarket = window.quilloraMarket || {};
    var internal = market.internal = market.internal || {};

    var COOKIE = 'zu_market_cart';
    // Browsers keep about 4 KB per cookie; above this the cart is refused
    // rather than silently lost.
    var COOKIE_LIMIT = 3800;
    // The most articles of one line, as the order form's page takes them.
    var MAX_QUANTITY = 999;

    function tr(key) {
        return typeof Translator !== 'undefined' ? Translator.tr(key) : key;
    }

    /* The site's settings ("zu_site_global_settings.js"): currency, order
       form, payment types... Empty when the page has none. */
    market.settings = function () {
        return typeof CONST_ZU_GLOBAL_SETTINGS !== 'undefined' && CONST_ZU_GLOBAL_SETTINGS
            ? CONST_ZU_GLOBAL_SETTINGS : {};
    };

    /* ---- prices ---- */

    function roundHalfAway(value) {
        return value < 0 ? -Math.round(-value) : Math.round(value);
    }

    /* A price as the shop shows it: French digit grouping with a no-break
       space, the site's decimal symbol, the currency's sign before or
       after the number. */
    function formatPrice(value) {
        var settings = market.settings();
        var code = settings.currency_code !== undefined ? String(settings.currency_code) : '';
        var symbol = settings.currency_decimal_symbol !== undefined
            ? String(settings.currency_decimal_symbol) : '.';
        var sign = settings.currency_mnemonic !== undefined && settings.currency_mnemonic !== ''
            ? String(settings.currency_mnemonic) : code;
        var amount = Number(value);
        if (!isFinite(amount))
            amount = 0;
        var decimals = 2;
        if ((code === 'F CFA' || code === 'XPF') && amount === roundHalfAway(amount))
            decimals = 0;
        var fixed = Math.abs(amount).toFixed(decimals);
        var point = fixed.indexOf('.');
        var whole = point < 0 ? fixed : fixed.substring(0, point);
        var fraction = point < 0 ? '' : fixed.substring(point + 1);
        var grouped = '';
        while (whole.length > 3) {
            grouped = '\u00a0' + whole.substring(whole.length - 3) + grouped;
            whole = whole.substring(0, whole.length - 3);
        }
        grouped = whole + grouped;
        var negative = amount < 0 && Number(fixed) !== 0;
        var number = (negative ? '-' : '') + grouped + (fraction ? symbol + fraction : '');
        if (code === 'GBP' || code === 'USD')
            return sign + number;
        if (code === 'BRL')
            return sign + ' ' + number;
        return number + ' ' + sign;
    }

    /* ---- the cart ---- */

    function readCookie() {
        var cookies = document.cookie ? document.cookie.split(';') : [];
        for (var i = 0; i < cookies.length; ++i) {
            var cookie = cookies[i].replace(/^\s+/, '');
            if (cookie.indexOf(COOKIE + '=') === 0)
                return cookie.substring(COOKIE.length + 1);
        }
        return null;
    }

    function number(value, fallback) {
        var result = Number(value);
        return isFinite(result) ? result : fallback;
    }

    /* A line read from the cookie, or null when it is not one. */
    function cleanLine(line) {
        if (!line || typeof line !== 'object')
            return null;
        var qty = Math.min(Math.floor(number(line.qty, 0)), MAX_QUANTITY);
        if (qty < 1 || typeof line.unid !== 'string')
            return null;
        var vals = [-1, -1, -1];
        if (line.vals && line.vals.length === 3) {
            for (var i = 0; i < 3; ++i)
                vals[i] = Math.floor(number(line.vals[i], -1));
        }
        var opts = [];
        if (line.opts && typeof line.opts.length === 'number') {
            for (var k = 0; k < line.opts.length; ++k)
                opts.push(String(line.opts[k]));
        }
        return {
            comp: String(line.comp === undefined ? '' : line.comp),
            unid: line.unid,
            vals: vals,
            title: String(line.title === undefined ? '' : line.title),
            opts: opts,
            price: number(line.price, 0),
            weight: number(line.weight, 0),
            qty: qty,
            stock: typeof line.stock === 'string' ? line.stock : null
        };
    }

    var cart = market.cart = {
        /* The lines in the cookie; a damaged cookie reads as an empty cart. */
        lines: function () {
            var value = readCookie();
            if (!value)
                return [];
            var parsed;
            try {
                parsed = JSON.parse(decodeURIComponent(value));
            } catch (e) {
                return [];
            }
            var lines = [];
            if (parsed && typeof parsed.length === 'number') {
                for (var i = 0; i < parsed.length; ++i) {
                    var line = cleanLine(parsed[i]);
                    if (line)
                        lines.push(line);
                }
            }
            return lines;
        },

        /* Stores the lines for the rest of the session (every page of the
           site). False, and the cart unchanged, when they are too many for
           a cookie or the browser keeps no cookies. */
        save: function (lines) {
            var value = encodeURIComponent(JSON.stringify(lines || []));
            if (value.length > COOKIE_LIMIT)
                return false;
            document.cookie = COOKIE + '=' + value + '; path=/';
            if (readCookie() !== value)
                return false;
            cart.refreshFields();
            return true;
        },

        clear: function () {
            document.cookie = COOKIE + '=; path=/; expires=Thu, 01 Jan 1970 00:00:00 GMT';
            cart.refreshFields();
        },

        /* Number of articles. */
        count: function () {
            var lines = cart.lines();
            var total = 0;
            for (var i = 0; i < lines.length; ++i)
                total += lines[i].qty;
            return total;
        },

        subTotal: function () {
            var lines = cart.lines();
            var total = 0;
            for (var i = 0; i < lines.length; ++i)
                total += lines[i].price * lines[i].qty;
            return total;
        },

        weight: function () {
            var lines = cart.lines();
            var total = 0;
            for (var i = 0; i < lines.length; ++i)
                total += lines[i].weight * lines[i].qty;
            return total;
        },

        formatPrice: formatPrice,

        /* Every cart quantity field shows its first text, "%" replaced by
           the number of articles. */
        refreshFields: function () {
            var count = String(cart.count());
            var fields = document.querySelectorAll('.zu-market-cart-quantity-field');
            for (var i = 0; i < fields.length; ++i) {
                var field = fields[i];
                var template = field.getAttribute('data-zu-cart-text');
                if (template === null) {
                    template = field.textContent;
                    field.setAttribute('data-zu-cart-text', template);
                }
                field.textContent = template.split('%').join(count);
            }
        },

        /* Whether this browser keeps the cart: a cookie written can be read
           back. */
        usable: function () {
            var probe = 'zu_market_probe=1';
            document.cookie = probe + '; path=/';
            var kept = (document.cookie || '').indexOf(probe) >= 0;
            document.cookie = probe + '; path=/; expires=Thu, 01 Jan 1970 00:00:00 GMT';
            return kept;
        }
    };

    // For the shop's files after this one.
    internal.tr = tr;
    internal.number = number;
    internal.formatPrice = formatPrice;
    internal.MAX_QUANTITY = MAX_QUANTITY;
}());
