/* Quillora page runtime: the mail forms of a page. Checks the visitor's
   entries against the rules each field carries ("param[mandatory(1)
   email(1) max(n)]" on the control, or on the "divCheckBox" block of a
   group of check boxes), posts the form to its own script (the form's
   "param[url(...)]") and shows the script's answer in the dialog box.
   Needs quillora_core.js (Translator, ZU_param, ZU_requestJson,
   ZU_onStart) and quillora_dialog.js (ZU_dialogs, ZU_textLength,
   ZU_boundTypedText). */

var ZU_forms = {
    errorClass: 'zu-form-field-error',
    /* A wait longer than this counts as no answer. */
    timeout: 30000,

    byId: function (id) {
        return document.getElementById(id);
    },

    hasClass: function (element, name) {
        return (' ' + (element.getAttribute('class') || '') + ' ').indexOf(' ' + name + ' ') >= 0;
    },

    /* The named controls of a form, in the order of the page. */
    controls: function (form) {
        var all = form.querySelectorAll('input[name], select[name], textarea[name]');
        var result = [];
        for (var i = 0; i < all.length; ++i) {
            var type = (all[i].type || '').toLowerCase();
            if (type !== 'button' && type !== 'submit' && type !== 'reset' && type !== 'image')
                result.push(all[i]);
        }
        return result;
    },

    isCheckBox: function (control) {
        return control.tagName.toLowerCase() === 'input'
            && (control.type || '').toLowerCase() === 'checkbox';
    },

    /* The form's own script: a plain file name beside the pages, nothing
       that could lead the visitor's entries elsewhere. */
    scriptUrl: function (form) {
        var url = ZU_param(form.getAttribute('class')).url || '';
        url = url.replace(/^\s+|\s+$/g, '');
        return /^[A-Za-z0-9_][A-Za-z0-9_.-]*\.php$/.test(url) ? url : '';
    },

    /* The fields to check: a control with its rules, or a group of check
       boxes (its block carries the rules, its boxes share one name). */
    checkedItems: function (form) {
        var items = [];
        var seenGroups = [];
        var controls = this.controls(form);
        for (var i = 0; i < controls.length; ++i) {
            var control = controls[i];
            if (this.isCheckBox(control)) {
                var group = control.parentNode;
                while (group && group !== form && !this.hasClass(group, 'divCheckBox'))
                    group = group.parentNode;
                if (!group || group === form || seenGroups.indexOf(group) >= 0)
                    continue;
                seenGroups.push(group);
                var boxes = [];
                var inGroup = group.querySelectorAll('input[type="checkbox"]');
                for (var b = 0; b < inGroup.length; ++b)
                    boxes.push(inGroup[b]);
                items.push({ mark: group, focus: boxes[0], boxes: boxes,
                             rules: ZU_param(group.getAttribute('class')) });
            } else {
                items.push({ mark: control, focus: control, control: control,
                             rules: ZU_param(control.getAttribute('class')) });
            }
        }
        return items;
    },

    /* One "@", something on each side of it, a dot inside the domain and
       no blank or line break anywhere. */
    isEmail: function (text) {
        if (/\s/.test(text))
            return false;
        var parts = text.split('@');
        if (parts.length !== 2 || !parts[0] || !parts[1])
            return false;
        var dot = parts[1].indexOf('.');
        return dot > 0 && parts[1].lastIndexOf('.') < parts[1].length - 1;
    },

    isItemRight: function (item) {
        var rules = item.rules;
        if (item.boxes) {
            if (rules.mandatory !== '1')
                return true;
            for (var i = 0; i < item.boxes.length; ++i) {
                if (item.boxes[i].checked)
                    return true;
            }
            return false;
        }
        var control = item.control;
        var value = control.value === undefined || control.value === null ? '' : String(control.value);
        var blank = value.replace(/^\s+|\s+$/g, '') === '';
        if (control.tagName.toLowerCase() === 'select') {
            // The "..." entry of a list without default chooses nothing.
            var option = control.selectedIndex >= 0 ? control.options[control.selectedIndex] : null;
            if (!option || option.text === '...')
                blank = true;
        }
        if (rules.mandatory === '1' && blank)
            return false;
        if (rules.email === '1' && value !== '' && !this.isEmail(value))
            return false;
        var max = parseInt(rules.max, 10);
        if (max > 0 && ZU_textLength(value) > max)
            return false;
        return true;
    },

    mark: function (item, wrong) {
        var element = item.mark;
        var name = this.errorClass;
        if (wrong) {
            if (!this.hasClass(element, name))
                element.setAttribute('class', ((element.getAttribute('class') || '') + ' ' + name)
                                     .replace(/^\s+/, ''));
            element.setAttribute('aria-invalid', 'true');
        } else {
            element.setAttribute('class', (element.getAttribute('class') || '')
                                 .replace(new RegExp('(^|\\s)' + name + '(?=\\s|$)', 'g'), ''));
            element.removeAttribute('aria-invalid');
        }
    },

    /* Marks the wrong fields, gives the first the focus; true when every
       field is right. */
    check: function (form) {
        var items = this.checkedItems(form);
        var first = null;
        for (var i = 0; i < items.length; ++i) {
            var wrong = !this.isItemRight(items[i]);
            this.mark(items[i], wrong);
            if (wrong && !first)
                first = items[i];
        }
        if (first && first.focus)
            first.focus.focus();
        return !first;
    },

    clearMarks: function (form) {
        var items = this.checkedItems(form);
        for (var i = 0; i < items.length; ++i)
            this.mark(items[i], false);
    },

    /* The form's values, URL-encoded: one value per name; the ticked boxes
       of one name joined by ", " ("" when none is ticked). */
    encode: function (form) {
        var names = [];
        var values = {};
        var controls = this.controls(form);
        for (var i = 0; i < controls.length; ++i) {
            var control = controls[i];
            var name = control.name;
            if (!Object.prototype.hasOwnProperty.call(values, name)) {
                names.push(name);
                values[name] = [];
            }
            if (this.isCheckBox(control)) {
                if (control.checked)
                    values[name].push(control.value);
            } else {
                values[name].push(control.value);
            }
        }
        var pairs = [];
        for (var n = 0; n < names.length; ++n)
            pairs.push(encodeURIComponent(names[n]) + '='
                       + encodeURIComponent(values[names[n]].join(', ')));
        return pairs.join('&');
    },

    /* Every control back to what the page gave it. */
    reset: function (form) {
        form.reset();
        this.clearMarks(form);
    },

    say: function (key) {
        ZU_dialogs.message('', Translator.tr(key));
    },

    submitButtons: function (form) {
        var holders = form.querySelectorAll('.zu-form-button-submit');
        var buttons = [];
        for (var i = 0; i < holders.length; ++i) {
            if (holders[i].tagName.toLowerCase() === 'button')
                buttons.push(holders[i]);
            var inner = holders[i].querySelectorAll('button');
            for (var j = 0; j < inner.length; ++j)
                buttons.push(inner[j]);
        }
        return buttons;
    },

    setSending: function (form, sending) {
        form.zuSending = sending;
        var buttons = this.submitButtons(form);
        for (var i = 0; i < buttons.length; ++i)
            buttons[i].disabled = sending;
        var holders = form.querySelectorAll('.zu-form-button-submit');
        for (var h = 0; h < holders.length; ++h) {
            if (sending)
                holders[h].setAttribute('aria-disabled', 'true');
            else
                holders[h].removeAttribute('aria-disabled');
        }
    },

    /* The script's answer: {"success": true|false, "error": text}, or
       the message key of what went wrong. */
    answer: function (form, reply, key) {
        this.setSending(form, false);
        if (!reply) {
            this.say(key);
            return;
        }
        if (reply.success) {
            this.reset(form);
            this.say('Success:Mail sended');
            return;
        }
        var error = reply.error === undefined || reply.error === null ? '' : String(reply.error);
        // A message key of the site's messages (a refusal for too many
        // posts) is shown in the page's language.
        if (error)
            ZU_dialogs.message('', typeof Translator !== 'undefined' ? Translator.tr(error) : error);
        else
            this.say('Error:Server connexion');
    },

    send: function (form) {
        if (form.zuSending)
            return;
        if (!this.check(form))
            return;
        if (document.quilor_is_preview === true) {
            this.say('Operation not allowed in preview mode');
            return;
        }
        var url = this.scriptUrl(form);
        if (!url) {
            this.say('Error:Server connexion');
            return;
        }
        this.setSending(form, true);
        ZU_requestJson('POST', url, this.encode(form), this.timeout, function (reply, key) {
            ZU_forms.answer(form, reply, key);
        });
    },

    /* A click on an element of the form: its reset or submit button. */
    onClick: function (event, form) {
        var target = event.target;
        while (target && target !== form) {
            if (target.nodeType === 1 && this.hasClass(target, 'zu-js-action')) {
                if (this.hasClass(target, 'zu-form-button-reset')) {
                    event.preventDefault();
                    this.reset(form);
                } else if (this.hasClass(target, 'zu-form-button-submit')) {
                    event.preventDefault();
                    this.send(form);
                }
                return;
            }
            target = target.parentNode;
        }
    },

    /* A field the visitor changes loses its mark. */
    onEdit: function (event, form) {
        var items = this.checkedItems(form);
        for (var i = 0; i < items.length; ++i) {
            var item = items[i];
            if (item.control === event.target
                    || (item.boxes && item.boxes.indexOf(event.target) >= 0)) {
                if (this.hasClass(item.mark, this.errorClass) && this.isItemRight(item))
                    this.mark(item, false);
                return;
            }
        }
    },

    initForm: function (form) {
        if (form.zuFormReady)
            return;
        form.zuFormReady = true;
        // A text field without a maximum may be written with a maximum of
        // 0, which would keep the visitor from typing anything.
        var limited = form.querySelectorAll('input[maxlength="0"], textarea[maxlength="0"]');
        for (var m = 0; m < limited.length; ++m)
            limited[m].removeAttribute('maxlength');
        // A maximum counts characters, as the form's script on the server
        // does, an emoji one.
        var items = this.checkedItems(form);
        for (var k = 0; k < items.length; ++k) {
            var control = items[k].control;
            var tag = control ? control.tagName.toLowerCase() : '';
            if (tag === 'input' || tag === 'textarea')
                ZU_boundTypedText(control, parseInt(items[k].rules.max, 10));
        }
        // The buttons act here; none of them sends the form by itself.
        var buttons = form.querySelectorAll('button');
        for (var b = 0; b < buttons.length; ++b)
            buttons[b].setAttribute('type', 'button');
        form.addEventListener('click', function (event) { ZU_forms.onClick(event, form); }, false);
        // Enter in a one-line field sends the form through its checks; the
        // browser's own sending, to the page itself, never happens.
        form.addEventListener('submit', function (event) {
            event.preventDefault();
        }, false);
        form.addEventListener('keydown', function (event) {
            // Enter that ends a word an input method composes (key code
            // 229) is the method's.
            if (event.isComposing || event.keyCode === 229)
                return;
            var key = event.key || event.keyCode;
            var target = event.target;
            if ((key === 'Enter' || key === 13) && target.tagName.toLowerCase() === 'input'
                    && !ZU_forms.isCheckBox(target)) {
                event.preventDefault();
                ZU_forms.send(form);
            }
        }, false);
        form.addEventListener('input', function (event) { ZU_forms.onEdit(event, form); }, false);
        form.addEventListener('change', function (event) { ZU_forms.onEdit(event, form); }, false);
    },

    init: function () {
        var forms = document.querySelectorAll('form.zu-form');
        for (var i = 0; i < forms.length; ++i)
            this.initForm(forms[i]);
    }
};

// Nothing starts where the core never came (a lost file, a blocker):
// the page stays as one without scripts.
if (typeof ZU_onStart === 'function')
    ZU_onStart(function () {
        ZU_forms.init();
    });
