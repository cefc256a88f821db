/* The shop's windows: a product's, where the visitor chooses its options
   and quantity within the stock, and the cart's, which keeps the cart in
   line with the shop and leads to the order form. Builds on
   quillora_market.js and quillora_market_products.js. */
(function () {
    "use strict";

    var market = window.quilloraMarket;
    // Without the cart's file before it there is nothing to build on.
    if (!market || !market.internal)
        return;
    var internal = market.internal;
    var cart = market.cart;
    var tr = internal.tr;
    var number = internal.number;
    var formatPrice = internal.formatPrice;
    // An earlier quillora_market.js, which a browser's cache may keep
    // beside this file, shows prices and sums them as they are typed: the
    // lines' totals then go with its sub total.
    var chargedAmount = internal.chargedAmount || function (value) {
        return number(value, 0);
    };
    var MAX_QUANTITY = internal.MAX_QUANTITY;
    var loadStock = internal.loadStock;
    var stockKnown = internal.stockKnown;
    var stockOf = internal.stockOf;
    var usedElsewhere = internal.usedElsewhere;
    var stockText = internal.stockText;
    var productOfLine = internal.productOfLine;
    var addToCart = internal.addToCart;

    /* ---- the product window ---- */

    // The largest box the window gives the product's picture, in CSS
    // pixels (as the style sheet bounds it).
    var PICTURE_MOST = 300;

    /* The picture's box before the picture comes, so that the window keeps
       its size when it does: its source's shape within PICTURE_MOST (the
       big picture is the source made smaller), or the whole box where the
       shape is not known; the picture is fitted inside. */
    function sizePicture(picture, product) {
        var size = product.data.size_img;
        var width = size ? number(size[0], 0) : 0;
        var height = size ? number(size[1], 0) : 0;
        if (!(width > 0 && height > 0))
            width = height = PICTURE_MOST;
        var scale = Math.min(1, PICTURE_MOST / width, PICTURE_MOST / height);
        picture.width = Math.max(1, Math.round(width * scale));
        picture.height = Math.max(1, Math.round(height * scale));
    }

    function bigPicture(product) {
        var zone = ZU_element('div', 'zu-market-detail-picture');
        var url = product.data.img_big ? product.fileUrl(String(product.data.img_big)) : '';
        if (!url) {
            zone.appendChild(ZU_element('div', 'zu-market-no-image', tr('No image')));
            return zone;
        }
        var picture = ZU_element('img');
        sizePicture(picture, product);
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

    /* The product's window. choosing: the visitor asked to put it into the
       cart and chooses its options here, which even a window opened since
       gives way to: without it nothing is added. */
    function openProduct(product, choosing) {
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
            asks: !!choosing,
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

    /* The sum of the lines as the window shows them: each price as charged
       times its quantity, as the printed order adds them up. */
    function linesTotal(lines) {
        var total = 0;
        for (var i = 0; i < lines.length; ++i)
            total += chargedAmount(lines[i].price) * lines[i].qty;
        return total;
    }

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
        total.appendChild(ZU_element('td', 'zu-market-cart-amount', formatPrice(linesTotal(lines))));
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
        row.appendChild(ZU_element('td', 'zu-market-cart-total', formatPrice(chargedAmount(line.price) * line.qty)));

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
        // The quantity the visitor is changing keeps the focus: the next
        // keyboard step counts from what this one made.
        var focused = -1;
        var quantities = body.querySelectorAll('.zu-market-cart-qty');
        for (var i = 0; i < quantities.length; ++i) {
            if (quantities[i] === document.activeElement)
                focused = i;
        }
        while (body.firstChild)
            body.removeChild(body.firstChild);
        body.appendChild(cartContent(notice));
        var again = body.querySelectorAll('.zu-market-cart-qty')[focused];
        if (again)
            again.focus();
    }

    /* Opens the cart's window, at once: an empty cart has nothing to
       check against the stock, and another one takes what the stock
       changes of it once the stock is known, in its window if that is
       still open. A cart window on screen already shows the cart of now
       in its place. */
    function openCart(notice) {
        var shown = !stockKnown();
        if (shown)
            presentCart(notice);
        loadStock(function () {
            var changes = reconcile();
            var text = notice && changes ? notice + '\n' + changes : notice || changes;
            if (!shown)
                presentCart(text);
            else if (changes && cartIsShown())
                showCart(text);
        });
    }

    function presentCart(notice) {
        if (cartIsShown())
            showCart(notice);
        else
            showCartWindow(notice);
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

    /* ---- the checkout ---- */

    /* The order's and the order form's files (quillora_market_order.js,
       quillora_market_checkout.js) come once the visitor opens the
       checkout: a page names them, with their versions, in
       ZU_marketCheckoutFiles. Until they are in, market.checkout opens
       the order form once they are, if what lay over the page when the
       visitor asked for it (the cart's window) still does, and the button
       it was asked from shows that it is taken; the order form's file
       takes its place. Their wait is bounded by their progress: files
       that stop coming for the bound on the site's data (or are missing)
       are told, with a way to ask again. */
    /* The order's texts and countries in the page's language, where the
       page's list of the checkout's files does not name them (a page a
       visitor's browser kept from before they had a file of their own,
       with the site's messages of now, which no longer hold them): beside
       the page's messages, under their version. */
    var OrderMessages = 'zu_market_order_messages_';
    var CommonMessages = 'zu_common_messages_';
    function orderMessagesAddress(urls) {
        for (var i = 0; i < urls.length; ++i) {
            if (urls[i].indexOf(OrderMessages) !== -1)
                return null;
        }
        var scripts = document.getElementsByTagName('script');
        for (var n = 0; n < scripts.length; ++n) {
            var address = scripts[n].getAttribute('src') || '';
            if (address.indexOf(CommonMessages) !== -1)
                return address.replace(CommonMessages, OrderMessages);
        }
        return null;
    }
    var checkoutAsked = false;
    var askedFrom = null;
    var askedButton = null;
    function markAsked() {
        if (askedButton)
            askedButton.removeAttribute('aria-busy');
        askedFrom = ZU_dialogs.current;
        askedButton = askedFrom ? askedFrom.querySelector('.zu-market-checkout') : null;
        if (askedButton)
            askedButton.setAttribute('aria-busy', 'true');
    }
    function loadCheckout() {
        var files = window.ZU_marketCheckoutFiles;
        if (!files || !files.length)
            return;
        markAsked();
        if (checkoutAsked)
            return;
        checkoutAsked = true;
        var waiting = market.checkout;
        var urls = [];
        for (var i = 0; i < files.length; ++i)
            urls.push(String(files[i]));
        var orderTexts = orderMessagesAddress(urls);
        if (orderTexts)
            urls.unshift(orderTexts);
        // Run in their order: the form builds on the order's figures.
        ZU_loadScripts(urls, function (ok) {
            checkoutAsked = false;
            var still = ZU_dialogs.current === askedFrom;
            if (askedButton)
                askedButton.removeAttribute('aria-busy');
            askedFrom = askedButton = null;
            // The visitor went on to something else meanwhile.
            if (!still)
                return;
            if (ok && market.checkout !== waiting) {
                market.checkout.open();
                return;
            }
            ZU_dialogs.open({
                title: tr('Checkout order'),
                content: tr('Error:Checkout not loaded'),
                buttons: [{ label: tr('Try again'),
                            action: function () {
                                openCart('');
                                market.checkout.open();
                            } },
                          { label: tr('Close') }]
            });
        });
    }
    if (!market.checkout)
        market.checkout = { open: loadCheckout };

    internal.openProduct = openProduct;
    internal.openCart = openCart;
}());
