/* Quillora page runtime: a "mousewheel" event for jQuery handlers, made
   from the browser's standard wheel event. Handlers get the event and the
   movement in wheel steps: (event, delta, deltaX, deltaY), positive
   upwards and to the right, as older pages expect; the event itself
   carries deltaX, deltaY and deltaFactor as well. */
(function ($) {
    if (!$ || !$.event)
        return;

    // Pixels and pages given by the browser are brought to wheel steps.
    var PixelsPerStep = 100;
    var LinesPerStep = 3;

    function steps(value, mode) {
        if (mode === 1)
            return value / LinesPerStep;
        if (mode === 2)
            return value;
        return value / PixelsPerStep;
    }

    function onWheel(original) {
        var deltaX = steps(original.deltaX || 0, original.deltaMode);
        var deltaY = -steps(original.deltaY || 0, original.deltaMode);
        var delta = deltaY !== 0 ? deltaY : deltaX;
        var event = $.event.fix(original);
        event.type = 'mousewheel';
        event.deltaX = deltaX;
        event.deltaY = deltaY;
        event.deltaFactor = PixelsPerStep;
        return $.event.dispatch.call(this, event, delta, deltaX, deltaY);
    }

    $.event.special.mousewheel = {
        setup: function () {
            if (!this.addEventListener)
                return false;
            this.addEventListener('wheel', onWheel, false);
            return true;
        },
        teardown: function () {
            if (!this.removeEventListener)
                return false;
            this.removeEventListener('wheel', onWheel, false);
            return true;
        }
    };

    $.fn.extend({
        mousewheel: function (fn) {
            return fn ? this.on('mousewheel', fn) : this.trigger('mousewheel');
        },
        unmousewheel: function (fn) {
            return this.off('mousewheel', fn);
        }
    });
})(typeof zuJSQuery !== 'undefined' ? zuJSQuery : null);
