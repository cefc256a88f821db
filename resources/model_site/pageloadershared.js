/* The part of the loader of a page whose scripts wait that the pages of a
   site share, published as "zu_page_loader_<checksum>.js": a browser
   keeps it from page to page. The page's own part fetches it first of
   the page's scripts, and it holds what that part has no room for from
   the moment it comes: while actions are kept (ZU_pageLoader.kept), a
   click that follows a plain link to another page in this window (by the
   pointer, by Enter or by a tap) and a form sent to another page are kept
   too, marked as leaving the page, so that what was done before them is
   not lost by leaving. An anchor of this page, a link that opens in
   another window or that the visitor opens in another tab (a key held
   with the click) go on at once. The runtime (quillora_core.js) gives
   back what was kept, and says what no longer waits (ZU_pageLoader.holds).
   It keeps to ES5. */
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

    // The link a click follows to another page in this window, if any.
    var leavingLink = function (e) {
        var link = e.target.closest ? e.target.closest('a[href]') : null;
        if (!link || e.ctrlKey || e.shiftKey || e.metaKey || e.altKey || e.button)
            return null;
        // A mail or a call opens another program: the page stays.
        if (/^\s*(?:javascript|mailto|tel|sms|callto):/i.test(link.getAttribute('href'))
                || !inThisWindow(link)
                || link.hasAttribute('download') || link.closest('[onclick*=targ]'))
            return null;
        return withoutAnchor(link.href) === withoutAnchor(location.href) ? null : link;
    };
    var leavingForm = function (e) {
        var form = e.target;
        return form.nodeName && form.nodeName.toLowerCase() === 'form' && inThisWindow(form)
            ? form : null;
    };

    var keep = function (e) {
        if (!loader.keeping || !kept.length)
            return;
        var control = e.type === 'submit' ? leavingForm(e) : leavingLink(e);
        if (!control || (loader.holds && !loader.holds(control)))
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
}(window.ZU_pageLoader));
