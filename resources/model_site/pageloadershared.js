/* The part of the loader of a page whose scripts wait that the pages of a
   site share, published as "zu_page_loader_<checksum>.js": a browser
   keeps it from page to page. The page's own part fetches it first of
   the page's scripts, and it holds what that part has no room for from
   the moment it comes: while actions are kept (ZU_pageLoader.kept), a
   click that follows a plain link to another page in this window (by the
   pointer, by Enter or by a tap) and a form sent to another page are kept
   too, marked as leaving the page, so that what was done before them is
   not lost by leaving; once the runtime is in, only while it says they
   wait (ZU_pageLoader.holds: for what outlives the page). An anchor of
   this page, a link that opens in another window or that the visitor
   opens in another tab (a key held with the click) and an address that
   another program opens (the loader's one list of them, ZU_pageLoader.o)
   go on at once; a program-written link opened so is the browser's
   alone, its link call does not follow it in this window but for its
   author's script, which runs or waits for the scripts (where the page's
   own part kept the click for that script, this part opens the link as
   the browser does, while the visitor's action lasts). A link call that
   names this window by a name of its own waits as one of no target
   does; a link or a form that names no window goes to the page's base
   target. Where the runtime does not come, it runs the author's script
   of a lightbox picture's link
   (zuLaunchFunction) as the link is followed: the page's own part keeps
   every click on such a link until then. Space on an entry of a menu's
   bar that opens no sub-menu follows it, as the menu does once it is
   bound.

   Every action kept, by any part, gets the moment it was kept (at, on the
   clock of performance.now()): its event's, or for a link call the page's
   own part kept before this part came, the moment this part came. A click
   on a control closer to the one before it there than a double click's
   interval, while that one is still kept, is the visitor's one action
   with it and is not kept again: what it does, and what outlives the page
   (an article into the cart) when the page is left, is done once. While
   an action that leaves the page waits, the page shows that it is at work
   (the class zu-leaving of the document's element, which the style sheet
   shows as a bar along the window's top), and it waits at most the bound
   on a link's wait (the page's ZU_leaveBound, else its ZU_dataBound, else
   20 s) from that moment: past it, the runtime not started, it goes on as
   on a page without scripts and the page's own part keeps what outlives
   the page for the pages that follow. Once the runtime has started
   (ZU_pageLoader.started), it keeps to that bound itself. The runtime
   (quillora_core.js, quillora_kept.js) gives back what was kept. Once
   nothing is kept, nothing waits to leave: a link followed that the
   browser does not leave the page for (a download, an answer without
   content, another program) leaves no bar behind. The page's live
   regions (zu-kept-status) tell a screen reader what the bar and a
   control taken show. As the page is left, what the page's own part
   keeps for the pages that follow (ZU_pageLoader.leave) cannot fail
   where the browser keeps nothing for the session, and each description
   it keeps gets a mark of its own, by which it is taken once whichever
   window holds a copy of the session's storage; so does, as this part
   comes, each that a page left before it had come there kept. Where the
   runtime does not come, Enter kept in a line of a form or on its tick
   box sends the form as the browser sends it (and ticks nothing), and a form kept is sent again as the browser
   sends it: its fields checked, its author's script told, by the button
   it was sent by. A form that opens in another window (not this one's
   name for itself, nor its own name, nor its top or parent: this window,
   or the one whose page holds it in a frame, which it leaves with them),
   sent by Enter in its line, by a click on its button or a key on it, is
   sent as the page's own part keeps it, or as this part comes: a browser
   opens a window only while the visitor's action lasts, or a moment
   after. It keeps to ES5. */
(function (loader) {
    if (!loader)
        return;
    var kept = loader.kept;

    var withoutAnchor = function (address) {
        return String(address).split('#')[0];
    };
    var linkOf = function (e) {
        return e.target.closest ? e.target.closest('a[href]') : null;
    };

    // The link a click follows to another page in this window, if any.
    var leavingLink = function (e) {
        var link = linkOf(e);
        if (!link || e.ctrlKey || e.shiftKey || e.metaKey || e.altKey || e.button)
            return null;
        // A mail or a call opens another program: the page stays.
        if (loader.o.test(link.getAttribute('href'))
                || !namesThisWindow(attributeOf(link, 'target') || baseTarget())
                || link.hasAttribute('download') || link.closest('[onclick*=targ]'))
            return null;
        return withoutAnchor(link.href) === withoutAnchor(location.href) ? null : link;
    };
    // A form sent to another page in this window, by the button it is
    // sent by.
    var leavingForm = function (e) {
        var form = e.target;
        return isForm(form) && !opensElsewhere(form, e.submitter) ? form : null;
    };

    var keep = function (e) {
        // Ctrl, Shift or Cmd held: the browser opens the link in another
        // tab or window, which a link call would not; the call's author's
        // script runs, or waits for the scripts.
        var caller = asksAnotherTab(e) && linkOf(e)
            ? e.target.closest('[onclick*="zuOnClick("]') : null;
        if (caller) {
            e.stopImmediatePropagation();
            var call = reopening ? null : callMadeBy(caller, e);
            if (call && call[1].js)
                keepOrRun(call[1].js, caller);
            return;
        }
        if (!loader.keeping || !kept.length)
            return;
        var control = e.type === 'submit' ? leavingForm(e) : leavingLink(e);
        if (!control || (loader.holds && !loader.holds(control, true)))
            return;
        e.preventDefault();
        e.stopImmediatePropagation();
        var action = {e: e, c: control, leaves: true};
        if (control.closest('.zu-comp') && !control.hasAttribute('aria-busy')) {
            control.setAttribute('aria-busy', 'true');
            action.busy = control;
        }
        kept.push(action);
    };
    addEventListener('click', keep, true);
    addEventListener('submit', keep, true);

    // Space on an entry of a menu's bar that opens no sub-menu follows it,
    // as the menu's script has it, until that script has bound the menu:
    // the browser would only scroll the page.
    addEventListener('keydown', function (e) {
        var link = e.key === ' ' && e.target.closest
            ? e.target.closest('.zuDynmenu-root a[href]') : null;
        var menu = link ? link.closest('.zu-dynmenu') : null;
        if (!menu || menu.zuMenu || link.hasAttribute('aria-expanded'))
            return;
        e.preventDefault();
        link.click();
    }, true);

    // The runtime's own, once it is in, takes its place.
    if (!window.zuLaunchFunction) {
        window.zuLaunchFunction = function (script) {
            if (typeof script === 'function')
                script();
            return true;
        };
    }

    // --- the bound on a link's wait -----------------------------------------

    var boundOf = function (name) {
        var value = window[name];
        return typeof value === 'number' && value >= 0 ? value : null;
    };
    var leaveBound = function () {
        var bound = boundOf('ZU_leaveBound');
        if (bound === null)
            bound = boundOf('ZU_dataBound');
        return bound === null ? 20000 : bound;
    };
    // Whether an action leaves the page: marked so, or a link call to an
    // address no other program opens.
    var leaves = function (action) {
        return !!action.leaves || (!!action.call && !!action.call[0]
                                   && !loader.o.test(action.call[0]));
    };
    var root = document.documentElement;
    var showLeaving = function (shown) {
        if (root.classList)
            root.classList[shown ? 'add' : 'remove']('zu-leaving');
    };

    // --- a form sent again ---------------------------------------------------

    var isForm = function (node) {
        return !!node && !!node.nodeName && node.nodeName.toLowerCase() === 'form';
    };
    var FormSends = window.HTMLFormElement ? HTMLFormElement.prototype : {};
    // The button a form kept was sent by, while it is still the form's.
    var sentBy = function (action) {
        var by = action.e ? action.e.submitter : null;
        return by && by.form === action.c ? by : null;
    };
    // A form kept sent as the browser sends it: by the button it was sent
    // by, its fields checked, its author's script told of it, which
    // submit() skips; and by the form's own methods, which a field named
    // "submit" hides.
    var sendAgain = function (action) {
        if (FormSends.requestSubmit)
            FormSends.requestSubmit.call(action.c, sentBy(action));
        else
            FormSends.submit.call(action.c);
    };

    // Past its bound, an action that leaves the page and is still kept
    // goes on as on a page without scripts, unless the runtime has started
    // meanwhile: nothing is kept any more, and what outlives the page is
    // kept for the pages that follow as it is left.
    var goOn = function (action) {
        var at = kept.indexOf(action);
        if (at === -1 || loader.started)
            return;
        loader.keeping = 0;
        kept.splice(at, 1);
        if (action.busy)
            action.busy.removeAttribute('aria-busy');
        // Followed, it waits no more: where the browser stays (a download,
        // an answer without content), the page no longer says it leaves.
        showLeaving(kept.some(leaves));
        if (action.call)
            zuOnClick.apply(null, action.call);
        else if (isForm(action.c))
            sendAgain(action);
        else
            action.c.click();
    };
    var watch = function (action, left) {
        setTimeout(function () { goOn(action); }, left);
    };

    // --- a link call ---------------------------------------------------------

    // A click made with a key held that asks for another tab or window
    // (Ctrl, Shift, Cmd): on a link, the browser opens its address there.
    var asksAnotherTab = function (e) {
        return !!e && e.type === 'click' && (e.ctrlKey || e.shiftKey || e.metaKey);
    };
    // The program's link call an element's click handler makes: its
    // address and options, read from the handler without calling it.
    var ProgramCall = /^\s*return\s+zuOnClick\(/;
    var callMadeBy = function (caller, e) {
        if (!ProgramCall.test(caller.getAttribute('onclick') || '')
                || typeof caller.onclick !== 'function')
            return null;
        var call = null;
        var current = window.zuOnClick;
        window.zuOnClick = function (url, options) {
            call = [url, options || {}];
            return false;
        };
        try {
            caller.onclick.call(caller, e);
        } finally {
            window.zuOnClick = current;
        }
        return call;
    };
    // A link's author's script on its own, as a link call of no address
    // runs it: kept while what is done on its control waits, else at once.
    var keepOrRun = function (script, control) {
        if (loader.keeping && (!loader.holds || loader.holds(control))) {
            kept.push({call: ['', {js: script}]});
            loader.fetch();
        } else {
            script();
        }
    };

    // The page's own part opens at once the window a link call names, as
    // it must another one; one that names this window by a name of its
    // own (its top, its parent, itself, its name) leaves the page as a
    // call of no target does, and waits as that one does: behind what was
    // kept before it, or for its author's script. Given back, or where it
    // does not wait, the page's own part's call goes there. The runtime's
    // call, once it is in, takes this one's place.
    var pageCall = window.zuOnClick;
    if (typeof pageCall === 'function') {
        window.zuOnClick = function (url, options) {
            var target = options ? options.targ : null;
            var script = options ? options.js : null;
            var waits = !!target && namesThisWindow(target) && !!loader.keeping
                && (kept.length && !loader.o.test(url) ? !!url || !!script : !!script);
            if (!waits)
                return pageCall.apply(this, arguments);
            kept.push({call: [url, {js: script, targ: target}]});
            loader.fetch();
            return false;
        };
    }

    // The page's own part keeps a click on a link whose call waits for its
    // author's script, with a key held that asks for another tab too, and
    // the browser opens nothing: this part opens the link as the browser
    // opens it, while the visitor's action lasts (or as this part comes,
    // if that is within the moment after it), and keeps in the click's
    // place the author's script alone.
    var reopening = false;
    var openedElsewhere = function (action) {
        var e = action.e;
        var link = asksAnotherTab(e) && visitorActs(e) ? linkOf(e) : null;
        var call = link && typeof MouseEvent === 'function'
            && !/^javascript:/i.test(link.getAttribute('href'))
            ? callMadeBy(link, e) : null;
        if (!call)
            return null;
        reopening = true;
        try {
            whileNotKeeping(function () {
                link.dispatchEvent(new MouseEvent('click', {
                    bubbles: true, cancelable: true, composed: true, view: window,
                    ctrlKey: e.ctrlKey, shiftKey: e.shiftKey, metaKey: e.metaKey,
                    altKey: e.altKey, button: e.button}));
            });
        } finally {
            reopening = false;
        }
        letGo(action);
        return call[1].js ? {call: ['', {js: call[1].js}]} : {};
    };

    // --- a double click -----------------------------------------------------

    // Clicks on one control closer together than this are one (a double
    // click's interval, as systems set it by default, and as the runtime
    // gives them back).
    var DoubleClick = 500;
    // The last click kept or taken as one with it: {c: its control, t:
    // what it was made on, at}.
    var lastClick = null;
    var isClick = function (action) {
        return !!action.e && action.e.type === 'click';
    };
    // Whether a click goes with one on the same thing of its control still
    // kept, each within a double click of the one before: two things
    // clicked in one control (two summaries of a form) are two.
    var sameClick = function (other, action) {
        return other.c === action.c && other.t === action.e.target;
    };
    var repeats = function (action) {
        if (!isClick(action))
            return false;
        var at = action.e.timeStamp;
        var repeat = !!lastClick && sameClick(lastClick, action) && at - lastClick.at <= DoubleClick
            && kept.some(function (other) {
                return isClick(other) && sameClick({c: other.c, t: other.e.target}, action);
            });
        lastClick = {c: action.c, t: action.e.target, at: at};
        return repeat;
    };

    // The page's own part marks the control it took once it has kept an
    // action: where this part lets that action go as it is kept, the mark
    // goes once it is made, unless an action kept meanwhile on that
    // control, which found it marked, takes it on.
    var letGo = function (action) {
        setTimeout(function () {
            var control = action.busy;
            if (!control)
                return;
            var heir = kept.filter(function (other) { return other.c === control; })[0];
            if (heir && !heir.busy)
                heir.busy = control;
            else if (!heir)
                control.removeAttribute('aria-busy');
        }, 0);
        return true;
    };

    // A key an input method takes (browsers give it as key code 229: its
    // Enter ends a word and sends nothing) is the method's: the page's own
    // part, which has no room to ask, keeps it as any Enter, and it is let
    // go here, given back neither by this part nor by the runtime.
    var isInputMethods = function (action) {
        return !!action.e && action.e.type === 'keydown'
            && (action.e.keyCode === 229 || !!action.e.isComposing) && letGo(action);
    };

    // --- Enter in a form ----------------------------------------------------

    // Enter in a line of a form sends it as the browser sends it: by its
    // first button that sends it (a button of no type does), or without
    // one where that line is its only one.
    var TypedLine =
        /^(text|search|url|tel|email|password|date|month|week|time|datetime-local|number)$/;
    var isTypedLine = function (node) {
        return !!node && !!node.nodeName && node.nodeName.toLowerCase() === 'input'
            && TypedLine.test(node.type);
    };
    // Enter on a tick box sends its form by that button too, and else does
    // nothing: it does not tick the box.
    var isTickBox = function (node) {
        return !!node && !!node.nodeName && node.nodeName.toLowerCase() === 'input'
            && /^(checkbox|radio)$/.test(node.type);
    };
    var NothingDone = {click: function () {}};
    // The buttons and lines of a form, in the page's order: those that
    // name it from outside too, not those in it that name another.
    var fieldsOf = function (form) {
        return Array.prototype.filter.call(document.querySelectorAll('button, input'),
                                           function (field) { return field.form === form; });
    };
    // What an Enter kept in a line of a form, or on its tick box, makes act:
    // the form's button, the form, or nothing; null for any other action,
    // and for Enter in a line that sends nothing (one of several lines of a
    // form without a button, or of none).
    var sentByEnter = function (action) {
        var line = action.c;
        if (!action.e || action.e.type !== 'keydown' || action.e.key !== 'Enter'
                || !(isTypedLine(line) || isTickBox(line)))
            return null;
        if (!line.form)
            return isTickBox(line) ? NothingDone : null;
        var fields = fieldsOf(line.form);
        var lines = 0;
        for (var i = 0; i < fields.length; ++i) {
            if (fields[i].type === 'submit' || fields[i].type === 'image')
                return fields[i];
            if (isTypedLine(fields[i]))
                ++lines;
        }
        if (isTickBox(line))
            return NothingDone;
        return lines === 1 ? line.form : null;
    };

    // --- a form sent to another window --------------------------------------

    // A browser opens a window only while the visitor's action lasts (or a
    // moment after it): a form that opens in another window, sent by Enter
    // in its line, by a click on its button or Enter on it, which the
    // page's own part keeps as any other, is sent at once as it is kept,
    // as that part opens a link's window at once; kept before this part
    // came, it is sent as this part comes, if that is still within that
    // moment. Given back later, its window would be blocked, and the form
    // never sent.
    var attributeOf = function (element, name) {
        // A form's field named "target" hides its property.
        return Element.prototype.getAttribute.call(element, name);
    };
    // The names of the window a link or a form goes to that this page is
    // left for: none, "_self", its own name (a link that named it opened
    // it), its top and its parent: this window where no frame holds the
    // page, else the window whose page holds it, which the page leaves
    // with it, as it leaves with any window around it, named by its name
    // ("_blank" asks for a new window whatever a window is named).
    // The browser lets a page the visitor has acted on send a form there
    // later too.
    var namesThisWindow = function (target) {
        var name = String(target || '').toLowerCase();
        return !name || name === '_self' || name === '_top' || name === '_parent'
            || name !== '_blank' && namesAWindowAround(String(target));
    };
    // Whether this window, or one whose page holds it in a frame, has
    // that name: each that this page may read (another site's window
    // keeps its name to itself).
    var namesAWindowAround = function (name) {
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
    };
    // Where a link or a form names no window (or an empty name), the
    // page's base target names it, wherever on the page its element is.
    var baseTarget = function () {
        var base = document.querySelector('base[target]');
        return base ? base.getAttribute('target') : '';
    };
    // The button's formtarget, even an empty one, stands for the form's
    // target; the page's base target for an empty one.
    var opensElsewhere = function (form, by) {
        var target = (by && by !== form && Element.prototype.hasAttribute.call(by, 'formtarget')
            ? attributeOf(by, 'formtarget') : attributeOf(form, 'target')) || baseTarget();
        return !namesThisWindow(target);
    };
    // The button of a form a click kept was made on, or Enter kept on
    // (which the browser makes a click on it), if any.
    var sendButtonClicked = function (action) {
        var e = action.e;
        var button = !e || !e.target.closest ? null
            : e.type === 'click' ? e.target.closest('button')
            : e.type === 'keydown' && e.key === 'Enter' ? e.target : null;
        return button && /^(submit|image)$/.test(button.type) && button.form ? button : null;
    };
    // Whether the browser still takes what the page does for the visitor's
    // doing: while the event lasts, or a moment after the visitor's last
    // action where the browser tells it.
    var visitorActs = function (e) {
        return e.eventPhase !== 0
            || (!!navigator.userActivation && navigator.userActivation.isActive);
    };
    // Does work while every part reads that actions are not kept, telling
    // nothing to what watches that reading: the author's code blocks show
    // their markup, their scripts never to run, once keeping ends.
    var whileNotKeeping = function (work) {
        var keeping = Object.getOwnPropertyDescriptor(loader, 'keeping');
        Object.defineProperty(loader, 'keeping', {
            value: 0, writable: true, enumerable: true, configurable: true});
        try {
            work();
        } finally {
            Object.defineProperty(loader, 'keeping', keeping);
        }
    };
    // A click on a button, made as the browser makes one. While the
    // browser makes one there for a key (Enter or Space on the button), it
    // makes no other there: the page's own click is dispatched then.
    var clickOn = function (button, e) {
        if (e.type === 'click' && e.eventPhase !== 0 && typeof MouseEvent === 'function') {
            button.dispatchEvent(new MouseEvent('click', {
                bubbles: true, cancelable: true, composed: true, view: window}));
        } else {
            button.click();
        }
    };
    var sentElsewhere = function (action) {
        if (!action.e || !visitorActs(action.e))
            return false;
        var by = sendButtonClicked(action) || sentByEnter(action);
        var form = by ? (isForm(by) ? by : by.form) : null;
        if (!form || !opensElsewhere(form, by))
            return false;
        if (by === form) {
            sendAgain({c: form, e: action.e});
        } else {
            // Clicked as the browser clicks it, its author's script told,
            // the click is not kept again.
            whileNotKeeping(function () { clickOn(by, action.e); });
        }
        return letGo(action);
    };

    // The moment an action was kept: its event's, where that is on the
    // clock of performance.now(), else now.
    var keptAt = function (action, now) {
        var stamp = action.e ? action.e.timeStamp : NaN;
        return stamp > 0 && stamp <= now ? stamp : now;
    };
    // An action from now on kept: past its bound it goes on, if it leaves
    // the page.
    var noted = function (action, now) {
        if (action.at === undefined)
            action.at = keptAt(action, now);
        if (leaves(action)) {
            showLeaving(true);
            watch(action, Math.max(0, leaveBound() - (now - action.at)));
        }
    };

    // Nothing kept, nothing waits to leave the page: whatever gave back
    // or dropped the last action (this part, the page's own, the runtime
    // or a page without it), the page no longer says that it leaves, and
    // a link that did not take the browser away leaves no bar behind.
    var splice = kept.splice;
    kept.splice = function () {
        var taken = splice.apply(kept, arguments);
        if (!kept.length)
            showLeaving(false);
        return taken;
    };

    var push = kept.push;
    kept.push = function () {
        var now = performance.now();
        for (var i = 0; i < arguments.length; ++i) {
            var action = arguments[i];
            if (repeats(action) || isInputMethods(action) || sentElsewhere(action))
                continue;
            action = openedElsewhere(action) || action;
            if (!action.call && !action.e)
                continue;
            noted(action, now);
            push.call(kept, action);
        }
        return kept.length;
    };
    // What the page's own part kept before this part came, the same way.
    (function () {
        var now = performance.now();
        var before = kept.splice(0, kept.length);
        for (var i = 0; i < before.length; ++i) {
            if (repeats(before[i]) || isInputMethods(before[i]) || sentElsewhere(before[i]))
                continue;
            var action = openedElsewhere(before[i]) || before[i];
            if (action.call || action.e) {
                noted(action, now);
                push.call(kept, action);
            }
        }
    }());

    // --- what is said ------------------------------------------------------

    // A screen reader hears what the page shows: the page's live regions
    // (zu-kept-status) say that it leaves while the bar shows (the style
    // sheet shows its text with the bar), and that it waits while a
    // control is taken for an action that does not leave (the class
    // zu-kept-busy of the document's element) and says nothing itself, as
    // the status line beside a button that adds an article does.
    var saysItself = function (control) {
        var next = control.nextElementSibling;
        return !!next && !!next.classList && next.classList.contains('zu-wait-status');
    };
    var sayWhatWaits = function () {
        var waiting = kept.some(function (action) {
            return !!action.busy && !leaves(action) && !saysItself(action.busy)
                && action.busy.getAttribute('aria-busy') === 'true';
        });
        if (root.classList)
            root.classList[waiting ? 'add' : 'remove']('zu-kept-busy');
    };
    // Each part marks a control taken after or before keeping its action:
    // what is said follows the marks.
    if (typeof MutationObserver === 'function') {
        new MutationObserver(sayWhatWaits).observe(root, {
            attributes: true, attributeFilter: ['aria-busy'], subtree: true});
    }
    sayWhatWaits();

    // --- leaving the page ---------------------------------------------------

    // The session's storage is copied into a window the page opens (and a
    // tab the browser duplicates): each description of what outlives the
    // page that the page's own part has just kept for the pages that
    // follow gets a mark of its own ("kept"), by which the page that takes
    // it, in whichever window, takes it once.
    var KeptKey = 'zuKept';
    var marks = 0;
    var markKept = function () {
        var text = sessionStorage.getItem(KeptKey);
        if (!text)
            return;
        var marked = text.split('\n').map(function (line) {
            if (line.charAt(0) !== '{' || line.indexOf('{"kept":') === 0)
                return line;
            var mark = '{"kept":"' + Date.now().toString(36) + '.'
                + Math.random().toString(36).slice(2, 10) + '.' + (++marks) + '"';
            return mark + (line.charAt(1) === '}' ? '' : ',') + line.slice(1);
        }).join('\n');
        if (marked !== text)
            sessionStorage.setItem(KeptKey, marked);
    };
    // A page left before this part came there kept its descriptions
    // without a mark: they get theirs now, before this page opens a
    // window that would copy them so.
    try {
        markKept();
    } catch (error) {
        // The browser keeps nothing for the session: nothing was kept.
    }

    // The page's own part's work once every file has come or failed, which
    // gives back what was kept, and as the page is left.
    var pagePart = loader.arrived;

    // Where the runtime does not come, the page's own part gives back what
    // was kept as a page without scripts does: it sends a form (by the
    // form's submit()) and clicks anything else; Enter kept in a form
    // makes act what it makes act in the browser, and so does a click on a
    // form's button, which that part keeps on the nearest element of a
    // class around it. In a form's place it is handed what sends it as the
    // browser sends it, where the form was sent or Enter sends it, or else
    // what the visitor's click made there: a click on what does not send
    // the form (its text, a button that resets it, the summary of its
    // details), kept on the form, sends nothing and does what it does.
    var asTheBrowserDoes = function (action) {
        var by = sentByEnter(action) || sendButtonClicked(action);
        if (by)
            action.c = by;
        if (!isForm(action.c)) {
            var around = action.c;
            if (isClick(action) && around.contains(action.e.target))
                action.c = {click: function () { clickedIn(around, action.e); }};
            return;
        }
        var form = action.c;
        var sent = !!by || action.e.type === 'submit';
        var done = sent ? function () { sendAgain({c: form, e: action.e}); }
                        : function () { clickedIn(form, action.e); };
        action.c = {click: done};
    };
    // A click kept on a control (a form, an element of a class around
    // what was clicked) made again on what the visitor clicked in it, as
    // the browser made it: an element of any kind (an icon's drawing too),
    // which has no click() of its own.
    var clickedIn = function (control, e) {
        var clicked = e.target;
        if (clicked && control.contains(clicked) && typeof MouseEvent === 'function') {
            clicked.dispatchEvent(new MouseEvent('click', {
                bubbles: true, cancelable: true, composed: true, view: window}));
        } else {
            HTMLElement.prototype.click.call(control);
        }
    };
    // This part gives back what was kept itself, the page's own part
    // having let it go: that part clicks only what the event was made on,
    // which has no click() where it is a drawing.
    var givenBack = function (r) {
        if (!(r > 0)) {
            pagePart(r);
            return;
        }
        // What outlives the page (an article into the cart) is kept for
        // the pages that follow, as on leaving: clicked here, without its
        // library, it would do nothing.
        var lasting = kept.filter(function (action) {
            return !!action.c && !!action.c.dataset && !!action.c.dataset.zuLasting;
        });
        var actions = kept.splice(0, kept.length).filter(function (action) {
            return lasting.indexOf(action) === -1;
        });
        pagePart(r);
        if (lasting.length) {
            push.apply(kept, lasting);
            loader.leave();
        }
        actions.forEach(function (action) {
            if (action.busy)
                action.busy.removeAttribute('aria-busy');
            if (action.call) {
                zuOnClick.apply(null, action.call);
                return;
            }
            asTheBrowserDoes(action);
            if (typeof action.c.click === 'function')
                action.c.click();
            else
                clickedIn(action.c, action.e);
        });
    };
    loader.arrived = givenBack;

    // What the page's own part does as the page is left (until the runtime
    // takes the place of loader.arrived: it keeps what outlives the page
    // for the pages that follow), where the browser keeps nothing for the
    // session (storage refused, or full) too: what outlived the page is
    // lost with it, as on a page without scripts, and the page the
    // browser shows again from its cache starts clean all the same, no
    // control taken. The runtime, once in, does it after its own work.
    loader.leave = function (e) {
        kept.forEach(function (action) {
            if (action.busy)
                action.busy.removeAttribute('aria-busy');
        });
        try {
            pagePart(e);
            markKept();
        } catch (error) {
            // Nothing could be kept for the pages that follow.
        }
    };
    removeEventListener('pagehide', pagePart);
    addEventListener('pagehide', function (e) {
        showLeaving(false);
        if (loader.arrived === givenBack)
            loader.leave(e);
    });
}(window.ZU_pageLoader));
