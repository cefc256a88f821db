/* The loader of a page whose scripts wait until its markup is read. The
   page writer writes it into the page's head, whole lines of comments
   taken out, and calls it with the addresses of the page's scripts, in
   their order, and the language part of the site's file names for the
   page ("" for the main language). It keeps to ES5 and, written inline in
   an XHTML page, to text that stays well-formed XML: no less-than sign,
   no ampersand.

   It fetches the scripts as soon as the page is read, runs in their order
   what the page hands it (ZU_pageLater) once they are in, and until the
   page's libraries act keeps what a visitor does that needs them: a
   click, Enter or a tap on a control whose target is a plain address is
   followed at once; any other is kept and given back once the page has
   started and every library that said it binds later has done so
   (ZU_libraryBusy). Without the scripts (a lost connection, a blocker) the
   kept actions go on as on a page without scripts, and plain links keep
   working. */
var ZU_pageSteps = [];
var ZU_pageLater = [];
(function (files, fileLanguage) {
    // How long after its scripts are in the page waits at most for a
    // library that said it binds later.
    var BusyBound = 10000;
    var keeping = true;
    var kept = [];
    var started = false;
    var pageStarted = false;
    var busy = 0;

    var run = function (fn) {
        try {
            fn();
        } catch (e) {
            setTimeout(function () { throw e; }, 0);
        }
    };

    var hasClass = function (node, name) {
        var text = ' ' + (node.getAttribute('class') || '') + ' ';
        return text.indexOf(' ' + name + ' ') !== -1;
    };

    // --- links: what needs no runtime ---

    // A link followed as the runtime follows it: its author's script, then
    // its address ("@lng@" made into this page's language) in the window
    // it names or in this one.
    var follow = function (url, options) {
        options = options || {};
        if (typeof options.js === 'function')
            run(options.js);
        if (!url)
            return false;
        url = String(url).split('@lng@').join(fileLanguage ? '_' + fileLanguage : '');
        if (options.targ)
            window.open(url, options.targ);
        else
            window.location.href = url;
        return false;
    };
    var standIn = function (url, options) {
        var scripted = options ? typeof options.js === 'function' : false;
        if (keeping ? (scripted || !url) : false) {
            // What needs the runtime waits for it; never for the stand-in.
            var self = this;
            var args = arguments;
            ZU_pageLater.push(function () {
                var runtime = window.zuOnClick === standIn ? follow : window.zuOnClick;
                runtime.apply(self, args);
            });
            load();
            return false;
        }
        return follow(url, options);
    };
    window.zuOnClick = standIn;
    // Reached only once nothing is kept any more, without the runtime: the
    // author's script runs and the link leads to its picture.
    window.zuLaunchFunction = function (fn) {
        if (typeof fn === 'function')
            run(fn);
        return true;
    };

    // --- what a visitor does ---

    // Elements that act without any script.
    var nativeTags = {select: 1, textarea: 1, label: 1, option: 1, optgroup: 1, video: 1,
                      audio: 1, iframe: 1, object: 1, embed: 1, summary: 1, details: 1};
    var buttonTypes = {submit: 1, button: 1, image: 1, reset: 1};
    var inputType = function (node) {
        return String(node.type || 'text').toLowerCase();
    };
    var actsAlone = function (node) {
        var tag = node.nodeName.toLowerCase();
        if (tag === 'input')
            return !buttonTypes.hasOwnProperty(inputType(node));
        return nativeTags.hasOwnProperty(tag);
    };
    // The program's own handlers that do nothing but keep a link inside an
    // element that leads from being followed twice.
    var neutral = {'return false;': 1, 'return false': 1, 'void(0)': 1, 'void(0);': 1};
    // A generated link to a plain address: no script of its author.
    var plainCall = function (code) {
        if (!/^\s*return zuOnClick\('[^']/.test(code))
            return false;
        return code.indexOf("'js':function(){") === -1;
    };
    var clickKept = function (node) {
        while (node) {
            if (node.nodeType !== 1) {
                node = node.parentNode;
                continue;
            }
            var tag = node.nodeName.toLowerCase();
            if (tag === 'body' || tag === 'html')
                break;
            if (actsAlone(node))
                return false;
            var code = node.getAttribute('onclick');
            var keepsLink = code !== null
                ? neutral.hasOwnProperty(code.replace(/^\s+|\s+$/g, '')) : false;
            if (code !== null ? !keepsLink : false)
                return !plainCall(code);
            if (hasClass(node, 'zu-js-action') || hasClass(node, 'fancybox'))
                return true;
            if (tag === 'a' ? node.hasAttribute('href') : false) {
                if (!keepsLink)
                    return /^\s*javascript:/i.test(node.getAttribute('href'));
            } else if (tag === 'button') {
                return true;
            }
            node = node.parentNode;
        }
        // Nothing that acts without the scripts: what they bind there.
        return true;
    };
    var activatesAlone = function (node) {
        var tag = node.nodeName.toLowerCase();
        if (tag === 'a')
            return node.hasAttribute('href');
        return tag === 'button' || tag === 'input' || tag === 'select' || tag === 'textarea'
            || tag === 'summary' || node.isContentEditable === true;
    };
    // A line the visitor types in: Enter there sends its form, if any.
    var typedLine = function (node) {
        if (node.nodeName.toLowerCase() !== 'input')
            return false;
        var type = inputType(node);
        return !(buttonTypes.hasOwnProperty(type) || type === 'checkbox' || type === 'radio');
    };
    // Enter or Space on what the keyboard reaches and only a script makes
    // act: an entry that opens a sub-menu, a control of the page's own,
    // Enter in a line of a form of the page's own or of none (the search).
    var keyKept = function (event) {
        var node = event.target;
        if (event.key !== 'Enter' ? event.key !== ' ' : false)
            return false;
        if (event.ctrlKey || event.altKey || event.metaKey || !node || node.nodeType !== 1)
            return false;
        if (node.hasAttribute('aria-expanded'))
            return true;
        if (typedLine(node))
            return event.key === 'Enter' ? (!node.form || hasClass(node.form, 'zu-form')) : false;
        if (activatesAlone(node))
            return false;
        return node.hasAttribute('tabindex') || node.hasAttribute('role');
    };
    // What Enter does where no script takes it: a link or a button acts, a
    // line sends its form.
    var entered = function (target) {
        if (typedLine(target)) {
            var form = target.form;
            var send = form ? form.querySelector('[type="submit"]') : null;
            if (send)
                send.click();
            else if (form)
                form.submit();
        } else if (activatesAlone(target)) {
            target.click();
        }
    };
    // A tap on an entry that opens a sub-menu: the menu takes the first tap.
    var tapKept = function (node) {
        while (node ? node.nodeType === 1 : false) {
            var tag = node.nodeName.toLowerCase();
            if (tag === 'body' || tag === 'html')
                return false;
            if (node.hasAttribute('aria-expanded'))
                return true;
            if (hasClass(node, 'zuDynmenu-root'))
                return node.querySelector('[aria-expanded]') !== null;
            node = node.parentNode;
        }
        return false;
    };

    // An event like the visitor's, made anew for its target.
    var made = function (kind, type, init) {
        init.bubbles = true;
        init.cancelable = true;
        try {
            return new window[kind](type, init);
        } catch (e) {
            var plain = document.createEvent('Event');
            plain.initEvent(type, true, true);
            return plain;
        }
    };
    var clickAt = function (x, y, from) {
        return made('MouseEvent', 'click', {
            view: window, detail: from.detail || 1, screenX: from.screenX || 0,
            screenY: from.screenY || 0, clientX: x, clientY: y, ctrlKey: !!from.ctrlKey,
            shiftKey: !!from.shiftKey, altKey: !!from.altKey, metaKey: !!from.metaKey,
            button: from.button || 0});
    };
    // What is kept of an event: its target, how to make it again and what
    // the browser does when no handler takes the event made again.
    var keptAction = function (event) {
        var target = event.target;
        switch (event.type) {
        case 'click':
            if (!clickKept(target))
                return null;
            return {target: target, make: function () {
                return clickAt(event.clientX, event.clientY, event);
            }};
        case 'keydown':
            if (!keyKept(event))
                return null;
            return {target: target, make: function () {
                return made('KeyboardEvent', 'keydown', {
                    view: window, key: event.key, code: event.code, location: event.location,
                    ctrlKey: event.ctrlKey, shiftKey: event.shiftKey, altKey: event.altKey,
                    metaKey: event.metaKey});
            }, otherwise: function () {
                if (event.key === 'Enter')
                    entered(target);
            }};
        case 'touchend':
            if (!tapKept(target))
                return null;
            var touch = event.changedTouches ? event.changedTouches[0] : null;
            var x = touch ? touch.clientX : 0;
            var y = touch ? touch.clientY : 0;
            return {target: target, make: function () {
                return made(typeof TouchEvent === 'function' ? 'TouchEvent' : 'Event',
                            'touchend', {view: window});
            }, otherwise: function () {
                target.dispatchEvent(clickAt(x, y, {}));
            }};
        case 'submit':
            if (!hasClass(target, 'zu-form'))
                return null;
            return {target: target, make: function () {
                return made('Event', 'submit', {});
            }, otherwise: function () {
                target.submit();
            }};
        }
        return null;
    };
    var kinds = ['click', 'keydown', 'touchend', 'submit'];
    var keep = function (event) {
        var action = keeping ? keptAction(event) : null;
        if (!action)
            return;
        event.preventDefault();
        event.stopImmediatePropagation();
        kept.push(action);
        load();
    };
    for (var k = 0; k !== kinds.length; ++k)
        window.addEventListener(kinds[k], keep, true);

    // Each action once, in its order, as the visitor made it; a control
    // gone meanwhile takes none.
    var giveBack = function () {
        if (!keeping)
            return;
        keeping = false;
        for (var i = 0; i !== kinds.length; ++i)
            window.removeEventListener(kinds[i], keep, true);
        var actions = kept;
        kept = [];
        for (var a = 0; a !== actions.length; ++a) {
            var action = actions[a];
            if (!document.documentElement.contains(action.target))
                continue;
            run(function () {
                var event = action.make();
                action.target.dispatchEvent(event);
                if (!event.defaultPrevented ? !!action.otherwise : false)
                    action.otherwise();
            });
        }
    };

    // A library whose controls act only once something it fetches has
    // arrived (a shop's products) calls this as it starts, and the function
    // it gets back once they act.
    window.ZU_libraryBusy = function () {
        if (!keeping)
            return function () {};
        ++busy;
        var done = false;
        return function () {
            if (done)
                return;
            done = true;
            --busy;
            if (busy === 0 ? pageStarted : false)
                giveBack();
        };
    };

    // --- the scripts ---

    var runtimeIn = function () {
        return typeof zuJSQuery === 'function' ? typeof initializeZU_JQuery === 'function' : false;
    };
    var arrived = function () {
        var later = ZU_pageLater;
        // What is handed over from now on runs at once.
        ZU_pageLater = {push: run};
        // Without the runtime the page's own steps cannot run: what was
        // kept goes on as on a page without scripts.
        if (!runtimeIn()) {
            giveBack();
            return;
        }
        for (var i = 0; i !== later.length; ++i)
            run(later[i]);
        // jQuery runs the page's ready work in its order: the page's start
        // and the libraries' come first.
        zuJSQuery(function () {
            setTimeout(function () {
                pageStarted = true;
                if (busy === 0)
                    giveBack();
            }, 0);
        });
        setTimeout(giveBack, BusyBound);
    };
    var load = function () {
        if (started)
            return;
        started = true;
        var head = document.getElementsByTagName('head')[0];
        var left = files.length;
        var loaded = function () {
            if (--left === 0)
                arrived();
        };
        for (var i = 0; i !== files.length; ++i) {
            var script = document.createElement('script');
            script.src = files[i];
            script.async = false;
            script.onload = script.onerror = loaded;
            head.appendChild(script);
        }
        if (files.length === 0)
            arrived();
    };
    if (document.readyState === 'loading')
        document.addEventListener('DOMContentLoaded', load, false);
    else
        load();
})
