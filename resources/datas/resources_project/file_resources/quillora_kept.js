/* Quillora page runtime: what a page whose scripts wait until it is read
   does with what its visitor did meanwhile. Loaded right after
   quillora_core.js, on such pages only; it keeps to ES5 and reaches
   jQuery only as zuJSQuery. */

/* A page whose scripts wait until it is read keeps what its visitor does
   meanwhile (its loader, ZU_pageLoader: the page's own part and the part
   the site's pages share, which a page a cache kept may name when it is
   gone); once every script is in, the runtime gives it back.

   It runs what the page handed over (ZU_pageLater), and once the page
   has started gives back what was kept one action at a time, in their
   order, as a live page takes them; two clicks on one control closer
   together than a double click are one. An action is done once what it
   started has come (its requests and scripts, within WorkBound): a
   search's results are there for the next one. What was done where a
   library binds later (ZU_libraryBusy: a shop's products, an album's
   pictures) waits until it has bound, and what was done after it waits
   its turn until BusyBound after the start; then only what a library
   still binds waits, and what was done where any library bound late
   keeps its turn. What the visitor does after a kept action is kept too,
   but a menu's entry opens its sub-menu at once; a control whose action
   is kept shows it (aria-busy: the style sheet shows the page at work,
   and a control's status line where it has one).

   What leaves the page (a link or a form to another page, a link call
   with an address no other program opens) waits for the page to start
   if anything was kept, then only for what outlives the page (on a
   control marked data-zu-lasting: an article into the cart), made before
   it or after it, which goes first on its own element. What waits for a
   library and does not outlive the page (a lightbox, a product's window)
   is dropped, and what a search or the like still fetches is not waited
   for, unless it sent something (a form's message). While it waits the
   page shows that it is at work (the class zu-leaving of the document's
   element: a bar along the window's top). Past LeaveBound from the
   moment it was kept (the click), the bound on the libraries' data, the
   library keeps what it waits for without its data (its keep) and the
   page is left; where that fails, the library told the visitor why and
   the page stays. Before the page has started, the loader's shared part
   keeps to that bound. When the visitor leaves otherwise (Back, Forward,
   a reload, a link no part kept), what outlives the page is kept so too,
   and what no library can keep yet the loader's page part keeps for the
   pages that follow.
   What leaves goes on its own element whatever lies over it or, where
   that left the page (a sub-menu closed), where the link it was in leads.

   An action given back lands on what lies under its point when every
   action given before it was made before it (a window one of them opened
   takes it, as on a live page), and on a window over its point once one
   made before it was given back (that one's window would have taken it);
   but where one given back before it moved what it was made on off its
   point (a details opened above it), it lands on that, as aimed.
   One that waited while later ones went on keeps to its own control
   otherwise, and a window it opens does not replace the one on the page
   (ZU_pageLoader.late, which the dialogs read) unless it asks what the
   action needs (a product's options).
   Without jQuery every action goes on as on a page without scripts. */
(function (loader) {
    // Without the core before it (a lost file, a blocker) the loader's own
    // parts give back what was kept, as on a page without scripts.
    if (!loader || typeof ZU_runHook !== 'function')
        return;
    // The earlier release's core, which a cache may keep by its address
    // beside this page, reads no bounds the page sets: they are read here
    // as this version's core reads them.
    var pageBound = typeof ZU_pageBound === 'function' ? ZU_pageBound : function (name, fallback) {
        var value = window[name];
        return typeof value === 'number' && value >= 0 ? value : fallback;
    };
    var dataBound = typeof ZU_loadBound === 'function' ? ZU_loadBound()
        : pageBound('ZU_dataBound', 20000);

    // How long after the page has started what was done elsewhere waits
    // for a library that said it binds later.
    var BusyBound = pageBound('ZU_busyBound', 10000);
    // How long what leaves the page waits for what outlives it, from the
    // moment it was kept: the bound on the libraries' data.
    var LeaveBound = pageBound('ZU_leaveBound', dataBound);
    // How long the next action waits for what the one before it started.
    var WorkBound = pageBound('ZU_workBound', 10000);
    // Clicks on one control closer together than this are one (a double
    // click's interval, as systems set it by default).
    var DoubleClick = 500;

    var kept = loader.kept;
    // The addresses another program opens (a mail, a call): the loader's one
    // list, in its page part; on a page an earlier version wrote, none.
    var another = loader.o || /(?!)/;
    // Where libraries bind later, until they have, and every place one
    // said it would: an element for each; and what keeps an action there
    // without the library's data ({region, keep}).
    var regions = [];
    var lateRegions = [];
    var keepers = [];
    var started = false;
    var bounded = false;
    var queued = false;
    // The actions kept are numbered in the order they were made; the
    // newest and the oldest of those given back tell whether what lies
    // over the page was opened by actions made before the one given now.
    var numbered = 0;
    var newestGiven = 0;
    var oldestGiven = Infinity;
    // Whether an action is being given back: the events it makes go on.
    var giving = false;
    // What the action given back last started and the page still waits
    // for ({left, sends: whether a request of it sent something}), and
    // the timer that ends the wait.
    var work = null;
    var workTimer = null;

    // A failing give-back stops nothing else; its error still reaches the
    // console.
    var run = ZU_runHook;

    var unmark = function (action) {
        if (action.busy)
            action.busy.removeAttribute('aria-busy');
    };
    // An action kept no more, which no longer shows that it is taken.
    var take = function (action) {
        kept.splice(kept.indexOf(action), 1);
        unmark(action);
    };

    var inAny = function (list, node) {
        return list.some(function (element) { return element.contains(node); });
    };

    // Whether an action's effect outlives the page: an article into the
    // cart, made on a control its library marks so.
    var lasting = function (action) {
        return !!(action.c && action.c.closest && action.c.closest('[data-zu-lasting]'));
    };

    // Whether what leaves the page waits now: for the page to start if
    // anything was kept, then for what outlives it.
    var leaveWaits = function () {
        return !giving && (started ? kept.some(lasting) : kept.length > 0);
    };

    // An entry of a menu that opens a sub-menu: the menu needs nothing
    // fetched, and once the page has started it opens at once.
    var opensSubMenu = function (control) {
        return started && !!control.closest
            && !!control.closest('.zu-dynmenu, #dynmenu-container')
            && (control.hasAttribute('aria-expanded') || !!control.querySelector('[aria-expanded]'));
    };

    // Whether what the visitor did on control waits (the loader's other
    // parts ask, saying whether it leaves the page), as told above; never
    // the event an action given back makes. What asks keeps the action
    // when told so: it is looked at again once it is among those kept.
    loader.holds = function (control, leaving) {
        var held = leaving ? leaveWaits()
            : !started || inAny(regions, control)
              || (!giving && kept.length > 0 && !opensSubMenu(control));
        if (held && started)
            schedule();
        return held;
    };

    // Whether following the address leaves the page: no other program opens it.
    var leavesFor = function (url) {
        return !!url && !another.test(url);
    };

    // Whether the runtime's zuOnClick keeps a link call (from control,
    // which then shows that it is taken) as what leaves the page.
    loader.defers = function (url, options, control) {
        if (!loader.keeping || !leavesFor(url) || !leaveWaits())
            return false;
        var action = {call: [url, options], leaves: true, at: performance.now()};
        if (control && control.closest('.zu-comp') && !control.hasAttribute('aria-busy')) {
            control.setAttribute('aria-busy', 'true');
            action.busy = control;
        }
        kept.push(action);
        schedule();
        return true;
    };

    window.ZU_libraryBusy = function (where, keep) {
        if (!loader.keeping || bounded)
            return function () {};
        var region = where && where.nodeType === 1 ? where : document.documentElement;
        regions.push(region);
        lateRegions.push(region);
        if (typeof keep === 'function')
            keepers.push({region: region, keep: keep});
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

    // Keeps a lasting action, taken from those kept, without what its
    // library waits for: false when the library could not (it told the
    // visitor why); true where none can.
    var keptWithout = function (action) {
        take(action);
        var done = true;
        keepers.forEach(function (keeper) {
            if (keeper.region.contains(action.c))
                run(function () { done = keeper.keep(action.c) !== false; });
        });
        return done;
    };
    var hasKeeper = function (action) {
        return keepers.some(function (keeper) { return keeper.region.contains(action.c); });
    };

    // What outlives the page when the visitor leaves it is kept so, before
    // the loader's page part drops the rest (with what it does once the
    // files have come, which a page an earlier version wrote lacks); what
    // no library keeps yet (its script not in, or the page not started)
    // that part keeps for the pages that follow, through the loader's
    // shared part where it came (which keeps a browser that stores
    // nothing for the session from failing it).
    var pagePart = loader.arrived;
    var dropped = loader.leave || pagePart;
    window.addEventListener('pagehide', function (e) {
        showLeaving(false);
        kept.filter(lasting).filter(hasKeeper).forEach(keptWithout);
        if (dropped)
            dropped(e);
    }, false);
    if (pagePart)
        window.removeEventListener('pagehide', pagePart, false);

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
    var tickBox = function (node) {
        return node.nodeName.toLowerCase() === 'input' && /^(checkbox|radio)$/.test(node.type);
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
    // The buttons and lines of a form, in the page's order: those that
    // name it from outside too, not those in it that name another.
    var fieldsOf = function (form) {
        return Array.prototype.filter.call(document.querySelectorAll('button, input'),
                                           function (field) { return field.form === form; });
    };
    // The button Enter in a line of a form makes act, as the browser picks
    // it: the form's first that sends it (a button of no type does).
    var sendButton = function (form) {
        var buttons = fieldsOf(form);
        for (var i = 0; i < buttons.length; ++i) {
            if (buttons[i].type === 'submit' || buttons[i].type === 'image')
                return buttons[i];
        }
        return null;
    };
    // Whether Enter in a line of a form without such a button sends it, as
    // the browser has it: where the form has only one line that takes it.
    var sentByItsLine = function (form) {
        var lines = 0;
        var fields = fieldsOf(form);
        for (var i = 0; i < fields.length; ++i) {
            if (/^(text|search|url|tel|email|password|date|month|week|time|datetime-local|number)$/
                    .test(fields[i].type))
                ++lines;
        }
        return lines === 1;
    };
    var FormSends = window.HTMLFormElement ? HTMLFormElement.prototype : {};
    // A form sent as the browser sends it: by the button it was sent by
    // (while that is still the form's), its fields checked, the page's
    // scripts told, which submit() skips; by the form's own methods,
    // which a field named "submit" hides.
    var sendForm = function (form, by) {
        if (FormSends.requestSubmit)
            FormSends.requestSubmit.call(form, by && by.form === form ? by : null);
        else
            FormSends.submit.call(form);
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
                var send = form ? sendButton(form) : null;
                if (send)
                    send.click();
                else if (form && /(^|\s)zu-form(\s|$)/.test(form.className))
                    form.submit();
                else if (form && sentByItsLine(form))
                    sendForm(form, null);
            } else if (tickBox(target)) {
                // Enter on a tick box sends its form by its button, if it
                // has one, and never ticks it.
                var button = target.form ? sendButton(target.form) : null;
                if (button)
                    button.click();
            } else if (activatedByEnter(target)) {
                target.click();
            }
            return;
        case 'touchend':
            target.dispatchEvent(clickAt(at, {}));
            return;
        case 'submit':
            sendForm(target, e.submitter);
            return;
        }
    };

    var inPage = function (node) {
        return !!node && document.documentElement.contains(node);
    };

    // Whether node lies over the page rather than on it: a window (the
    // dialog, the lightbox), outside the page's own content.
    var overThePage = function (node) {
        var page = document.getElementById('html-centered');
        return !!page && !page.contains(node) && node !== document.body
            && node !== document.documentElement;
    };

    // The address of the program's link call a control makes, as its links
    // write it.
    var CallAddress = /^\s*return\s+zuOnClick\('([^']+)'/;
    // What leaves the page: what the loader's shared part marks so (a
    // plain link, a form to another page), a link call with an address
    // and a click on a control that makes one.
    var leaves = function (action) {
        if (action.call)
            return leavesFor(action.call[0]);
        if (action.leaves)
            return true;
        var call = action.e.type === 'click'
            ? CallAddress.exec(action.c.getAttribute('onclick') || '') : null;
        return !!call && leavesFor(call[1]);
    };

    // Whether what an action was made on, still shown, has been moved off
    // its point since an action made before it was given back (a details
    // opened above it): the visitor aimed at it, and what lies at the
    // point now he never saw there. A window over the point, outside the
    // action's control, still takes it as told below.
    var movedOff = function (action, at) {
        var target = action.e.target;
        if (!(oldestGiven < action.seq) || !inPage(target) || !target.getBoundingClientRect)
            return false;
        var box = target.getBoundingClientRect();
        return (box.width > 0 || box.height > 0)
            && (at.x < box.left || at.x >= box.right || at.y < box.top || at.y >= box.bottom);
    };

    // An action goes to what lies under its point within its control, or
    // to what lies there at all when every action given back before it was
    // made before it (a window one of them opened takes it), and to a
    // window over its point once an action made before it was given back;
    // else to the element it was made on, which a window the page opened
    // by itself, a library's layout or an action that went on while it
    // waited may cover by now; and to that element where an action given
    // back before it moved it off the point. What leaves the page goes to
    // its own element, and so does what outlives it and goes before it:
    // the page is left, what opens over it does not matter.
    var targetOf = function (action, at) {
        if (leaves(action) || action.beforeLeaving)
            return inPage(action.e.target) ? action.e.target : null;
        var under = at ? document.elementFromPoint(at.x, at.y) : null;
        if (under && (action.c.contains(under) || !overThePage(under)) && movedOff(action, at))
            return action.e.target;
        var opened = newestGiven > 0 && newestGiven < action.seq;
        var covered = !!under && oldestGiven < action.seq && overThePage(under);
        if (under && (opened || covered || action.c.contains(under) || !inPage(action.c)))
            return under;
        return inPage(action.e.target) ? action.e.target : under;
    };

    // A key an input method takes (key code 229: its Enter ends a word and
    // sends nothing) is the method's. The loader's shared part lets it go
    // as it is kept; where that part never came (a page a cache kept names
    // one that is gone), the page's own part kept it as any Enter, and
    // made anew, or done as the browser does a plain Enter where jQuery
    // never came, it would send the form.
    var inputMethods = function (e) {
        return e.type === 'keydown' && (e.keyCode === 229 || !!e.isComposing);
    };

    var giveBack = function (action) {
        if (action.call) {
            zuOnClick.apply(null, action.call);
            return;
        }
        var e = action.e;
        if (inputMethods(e))
            return;
        var leaving = leaves(action);
        var at = leaving ? null : pointOf(e);
        var target = targetOf(action, at);
        if (!inPage(target)) {
            // What leaves the page, whose element has left it meanwhile (a
            // sub-menu closed), goes where the link it was in leads.
            var link = leaving && e.target.closest ? e.target.closest('a[href]') : null;
            if (link && leavesFor(link.getAttribute('href')))
                window.location.href = link.href;
            return;
        }
        // A form goes again as the browser sent it, by the button it was
        // sent by, which a submit event made anew and submit() lose.
        if (e.type === 'submit' && FormSends.requestSubmit) {
            sendForm(target, e.submitter);
            return;
        }
        var event = remade(e, at);
        target.dispatchEvent(event);
        if (!event.defaultPrevented)
            otherwise(e, target, at);
    };

    var workDone = function () {
        work = null;
        clearTimeout(workTimer);
        schedule();
    };
    // Gives an action back and notes what it starts that the page waits
    // for: the requests it sends and the scripts it adds, until each has
    // come or failed.
    var giveAtWork = function (action) {
        var mine = {left: 0};
        var one = function () {
            var ended = false;
            ++mine.left;
            return function () {
                if (ended)
                    return;
                ended = true;
                if (--mine.left === 0 && work === mine)
                    workDone();
            };
        };
        var Request = window.XMLHttpRequest;
        var send = Request ? Request.prototype.send : null;
        if (send) {
            Request.prototype.send = function (body) {
                this.addEventListener('loadend', one());
                if (body !== undefined && body !== null)
                    mine.sends = true;
                return send.apply(this, arguments);
            };
        }
        var added = typeof MutationObserver === 'function' ? new MutationObserver(function () {}) : null;
        if (added)
            added.observe(document, {childList: true, subtree: true});
        var late = newestGiven > action.seq;
        giving = true;
        loader.late = late;
        run(function () { giveBack(action); });
        loader.late = false;
        giving = false;
        newestGiven = Math.max(newestGiven, action.seq);
        oldestGiven = Math.min(oldestGiven, action.seq);
        if (send)
            Request.prototype.send = send;
        if (added) {
            var records = added.takeRecords();
            added.disconnect();
            for (var r = 0; r < records.length; ++r) {
                var nodes = records[r].addedNodes;
                for (var n = 0; n < nodes.length; ++n) {
                    if (nodes[n].nodeName === 'SCRIPT' && nodes[n].src) {
                        var end = one();
                        nodes[n].addEventListener('load', end);
                        nodes[n].addEventListener('error', end);
                    }
                }
            }
        }
        if (mine.left > 0) {
            work = mine;
            workTimer = setTimeout(workDone, WorkBound);
        }
    };

    // Later clicks on what the action's click was made on, each within a
    // double click of the one before: the visitor's one action. Two things
    // clicked in one control (two summaries of a form) are two.
    var dropRepeats = function (action) {
        if (!action.e || action.e.type !== 'click')
            return;
        var last = action.e.timeStamp;
        for (var i = 0; i < kept.length;) {
            var other = kept[i];
            if (other.e && other.e.type === 'click' && other.c === action.c
                    && other.e.target === action.e.target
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
        return !started || (action.e ? inAny(regions, action.c) : false);
    };
    var lateRegion = function (action) {
        return action.e ? inAny(lateRegions, action.c) : false;
    };

    // What waits for a library before what leaves the page, and does not
    // outlive it, is dropped: leaving throws it away.
    var dropWhatLeavingThrowsAway = function () {
        var at = 0;
        while (at < kept.length && !leaves(kept[at]))
            ++at;
        kept.slice(0, at < kept.length ? at : 0).forEach(function (action) {
            if (waits(action) && !lasting(action))
                take(action);
        });
    };

    // The moment an action was kept, on the clock of performance.now(): as
    // the loader's shared part noted it, else its event's, else the
    // runtime's first look at it.
    var keptAt = function (action) {
        if (action.at === undefined) {
            var now = performance.now();
            var stamp = action.e ? action.e.timeStamp : NaN;
            action.at = stamp > 0 && stamp <= now ? stamp : now;
        }
        return action.at;
    };
    // Whether what leaves the page has waited its bound since it was kept;
    // if not, the page looks again once it has.
    var waitedItsBound = function (action) {
        var left = LeaveBound - (performance.now() - keptAt(action));
        if (left <= 0)
            return true;
        if (!action.reminder) {
            action.reminder = setTimeout(function () {
                action.reminder = null;
                schedule();
            }, left + 1);
        }
        return false;
    };

    // Whether the page shows that it is at work: while something that
    // leaves it waits.
    var showLeaving = function (shown) {
        var root = document.documentElement;
        if (root.classList)
            root.classList[shown ? 'add' : 'remove']('zu-leaving');
    };

    // What goes before action, which leaves the page: the first kept that
    // outlives it, or action itself once none is; null while that one
    // waits for its library. Past the bound what waits is kept without its
    // data; where that fails, action is dropped, and null given.
    var beforeLeaving = function (action) {
        var others = kept.filter(function (other) {
            return other !== action && lasting(other);
        });
        if (!others.length || !waits(others[0]))
            return others.length ? others[0] : action;
        if (!waitedItsBound(action))
            return null;
        var lost = false;
        others.filter(waits).forEach(function (other) {
            lost = !keptWithout(other) || lost;
        });
        if (!lost)
            return beforeLeaving(action);
        take(action);
        schedule();
        return null;
    };

    // One action at a time, in their order: what the first does (a window
    // it opens, what it asked the server for) is there for the next, as
    // when a visitor makes them one by one; what leaves the page goes as
    // told above.
    var giveNextAction = function () {
        for (var k = 0; k < kept.length; ++k) {
            if (kept[k].seq === undefined)
                kept[k].seq = ++numbered;
            keptAt(kept[k]);
        }
        if (started)
            dropWhatLeavingThrowsAway();
        var behind = false;
        for (var i = 0; i < kept.length; ++i) {
            var action = kept[i];
            if (waits(action)) {
                if (!started || !bounded && !kept.some(leaves))
                    break;
                behind = true;
                continue;
            }
            var leaving = leaves(action);
            if (leaving) {
                var first = beforeLeaving(action);
                if (first === null)
                    break;
                if (first !== action) {
                    action = first;
                    action.beforeLeaving = true;
                    leaving = false;
                    i = kept.indexOf(first);
                }
            } else if (behind && (!bounded || lateRegion(action))) {
                if (!bounded)
                    break;
                continue;
            }
            if (work && (!leaving || work.sends))
                return;
            kept.splice(i, 1);
            dropRepeats(action);
            unmark(action);
            // The page is left: what was done after it stays with it (a
            // form may yet stay, its script taking it), and so does what
            // the last action still fetches.
            if (leaving && (!action.e || action.e.type === 'click'))
                kept.splice(0, kept.length).forEach(unmark);
            if (leaving && work)
                workDone();
            giveAtWork(action);
            schedule();
            return;
        }
        if (started && !regions.length && !kept.length && !work)
            loader.keeping = 0;
    };
    var giveNext = function () {
        queued = false;
        giveNextAction();
        showLeaving(kept.some(leaves));
    };

    var schedule = function () {
        if (queued)
            return;
        queued = true;
        setTimeout(giveNext, 0);
    };

    // --- the scripts ---

    // A click made again as the browser made it, on an element of any
    // kind: a drawing (an icon's) has no click() of its own.
    var clickOn = function (target) {
        if (typeof target.click === 'function')
            target.click();
        else
            target.dispatchEvent(new MouseEvent('click', {
                bubbles: true, cancelable: true, composed: true, view: window}));
    };

    // Without jQuery each action goes on as on a page without scripts.
    var unscripted = function () {
        loader.keeping = 0;
        // What outlives the page (an article into the cart) is kept for the
        // pages that follow, as on leaving: clicked here, without its
        // library, it would do nothing.
        var actions = kept.filter(function (action) { return !lasting(action); });
        actions.forEach(function (action) { kept.splice(kept.indexOf(action), 1); });
        if (kept.length && dropped)
            dropped();
        // Nothing waits any more: a link that does not take the browser
        // away (a download) leaves no bar behind.
        showLeaving(false);
        actions.forEach(function (action) {
            unmark(action);
            setTimeout(function () {
                if (action.call) {
                    zuOnClick.apply(null, action.call);
                    return;
                }
                var target = action.e.target;
                if (!inPage(target) || inputMethods(action.e))
                    return;
                if (action.e.type === 'submit' || action.e.type === 'keydown')
                    otherwise(action.e, target, null);
                else
                    clickOn(target);
            }, 0);
        });
    };

    var start = function () {
        started = loader.started = true;
        setTimeout(function () {
            bounded = true;
            schedule();
        }, BusyBound);
        schedule();
    };

    loader.arrived = function () {
        if (typeof zuJSQuery !== 'function') {
            unscripted();
            return;
        }
        var later = ZU_pageLater;
        // What is handed over from now on runs at once.
        ZU_pageLater = {push: ZU_runHook};
        later.forEach(ZU_runHook);
        // jQuery runs the page's ready work in its order: the page's start
        // and the libraries' come first, then the author's code blocks
        // that waited for the runtime, whose functions an action kept may
        // call.
        zuJSQuery(function () {
            setTimeout(function () {
                if (typeof ZU_afterOwnCode === 'function')
                    ZU_afterOwnCode(start);
                else
                    start();
            }, 0);
        });
    };
}(window.ZU_pageLoader));
