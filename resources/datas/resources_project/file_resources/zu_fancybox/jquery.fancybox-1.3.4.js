/* Quillora page runtime: the lightbox in which pictures open enlarged over
   the page, with their title, the other pictures of their group and the
   link they carry. Written for the jQuery the pages load (zuJSQuery); ES5.

   zuJSQuery(selector).fancybox(options)
       Binds clicks on the links of the set (binding again replaces the
       earlier binding). Links sharing a "rel" form a group, ordered by the
       index(n) of their "param[...]" class settings, then by page order; a
       link without "rel" is alone. A link's class settings may also carry
       url(u) and url_target(t): the title area then offers "Open image
       link", which opens u through zuOnClick.
   zuJSQuery.fancybox.open(items, options)
       Opens the lightbox on items ({href, title, link: {url, target}}),
       at the first one.
   zuJSQuery.fancybox.close()

   Options: transitionIn, transitionOut ("elastic", "fade", "none"),
   easingIn, easingOut (names of jQuery easings), titlePosition ("float",
   "inside", "over"), cyclic (true or 1 wraps at the ends of a group),
   overlayShow, overlayOpacity, overlayColor. */
(function ($) {
    if (!$)
        return;

    var DURATION = 300;
    var ROOM = 0.9; // the part of the window a picture may take
    var PADDING = 10; // the frame around the picture
    var NAMESPACE = '.zuFancybox';

    var defaults = {
        transitionIn: 'fade',
        transitionOut: 'fade',
        easingIn: 'swing',
        easingOut: 'swing',
        titlePosition: 'float',
        cyclic: false,
        overlayShow: true,
        overlayOpacity: 0.3,
        overlayColor: '#666666'
    };

    function tr(key) {
        if (typeof Translator !== 'undefined' && Translator && Translator.tr) {
            if (typeof ZU_loadMessages === 'function' && $.isEmptyObject(Translator.m_messages))
                ZU_loadMessages();
            return Translator.tr(key);
        }
        return key;
    }

    function easingName(name) {
        return name && $.easing && $.easing[name] ? name : 'swing';
    }

    function classSettings(link) {
        if (typeof ZU_param === 'function')
            return ZU_param(link.className, 'param');
        return {};
    }

    function itemOf(link) {
        var settings = classSettings(link);
        var item = {
            href: link.getAttribute('href') || '',
            title: link.getAttribute('title') || '',
            origin: link
        };
        if (settings.url)
            item.link = {url: settings.url, target: settings.url_target || ''};
        return item;
    }

    // The links grouped with this one, in their order, and its place.
    function groupOf(link, set) {
        var rel = link.getAttribute('rel');
        if (!rel)
            return {links: [link], index: 0};
        var links = [];
        set.each(function (position) {
            if (this.getAttribute('rel') === rel) {
                var index = parseInt(classSettings(this).index, 10);
                links.push({link: this, index: isNaN(index) ? 0 : index, position: position});
            }
        });
        links.sort(function (a, b) {
            return a.index - b.index || a.position - b.position;
        });
        var ordered = $.map(links, function (entry) { return entry.link; });
        return {links: ordered, index: Math.max(0, $.inArray(link, ordered))};
    }

    function isCyclic(options) {
        return options.cyclic === true || Number(options.cyclic) === 1;
    }

    // --- the window --------------------------------------------------------

    var state = null; // {items, index, options, picture} while open
    var view = null; // the elements, made once

    function buildView() {
        if (view)
            return view;
        view = {};
        view.overlay = $('<div id="zu-fancybox-overlay"></div>');
        // A modal dialog: it takes the keyboard while it is open.
        view.wrap = $('<div id="zu-fancybox-wrap" role="dialog" aria-modal="true" tabindex="-1"></div>');
        view.frame = $('<div id="zu-fancybox-frame"></div>').appendTo(view.wrap);
        view.content = $('<div id="zu-fancybox-content"></div>').appendTo(view.frame);
        view.title = $('<div id="zu-fancybox-title"></div>');
        view.titleText = $('<span class="zu-fancybox-title-text"></span>').appendTo(view.title);
        view.openLink = $('<a class="zu-fancybox-open-link" href="#"></a>').appendTo(view.title);
        view.close = $('<a id="zu-fancybox-close" href="#" role="button"></a>').appendTo(view.wrap);
        view.previous = $('<a id="zu-fancybox-previous" href="#" role="button"></a>')
            .appendTo(view.frame);
        view.next = $('<a id="zu-fancybox-next" href="#" role="button"></a>').appendTo(view.frame);

        // The second click of a double click on what opened the lightbox
        // lands on its overlay: no wish to close it.
        view.overlay.on('click', function (event) {
            if (event.detail > 1)
                return;
            close();
        });
        view.close.on('click', function (event) {
            event.preventDefault();
            close();
        });
        view.previous.on('click', function (event) {
            event.preventDefault();
            step(-1);
        });
        view.next.on('click', function (event) {
            event.preventDefault();
            step(1);
        });
        view.openLink.on('click', function (event) {
            event.preventDefault();
            var item = state && state.items[state.index];
            if (item && item.link && item.link.url && typeof zuOnClick === 'function')
                zuOnClick(item.link.url, {targ: item.link.target});
        });
        $('body').append(view.overlay, view.wrap);
        return view;
    }

    function viewport() {
        return {
            width: window.innerWidth || document.documentElement.clientWidth,
            height: window.innerHeight || document.documentElement.clientHeight
        };
    }

    // The picture's shown size: its own, scaled down (never up) to fit
    // the room the window leaves.
    function fittedSize(width, height) {
        var room = viewport();
        var maxWidth = Math.floor(room.width * ROOM);
        var maxHeight = Math.floor(room.height * ROOM);
        var scale = Math.min(1, maxWidth / width, maxHeight / height);
        return {
            width: Math.max(1, Math.floor(width * scale)),
            height: Math.max(1, Math.floor(height * scale))
        };
    }

    // Where the frame goes for the current content: centred in the window.
    function targetBox() {
        var room = viewport();
        var width = view.wrap.outerWidth();
        var height = view.wrap.outerHeight();
        return {
            left: Math.max(0, Math.round((room.width - width) / 2)),
            top: Math.max(0, Math.round((room.height - height) / 2)),
            width: width,
            height: height
        };
    }

    function place() {
        var box = targetBox();
        view.wrap.css({left: box.left + 'px', top: box.top + 'px'});
        return box;
    }

    function showTitle(item, options) {
        var position = options.titlePosition;
        if (position !== 'inside' && position !== 'over')
            position = 'float';
        view.title.detach();
        view.titleText.text(item.title || '');
        view.openLink.text(tr('Open image link'));
        view.openLink.toggle(!!(item.link && item.link.url));
        var hasTitle = !!item.title || !!(item.link && item.link.url);
        view.title.attr('class', 'zu-fancybox-title-' + position);
        if (!hasTitle)
            return;
        if (position === 'float')
            view.wrap.append(view.title);
        else if (position === 'over')
            view.content.append(view.title);
        else
            view.frame.append(view.title);
    }

    function showArrows() {
        var count = state.items.length;
        var cyclic = isCyclic(state.options);
        view.previous.toggle(count > 1 && (cyclic || state.index > 0));
        view.next.toggle(count > 1 && (cyclic || state.index < count - 1));
    }

    // Puts the picture (or the notice that it cannot be shown) into the
    // frame; then calls done.
    function fillContent(item, done) {
        var token = {};
        state.loading = token;
        var picture = new Image();
        picture.onload = function () {
            if (!state || state.loading !== token)
                return;
            var size = fittedSize(picture.naturalWidth || picture.width,
                                  picture.naturalHeight || picture.height);
            var shown = $('<img id="zu-fancybox-img" alt="">').attr('src', item.href)
                .css({width: size.width + 'px', height: size.height + 'px'});
            view.content.empty().append(shown)
                .css({width: size.width + 'px', height: size.height + 'px'});
            done();
        };
        picture.onerror = function () {
            if (!state || state.loading !== token)
                return;
            var notice = $('<a class="zu-fancybox-error" target="_blank"></a>')
                .attr('href', item.href).text(tr('click_here_to_open_link_in_window'));
            view.content.empty().append(notice).css({width: '', height: ''});
            done();
        };
        picture.src = item.href;
    }

    function show(animate) {
        var item = state.items[state.index];
        var options = state.options;
        view.wrap.stop(true, true);
        fillContent(item, function () {
            view.wrap.attr('aria-label', item.title || tr('Picture viewer'));
            view.close.attr('title', tr('Close')).text(tr('Close'));
            view.previous.attr({title: tr('Previous picture'), 'aria-label': tr('Previous picture')});
            view.next.attr({title: tr('Next picture'), 'aria-label': tr('Next picture')});
            showTitle(item, options);
            showArrows();
            view.wrap.css({width: '', height: '', opacity: 1}).show();
            var box = place();
            if (animate)
                animateIn(item, box);
            takeFocus();
        });
    }

    // What the keyboard can reach inside the window, in order.
    function focusable() {
        return view.wrap.find('a[href], button, [tabindex="0"]').filter(':visible').toArray();
    }

    // The focus goes into the window when it opens and stays there.
    function takeFocus() {
        if (!state)
            return;
        var active = document.activeElement;
        if (active && $.contains(view.wrap[0], active))
            return;
        var first = view.close.filter(':visible')[0] || focusable()[0];
        (first || view.wrap[0]).focus();
    }

    // Tab and Shift+Tab go round the window's controls.
    function keepTab(event) {
        var stops = focusable();
        if (!stops.length) {
            event.preventDefault();
            view.wrap[0].focus();
            return;
        }
        var at = stops.indexOf(document.activeElement);
        var next = event.shiftKey ? (at <= 0 ? stops.length - 1 : at - 1)
                                  : (at < 0 || at === stops.length - 1 ? 0 : at + 1);
        event.preventDefault();
        stops[next].focus();
    }

    // Back to the element that opened the window, where it still is.
    function giveBackFocus(opener) {
        if (opener && opener.focus && document.documentElement.contains(opener)
            && opener !== document.body)
            opener.focus();
    }

    function originBox(item) {
        var origin = item.origin && $(item.origin).find('img')[0] || item.origin;
        if (!origin || !origin.getBoundingClientRect)
            return null;
        var rect = origin.getBoundingClientRect();
        if (!rect.width && !rect.height)
            return null;
        return {left: rect.left, top: rect.top, width: rect.width, height: rect.height};
    }

    function animateIn(item, box) {
        var options = state.options;
        if (options.transitionIn === 'elastic') {
            var from = originBox(item);
            if (from) {
                view.wrap.css({left: from.left + 'px', top: from.top + 'px',
                               width: from.width + 'px', height: from.height + 'px',
                               opacity: 0, overflow: 'hidden'})
                    .animate({left: box.left, top: box.top, width: box.width,
                              height: box.height, opacity: 1},
                             DURATION, easingName(options.easingIn), function () {
                                 view.wrap.css({width: '', height: '', overflow: ''});
                             });
                return;
            }
        }
        if (options.transitionIn !== 'none')
            view.wrap.css('opacity', 0).animate({opacity: 1}, DURATION);
    }

    function open(items, options, animate) {
        if (!items || !items.length)
            return;
        buildView();
        if (state)
            finish();
        var opener = options.opener || document.activeElement;
        state = {
            items: items,
            index: Math.min(Math.max(0, options.index || 0), items.length - 1),
            options: options,
            opener: opener
        };
        if (options.overlayShow !== false) {
            var opacity = Number(options.overlayOpacity);
            view.overlay.css({
                'background-color': options.overlayColor || defaults.overlayColor,
                opacity: isNaN(opacity) ? defaults.overlayOpacity : opacity
            }).show();
        }
        view.wrap.hide();
        $(document).off(NAMESPACE).on('keydown' + NAMESPACE, onKey);
        $(window).off(NAMESPACE).on('resize' + NAMESPACE, function () {
            if (state)
                show(false);
        });
        show(animate !== false);
    }

    function step(direction) {
        if (!state)
            return;
        var count = state.items.length;
        var index = state.index + direction;
        if (index < 0 || index >= count) {
            if (!isCyclic(state.options) || count < 2)
                return;
            index = (index + count) % count;
        }
        if (index === state.index)
            return;
        state.index = index;
        show(false);
    }

    // Takes the window down at once.
    function finish() {
        $(document).off(NAMESPACE);
        $(window).off(NAMESPACE);
        state = null;
        if (!view)
            return;
        view.wrap.stop(true, false).hide().css({width: '', height: '', opacity: 1, overflow: ''});
        view.overlay.hide();
        view.content.empty();
    }

    function close() {
        if (!state || !view)
            return;
        var options = state.options;
        var item = state.items[state.index];
        state.loading = null;
        view.overlay.hide();
        $(document).off(NAMESPACE);
        $(window).off(NAMESPACE);
        var closing = state;
        var done = function () {
            if (state === closing)
                finish();
        };
        giveBackFocus(closing.opener);
        if (options.transitionOut === 'elastic') {
            var to = originBox(item);
            if (to) {
                view.wrap.stop(true, true).css('overflow', 'hidden')
                    .animate({left: to.left, top: to.top, width: to.width, height: to.height,
                              opacity: 0}, DURATION, easingName(options.easingOut), done);
                return;
            }
        }
        if (options.transitionOut === 'none')
            done();
        else
            view.wrap.stop(true, true).animate({opacity: 0}, DURATION, done);
    }

    function onKey(event) {
        if (!state)
            return;
        switch (event.which) {
        case 9:
            keepTab(event);
            break;
        case 27:
            event.preventDefault();
            close();
            break;
        case 37:
            event.preventDefault();
            step(-1);
            break;
        case 39:
            event.preventDefault();
            step(1);
            break;
        default:
            break;
        }
    }

    // --- the jQuery API ----------------------------------------------------

    $.fn.fancybox = function (options) {
        var settings = $.extend({}, defaults, $.fancybox.defaults, options);
        var set = this;
        set.off('click' + NAMESPACE).on('click' + NAMESPACE, function (event) {
            // The link's own onclick (its script, through zuLaunchFunction)
            // has run already: it was bound first.
            event.preventDefault();
            var group = groupOf(this, set);
            var items = $.map(group.links, itemOf);
            open(items, $.extend({}, settings, {index: group.index, opener: this}));
        });
        return this;
    };

    $.fancybox = {
        defaults: {},
        open: function (items, options) {
            if (items && !$.isArray(items))
                items = [items];
            var list = $.map(items || [], function (item) {
                return item && item.href ? {href: String(item.href), title: item.title || '',
                                            link: item.link || null} : null;
            });
            open(list, $.extend({}, defaults, $.fancybox.defaults, options));
        },
        close: function () {
            close();
        }
    };
})(window.zuJSQuery || window.jQuery);
