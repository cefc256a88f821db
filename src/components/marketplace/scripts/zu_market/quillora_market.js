/* Shop runtime of generated pages: the product window, the stock shown and
   checked, and the cart, which follows the visitor from page to page in a
   session cookie. Needs quillora_core.js (Translator, ZU_element, ZU_param,
   ZU_loadJson, ZU_onStart, ZU_libraryBusy, zuOnClick) and quillora_dialog.js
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
   the whole order again on the server. */
(function () {
    "use strict";

    var market = window.quilloraMarket = window.quilloraMarket || {};

    var COOKIE = 'zu_market_cart';
    // Browsers keep about 4 KB per cookie; above this the cart is refused
    // rather than silently lost.
    var COOKIE_LIMIT = 3800;
    var STOCK_FILE = 'zu_global_market_stock.js';
    // How a protected page names a folder of its own.
    var GATE_ADDRESS = 'zu_protected.php?file=';

    var NO_COOKIES = "You can't use shopping card Your browser doesnt accept cookies !";
    var RESTOCKING = -2;
    // The most articles of one line, as the order form's page takes them.
    var MAX_QUANTITY = 999;

    function tr(key) {
        return typeof Translator !== 'undefined' ? Translator.tr(key) : key;
    }

    /* Option value names come as HTML text (entities, "<br />"); shown as
       plain text. A textarea decodes the entities without running or
       creating anything. */
    var decoder = null;
    function htmlToText(html) {
        decoder = decoder || document.createElement('textarea');
        decoder.innerHTML = String(html === undefined || html === null ? '' : html)
            .replace(/<br\s*\/?>/gi, '\n');
        return decoder.value;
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

    function sameLine(a, b) {
        return a.comp === b.comp && a.unid === b.unid && a.vals[0] === b.vals[0]
            && a.vals[1] === b.vals[1] && a.vals[2] === b.vals[2];
    }

    function message(text) {
        ZU_dialogs.message(tr('My cart'), text);
    }

    /* ---- products and stock ---- */

    var definitions = {};  // grid folder -> its products
    var stockRecords = null;  // record id -> quantity, once loaded
    var stockWaiting = [];

    function loadStock(done) {
        if (stockRecords) {
            done();
            return;
        }
        stockWaiting.push(done);
        if (stockWaiting.length > 1)
            return;
        var finish = function (records) {
            stockRecords = records;
            var waiting = stockWaiting;
            stockWaiting = [];
            for (var i = 0; i < waiting.length; ++i)
                waiting[i]();
        };
        // Always the stock of now, never a copy the browser kept.
        ZU_loadJson(STOCK_FILE + '?_=' + new Date().getTime(), function (value) {
            var records = {};
            var infos = value && value.stock_infos;
            if (infos && typeof infos.length === 'number') {
                for (var i = 0; i < infos.length; ++i) {
                    if (infos[i] && infos[i].id !== undefined)
                        records[String(infos[i].id)] = parseInt(infos[i].q, 10);
                }
            }
            finish(records);
        }, function () {
            finish({});
        });
    }

    /* base: where the page reads the grid's folder from, its folder's name
       or its address through the site's gate. */
    function Product(comp, data, base) {
        this.comp = comp;
        this.base = base === undefined ? comp : base;
        this.data = data || {};
        this.options = [];
        var options = this.data.options || [];
        for (var i = 0; i < 3; ++i) {
            var option = options[i];
            this.options.push(option && typeof option === 'object'
                && number(option.nb_vals, 0) > 0 ? option : null);
        }
    }

    /* A file of the product's own as this page reads it: a protected
       page's grid keeps its files behind the gate, named after the grid's
       gate address, as its product data is. */
    Product.prototype.fileUrl = function (url) {
        var inside = this.comp + '/';
        if (this.base === this.comp || url.substring(0, inside.length) !== inside)
            return url;
        return this.base + url.substring(this.comp.length);
    };

    Product.prototype.title = function () {
        return String(this.data.title === undefined ? '' : this.data.title);
    };

    Product.prototype.hasOptions = function () {
        return !!(this.options[0] || this.options[1] || this.options[2]);
    };

    /* The options' value names, as many as the option has values. */
    Product.prototype.values = function (i) {
        var option = this.options[i];
        var names = [];
        if (!option)
            return names;
        var count = number(option.nb_vals, 0);
        for (var k = 0; k < count; ++k) {
            var name = option.vals && option.vals[k] !== undefined ? option.vals[k] : '';
            names.push(htmlToText(name));
        }
        return names;
    };

    /* Chosen value indices with -1 for an absent option. */
    Product.prototype.normalized = function (vals) {
        var result = [];
        for (var i = 0; i < 3; ++i)
            result.push(this.options[i] ? Math.max(0, Math.floor(number(vals && vals[i], 0))) : -1);
        return result;
    };

    Product.prototype.price = function (vals) {
        var prices = this.data.custom_prices || [];
        for (var i = 0; i < prices.length; ++i) {
            var tab = prices[i] && prices[i].tab;
            if (tab && tab.length === 3 && Number(tab[0]) === vals[0]
                    && Number(tab[1]) === vals[1] && Number(tab[2]) === vals[2])
                return number(prices[i].pr, 0);
        }
        return number(this.data.price, 0);
    };

    /* The id of the stock record a choice counts against; null when the
       product has no stock limit. */
    Product.prototype.stockKey = function (vals) {
        if (!this.data.stockable)
            return null;
        var id = String(this.data.unid);
        var combination = false;
        var parts = [];
        for (var i = 0; i < 3; ++i) {
            var stockable = this.options[i] && this.options[i].opt_stockable;
            combination = combination || !!stockable;
            parts.push(stockable ? vals[i] : -1);
        }
        return combination ? id + '_' + parts.join('_') : id;
    };

    /* The stock of a choice: null for no limit, else the quantity (0 or -1
       sold out, -2 being restocked). */
    Product.prototype.stock = function (vals) {
        return stockOf(this.stockKey(vals));
    };

    Product.prototype.optionTexts = function (vals) {
        var texts = [];
        for (var i = 0; i < 3; ++i) {
            if (!this.options[i])
                continue;
            var title = String(this.options[i].title === undefined ? '' : this.options[i].title);
            var value = this.values(i)[vals[i]];
            texts.push((title ? title + ': ' : '') + (value === undefined ? '' : value));
        }
        return texts;
    };

    /* The quantity of a stock record; null for no limit. */
    function stockOf(key) {
        if (key === null || key === undefined || !stockRecords
                || !Object.prototype.hasOwnProperty.call(stockRecords, key)
                || isNaN(stockRecords[key]))
            return null;
        return stockRecords[key];
    }

    /* The articles of the lines other than skipped that count against the
       stock record key. */
    function usedElsewhere(lines, key, skipped) {
        var used = 0;
        for (var i = 0; i < lines.length; ++i) {
            if (lines[i] !== skipped && key !== null && lines[i].stock === key)
                used += lines[i].qty;
        }
        return used;
    }

    function stockText(stock) {
        if (stock === null)
            return '';
        if (stock >= 1)
            return tr('In stock');
        return stock === RESTOCKING ? tr('Restocking in progress') : tr('Sold out');
    }

    /* The product of a cart line, when its grid is on this page. */
    function productOfLine(line) {
        var products = definitions[line.comp];
        if (!products)
            return null;
        for (var i = 0; i < products.length; ++i) {
            if (products[i] && String(products[i].data.unid) === line.unid)
                return products[i];
        }
        return null;
    }

    /* Adds qty articles of a choice. Tells the visitor what kept it out;
       true when the cart took it. */
    function addToCart(product, vals, qty) {
        if (!cart.usable()) {
            message(tr(NO_COOKIES));
            return false;
        }
        var stock = product.stock(vals);
        if (stock !== null && stock < 1) {
            message(stockText(stock));
            return false;
        }
        if (!(product.price(vals) > 0)) {
            message(tr('Unavailable'));
            return false;
        }
        var line = {
            comp: product.comp,
            unid: String(product.data.unid),
            vals: vals,
            title: product.title(),
            opts: product.optionTexts(vals),
            price: product.price(vals),
            weight: number(product.data.weight, 0),
            qty: qty,
            stock: product.stockKey(vals)
        };
        var lines = cart.lines();
        var found = false;
        for (var i = 0; i < lines.length && !found; ++i) {
            if (sameLine(lines[i], line)) {
                lines[i].qty += qty;
                lines[i].stock = line.stock;
                line = lines[i];
                found = true;
            }
        }
        if (!found)
            lines.push(line);
        var left = stock === null ? null : stock - usedElsewhere(lines, line.stock, line);
        var limited = left !== null && line.qty > left;
        if (limited)
            line.qty = left;
        line.qty = Math.min(line.qty, MAX_QUANTITY);
        if (line.qty < 1) {
            message(tr('Stock is limited to') + ' ' + stock);
            return false;
        }
        if (!cart.save(lines)) {
            if (cart.usable())
                message(tr("Your cookie session is full,you can't add more market items"));
            else
                message(tr(NO_COOKIES));
            return false;
        }
        openCart(limited ? tr('Stock is limited to') + ' ' + stock : '');
        return true;
    }

    /* ---- the product window ---- */

    function bigPicture(product) {
        var zone = ZU_element('div', 'zu-market-detail-picture');
        var url = product.data.img_big ? product.fileUrl(String(product.data.img_big)) : '';
        if (!url) {
            zone.appendChild(ZU_element('div', 'zu-market-no-image', tr('No image')));
            return zone;
        }
        var picture = ZU_element('img');
        picture.src = url;
        picture.alt = '';
        zone.appendChild(picture);
        var $ = window.zuJSQuery;
        if ($ && $.fancybox && typeof $.fancybox.open === 'function') {
            picture.className = 'zu-market-zoom';
            picture.addEventListener('click', function () {
                $.fancybox.open([{ href: url, title: product.title() }]);
            }, false);
        }
        return zone;
    }

    function moreInfo(product) {
        var link = product.data.more_info;
        if (!link || typeof link !== 'object' || (!link.url && !link.js))
            return null;
        var anchor = ZU_element('a', 'zu-market-more-info', tr('More product info link'));
        anchor.href = 'javascript:void(0)';
        anchor.addEventListener('click', function (event) {
            event.preventDefault();
            var options = {};
            if (Number(link.open) === 1)
                options.targ = '_blank';
            if (link.js) {
                // The shop owner's own script for this link.
                var script = String(link.js);
                options.js = function () { (new Function(script))(); };
            }
            zuOnClick(link.url ? String(link.url) : '', options);
        }, false);
        return anchor;
    }

    function openProduct(product) {
        var content = ZU_element('div', 'zu-market-detail');
        content.appendChild(bigPicture(product));

        var texts = ZU_element('div', 'zu-market-detail-texts');
        if (product.data.sub_title)
            texts.appendChild(ZU_element('div', 'zu-market-detail-subtitle', product.data.sub_title));
        if (product.data.description)
            texts.appendChild(ZU_element('div', 'zu-market-detail-desc', product.data.description));
        var link = moreInfo(product);
        if (link)
            texts.appendChild(link);
        content.appendChild(texts);

        var form = ZU_element('div', 'zu-market-detail-form');
        var selects = [];
        for (var i = 0; i < 3; ++i) {
            if (!product.options[i]) {
                selects.push(null);
                continue;
            }
            var row = ZU_element('label', 'zu-market-detail-option');
            row.appendChild(ZU_element('span', 'zu-market-detail-option-title',
                                    product.options[i].title));
            var select = ZU_element('select', 'zu-market-option');
            select.setAttribute('data-zu-option', String(i));
            var names = product.values(i);
            for (var k = 0; k < names.length; ++k) {
                var choice = ZU_element('option', null, names[k]);
                choice.value = String(k);
                select.appendChild(choice);
            }
            row.appendChild(select);
            form.appendChild(row);
            selects.push(select);
        }

        var price = ZU_element('div', 'zu-market-detail-price');
        var stock = ZU_element('div', 'zu-market-detail-stock');
        var quantityRow = ZU_element('label', 'zu-market-detail-quantity');
        quantityRow.appendChild(ZU_element('span', null, tr('Quantity')));
        var quantity = ZU_element('input', 'zu-market-quantity');
        quantity.type = 'number';
        quantity.min = '1';
        quantity.max = String(MAX_QUANTITY);
        quantity.value = '1';
        quantityRow.appendChild(quantity);
        var limit = ZU_element('div', 'zu-market-detail-limit');
        form.appendChild(price);
        form.appendChild(stock);
        form.appendChild(quantityRow);
        form.appendChild(limit);
        content.appendChild(form);

        var chosen = function () {
            var vals = [];
            for (var s = 0; s < 3; ++s)
                vals.push(selects[s] ? Number(selects[s].value) : -1);
            return product.normalized(vals);
        };
        var addButton = null;
        // The choice and quantity the stock notice was given for: it stays
        // (leaving the field included) until the visitor changes either.
        var capped = null;
        // Keeps the quantity within the stock; the reason shows under it.
        var update = function () {
            var vals = chosen();
            var left = product.stock(vals);
            var amount = product.price(vals);
            // A choice without a price is not for sale.
            var refused = (left !== null && left < 1) || !(amount > 0);
            price.textContent = amount > 0 ? formatPrice(amount) : '';
            stock.textContent = amount > 0 ? stockText(left) : tr('Unavailable');
            stock.className = 'zu-market-detail-stock' + (refused ? ' zu-market-unavailable' : '');
            var choice = vals.join(',');
            if (capped && (capped.choice !== choice || capped.quantity !== quantity.value)) {
                capped = null;
                limit.textContent = '';
            }
            var wanted = Math.min(Math.floor(number(quantity.value, 1)), MAX_QUANTITY);
            if (wanted < 1)
                wanted = 1;
            if (left !== null && left >= 1 && wanted > left) {
                wanted = left;
                limit.textContent = tr('Stock is limited to') + ' ' + left;
                capped = { choice: choice };
            }
            if (String(wanted) !== quantity.value)
                quantity.value = String(wanted);
            if (capped)
                capped.quantity = quantity.value;
            if (addButton)
                addButton.disabled = refused;
        };
        for (var j = 0; j < 3; ++j) {
            if (selects[j])
                selects[j].addEventListener('change', update, false);
        }
        quantity.addEventListener('change', update, false);
        quantity.addEventListener('input', function () {
            if (quantity.value !== '')
                update();
        }, false);

        var box = ZU_dialogs.open({
            title: product.title(),
            content: content,
            buttons: [{
                label: tr('Add to cart'),
                action: function () {
                    update();
                    var vals = chosen();
                    var left = product.stock(vals);
                    if ((left !== null && left < 1) || !(product.price(vals) > 0))
                        return false;
                    addToCart(product, vals, Math.max(1, Math.floor(number(quantity.value, 1))));
                    return false;
                }
            }]
        });
        addButton = box.querySelector('#zu-dialog-buttons button');
        if (addButton)
            addButton.className += ' zu-market-add';
        update();
    }

    /* ---- the cart window ---- */

    function cartContent(notice) {
        var content = ZU_element('div', 'zu-market-cart');
        if (notice)
            content.appendChild(ZU_element('div', 'zu-market-cart-notice', notice));
        var lines = cart.lines();
        if (!lines.length) {
            content.appendChild(ZU_element('div', 'zu-market-cart-empty', tr('No articles in Card !')));
            return content;
        }
        var table = ZU_element('table', 'zu-market-cart-lines');
        var head = ZU_element('tr');
        var headings = [tr('Cart article'), tr('Quantity'), tr('Price'), tr('Total')];
        for (var h = 0; h < headings.length; ++h)
            head.appendChild(ZU_element('th', null, headings[h]));
        // The column of remove buttons is named for those who hear the
        // table, and shows no heading.
        var removeHeading = ZU_element('th');
        removeHeading.appendChild(ZU_element('span', 'zu-visually-hidden', tr('Remove card item')));
        head.appendChild(removeHeading);
        table.appendChild(head);
        for (var i = 0; i < lines.length; ++i)
            table.appendChild(cartRow(lines[i], i));
        var total = ZU_element('tr', 'zu-market-cart-subtotal');
        total.appendChild(ZU_element('td', null, tr('Sub total')));
        total.appendChild(ZU_element('td'));
        total.appendChild(ZU_element('td'));
        total.appendChild(ZU_element('td', 'zu-market-cart-amount', formatPrice(cart.subTotal())));
        total.appendChild(ZU_element('td'));
        table.appendChild(total);
        content.appendChild(table);
        return content;
    }

    function cartRow(line, index) {
        var row = ZU_element('tr', 'zu-market-cart-line');
        var name = ZU_element('td', 'zu-market-cart-title');
        name.appendChild(ZU_element('div', 'zu-market-cart-name', line.title));
        for (var o = 0; o < line.opts.length; ++o)
            name.appendChild(ZU_element('div', 'zu-market-cart-option', line.opts[o]));
        row.appendChild(name);

        var cell = ZU_element('td');
        var quantity = ZU_element('input', 'zu-market-cart-qty');
        quantity.type = 'number';
        quantity.min = '1';
        quantity.max = String(MAX_QUANTITY);
        quantity.value = String(line.qty);
        quantity.setAttribute('aria-label', tr('Quantity'));
        quantity.addEventListener('change', function () {
            setQuantity(index, Math.floor(number(quantity.value, line.qty)));
        }, false);
        cell.appendChild(quantity);
        row.appendChild(cell);

        row.appendChild(ZU_element('td', 'zu-market-cart-price', formatPrice(line.price)));
        row.appendChild(ZU_element('td', 'zu-market-cart-total', formatPrice(line.price * line.qty)));

        var removeCell = ZU_element('td');
        var remove = ZU_element('button', 'zu-market-cart-remove', '\u00d7');
        remove.type = 'button';
        remove.title = tr('Remove card item');
        remove.setAttribute('aria-label', tr('Remove card item'));
        remove.addEventListener('click', function () {
            var lines = cart.lines();
            lines.splice(index, 1);
            cart.save(lines);
            showCart('');
        }, false);
        removeCell.appendChild(remove);
        row.appendChild(removeCell);
        return row;
    }

    /* The stock record of a line: the one its product names when the grid
       is on the page, else the one the line was added with. */
    function stockKeyOfLine(line) {
        var product = productOfLine(line);
        return product ? product.stockKey(line.vals) : line.stock;
    }

    function setQuantity(index, wanted) {
        var lines = cart.lines();
        var line = lines[index];
        if (!line)
            return;
        var notice = '';
        wanted = Math.min(wanted, MAX_QUANTITY);
        if (wanted < 1)
            wanted = 1;
        line.stock = stockKeyOfLine(line);
        var stock = stockOf(line.stock);
        var left = stock === null ? null : stock - usedElsewhere(lines, line.stock, line);
        if (left !== null && wanted > left && left >= 1) {
            wanted = left;
            notice = tr('Stock is limited to') + ' ' + stock;
        }
        line.qty = wanted;
        if (!cart.save(lines))
            notice = tr("Your cookie session is full,you can't add more market items");
        showCart(notice);
    }

    /* Brings the cart in line with the shop before it is shown: prices and
       weights of the products whose grid is on the page, and on every page
       the stock: a line sold out leaves the cart, a larger quantity than
       the stock is cut. The notices of what changed, one per line. */
    function reconcile() {
        var lines = cart.lines();
        var kept = [];
        var notices = [];
        var changed = false;
        for (var i = 0; i < lines.length; ++i) {
            var line = lines[i];
            var product = productOfLine(line);
            if (product) {
                var price = product.price(line.vals);
                var weight = number(product.data.weight, 0);
                if (!(price > 0)) {
                    notices.push(line.title + ': ' + tr('Unavailable'));
                    changed = true;
                    continue;
                }
                if (price !== line.price || weight !== line.weight) {
                    line.price = price;
                    line.weight = weight;
                    changed = true;
                }
            }
            var key = stockKeyOfLine(line);
            if (key !== line.stock) {
                line.stock = key;
                changed = true;
            }
            var stock = stockOf(key);
            if (stock !== null) {
                var left = stock - usedElsewhere(kept, key, null);
                if (left < 1) {
                    notices.push(line.title + ': '
                                 + (stock >= 1 ? tr('Stock is limited to') + ' ' + stock
                                    : stockText(stock)));
                    changed = true;
                    continue;
                }
                if (line.qty > left) {
                    line.qty = left;
                    notices.push(line.title + ': ' + tr('Stock is limited to') + ' ' + stock);
                    changed = true;
                }
            }
            kept.push(line);
        }
        if (changed)
            cart.save(kept);
        return notices.join('\n');
    }

    /* Puts the cart's current content into the open cart window. */
    function showCart(notice) {
        var box = ZU_dialogs.current;
        var body = box && box.className.indexOf('zu-market-cart-box') >= 0
            ? box.querySelector('#zu-dialog-content') : null;
        if (!body) {
            openCart(notice);
            return;
        }
        while (body.firstChild)
            body.removeChild(body.firstChild);
        body.appendChild(cartContent(notice));
    }

    /* Opens the cart's window, at once: an empty cart has nothing to
       check against the stock, and another one takes what the stock
       changes of it once the stock is known, in its window if that is
       still open. */
    function openCart(notice) {
        var shown = !stockRecords;
        if (shown)
            showCartWindow(notice);
        loadStock(function () {
            var changes = reconcile();
            var text = notice && changes ? notice + '\n' + changes : notice || changes;
            if (!shown)
                showCartWindow(text);
            else if (changes && cartIsShown())
                showCart(text);
        });
    }

    function cartIsShown() {
        var box = ZU_dialogs.current;
        return !!box && box.className.indexOf('zu-market-cart-box') >= 0;
    }

    function showCartWindow(notice) {
        var box = ZU_dialogs.open({
            title: tr('My cart'),
            content: cartContent(notice),
            buttons: [
                {
                    label: tr('Clear cart'),
                    action: function () {
                        cart.clear();
                        showCart('');
                        return false;
                    }
                },
                { label: tr('Continue Shopping') },
                {
                    label: tr('Checkout order'),
                    action: function () {
                        var checkout = market.checkout;
                        if (checkout && typeof checkout.open === 'function')
                            checkout.open();
                        return false;
                    }
                }
            ]
        });
        box.className += ' zu-market-cart-box';
        var buttons = box.querySelectorAll('#zu-dialog-buttons button');
        var names = ['zu-market-clear', 'zu-market-continue', 'zu-market-checkout'];
        for (var i = 0; i < buttons.length && i < names.length; ++i)
            buttons[i].className += ' ' + names[i];
        if (buttons[0])
            buttons[0].title = tr('You can clear your cart');
        return box;
    }

    market.openCart = function () {
        openCart('');
    };

    /* ---- start-up ---- */

    function definitionUrl(folder, version) {
        var language = typeof Translator !== 'undefined' ? Translator.m_lang_for_filename : '';
        return folder + '/market-definition' + (language ? '_' + language : '')
            + '.js?v=' + encodeURIComponent(version || '');
    }

    /* The folder a grid's address names: a protected page names it through
       the site's gate. The cart, and the order form's page after it, know
       a grid by its folder wherever the page was read from. */
    function gridFolder(address) {
        if (address.substring(0, GATE_ADDRESS.length) !== GATE_ADDRESS)
            return address;
        try {
            return decodeURIComponent(address.substring(GATE_ADDRESS.length));
        } catch (error) {
            return address;
        }
    }

    /* Makes a grid's blocks open their product; a grid whose products do
       not load stays as it is. */
    function bindGrid(grid) {
        var params = ZU_param(grid.className);
        var address = params.id;
        if (!address)
            return;
        var folder = gridFolder(address);
        // A click on a block before its products are here waits for them;
        // one elsewhere on the page does not.
        var bound = ZU_libraryBusy(grid);
        ZU_loadJson(definitionUrl(address, params.id_modif), function (definition) {
            var list = definition && definition.products;
            if (!list || typeof list.length !== 'number') {
                bound();
                return;
            }
            var products = [];
            for (var i = 0; i < list.length; ++i)
                products.push(new Product(folder, list[i], address));
            definitions[folder] = products;
            loadStock(function () {
                var blocks = grid.querySelectorAll('.zu-market-prod');
                for (var b = 0; b < blocks.length && b < products.length; ++b)
                    bindBlock(blocks[b], products[b]);
                bound();
            });
        }, bound);
    }

    function bindBlock(block, product) {
        block.className += ' zu-market-ready';
        // Reachable from the keyboard as well.
        block.tabIndex = 0;
        block.setAttribute('role', 'button');
        // Named by what it shows (title, price, description), as its text
        // reads.
        block.addEventListener('click', function () {
            openProduct(product);
        }, false);
        block.addEventListener('keydown', function (event) {
            if (event.target !== block || (event.key !== 'Enter' && event.key !== ' '))
                return;
            event.preventDefault();
            openProduct(product);
        }, false);
        var add = block.querySelector('.zu-market-prod-add');
        if (!add)
            return;
        add.addEventListener('click', function (event) {
            event.stopPropagation();
            if (product.hasOptions())
                openProduct(product);
            else
                addToCart(product, product.normalized([]), 1);
        }, false);
    }

    ZU_onStart(function () {
        cart.refreshFields();
        // The cart's window keeps to the stock on every page.
        if (cart.lines().length)
            loadStock(function () {});
        var links = document.querySelectorAll('.zu-market-link');
        for (var l = 0; l < links.length; ++l) {
            if (!links[l].getAttribute('title'))
                links[l].setAttribute('title', tr('Go to my card'));
        }
        var grids = document.querySelectorAll('div.zu-comp.zu-market');
        for (var i = 0; i < grids.length; ++i)
            bindGrid(grids[i]);
        // Links to the cart: market-card links and the grids' cart lines.
        document.addEventListener('click', function (event) {
            var target = event.target;
            while (target && target !== document && !(target.classList
                    && target.classList.contains('zu-market-link')))
                target = target.parentNode;
            if (!target || target === document)
                return;
            event.preventDefault();
            openCart('');
        }, false);
    });
}());

/* ---- checkout ---- */
/* The order form of the shop: the buyer's delivery and billing details,
   shipping, tax, promotion and total for the chosen country, the accepted
   payments, and the order sent to the print-form page in a new window.
   Reads the cart and the site's shop settings through
   window.quilloraMarket.cart and window.quilloraMarket.settings(); needs
   quillora_core.js (Translator, ZU_md5, ZU_element) and quillora_dialog.js
   (ZU_dialogs). */
(function () {
    "use strict";
    var market = window.quilloraMarket = window.quilloraMarket || {};

    var PRINT_FORM = 'zu_market_print_form.php';
    var ERROR_CLASS = 'zu-form-field-error';
    /* The print-form page's texts, posted in the page's language. */
    var PRINT_TEXTS = ['MAIN_TITLE', 'PREFIXE_ORDER', 'CARD_TITLE', 'LABEL_TYPE_PAYMENT',
                       'MESSAGE_CHECK', 'MESSAGE_WIRE', 'LABEL_PRINT'];

    function tr(key) {
        return typeof Translator !== 'undefined' ? Translator.tr(key) : key;
    }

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

    /* Amounts are kept in cents: 0.285 is 0.29, not 0.28. */
    function cents(value) {
        var number = Number(value);
        if (!isFinite(number))
            return 0;
        return Math.round(Number((number * 100).toFixed(6))) / 100;
    }

    function amountText(value) {
        return cents(value).toFixed(2);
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
        code = String(code || '').replace(/^\s+|\s+$/g, '');
        if (!code || !codes)
            return null;
        var salt = shop.promo_codes_salt !== undefined ? String(shop.promo_codes_salt) : '';
        var digest = ZU_md5(salt + code.toUpperCase());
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
        var subTotal = cents(input.subTotal);
        var shipping = 0;
        if (!input.pickUp) {
            var measure = Number(shop.shipping_type) === 2 ? Number(input.weight) || 0 : subTotal;
            shipping = stepPrice(shop.shipping_intervals, measure);
            var extra = countryRule(shop.list_extra_shipping_by_country_code, input.country);
            if (extra)
                shipping += stepPrice(extra.p, measure);
        }
        var promotion = cents(Math.min(promotionAmount(input.promotion, subTotal), subTotal));
        var taxed = cents(subTotal - promotion);
        var mode = Number(shop.tva_type);
        var rate = 0;
        if (mode === 1 || mode === 2) {
            var rule = countryRule(shop.list_tva_by_country_code, input.country);
            rate = rule ? Number(rule.p) || 0 : 0;
        }
        var tax = 0;
        if (mode === 1 && rate > -100)
            tax = cents(taxed * rate / (100 + rate));
        else if (mode === 2)
            tax = cents(taxed * rate / 100);
        shipping = cents(shipping);
        return {
            subTotal: subTotal,
            shipping: shipping,
            promotion: promotion,
            tax: tax,
            total: cents(taxed + shipping + (mode === 2 ? tax : 0))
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

    var element = ZU_element;

    function markField(field, wrong) {
        var classes = (field.getAttribute('class') || '')
            .replace(new RegExp('(^|\\s)' + ERROR_CLASS + '(?=\\s|$)', 'g'), '')
            .replace(/^\s+/, '');
        if (wrong) {
            field.setAttribute('class', (classes ? classes + ' ' : '') + ERROR_CLASS);
            field.setAttribute('aria-invalid', 'true');
        } else {
            field.setAttribute('class', classes);
            field.removeAttribute('aria-invalid');
        }
    }

    function isMarked(field) {
        return (' ' + (field.getAttribute('class') || '') + ' ').indexOf(' ' + ERROR_CLASS + ' ') >= 0;
    }

    function fieldLabel(key) {
        return key === 'address' ? tr('Address') : tr('form-label-' + key);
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

    /* The order form on screen. */
    function OrderForm() {
        this.shop = settings();
        this.root = ZU_element('div', 'zu-checkout');
        this.fields = { ship: [], bill: [] };
        this.build();
    }

    OrderForm.prototype = {
        build: function () {
            var form = this;
            var root = this.root;
            root.appendChild(this.addressBlock('ship', tr('Shipping information'),
                                               tr('Fill Deliver information below')));

            var billingChoice = ZU_element('div', 'zu-checkout-billing-choice');
            this.billingSame = this.radio(billingChoice, 'zu-checkout-billing', 'same',
                                          tr('Billing adress is the same'), true);
            this.billingOther = this.radio(billingChoice, 'zu-checkout-billing', 'different',
                                           tr('Billing adress is different'), false);
            root.appendChild(billingChoice);
            this.billingBlock = this.addressBlock('bill', tr('Billing information'),
                                                  tr('Fill Billing information below'));
            this.billingBlock.style.display = 'none';
            root.appendChild(this.billingBlock);
            var showBilling = function () {
                form.billingBlock.style.display = form.billingOther.checked ? '' : 'none';
            };
            this.billingSame.addEventListener('change', showBilling, false);
            this.billingOther.addEventListener('change', showBilling, false);

            if (this.shop.order_can_be_pick_up_in_store === true) {
                var pickUpRow = ZU_element('div', 'zu-checkout-row zu-checkout-pickup');
                this.pickUp = this.checkBox(pickUpRow, 'zu-checkout-pickup', tr('Pick up up in store'));
                root.appendChild(pickUpRow);
                this.pickUp.addEventListener('change', function () { form.refresh(); }, false);
            }

            if (this.shop.list_promo_codes) {
                var promoRow = ZU_element('div', 'zu-checkout-row zu-checkout-promo');
                this.promo = ZU_element('input');
                this.promo.type = 'text';
                this.promo.id = 'zu-checkout-promo';
                var promoLabel = ZU_element('label', '', tr('form-label-code_promo'));
                promoLabel.htmlFor = this.promo.id;
                promoRow.appendChild(promoLabel);
                promoRow.appendChild(this.promo);
                root.appendChild(promoRow);
                this.promo.addEventListener('change', function () { form.applyPromotion(); }, false);
                this.promo.addEventListener('keydown', function (event) {
                    if (event.key === 'Enter' || event.keyCode === 13) {
                        event.preventDefault();
                        form.applyPromotion();
                    }
                }, false);
            }
            this.promotion = null;

            root.appendChild(this.totalsBlock());
            root.appendChild(this.paymentBlock());

            var link = this.shop.link_sale_condition;
            if (link && typeof link === 'object' && (link.url || link.js)) {
                var terms = ZU_element('div', 'zu-checkout-row zu-checkout-terms');
                terms.appendChild(ZU_element('span', 'zu-checkout-terms-title', tr('Terms of sell')));
                var read = ZU_element('a', 'zu-checkout-read-terms', tr('Read terms'));
                read.href = '#';
                read.addEventListener('click', function (event) {
                    event.preventDefault();
                    form.readTerms(link);
                }, false);
                terms.appendChild(read);
                var acceptRow = ZU_element('div');
                this.accept = this.checkBox(acceptRow, 'zu-checkout-accept',
                                            tr('label_market_accept_terms'));
                terms.appendChild(acceptRow);
                root.appendChild(terms);
                this.accept.addEventListener('change', function () {
                    if (form.accept.checked)
                        markField(form.accept, false);
                }, false);
            }

            root.appendChild(ZU_element('div', 'zu-checkout-hint',
                                     tr('PRINT_FORM_LABEL_CHECKOUT_WARNING')));
            this.notice = ZU_element('div', 'zu-checkout-notice');
            this.notice.id = 'zu-checkout-notice';
            this.notice.setAttribute('role', 'alert');
            root.appendChild(this.notice);
            this.refresh();
        },

        checkBox: function (parent, id, text) {
            var box = ZU_element('input');
            box.type = 'checkbox';
            box.id = id;
            var label = ZU_element('label', '', text);
            label.htmlFor = id;
            parent.appendChild(box);
            parent.appendChild(label);
            return box;
        },

        radio: function (parent, name, value, text, checked) {
            var row = ZU_element('div', 'zu-checkout-choice');
            var input = ZU_element('input');
            input.type = 'radio';
            input.name = name;
            input.value = value;
            input.id = name + '-' + value;
            input.checked = checked;
            var label = ZU_element('label', '', text);
            label.htmlFor = input.id;
            row.appendChild(input);
            row.appendChild(label);
            parent.appendChild(row);
            return input;
        },

        addressBlock: function (prefix, title, hint) {
            var form = this;
            var block = ZU_element('fieldset', 'zu-checkout-address');
            block.appendChild(ZU_element('legend', '', title));
            block.appendChild(ZU_element('div', 'zu-checkout-hint', hint));
            var keys = fieldKeys();
            var mandatory = mandatoryKeys();
            for (var i = 0; i < keys.length; ++i) {
                var key = keys[i];
                var id = 'zu-checkout-' + prefix + '_' + key;
                var row = ZU_element('div', 'zu-checkout-row');
                var label = ZU_element('label', '', prefix === 'ship' && key === 'country'
                                    ? tr('Delivering country') : fieldLabel(key));
                label.htmlFor = id;
                var control;
                if (key === 'country') {
                    control = this.countryList();
                    if (prefix === 'ship') {
                        control.title = tr('Please choose a country to deliver your order');
                        control.addEventListener('change', function () { form.refresh(); }, false);
                    }
                } else if (key === 'comment') {
                    control = ZU_element('textarea');
                } else {
                    control = ZU_element('input');
                    control.type = key === 'email' ? 'email' : 'text';
                }
                control.id = id;
                control.name = prefix + '_' + key;
                var required = key !== 'country' && (key === 'email' || contains(mandatory, key));
                if (required) {
                    control.setAttribute('aria-required', 'true');
                    label.className = 'zu-checkout-required';
                }
                // A list tells its new choice by "change" alone in some
                // browsers.
                var unmark = function (event) {
                    var field = event.target;
                    if (isMarked(field) && form.isFieldRight(field))
                        markField(field, false);
                };
                control.addEventListener('input', unmark, false);
                control.addEventListener('change', unmark, false);
                row.appendChild(label);
                row.appendChild(control);
                block.appendChild(row);
                this.fields[prefix].push({ key: key, control: control, required: required });
            }
            return block;
        },

        /* The shop's countries, its default one chosen. Without a default
           the list starts with an empty choice, so that nobody orders to
           the first country by leaving the list alone; it asks for one. */
        countryList: function () {
            var select = ZU_element('select');
            var all = countries();
            var chosen = String(this.shop.default_selected_country || '');
            var known = false;
            for (var c = 0; c < all.length; ++c)
                known = known || all[c].code === chosen;
            if (!known) {
                var none = ZU_element('option', '', tr('Choose your country'));
                none.value = '';
                none.selected = true;
                select.appendChild(none);
            }
            for (var i = 0; i < all.length; ++i) {
                var option = ZU_element('option', '', all[i].name);
                option.value = all[i].code;
                if (all[i].code === chosen)
                    option.selected = true;
                select.appendChild(option);
            }
            return select;
        },

        totalsBlock: function () {
            var table = ZU_element('table', 'zu-checkout-totals');
            this.amounts = {};
            var mode = Number(this.shop.tva_type);
            var rows = [['subTotal', tr('Sub total'), true],
                        ['shipping', tr('Shipping amount'), true],
                        ['promotion', tr('Promotion'), !!this.shop.list_promo_codes],
                        ['tax', mode === 1 ? tr('Tax included') : tr('Extra Tax'),
                         mode === 1 || mode === 2],
                        ['total', tr('Total'), true]];
            for (var i = 0; i < rows.length; ++i) {
                var row = ZU_element('tr', 'zu-checkout-' + rows[i][0]);
                row.appendChild(ZU_element('th', '', rows[i][1]));
                var cell = ZU_element('td');
                cell.id = 'zu-checkout-amount-' + rows[i][0];
                row.appendChild(cell);
                if (!rows[i][2])
                    row.style.display = 'none';
                table.appendChild(row);
                this.amounts[rows[i][0]] = cell;
            }
            return table;
        },

        paymentBlock: function () {
            var block = ZU_element('fieldset', 'zu-checkout-payments');
            block.appendChild(ZU_element('legend', '', tr('Choose a type of payment')));
            this.payments = payments();
            this.paymentInputs = [];
            for (var i = 0; i < this.payments.length; ++i) {
                this.paymentInputs.push(this.radio(block, 'zu-checkout-payment',
                                                   this.payments[i].type, this.payments[i].label,
                                                   i === 0));
            }
            return block;
        },

        readTerms: function (link) {
            if (typeof link.js === 'string' && link.js && typeof window.zuOnClick === 'function') {
                window.zuOnClick(link.url ? String(link.url) : '',
                                 { targ: '_blank', js: new Function(link.js) });
                return;
            }
            if (link.url)
                window.open(typeof ZU_languageUrl === 'function'
                            ? ZU_languageUrl(String(link.url)) : String(link.url), '_blank');
        },

        cart: function () {
            return market.cart || null;
        },

        country: function () {
            var fields = this.fields.ship;
            for (var i = 0; i < fields.length; ++i) {
                if (fields[i].key === 'country')
                    return fields[i].control.value;
            }
            return '';
        },

        applyPromotion: function () {
            var code = this.promo.value.replace(/^\s+|\s+$/g, '');
            this.promotion = code ? promotionValue(code) : null;
            var refused = !!code && this.promotion === null;
            markField(this.promo, refused);
            /* A code the shop does not know says so, in the page's language. */
            this.say(refused ? tr('This promotional code is not valid') : '');
            this.refresh();
        },

        totals: function () {
            var cart = this.cart();
            return totals({
                subTotal: cart ? cart.subTotal() : 0,
                weight: cart ? cart.weight() : 0,
                country: this.country(),
                pickUp: !!(this.pickUp && this.pickUp.checked),
                promotion: this.promotion
            });
        },

        format: function (value) {
            var cart = this.cart();
            return cart && typeof cart.formatPrice === 'function'
                ? cart.formatPrice(value) : amountText(value);
        },

        refresh: function () {
            var amounts = this.totals();
            for (var name in this.amounts) {
                if (!Object.prototype.hasOwnProperty.call(this.amounts, name))
                    continue;
                var value = name === 'promotion' && amounts[name] > 0 ? -amounts[name] : amounts[name];
                this.amounts[name].textContent = this.format(value);
                this.amounts[name].setAttribute('data-amount', amountText(amounts[name]));
            }
            return amounts;
        },

        isFieldRight: function (field) {
            var value = String(field.value || '').replace(/^\s+|\s+$/g, '');
            var entry = null;
            var all = this.fields.ship.concat(this.fields.bill);
            for (var i = 0; i < all.length; ++i) {
                if (all[i].control === field)
                    entry = all[i];
            }
            if (!entry)
                return true;
            if ((entry.required || entry.key === 'country') && !value)
                return false;
            return entry.key !== 'email' || !value || isEmailAddress(value);
        },

        say: function (text) {
            this.notice.textContent = text;
        },

        /* Marks what keeps the order from being sent and tells the first
           reason; true when the order can go. */
        check: function () {
            var fields = this.fields.ship.slice(0);
            if (this.billingOther.checked)
                fields = fields.concat(this.fields.bill);
            else
                for (var b = 0; b < this.fields.bill.length; ++b)
                    markField(this.fields.bill[b].control, false);
            var first = null;
            var message = '';
            for (var i = 0; i < fields.length; ++i) {
                var right = this.isFieldRight(fields[i].control);
                markField(fields[i].control, !right);
                if (!right && !first)
                    first = fields[i].control;
                if (!right && !message && fields[i].key === 'email')
                    message = tr('Email have to be filled in order to the form works correctly');
                if (!right && !message && fields[i].key === 'country')
                    message = tr('Choose your country');
            }
            if (this.promo) {
                var code = this.promo.value.replace(/^\s+|\s+$/g, '');
                this.promotion = code ? promotionValue(code) : null;
                var refused = !!code && this.promotion === null;
                markField(this.promo, refused);
                if (refused && !first)
                    first = this.promo;
                if (refused && !message)
                    message = tr('This promotional code is not valid');
            }
            if (this.accept && !this.accept.checked) {
                markField(this.accept, true);
                if (!first)
                    first = this.accept;
                if (!message)
                    message = tr('label_market_no_accept_terms');
            }
            this.say(message);
            if (first) {
                first.focus();
                return false;
            }
            return true;
        },

        payment: function () {
            for (var i = 0; i < this.paymentInputs.length; ++i) {
                if (this.paymentInputs[i].checked)
                    return this.payments[i];
            }
            return { type: '', label: '' };
        },

        /* What the print-form page gets. */
        orderValues: function () {
            var values = [];
            var add = function (name, value) {
                values.push([name, value === undefined || value === null ? '' : String(value)]);
            };
            var payment = this.payment();
            for (var t = 0; t < PRINT_TEXTS.length; ++t)
                add(PRINT_TEXTS[t], tr('PRINT_FORM_' + PRINT_TEXTS[t]));
            add('TYPE_PAYMENT', payment.type === 'check' ? tr('PRINT_FORM_TYPE_CHECK')
                : payment.type === 'wire' ? tr('PRINT_FORM_TYPE_WIRE') : payment.label);
            add('ID_ORDER', orderNumber());
            add('payment', payment.type);

            // What each line is (the server prices it again from these),
            // then what the visitor saw of it.
            var cart = this.cart();
            var lines = cart ? list(cart.lines()) : [];
            for (var i = 0; i < lines.length; ++i) {
                var line = lines[i] || {};
                var quantity = Number(line.qty) || 0;
                add('line_comp[]', line.comp);
                add('line_unid[]', line.unid);
                add('line_vals[]', list(line.vals).join(','));
                add('line_title[]', line.title);
                add('line_options[]', list(line.opts).join(', '));
                add('line_qty[]', quantity);
                add('line_unit[]', amountText(line.price));
                add('line_total[]', amountText(cents(line.price) * quantity));
            }
            var amounts = this.refresh();
            add('sub_total', amountText(amounts.subTotal));
            add('shipping', amountText(amounts.shipping));
            add('tax', amountText(amounts.tax));
            add('promotion', amountText(amounts.promotion));
            add('promo_code', this.promotion !== null && this.promo ? this.promo.value.replace(/^\s+|\s+$/g, '') : '');
            add('total', amountText(amounts.total));
            add('currency_code', this.shop.currency_code);
            add('country_code', this.country());
            add('pick_up', this.pickUp && this.pickUp.checked ? 1 : 0);

            var billing = this.billingOther.checked ? this.fields.bill : this.fields.ship;
            var blocks = [['ship_', this.fields.ship], ['bill_', billing]];
            for (var k = 0; k < blocks.length; ++k) {
                var fields = blocks[k][1];
                for (var f = 0; f < fields.length; ++f) {
                    var control = fields[f].control;
                    var value = control.value;
                    // The print form shows the country's name, as the buyer chose it.
                    if (fields[f].key === 'country' && control.selectedIndex >= 0 && control.value)
                        value = control.options[control.selectedIndex].text;
                    add(blocks[k][0] + fields[f].key, value);
                }
            }
            add('lang', typeof Translator !== 'undefined' ? Translator.m_lang : '');
            add('send_copy', this.shop.send_copy_email_to_buyer === true ? 1 : 0);
            add('mail_title', tr('title email Order notification'));
            return values;
        },

        /* Sends the order to the print-form page in a new window and empties
           the cart, and says so in the shop's window; where the browser
           refuses a new window, the print-form page opens in this one. False
           while something keeps the order from going. */
        send: function () {
            if (!this.check())
                return false;
            if (document.quilor_is_preview === true) {
                this.say(tr('Operation not allowed in preview mode'));
                return false;
            }
            if (window.location.protocol === 'file:') {
                this.say(tr('This kind of payment is unavailable (Php is not supported by this host)'));
                return false;
            }
            var windowName = 'zu_order_' + new Date().getTime();
            var opened = window.open('', windowName);
            var post = ZU_element('form');
            post.method = 'post';
            post.action = PRINT_FORM;
            post.target = opened ? windowName : '_self';
            post.setAttribute('accept-charset', 'UTF-8');
            post.enctype = 'application/x-www-form-urlencoded';
            post.style.display = 'none';
            var values = this.orderValues();
            for (var i = 0; i < values.length; ++i) {
                var input = ZU_element('input');
                input.type = 'hidden';
                input.name = values[i][0];
                input.value = values[i][1];
                post.appendChild(input);
            }
            document.body.appendChild(post);
            post.submit();
            document.body.removeChild(post);
            var cart = this.cart();
            if (cart) {
                cart.clear();
                if (typeof cart.refreshFields === 'function')
                    cart.refreshFields();
            }
            /* The shop's window, with its cart now empty, tells why; the
               message takes the order form's place. */
            if (opened && typeof ZU_dialogs !== 'undefined')
                ZU_dialogs.message(tr('Your order has been sent'),
                                   tr('Its order form opened in a new window: print it, or pay for it there.'));
            return true;
        }
    };

    market.checkout = {
        /* Opens the order form over the page; the cart's window calls it. */
        open: function () {
            var cart = market.cart;
            if (!cart || typeof cart.count !== 'function' || cart.count() <= 0) {
                ZU_dialogs.message(tr('Checkout order'), tr('No articles in Card !'));
                return null;
            }
            var form = new OrderForm();
            ZU_dialogs.open({
                title: tr('Checkout order'),
                content: form.root,
                width: 560,
                buttons: [{ label: tr('Order'), action: function () { return form.send(); } }]
            });
            // The buyer starts with the first field, not with the button.
            var first = form.root.querySelector('input, select, textarea');
            if (first)
                first.focus();
            return form;
        }
    };
}());
