/* The shop's order in figures and lists: shipping, tax, promotion and
   total for the chosen country, the accepted payments, the countries, the
   fields of an address and the order's number, as the order form
   (quillora_market_checkout.js) shows and posts them. Reads the site's
   shop settings through window.quilloraMarket.settings(), and the order's
   texts and the countries in the page's language
   (zu_market_order_messages_<language>.js: CONST_ZU_ORDER_TR,
   CONST_ZU_COUNTRIES), which the checkout fetches before it; needs
   quillora_core.js (Translator, ZU_md5). Builds on quillora_market.js. */
(function () {
    "use strict";

    var market = window.quilloraMarket;
    var internal = market.internal;
    var tr = internal.tr;

    if (typeof CONST_ZU_ORDER_TR !== 'undefined' && typeof ZU_loadMessages === 'function')
        ZU_loadMessages(CONST_ZU_ORDER_TR);

    function hasText(key) {
        return typeof Translator !== 'undefined'
            && Object.prototype.hasOwnProperty.call(Translator.m_messages, key);
    }

    function settings() {
        var value = typeof market.settings === 'function' ? market.settings() : null;
        return value && typeof value === 'object' ? value : {};
    }

    function list(value) {
        return Object.prototype.toString.call(value) === '[object Array]' ? value : [];
    }

    function contains(values, value) {
        for (var i = 0; i < values.length; ++i) {
            if (values[i] === value)
                return true;
        }
        return false;
    }

    /* Whether the shop's currency is one of those PayPal takes in whole
       units alone (yen, forint, Taiwan dollar): the shop then prices,
       totals and charges whole units, as the printed order does. */
    function wholeUnits() {
        return contains(['HUF', 'JPY', 'TWD'], String(settings().currency_code));
    }

    /* Amounts are kept in cents (0.285 is 0.29, not 0.28), in whole units
       in a currency of whole units (2.5 is 3), as the cart shows them
       (quillora_market.js); this file keeps its own, since a page loaded
       before may fetch it beside an earlier quillora_market.js. */
    function rounded(value) {
        var number = Number(value);
        if (!isFinite(number))
            return 0;
        var scale = wholeUnits() ? 1 : 100;
        return Math.round(Number((number * scale).toFixed(6))) / scale;
    }

    /* An amount as the order is posted: two decimals in every currency. */
    function amountText(value) {
        return rounded(value).toFixed(2);
    }

    /* The sub total of the cart's lines: each its rounded price times its
       quantity, as the order's lines show them. */
    function linesTotal(lines) {
        var total = 0;
        lines = list(lines);
        for (var i = 0; i < lines.length; ++i) {
            var line = lines[i] || {};
            total += rounded(line.price) * (Number(line.qty) || 0);
        }
        return total;
    }

    /* The price of the largest step whose start is at most measure; 0
       without such a step. */
    function stepPrice(steps, measure) {
        var best = null;
        steps = list(steps);
        for (var i = 0; i < steps.length; ++i) {
            var start = Number(steps[i] && steps[i].v);
            var price = Number(steps[i] && steps[i].p);
            if (!isFinite(start) || !isFinite(price) || start > measure)
                continue;
            if (best === null || start >= best.start)
                best = { start: start, price: price };
        }
        return best ? best.price : 0;
    }

    /* The first rule of a per-country list ({c: [codes], ...}) naming code. */
    function countryRule(rules, code) {
        rules = list(rules);
        for (var i = 0; i < rules.length; ++i) {
            if (rules[i] && contains(list(rules[i].c), code))
                return rules[i];
        }
        return null;
    }

    /* The value of the promotional code typed, null when the shop knows no
       such code. The page only holds the digests of the site's salt
       followed by the upper-cased code. */
    function promotionValue(code) {
        var shop = settings();
        var codes = shop.list_promo_codes;
        // No code holds a space or an invisible mark: the spaces a flyer
        // groups it with, and the zero-width space, soft hyphen, word joiner
        // or byte order mark a copied text keeps, are no part of it.
        code = String(code || '').replace(/[\s\u00ad\u200b\u2060]+/g, '');
        if (!code || !codes)
            return null;
        // The letters as keyboards give them: the full-width forms of an
        // East Asian input method are the Latin ones, the dotted capital I
        // of a Turkish keyboard is I. The digest reads a letter outside
        // Latin-1 as "?", which matches any other: no code the shop can
        // have holds one, nor "?".
        var upper = code.replace(/[\uff01-\uff5e]/g, function (wide) {
            return String.fromCharCode(wide.charCodeAt(0) - 0xfee0);
        }).toUpperCase().replace(/\u0130/g, 'I');
        if (/[^\x00-\x3e\x40-\xff]/.test(upper))
            return null;
        var salt = shop.promo_codes_salt !== undefined ? String(shop.promo_codes_salt) : '';
        var digest = ZU_md5(salt + upper);
        codes = list(codes);
        for (var i = 0; i < codes.length; ++i) {
            if (codes[i] && codes[i].c === digest)
                return String(codes[i].v);
        }
        return null;
    }

    /* "10%" is a share of the sub total (at most all of it), "5" an amount. */
    function promotionAmount(value, subTotal) {
        if (value === null)
            return 0;
        var share = value.indexOf('%') >= 0;
        var number = parseFloat(value.replace(/%/g, ''));
        if (!isFinite(number) || number < 0)
            return 0;
        return share ? subTotal * Math.min(number, 100) / 100 : number;
    }

    /* Shipping, promotion, tax and total of an order. input: subTotal,
       weight, country (code), pickUp, promotion (the code's value or null). */
    function totals(input) {
        var shop = settings();
        var subTotal = rounded(input.subTotal);
        var shipping = 0;
        if (!input.pickUp) {
            var measure = Number(shop.shipping_type) === 2 ? Number(input.weight) || 0 : subTotal;
            shipping = stepPrice(shop.shipping_intervals, measure);
            var extra = countryRule(shop.list_extra_shipping_by_country_code, input.country);
            if (extra)
                shipping += stepPrice(extra.p, measure);
        }
        var promotion = rounded(Math.min(promotionAmount(input.promotion, subTotal), subTotal));
        var taxed = rounded(subTotal - promotion);
        var mode = Number(shop.tva_type);
        var rate = 0;
        if (mode === 1 || mode === 2) {
            var rule = countryRule(shop.list_tva_by_country_code, input.country);
            rate = rule ? Number(rule.p) || 0 : 0;
        }
        var tax = 0;
        if (mode === 1 && rate > -100)
            tax = rounded(taxed * rate / (100 + rate));
        else if (mode === 2)
            tax = rounded(taxed * rate / 100);
        shipping = rounded(shipping);
        return {
            subTotal: subTotal,
            shipping: shipping,
            promotion: promotion,
            tax: tax,
            total: rounded(taxed + shipping + (mode === 2 ? tax : 0))
        };
    }

    /* Payments in the shop's order: {type, label}. A custom payment script
       shows its own label, translated when it is one of the known kinds. */
    function payments() {
        var shop = settings();
        var types = list(shop.list_type_payment);
        var scriptLabels = list(shop.custom_script_labels);
        var result = [];
        for (var i = 0; i < types.length; ++i) {
            var type = String(types[i]);
            if (!type)
                continue;
            var label;
            var script = /^custom_script_(\d+)$/.exec(type);
            if (script) {
                var own = String(scriptLabels[Number(script[1])] || '');
                var key = 'label_market_type_payment_' + own;
                label = own && hasText(key) ? tr(key) : (own || tr('PRINT_FORM_TYPE_CUSTOM'));
            } else {
                label = tr('label_market_type_payment_' + type);
            }
            result.push({ type: type, label: label });
        }
        return result;
    }

    /* The shop's countries, favourites first: [{code, name}]. */
    function countries() {
        var shop = settings();
        var names = {};
        if (typeof CONST_ZU_COUNTRIES !== 'undefined' && CONST_ZU_COUNTRIES) {
            var codes = list(CONST_ZU_COUNTRIES.codes);
            var labels = list(CONST_ZU_COUNTRIES.labels);
            for (var n = 0; n < codes.length; ++n)
                names[codes[n]] = labels[n];
        }
        var ordered = list(shop.list_favorite_country).concat(list(shop.list_country));
        var result = [];
        var seen = {};
        for (var i = 0; i < ordered.length; ++i) {
            var code = String(ordered[i]);
            if (!code || seen[code])
                continue;
            seen[code] = true;
            result.push({ code: code, name: names[code] ? String(names[code]) : code });
        }
        return result;
    }

    /* The fields of one address block: the shop's form fields in order,
       "address" standing for the street, zip, city, state and country. A
       form without the address still asks for the country, which decides
       shipping and tax. */
    function fieldKeys() {
        var keys = [];
        var fields = list(settings().list_form_fields);
        for (var i = 0; i < fields.length; ++i) {
            var key = String(fields[i]);
            if (!/^[A-Za-z0-9_]+$/.test(key) || contains(keys, key))
                continue;
            if (key === 'address')
                keys.push('address', 'zip', 'city', 'state', 'country');
            else
                keys.push(key);
        }
        if (!contains(keys, 'country'))
            keys.push('country');
        return keys;
    }

    function mandatoryKeys() {
        var keys = list(settings().list_mandatory_form_fields).slice(0);
        if (contains(keys, 'address'))
            keys.push('zip', 'city');
        return keys;
    }

    function isEmailAddress(text) {
        return /^[^\s@]+@[^\s@.]+(\.[^\s@.]+)+$/.test(text);
    }

    function two(number) {
        return (number < 10 ? '0' : '') + number;
    }

    /* The prefix, the date and time as yymmddHHMMSS and three random digits. */
    function orderNumber() {
        var now = new Date();
        var random = Math.floor(Math.random() * 1000);
        if (window.crypto && typeof window.crypto.getRandomValues === 'function') {
            var values = new Uint16Array(1);
            window.crypto.getRandomValues(values);
            random = values[0] % 1000;
        }
        return String(settings().prefix_order_number || '')
            + two(now.getFullYear() % 100) + two(now.getMonth() + 1) + two(now.getDate())
            + two(now.getHours()) + two(now.getMinutes()) + two(now.getSeconds())
            + String(1000 + random).slice(1);
    }

    internal.shopSettings = settings;
    internal.list = list;
    internal.contains = contains;
    internal.rounded = rounded;
    // As the checkout's form of an earlier version names it: a run cut
    // short after this file leaves that form beside it (the smaller file
    // goes first), and it rounds each line's price so.
    internal.cents = rounded;
    internal.linesTotal = linesTotal;
    internal.amountText = amountText;
    internal.promotionValue = promotionValue;
    internal.totals = totals;
    internal.payments = payments;
    internal.countries = countries;
    internal.fieldKeys = fieldKeys;
    internal.mandatoryKeys = mandatoryKeys;
    internal.isEmailAddress = isEmailAddress;
    internal.orderNumber = orderNumber;
}());
