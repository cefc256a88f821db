/* The loader of a page whose scripts all wait until it has shown. The
   page writer writes it into the page's head, whole lines of comments
   taken out, and calls it with the addresses of the page's scripts, in
   their order. It loads them once the page has shown (once it has loaded
   and been painted, or a while after it is read where its pictures take
   long), then runs what the page gave it (ZU_pageLater). */
var ZU_pageSteps = [];
var ZU_pageLater = [];
(function (files) {
    var started = false;
    var load = function () {
        if (started) return;
        started = true;
        var head = document.getElementsByTagName('head')[0];
        var left = files.length;
        var loaded = function () {
            if (--left !== 0) return;
            for (var i = 0; i !== ZU_pageLater.length; ++i) {
                try { ZU_pageLater[i](); } catch (e) { setTimeout((function (error) { return function () { throw error; }; })(e), 0); }
            }
            // What is handed over from now on runs at once.
            ZU_pageLater = { push: function (fn) { fn(); } };
        };
        for (var i = 0; i !== files.length; ++i) {
            var script = document.createElement('script');
            script.src = files[i];
            script.async = false;
            script.onload = script.onerror = loaded;
            head.appendChild(script);
        }
    };
    // Until the runtime is here, a click on a link is not lost: a plain
    // one or one into a frame is followed at once, one with its author's
    // script or its language still to fill in waits for the runtime, which
    // it fetches straight away.
    var queued = function (name) {
        return function () {
            var self = this, args = arguments;
            ZU_pageLater.push(function () { window[name].apply(self, args); });
            load();
            return false;
        };
    };
    window.zuOnClick = function (url, options) {
        if ((options && options.js) || String(url).indexOf('@lng@') !== -1)
            return queued('zuOnClick').apply(this, arguments);
        if (url && options && options.targ) { window.open(url, options.targ); return false; }
        return true;
    };
    window.zuLaunchFunction = function (fn) {
        if (typeof fn === 'function') ZU_pageLater.push(fn);
        load();
        return true;
    };
    // Once the browser says it has painted, else once the next frame has
    // been.
    var shown = function () {
        if (window.PerformanceObserver) {
            try {
                new PerformanceObserver(function (list, observer) { observer.disconnect(); setTimeout(load, 0); }).observe({type: 'paint', buffered: true});
                return;
            } catch (e) {}
        }
        if (window.requestAnimationFrame) requestAnimationFrame(function () { setTimeout(load, 0); });
        else setTimeout(load, 0);
    };
    window.addEventListener('load', shown, false);
    document.addEventListener('DOMContentLoaded', function () { setTimeout(load, 3000); }, false);
})
