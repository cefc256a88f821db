/* The order form of the shop: the buyer's delivery and billing details,
   shipping, tax, promotion and total for the chosen country, the accepted
   payments, and the order sent to the print-form page in a new window.
   Reads the cart through window.quilloraMarket.cart; needs quillora_core.js
   (Translator, ZU_element) and quillora_dialog.js (ZU_dialogs). Builds on
   quillora_market.js and quillora_market_order.js, whose figures and lists
   it shows. */
(function () {
    "use strict";

    var market = window.quilloraMarket;
    var internal = market.internal;
    var tr = internal.tr;
    var settings = internal.shopSettings;
    var list = internal.list;
    var contains = internal.contains;
    // An earlier quillora_market_order.js, which a browser's cache may
    // keep beside this file, names its rounding otherwise and totals the
    // prices themselves, as the earlier form did and the printed order
    // takes.
    var rounded = internal.rounded || internal.cents;
    var linesTotal = internal.linesTotal || function (lines) {
        var total = 0;
        for (var i = 0; i < lines.length; ++i)
            total += (Number(lines[i].price) || 0) * (Number(lines[i].qty) || 0);
        return total;
    };
    var amountText = internal.amountText;
    var promotionValue = internal.promotionValue;
    var totals = internal.totals;
    var payments = internal.payments;
    var countries = internal.countries;
    var fieldKeys = internal.fieldKeys;
    var mandatoryKeys = internal.mandatoryKeys;
    var isEmailAddress = internal.isEmailAddress;
    var orderNumber = internal.orderNumber;

    var PRINT_FORM = 'zu_market_print_form.php';
    var ERROR_CLASS = 'zu-form-field-error';
    /* The print-form page's texts, posted in the page's language. */
    var PRINT_TEXTS = ['MAIN_TITLE', 'PREFIXE_ORDER', 'CARD_TITLE', 'LABEL_TYPE_PAYMENT',
                       'MESSAGE_CHECK', 'MESSAGE_WIRE', 'LABEL_PRINT'];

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
                    // Enter that ends a word an input method composes (key
                    // code 229) is the method's.
                    if (event.isComposing || event.keyCode === 229)
                        return;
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
                subTotal: cart ? linesTotal(cart.lines()) : 0,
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
                add('line_total[]', amountText(rounded(line.price) * quantity));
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
