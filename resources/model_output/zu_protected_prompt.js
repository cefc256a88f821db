/* The protected page's own file, served by a web server: a visitor logged
   in through the site's gate gets the gate's page at once, in place of the
   form, wherever the link came from; others get the form. Opened from the
   disk, or where the gate does not answer, the form stays. A form brought
   back with the server's refusal stays too. */
(function () {
    var layer = document.getElementById('ov-password-form-layer');
    var form = layer ? layer.querySelector('form') : null;
    // The password goes in the one normal form (NFC) the site's digest was
    // made of, whatever form the visitor's keyboard or input method typed
    // its accents in.
    if (form)
        form.addEventListener('submit', function () {
            var input = form.querySelector('input.zuInputPassword');
            if (input && typeof input.value.normalize === 'function')
                input.value = input.value.normalize('NFC');
        }, false);
    if (!form || !/^https?:$/.test(window.location.protocol)
        || /[?&](zu_refused|zu_wait)=/.test(window.location.search))
        return;
    var gate = form.getAttribute('action');
    var shown = false;
    var show = function () {
        if (shown)
            return;
        shown = true;
        layer.style.visibility = '';
        var input = layer.querySelector('input.zuInputPassword');
        if (input && (document.activeElement === document.body || !document.activeElement))
            input.focus();
    };
    layer.style.visibility = 'hidden';
    var request = new XMLHttpRequest();
    request.onload = function () {
        var member = false;
        try {
            member = request.status === 200 && JSON.parse(request.responseText).member === true;
        } catch (e) {
            member = false;
        }
        if (member) {
            window.location.replace(gate + window.location.hash);
            return;
        }
        show();
    };
    request.onerror = show;
    request.ontimeout = show;
    try {
        request.open('GET', gate + '&zu_session=1', true);
        request.timeout = 10000;
        request.send();
    } catch (e) {
        show();
    }
})();
