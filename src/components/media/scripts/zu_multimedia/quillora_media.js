/* Quillora: the site's media players, played by the browser itself.
   "zu_swfobject.js" hands over the calls meant for the two Flash players
   (a sound with its designed bar, a player video) and the Flash objects of
   online video services; see ZU_mediaLoader there. Plain ES5 and DOM. */
var QuilloraMedia = (function () {
    var SVG = 'http://www.w3.org/2000/svg';
    var MAX_BAR_HEIGHT = 30;
    var serial = 0;

    /* "key=value,key=value," as the players take their options. A value
       may hold commas of its own (an rgba() colour), so an entry ends only
       at a comma that a further key follows. */
    function parseOptions(text) {
        var result = {};
        var entries = String(text || '').split(/,(?=\s*[A-Za-z_][A-Za-z0-9_]*=)/);
        for (var i = 0; i < entries.length; ++i) {
            var entry = entries[i].replace(/,\s*$/, '');
            var equals = entry.indexOf('=');
            if (equals > 0)
                result[entry.substring(0, equals).replace(/^\s+|\s+$/g, '')] =
                    entry.substring(equals + 1);
        }
        return result;
    }

    function number(value, fallback) {
        var n = parseFloat(value);
        return isFinite(n) ? n : fallback;
    }

    function clamp(value, low, high) {
        return Math.max(low, Math.min(high, value));
    }

    function tr(text) {
        return typeof Translator !== 'undefined' && Translator.tr ? Translator.tr(text) : text;
    }

    function place(element, x, y, width, height) {
        var style = element.style;
        style.position = 'absolute';
        style.left = x + 'px';
        style.top = y + 'px';
        style.width = width + 'px';
        style.height = height + 'px';
        return element;
    }

    function svgNode(name, attributes) {
        var node = document.createElementNS(SVG, name);
        for (var key in attributes) {
            if (Object.prototype.hasOwnProperty.call(attributes, key))
                node.setAttribute(key, attributes[key]);
        }
        return node;
    }

    function polygon(points) {
        var parts = [];
        for (var i = 0; i < points.length; ++i)
            parts.push(points[i][0] + ',' + points[i][1]);
        return svgNode('polygon', { points: parts.join(' ') });
    }

    function rectangle(x1, y1, x2, y2) {
        return svgNode('rect', { x: x1, y: y1, width: x2 - x1, height: y2 - y1 });
    }

    /* One button icon in its box: an SVG of the box's size holding the
       icon's shapes, filled flat or with the button gradient (white at the
       top, the icon colour in the middle, faded at the bottom). */
    function Icon(bar, design, className, box, height, width) {
        this.design = design;
        this.svg = place(svgNode('svg', { 'class': className, width: box.w, height: box.h }),
                         box.x, box.y, box.w, box.h);
        this.svg.style.cursor = 'pointer';
        this.svg.style.overflow = 'visible';
        this.group = svgNode('g', {
            transform: 'translate(' + Math.floor((box.w - width) / 2) + ',' + (box.h - height) / 2 + ')'
        });
        this.svg.appendChild(this.group);
        this.stops = [];
        if (design.gradient) {
            var id = 'zu-media-gradient-' + (++serial);
            var gradient = svgNode('linearGradient', {
                id: id, gradientUnits: 'userSpaceOnUse', x1: 0, y1: 0, x2: 0, y2: Math.floor(height)
            });
            var offsets = [0, 0.5, 1];
            for (var i = 0; i < offsets.length; ++i) {
                var stop = svgNode('stop', { offset: offsets[i] });
                gradient.appendChild(stop);
                this.stops.push(stop);
            }
            var defs = svgNode('defs', {});
            defs.appendChild(gradient);
            this.svg.insertBefore(defs, this.group);
            this.group.setAttribute('fill', 'url(#' + id + ')');
        }
        var icon = this;
        this.svg.addEventListener('mouseenter', function () { icon.colour(design.iconOver); });
        this.svg.addEventListener('mouseleave', function () { icon.colour(design.icon); });
        this.colour(design.icon);
        bar.appendChild(this.svg);
    }

    Icon.prototype.colour = function (colour) {
        if (this.stops.length) {
            this.stops[0].style.stopColor = '#ffffff';
            this.stops[1].style.stopColor = colour;
            this.stops[2].style.stopColor = colour;
            this.stops[2].style.stopOpacity = 0.2;
        } else {
            this.group.setAttribute('fill', colour);
        }
    };

    Icon.prototype.shapes = function (shapes) {
        while (this.group.firstChild)
            this.group.removeChild(this.group.firstChild);
        for (var i = 0; i < shapes.length; ++i)
            this.group.appendChild(shapes[i]);
    };

    /* The sound's bar, in the geometry of the editor's preview: back to
       start and play/pause, a separator, the progress bar, and at the right
       the speaker and the volume ramp. */
    function SoundBar(block, audio, width, height, options) {
        var design = {
            gradient: options.nav_display_button_gradient !== '0',
            icon: options.col_icon1 || '#ffffff',
            iconOver: options.col_icon1_over || options.col_icon1 || '#ffffff'
        };
        var bh = Math.floor(clamp(number(options.navbar_height, MAX_BAR_HEIGHT), 1,
                                  Math.min(height, MAX_BAR_HEIGHT)));
        var top = Math.floor((height - bh) / 2);
        var m = Math.floor(0.2 * bh);
        var w = Math.floor(0.7 * bh);
        var g = Math.floor(0.05 * bh);
        this.audio = audio;

        var bar = place(document.createElement('div'), 0, top, width, bh);
        bar.className = 'zu-media-bar';
        bar.style.boxSizing = 'border-box';
        bar.style.border = '1px solid ' + (options.nav_border_col || '#333333');
        bar.style.background = 'linear-gradient(to bottom, ' + (options.nav_bg_col_2 || '#cccccc')
            + ' 0%, ' + (options.nav_bg_col_1 || '#000000') + ' 50%, '
            + (options.nav_bg_col_1 || '#000000') + ' 100%)';
        bar.style.overflow = 'hidden';
        bar.style.userSelect = 'none';
        // The boxes below are in the bar's own coordinates, border included.
        var layer = place(document.createElement('div'), -1, -1, width, bh);
        bar.appendChild(layer);
        block.appendChild(bar);
        this.bar = bar;

        var s = 0.4 * bh;
        var t = 0.1 * s;
        var back = new Icon(layer, design, 'zu-media-back', { x: m, y: 0, w: w, h: bh }, s, s);
        back.shapes([rectangle(0, 0, t, s), polygon([[t + s, 0], [t, s / 2], [t + s, s]])]);
        this.playSize = 0.6 * bh;
        this.play = new Icon(layer, design, 'zu-media-play', { x: m + w + g, y: 0, w: w, h: bh },
                             this.playSize, this.playSize);

        var x = m + 2 * (w + g);
        var separator = place(document.createElement('div'), x, 0, 1, bh);
        separator.className = 'zu-media-separator';
        separator.style.background = options.nav_col_separator || 'rgba(51,51,51,0.5)';
        layer.appendChild(separator);

        var volume = options.nav_display_vol_control !== '0';
        var right = width - m;
        var available = width - x;
        if (volume && available >= 1.5 * bh) {
            var start = x + Math.floor(available - 1.5 * bh);
            right = start;
            var sp = 0.5 * bh;
            var b = 0.3 * sp;
            var k = 0.4 * sp;
            var q = (sp - k) / 2;
            var speaker = new Icon(layer, design, 'zu-media-speaker', { x: start, y: 0, w: w, h: bh },
                                   sp, sp);
            speaker.shapes([rectangle(0, q, b, q + k),
                            polygon([[0.1 * sp + b, q], [sp, 0], [sp, sp], [0.1 * sp + b, q + k]])]);
            this.ramp = new Icon(layer, design, 'zu-media-ramp',
                                 { x: start + w, y: 0, w: w, h: bh }, 0.3 * bh, w);
            this.rampWidth = w;
            this.rampHeight = 0.3 * bh;
        }

        // The progress bar between the separator and the right group.
        var left = x + 1 + m;
        var length = Math.max(0, right - m - left);
        var zone = place(document.createElement('div'), left, 0, length, bh);
        zone.className = 'zu-media-progress';
        zone.style.cursor = 'pointer';
        var trackHeight = Math.max(2, Math.floor(0.2 * bh));
        var track = place(document.createElement('div'), 0, Math.floor((bh - trackHeight) / 2),
                          length, trackHeight);
        track.style.background = options.col_progress_bar || '#ffffff';
        track.style.opacity = 0.35;
        this.done = place(document.createElement('div'), 0, Math.floor((bh - trackHeight) / 2), 0,
                          trackHeight);
        this.done.style.background = options.col_progress_bar || '#ffffff';
        var cursorWidth = Math.max(3, Math.floor(0.15 * bh));
        this.cursorWidth = cursorWidth;
        this.cursor = place(document.createElement('div'), 0, Math.floor(bh / 4), cursorWidth,
                            Math.max(1, Math.floor(bh / 2)));
        this.cursor.style.background = options.col_progress_bar_cursor || '#ffffff';
        zone.appendChild(track);
        zone.appendChild(this.done);
        zone.appendChild(this.cursor);
        layer.appendChild(zone);
        this.zone = zone;
        this.length = length;

        var bar_ = this;
        back.svg.addEventListener('click', function () {
            audio.currentTime = 0;
            bar_.update();
        });
        this.play.svg.addEventListener('click', function () {
            if (audio.paused || audio.ended) {
                var started = audio.play();
                if (started && started.catch)
                    started.catch(function () { bar_.update(); });
            } else {
                audio.pause();
            }
        });
        this.listenToSeeking(zone);
        if (this.ramp) {
            this.ramp.svg.addEventListener('click', function (event) {
                var box = bar_.ramp.svg.getBoundingClientRect();
                audio.volume = clamp((event.clientX - box.left) / box.width, 0, 1);
            });
        }
        var events = ['play', 'playing', 'pause', 'ended', 'timeupdate', 'durationchange',
                      'loadedmetadata', 'volumechange', 'seeked', 'emptied'];
        for (var i = 0; i < events.length; ++i)
            audio.addEventListener(events[i], function () { bar_.update(); });
        this.update();
    }

    // A press on the progress bar seeks there; dragging keeps seeking.
    SoundBar.prototype.listenToSeeking = function (zone) {
        var bar = this;
        var dragging = false;
        function seek(event) {
            var duration = bar.audio.duration;
            if (!isFinite(duration) || duration <= 0)
                return;
            var box = zone.getBoundingClientRect();
            var fraction = box.width > 0 ? clamp((event.clientX - box.left) / box.width, 0, 1) : 0;
            bar.audio.currentTime = fraction * duration;
            bar.update();
        }
        zone.addEventListener('mousedown', function (event) {
            dragging = true;
            seek(event);
            event.preventDefault();
        });
        document.addEventListener('mousemove', function (event) {
            if (dragging)
                seek(event);
        });
        document.addEventListener('mouseup', function () {
            dragging = false;
        });
    };

    SoundBar.prototype.update = function () {
        var audio = this.audio;
        var s = this.playSize;
        if (audio.paused || audio.ended) {
            this.play.shapes([polygon([[0, 0], [s, s / 2], [0, s]])]);
            this.bar.setAttribute('data-state', 'paused');
        } else {
            var stroke = 0.35 * s;
            this.play.shapes([rectangle(0.05 * s, 0, 0.05 * s + stroke, s),
                              rectangle(0.95 * s - stroke, 0, 0.95 * s, s)]);
            this.bar.setAttribute('data-state', 'playing');
        }
        var duration = audio.duration;
        var fraction = isFinite(duration) && duration > 0 ? clamp(audio.currentTime / duration, 0, 1) : 0;
        var reached = Math.round(fraction * this.length);
        this.done.style.width = reached + 'px';
        this.cursor.style.left = clamp(reached - Math.floor(this.cursorWidth / 2), 0,
                                       Math.max(0, this.length - this.cursorWidth)) + 'px';
        if (this.ramp) {
            var c = this.rampHeight;
            var v = audio.muted ? 0 : audio.volume;
            var filled = polygon([[0, c], [v * this.rampWidth, c - v * c], [v * this.rampWidth, c]]);
            var whole = polygon([[0, c], [this.rampWidth, 0], [this.rampWidth, c]]);
            whole.setAttribute('fill-opacity', '0.35');
            this.ramp.shapes([whole, filled]);
        }
    };

    function startPlaying(media) {
        var started = media.play();
        // A browser that blocks sound without a click keeps the player paused.
        if (started && started.catch)
            started.catch(function () {});
    }

    function sound(request) {
        var block = document.getElementById(request.id);
        var audio = block && block.getElementsByTagName('audio')[0];
        if (!audio)
            return;
        var vars = request.flashvars;
        var options = parseOptions(vars.trelm_options);
        var design = parseOptions(vars.trelm_graphic_options);
        var width = Math.max(1, Math.floor(number(vars.lx, block.clientWidth)));
        var height = Math.max(1, Math.floor(number(vars.ly, block.clientHeight)));
        audio.controls = false;
        audio.removeAttribute('controls');
        audio.style.display = 'none';
        audio.loop = options.loop_play === '1';
        audio.volume = clamp(number(vars.volume, 100) / 100, 0, 1);
        block.style.position = 'relative';
        if (design.is_visible !== '0')
            block.zuSoundBar = new SoundBar(block, audio, width, height, design);
        if (options.auto_startup === '1') {
            audio.autoplay = true;
            if (audio.paused)
                startPlaying(audio);
        }
    }

    /* The player video: the browser's own video element, the file named
       relative to the player's folder as the Flash player read it. */
    function video(request) {
        var block = document.getElementById(request.id);
        if (!block)
            return;
        var vars = request.flashvars;
        var params = request.params;
        var address = String(vars.flv || '');
        try {
            var folder = new URL(request.movie.split('?')[0], document.baseURI);
            address = new URL(address, folder).href;
        } catch (e) {
            // An address the browser cannot read stays as written.
        }
        // A file to play or to open, never a script to run.
        if (/^\s*(javascript|data|vbscript):/i.test(address))
            return;
        var fullScreen = false;
        for (var key in params) {
            if (Object.prototype.hasOwnProperty.call(params, key)
                && key.toLowerCase() === 'allowfullscreen')
                fullScreen = String(params[key]).toLowerCase() === 'true';
        }
        while (block.firstChild)
            block.removeChild(block.firstChild);
        block.style.position = 'relative';
        if (/\.(flv|f4v|swf)([?#]|$)/i.test(address)) {
            offerLink(block, address);
            return;
        }
        var media = document.createElement('video');
        media.style.display = 'block';
        media.style.width = '100%';
        media.style.height = '100%';
        media.controls = true;
        if (!fullScreen) {
            media.setAttribute('controlsList', 'nofullscreen');
            media.setAttribute('disablePictureInPicture', '');
        }
        media.loop = vars.loop === '1';
        media.volume = clamp(number(vars.volume, 200) / 200, 0, 1);
        media.addEventListener('error', function () {
            if (media.parentNode === block) {
                block.removeChild(media);
                offerLink(block, address);
            }
        });
        media.src = address;
        block.appendChild(media);
        if (vars.autoplay === '1') {
            media.autoplay = true;
            startPlaying(media);
        }
    }

    // A file the browser cannot play: the visitor opens it elsewhere.
    function offerLink(block, address) {
        var link = document.createElement('a');
        link.className = 'zu-media-link';
        link.href = address;
        link.target = '_blank';
        link.rel = 'noopener';
        link.appendChild(document.createTextNode(tr('Open url in your browser')));
        block.appendChild(link);
    }

    /* An online video written as the Flash object of its service becomes
       the service's embedded player. Ids are taken only when they are
       plain ids, so that nothing else reaches the frame's address. */
    function embedAddress(movie) {
        var found = /^(?:https?:)?\/\/([^\/?#]+)\/(v|swf)\/([A-Za-z0-9_-]+)(?:[?&#]|$)/i.exec(movie);
        if (!found)
            return '';
        var host = found[1].toLowerCase();
        var path = found[2].toLowerCase();
        if (path === 'v' && (host.indexOf('youtube.') >= 0 || host.indexOf('youtu.be') >= 0))
            return 'https://www.youtube.com/embed/' + found[3];
        if (path === 'swf' && host.indexOf('dailymotion.') >= 0)
            return 'https://www.dailymotion.com/embed/video/' + found[3];
        return '';
    }

    function online(object) {
        if (!object || !object.parentNode)
            return;
        var movie = object.getAttribute('data') || '';
        var values = object.getElementsByTagName('param');
        for (var i = 0; i < values.length; ++i) {
            if (String(values[i].getAttribute('name')).toLowerCase() === 'movie')
                movie = values[i].getAttribute('value') || movie;
        }
        var address = embedAddress(movie);
        if (!address)
            return;
        var frame = document.createElement('iframe');
        frame.setAttribute('width', '100%');
        frame.setAttribute('height', '100%');
        frame.setAttribute('frameborder', '0');
        frame.setAttribute('allowfullscreen', '');
        frame.setAttribute('src', address);
        object.parentNode.replaceChild(frame, object);
    }

    function embed(request) {
        var run = function () {
            if (request.kind === 'sound')
                sound(request);
            else if (request.kind === 'video')
                video(request);
            else if (request.kind === 'online')
                online(request.element);
        };
        // After the page's start, when its messages are in.
        if (typeof ZU_onStart === 'function')
            ZU_onStart(run);
        else
            run();
    }

    return { embed: embed, parseOptions: parseOptions, embedAddress: embedAddress };
})();

if (typeof ZU_mediaLoader !== 'undefined')
    ZU_mediaLoader.ready(QuilloraMedia.embed);
