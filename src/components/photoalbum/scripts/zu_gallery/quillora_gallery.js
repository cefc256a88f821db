/* Quillora page runtime: photo albums. Every "div.zu-gallery" of the page
   reads its settings from its class ("param[config_key(F) type_gallery(t)
   auto_diapo(a) source(S) modif_id(M)]") and loads its definition, the JSON
   object F + "/photo-album-definition" (+ "_" + language) + ".js", then
   shows either pages of thumbnails (type 0), one picture with arrows
   (type 1) or a slide show (type 2). Pictures open enlarged in the lightbox
   (zuJSQuery.fancybox). Also loaded by the editor's WebKit views: ES5, and
   jQuery only as zuJSQuery.
   The page's own markup already shows the album's first screen: the first
   page of thumbnails, each a link to its large image ("a.zu-gallery-thumb-
   link" numbered by "data-zu-index"), or the first picture. The album takes
   them over as they are, so that nothing moves and a thumbnail keeps the
   keyboard's focus. An album whose definition cannot be had (an outside
   photo service, a missing file) keeps what its markup shows.
   On a page whose scripts wait, what a visitor clicks in an album before
   it is bound waits for it (ZU_libraryBusy, which names the album): a
   thumbnail opens the lightbox then, or leads to its picture where the
   album cannot start. The definition's load is bounded by its progress
   (ZU_loadText): one that stops is told over the album, which the
   visitor may ask to load again. Needs quillora_core.js. */
(function ($) {
    if (!$)
        return;

    // The strip of page buttons, as tall as its buttons (quillora.css):
    // taller where a finger hits them.
    var NAVIGATOR_HEIGHT = 24;
    var COARSE_NAVIGATOR_HEIGHT = 44;

    var TIP = {
        zoomIn: 'Tooltip:Zoom in',
        zoomOut: 'Tooltip:Zoom out',
        comment: 'Tooltip:Display comment',
        increase: 'Tooltip:Increase view',
        decrease: 'Tooltip:Decrease view',
        previous: 'Tooltip:Prev page',
        next: 'Tooltip:Next page',
        stop: 'Tooltip:Stop diapo',
        start: 'Tooltip:Start diapo',
        back: 'Tooltip:Back from fullpage'
    };

    // What names a picture without a text of its own.
    var PICTURE_OF = 'Picture %1 of %2';

    function tr(key) {
        if (typeof Translator !== 'undefined' && Translator && Translator.tr) {
            if (typeof ZU_loadMessages === 'function' && $.isEmptyObject(Translator.m_messages))
                ZU_loadMessages();
            return Translator.tr(key);
        }
        return key;
    }

    function number(value, fallback) {
        var n = Number(value);
        return isFinite(n) ? n : fallback;
    }

    function flag(value) {
        return value === true || Number(value) === 1;
    }

    function control(tag, kind, tip) {
        return $('<' + tag + '></' + tag + '>')
            .addClass('zu-gallery-control ' + kind)
            .attr('title', tr(tip));
    }

    /* url with its version mark; the editor's views, which go through no
       gate, load no page runtime. */
    function versioned(url, mark) {
        return typeof ZU_versioned === 'function' ? ZU_versioned(url, mark)
            : url + '?v=' + encodeURIComponent(mark || '');
    }

    /* The address of the definition for this page's language. */
    function definitionUrl(params) {
        var code = typeof Translator !== 'undefined' && Translator
            ? Translator.m_lang_for_filename : '';
        return versioned(params.config_key + '/photo-album-definition' + (code ? '_' + code : '')
            + '.js', params.modif_id);
    }

    /* One album on the page. */
    function Gallery(box, params, definition) {
        this.box = $(box);
        this.folder = params.config_key + '/';
        this.global = definition.global_config || {};
        this.normal = definition.normal_config || {};
        this.fullList = definition.fullscreen_list_config || {};
        this.images = $.isArray(definition.images) ? definition.images : [];
        this.type = flag(params.auto_diapo) ? 2 : (flag(params.type_gallery) ? 1 : 0);
        this.container = this.box.children('.zu-gallery-main-container');
        this.pane = this.container.children('.zu-gallery-scroll-pane');
        this.navigation = this.box.children('.zu-gallery-navigation');
        this.width = this.container.width() || this.box.width();
        this.height = this.container.height() || this.box.height();
        this.current = 0;
        this.page = 0;
        // Until the first page or picture is shown: what the page's markup
        // shows may be kept.
        this.pageShown = false;
        this.slideShown = false;
        this.slideTimer = null;
        this.boxTimer = null;
        this.fadeTime = Math.max(0, number(this.global.transition_effect, 0)) * 10;
        this.delay = Math.max(1, number(this.global.diaporama_time, 3)) * 1000;
    }

    Gallery.prototype = {
        thumbUrl: function (image) {
            return versioned(this.folder + 'th_' + image.fn, image.mod_th);
        },
        // The thumbnail and its copy for screens of two device pixels per
        // CSS pixel, where the album has one; else nothing.
        thumbSet: function (image) {
            if (image.th_2x !== true)
                return null;
            // A blank or a comma would end the address in a srcset.
            var plain = function (url) {
                return url.replace(/[\s,]/g, function (c) { return encodeURIComponent(c); });
            };
            return plain(this.thumbUrl(image)) + ' 1x, '
                + plain(versioned(this.folder + '2x_th_' + image.fn, image.mod_th)) + ' 2x';
        },
        bigUrl: function (image) {
            return versioned(this.folder + 'big_' + image.fn, image.mod);
        },
        slideUrl: function (image) {
            return this.folder + 'sl_' + image.fn;
        },

        // What names picture index for a visitor who cannot see it: its
        // comment, else its tooltip, else its number.
        name: function (index) {
            var image = this.images[index] || {};
            if (/\S/.test(image.comment || ''))
                return image.comment;
            if (/\S/.test(image.tooltip || ''))
                return image.tooltip;
            return tr(PICTURE_OF).replace('%1', String(index + 1))
                .replace('%2', String(this.images.length));
        },

        start: function () {
            this.box.addClass('zu-gallery-type' + this.type);
            this.pane.css({position: 'absolute', left: 0, top: 0,
                           width: this.width + 'px', height: this.height + 'px'});
            if (!flag(this.global.always_display_nav_elements)) {
                var box = this.box.addClass('zu-gallery-autohide');
                box.on('mouseenter', function () { box.addClass('zu-gallery-hover'); })
                    .on('mouseleave', function () { box.removeClass('zu-gallery-hover'); });
            }
            if (!this.images.length)
                return;
            if (flag(this.global.show_comment))
                this.buildComment();
            if (this.type === 0)
                this.startThumbnails();
            else
                this.startSlides();
        },

        // --- comments ----------------------------------------------------

        buildComment: function () {
            var self = this;
            this.comment = $('<div class="zu-gallery-comment"></div>').appendTo(this.container);
            // The look the album's design gives its comments.
            if (typeof this.global.comment_style === 'string')
                this.comment[0].style.cssText += ';' + this.global.comment_style;
            control('a', 'zu-gallery-comment-toggle', TIP.comment).attr('href', '#')
                .appendTo(this.container)
                .on('click', function (event) {
                    event.preventDefault();
                    self.comment.toggle();
                });
        },

        showComment: function (index) {
            if (!this.comment)
                return;
            var image = this.images[index] || {};
            var text = flag(this.global.comment_display_ImageNumber)
                ? (index + 1) + '/' + this.images.length + ' ' : '';
            this.comment.text(text + (image.comment || ''));
        },

        // --- the lightbox ------------------------------------------------

        lightboxItem: function (image, url) {
            var item = {href: url, title: image.tooltip || ''};
            var link = image.lnk || {};
            if (link.url)
                item.link = {url: link.url, target: this.linkTarget(link)};
            return item;
        },

        linkTarget: function (link) {
            var opening = number(link.open, 0);
            return opening === 1 || (opening === -1 && number(link.type, 0) === 2) ? '_blank' : '';
        },

        /* Opens the lightbox at picture index; the focus goes back to opener
           (else to what has it now) once it closes. False where the page has
           no lightbox. */
        openLightbox: function (index, slides, opener) {
            if (!$.fancybox || !$.fancybox.open)
                return false;
            var self = this;
            var items = $.map(this.images, function (image) {
                return self.lightboxItem(image, slides ? self.slideUrl(image) : self.bigUrl(image));
            });
            var options = {index: index};
            if (opener)
                options.opener = opener;
            $.fancybox.open(items, options);
            return true;
        },

        followLink: function (index) {
            var link = (this.images[index] || {}).lnk || {};
            if (!link.url && !link.js)
                return;
            var options = {};
            var target = this.linkTarget(link);
            if (target)
                options.targ = target;
            if (link.js)
                options.js = new Function(link.js);
            if (typeof zuOnClick === 'function')
                zuOnClick(link.url || '', options);
        },

        // --- type 0: pages of thumbnails ---------------------------------

        perPage: function () {
            return Math.max(1, number(this.normal.nb_images_per_page, 1));
        },

        pageCount: function () {
            return Math.ceil(this.images.length / this.perPage());
        },

        startThumbnails: function () {
            var self = this;
            var g = this.global;
            var navigator = number(g.type_display_page_navigator, 0);
            if (navigator === 1 || navigator === 2) {
                var strip = window.matchMedia && window.matchMedia('(pointer: coarse)').matches
                    ? COARSE_NAVIGATOR_HEIGHT : NAVIGATOR_HEIGHT;
                this.pager = $('<div class="zu-gallery-control zu-gallery-pager"></div>')
                    .appendTo(this.navigation);
                this.navigation.css({position: 'absolute', left: 0, width: this.width + 'px',
                                     height: strip + 'px', overflow: 'hidden',
                                     top: (navigator === 1 ? this.height - strip
                                                           : this.height) + 'px'});
                if (navigator === 1)
                    this.navigation.addClass('zu-gallery-navigation-inner');
            }
            if (flag(g.display_nav_arrows)) {
                control('a', 'zu-gallery-previous', TIP.previous).attr('href', '#')
                    .appendTo(this.container).on('click', function (event) {
                        event.preventDefault();
                        self.showPage(self.page - 1);
                    });
                control('a', 'zu-gallery-next', TIP.next).attr('href', '#')
                    .appendTo(this.container).on('click', function (event) {
                        event.preventDefault();
                        self.showPage(self.page + 1);
                    });
            }
            var tools = $('<div class="zu-gallery-tools"></div>').appendTo(this.container);
            if (flag(g.show_diaporama_button)) {
                this.diaporamaButton = control('a', 'zu-gallery-diaporama', TIP.start)
                    .attr('href', '#').appendTo(tools).on('click', function (event) {
                        event.preventDefault();
                        if (self.boxTimer)
                            self.stopBoxShow();
                        else
                            self.startBoxShow();
                    });
            }
            if (flag(g.has_fullscreen_thumbnail_mode)) {
                control('a', 'zu-gallery-fullscreen', TIP.increase).attr('href', '#')
                    .appendTo(tools).on('click', function (event) {
                        event.preventDefault();
                        self.openFullList(this);
                    });
            }
            this.pane
                .on('mouseenter focusin', '.zu-gallery-thumb-link', function () {
                    self.showComment(Number($(this).attr('data-zu-index')));
                })
                .on('click', '.zu-gallery-thumb-link', function (event) {
                    // A new tab or window for the large image, as with any link.
                    if (event.ctrlKey || event.metaKey || event.shiftKey || event.button > 0)
                        return;
                    var index = Number($(this).attr('data-zu-index'));
                    self.current = index;
                    self.showComment(index);
                    if (self.openLightbox(index, false, this))
                        event.preventDefault();
                });
            this.showPage(0);
        },

        /* Thumbnail i, the k-th of its page, as the page's markup writes
           the first page's: a link to its large image at its place. */
        thumbLink: function (i, k) {
            var n = this.normal;
            var size = number(n.image_size, 0);
            var spacing = number(n.image_spacing, 0);
            var cell = size + 2 * spacing;
            var cols = Math.max(1, number(n.cols, 1));
            var image = this.images[i];
            var thumb = $('<img class="zu-gallery-thumb" />')
                .attr({src: this.thumbUrl(image), srcset: this.thumbSet(image),
                       alt: this.name(i), title: image.tooltip || null})
                .css({display: 'block', width: size + 'px', height: size + 'px'});
            if (n.has_shadow === true || n.has_shadow === 'true')
                thumb.addClass('zu-gallery-shadow');
            return $('<a class="zu-gallery-thumb-link zu-js-action"></a>')
                .attr({href: this.bigUrl(image), 'data-zu-index': String(i)})
                .css({position: 'absolute',
                      left: (number(n.margin_left, 0) + spacing + (k % cols) * cell) + 'px',
                      top: (number(n.margin_top, 0) + spacing + Math.floor(k / cols) * cell)
                          + 'px',
                      width: size + 'px', height: size + 'px'})
                .append(thumb);
        },

        /* Whether the pane holds the page's own markup of thumbnails first
           to last, which the first page shown keeps. */
        holdsMarkup: function (first, last) {
            var links = this.pane.children();
            if (links.length !== last - first)
                return false;
            for (var k = 0; k < links.length; ++k) {
                var link = links.eq(k);
                if (!link.is('a.zu-gallery-thumb-link')
                    || link.attr('data-zu-index') !== String(first + k))
                    return false;
            }
            return true;
        },

        showPage: function (page) {
            var count = this.pageCount();
            if (page < 0 || page >= count)
                return;
            var first = page * this.perPage();
            var last = Math.min(this.images.length, first + this.perPage());
            var markup = !this.pageShown && this.holdsMarkup(first, last);
            this.page = page;
            this.pageShown = true;
            if (!markup) {
                this.pane.empty();
                for (var i = first; i < last; ++i)
                    this.thumbLink(i, i - first).appendTo(this.pane);
            }
            this.showComment(first);
            this.fillPager();
        },

        fillPager: function () {
            if (!this.pager)
                return;
            var self = this;
            this.pager.empty();
            for (var p = 0; p < this.pageCount(); ++p) {
                $('<a href="#" class="zu-gallery-page"></a>').text(String(p + 1))
                    .toggleClass('zu-gallery-page-current', p === this.page)
                    .data('zuPage', p)
                    .appendTo(this.pager);
            }
            this.pager.children().on('click', function (event) {
                event.preventDefault();
                self.showPage($(this).data('zuPage'));
            });
        },

        /* The slide-show button: the lightbox goes through the album, one
           picture every "diaporama_time" seconds, until it is closed. */
        startBoxShow: function () {
            var self = this;
            var position = this.page * this.perPage();
            var button = this.diaporamaButton[0];
            this.openLightbox(position, false, button);
            this.diaporamaButton.attr('title', tr(TIP.stop)).addClass('zu-gallery-running');
            // Closing the lightbox hides its overlay at once, before the
            // picture has faded out.
            var overlaid = $('#zu-fancybox-overlay').is(':visible');
            this.boxTimer = window.setInterval(function () {
                if (!$('#zu-fancybox-wrap').is(':visible')
                    || (overlaid && !$('#zu-fancybox-overlay').is(':visible'))) {
                    self.stopBoxShow();
                    return;
                }
                position = (position + 1) % self.images.length;
                var next = $('#zu-fancybox-next');
                if (position > 0 && next.is(':visible'))
                    next.trigger('click');
                else
                    self.openLightbox(position, false, button);
            }, this.delay);
        },

        stopBoxShow: function () {
            window.clearInterval(this.boxTimer);
            this.boxTimer = null;
            this.diaporamaButton.attr('title', tr(TIP.start)).removeClass('zu-gallery-running');
        },

        /* Every thumbnail over the whole window, at the full-list size, each
           a link to its large image. The list takes the focus, and gives it
           back to opener once it closes. */
        openFullList: function (opener) {
            var self = this;
            var size = Math.max(1, number(this.fullList.image_size, 100));
            var list = $('<div class="zu-gallery-fullscreen-list"></div>');
            var back = control('a', 'zu-gallery-back', TIP.back).attr('href', '#').appendTo(list)
                .on('click', function (event) {
                    event.preventDefault();
                    list.remove();
                    if (opener && document.documentElement.contains(opener))
                        opener.focus();
                });
            $.each(this.images, function (i, image) {
                var thumb = $('<img class="zu-gallery-full-thumb" />')
                    .attr({src: self.thumbUrl(image), srcset: self.thumbSet(image),
                           alt: self.name(i), title: image.tooltip || null})
                    .css({width: size + 'px', height: size + 'px'});
                $('<a class="zu-gallery-full-thumb-link"></a>').attr('href', self.bigUrl(image))
                    .append(thumb)
                    .on('click', function (event) {
                        if (event.ctrlKey || event.metaKey || event.shiftKey || event.button > 0)
                            return;
                        if (self.openLightbox(i, false, this))
                            event.preventDefault();
                    })
                    .appendTo(list);
            });
            list.appendTo(document.body);
            back[0].focus();
        },

        // --- types 1 and 2: one picture at a time --------------------------

        startSlides: function () {
            var self = this;
            var g = this.global;
            this.margin = Math.max(0, number(g.inner_slideshow_image_margin, 0));
            this.pane.on('click', '.zu-gallery-slide', function () {
                if (self.type === 1 && flag(g.open_popup_when_clicking))
                    self.openLightbox(self.current, false);
                else
                    self.followLink(self.current);
            });
            var first = 0;
            if (this.type === 1) {
                control('a', 'zu-gallery-previous', TIP.previous).attr('href', '#')
                    .appendTo(this.container).on('click', function (event) {
                        event.preventDefault();
                        self.showSlide(self.current - 1);
                    });
                control('a', 'zu-gallery-next', TIP.next).attr('href', '#')
                    .appendTo(this.container).on('click', function (event) {
                        event.preventDefault();
                        self.showSlide(self.current + 1);
                    });
                if (flag(g.open_popup_when_clicking)) {
                    var tools = $('<div class="zu-gallery-tools"></div>').appendTo(this.container);
                    control('a', 'zu-gallery-zoom', TIP.zoomIn).attr('href', '#').appendTo(tools)
                        .on('click', function (event) {
                            event.preventDefault();
                            self.openLightbox(self.current, false, this);
                        });
                }
            } else {
                if (flag(g.random_diaporama))
                    first = Math.floor(Math.random() * this.images.length);
                this.slideTimer = window.setInterval(function () {
                    self.showSlide(self.current + 1);
                }, this.delay);
            }
            this.current = first;
            this.showSlide(first, true);
        },

        /* Shows picture index (wrapping at both ends), fading it in over
           the one shown. The first one shown may be the page's own. */
        showSlide: function (index, instantly) {
            var count = this.images.length;
            index = ((index % count) + count) % count;
            this.current = index;
            var self = this;
            var old = this.pane.children('.zu-gallery-slide');
            var markup = !this.slideShown && old.length === 1
                && old.attr('data-zu-index') === String(index);
            this.slideShown = true;
            if (markup) {
                this.place(old.css('opacity', 1));
                this.showComment(index);
                return;
            }
            var slide = $('<img class="zu-gallery-slide" />')
                .attr({alt: this.name(index), title: this.images[index].tooltip || null,
                       'data-zu-index': String(index)})
                .css({position: 'absolute', opacity: 0});
            slide.on('load', function () {
                self.place(slide);
                var shown = function () {
                    old.remove();
                };
                if (instantly || !self.fadeTime) {
                    slide.css('opacity', 1);
                    shown();
                } else {
                    slide.animate({opacity: 1}, self.fadeTime, shown);
                }
            });
            slide.on('error', function () {
                old.remove();
            });
            slide.appendTo(this.pane).attr('src', this.slideUrl(this.images[index]));
            this.showComment(index);
        },

        /* Fits a picture inside the pane less its margin, centred: the box
           the page's markup gives the first one, whatever the picture's
           size, so that nothing moves once it has loaded. */
        place: function (slide) {
            slide.css({left: this.margin + 'px', top: this.margin + 'px',
                       width: Math.max(1, this.width - 2 * this.margin) + 'px',
                       height: Math.max(1, this.height - 2 * this.margin) + 'px',
                       'object-fit': 'contain'});
        }
    };

    /* Starts the album of box from the text of its definition. */
    function showGallery(box, params, text) {
        var definition;
        try {
            definition = JSON.parse(text);
        } catch (e) {
            return;
        }
        if (definition && typeof definition === 'object') {
            var gallery = new Gallery(box, params, definition);
            $(box).data('zuGallery', gallery);
            gallery.start();
        }
    }

    function startGallery(box) {
        var params = typeof ZU_param === 'function' ? ZU_param(box.className, 'param') : {};
        // Albums kept on an outside photo service are not reachable from
        // here; an album without folder has nothing to show; without the
        // page runtime nothing is loaded.
        if (params.source || !params.config_key || typeof ZU_loadText !== 'function')
            return;
        // Until the album is bound, or cannot be, a click in it waits; one
        // elsewhere on the page does not.
        var bound = ZU_libraryBusy(box);
        // A definition that stops coming for the bound on the site's data
        // leaves the album as it is; the visitor is told and may ask for
        // it again. A missing one leaves it so without a word.
        ZU_loadText(definitionUrl(params), function (text) {
            try {
                showGallery(box, params, text);
            } finally {
                bound();
            }
        }, function (message, again) {
            bound();
            if (again)
                ZU_loadFailed(box, 'Error:Album not loaded', function () { startGallery(box); });
        });
    }

    $(function () {
        $('div.zu-gallery').each(function () {
            startGallery(this);
        });
    });
})(window.zuJSQuery || window.jQuery);
