/* The part of the loader of a page whose scripts wait that the pages of a
   site share, published as "zu_page_loader_<checksum>.js": a browser
   keeps it from page to page. The page's own part fetches it first of
   the page's scripts and hands it what it kept (ZU_pageLoader); this part
   takes over once every script is in. It keeps to ES5.

   Once the scripts are in it runs what the page handed over
   (ZU_pageLater), and once the page has started it gives back what was
   kept: one action per task, in the order they were made, as a live page
   takes a visitor's actions one by one; two clicks on one control closer
   together than a double click are one. A library whose controls act
   only once something it fetches has arrived (a shop's products, an
   album's pictures) says where it binds later (ZU_libraryBusy): what was
   done there waits until it has bound, however long that takes, and what
   was done after it waits its turn, until BusyBound after the start: from
   then on only what a library still binds waits, and a library that
   starts binding later holds nothing. While an action waits, what a
   visitor does after it is kept as well, and a control whose action is
   kept shows that it is taken until it is given back. An action given
   back lands on what an action made before it opened over its point, as
   on a live page, never on what one made after it opened: one that
   waited past BusyBound while later ones went on keeps to its own
   control. Without the runtime every action goes on as on a page without
   scripts. */
(function (loader) {
    if (!loader)
        return;

    // How long after the page has started what was done elsewhere waits
    // for a library that said it binds later, in milliseconds; a page
    // may set its own (ZU_busyBound) before its loader runs.
    var BusyBound = typeof window.ZU_busyBound === 'number' && window.ZU_busyBound >= 0
        ? window.ZU_busyBound : 10000;
    // Clicks on one control closer together than this are one (a double
    // click's interval, as systems set it by default).
    var DoubleClick = 500;

    var kept = loader.kept;
    // Where libraries bind later, until they have: an element for each.
    var regions = [];
    var started = false;
    var bounded = false;
    var queued = false;
    // The actions kept, numbered in the order they were made, and the
    // number of the one given back last: what it opened lies over the
    // page for the actions made after it, as on a live page.
    var numbered = 0;
    var lastGiven = 0;
    // Whether an action is being given back: the events it makes go on.
    var giving = false;

    var run = function (fn) {
        try {
            fn();
        } catch (e) {
            setTimeout(function () { throw e; }, 0);
        }
    };

    var unmark = function (action) {
        if (action.busy)
            action.busy.removeAttribute('aria-busy');
    };

    var inRegion = function (node) {
        for (var i = 0; i < regions.length; ++i) {
            if (regions[i].contains(node))
                return true;
        }
        return false;
    };

    // Once the page has started, what lies where a library still binds is
    // kept, and what the visitor does after an action still kept; not the
    // event an action given back makes.
    loader.holds = function (control) {
        return !started || inRegion(control) || (!giving && kept.length > 0);
    };

    window.ZU_libraryBusy = function (where) {
        if (!loader.keeping || bounded)
            return function () {};
        var region = where && where.nodeType === 1 ? where : document.documentElement;
        regions.push(region);
        var done = false;
        return function () {
            if (done)
                return;
            done = true;
            var at = regions.indexOf(region);
            if (at !== -1)
                regions.splice(at, 1);
            schedule();
        };
    };

    // --- an action given back ---

    // Where a pointer's action was made, in the window's coordinates of
    // now (the page may have scrolled since); none for a click the
    // keyboard made.
    var pointOf = function (e) {
        var at = null;
        if (e.type === 'click')
            at = e.isTrusted && e.detail > 0 ? e : null;
        else if (e.type === 'touchend')
            at = e.changedTouches ? e.changedTouches[0] : null;
        if (!at)
            return null;
        return {x: at.pageX - window.pageXOffset, y: at.pageY - window.pageYOffset};
    };

    var made = function (kind, type, init) {
        init.bubbles = true;
        init.cancelable = true;
        init.view = window;
        try {
            return new window[kind](type, init);
        } catch (e) {
            var plain = document.createEvent('Event');
            plain.initEvent(type, true, true);
            return plain;
        }
    };
    var clickAt = function (at, from) {
        return made('MouseEvent', 'click', {
            detail: from.detail || 1, screenX: from.screenX || 0, screenY: from.screenY || 0,
            clientX: at ? at.x : from.clientX || 0, clientY: at ? at.y : from.clientY || 0,
            ctrlKey: !!from.ctrlKey, shiftKey: !!from.shiftKey, altKey: !!from.altKey,
            metaKey: !!from.metaKey, button: from.button || 0});
    };
    // The visitor's event made anew.
    var remade = function (e, at) {
        switch (e.type) {
        case 'click':
            return clickAt(at, e);
        case 'keydown':
            return made('KeyboardEvent', 'keydown', {
                key: e.key, code: e.code, location: e.location, ctrlKey: e.ctrlKey,
                shiftKey: e.shiftKey, altKey: e.altKey, metaKey: e.metaKey});
        case 'touchend':
            return made(typeof TouchEvent === 'function' ? 'TouchEvent' : 'Event', 'touchend', {});
        }
        return made('Event', e.type, {});
    };

    var typedLine = function (node) {
        return node.nodeName.toLowerCase() === 'input'
            && !/^(submit|button|image|reset|checkbox|radio)$/.test(node.type);
    };
    // What Enter makes act: a link, a button, an entry that opens a
    // sub-menu.
    var activatedByEnter = function (node) {
        var name = node.nodeName.toLowerCase();
        if (name === 'input')
            return /^(submit|button|image|reset)$/.test(node.type);
        return name === 'button' || name === 'summary' || node.hasAttribute('aria-expanded')
            || (name === 'a' && node.hasAttribute('href'));
    };
    // What the browser does with an event that no script took: Enter sends
    // a line's form (one of the page's own without a send button too) and
    // makes a link or a button act, a tap clicks, a form is sent.
    var otherwise = function (e, target, at) {
        switch (e.type) {
        case 'keydown':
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
            return;
        case 'touchend':
            target.dispatchEvent(clickAt(at, {}));
            return;
        case 'submit':
            target.submit();
            return;
        }
    };

    var inPage = function (node) {
        return !!node && document.documentElement.contains(node);
    };

    // An action goes to what lies under its point within its control, or
    // to what the action given back before it opened over it there, if
    // that one was made before it; else to the element it was made on,
    // which a window the page opened by itself, a library's layout or an
    // action that went on while it waited may cover by now.
    var targetOf = function (action, at) {
        var under = at ? document.elementFromPoint(at.x, at.y) : null;
        var opened = lastGiven > 0 && lastGiven < action.seq;
        if (under && (opened || action.c.contains(under) || !inPage(action.c)))
            return under;
        return inPage(action.e.target) ? action.e.target : under;
    };

    var giveBack = function (action) {
        if (action.call) {
            lastGiven = action.seq;
            zuOnClick.apply(null, action.call);
            return;
        }
        var e = action.e;
        var at = pointOf(e);
        var target = targetOf(action, at);
        lastGiven = action.seq;
        if (!inPage(target))
            return;
        var event = remade(e, at);
        target.dispatchEvent(event);
        if (!event.defaultPrevented)
            otherwise(e, target, at);
    };

    // Later clicks on the action's control, each within a double click of
    // the one before: the visitor's one action.
    var dropRepeats = function (action) {
        if (!action.e || action.e.type !== 'click')
            return;
        var last = action.e.timeStamp;
        for (var i = 0; i < kept.length;) {
            var other = kept[i];
            if (other.e && other.e.type === 'click' && other.c === action.c
                    && other.e.timeStamp - last <= DoubleClick) {
                last = other.e.timeStamp;
                kept.splice(i, 1);
                unmark(other);
            } else {
                ++i;
            }
        }
    };

    var waits = function (action) {
        return !started || (action.e ? inRegion(action.c) : false);
    };

    // One action a task, in their order: what the first does (a window it
    // opens, a menu) is there for the next, as when a visitor makes them
    // one by one. An action waits while one before it waits, until the
    // bound.
    var giveNext = function () {
        queued = false;
        for (var k = 0; k < kept.length; ++k) {
            if (kept[k].seq === undefined)
                kept[k].seq = ++numbered;
        }
        for (var i = 0; i < kept.length; ++i) {
            if (waits(kept[i])) {
                if (!bounded)
                    break;
                continue;
            }
            var action = kept.splice(i, 1)[0];
            dropRepeats(action);
            unmark(action);
            giving = true;
            run(function () { giveBack(action); });
            giving = false;
            schedule();
            return;
        }
        if (started && !regions.length && !kept.length)
            loader.keeping = 0;
    };
    var schedule = function () {
        if (queued)
            return;
        queued = true;
        setTimeout(giveNext, 0);
    };

    // --- the scripts ---

    // Without the runtime each action goes on as on a page without it.
    var unscripted = function () {
        loader.keeping = 0;
        var actions = kept.splice(0, kept.length);
        actions.forEach(function (action) {
            unmark(action);
            setTimeout(function () {
                if (action.call) {
                    zuOnClick.apply(null, action.call);
                    return;
                }
                var target = action.e.target;
                if (!document.documentElement.contains(target))
                    return;
                if (action.e.type === 'submit' || action.e.type === 'keydown')
                    otherwise(action.e, target, null);
                else
                    target.click();
            }, 0);
        });
    };

    var start = function () {
        started = true;
        setTimeout(function () {
            bounded = true;
            schedule();
        }, BusyBound);
        schedule();
    };

    loader.arrived = function () {
        var later = ZU_pageLater;
        // What is handed over from now on runs at once.
        ZU_pageLater = {push: run};
        if (typeof zuJSQuery !== 'function' || typeof initializeZU_JQuery !== 'function') {
            unscripted();
            return;
        }
        later.forEach(run);
        // jQuery runs the page's ready work in its order: the page's start
        // and the libraries' come first.
        zuJSQuery(function () {
            setTimeout(start, 0);
        });
    };
}(window.ZU_pageLoader));
