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
   go on at once; a program-written link opened so is the browser's alone, its
   link call does not follow it in this window. The first tap on an entry
   of the menu's bar that opens a sub-menu is kept as well: the menu takes
   it once it is in. The runtime (quillora_core.js, quillora_kept.js)
   gives back what was kept. It keeps to ES5. */
(function (loader) {
    if (!loader)
        return;
    var kept = loader.kept;

    var withoutAnchor = function (address) {
        return String(address).split('#')[0];
    };
    var inThisWindow = function (element) {
        return !element.target || element.target === '_self';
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
        if (loader.o.test(link.getAttribute('href')) || !inThisWindow(link)
                || link.hasAttribute('download') || link.closest('[onclick*=targ]'))
            return null;
        return withoutAnchor(link.href) === withoutAnchor(location.href) ? null : link;
    };
    var leavingForm = function (e) {
        var form = e.target;
        return form.nodeName && form.nodeName.toLowerCase() === 'form' && inThisWindow(form)
            ? form : null;
    };

    // Stops the event and keeps its action; its control, where it is a
    // component's, shows that it is taken.
    var keepAction = function (e, action) {
        e.preventDefault();
        e.stopImmediatePropagation();
        var control = action.c;
        if (control.closest('.zu-comp') && !control.hasAttribute('aria-busy')) {
            control.setAttribute('aria-busy', 'true');
            action.busy = control;
        }
        kept.push(action);
    };

    var keep = function (e) {
        // Ctrl, Shift or Cmd held: the browser opens the link in another
        // tab or window, which a link call would not.
        if (e.type === 'click' && (e.ctrlKey || e.shiftKey || e.metaKey) && linkOf(e)
                && e.target.closest('[onclick*="zuOnClick("]')) {
            e.stopImmediatePropagation();
            return;
        }
        if (!loader.keeping || !kept.length)
            return;
        var control = e.type === 'submit' ? leavingForm(e) : leavingLink(e);
        if (!control || (loader.holds && !loader.holds(control, true)))
            return;
        keepAction(e, {e: e, c: control, leaves: true});
    };
    addEventListener('click', keep, true);
    addEventListener('submit', keep, true);

    // The menu takes the first tap on an entry of its bar that opens a
    // sub-menu: it opens the sub-menu rather than follow the entry.
    addEventListener('touchend', function (e) {
        var entry = loader.keeping && e.target.closest
            ? e.target.closest('.zuDynmenu-root') : null;
        if (entry && entry.querySelector('[aria-expanded]')
                && (!loader.holds || loader.holds(entry)))
            keepAction(e, {e: e, c: entry});
    }, true);
}(window.ZU_pageLoader));
