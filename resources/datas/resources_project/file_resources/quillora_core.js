/* Quillora page runtime: what every generated page calls, and the small
   API the other runtime files build on. Loaded right after jQuery, before
   anything else of ours; also loaded by the editor's own WebKit views, so
   it keeps to ES5 and reaches jQuery only as zuJSQuery. */

/* A page whose scripts all wait until it has shown loads jQuery just
   before this file rather than name it itself: it is named here. */
if (typeof zuJSQuery === 'undefined' && typeof jQuery !== 'undefined')
    var zuJSQuery = jQuery.noConflict();

/* The query text a script address gets: the preview (kind 0) always asks
   for a fresh copy, a published page lets the browser cache it. */
function urlSuffixe(kind) {
    return Number(kind) === 0 ? '&_=' + new Date().getTime() : '';
}

/* The page's language, its other language versions and the site's
   messages in that language. The page's closing script sets the
   languages; ZU_loadMessages fills the messages. */
var Translator = {
    m_lang: '',
    m_languages: {},
    m_lang_for_filename: '',
    m_messages: {},
    tr: function (key) {
        return Object.prototype.hasOwnProperty.call(this.m_messages, key)
            ? this.m_messages[key] : key;
    }
};

/* Takes the rows [key, text] of the site's messages script of this
   language (CONST_ZU_TR) into the translator. */
function ZU_loadMessages() {
    if (typeof CONST_ZU_TR === 'undefined' || !CONST_ZU_TR)
        return;
    for (var i = 0; i < CONST_ZU_TR.length; ++i) {
        var row = CONST_ZU_TR[i];
        if (row && row.length >= 2 && typeof row[0] === 'string')
            Translator.m_messages[row[0]] = String(row[1]);
    }
}

/* The settings a generated element carries in its class attribute:
   "param[name(value) name(value) ...]" (or another marker such as
   "param_marquee"). Values may hold parentheses of their own, as colours
   do: "bg(rgba(0,0,0,0.5) #fff)". Gives an object of texts, empty when the
   marker is missing. */
function ZU_param(text, marker) {
    var result = {};
    var open = (marker || 'param') + '[';
    text = text || '';
    var start = text.indexOf(open);
    while (start > 0 && /[\w-]/.test(text.charAt(start - 1)))
        start = text.indexOf(open, start + 1);
    if (start < 0)
        return result;
    var i = start + open.length;
    var n = text.length;
    while (i < n) {
        while (i < n && /\s/.test(text.charAt(i)))
            ++i;
        if (i >= n || text.charAt(i) === ']')
            break;
        var paren = text.indexOf('(', i);
        if (paren < 0)
            break;
        var name = text.substring(i, paren).replace(/^\s+|\s+$/g, '');
        var depth = 1;
        var j = paren + 1;
        while (j < n && depth > 0) {
            var c = text.charAt(j);
            if (c === '(')
                ++depth;
            else if (c === ')')
                --depth;
            ++j;
        }
        result[name] = text.substring(paren + 1, depth === 0 ? j - 1 : j);
        i = j;
    }
    return result;
}

/* An address written once for every language ("@lng@" in place of the
   language part) made into the address of this page's language: nothing
   for the site's main language, "_" and the code otherwise. */
function ZU_languageUrl(url) {
    var code = Translator.m_lang_for_filename;
    return String(url).split('@lng@').join(code ? '_' + code : '');
}

/* url followed by its version mark: as its query, or, where url already
   has one (a protected page names its folders through the site's gate,
   "zu_protected.php?file=..."), at the end of that query, encoded: some
   servers (lighttpd as Debian ships it) refuse an address with a second
   "?". */
function ZU_versioned(url, mark) {
    url = String(url);
    return url + (url.indexOf('?') < 0 ? '?v=' : '%3Fv%3D') + encodeURIComponent(mark || '');
}

/* MD5 of the Latin-1 bytes of a text, as 32 lower-case hexadecimal digits
   (a character outside Latin-1 counts as "?"), as the generator digests
   texts the page compares with. */
var ZU_md5 = (function () {
    var shifts = [7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                  5, 9, 14, 20, 5, 9, 14, 20, 5, 9, 14, 20, 5, 9, 14, 20,
                  4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                  6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21];
    var sines = [];
    for (var k = 0; k < 64; ++k)
        sines[k] = Math.floor(Math.abs(Math.sin(k + 1)) * 4294967296) | 0;

    function add(x, y) {
        return (x + y) | 0;
    }

    function rotate(x, c) {
        return (x << c) | (x >>> (32 - c));
    }

    function hexOfWord(word) {
        var text = '';
        for (var b = 0; b < 4; ++b) {
            var byteValue = (word >>> (8 * b)) & 0xff;
            text += (byteValue < 16 ? '0' : '') + byteValue.toString(16);
        }
        return text;
    }

    return function (text) {
        text = String(text);
        var bytes = [];
        for (var i = 0; i < text.length; ++i) {
            var code = text.charCodeAt(i);
            bytes.push(code > 255 ? 63 : code);
        }
        var bitLength = bytes.length * 8;
        bytes.push(0x80);
        while (bytes.length % 64 !== 56)
            bytes.push(0);
        for (var s = 0; s < 8; ++s)
            bytes.push(s < 4 ? (bitLength >>> (8 * s)) & 0xff
                             : Math.floor(bitLength / 4294967296) >>> (8 * (s - 4)) & 0xff);

        var a0 = 0x67452301, b0 = 0xefcdab89 | 0, c0 = 0x98badcfe | 0, d0 = 0x10325476;
        for (var chunk = 0; chunk < bytes.length; chunk += 64) {
            var m = [];
            for (var w = 0; w < 16; ++w) {
                var at = chunk + 4 * w;
                m[w] = bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (bytes[at + 3] << 24);
            }
            var a = a0, b = b0, c = c0, d = d0;
            for (var r = 0; r < 64; ++r) {
                var f, g;
                if (r < 16) {
                    f = (b & c) | (~b & d);
                    g = r;
                } else if (r < 32) {
                    f = (d & b) | (~d & c);
                    g = (5 * r + 1) % 16;
                } else if (r < 48) {
                    f = b ^ c ^ d;
                    g = (3 * r + 5) % 16;
                } else {
                    f = c ^ (b | ~d);
                    g = (7 * r) % 16;
                }
                var next = d;
                d = c;
                c = b;
                b = add(b, rotate(add(add(a, f), add(sines[r], m[g])), shifts[r]));
                a = next;
            }
            a0 = add(a0, a);
            b0 = add(b0, b);
            c0 = add(c0, c);
            d0 = add(d0, d);
        }
        return hexOfWord(a0) + hexOfWord(b0) + hexOfWord(c0) + hexOfWord(d0);
    };
})();

/* A new element of the page with its class and its text (as text, never
   as markup); both may be left out. */
function ZU_element(tag, className, text) {
    var node = document.createElement(tag);
    if (className)
        node.className = className;
    if (text !== undefined && text !== null)
        node.textContent = String(text);
    return node;
}

/* Reads a JSON document of the site. onSuccess gets the parsed value;
   onError gets a message when the request fails or the answer is not
   JSON (nothing is reported on the page itself). */
function ZU_loadJson(url, onSuccess, onError) {
    var request = new XMLHttpRequest();
    var fail = function (message) {
        if (typeof onError === 'function')
            onError(message);
    };
    request.onreadystatechange = function () {
        if (request.readyState !== 4)
            return;
        if (request.status < 200 || request.status >= 300) {
            fail('HTTP ' + request.status + ' ' + url);
            return;
        }
        var value;
        try {
            value = JSON.parse(request.responseText);
        } catch (e) {
            fail('not JSON: ' + url);
            return;
        }
        if (typeof onSuccess === 'function')
            onSuccess(value);
    };
    try {
        request.open('GET', url, true);
        request.send(null);
    } catch (e) {
        fail(String(e));
    }
}

/* A request to one of the site's PHP scripts, which answer the JSON
   {"success": true|false, ...}. done(reply) gets the answer; done(null,
   key) the message key of what went wrong: "Error:Server connexion" for
   no answer (refused, lost, timed out) or an HTTP error,
   "Error:No php on server" when the server hands the script's own text
   (it runs no PHP). body null sends nothing; otherwise it is sent as
   form data. */
function ZU_requestJson(method, url, body, timeout, done) {
    var request = new XMLHttpRequest();
    var finished = false;
    var finish = function (reply, key) {
        if (finished)
            return;
        finished = true;
        done(reply, key);
    };
    var failed = function () { finish(null, 'Error:Server connexion'); };
    request.onreadystatechange = function () {
        if (request.readyState !== 4 || request.status === 0)
            return;
        if (request.status < 200 || request.status >= 300) {
            failed();
            return;
        }
        var reply = null;
        try {
            reply = JSON.parse(request.responseText);
        } catch (e) {
            reply = null;
        }
        if (!reply || typeof reply !== 'object' || typeof reply.success !== 'boolean')
            finish(null, 'Error:No php on server');
        else
            finish(reply);
    };
    request.onerror = failed;
    request.ontimeout = failed;
    request.onabort = failed;
    request.onloadend = function () {
        if (request.status === 0)
            failed();
    };
    try {
        request.open(method, url, true);
        request.timeout = timeout;
        if (body !== null)
            request.setRequestHeader('Content-Type',
                                     'application/x-www-form-urlencoded; charset=UTF-8');
        request.send(body);
    } catch (e) {
        failed();
    }
}

/* Start-up hooks of the runtime files: run once the document is ready
   (initializeZU_JQuery); a hook added later runs at once. A failing hook
   does not keep the others from running; its error still reaches the
   browser's console. */
var ZU_startHooks = [];
var ZU_started = false;

function ZU_runHook(fn) {
    try {
        fn();
    } catch (e) {
        setTimeout(function () { throw e; }, 0);
    }
}

function ZU_onStart(fn) {
    if (typeof fn !== 'function')
        return;
    if (ZU_started)
        ZU_runHook(fn);
    else
        ZU_startHooks.push(fn);
}

/* Called by the page when its document is ready (a protected page calls
   it once the password is accepted). */
function initializeZU_JQuery() {
    if (ZU_started)
        return;
    ZU_started = true;
    var hooks = ZU_startHooks;
    ZU_startHooks = [];
    for (var i = 0; i < hooks.length; ++i)
        ZU_runHook(hooks[i]);
}

/* The page's geometry as its closing script gives it. */
function ZU_pageNumber(name, fallback) {
    var value = Number(document[name]);
    return isNaN(value) ? fallback : value;
}

/* Where the page background sits: 0 follows the left edge of the page
   (which moves with the window when the page is centred), 2 the window's
   top left corner, 3 centred at the top. */
function ZU_placeBackground() {
    var body = document.body;
    var layer = document.getElementById('ov-global-layer');
    if (!body)
        return;
    switch (ZU_pageNumber('quilor_page_option_background', 0)) {
    case 2:
        body.style.backgroundPosition = '0px 0px';
        break;
    case 3:
        body.style.backgroundPosition = 'center top';
        break;
    default:
        if (layer) {
            var left = layer.getBoundingClientRect().left
                + (window.pageXOffset || document.documentElement.scrollLeft || 0);
            body.style.backgroundPosition = Math.round(left) + 'px 0px';
        }
        break;
    }
}

/* The page's own load work, run once on the window's load: the global
   layer is at least as tall as the page and the background is placed. */
function OV_onload_ZU() {
    if (OV_onload_ZU.runs > 0)
        return;
    OV_onload_ZU.runs = 1;
    var layer = document.getElementById('ov-global-layer');
    var height = ZU_pageNumber('quilor_height_page', 0);
    if (layer && height > 0)
        layer.style.minHeight = height + 'px';
    ZU_placeBackground();
    if (window.addEventListener)
        window.addEventListener('resize', ZU_placeBackground, false);
}
OV_onload_ZU.runs = 0;

/* The page's script defines OV_onload, which hands over to OV_onload_ZU;
   nothing else calls it. */
(function () {
    var onLoad = function () {
        if (typeof OV_onload === 'function')
            OV_onload();
        else
            OV_onload_ZU();
    };
    if (window.addEventListener)
        window.addEventListener('load', onLoad, false);
    else if (window.attachEvent)
        window.attachEvent('onload', onLoad);
})();

/* The click handler of generated links: runs the link's script, then
   opens the address ("@lng@" made into this page's language) in the asked
   window or in this one. Returns false so that the link's own address is
   not followed as well. */
function zuOnClick(url, options) {
    options = options || {};
    if (typeof options.js === 'function')
        options.js();
    if (!url)
        return false;
    url = ZU_languageUrl(url);
    if (options.targ)
        window.open(url, options.targ);
    else
        window.location.href = url;
    return false;
}

/* The click handler of a lightbox picture's link: runs the link's script
   and lets the lightbox go on. */
function zuLaunchFunction(fn) {
    if (typeof fn === 'function')
        fn();
    return true;
}

/* A library whose controls act only once something it fetches has
   arrived calls ZU_libraryBusy(where) as it starts, where being the
   element it binds later, and the function it gets back once they act: a
   page whose scripts waited gives back then what a visitor did there
   before (its loader defines it); what was done elsewhere does not wait
   for it. Elsewhere nothing waits. */
if (typeof ZU_libraryBusy !== 'function')
    var ZU_libraryBusy = function () { return function () {}; };

/* A page whose scripts waited hands what its visitor did meanwhile
   (ZU_pageLoader) to its loader's shared part, which runs before this
   file. Should that part not have come (a page a cache kept from an
   earlier publication, a partial upload), the runtime takes its place,
   without a bound: once every script is in, the page takes the steps it
   handed over, each as a hook, and once jQuery's ready work is done and
   every library that said it binds later has bound, what was kept goes
   on, one action a task, in the order it was made. A key goes to what it
   was pressed on, and where no script takes it, does what the browser
   does with it: Enter sends a line's form and makes a link or a button
   act. Without jQuery, what was kept goes on at once, as on a page
   without scripts. */
(function (loader) {
    if (!loader || loader.arrived)
        return;
    var waiting = 1;

    var typedLine = function (node) {
        return node.nodeName.toLowerCase() === 'input'
            && !/^(submit|button|image|reset|checkbox|radio)$/.test(node.type);
    };
    var activatedByEnter = function (node) {
        var name = node.nodeName.toLowerCase();
        if (name === 'input')
            return /^(submit|button|image|reset)$/.test(node.type);
        return name === 'button' || name === 'summary' || node.hasAttribute('aria-expanded')
            || (name === 'a' && node.hasAttribute('href'));
    };
    var pressed = function (e, target, scripted) {
        if (scripted) {
            var again;
            try {
                again = new KeyboardEvent('keydown', {
                    key: e.key, code: e.code, location: e.location, ctrlKey: e.ctrlKey,
                    shiftKey: e.shiftKey, altKey: e.altKey, metaKey: e.metaKey,
                    bubbles: true, cancelable: true, view: window});
            } catch (error) {
                again = document.createEvent('Event');
                again.initEvent('keydown', true, true);
            }
            target.dispatchEvent(again);
            if (again.defaultPrevented)
                return;
        }
        if (e.key !== 'Enter')
            return;
        if (typedLine(target)) {
            var form = target.form;
            var send = form ? form.querySelector('[type="submit"]') : null;
            if (send)
                send.click();
            else if (form && /(^|\s)zu-form(\s|$)/.test(form.className))
                form.submit();
        } else if (activatedByEnter(target)) {
            target.click();
        }
    };

    var giveBack = function () {
        loader.keeping = 0;
        var scripted = typeof zuJSQuery === 'function';
        var actions = loader.kept.splice(0, loader.kept.length);
        actions.forEach(function (action) {
            if (action.busy)
                action.busy.removeAttribute('aria-busy');
            setTimeout(function () {
                if (action.call) {
                    zuOnClick.apply(null, action.call);
                    return;
                }
                var e = action.e;
                if (!document.documentElement.contains(e.target))
                    return;
                if (e.type === 'keydown')
                    pressed(e, e.target, scripted);
                else if (e.type === 'submit')
                    e.target.submit();
                else
                    e.target.click();
            }, 0);
        });
    };
    var bound = function () {
        if (!--waiting)
            giveBack();
    };

    window.ZU_libraryBusy = function () {
        ++waiting;
        var done = false;
        return function () {
            if (!done) {
                done = true;
                bound();
            }
        };
    };

    loader.arrived = function () {
        if (typeof zuJSQuery !== 'function') {
            giveBack();
            return;
        }
        var later = ZU_pageLater;
        // What is handed over from now on runs at once.
        ZU_pageLater = {push: ZU_runHook};
        later.forEach(ZU_runHook);
        zuJSQuery(function () {
            setTimeout(bound, 0);
        });
    };
}(window.ZU_pageLoader));

/* The steps such a page could not take while it was read (its language,
   its messages, its start), in their order, now that the runtime is here
   and before any other library runs; a step given later runs at once. */
var ZU_pageSteps;
(function () {
    var steps = ZU_pageSteps && ZU_pageSteps.length ? ZU_pageSteps : [];
    ZU_pageSteps = { push: ZU_runHook };
    for (var i = 0; i < steps.length; ++i)
        ZU_runHook(steps[i]);
})();
