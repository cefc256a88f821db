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

/* Takes the rows [key, text] of a messages table of this language into
   the translator: those of the site's messages script (CONST_ZU_TR), or
   table, as the order's that the checkout fetches. */
function ZU_loadMessages(table) {
    if (!arguments.length)
        table = typeof CONST_ZU_TR === 'undefined' ? null : CONST_ZU_TR;
    if (!table)
        return;
    for (var i = 0; i < table.length; ++i) {
        var row = table[i];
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

/* A bound of milliseconds a page may set for itself, as a number under
   that name before its scripts run; fallback otherwise. */
function ZU_pageBound(name, fallback) {
    var value = window[name];
    return typeof value === 'number' && value >= 0 ? value : fallback;
}

/* How long a load of the site's data may go without receiving anything
   before it counts as failed (the page's own ZU_dataBound, else 20 s): a
   load that keeps receiving goes on however long it takes, as a slow but
   steady link brings it; one that stops (no answer, or its data stop
   coming) ends then, and a library that waits for it gives up, as does
   what the visitor did there. */
function ZU_loadBound() {
    return ZU_pageBound('ZU_dataBound', 20000);
}

/* Reads a file of the site as text, its wait bounded by its progress
   (ZU_loadBound). done(text) gets it; failed(message, again) is called
   instead when the load fails, again telling whether asking once more
   may bring it (the load stopped or lost its connection, the server
   failed) rather than the file being missing. */
function ZU_loadText(url, done, failed) {
    var request = new XMLHttpRequest();
    var bound = ZU_loadBound();
    var stopped = false;
    var watch = null;
    var fail = function (message, again) {
        if (typeof failed === 'function')
            failed(message, again);
    };
    // Every sign of the answer moving (its head, a part of its body) gives
    // it the bound anew.
    var moved = function () {
        clearTimeout(watch);
        if (stopped)
            return;
        watch = setTimeout(function () {
            stopped = true;
            request.abort();
        }, bound);
    };
    request.onreadystatechange = moved;
    request.onprogress = moved;
    // The last of a request's events, whatever its end.
    request.onloadend = function () {
        clearTimeout(watch);
        var status = request.status;
        if (stopped)
            fail('nothing received for ' + bound + ' ms: ' + url, true);
        else if (status < 200 || status >= 300)
            fail('HTTP ' + status + ' ' + url,
                 status === 0 || status === 408 || status === 429 || status >= 500);
        else if (typeof done === 'function')
            done(request.responseText);
    };
    try {
        request.open('GET', url, true);
        request.send(null);
        moved();
    } catch (e) {
        clearTimeout(watch);
        fail(String(e), false);
    }
}

/* Reads a JSON document of the site, as ZU_loadText reads its text.
   onSuccess gets the parsed value; onError(message, again) is called
   when the load fails (again as ZU_loadText tells it) or the answer is
   not JSON. Nothing is reported on the page itself. */
function ZU_loadJson(url, onSuccess, onError) {
    ZU_loadText(url, function (text) {
        var value;
        try {
            value = JSON.parse(text);
        } catch (e) {
            if (typeof onError === 'function')
                onError('not JSON: ' + url, false);
            return;
        }
        if (typeof onSuccess === 'function')
            onSuccess(value);
    }, onError);
}

/* Fetches script files of the site, each as ZU_loadText reads it, and
   runs them in their order once every one is in: done(true) then, or
   done(false, again) as soon as one could not be had (again as
   ZU_loadText tells it), none of them run. */
function ZU_loadScripts(urls, done) {
    var texts = [];
    var left = urls.length;
    var failed = false;
    if (!left) {
        done(true);
        return;
    }
    var run = function () {
        for (var i = 0; i < urls.length; ++i) {
            var script = document.createElement('script');
            // Named as its file in the browser's tools.
            script.text = texts[i] + '\n//# sourceURL=' + urls[i];
            (document.head || document.documentElement).appendChild(script);
        }
        done(true);
    };
    urls.forEach(function (url, i) {
        ZU_loadText(url, function (text) {
            texts[i] = text;
            if (--left === 0 && !failed)
                run();
        }, function (message, again) {
            if (failed)
                return;
            failed = true;
            done(false, again);
        });
    });
}

/* Tells the visitor, over what could not load (where: the component's
   element), that it could not, in the text of the message key, with a
   button that asks again: again() runs once the visitor presses it, the
   notice gone. The notice is read out as it shows. */
function ZU_loadFailed(where, key, again) {
    var notice = ZU_element('div', 'zu-load-failed');
    notice.setAttribute('role', 'alert');
    notice.appendChild(ZU_element('span', 'zu-load-failed-text', Translator.tr(key)));
    var button = ZU_element('button', 'zu-load-again', Translator.tr('Try again'));
    button.type = 'button';
    button.addEventListener('click', function (event) {
        event.stopPropagation();
        if (notice.parentNode)
            notice.parentNode.removeChild(notice);
        again();
    }, false);
    notice.appendChild(button);
    where.appendChild(notice);
    return notice;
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

/* Whether this window, or one whose page holds it in a frame (which this
   page leaves with it), has that name: each that this page may read
   (another site's window keeps its name to itself). */
function ZU_namesAWindowAround(name) {
    for (var around = window; ; around = around.parent) {
        try {
            if (around.name === name)
                return true;
        } catch (error) {
            // Another site's window: its name is not this page's to read.
        }
        if (around === around.parent)
            return false;
    }
}

/* The click handler of generated links: runs the link's script, then
   opens the address ("@lng@" made into this page's language) in the asked
   window or in this one. A click made with a key that asks for another
   tab or window (Ctrl, Shift, Cmd) opens the address there: on a link to
   it the browser does so by itself, and the handler lets it (returns true)
   once the link's script has run. Returns false otherwise, so that the
   link's own address is not followed as well. */
function zuOnClick(url, options) {
    options = options || {};
    var event = window.event;
    if (url && !options.targ && event && event.type === 'click'
            && (event.ctrlKey || event.metaKey || event.shiftKey)) {
        var link = event.target && event.target.closest ? event.target.closest('a[href]') : null;
        if (link) {
            if (typeof options.js === 'function')
                options.js();
            return true;
        }
        options = {js: options.js, targ: '_blank'};
    }
    // On a page whose loader keeps what its visitor did before the page
    // started, a call that leaves the page may wait for it: one to this
    // window, by no name or by one of its own (its top, its parent,
    // itself, its name, or the name of a window whose page holds it in a
    // frame; "_blank" asks for a new window whatever a window is named).
    // The control whose handler calls shows that it is taken.
    var loader = window.ZU_pageLoader;
    var control = event && event.currentTarget && event.currentTarget.nodeType === 1
        ? event.currentTarget : null;
    var leaves = !options.targ || /^_(top|parent|self)$/i.test(options.targ)
        || !/^_blank$/i.test(options.targ) && ZU_namesAWindowAround(options.targ);
    if (url && leaves && loader && loader.defers && loader.defers(url, options, control))
        return false;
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

/* The code blocks of a page (the site author's own HTML) whose code would
   call jQuery or the runtime while the page is read, on a page whose
   scripts may wait for its first paint: the page holds such a block's code
   as text (data-zu-code on the element that stands for it). Once the
   runtime has started, every block is put in place, in the page's order,
   and its scripts run one after the other, as a page being read runs
   them: one with an address is waited for before the next (at most the
   bound on the site's data, ZU_loadBound, from its asking), what a script
   writes (document.write) goes where it stands and its own scripts run
   next, and a handler of the document's DOMContentLoaded, of its change
   of state (readystatechange) or of the window's load that the code adds
   (or sets, window.onload, document.onreadystatechange) once these have
   passed is called as they would have called it.
   ZU_afterOwnCode(fn) calls fn once every such block has run (at once
   where none runs): what a visitor did before may call a function a
   block defines, after a script file it waits for. */
var ZU_afterOwnCode;
(function () {
    var slice = Array.prototype.slice;
    // The scripts still to run, in their order; the one running (or waited
    // for) and what it wrote.
    var pending = [];
    var current = null;
    var written = '';
    // Whether the blocks' scripts are running, and what waits for them.
    var running = false;
    var afterwards = [];

    ZU_afterOwnCode = function (fn) {
        if (running)
            afterwards.push(fn);
        else
            ZU_runHook(fn);
    };

    // The window's load has been dispatched (or is being).
    var loaded = function () {
        var timing = window.performance && performance.timing;
        return timing ? timing.loadEventStart > 0 : document.readyState === 'complete';
    };

    // An event handler the code asks for after its event, called as the
    // event would have called it.
    var late = function (target, type, listener) {
        setTimeout(function () {
            var event = document.createEvent('Event');
            event.initEvent(type, false, false);
            if (typeof listener === 'function')
                listener.call(target, event);
            else if (listener && typeof listener.handleEvent === 'function')
                listener.handleEvent(event);
        }, 0);
    };
    // The document's change of state is given once: to the state it is in
    // (a listener that waits for "complete" acts once, as it would have).
    var passed = function (target, type) {
        return type === 'DOMContentLoaded' || (target === window && type === 'load' && loaded())
            || (target === document && type === 'readystatechange'
                && document.readyState !== 'loading');
    };
    var listening = function (target, add) {
        return function (type, listener) {
            add.apply(target, arguments);
            if (passed(target, type))
                late(target, type, listener);
        };
    };

    // The markup of text as the page's parser makes it in a block, with
    // its scripts in their order; none of them has run.
    var parsed = function (text) {
        var box = document.createElement('div');
        box.innerHTML = text;
        return {box: box, scripts: slice.call(box.getElementsByTagName('script'))};
    };
    // The nodes of box, taken out of it, before place or, without it, at
    // the end of parent.
    var put = function (box, parent, place) {
        var nodes = document.createDocumentFragment();
        while (box.firstChild)
            nodes.appendChild(box.firstChild);
        parent.insertBefore(nodes, place);
    };

    // A script with an address in a language the browser runs: it loads,
    // and the next one waits for it.
    var loads = function (script) {
        var type = script.getAttribute('type');
        return script.hasAttribute('src')
            && (!type || /^(text|application)\/(java|ecma)script$|^module$/i.test(type));
    };

    var finish = function () {
        delete document.write;
        delete document.writeln;
        delete window.addEventListener;
        delete document.addEventListener;
        running = false;
        afterwards.splice(0, afterwards.length).forEach(ZU_runHook);
    };

    var next = function () {
        // What the script that ran wrote stands after it, and runs first.
        if (current && written) {
            var text = parsed(written);
            written = '';
            if (current.parentNode)
                put(text.box, current.parentNode, current.nextSibling);
            pending = text.scripts.concat(pending);
        }
        var onload = window.onload;
        var onstate = document.onreadystatechange;
        var old = pending.shift();
        if (!old) {
            current = null;
            finish();
            return;
        }
        if (!old.parentNode) {
            next();
            return;
        }
        var script = document.createElement('script');
        for (var i = 0; i < old.attributes.length; ++i)
            script.setAttribute(old.attributes[i].name, old.attributes[i].value);
        script.text = old.text;
        current = script;
        var waits = loads(old);
        var done = function () {
            if (!done.called) {
                done.called = true;
                if (window.onload !== onload && typeof window.onload === 'function' && loaded())
                    late(window, 'load', window.onload);
                if (document.onreadystatechange !== onstate
                    && typeof document.onreadystatechange === 'function')
                    late(document, 'readystatechange', document.onreadystatechange);
                next();
            }
        };
        if (waits) {
            script.async = false;
            script.onload = script.onerror = done;
            setTimeout(done, ZU_loadBound());
        }
        old.parentNode.replaceChild(script, old);
        if (!waits)
            done();
    };

    ZU_onStart(function () {
        var holders = document.querySelectorAll ? document.querySelectorAll('[data-zu-code]') : [];
        if (!holders.length)
            return;
        running = true;
        document.write = function () {
            written += slice.call(arguments).join('');
        };
        document.writeln = function () {
            written += slice.call(arguments).join('') + '\n';
        };
        window.addEventListener = listening(window, window.addEventListener);
        document.addEventListener = listening(document, document.addEventListener);
        for (var i = 0; i < holders.length; ++i) {
            var holder = holders[i];
            var code = parsed(holder.getAttribute('data-zu-code'));
            put(code.box, holder.parentNode, holder);
            holder.parentNode.removeChild(holder);
            pending = pending.concat(code.scripts);
        }
        next();
    });
})();

/* A library whose controls act only once something it fetches has
   arrived calls ZU_libraryBusy(where, keep) as it starts, where being the
   element it binds later, and the function it gets back once they act or
   it has given up: a page whose scripts waited gives back then what a
   visitor did there before (quillora_kept.js); what was done elsewhere does not wait
   for it. keep(control), where given, keeps without the library's data an
   action on one of its controls that outlives the page (data-zu-lasting:
   an article into the cart) once the page can wait no longer, and says
   whether it could. Elsewhere nothing waits. */
if (typeof ZU_libraryBusy !== 'function')
    var ZU_libraryBusy = function () { return function () {}; };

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
