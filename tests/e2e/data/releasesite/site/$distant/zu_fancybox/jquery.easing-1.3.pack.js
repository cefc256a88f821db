/* Quillora page runtime: the easing curves the lightbox's animations may
   name ("easeOutBack", "easeInBack", ...), added to jQuery's own "linear"
   and "swing". Each family is written once as its "in" curve over the
   progress p (0 to 1); the "out" and "inOut" forms are derived from it.
   jQuery calls a curve as (p, elapsed ms, 0, 1, duration ms); the extra
   arguments are honoured for callers that pass a start and a change. */
(function ($) {
    if (!$ || !$.easing)
        return;

    var BACK = 1.70158;
    var ELASTIC_PERIOD = 0.3;

    function bounceOut(p) {
        var n = 7.5625;
        var d = 2.75;
        if (p < 1 / d)
            return n * p * p;
        if (p < 2 / d) {
            p -= 1.5 / d;
            return n * p * p + 0.75;
        }
        if (p < 2.5 / d) {
            p -= 2.25 / d;
            return n * p * p + 0.9375;
        }
        p -= 2.625 / d;
        return n * p * p + 0.984375;
    }

    var inCurves = {
        Quad: function (p) { return p * p; },
        Cubic: function (p) { return p * p * p; },
        Quart: function (p) { return p * p * p * p; },
        Quint: function (p) { return p * p * p * p * p; },
        Sine: function (p) { return 1 - Math.cos(p * Math.PI / 2); },
        Expo: function (p) { return p === 0 ? 0 : Math.pow(2, 10 * (p - 1)); },
        Circ: function (p) { return 1 - Math.sqrt(1 - p * p); },
        Back: function (p) { return p * p * ((BACK + 1) * p - BACK); },
        Elastic: function (p) {
            if (p === 0 || p === 1)
                return p;
            var shift = ELASTIC_PERIOD / 4;
            return -Math.pow(2, 10 * (p - 1))
                * Math.sin((p - 1 - shift) * (2 * Math.PI) / ELASTIC_PERIOD);
        },
        Bounce: function (p) { return 1 - bounceOut(1 - p); }
    };

    // The jQuery form: the curve's value at p, or, when the caller gives a
    // start b and a change c over a duration d, b + c * curve(t / d).
    function jqueryForm(curve) {
        return function (p, t, b, c, d) {
            if (typeof c === 'number' && typeof d === 'number' && d > 0
                    && !(b === 0 && c === 1))
                return b + c * curve(Math.min(Math.max(t / d, 0), 1));
            return curve(p);
        };
    }

    $.easing.jswing = $.easing.swing;
    $.each(inCurves, function (name, curveIn) {
        var curveOut = function (p) { return 1 - curveIn(1 - p); };
        var curveInOut = function (p) {
            return p < 0.5 ? curveIn(2 * p) / 2 : 1 - curveIn(2 - 2 * p) / 2;
        };
        $.easing['easeIn' + name] = jqueryForm(curveIn);
        $.easing['easeOut' + name] = jqueryForm(curveOut);
        $.easing['easeInOut' + name] = jqueryForm(curveInOut);
    });
})(window.zuJSQuery || window.jQuery);
