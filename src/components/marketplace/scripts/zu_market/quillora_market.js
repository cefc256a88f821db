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
   none)}. The cart's cookie holds these lines as they are, with their
   texts, the form the cart of every earlier version reads and writes: a
   page of the earlier release a browser keeps, with its own cart's file,
   shows the cart and adds to it. A cart too large for that form is kept
   in a cookie of its own instead, each line by what identifies it in the
   shop's definition (its grid's folder, the product, the values chosen)
   with its numbers, never its texts, so that as many articles fit in
   every script; the texts shown come from the product where its grid is
   on the page, else from what the browser kept of them beside the
   cookie, or, in a browser that keeps nothing beside it, from the
   cookie. The cart is the lines of both cookies: what a page of the
   earlier release, which sees only the first, adds beside a large cart
   stays with it. The cookie is the
   visitor's to change: the cart takes prices again from the products
   wherever their grid is on the page, keeps every page's quantities
   within the stock, and the order form's page prices the whole order
   again on the server.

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
    // The cookie of a cart too large for the first one's form.
    var LARGE_COOKIE = 'zu_market_cart_large';
    // Browsers keep about 4 KB per cookie; above this the cart is refused
    // rather than silently lost.
    var COOKIE_LIMIT = 3800;
    // The most articles of one line, and the most lines, as the order
    // form's page takes them.
    var MAX_QUANTITY = 999;
    var MAX_LINES = 100;
    // The options a product has, each a value of a line and a text shown.
    var OPTIONS = 3;
    // The large cart's form: its lines by reference.
    var FORMAT = 2;
    // Where the browser keeps the texts of the cart's lines.
    var TEXTS = 'zu_market_cart_texts';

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

    /* Whether the shop's currency is one of those PayPal takes in whole
       units alone (yen, forint, Taiwan dollar): the shop then prices,
       totals and charges whole units, as the printed order does. */
    function wholeUnits() {
        var code = market.settings().currency_code;
        return code === 'HUF' || code === 'JPY' || code === 'TWD';
    }

    /* An amount as the shop charges it: in cents (0.285 is 0.29, not
       0.28), in whole units in a currency of whole units (2.5 is 3). */
    function chargedAmount(value) {
        var number = Number(value);
        if (!isFinite(number))
            return 0;
        var scale = wholeUnits() ? 1 : 100;
        return Math.round(Number((number * scale).toFixed(6))) / scale;
    }

    /* A price as the shop shows it, rounded as it charges it: French digit
       grouping with a no-break space, the site's decimal symbol, the
       currency's sign before or after the number. */
    function formatPrice(value) {
        var settings = market.settings();
        var code = settings.currency_code !== undefined ? String(settings.currency_code) : '';
        var symbol = settings.currency_decimal_symbol !== undefined
            ? String(settings.currency_decimal_symbol) : '.';
        var sign = settings.currency_mnemonic !== undefined && settings.currency_mnemonic !== ''
            ? String(settings.currency_mnemonic) : code;
        var amount = chargedAmount(value);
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

    function readCookie(name) {
        var cookies = document.cookie ? document.cookie.split(';') : [];
        for (var i = 0; i < cookies.length; ++i) {
            var cookie = cookies[i].replace(/^\s+/, '');
            if (cookie.indexOf(name + '=') === 0)
                return cookie.substring(name.length + 1);
        }
        return null;
    }

    function removeCookie(name) {
        document.cookie = name + '=; path=/; expires=Thu, 01 Jan 1970 00:00:00 GMT';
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
        if (Array.isArray(line.vals) && line.vals.length === OPTIONS) {
            for (var i = 0; i < OPTIONS; ++i)
                vals[i] = Math.floor(number(line.vals[i], -1));
        }
        var opts = [];
        if (Array.isArray(line.opts)) {
            for (var k = 0; k < line.opts.length && k < OPTIONS; ++k)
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

    /* What names a line's choice among the texts kept. */
    function textKey(line) {
        return line.comp + '\n' + line.unid + '\n' + line.vals.join(',');
    }

    function storage() {
        try {
            return window.localStorage || null;
        } catch (blocked) {
            return null;
        }
    }

    function keptTexts() {
        var store = storage();
        try {
            var texts = store ? JSON.parse(store.getItem(TEXTS) || '{}') : {};
            return texts && typeof texts === 'object' ? texts : {};
        } catch (damaged) {
            return {};
        }
    }

    /* Keeps the texts of the lines, and of no other choice; false when the
       browser keeps none (it refuses or is full). */
    function keepTexts(lines) {
        var store = storage();
        if (!store)
            return false;
        var texts = {};
        for (var i = 0; i < lines.length; ++i) {
            if (lines[i].title || lines[i].opts.length)
                texts[textKey(lines[i])] = [lines[i].title].concat(lines[i].opts);
        }
        try {
            store.setItem(TEXTS, JSON.stringify(texts));
            return true;
        } catch (full) {
            return false;
        }
    }

    /* A line's texts: the product's where its grid is on the page, else
       those kept, else those an earlier cookie held. */
    function giveTexts(line, kept) {
        var own = internal.lineTexts ? internal.lineTexts(line) : null;
        if (own) {
            line.title = own.title;
            line.opts = own.opts;
            return;
        }
        var texts = kept[textKey(line)];
        if (Array.isArray(texts) && texts.length) {
            line.title = String(texts[0]);
            line.opts = [];
            for (var i = 1; i < texts.length && i <= OPTIONS; ++i)
                line.opts.push(String(texts[i]));
        }
    }

    /* The cookie's value of lines: the grids' folders once, each line by
       its folder's number, its product, values and numbers; its stock
       record as the product names it (1 for the product's own record, the
       rest of its id after the product's for a choice's, 0 for none); and
       withTexts, its title and option texts, for a browser that keeps them
       nowhere else. */
    function encodeLines(lines, withTexts) {
        var folders = [];
        var encoded = [];
        for (var i = 0; i < lines.length; ++i) {
            var line = lines[i];
            var folder = folders.indexOf(line.comp);
            if (folder < 0) {
                folder = folders.length;
                folders.push(line.comp);
            }
            var stock = 0;
            if (line.stock === line.unid)
                stock = 1;
            else if (line.stock !== null && line.stock !== undefined)
                stock = String(line.stock).indexOf(line.unid + '_') === 0
                    ? String(line.stock).substring(line.unid.length + 1) : [String(line.stock)];
            var entry = [folder, line.unid, line.vals[0], line.vals[1], line.vals[2], line.qty,
                         line.price, line.weight, stock];
            if (withTexts)
                entry.push([line.title].concat(line.opts));
            encoded.push(entry);
        }
        return encodeURIComponent(JSON.stringify({ f: FORMAT, g: folders, l: encoded }));
    }

    function decodeLine(entry, folders) {
        if (!Array.isArray(entry) || entry.length < 9)
            return null;
        var folder = folders[Math.floor(number(entry[0], -1))];
        var stock = entry[8];
        var unid = entry[1];
        var texts = Array.isArray(entry[9]) ? entry[9] : [];
        return cleanLine({
            title: texts.length ? texts[0] : '',
            opts: texts.slice(1, 1 + OPTIONS),
            comp: typeof folder === 'string' ? folder : '',
            unid: unid,
            vals: [entry[2], entry[3], entry[4]],
            qty: entry[5],
            price: entry[6],
            weight: entry[7],
            stock: stock === 1 ? unid
                : typeof stock === 'string' ? unid + '_' + stock
                : stock && typeof stock[0] === 'string' ? stock[0] : null
        });
    }

    // Whether a cookie's value, read, is the large cart's form.
    function byReference(parsed) {
        return !!parsed && typeof parsed === 'object' && parsed.f === FORMAT;
    }

    function sameChoice(a, b) {
        return a.comp === b.comp && a.unid === b.unid && a.vals[0] === b.vals[0]
            && a.vals[1] === b.vals[1] && a.vals[2] === b.vals[2];
    }

    /* Adds to lines those of a cookie's value, of either form; one of a
       choice lines hold already adds its articles to it. A damaged value
       adds none. */
    function readLines(value, lines, kept) {
        if (!value)
            return;
        var parsed;
        try {
            parsed = JSON.parse(decodeURIComponent(value));
        } catch (e) {
            return;
        }
        var earlier = Array.isArray(parsed);
        var entries = earlier ? parsed : byReference(parsed) && Array.isArray(parsed.l)
            ? parsed.l : [];
        var folders = byReference(parsed) && Array.isArray(parsed.g) ? parsed.g : [];
        // No cookie holds more lines than an order takes.
        for (var i = 0; i < entries.length && i < MAX_LINES; ++i) {
            var line = earlier ? cleanLine(entries[i]) : decodeLine(entries[i], folders);
            if (!line)
                continue;
            var same = null;
            for (var k = 0; k < lines.length && !same; ++k) {
                if (sameChoice(lines[k], line))
                    same = lines[k];
            }
            if (same) {
                same.qty = Math.min(same.qty + line.qty, MAX_QUANTITY);
            } else if (lines.length < MAX_LINES) {
                giveTexts(line, kept);
                lines.push(line);
            }
        }
    }

    function writeCookie(name, value) {
        document.cookie = name + '=' + value + '; path=/';
        return readCookie(name) === value;
    }

    /* Writes the cart's values into its cookies, the large one's first,
       and drops the cookie whose value is null: false, and the cart
       unchanged, when the browser did not keep them. */
    function writeCookies(large, small) {
        var largeBefore = readCookie(LARGE_COOKIE);
        if (large !== null && !writeCookie(LARGE_COOKIE, large))
            return false;
        if (small !== null && !writeCookie(COOKIE, small)) {
            if (large !== null && largeBefore !== null)
                writeCookie(LARGE_COOKIE, largeBefore);
            else if (large !== null)
                removeCookie(LARGE_COOKIE);
            return false;
        }
        if (large === null && largeBefore !== null)
            removeCookie(LARGE_COOKIE);
        if (small === null && readCookie(COOKIE) !== null)
            removeCookie(COOKIE);
        return true;
    }

    /* Whether lines hold no article more than stored: each choice at most
       as many times. */
    function noneAdded(lines, stored) {
        for (var i = 0; i < lines.length; ++i) {
            var same = null;
            for (var k = 0; k < stored.length && !same; ++k) {
                if (sameChoice(stored[k], lines[i]))
                    same = stored[k];
            }
            if (!same || same.qty < lines[i].qty)
                return false;
        }
        return true;
    }

    var cart = market.cart = {
        /* The lines in the cookies; a damaged cookie reads as no lines. */
        lines: function () {
            var lines = [];
            var kept = keptTexts();
            readLines(readCookie(LARGE_COOKIE), lines, kept);
            readLines(readCookie(COOKIE), lines, kept);
            return lines;
        },

        /* Stores the lines for the rest of the session (every page of the
           site), their texts beside them. False, and the cart unchanged,
           when they are too many for an order, or, adding to it, for a
           cookie, or the browser keeps no cookies. */
        save: function (lines) {
            var clean = [];
            for (var i = 0; lines && i < lines.length; ++i) {
                var line = cleanLine(lines[i]);
                if (line)
                    clean.push(line);
            }
            if (clean.length > MAX_LINES)
                return false;
            var textsKept = keepTexts(clean);
            var small = encodeURIComponent(JSON.stringify(clean));
            var large = null;
            if (small.length > COOKIE_LIMIT) {
                // Where the browser keeps no texts, the cookie holds them,
                // and fewer articles fit in it.
                large = encodeLines(clean, !textsKept);
                small = null;
                if (large.length > COOKIE_LIMIT) {
                    // A cart a page of the earlier release added to beside
                    // a full large one fits neither cookie: what only
                    // removes or lowers is still kept, the large cookie
                    // holding the first lines it has room for, the first
                    // cookie the rest in its own form, as that page adds.
                    if (!noneAdded(clean, cart.lines()))
                        return false;
                    var taken = clean.length;
                    while (taken > 0 && large.length > COOKIE_LIMIT)
                        large = encodeLines(clean.slice(0, --taken), !textsKept);
                    small = encodeURIComponent(JSON.stringify(clean.slice(taken)));
                    if (!taken)
                        large = null;
                    if (small.length > COOKIE_LIMIT)
                        return false;
                }
            }
            if (!writeCookies(large, small))
                return false;
            cart.refreshFields();
            return true;
        },

        clear: function () {
            removeCookie(COOKIE);
            removeCookie(LARGE_COOKIE);
            keepTexts([]);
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

        /* The prices as typed times their quantities. The cart's window and
           the checkout of an earlier version, which a browser's cache (or a
           publication cut short) may keep beside this file, show and post
           this beside their lines as typed; this version's window sums its
           lines as charged itself, and its checkout totals them by the
           order's rounding. */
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

    /* A cart stored until now in the large form under the first cookie,
       which a page of the earlier release reads as empty and overwrites
       as it adds, is stored again, once, in the forms it now takes. */
    function storeAgainInItsForm() {
        var value = readCookie(COOKIE);
        var parsed = null;
        try {
            parsed = value ? JSON.parse(decodeURIComponent(value)) : null;
        } catch (damaged) {
            return;
        }
        if (byReference(parsed))
            cart.save(cart.lines());
    }
    if (typeof ZU_onStart === 'function')
        ZU_onStart(storeAgainInItsForm);
    else
        storeAgainInItsForm();

    // For the shop's files after this one.
    internal.tr = tr;
    internal.number = number;
    internal.formatPrice = formatPrice;
    internal.chargedAmount = chargedAmount;
    internal.MAX_QUANTITY = MAX_QUANTITY;
    // Set by the products' file: the texts of a line whose product this
    // page shows, else null.
    internal.lineTexts = internal.lineTexts || null;

    /* The runtime's core of the earlier release, which a cache may keep
       (with a page of that release, or by its address alone beside a page
       of this version), lacks some of what the shop's other files bind
       with: they get it here, as this version's core gives it, save that
       the loads are bounded by the time they take as a whole. */
    if (typeof window.ZU_versioned !== 'function') {
        window.ZU_versioned = function (url, mark) {
            url = String(url);
            return url + (url.indexOf('?') < 0 ? '?v=' : '%3Fv%3D') + encodeURIComponent(mark || '');
        };
    }
    if (typeof window.ZU_libraryBusy !== 'function')
        window.ZU_libraryBusy = function () { return function () {}; };
    if (typeof window.ZU_loadFailed !== 'function') {
        window.ZU_loadFailed = function (where, key, again) {
            var notice = ZU_element('div', 'zu-load-failed');
            notice.setAttribute('role', 'alert');
            notice.appendChild(ZU_element('span', 'zu-load-failed-text', tr(key)));
            var button = ZU_element('button', 'zu-load-again', tr('Try again'));
            button.type = 'button';
            button.addEventListener('click', function (event) {
                event.stopPropagation();
                if (notice.parentNode)
                    notice.parentNode.removeChild(notice);
                again();
            }, false);
            notice.appendChild(button);
            where.appendChild(notice);
            return notice;
        };
    }
    if (typeof window.ZU_loadScripts !== 'function') {
        // The scripts' texts, all of them, then run in their order;
        // done(false, true) as soon as one could not be had.
        window.ZU_loadScripts = function (urls, done) {
            var texts = [];
            var left = urls.length;
            var failed = false;
            var fail = function () {
                if (failed)
                    return;
                failed = true;
                done(false, true);
            };
            if (!left) {
                done(true);
                return;
            }
            urls.forEach(function (url, i) {
                var request = new XMLHttpRequest();
                request.timeout = 20000;
                request.onloadend = function () {
                    if (request.status < 200 || request.status >= 300) {
                        fail();
                        return;
                    }
                    texts[i] = request.responseText;
                    if (--left !== 0 || failed)
                        return;
                    for (var k = 0; k < urls.length; ++k) {
                        var script = document.createElement('script');
                        script.text = texts[k] + '\n//# sourceURL=' + urls[k];
                        (document.head || document.documentElement).appendChild(script);
                    }
                    done(true);
                };
                try {
                    request.open('GET', url, true);
                    request.send(null);
                } catch (error) {
                    fail();
                }
            });
        };
    }

    /* A page published while the shop's script was this file alone, kept
       in a browser's cache, names no file after it: those come from beside
       this one once the page starts (when the files it names have all
       run), the checkout's with them. Only from the page's own site: what
       the page holds may stand in for the document's current script (an
       image named "currentScript"), and a copy of this file elsewhere
       would fetch scripts from there. */
    function ownSiteAddress(address) {
        var link = document.createElement('a');
        link.href = address;
        return link.protocol === window.location.protocol && link.host === window.location.host;
    }
    var ownScript = document.currentScript;
    var ownAddress = typeof HTMLScriptElement !== 'undefined'
        && ownScript instanceof HTMLScriptElement && ownScript.src
        && ownSiteAddress(ownScript.src) ? String(ownScript.src) : '';
    var ownName = /quillora_market\.js(?=[?#]|$)/;
    function besideThis(name) {
        return ownAddress.replace(ownName, name);
    }
    function pageNames(name) {
        var scripts = document.getElementsByTagName('script');
        for (var i = 0; i < scripts.length; ++i) {
            if ((scripts[i].getAttribute('src') || '').indexOf(name) !== -1)
                return true;
        }
        return false;
    }
    /* What the visitor clicks in a grid or on a link to the cart while
       the shop's other files are on their way (script, the last of them,
       not yet run, or a grid it binds waiting for its products) would do
       nothing: it is held, the rest of the page left to go on, and done
       once they are there, in the order the visitor clicked; a second
       click on one control (a product's block, its add button, a link to
       the cart, wherever on it the click lands) before then is the same
       one. A link of the owner's, even in a grid, is no such control: the
       browser follows it at once. Past the bound on the site's data after
       the last thing it waited for, or once the file turns out missing,
       what is held is done as the page then is. */
    function holdEarlyClicks(script) {
        var held = [];
        var waiting = [];
        var arrived = false;
        var over = false;
        var giving = false;
        var watch = null;
        var bound = typeof ZU_loadBound === 'function' ? ZU_loadBound() : 20000;
        var waits = function (target) {
            if (!arrived)
                return true;
            for (var i = 0; i < waiting.length; ++i) {
                if (waiting[i].contains(target))
                    return true;
            }
            return false;
        };
        var controlOf = function (target) {
            if (!target || target.nodeType !== 1)
                return null;
            var control = target.closest('.zu-market-link, div.zu-comp.zu-market'
                                         + ' .zu-market-prod-add, div.zu-comp.zu-market'
                                         + ' .zu-market-prod');
            var link = target.closest('a[href]');
            return control && !(link && link !== control && control.contains(link))
                ? control : null;
        };
        var hold = function (event) {
            var control = controlOf(event.target);
            if (giving || over || !control || (!held.length && !waits(control)))
                return;
            event.preventDefault();
            event.stopPropagation();
            if (held.indexOf(control) < 0)
                held.push(control);
        };
        var giveBack = function () {
            while (held.length && (over || !waits(held[0]))) {
                giving = true;
                try {
                    held.shift().click();
                } finally {
                    giving = false;
                }
            }
            if (over || (arrived && !waiting.length)) {
                over = true;
                clearTimeout(watch);
                document.removeEventListener('click', hold, true);
            }
        };
        var rewatch = function () {
            clearTimeout(watch);
            watch = setTimeout(function () {
                over = true;
                giveBack();
            }, bound);
        };
        var libraryBusy = window.ZU_libraryBusy;
        window.ZU_libraryBusy = function (where, keep) {
            var given = libraryBusy(where, keep);
            var region = where && where.nodeType === 1 ? where : document.documentElement;
            waiting.push(region);
            var done = false;
            return function () {
                given();
                if (done)
                    return;
                done = true;
                waiting.splice(waiting.indexOf(region), 1);
                rewatch();
                giveBack();
            };
        };
        document.addEventListener('click', hold, true);
        rewatch();
        script.addEventListener('load', function () {
            arrived = true;
            rewatch();
            giveBack();
        }, false);
        // Without the file nothing binds: what is held is done as the page
        // is.
        script.addEventListener('error', function () {
            over = true;
            giveBack();
        }, false);
    }

    if (ownName.test(ownAddress) && typeof ZU_onStart === 'function') {
        ZU_onStart(function () {
            if (internal.addToCart || pageNames('quillora_market_products.js'))
                return;
            // A list the page declares is kept; an element of the page by
            // that id or name (a link, a frame) stands for none.
            if (!Array.isArray(window.ZU_marketCheckoutFiles))
                window.ZU_marketCheckoutFiles = [besideThis('quillora_market_order.js'),
                                                 besideThis('quillora_market_checkout.js')];
            var files = ['quillora_market_products.js', 'quillora_market_windows.js',
                         'quillora_market_grid.js'];
            var head = document.head || document.documentElement;
            for (var f = 0; f < files.length; ++f) {
                var script = document.createElement('script');
                script.src = besideThis(files[f]);
                // In their order, each building on those before it.
                script.async = false;
                if (f === files.length - 1)
                    holdEarlyClicks(script);
                head.appendChild(script);
            }
        });
    }
}());
