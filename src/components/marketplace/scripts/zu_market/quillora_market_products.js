/* The shop's products and their stock: a grid's products as its data file
   gives them, the stock of their choices, and adding a choice to the cart
   within the stock. Builds on quillora_market.js. */
(function () {
    "use strict";

    var market = window.quilloraMarket;
    // Without the cart's file before it (a blocker, a lost connection, or
    // the earlier release's, which a cache may give and which shares
    // nothing) there is nothing to build on.
    if (!market || !market.internal)
        return;
    var internal = market.internal;
    var cart = market.cart;
    var tr = internal.tr;
    var number = internal.number;
    // An earlier quillora_market.js, which a browser's cache may keep
    // beside this file, charges prices as they are typed.
    var chargedAmount = internal.chargedAmount || function (value) {
        return number(value, 0);
    };
    var MAX_QUANTITY = internal.MAX_QUANTITY;

    var STOCK_FILE = 'zu_global_market_stock.js';
    var NO_COOKIES = "You can't use shopping card Your browser doesnt accept cookies !";
    var RESTOCKING = -2;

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

    function sameLine(a, b) {
        return a.comp === b.comp && a.unid === b.unid && a.vals[0] === b.vals[0]
            && a.vals[1] === b.vals[1] && a.vals[2] === b.vals[2];
    }

    function message(text) {
        ZU_dialogs.message(tr('My cart'), text);
    }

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

    /* The price of a choice; 0 when it has none, or one the shop's
       rounding charges nothing for: such a choice is not for sale, rather
       than given away. */
    Product.prototype.price = function (vals) {
        var price = this.listedPrice(vals);
        return chargedAmount(price) > 0 ? price : 0;
    };

    Product.prototype.listedPrice = function (vals) {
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

    /* Adds qty articles of a choice and shows the cart (quietly: only
       what kept it out is told). True when the cart took it. */
    function addToCart(product, vals, qty, quietly) {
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
        if (!quietly)
            internal.openCart(limited ? tr('Stock is limited to') + ' ' + stock : '');
        return true;
    }

    /* The product a grid's button that adds it at once describes
       (data-zu-lasting), for when the grid's data are not there: null
       where the button describes none (a page an earlier version wrote). */
    function describedProduct(button, comp, base) {
        return productOfDescription(button.getAttribute('data-zu-lasting'), comp, base);
    }

    /* The product of such a button's description (its data-zu-lasting
       text), or null; without comp, the grid the description names. */
    function productOfDescription(text, comp, base) {
        var data = null;
        try {
            data = JSON.parse(text || 'null');
        } catch (error) {
            data = null;
        }
        if (!data || typeof data !== 'object' || typeof data.unid !== 'string')
            return null;
        if (comp === undefined) {
            if (typeof data.comp !== 'string' || !data.comp)
                return null;
            comp = data.comp;
        }
        return new Product(comp, data, base);
    }

    internal.lineTexts = function (line) {
        var product = productOfLine(line);
        return product ? { title: product.title(), opts: product.optionTexts(line.vals) } : null;
    };
    internal.definitions = definitions;
    internal.loadStock = loadStock;
    internal.stockKnown = function () {
        return !!stockRecords;
    };
    internal.Product = Product;
    internal.stockOf = stockOf;
    internal.usedElsewhere = usedElsewhere;
    internal.stockText = stockText;
    internal.productOfLine = productOfLine;
    internal.addToCart = addToCart;
    internal.describedProduct = describedProduct;
    internal.productOfDescription = productOfDescription;
}());
