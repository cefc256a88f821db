/* Quillora page runtime: the dialog box shown over the page, the password
   form of a protected page and the notice of a page under construction,
   and the bound of what a visitor types into a form's or the blog's
   fields. Needs quillora_core.js (Translator, ZU_param, ZU_md5,
   ZU_onStart). */

/* The length of a typed text as the site's scripts on the server count
   it: in characters (code points), a character beyond U+FFFF one, not
   the two UTF-16 units of a string's length. */
function ZU_textLength(text) {
    var value = String(text);
    var pairs = value.match(/[\ud800-\udbff][\udc00-\udfff]/g);
    return value.length - (pairs ? pairs.length : 0);
}

/* The characters of a text as a person counts them (extended grapheme
   clusters: a letter with its marks, a flag, emoji joined into one), as
   the blog's scripts on the server count them. */
var ZU_CHARACTER = null;
function ZU_characters(text) {
    if (ZU_CHARACTER === null) {
        try {
            ZU_CHARACTER = new RegExp('\\r\\n|\\p{Regional_Indicator}\\p{Regional_Indicator}|[\\s\\S]'
                + '(?:\\u200D\\p{Extended_Pictographic}|[\\p{Grapheme_Extend}\\p{Mc}\\u200D'
                + '\\u{1F3FB}-\\u{1F3FF}])*', 'gu');
        } catch (noUnicodeProperties) {
            // A browser of before: code points.
            ZU_CHARACTER = /[\ud800-\udbff][\udc00-\udfff]|[\s\S]/g;
        }
    }
    return String(text).match(ZU_CHARACTER) || [];
}

/* Holds what a visitor types into a text field or area to most
   characters as ZU_textLength counts them, or as ZU_characters counts
   them with byCharacters: the browser's own maximum counts UTF-16 units
   and would stop at half as many emoji. What goes past the bound is cut
   from what was just typed or pasted, before the caret, as that maximum
   cuts it; a text an input method is still composing is cut once it is
   done. */
function ZU_boundTypedText(control, most, byCharacters) {
    if (!control || !(most > 0))
        return;
    var length = byCharacters ? function (text) { return ZU_characters(text).length; }
        : ZU_textLength;
    // No text of most code points takes more units. A character takes
    // any number of them (a letter with all its marks): the browser's
    // maximum would cut one inside, so only the count below bounds them,
    // and the server what they take in bytes.
    if (!byCharacters)
        control.maxLength = 2 * most;
    var dropLast = function (text, count) {
        if (byCharacters) {
            var pieces = ZU_characters(text);
            return pieces.slice(0, Math.max(0, pieces.length - count)).join('');
        }
        while (count > 0 && text.length) {
            var pair = text.length > 1 && /[\ud800-\udbff][\udc00-\udfff]$/.test(text);
            text = text.substring(0, text.length - (pair ? 2 : 1));
            --count;
        }
        return text;
    };
    var bound = function (event) {
        if (event && event.isComposing)
            return;
        var value = control.value;
        var excess = length(value) - most;
        if (excess <= 0)
            return;
        var caret = value.length;
        try {
            if (typeof control.selectionEnd === 'number')
                caret = control.selectionEnd;
        } catch (noSelection) {
            // An e-mail field has no caret to read: cut from the end.
        }
        var before = value.substring(0, caret);
        var after = value.substring(caret);
        var kept = dropLast(before, excess);
        excess -= length(before) - length(kept);
        control.value = kept + dropLast(after, excess);
        try {
            control.setSelectionRange(kept.length, kept.length);
        } catch (noSelection) {
        }
    };
    control.addEventListener('input', bound, false);
    control.addEventListener('compositionend', function () { bound(null); }, false);
}

var ZU_dialogs = {
    /* The dialog on screen (its #zu-dialog-main box), null when none. */
    current: null,
    /* What had the focus before the dialog opened; it gets it back. */
    opener: null,
    closable: true,
    listening: false,

    container: function () {
        return document.getElementById('zu-dialog-container');
    },

    settings: function () {
        return typeof CONST_ZU_GLOBAL_SETTINGS !== 'undefined' && CONST_ZU_GLOBAL_SETTINGS
            ? CONST_ZU_GLOBAL_SETTINGS : {};
    },

    /* The site's button colours; the browser's own look where the site
       gives none. */
    buttonColours: function () {
        var theme = this.settings().theme;
        return theme && theme.buttons ? theme.buttons : {};
    },

    /* Gives a button the site's button colours, and their "over" colours
       while the pointer is on it or it has the keyboard focus. */
    styleButton: function (button) {
        var colours = this.buttonColours();
        var paint = function (over) {
            var suffix = over ? '_over' : '';
            if (colours['bg' + suffix])
                button.style.backgroundColor = colours['bg' + suffix];
            if (colours['border' + suffix])
                button.style.borderColor = colours['border' + suffix];
            if (colours['text' + suffix])
                button.style.color = colours['text' + suffix];
        };
        var hovered = false;
        var focused = false;
        var update = function () {
            paint(hovered || focused);
        };
        button.addEventListener('mouseenter', function () { hovered = true; update(); }, false);
        button.addEventListener('mouseleave', function () { hovered = false; update(); }, false);
        button.addEventListener('focus', function () { focused = true; update(); }, false);
        button.addEventListener('blur', function () { focused = false; update(); }, false);
        paint(false);
    },

    /* A text as text (never as markup), or a node a caller built. */
    contentNode: function (content) {
        if (content && typeof content === 'object' && typeof content.nodeType === 'number')
            return content;
        var block = document.createElement('div');
        block.className = 'zu-dialog-text';
        block.textContent = content === undefined || content === null ? '' : String(content);
        return block;
    },

    /* Opens a dialog and gives its box, named by its title, else by its
       content. options: title (text), content (text or node), buttons
       ([{label, action}]: a button closes the dialog after its action
       unless the action gives false), closable
       (default true: Escape and the close button close it), width (px),
       asks (it asks what the visitor's action needs to be done at all: a
       product's options). An open dialog is replaced, but not by what an
       action that the page gives back late opens (ZU_pageLoader.late: one
       made before the visitor opened the dialog on screen) unless that
       asks: such a box is made and not shown. */
    open: function (options) {
        options = options || {};
        var loader = window.ZU_pageLoader;
        var shown = !(this.current && loader && loader.late && !options.asks);
        var closable = options.closable !== false;

        var overlay = document.createElement('div');
        overlay.className = 'zu-dialog-overlay';
        overlay.style.backgroundColor = this.settings().overlayColor || 'rgba(0,0,0,0.5)';

        var box = document.createElement('div');
        box.id = 'zu-dialog-main';
        box.setAttribute('role', 'dialog');
        box.setAttribute('aria-modal', 'true');
        box.tabIndex = -1;
        if (!closable)
            box.className = 'zu-dialog-fixed';
        if (Number(options.width) > 0)
            box.style.width = Number(options.width) + 'px';

        if (closable) {
            var close = document.createElement('button');
            close.type = 'button';
            close.id = 'zu-dialog-bt-close';
            close.textContent = Translator.tr('Close');
            this.styleButton(close);
            close.addEventListener('click', function () { ZU_dialogs.close(); }, false);
            box.appendChild(close);
        }

        var title = document.createElement('div');
        title.id = 'zu-dialog-title';
        var titleInner = document.createElement('span');
        titleInner.id = 'zu-dialog-title-inner';
        titleInner.textContent = options.title === undefined || options.title === null
            ? '' : String(options.title);
        title.appendChild(titleInner);
        if (!titleInner.textContent)
            title.style.display = 'none';
        else
            box.setAttribute('aria-labelledby', 'zu-dialog-title-inner');
        box.appendChild(title);

        var body = document.createElement('div');
        body.id = 'zu-dialog-content';
        if (options.content !== undefined && options.content !== null && options.content !== '')
            body.appendChild(this.contentNode(options.content));
        box.appendChild(body);
        // A dialog without a title (a refusal, a notice) is named by what it
        // says.
        if (!titleInner.textContent && /\S/.test(body.textContent))
            box.setAttribute('aria-labelledby', 'zu-dialog-content');

        var buttons = options.buttons || [];
        if (buttons.length) {
            var row = document.createElement('div');
            row.id = 'zu-dialog-buttons';
            for (var i = 0; i < buttons.length; ++i)
                row.appendChild(this.makeButton(buttons[i], box));
            box.appendChild(row);
        }
        if (!shown)
            return box;

        var container = this.container();
        if (!container) {
            container = document.createElement('div');
            container.id = 'zu-dialog-container';
            container.className = 'zu-fullscreen-contenair';
            container.style.position = 'absolute';
            container.style.zIndex = '52000';
            document.body.appendChild(container);
        }
        var opener = this.current ? this.opener : document.activeElement;
        this.remove();
        this.opener = opener;
        this.closable = closable;
        container.appendChild(overlay);
        container.appendChild(box);
        this.current = box;
        this.listen();
        this.centre();

        var first = box.querySelector('#zu-dialog-buttons button') || box.querySelector('button');
        (first || box).focus();
        return box;
    },

    makeButton: function (spec, box) {
        var button = document.createElement('button');
        button.type = 'button';
        button.className = 'zu-dialog-button';
        button.textContent = spec && spec.label !== undefined ? String(spec.label) : '';
        this.styleButton(button);
        button.addEventListener('click', function () {
            var keep = false;
            if (spec && typeof spec.action === 'function')
                keep = spec.action(box) === false;
            // The action may have opened another dialog in this one's place.
            if (!keep && ZU_dialogs.current === box)
                ZU_dialogs.close();
        }, false);
        return button;
    },

    /* A message with one button that closes it. */
    message: function (title, text) {
        return this.open({
            title: title,
            content: text,
            buttons: [{ label: Translator.tr('Close') }]
        });
    },

    /* Closes the dialog on screen and gives the focus back to what had
       it before. */
    close: function () {
        if (!this.current)
            return;
        var opener = this.opener;
        this.remove();
        if (opener && opener !== document.body && document.documentElement.contains(opener)
                && typeof opener.focus === 'function')
            opener.focus();
    },

    remove: function () {
        var container = this.container();
        if (container) {
            while (container.firstChild)
                container.removeChild(container.firstChild);
        }
        this.current = null;
        this.opener = null;
    },

    /* The box in the middle of the window (its top left corner kept on
       screen when it is larger). */
    centre: function () {
        var box = this.current;
        if (!box)
            return;
        var width = window.innerWidth || document.documentElement.clientWidth;
        var height = window.innerHeight || document.documentElement.clientHeight;
        box.style.left = Math.max(0, Math.round((width - box.offsetWidth) / 2)) + 'px';
        box.style.top = Math.max(0, Math.round((height - box.offsetHeight) / 2)) + 'px';
    },

    /* Escape closes a closable dialog; Tab keeps the focus inside it. */
    onKey: function (event) {
        var box = ZU_dialogs.current;
        // A key an input method takes (key code 229) is the method's: its
        // Escape drops the word it composes, not the box.
        if (!box || event.isComposing || event.keyCode === 229)
            return;
        var key = event.key || event.keyCode;
        if (key === 'Escape' || key === 'Esc' || key === 27) {
            event.preventDefault();
            if (ZU_dialogs.closable)
                ZU_dialogs.close();
            return;
        }
        if (key !== 'Tab' && key !== 9)
            return;
        var stops = box.querySelectorAll('button, input, select, textarea, a[href]');
        if (!stops.length) {
            event.preventDefault();
            box.focus();
            return;
        }
        var first = stops[0];
        var last = stops[stops.length - 1];
        var active = document.activeElement;
        if (event.shiftKey && (active === first || active === box)) {
            event.preventDefault();
            last.focus();
        } else if (!event.shiftKey && (active === last || !box.contains(active))) {
            event.preventDefault();
            first.focus();
        }
    },

    listen: function () {
        if (this.listening)
            return;
        this.listening = true;
        document.addEventListener('keydown', this.onKey, true);
        window.addEventListener('resize', function () { ZU_dialogs.centre(); }, false);
    }
};

/* The password form of a protected page. Where the form carries the
   digest of the site password (a page of the local preview, which runs no
   server code), the page checks it itself: a match shows the page and
   starts it, and the page stays open for the rest of the browser session.
   A form without a digest is sent to the server, which decides; a refusal
   it writes into the form layer's "data-zu-refusal" attribute, or marks in
   the page's address, is shown in the dialog box. */
var ZU_password = {
    layer: function () {
        return document.getElementById('ov-password-form-layer');
    },

    input: function () {
        var layer = this.layer();
        return layer ? layer.querySelector('input.zuInputPassword') : null;
    },

    digest: function () {
        var input = this.input();
        var digest = input ? ZU_param(input.getAttribute('class')).crc : '';
        return /^[0-9a-f]{32}$/.test(digest || '') ? digest : '';
    },

    /* The UTF-8 bytes of a text, one character (0 to 255) each: every
       character typed counts as itself. A lone surrogate, which no
       password holds, keeps its own three bytes rather than throw. */
    utf8: function (text) {
        var bytes = '';
        for (var i = 0; i < text.length; ++i) {
            var point = text.charCodeAt(i);
            var next = i + 1 < text.length ? text.charCodeAt(i + 1) : 0;
            if (point >= 0xd800 && point < 0xdc00 && next >= 0xdc00 && next < 0xe000) {
                point = 0x10000 + ((point - 0xd800) << 10) + (next - 0xdc00);
                ++i;
            }
            if (point < 0x80) {
                bytes += String.fromCharCode(point);
            } else if (point < 0x800) {
                bytes += String.fromCharCode(0xc0 | (point >> 6), 0x80 | (point & 0x3f));
            } else if (point < 0x10000) {
                bytes += String.fromCharCode(0xe0 | (point >> 12), 0x80 | ((point >> 6) & 0x3f),
                                             0x80 | (point & 0x3f));
            } else {
                bytes += String.fromCharCode(0xf0 | (point >> 18), 0x80 | ((point >> 12) & 0x3f),
                                             0x80 | ((point >> 6) & 0x3f), 0x80 | (point & 0x3f));
            }
        }
        return bytes;
    },

    /* The digest of a typed password as the generator digests the site's:
       of its composed form, as the published gate reads it (a Vietnamese
       keyboard or a pasted text gives accents decomposed); of its Latin-1
       bytes when it is wholly in Latin-1, as the earlier release's form
       digests it, and otherwise of its UTF-8 bytes behind a prefix of
       their own, which no Latin-1 word's digest has. */
    typedDigest: function (typed) {
        var composed = typeof typed.normalize === 'function' ? typed.normalize('NFC') : typed;
        var wrapped = '#' + composed + '#';
        return /[^\x00-\xff]/.test(composed) ? ZU_md5(this.utf8('utf8:' + wrapped))
                                              : ZU_md5(wrapped);
    },

    storageKey: function (digest) {
        return 'zu-unlocked-' + digest;
    },

    /* sessionStorage may be refused (private modes, file pages): the page
       then asks again each time. */
    remembered: function (digest) {
        try {
            return window.sessionStorage.getItem(this.storageKey(digest)) === '1';
        } catch (e) {
            return false;
        }
    },

    remember: function (digest) {
        try {
            window.sessionStorage.setItem(this.storageKey(digest), '1');
        } catch (e) {
            // Asked again on the next page.
        }
    },

    unlock: function () {
        var layer = this.layer();
        if (layer)
            layer.style.display = 'none';
        var page = document.getElementById('ov-global-layer');
        if (page)
            page.style.display = 'block';
        // The page was placed while hidden: its background follows the
        // page's left edge, which only now is where it shows.
        if (typeof ZU_placeBackground === 'function')
            ZU_placeBackground();
        initializeZU_JQuery();
    },

    showForm: function () {
        var layer = this.layer();
        layer.style.display = 'block';
        var input = this.input();
        if (input)
            input.focus();
    },

    /* Shows the server's refusal over the form; the field takes the focus
       again afterwards. */
    refuse: function (text) {
        var input = this.input();
        if (input) {
            input.value = '';
            this.markWrong(input, true);
        }
        ZU_dialogs.open({
            title: '',
            content: text,
            buttons: [{ label: Translator.tr('Close') }]
        });
        // Read out at once, wherever the reader's focus is.
        var said = document.getElementById('zu-dialog-content');
        if (said)
            said.setAttribute('role', 'alert');
        ZU_dialogs.opener = input;
    },

    /* The server sends a wrong password back to the page with
       "zu_refused=1" in its query, and "zu_wait=N" when too many wrong
       passwords came from the visitor's address: no password is checked
       for N seconds. The marker is taken out of the address so that
       reloading the page does not repeat the refusal. */
    refusalOfServer: function () {
        var search = window.location.search;
        var marker = /([?&])(zu_refused=1|zu_wait=(\d{1,6}))(&|$)/.exec(search);
        if (!marker)
            return '';
        try {
            var rest = search.replace(marker[0], marker[1]).replace(/[?&]$/, '');
            window.history.replaceState(window.history.state, '',
                                        window.location.pathname + rest + window.location.hash);
        } catch (e) {
            // The address keeps its marker.
        }
        var tr = function (key) {
            return typeof Translator !== 'undefined' ? Translator.tr(key) : '';
        };
        if (marker[3] === undefined)
            return tr('Wrong password');
        var seconds = Number(marker[3]);
        return seconds < 120
            ? tr('Too many wrong passwords, seconds').replace('%1', String(seconds))
            : tr('Too many wrong passwords, minutes').replace('%1', String(Math.ceil(seconds / 60)));
    },

    markWrong: function (input, wrong) {
        if (wrong) {
            if (!/(^|\s)zu-password-wrong(\s|$)/.test(input.className))
                input.className += ' zu-password-wrong';
            input.setAttribute('aria-invalid', 'true');
        } else {
            input.className = input.className.replace(/(^|\s)zu-password-wrong(?=\s|$)/g, '');
            input.removeAttribute('aria-invalid');
        }
    },

    check: function (event) {
        var input = ZU_password.input();
        var digest = ZU_password.digest();
        event.preventDefault();
        if (!input || !digest)
            return;
        if (ZU_password.typedDigest(input.value) === digest) {
            ZU_password.markWrong(input, false);
            ZU_password.remember(digest);
            ZU_password.unlock();
            return;
        }
        input.value = '';
        ZU_password.markWrong(input, true);
        input.focus();
    },

    init: function () {
        var layer = this.layer();
        // Nothing starts where the core never came: the form stays as on a
        // page without scripts, sent to the server where it is shown.
        if (!layer || typeof ZU_param !== 'function')
            return;
        var form = layer.querySelector('form');
        var digest = this.digest();
        if (!digest) {
            this.showForm();
            var refusal = layer.getAttribute('data-zu-refusal') || this.refusalOfServer();
            if (refusal)
                this.refuse(refusal);
            return;
        }
        if (this.remembered(digest)) {
            this.unlock();
            return;
        }
        if (form)
            form.addEventListener('submit', this.check, false);
        this.showForm();
    }
};

/* A page under construction shows its notice and nothing else; the
   notice cannot be closed. Nothing starts where the core never came (a
   lost file, a blocker): the page stays as one without scripts. */
if (typeof ZU_onStart === 'function')
    ZU_onStart(function () {
        if (document.zu_page_under_construction === true)
            ZU_dialogs.open({ title: Translator.tr('Page Under construction'), closable: false });
    });

(function () {
    var start = function () {
        ZU_password.init();
    };
    if (document.readyState === 'loading')
        document.addEventListener('DOMContentLoaded', start, false);
    else
        start();
})();
