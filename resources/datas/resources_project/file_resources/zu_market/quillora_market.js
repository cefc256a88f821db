/* Shop runtime of generated pages: the product window, the stock shown and
   checked, and the cart, which follows the visitor from page to page in a
   session cookie. Needs quillora_core.js (Translator, ZU_param, ZU_loadJson,
   ZU_onStart, zuOnClick) and quillora_dialog.js (ZU_dialogs); the enlarged
   picture uses the lightbox (zuJSQuery.fancybox) when the page has it.

   Each product grid is a "zu-market" container whose class carries
   param[id(F) id_modif(M)]: F is the grid's folder, which holds the
   products' data "market-definition[_lang].js" (one JSON object), M that
   file's version. Its ".zu-market-prod" blocks come in the order of the
   file's products. Stock comes from the site's "zu_global_market_stock.js".

   window.quilloraMarket.cart is the cart that the checkout builds on; a
   line is {comp, unid, vals: [a, b, c] (-1: no such option), title, opts
   (the option texts shown), price (of one article), weight, qty}. */
(function () {
    "use strict";

    var market = window.quilloraMarket = window.quilloraMarket || {};

    var COOKIE = 'zu_market_cart';
    // Browsers keep about 4 KB per cookie; above this the cart is refused
    // rather than silently lost.
    var COOKIE_LIMIT = 3800;
    var STOCK_FILE = 'zu_global_market_stock.js';

    var NO_COOKIES = "You can't use shopping card Your browser doesnt accept cookies !";
    var RESTOCKING = -2;

    function tr(key) {
        return typeof Translator !== 'undefined' ? Translator.tr(key) : key;
    }

    function element(tag, className, text) {
        var node = document.createElement(tag);
        if (className)
            node.className = className;
        if (text !== undefined && text !== null)
            node.textContent = String(text);
        return node;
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
        var qty = Math.floor(number(line.qty, 0));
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
            qty: qty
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

    function Product(comp, data) {
        this.comp = comp;
        this.data = data || {};
        this.options = [];
        var options = this.data.options || [];
        for (var i = 0; i < 3; ++i) {
            var option = options[i];
            this.options.push(option && typeof option === 'object'
                && number(option.nb_vals, 0) > 0 ? option : null);
        }
    }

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

    /* The stock of a choice: null for no limit, else the quantity (0 or -1
       sold out, -2 being restocked). */
    Product.prototype.stock = function (vals) {
        if (!this.data.stockable || !stockRecords)
            return null;
        var id = String(this.data.unid);
        var combination = false;
        var parts = [];
        for (var i = 0; i < 3; ++i) {
            var stockable = this.options[i] && this.options[i].opt_stockable;
            combination = combination || !!stockable;
            parts.push(stockable ? vals[i] : -1);
        }
        if (combination)
            id += '_' + parts.join('_');
        if (!Object.prototype.hasOwnProperty.call(stockRecords, id)
                || isNaN(stockRecords[id]))
            return null;
        return stockRecords[id];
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
            qty: qty
        };
        var lines = cart.lines();
        var found = false;
        for (var i = 0; i < lines.length && !found; ++i) {
            if (sameLine(lines[i], line)) {
                lines[i].qty += qty;
                line = lines[i];
                found = true;
            }
        }
        if (!found)
            lines.push(line);
        var limited = stock !== null && line.qty > stock;
        if (limited)
            line.qty = stock;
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
        var zone = element('div', 'zu-market-detail-picture');
        var url = product.data.img_big ? String(product.data.img_big) : '';
        if (!url) {
            zone.appendChild(element('div', 'zu-market-no-image', tr('No image')));
            return zone;
        }
        var picture = element('img');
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
        var anchor = element('a', 'zu-market-more-info', tr('More product info link'));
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
        var content = element('div', 'zu-market-detail');
        content.appendChild(bigPicture(product));

        var texts = element('div', 'zu-market-detail-texts');
        if (product.data.sub_title)
            texts.appendChild(element('div', 'zu-market-detail-subtitle', product.data.sub_title));
        if (product.data.description)
            texts.appendChild(element('div', 'zu-market-detail-desc', product.data.description));
        var link = moreInfo(product);
        if (link)
            texts.appendChild(link);
        content.appendChild(texts);

        var form = element('div', 'zu-market-detail-form');
        var selects = [];
        for (var i = 0; i < 3; ++i) {
            if (!product.options[i]) {
                selects.push(null);
                continue;
            }
            var row = element('label', 'zu-market-detail-option');
            row.appendChild(element('span', 'zu-market-detail-option-title',
                                    product.options[i].title));
            var select = element('select', 'zu-market-option');
            select.setAttribute('data-zu-option', String(i));
            var names = product.values(i);
            for (var k = 0; k < names.length; ++k) {
                var choice = element('option', null, names[k]);
                choice.value = String(k);
                select.appendChild(choice);
            }
            row.appendChild(select);
            form.appendChild(row);
            selects.push(select);
        }

        var price = element('div', 'zu-market-detail-price');
        var stock = element('div', 'zu-market-detail-stock');
        var quantityRow = element('label', 'zu-market-detail-quantity');
        quantityRow.appendChild(element('span', null, tr('Quantity')));
        var quantity = element('input', 'zu-market-quantity');
        quantity.type = 'number';
        quantity.min = '1';
        quantity.value = '1';
        quantityRow.appendChild(quantity);
        var limit = element('div', 'zu-market-detail-limit');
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
            var wanted = Math.floor(number(quantity.value, 1));
            if (wanted < 1)
                wanted = 1;
            limit.textContent = '';
            if (left !== null && left >= 1 && wanted > left) {
                wanted = left;
                limit.textContent = tr('Stock is limited to') + ' ' + left;
            }
            if (String(wanted) !== quantity.value)
                quantity.value = String(wanted);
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
        var content = element('div', 'zu-market-cart');
        if (notice)
            content.appendChild(element('div', 'zu-market-cart-notice', notice));
        var lines = cart.lines();
        if (!lines.length) {
            content.appendChild(element('div', 'zu-market-cart-empty', tr('No articles in Card !')));
            return content;
        }
        var table = element('table', 'zu-market-cart-lines');
        var head = element('tr');
        var headings = ['', tr('Quantity'), tr('Price'), tr('Total'), ''];
        for (var h = 0; h < headings.length; ++h)
            head.appendChild(element('th', null, headings[h]));
        table.appendChild(head);
        for (var i = 0; i < lines.length; ++i)
            table.appendChild(cartRow(lines[i], i));
        var total = element('tr', 'zu-market-cart-subtotal');
        total.appendChild(element('td', null, tr('Sub total')));
        total.appendChild(element('td'));
        total.appendChild(element('td'));
        total.appendChild(element('td', 'zu-market-cart-amount', formatPrice(cart.subTotal())));
        total.appendChild(element('td'));
        table.appendChild(total);
        content.appendChild(table);
        return content;
    }

    function cartRow(line, index) {
        var row = element('tr', 'zu-market-cart-line');
        var name = element('td', 'zu-market-cart-title');
        name.appendChild(element('div', 'zu-market-cart-name', line.title));
        for (var o = 0; o < line.opts.length; ++o)
            name.appendChild(element('div', 'zu-market-cart-option', line.opts[o]));
        row.appendChild(name);

        var cell = element('td');
        var quantity = element('input', 'zu-market-cart-qty');
        quantity.type = 'number';
        quantity.min = '1';
        quantity.value = String(line.qty);
        quantity.setAttribute('aria-label', tr('Quantity'));
        quantity.addEventListener('change', function () {
            setQuantity(index, Math.floor(number(quantity.value, line.qty)));
        }, false);
        cell.appendChild(quantity);
        row.appendChild(cell);

        row.appendChild(element('td', 'zu-market-cart-price', formatPrice(line.price)));
        row.appendChild(element('td', 'zu-market-cart-total', formatPrice(line.price * line.qty)));

        var removeCell = element('td');
        var remove = element('button', 'zu-market-cart-remove', '\u00d7');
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

    function setQuantity(index, wanted) {
        var lines = cart.lines();
        var line = lines[index];
        if (!line)
            return;
        var notice = '';
        if (wanted < 1)
            wanted = 1;
        var product = productOfLine(line);
        var left = product ? product.stock(line.vals) : null;
        if (left !== null && wanted > left && left >= 1) {
            wanted = left;
            notice = tr('Stock is limited to') + ' ' + left;
        }
        line.qty = wanted;
        if (!cart.save(lines))
            notice = tr("Your cookie session is full,you can't add more market items");
        showCart(notice);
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

    function openCart(notice) {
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
        return openCart('');
    };

    /* ---- start-up ---- */

    function definitionUrl(folder, version) {
        var language = typeof Translator !== 'undefined' ? Translator.m_lang_for_filename : '';
        return folder + '/market-definition' + (language ? '_' + language : '')
            + '.js?v=' + encodeURIComponent(version || '');
    }

    /* Makes a grid's blocks open their product; a grid whose products do
       not load stays as it is. */
    function bindGrid(grid) {
        var params = ZU_param(grid.className);
        var folder = params.id;
        if (!folder)
            return;
        ZU_loadJson(definitionUrl(folder, params.id_modif), function (definition) {
            var list = definition && definition.products;
            if (!list || typeof list.length !== 'number')
                return;
            var products = [];
            for (var i = 0; i < list.length; ++i)
                products.push(new Product(folder, list[i]));
            definitions[folder] = products;
            loadStock(function () {
                var blocks = grid.querySelectorAll('.zu-market-prod');
                for (var b = 0; b < blocks.length && b < products.length; ++b)
                    bindBlock(blocks[b], products[b]);
            });
        });
    }

    function bindBlock(block, product) {
        block.className += ' zu-market-ready';
        // Reachable from the keyboard as well.
        block.tabIndex = 0;
        block.setAttribute('role', 'button');
        block.setAttribute('aria-label', product.title());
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
