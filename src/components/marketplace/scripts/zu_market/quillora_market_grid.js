/* The shop's start on a page: each grid's blocks open their product once
   its products and the stock are known, the links to the cart open the
   cart's window, and the articles added on a page left before its
   scripts had come reach the cart. Builds on quillora_market.js,
   quillora_market_products.js and quillora_market_windows.js. */
(function () {
    "use strict";

    var market = window.quilloraMarket;
    // Without the cart's file or the core before it there is nothing to
    // bind.
    if (!market || !market.internal || typeof ZU_onStart !== 'function')
        return;
    var internal = market.internal;
    var cart = market.cart;
    var tr = internal.tr;
    var definitions = internal.definitions;
    var loadStock = internal.loadStock;
    var Product = internal.Product;
    var addToCart = internal.addToCart;
    var openProduct = internal.openProduct;
    var openCart = internal.openCart;
    var describedProduct = internal.describedProduct;
    var productOfDescription = internal.productOfDescription;
    // Without the products' or the windows' file (a blocker, a lost
    // connection, a publication cut short) there is nothing to bind: the
    // page stays as it is without the shop's scripts.
    if (!addToCart || !openCart)
        return;

    // How a protected page names a folder of its own.
    var GATE_ADDRESS = 'zu_protected.php?file=';
    // Where the loader of a page left before its scripts had come keeps
    // the descriptions of the articles its visitor added there, one a
    // line, in the session's storage.
    var KEPT_ARTICLES = 'zuKept';
    // The marks of the kept articles a page has taken, the latest last, in
    // the storage every window of the site shares: a window opened from a
    // page (or a tab duplicated) holds a copy of its session's storage, and
    // the article it holds too is taken by the first page to come, once.
    var TAKEN_ARTICLES = 'zuKeptTaken';
    // How many marks are remembered: far more than a visitor's windows
    // hold at once.
    var TAKEN_MOST = 200;

    function definitionUrl(folder, version) {
        var language = typeof Translator !== 'undefined' ? Translator.m_lang_for_filename : '';
        return ZU_versioned(folder + '/market-definition' + (language ? '_' + language : '')
            + '.js', version);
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
       not load keeps its blocks as they are, and its buttons that add a
       product at once add the one they describe. Its products and the
       stock are asked for at once: on a slow host their waits do not add
       up. Products that stop coming for the bound on the site's data are
       told over the grid, which the visitor may ask to load them again. */
    function bindGrid(grid) {
        var params = ZU_param(grid.className);
        var address = params.id;
        if (!address)
            return;
        var folder = gridFolder(address);
        // A click on a block before its products are here waits for them;
        // one elsewhere on the page does not. An article the visitor would
        // lose by leaving first goes into the cart as its button describes
        // it.
        var keep = function (button) {
            var product = describedProduct(button, folder, address);
            return !!product && addToCart(product, product.normalized([]), 1, true);
        };
        var bound = ZU_libraryBusy(grid, keep);
        var products = null;
        var stocked = false;
        var bindWhenBoth = function () {
            if (!products || !stocked)
                return;
            var blocks = grid.querySelectorAll('.zu-market-prod');
            for (var b = 0; b < blocks.length && b < products.length; ++b)
                bindBlock(blocks[b], products[b]);
            bound();
        };
        var unread = function () {
            bindDescribed(grid, folder, address);
            bound();
        };
        var load = function () {
            ZU_loadJson(definitionUrl(address, params.id_modif), function (definition) {
                var list = definition && definition.products;
                if (!list || typeof list.length !== 'number') {
                    unread();
                    return;
                }
                var read = [];
                for (var i = 0; i < list.length; ++i)
                    read.push(new Product(folder, list[i], address));
                definitions[folder] = read;
                products = read;
                bindWhenBoth();
            }, function (message, again) {
                unread();
                if (again) {
                    ZU_loadFailed(grid, 'Error:Shop not loaded', function () {
                        bound = ZU_libraryBusy(grid, keep);
                        load();
                    });
                }
            });
        };
        load();
        loadStock(function () {
            stocked = true;
            bindWhenBoth();
        });
    }

    /* The buttons of a grid whose products did not load that add the
       product they describe at once. */
    function bindDescribed(grid, folder, address) {
        var buttons = grid.querySelectorAll('.zu-market-prod-add[data-zu-lasting]');
        for (var i = 0; i < buttons.length; ++i) {
            var product = describedProduct(buttons[i], folder, address);
            if (product)
                bindAdd(buttons[i], product);
        }
    }

    /* The button adds its product: the one its grid's products name once
       they are read, in place of the one it describes. */
    function bindAdd(add, product) {
        if (add.zuAdds)
            add.removeEventListener('click', add.zuAdds, false);
        add.zuAdds = function (event) {
            event.stopPropagation();
            if (product.hasOptions())
                openProduct(product, true);
            else
                addToCart(product, product.normalized([]), 1);
        };
        add.addEventListener('click', add.zuAdds, false);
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
        // The button that adds the product lies beside its block (inside it
        // on a page an earlier version wrote).
        var add = block.querySelector('.zu-market-prod-add');
        var next = block.nextElementSibling;
        if (!add && next && /(^|\s)zu-market-prod-add(\s|$)/.test(next.className))
            add = next;
        if (add)
            bindAdd(add, product);
    }

    // The mark of a kept article's description, if it has one.
    function markOf(line) {
        try {
            var mark = JSON.parse(line).kept;
            return typeof mark === 'string' && mark ? mark : null;
        } catch (error) {
            return null;
        }
    }

    /* Takes the marks of the articles described in lines: false for one
       another window took first. An article without a mark (its page's
       loader knew none), or where the browser shares nothing between its
       windows, is taken: lost, the visitor's article would not be in the
       cart. */
    function claimed(lines) {
        var marks = lines.map(markOf);
        var taken;
        try {
            taken = (window.localStorage.getItem(TAKEN_ARTICLES) || '').split('\n');
        } catch (error) {
            return marks.map(function () { return true; });
        }
        var claims = marks.map(function (mark) {
            if (mark === null)
                return true;
            if (taken.indexOf(mark) !== -1)
                return false;
            taken.push(mark);
            return true;
        });
        try {
            window.localStorage.setItem(TAKEN_ARTICLES, taken.filter(function (mark) {
                return mark;
            }).slice(-TAKEN_MOST).join('\n'));
        } catch (error) {
            // Full: the marks are not remembered, the articles still taken.
        }
        return claims;
    }

    /* Puts into the cart, once, the articles a page left before its
       scripts had come kept for the next page with the shop. */
    function takeKeptArticles() {
        var text = null;
        try {
            text = window.sessionStorage.getItem(KEPT_ARTICLES);
            if (text !== null)
                window.sessionStorage.removeItem(KEPT_ARTICLES);
        } catch (error) {
            // The browser keeps nothing for the session: nothing was kept.
            return;
        }
        var lines = (text || '').split('\n');
        var claims = claimed(lines);
        for (var i = 0; i < lines.length; ++i) {
            var product = claims[i] ? productOfDescription(lines[i]) : null;
            if (product)
                addToCart(product, product.normalized([]), 1, true);
        }
    }

    // A page the browser shows again from its cache takes what the page
    // left since kept, once the session's storage has it: the page left
    // may write it only as this one shows.
    var takeKeptLater = function () {
        if (!ZU_started)
            return;
        takeKeptArticles();
        cart.refreshFields();
    };
    window.addEventListener('pageshow', function (event) {
        if (event.persisted)
            takeKeptLater();
    }, false);
    window.addEventListener('storage', function (event) {
        if (event.key === KEPT_ARTICLES && event.newValue)
            takeKeptLater();
    }, false);

    ZU_onStart(function () {
        takeKeptArticles();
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
