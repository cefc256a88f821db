/* Shop runtime of generated pages.
 * The product grid is written into the page with the market place's
 * parameters (its folder and the id of its "market-definition.js") in the
 * class attribute of its "zu-market" container; the cart, the product
 * detail and the stock display read them from there. */
(function () {
    "use strict";
    window.quilloraMarket = window.quilloraMarket || {};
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
       such code. The page only holds the digests of the upper-cased codes. */
    function promotionValue(code) {
        var codes = settings().list_promo_codes;
        code = String(code || '').replace(/^\s+|\s+$/g, '');
        if (!code || !codes)
            return null;
        var digest = ZU_md5(code.toUpperCase());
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
        this.root = element('div', 'zu-checkout');
        this.fields = { ship: [], bill: [] };
        this.build();
    }

    OrderForm.prototype = {
        build: function () {
            var form = this;
            var root = this.root;
            root.appendChild(this.addressBlock('ship', tr('Shipping information'),
                                               tr('Fill Deliver information below')));

            var billingChoice = element('div', 'zu-checkout-billing-choice');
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
                var pickUpRow = element('div', 'zu-checkout-row zu-checkout-pickup');
                this.pickUp = this.checkBox(pickUpRow, 'zu-checkout-pickup', tr('Pick up up in store'));
                root.appendChild(pickUpRow);
                this.pickUp.addEventListener('change', function () { form.refresh(); }, false);
            }

            if (this.shop.list_promo_codes) {
                var promoRow = element('div', 'zu-checkout-row zu-checkout-promo');
                this.promo = element('input');
                this.promo.type = 'text';
                this.promo.id = 'zu-checkout-promo';
                var promoLabel = element('label', '', tr('form-label-code_promo'));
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
                var terms = element('div', 'zu-checkout-row zu-checkout-terms');
                terms.appendChild(element('span', 'zu-checkout-terms-title', tr('Terms of sell')));
                var read = element('a', 'zu-checkout-read-terms', tr('Read terms'));
                read.href = '#';
                read.addEventListener('click', function (event) {
                    event.preventDefault();
                    form.readTerms(link);
                }, false);
                terms.appendChild(read);
                var acceptRow = element('div');
                this.accept = this.checkBox(acceptRow, 'zu-checkout-accept',
                                            tr('label_market_accept_terms'));
                terms.appendChild(acceptRow);
                root.appendChild(terms);
                this.accept.addEventListener('change', function () {
                    if (form.accept.checked)
                        markField(form.accept, false);
                }, false);
            }

            root.appendChild(element('div', 'zu-checkout-hint',
                                     tr('PRINT_FORM_LABEL_CHECKOUT_WARNING')));
            this.notice = element('div', 'zu-checkout-notice');
            this.notice.id = 'zu-checkout-notice';
            this.notice.setAttribute('role', 'alert');
            root.appendChild(this.notice);
            this.refresh();
        },

        checkBox: function (parent, id, text) {
            var box = element('input');
            box.type = 'checkbox';
            box.id = id;
            var label = element('label', '', text);
            label.htmlFor = id;
            parent.appendChild(box);
            parent.appendChild(label);
            return box;
        },

        radio: function (parent, name, value, text, checked) {
            var row = element('div', 'zu-checkout-choice');
            var input = element('input');
            input.type = 'radio';
            input.name = name;
            input.value = value;
            input.id = name + '-' + value;
            input.checked = checked;
            var label = element('label', '', text);
            label.htmlFor = input.id;
            row.appendChild(input);
            row.appendChild(label);
            parent.appendChild(row);
            return input;
        },

        addressBlock: function (prefix, title, hint) {
            var form = this;
            var block = element('fieldset', 'zu-checkout-address');
            block.appendChild(element('legend', '', title));
            block.appendChild(element('div', 'zu-checkout-hint', hint));
            var keys = fieldKeys();
            var mandatory = mandatoryKeys();
            for (var i = 0; i < keys.length; ++i) {
                var key = keys[i];
                var id = 'zu-checkout-' + prefix + '_' + key;
                var row = element('div', 'zu-checkout-row');
                var label = element('label', '', prefix === 'ship' && key === 'country'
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
                    control = element('textarea');
                } else {
                    control = element('input');
                    control.type = key === 'email' ? 'email' : 'text';
                }
                control.id = id;
                control.name = prefix + '_' + key;
                var required = key !== 'country' && (key === 'email' || contains(mandatory, key));
                if (required) {
                    control.setAttribute('aria-required', 'true');
                    label.className = 'zu-checkout-required';
                }
                control.addEventListener('input', function (event) {
                    var field = event.target;
                    if (isMarked(field) && form.isFieldRight(field))
                        markField(field, false);
                }, false);
                row.appendChild(label);
                row.appendChild(control);
                block.appendChild(row);
                this.fields[prefix].push({ key: key, control: control, required: required });
            }
            return block;
        },

        countryList: function () {
            var select = element('select');
            var all = countries();
            var chosen = String(this.shop.default_selected_country || '');
            for (var i = 0; i < all.length; ++i) {
                var option = element('option', '', all[i].name);
                option.value = all[i].code;
                if (all[i].code === chosen)
                    option.selected = true;
                select.appendChild(option);
            }
            return select;
        },

        totalsBlock: function () {
            var table = element('table', 'zu-checkout-totals');
            this.amounts = {};
            var mode = Number(this.shop.tva_type);
            var rows = [['subTotal', tr('Sub total'), true],
                        ['shipping', tr('Shipping amount'), true],
                        ['promotion', tr('Promotion'), !!this.shop.list_promo_codes],
                        ['tax', mode === 1 ? tr('Tax included') : tr('Extra Tax'),
                         mode === 1 || mode === 2],
                        ['total', tr('Total'), true]];
            for (var i = 0; i < rows.length; ++i) {
                var row = element('tr', 'zu-checkout-' + rows[i][0]);
                row.appendChild(element('th', '', rows[i][1]));
                var cell = element('td');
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
            var block = element('fieldset', 'zu-checkout-payments');
            block.appendChild(element('legend', '', tr('Choose a type of payment')));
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
            markField(this.promo, !!code && this.promotion === null);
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
            if (entry.required && !value)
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
            }
            if (this.promo) {
                var code = this.promo.value.replace(/^\s+|\s+$/g, '');
                this.promotion = code ? promotionValue(code) : null;
                var refused = !!code && this.promotion === null;
                markField(this.promo, refused);
                if (refused && !first)
                    first = this.promo;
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

            var cart = this.cart();
            var lines = cart ? list(cart.lines()) : [];
            for (var i = 0; i < lines.length; ++i) {
                var line = lines[i] || {};
                var quantity = Number(line.qty) || 0;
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

            var billing = this.billingOther.checked ? this.fields.bill : this.fields.ship;
            var blocks = [['ship_', this.fields.ship], ['bill_', billing]];
            for (var k = 0; k < blocks.length; ++k) {
                var fields = blocks[k][1];
                for (var f = 0; f < fields.length; ++f) {
                    var control = fields[f].control;
                    var value = control.value;
                    // The print form shows the country's name, as the buyer chose it.
                    if (fields[f].key === 'country' && control.selectedIndex >= 0)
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
           the cart; false while something keeps the order from going. */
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
            var post = element('form');
            post.method = 'post';
            post.action = PRINT_FORM;
            post.target = '_blank';
            post.setAttribute('accept-charset', 'UTF-8');
            post.enctype = 'application/x-www-form-urlencoded';
            post.style.display = 'none';
            var values = this.orderValues();
            for (var i = 0; i < values.length; ++i) {
                var input = element('input');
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
