/* The shop's start on a page: each grid's blocks open their product once
   its products and the stock are known, and the links to the cart open
   the cart's window. Builds on quillora_market.js,
   quillora_market_products.js and quillora_market_windows.js. */
(function () {
    "use strict";

    var market = window.quilloraMarket;
    var internal = market.internal;
    var cart = market.cart;
    var tr = internal.tr;
    var definitions = internal.definitions;
    var loadStock = internal.loadStock;
    var Product = internal.Product;
    var addToCart = internal.addToCart;
    var openProduct = internal.openProduct;
    var openCart = internal.openCart;

    // How a protected page names a folder of its own.
    var GATE_ADDRESS = 'zu_protected.php?file=';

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
       not load stays as it is. Its products and the stock are asked for at
       once: on a slow host their waits do not add up. */
    function bindGrid(grid) {
        var params = ZU_param(grid.className);
        var address = params.id;
        if (!address)
            return;
        var folder = gridFolder(address);
        // A click on a block before its products are here waits for them;
        // one elsewhere on the page does not.
        var bound = ZU_libraryBusy(grid);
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
        ZU_loadJson(definitionUrl(address, params.id_modif), function (definition) {
            var list = definition && definition.products;
            if (!list || typeof list.length !== 'number') {
                bound();
                return;
            }
            var read = [];
            for (var i = 0; i < list.length; ++i)
                read.push(new Product(folder, list[i], address));
            definitions[folder] = read;
            products = read;
            bindWhenBoth();
        }, bound);
        loadStock(function () {
            stocked = true;
            bindWhenBoth();
        });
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
