/* Quillora page runtime: dynamic menus.

   A menu box (div.zu-dynmenu) holds the bar of top-level entries as plain
   markup. Its class carries the look of the sub-menus after
   "json['config']" (double quotes written as two apostrophes); an entry
   with sub-entries carries their arrays after "param":
   [['label','url','target',width(,'function(){script}')](,[sub-entries])].
   The sub-menus are drawn here, into #dynmenu-container, above the page,
   one link per entry.

   The keyboard: Tab goes from entry to entry, into an open sub-menu after
   the entry it hangs from; Enter or Space opens an entry's sub-menu (Enter
   on an entry that is a link and whose sub-menu is open follows it); the
   arrows walk the bar and the sub-menus, open and close them; Escape closes
   them all. An entry with sub-entries says whether they are open
   (aria-expanded).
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

    /* The key of a keyboard event by its current name, older browsers'
       codes too. */
    key: function (event) {
        var names = { 9: 'Tab', 13: 'Enter', 27: 'Escape', 32: ' ', 37: 'ArrowLeft',
                      38: 'ArrowUp', 39: 'ArrowRight', 40: 'ArrowDown' };
        var key = event.key;
        if (key === 'Spacebar')
            key = ' ';
        else if (key === 'Esc')
            key = 'Escape';
        else if (key === 'Left' || key === 'Right' || key === 'Up' || key === 'Down')
            key = 'Arrow' + key;
        return key || names[event.keyCode] || '';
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
    /* The bar's entries the keyboard reaches, in order. */
    this.roots = [];

    var items = box.querySelectorAll('.zuDynmenu-item');
    var extend = this.overflowElement(items);
    if (extend)
        this.showOverflowLabel(extend, items);
    for (var i = 0; i < items.length; ++i) {
        var item = items[i];
        var reacts = /(^|\s)zuDynmenu-root(\s|$)/.test(item.getAttribute('class') || '');
        if (!reacts && item !== extend)
            continue;
        this.attachRoot(item, ZU_menus.paramEntries(item), item === extend);
    }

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
    var label = document.createElement('a');
    label.className = 'zuDynmenu-extend';
    label.setAttribute('role', 'button');
    label.setAttribute('tabindex', '0');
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
    this.attachRootKeys(item, entries);
};

/* The entry's link (or the control that stands for it) takes the
   keyboard. */
ZU_Menu.prototype.attachRootKeys = function (item, entries) {
    var self = this;
    var anchor = item.querySelector('a');
    if (!anchor)
        return;
    item.zuMenuAnchor = anchor;
    this.roots.push(item);
    if (entries.length)
        anchor.setAttribute('aria-expanded', 'false');
    anchor.addEventListener('keydown', function (event) { self.onRootKey(event, item); }, false);
    anchor.addEventListener('focus', function () {
        self.cancelClose();
        if (!self.isOpenFor(0, item) && self.levels.length)
            self.close();
        self.setRootHover(item);
    }, false);
    anchor.addEventListener('blur', function () {
        if (!self.isOpenFor(0, item) && self.rootHovered === item)
            self.setRootHover(null);
    }, false);
};

ZU_Menu.prototype.onRootKey = function (event, item) {
    var key = ZU_menus.key(event);
    var entries = item.zuMenuEntries || [];
    var open = this.isOpenFor(0, item);
    var anchor = item.zuMenuAnchor;
    var handled = true;
    var into = this.vertical ? 'ArrowRight' : 'ArrowDown';
    var next = this.vertical ? 'ArrowDown' : 'ArrowRight';
    var previous = this.vertical ? 'ArrowUp' : 'ArrowLeft';
    if (key === 'Tab') {
        handled = false;
        if (open && !event.shiftKey) {
            this.focusRow(0, 0);
            handled = true;
        } else if (open) {
            this.close();
        }
    } else if ((key === 'Enter' || key === ' ') && entries.length) {
        if (!open) {
            this.setRootHover(item);
            this.openRoot(item);
        } else if (key === 'Enter' && anchor.getAttribute('href') !== null) {
            // Open already: Enter follows the entry's own link.
            handled = false;
        } else {
            this.close();
            this.setRootHover(item);
        }
    } else if (key === 'Enter' || key === ' ') {
        // An entry without sub-entries acts as a click on it would.
        if (key === ' ' || anchor.getAttribute('href') === null)
            anchor.click();
        else
            handled = false;
    } else if ((key === into || (!this.vertical && key === 'ArrowUp')) && entries.length) {
        if (!open) {
            this.setRootHover(item);
            this.openRoot(item);
        }
        this.focusRow(0, key === 'ArrowUp' ? this.levels[0].rows.length - 1 : 0);
    } else if (key === next || key === previous) {
        var at = this.roots.indexOf(item);
        var count = this.roots.length;
        var target = this.roots[(at + (key === next ? 1 : count - 1)) % count];
        this.close();
        target.zuMenuAnchor.focus();
    } else if (key === 'Escape') {
        this.close();
        this.setRootHover(item);
    } else {
        handled = false;
    }
    if (handled)
        event.preventDefault();
};

/* Moves the keyboard to the row at index of the open sub-menu of level. */
ZU_Menu.prototype.focusRow = function (level, index) {
    var state = this.levels[level];
    if (!state || !state.rows.length)
        return;
    var rows = state.rows;
    rows[(index + rows.length) % rows.length].focus();
};

/* What stands for the owner of the sub-menu of level: a row of the level
   above, or the bar's entry. */
ZU_Menu.prototype.ownerControl = function (level) {
    var owner = this.levels[level].owner;
    return level === 0 ? owner.zuMenuAnchor : owner;
};

ZU_Menu.prototype.onRowKey = function (event, row, entry, level) {
    var key = ZU_menus.key(event);
    var state = this.levels[level];
    var index = state ? state.rows.indexOf(row) : -1;
    if (index < 0)
        return;
    var childOpen = this.isOpenFor(level + 1, row);
    var hasChildren = entry.children.length > 0;
    var handled = true;
    if (key === 'Tab' && !event.shiftKey) {
        if (childOpen) {
            this.focusRow(level + 1, 0);
        } else if (index + 1 < state.rows.length) {
            this.closeFrom(level + 1);
            this.focusRow(level, index + 1);
        } else {
            // Past the last entry: on to what follows the bar's entry the
            // sub-menus hang from, which the browser finds from there.
            var root = this.levels[0].owner;
            this.close();
            root.zuMenuAnchor.focus();
            handled = false;
        }
    } else if (key === 'Tab') {
        if (index > 0) {
            this.closeFrom(level + 1);
            this.focusRow(level, index - 1);
        } else {
            // Back to the entry the sub-menu hangs from, which stays open.
            this.closeFrom(level + 1);
            this.ownerControl(level).focus();
        }
    } else if (key === 'ArrowDown' || key === 'ArrowUp') {
        this.closeFrom(level + 1);
        this.focusRow(level, index + (key === 'ArrowDown' ? 1 : -1));
    } else if ((key === 'ArrowRight' || ((key === 'Enter' || key === ' ') && !childOpen))
               && hasChildren) {
        if (!childOpen) {
            this.closeFrom(level + 1);
            this.openSub(row, entry, level);
        }
        if (key === 'ArrowRight')
            this.focusRow(level + 1, 0);
    } else if ((key === 'Enter' || key === ' ') && hasChildren && !(entry.url && key === 'Enter')) {
        this.closeFrom(level + 1);
    } else if (key === 'Enter' || key === ' ') {
        // Enter on a link follows it by itself; anything else is clicked.
        if (key === ' ' || row.getAttribute('href') === null)
            row.click();
        else
            handled = false;
    } else if (key === 'ArrowLeft') {
        var control = this.ownerControl(level);
        this.closeFrom(level);
        if (level === 0)
            this.setRootHover(this.levels.length ? null : this.rootHovered);
        control.focus();
    } else if (key === 'Escape') {
        var first = this.levels[0].owner;
        this.close();
        first.zuMenuAnchor.focus();
    } else {
        handled = false;
    }
    if (handled) {
        event.preventDefault();
        event.stopPropagation();
    }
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
    this.levels.push({ owner: item, element: sub, hovered: null, rows: sub.zuMenuRows });
    if (item.zuMenuAnchor)
        item.zuMenuAnchor.setAttribute('aria-expanded', 'true');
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
    var rows = [];
    for (var i = 0; i < entries.length; ++i) {
        // A link where the entry leads to an address; reached by the
        // keyboard from the entry the sub-menu hangs from, not in the
        // page's own order.
        var row = document.createElement('a');
        row.className = 'zuDynmenu-subitem' + (entries[i].children.length ? ' zuDynmenu-parent' : '');
        if (entries[i].url)
            row.setAttribute('href', entries[i].url);
        else
            row.setAttribute('role', 'button');
        row.setAttribute('tabindex', '-1');
        if (entries[i].children.length)
            row.setAttribute('aria-expanded', 'false');
        rows.push(row);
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
    sub.zuMenuRows = rows;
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
    row.addEventListener('keydown', function (event) {
        self.onRowKey(event, row, entry, level);
    }, false);
    row.addEventListener('focus', function () {
        self.cancelClose();
        self.setSubHover(level, row);
    }, false);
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
    this.levels.push({ owner: row, element: sub, hovered: null, rows: sub.zuMenuRows });
    row.setAttribute('aria-expanded', 'true');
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
        var owner = this.levels.length ? state.owner : state.owner.zuMenuAnchor;
        if (owner)
            owner.setAttribute('aria-expanded', 'false');
        // The keyboard in a closing sub-menu goes back to its owner.
        var focused = document.activeElement;
        if (focused && state.element.contains(focused) && owner)
            owner.focus();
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
    if (ZU_menus.key(event) === 'Escape')
        ZU_menus.closeAll();
}, false);

/* The keyboard leaving a menu and its sub-menus closes them. */
document.addEventListener('focusin', function (event) {
    var boxes = document.querySelectorAll('div.zu-dynmenu');
    for (var i = 0; i < boxes.length; ++i) {
        var menu = boxes[i].zuMenu;
        if (menu && menu.levels.length && !menu.contains(event.target))
            menu.close();
    }
}, false);

/* The menus need nothing but their own markup: they come alive as soon as
   the document is read, before the page's load work and pictures. */
if (document.readyState === 'loading')
    document.addEventListener('DOMContentLoaded', ZU_menus.init, false);
else
    ZU_menus.init();
