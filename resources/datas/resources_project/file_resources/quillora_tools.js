/* Quillora page runtime: the effects of the generated components, wired
   once the document is ready. Loaded last; builds on quillora_core.js. */

var ZU_tools = {

    /* The inline style and image source an effect changes, kept so that
       leaving the element gives back exactly what the page had. */
    save: function (element) {
        if (element && element.zuSavedStyle === undefined) {
            element.zuSavedStyle = element.style.cssText;
            if (element.tagName === 'IMG')
                element.zuSavedSrc = element.getAttribute('src');
        }
    },

    restore: function (element) {
        if (!element || element.zuSavedStyle === undefined)
            return;
        element.style.cssText = element.zuSavedStyle;
        if (element.tagName === 'IMG') {
            if (element.zuSavedSrc === null)
                element.removeAttribute('src');
            else
                element.setAttribute('src', element.zuSavedSrc);
        }
        element.zuSavedStyle = undefined;
    },

    preload: function (url) {
        if (url) {
            var image = new Image();
            image.src = url;
        }
    },

    /* The values of a "name(v1 v2 ...)" item split at the blanks that are
       outside parentheses: "rgba(0,0,0,0.5) #fff" gives two values. */
    values: function (text) {
        var result = [];
        var depth = 0;
        var current = '';
        text = text || '';
        for (var i = 0; i < text.length; ++i) {
            var c = text.charAt(i);
            if (c === '(')
                ++depth;
            else if (c === ')')
                --depth;
            if (/\s/.test(c) && depth === 0) {
                if (current)
                    result.push(current);
                current = '';
            } else {
                current += c;
            }
        }
        if (current)
            result.push(current);
        return result;
    },

    /* Buttons: the outer element's "param[...]" gives the hover look
       (border, inner border, background colours or image, text colour and
       underline, pictogram); it is put on while the pointer is over the
       button and taken off when it leaves. */
    initButtons: function () {
        zuJSQuery('.zu-button-link').each(function () {
            var outer = this;
            var hover = ZU_param(outer.getAttribute('class'));
            if (!('bord' in hover) && !('bg' in hover) && !('txt' in hover)
                && !('u' in hover) && !('img' in hover) && !('bg_img' in hover)
                && !('inner_bord' in hover))
                return;
            // The body: a button, or the link of a button that leads to
            // an address.
            var button = outer.querySelector('.zu-button');
            if (!button)
                return;
            var body = ZU_param(button.getAttribute('class'));
            var inner = zuJSQuery(outer).find('.zuButInner')[0];
            var texts = zuJSQuery(outer).find('.zu-but-txt, .zu-but-txt a').get();
            var picture = button.getElementsByTagName('img')[0];
            var pictogram = ZU_tools.values(hover.img);
            if (pictogram.length)
                ZU_tools.preload(pictogram[0]);
            if (hover.bg_img)
                ZU_tools.preload(hover.bg_img);

            zuJSQuery(outer).on('mouseenter', function () {
                var touched = [button, inner, picture].concat(texts);
                for (var i = 0; i < touched.length; ++i)
                    ZU_tools.save(touched[i]);
                ZU_tools.applyButtonHover(hover, body, button, inner, texts, picture);
            });
            zuJSQuery(outer).on('mouseleave', function () {
                var touched = [button, inner, picture].concat(texts);
                for (var i = 0; i < touched.length; ++i)
                    ZU_tools.restore(touched[i]);
            });
        });
    },

    applyButtonHover: function (hover, body, button, inner, texts, picture) {
        var style = button.style;
        if (hover.bord) {
            if (parseFloat(window.getComputedStyle(button).borderTopWidth) > 0)
                style.borderColor = hover.bord;
            else
                style.border = '1px solid ' + hover.bord;
        }
        if (inner && hover.inner_bord)
            inner.style.borderColor = hover.inner_bord;
        if (hover.bg_img) {
            style.backgroundImage = 'url(\'' + hover.bg_img + '\')';
            style.backgroundSize = button.offsetWidth + 'px ' + button.offsetHeight + 'px';
        } else if (hover.bg) {
            var colours = ZU_tools.values(hover.bg);
            var first = colours[0] || '';
            var second = colours[1] || first;
            if (first && first !== second) {
                // The body's own gradient runs from 40 % (70 % for the glossy
                // look) to the bottom.
                var from = body.aqua ? 70 : 40;
                style.backgroundColor = first;
                style.backgroundImage = 'linear-gradient(to bottom, ' + first + ' ' + from + '%, '
                    + second + ' 100%)';
            } else if (first) {
                style.backgroundImage = 'none';
                style.backgroundColor = first;
            }
        }
        for (var i = 0; i < texts.length; ++i) {
            if (hover.txt)
                texts[i].style.color = hover.txt;
            if (hover.u !== undefined)
                texts[i].style.textDecoration = hover.u === '1' ? 'underline' : 'none';
        }
        if (picture && hover.img !== undefined) {
            var pictogram = ZU_tools.values(hover.img);
            if (pictogram.length) {
                picture.setAttribute('src', pictogram[0]);
                if (pictogram.length >= 3) {
                    picture.style.width = pictogram[1] + 'px';
                    picture.style.height = pictogram[2] + 'px';
                }
            } else {
                picture.style.visibility = 'hidden';
            }
        }
    },

    /* Images: "param[over(address)]" swaps the picture while the pointer
       is over it; the class "reflect" mirrors it below itself. */
    initImages: function () {
        zuJSQuery('img.zu-img').each(function () {
            var image = this;
            var settings = ZU_param(image.getAttribute('class'));
            if (settings.over) {
                ZU_tools.preload(settings.over);
                zuJSQuery(image).on('mouseenter', function () {
                    ZU_tools.save(image);
                    image.setAttribute('src', settings.over);
                });
                zuJSQuery(image).on('mouseleave', function () {
                    ZU_tools.restore(image);
                });
            }
            if (/(^|\s)reflect(\s|$)/.test(image.className)) {
                image.style.webkitBoxReflect =
                    'below 2px linear-gradient(transparent 55%, rgba(255,255,255,0.35))';
            }
        });
    },

    /* The CSS of a gradient given by its end points in pixels of the
       element's box: a standard linear gradient whose colour stops fall
       on the projections of the two points. */
    gradientCss: function (x1, y1, x2, y2, first, second, width, height) {
        var dx = x2 - x1;
        var dy = y2 - y1;
        var length = Math.sqrt(dx * dx + dy * dy);
        if (!(length > 0))
            return '';
        var ux = dx / length;
        var uy = dy / length;
        var angle = Math.atan2(ux, -uy) * 180 / Math.PI;
        var line = Math.abs(width * ux) + Math.abs(height * uy);
        var startX = width / 2 - ux * line / 2;
        var startY = height / 2 - uy * line / 2;
        var stop1 = (x1 - startX) * ux + (y1 - startY) * uy;
        var stop2 = (x2 - startX) * ux + (y2 - startY) * uy;
        return 'linear-gradient(' + angle.toFixed(2) + 'deg, ' + first + ' ' + stop1.toFixed(1)
            + 'px, ' + second + ' ' + stop2.toFixed(1) + 'px)';
    },

    /* Colour zones and text backgrounds: "param[grad(X1 Y1 X2 Y2 c1 c2)
       border(w c)]". A background image of the element's own wins. */
    initGradients: function () {
        zuJSQuery('.zu-bg-gradient').each(function () {
            var element = this;
            var settings = ZU_param(element.getAttribute('class'));
            var computed = window.getComputedStyle(element);
            var border = ZU_tools.values(settings.border);
            if (border.length >= 2 && !(parseFloat(computed.borderTopWidth) > 0))
                element.style.border = parseInt(border[0], 10) + 'px solid ' + border[1];
            var grad = ZU_tools.values(settings.grad);
            if (grad.length < 6)
                return;
            if (/url\(/.test(computed.backgroundImage))
                return;
            var css = ZU_tools.gradientCss(Number(grad[0]), Number(grad[1]), Number(grad[2]),
                                           Number(grad[3]), grad[4], grad[5],
                                           element.offsetWidth, element.offsetHeight);
            if (!css)
                return;
            // The end points are given over the whole box, border included.
            element.style.backgroundOrigin = 'border-box';
            element.style.backgroundImage = css;
        });
    },

    /* Scrolling texts: "param_marquee[orientation(o) speed(px/s)]"; 1
       moves the text from right to left, 0 from bottom to top, and it
       comes back in from the other side once it has left. */
    initMarquees: function () {
        zuJSQuery('.zu-textmarquee').each(function () {
            var box = this;
            var text = zuJSQuery(box).children('div')[0];
            if (!text)
                return;
            var settings = ZU_param(box.getAttribute('class'), 'param_marquee');
            var horizontal = settings.orientation === '1';
            var speed = Number(settings.speed);
            if (!(speed > 0))
                speed = 10;
            if (horizontal)
                text.style.whiteSpace = 'nowrap';
            var property = horizontal ? 'left' : 'top';
            var start = parseFloat(window.getComputedStyle(text)[property]) || 0;
            var began = new Date().getTime();
            var step = function () {
                var size = horizontal ? text.offsetWidth : text.offsetHeight;
                var room = horizontal ? box.clientWidth : box.clientHeight;
                var travelled = speed * (new Date().getTime() - began) / 1000;
                var position;
                if (travelled <= start + size)
                    position = start - travelled;
                else
                    position = room - (travelled - start - size) % (room + size);
                text.style[property] = Math.round(position) + 'px';
            };
            setInterval(step, 40);
        });
    }
};

// Nothing starts where the core never came (a lost file, a blocker):
// the page stays as one without scripts.
if (typeof ZU_onStart === 'function')
    ZU_onStart(function () {
        if (typeof zuJSQuery === 'undefined')
            return;
        ZU_tools.initButtons();
        ZU_tools.initImages();
        ZU_tools.initGradients();
        ZU_tools.initMarquees();
    });
