/* Quillora page runtime: dynamic menus.

   A menu box (div.zu-dynmenu) holds the bar of top-level entries as plain
   markup. Its class carries the look of the sub-menus after
   "json['config']" (double quotes written as two apostrophes); an entry
   with sub-entries carries their arrays after "param":
   [['label','url','target',width(,'function(){script}')](,[sub-entries])].
   The sub-menus are drawn here, into #dynmenu-container, above the page.
   Keeps to ES5: the editor's WebKit views load the runtime too. */

var ZU_menus = {
    /* How long the pointer may be away before the open sub-menus close. */
    closeDelay: 300,
    /* How long after the pointer opened a sub-menu a click on its entry
       leaves it open. */
    clickGrace: 500,

    /* Sub-menus of a menu whose configuration does not read as JSON. */
    fallbackLook: {
        sub_col_bg: '#ffffff',
        sub_col_text: '#000000',
        sub_col_border: '#000000',
        sub_col_bg_over: '#ffffff',
        sub_col_text_over: '#000000',
        sub_text_u: false,
        sub_text_u_over: false,
        sub_style_text: '',
        sub_align_text: 'left',
        sub_menu_shadow: false,
        sub_corner: 0
    },

    container: function () {
        var container = document.getElementById('dynmenu-container');
        if (!container) {
            container = document.createElement('div');
            container.id = 'dynmenu-container';
            container.style.position = 'absolute';
            container.style.zIndex = '51000';
            document.body.appendChild(container);
        }
        return container;
    },

    /* The configuration a menu box carries in its class attribute after
       "json['config']"; null when it has none that reads as JSON. Every
       closing brace is tried in turn, as nothing in the text marks its end
       but the one that makes it whole. */
    config: function (box) {
        var text = box.getAttribute('class') || '';
        var marker = "json['config']";
        var start = text.indexOf(marker);
        if (start < 0)
            return null;
        start += marker.length;
        for (var end = text.indexOf('}', start); end >= 0; end = text.indexOf('}', end + 1)) {
            try {
                var value = JSON.parse(text.substring(start, end + 1).split("''").join('"'));
                if (value && typeof value === 'object')
                    return value;
            } catch (e) {
                // Not whole yet, or not JSON at all.
            }
        }
        return null;
    },

    /* Reads the literal at text[at]: a quoted string (with the escapes
       \uXXXX, \n, \t, \r and a backslash before any other character), a
       number or a bracketed list of literals. Gives {value, end}; throws
       on anything else. Page text is never run to read it. */
    parseLiteral: function (text, at) {
        var n = text.length;
        var skip = function () {
            while (at < n && /\s/.test(text.charAt(at)))
                ++at;
        };
        skip();
        var c = text.charAt(at);
        if (c === '[') {
            var list = [];
            ++at;
            skip();
            if (text.charAt(at) === ']')
                return { value: list, end: at + 1 };
            for (;;) {
                var item = ZU_menus.parseLiteral(text, at);
                list.push(item.value);
                at = item.end;
                skip();
                c = text.charAt(at);
                ++at;
                if (c === ']')
                    return { value: list, end: at };
                if (c !== ',')
                    throw new Error('menu entries: "," or "]" expected at ' + (at - 1));
            }
        }
        if (c === "'" || c === '"') {
            var quote = c;
            var out = '';
            ++at;
            while (at < n) {
                c = text.charAt(at++);
                if (c === quote)
                    return { value: out, end: at };
                if (c !== '\\') {
                    out += c;
                    continue;
                }
                c = text.charAt(at++);
                if (c === 'u') {
                    var hex = text.substr(at, 4);
                    if (!/^[0-9a-fA-F]{4}$/.test(hex))
                        throw new Error('menu entries: bad \\u escape at ' + at);
                    out += String.fromCharCode(parseInt(hex, 16));
                    at += 4;
                } else if (c === 'n') {
                    out += '\n';
                } else if (c === 't') {
                    out += '\t';
                } else if (c === 'r') {
                    out += '\r';
                } else {
                    out += c;
                }
            }
            throw new Error('menu entries: unterminated text');
        }
        var number = /^-?\d+(\.\d+)?/.exec(text.substring(at));
        if (number)
            return { value: Number(number[0]), end: at + number[0].length };
        throw new Error('menu entries: unexpected "' + c + '" at ' + at);
    },

    /* The link's own script, written as 'function(){...}', made into a
       function; null without one. */
    script: function (text) {
        if (typeof text !== 'string')
            return null;
        var match = /^\s*function\s*\(\s*\)\s*\{([\s\S]*)\}\s*$/.exec(text);
        if (!match)
            return null;
        var body = match[1];
        return function () {
            // The author's own code, as a link of any other component runs it.
            return new Function(body).call(this);
        };
    },

    /* The entries of an array list: [{label, url, target, width, js,
       children}]. */
    entries: function (list) {
        var result = [];
        if (!(list instanceof Array))
            return result;
        for (var i = 0; i < list.length; ++i) {
            var entry = list[i];
            if (!(entry instanceof Array) || !(entry[0] instanceof Array))
                continue;
            var info = entry[0];
            result.push({
                label: info[0] === undefined ? '' : String(info[0]),
                url: info[1] ? String(info[1]) : '',
                target: info[2] ? String(info[2]) : '',
                width: Number(info[3]) || 0,
                js: ZU_menus.script(info[4]),
                children: ZU_menus.entries(entry[1])
            });
        }
        return result;
    },

    /* The sub-entries an element's class carries after "param"; an empty
       list without them. */
    paramEntries: function (element) {
        var text = element.getAttribute('class') || '';
        var at = text.search(/(^|\s)param\[/);
        if (at < 0)
            return [];
        at = text.indexOf('param[', at) + 'param'.length;
        return ZU_menus.entries(ZU_menus.parseLiteral(text, at).value);
    },

    /* Called once the page is ready: every menu comes alive. */
    init: function () {
        var boxes = document.querySelectorAll('div.zu-dynmenu');
        for (var i = 0; i < boxes.length; ++i) {
            if (boxes[i].zuMenu)
                continue;
            try {
                boxes[i].zuMenu = new ZU_Menu(boxes[i]);
            } catch (e) {
                // One broken menu leaves the others working; the console
                // still hears of it.
                ZU_menus.report(e);
            }
        }
    },

    report: function (error) {
        setTimeout(function () { throw error; }, 0);
    },

    /* Every menu's open sub-menus close: a click elsewhere, Escape. */
    closeAll: function (except) {
        var boxes = document.querySelectorAll('div.zu-dynmenu');
        for (var i = 0; i < boxes.length; ++i) {
            if (boxes[i].zuMenu && boxes[i].zuMenu !== except)
                boxes[i].zuMenu.close();
        }
    }
};

/* One menu box: its bar, its open sub-menus (one per level) and the look
   of both levels. */
function ZU_Menu(box) {
    var self = this;
    this.box = box;
    this.config = ZU_menus.config(box);
    box.zuMenuConfig = this.config;
    this.look = this.config || ZU_menus.fallbackLook;
    this.vertical = this.config ? this.config.vertical === true
                                : box.getElementsByTagName('table').length === 0;
    this.levels = [];
    this.rootHovered = null;
    this.timer = null;
    this.hoverOpenedAt = 0;

    var items = box.querySelectorAll('.zuDynmenu-item');
    var extend = this.overflowElement(items);
    for (var i = 0; i < items.length; ++i) {
        var item = items[i];
        var reacts = /(^|\s)zuDynmenu-root(\s|$)/.test(item.getAttribute('class') || '');
        if (!reacts && item !== extend)
            continue;
        this.attachRoot(item, ZU_menus.paramEntries(item), item === extend);
    }
    if (extend)
        this.showOverflowLabel(extend, items);

    box.addEventListener('mouseleave', function () { self.scheduleClose(); }, false);
}

/* The element that stands for the entries the bar has no room for: the
   closing cell of a horizontal bar, the empty last box of a vertical one;
   null when every entry is shown. */
ZU_Menu.prototype.overflowElement = function (items) {
    if (!items.length)
        return null;
    var last = items[items.length - 1];
    if (this.config)
        return this.config.root_extend === true ? last : null;
    if (!this.vertical)
        return last.nextElementSibling === null ? last : null;
    return last.childNodes.length === 0 ? last : null;
};

/* The overflow entry shows "»" in the look of the bar's own entries. */
ZU_Menu.prototype.showOverflowLabel = function (element, items) {
    var label = document.createElement('span');
    label.className = 'zuDynmenu-extend';
    var model = null;
    for (var i = 0; i < items.length && !model; ++i)
        model = items[i] !== element ? items[i].querySelector('a') : null;
    if (model)
        label.style.cssText = model.style.cssText;
    label.style.cursor = 'pointer';
    label.textContent = '\u00bb';
    while (element.firstChild)
        element.removeChild(element.firstChild);
    element.appendChild(label);
    if (this.vertical && !element.style.lineHeight) {
        var first = items[0] !== element ? items[0] : null;
        if (first && first.style.lineHeight)
            element.style.lineHeight = first.style.lineHeight;
    }
};

ZU_Menu.prototype.attachRoot = function (item, entries, isOverflow) {
    var self = this;
    var opensOnClick = entries.length > 0 && !item.getAttribute('onclick');
    item.zuMenuEntries = entries;
    item.addEventListener('mouseenter', function () {
        self.cancelClose();
        self.setRootHover(item);
        if (!self.isOpenFor(0, item)) {
            self.openRoot(item);
            self.hoverOpenedAt = new Date().getTime();
        }
    }, false);
    item.addEventListener('mouseleave', function () {
        if (!self.isOpenFor(0, item))
            self.setRootHover(null);
        self.scheduleClose();
    }, false);
    // On a touch screen the first tap on an entry with sub-entries opens
    // them, so that an entry that is also a link can still show them.
    item.addEventListener('touchend', function (event) {
        if (!entries.length || self.isOpenFor(0, item))
            return;
        event.preventDefault();
        self.cancelClose();
        self.setRootHover(item);
        self.openRoot(item);
    }, false);
    if (opensOnClick) {
        item.addEventListener('click', function (event) {
            event.preventDefault();
            // The pointer that clicks has just opened it on its way in: the
            // click is meant to open, not to close again.
            var justOpened = new Date().getTime() - self.hoverOpenedAt < ZU_menus.clickGrace;
            if (self.isOpenFor(0, item)) {
                if (!justOpened)
                    self.close();
            } else {
                self.setRootHover(item);
                self.openRoot(item);
            }
        }, false);
    }
    if (isOverflow)
        item.style.cursor = 'pointer';
};

ZU_Menu.prototype.isOpenFor = function (level, owner) {
    return this.levels.length > level && this.levels[level].owner === owner;
};

ZU_Menu.prototype.openRoot = function (item) {
    ZU_menus.closeAll(this);
    this.closeFrom(0);
    var entries = item.zuMenuEntries || [];
    if (!entries.length)
        return;
    var rect = item.getBoundingClientRect();
    var minWidth = this.vertical ? 0 : Math.round(rect.width);
    var sub = this.buildSubMenu(entries, 0, minWidth, 0);
    if (this.vertical)
        this.place(sub, rect.right, rect.top);
    else
        this.place(sub, rect.left, rect.bottom);
    this.levels.push({ owner: item, element: sub, hovered: null });
};

/* Puts a sub-menu at a point of the window (the container is placed by the
   page, whatever the page's centring and scrolling). */
ZU_Menu.prototype.place = function (sub, x, y) {
    var origin = ZU_menus.container().getBoundingClientRect();
    sub.style.left = Math.round(x - origin.left) + 'px';
    sub.style.top = Math.round(y - origin.top) + 'px';
    sub.style.visibility = 'visible';
};

ZU_Menu.prototype.fontSize = function () {
    var match = /font-size:\s*([\d.]+)px/.exec(this.look.sub_style_text || '');
    return match ? Number(match[1]) : 12;
};

/* A sub-menu of entries, placed hidden in the container so that its
   labels can be measured: width = the largest of the array's width, the
   widest label + 20 and minWidth. */
ZU_Menu.prototype.buildSubMenu = function (entries, level, minWidth, arrayWidth) {
    var self = this;
    var look = this.look;
    var sub = document.createElement('div');
    sub.className = 'zuDynmenu-sub';
    sub.style.visibility = 'hidden';
    sub.style.left = '0px';
    sub.style.top = '0px';
    sub.style.backgroundColor = look.sub_col_bg || '#ffffff';
    if (look.sub_col_border)
        sub.style.border = '1px solid ' + look.sub_col_border;
    var corner = Number(look.sub_corner) || 0;
    if (corner > 0)
        sub.style.borderRadius = corner + 'px';
    if (look.sub_menu_shadow === true)
        sub.style.boxShadow = '2px 2px 5px rgba(0,0,0,0.5)';
    sub.addEventListener('mouseenter', function () { self.cancelClose(); }, false);
    sub.addEventListener('mouseleave', function () { self.scheduleClose(); }, false);

    var height = this.fontSize() + 10;
    var labels = [];
    for (var i = 0; i < entries.length; ++i) {
        var row = document.createElement('div');
        row.className = 'zuDynmenu-subitem' + (entries[i].children.length ? ' zuDynmenu-parent' : '');
        row.style.cssText += look.sub_style_text || '';
        row.style.height = height + 'px';
        row.style.lineHeight = height + 'px';
        row.style.color = look.sub_col_text || '#000000';
        row.style.textDecoration = look.sub_text_u === true ? 'underline' : 'none';
        row.style.textAlign = look.sub_align_text || 'left';
        row.style.backgroundColor = 'transparent';
        var label = document.createElement('span');
        label.className = 'zuDynmenu-label';
        label.textContent = entries[i].label;
        row.appendChild(label);
        labels.push(label);
        this.attachSubItem(row, entries[i], level);
        sub.appendChild(row);
    }
    ZU_menus.container().appendChild(sub);

    var width = Math.max(arrayWidth || 0, minWidth || 0);
    for (var k = 0; k < labels.length; ++k)
        width = Math.max(width, Math.ceil(labels[k].getBoundingClientRect().width) + 20);
    // The border is drawn outside the entries' width.
    var border = look.sub_col_border ? 2 : 0;
    sub.style.width = Math.max(0, width - border) + 'px';
    return sub;
};

ZU_Menu.prototype.attachSubItem = function (row, entry, level) {
    var self = this;
    var chosen = !!(entry.url || entry.js);
    row.addEventListener('mouseenter', function () {
        self.cancelClose();
        self.setSubHover(level, row);
        if (!self.isOpenFor(level + 1, row)) {
            self.closeFrom(level + 1);
            if (entry.children.length)
                self.openSub(row, entry, level);
        }
    }, false);
    row.addEventListener('mouseleave', function () {
        if (!self.isOpenFor(level + 1, row))
            self.setSubHover(level, null);
    }, false);
    row.addEventListener('touchend', function (event) {
        if (!entry.children.length || self.isOpenFor(level + 1, row))
            return;
        event.preventDefault();
        self.setSubHover(level, row);
        self.closeFrom(level + 1);
        self.openSub(row, entry, level);
    }, false);
    row.addEventListener('click', function (event) {
        event.preventDefault();
        event.stopPropagation();
        if (chosen) {
            ZU_menus.closeAll();
            zuOnClick(entry.url, { targ: entry.target, js: entry.js });
        } else if (entry.children.length) {
            if (self.isOpenFor(level + 1, row)) {
                self.closeFrom(level + 1);
            } else {
                self.closeFrom(level + 1);
                self.openSub(row, entry, level);
            }
        }
    }, false);
};

/* A sub-entry's own sub-menu: at the right of its menu, or at its left
   when the window has no room for it there. */
ZU_Menu.prototype.openSub = function (row, entry, level) {
    var sub = this.buildSubMenu(entry.children, level + 1, 0, entry.width);
    var menuRect = this.levels[level].element.getBoundingClientRect();
    var rowRect = row.getBoundingClientRect();
    var width = sub.getBoundingClientRect().width;
    var room = document.documentElement.clientWidth || window.innerWidth;
    var x = menuRect.right;
    if (x + width > room && menuRect.left - width >= 0)
        x = menuRect.left - width;
    this.place(sub, x, rowRect.top);
    this.levels.push({ owner: row, element: sub, hovered: null });
};

/* The hover look of the top level on one entry (null: none). */
ZU_Menu.prototype.setRootHover = function (item) {
    if (this.rootHovered === item)
        return;
    if (this.rootHovered)
        this.restoreLook(this.rootHovered);
    this.rootHovered = item;
    if (!item || !this.config)
        return;
    var look = this.config;
    var targets = [item];
    var anchors = item.getElementsByTagName('a');
    for (var i = 0; i < anchors.length; ++i)
        targets.push(anchors[i]);
    var extend = item.querySelector('.zuDynmenu-extend');
    if (extend)
        targets.push(extend);
    for (var t = 0; t < targets.length; ++t) {
        var target = targets[t];
        this.saveLook(target);
        if (look.root_col_text_over)
            target.style.color = look.root_col_text_over;
        target.style.textDecoration = look.root_text_u_over === true ? 'underline' : 'none';
    }
    if (look.root_col_bg_over)
        item.style.backgroundColor = look.root_col_bg_over;
};

ZU_Menu.prototype.setSubHover = function (level, row) {
    var state = this.levels[level];
    if (!state || state.hovered === row)
        return;
    var look = this.look;
    if (state.hovered) {
        var previous = state.hovered;
        previous.style.color = look.sub_col_text || '#000000';
        previous.style.backgroundColor = 'transparent';
        previous.style.textDecoration = look.sub_text_u === true ? 'underline' : 'none';
    }
    state.hovered = row;
    if (!row)
        return;
    if (look.sub_col_text_over)
        row.style.color = look.sub_col_text_over;
    if (look.sub_col_bg_over)
        row.style.backgroundColor = look.sub_col_bg_over;
    row.style.textDecoration = look.sub_text_u_over === true ? 'underline' : 'none';
};

/* The top level's own look is given back as it was written. */
ZU_Menu.prototype.saveLook = function (element) {
    if (element.zuSavedLook === undefined) {
        element.zuSavedLook = {
            color: element.style.color,
            background: element.style.backgroundColor,
            decoration: element.style.textDecoration
        };
    }
};

ZU_Menu.prototype.restoreLook = function (item) {
    var elements = [item].concat(Array.prototype.slice.call(item.querySelectorAll('*')));
    for (var i = 0; i < elements.length; ++i) {
        var saved = elements[i].zuSavedLook;
        if (saved === undefined)
            continue;
        elements[i].style.color = saved.color;
        elements[i].style.backgroundColor = saved.background;
        elements[i].style.textDecoration = saved.decoration;
    }
};

ZU_Menu.prototype.closeFrom = function (level) {
    while (this.levels.length > level) {
        var state = this.levels.pop();
        if (state.element.parentNode)
            state.element.parentNode.removeChild(state.element);
    }
};

ZU_Menu.prototype.close = function () {
    this.cancelClose();
    this.closeFrom(0);
    this.setRootHover(null);
};

ZU_Menu.prototype.scheduleClose = function () {
    var self = this;
    this.cancelClose();
    this.timer = setTimeout(function () {
        self.timer = null;
        self.close();
    }, ZU_menus.closeDelay);
};

ZU_Menu.prototype.cancelClose = function () {
    if (this.timer !== null) {
        clearTimeout(this.timer);
        this.timer = null;
    }
};

/* A click outside every menu and its sub-menus, or Escape, closes them. */
ZU_Menu.prototype.contains = function (node) {
    if (this.box.contains(node))
        return true;
    for (var i = 0; i < this.levels.length; ++i) {
        if (this.levels[i].element.contains(node))
            return true;
    }
    return false;
};

document.addEventListener('click', function (event) {
    var boxes = document.querySelectorAll('div.zu-dynmenu');
    for (var i = 0; i < boxes.length; ++i) {
        var menu = boxes[i].zuMenu;
        if (menu && !menu.contains(event.target))
            menu.close();
    }
}, false);

document.addEventListener('keydown', function (event) {
    if (event.key === 'Escape' || event.keyCode === 27)
        ZU_menus.closeAll();
}, false);

/* The menus need nothing but their own markup: they come alive as soon as
   the document is read, before the page's load work and pictures. */
if (document.readyState === 'loading')
    document.addEventListener('DOMContentLoaded', ZU_menus.init, false);
else
    ZU_menus.init();
