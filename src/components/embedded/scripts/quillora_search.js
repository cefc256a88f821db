/* Quillora page runtime: the site search. A search box is a
   div.zu-search-engine holding a text field and a button (.zu-js-action);
   Enter in the field or a click on the button looks the field's words up
   in the site's search index of the page's language and shows the pages,
   products and photos found in the dialog box. The index script
   (CONST_ZU_SEARCH_INDEX2) is only fetched for the first search, its wait
   bounded by its progress; one that stops coming is told, with a way to
   search again. It carries the rule its words were made by (word_rule),
   which makes the visitor's words alike. Needs quillora_core.js
   (Translator, ZU_onStart, ZU_loadScripts) and quillora_dialog.js. */

var ZU_searchIndexUrl = '';

/* The page names the site's search index script it searches in. */
function ZU_declareSearchIndex(url) {
    ZU_searchIndexUrl = url;
}

var ZU_search = {
    /* The kinds of characters of the word rule, as the index numbers them. */
    SEPARATOR: 0,
    JOINING_SPACE: 1,
    IGNORED: 2,
    UNSPACED: 3,
    SYMBOL: 4,
    OTHER: 5,

    minWordLength: 3,
    minNumberLength: 4,

    /* The loaded index, its words in ascending order, and the searches
       waiting while it loads. */
    index: null,
    words: null,
    waiting: null,

    /* The word rule the index carries: the generator's own, as data
       (version, lengths, the ranges of each kind of character, the forms
       of the characters that can find a word). Null before an index with
       one is loaded. */
    rule: null,

    codePoints: function (text) {
        var result = [];
        for (var i = 0; i < text.length; ++i) {
            var unit = text.charCodeAt(i);
            if (unit >= 0xd800 && unit <= 0xdbff && i + 1 < text.length) {
                var low = text.charCodeAt(i + 1);
                if (low >= 0xdc00 && low <= 0xdfff) {
                    result.push((unit - 0xd800) * 0x400 + low - 0xdc00 + 0x10000);
                    ++i;
                    continue;
                }
            }
            result.push(unit);
        }
        return result;
    },

    character: function (codePoint) {
        if (codePoint < 0x10000)
            return String.fromCharCode(codePoint);
        var offset = codePoint - 0x10000;
        return String.fromCharCode(0xd800 + (offset >> 10), 0xdc00 + (offset & 0x3ff));
    },

    text: function (codePoints) {
        var result = '';
        for (var i = 0; i < codePoints.length; ++i)
            result += this.character(codePoints[i]);
        return result;
    },

    /* The kind of a code point: its range in the rule, else OTHER. */
    kind: function (codePoint) {
        var ranges = this.rule.kinds;
        var low = 0;
        var high = ranges.length;
        while (low < high) {
            var middle = (low + high) >> 1;
            if (ranges[middle][1] < codePoint)
                low = middle + 1;
            else
                high = middle;
        }
        return low < ranges.length && ranges[low][0] <= codePoint ? ranges[low][2] : this.OTHER;
    },

    /* The form of a character under the rule. */
    form: function (character) {
        var forms = this.rule.forms;
        return Object.prototype.hasOwnProperty.call(forms, character) ? forms[character] : character;
    },

    /* Adds the words of one word of a text: its runs of scripts written
       without spaces (their pairs and last character), of symbols (whole),
       and what lies between them (long enough). */
    addParts: function (word, words) {
        var start = 0;
        while (start < word.length) {
            var kind = this.kind(word[start]);
            var run = kind === this.UNSPACED || kind === this.SYMBOL ? kind : this.OTHER;
            var end = start + 1;
            while (end < word.length) {
                var next = this.kind(word[end]);
                if ((next === this.UNSPACED || next === this.SYMBOL ? next : this.OTHER) !== run)
                    break;
                ++end;
            }
            var part = word.slice(start, end);
            if (run === this.UNSPACED) {
                for (var i = 0; i + 1 < part.length; ++i)
                    words.push(this.text(part.slice(i, i + 2)));
                words.push(this.text(part.slice(part.length - 1)));
            } else if (run === this.SYMBOL) {
                words.push(this.text(part));
            } else if (part.length >= this.minWordLength
                       && !(/^[0-9]+$/.test(this.text(part))
                            && part.length < this.minNumberLength)) {
                words.push(this.text(part));
            }
            start = end;
        }
    },

    /* A text cut by the rule: its words, and each word before it was cut
       into them (plain). */
    cut: function (text) {
        var visible = '';
        var all = this.codePoints(String(text));
        for (var i = 0; i < all.length; ++i) {
            if (this.kind(all[i]) !== this.IGNORED)
                visible += this.character(all[i]);
        }
        if (typeof visible.normalize === 'function')
            visible = visible.normalize('NFC');
        var self = this;
        var words = [];
        var plain = [];
        var word = [];
        var joined = [];
        var endWord = function () {
            if (!word.length)
                return;
            self.addParts(word, words);
            plain.push(self.text(word));
            joined.push(self.text(word));
            word = [];
        };
        var endJoined = function () {
            if (joined.length > 1) {
                var together = joined.join(' ');
                if (self.codePoints(together).length >= self.minWordLength)
                    words.push(together);
            }
            joined = [];
        };
        var codePoints = this.codePoints(visible);
        for (var k = 0; k < codePoints.length; ++k) {
            var kind = this.kind(codePoints[k]);
            if (kind === this.SEPARATOR || kind === this.JOINING_SPACE) {
                endWord();
                if (kind === this.SEPARATOR)
                    endJoined();
                continue;
            }
            word = word.concat(this.codePoints(this.form(this.character(codePoints[k]))));
        }
        endWord();
        endJoined();
        return { words: words, plain: plain };
    },

    /* The words of a text as the generator indexes them. */
    textWords: function (text) {
        return this.cut(text).words;
    },

    /* The words of a query: as the index holds them; a query of short
       words only (a number and its unit) looks for them together. An index
       of an earlier version carries no rule: its words are then looked for
       as that version made them. */
    tokens: function (query) {
        if (!this.rule)
            return this.earlierTokens(query);
        var cut = this.cut(query);
        if (cut.words.length || cut.plain.length < 2)
            return cut.words;
        var together = cut.plain.join(' ');
        return this.codePoints(together).length >= this.minWordLength ? [together] : [];
    },

    /* The words of a query as an index of an earlier version holds them
       (a page of before, kept by the browser, names it): cut at the
       punctuation the earlier generator cut at, composed, in lower case,
       the accents of its table removed. */
    earlierTokens: function (query) {
        var accents = [['e', '\u00e8\u00e9\u00ea\u00eb'], ['a', '\u00e0\u00e1\u00e2\u00e3\u00e4\u00e5'],
                       ['u', '\u00f9\u00fa\u00fb\u00fc'], ['i', '\u00ec\u00ed\u00ef'], ['c', '\u00e7'],
                       ['n', '\u00f0'], ['o', '\u00f0\u00f2\u00f3\u00f4\u00f5\u00f6\u00f8']];
        var parts = String(query).split(/[ ,;+()'|"\\<>:?!\/.]+/);
        var found = [];
        for (var p = 0; p < parts.length; ++p) {
            var token = parts[p];
            if (typeof token.normalize === 'function')
                token = token.normalize('NFC');
            token = token.toLowerCase();
            for (var r = 0; r < accents.length; ++r) {
                for (var c = 0; c < accents[r][1].length; ++c)
                    token = token.split(accents[r][1].charAt(c)).join(accents[r][0]);
            }
            token = token.replace(/\s+/g, ' ').replace(/^ | $/g, '');
            if (token.length < this.minWordLength
                || (/^[0-9]+$/.test(token) && token.length < this.minNumberLength))
                continue;
            found.push(token);
        }
        return found;
    },

    /* Gives callback the index, loading its script first when needed;
       callback(null, again) when it cannot be had, again telling whether
       asking once more may bring it (its load stopped for the bound on
       the site's data or lost its connection) rather than it missing. */
    load: function (callback) {
        if (this.index) {
            callback(this.index);
            return;
        }
        if (this.waiting) {
            this.waiting.push(callback);
            return;
        }
        this.waiting = [callback];
        var self = this;
        var done = function (ok, again) {
            var value = ok && typeof CONST_ZU_SEARCH_INDEX2 === 'object' ? CONST_ZU_SEARCH_INDEX2 : null;
            if (value && value.index && value.result_items && value.page_info)
                self.adopt(value);
            else
                value = null;
            var callbacks = self.waiting;
            // A failed load is tried again at the next search.
            self.waiting = null;
            for (var i = 0; i < callbacks.length; ++i)
                callbacks[i](value, !value && !!again);
        };
        if (!ZU_searchIndexUrl) {
            setTimeout(function () { done(false); }, 0);
            return;
        }
        // The index's wait is bounded by its progress: one that keeps
        // coming, however slowly, is waited for.
        ZU_loadScripts([ZU_searchIndexUrl], done);
    },

    adopt: function (value) {
        this.index = value;
        var words = [];
        for (var word in value.index) {
            if (Object.prototype.hasOwnProperty.call(value.index, word))
                words.push(word);
        }
        // Code unit order, as the generator sorts them.
        words.sort();
        this.words = words;
        if (Number(value.min_lenght_word) > 0)
            this.minWordLength = Number(value.min_lenght_word);
        if (Number(value.min_lenght_number) > 0)
            this.minNumberLength = Number(value.min_lenght_number);
        var rule = value.word_rule;
        this.rule = rule && rule.kinds && typeof rule.kinds.length === 'number'
            && rule.forms && typeof rule.forms === 'object' ? rule : null;
    },

    /* Per item number, the best weight among the index words that start
       with token. */
    bestWeights: function (token) {
        var words = this.words;
        var low = 0;
        var high = words.length;
        while (low < high) {
            var middle = (low + high) >> 1;
            if (words[middle] < token)
                low = middle + 1;
            else
                high = middle;
        }
        var best = {};
        for (var w = low; w < words.length && words[w].substring(0, token.length) === token; ++w) {
            var pairs = this.index.index[words[w]] || [];
            for (var p = 0; p < pairs.length; ++p) {
                var item = Number(pairs[p][0]);
                var weight = Number(pairs[p][1]) || 0;
                if (!Object.prototype.hasOwnProperty.call(best, item) || weight > best[item])
                    best[item] = weight;
            }
        }
        return best;
    },

    /* The results of the tokens: {typ, p, page, score} for each item that
       every token finds, best score first, then by page number. */
    find: function (tokens) {
        var index = this.index;
        var scores = null;
        for (var t = 0; t < tokens.length; ++t) {
            var best = this.bestWeights(tokens[t]);
            var next = {};
            for (var item in best) {
                if (!Object.prototype.hasOwnProperty.call(best, item))
                    continue;
                if (scores === null)
                    next[item] = best[item];
                else if (Object.prototype.hasOwnProperty.call(scores, item))
                    next[item] = scores[item] + best[item];
            }
            scores = next;
        }
        var results = [];
        for (var key in scores || {}) {
            if (!Object.prototype.hasOwnProperty.call(scores, key))
                continue;
            var entry = index.result_items[Number(key)];
            if (!entry || entry.doc === 'invalid' || entry.typ === -1)
                continue;
            var typ = Number(entry.typ);
            var pageNumber = Number(entry.p);
            var page = index.page_info[pageNumber];
            // A page the generator could not read has no address.
            if (!page || !page.url)
                continue;
            results.push({ typ: typ, p: pageNumber, page: page, score: scores[key] });
        }
        results.sort(function (a, b) {
            return b.score - a.score || a.p - b.p;
        });
        return results;
    },

    /* The results of one kind (all kinds when typ is null), one per page. */
    tab: function (results, typ) {
        var seen = {};
        var list = [];
        for (var i = 0; i < results.length; ++i) {
            var result = results[i];
            if (typ !== null && result.typ !== typ)
                continue;
            if (seen[result.p])
                continue;
            seen[result.p] = true;
            list.push(result);
        }
        return list;
    },

    resultList: function (list) {
        var block = document.createElement('div');
        block.className = 'zu-search-results';
        if (!list.length) {
            var none = document.createElement('div');
            none.className = 'zu-search-none';
            none.textContent = Translator.tr('No results');
            block.appendChild(none);
            return block;
        }
        for (var i = 0; i < list.length; ++i) {
            var page = list[i].page;
            var row = document.createElement('div');
            row.className = 'zu-search-result';
            var link = document.createElement('a');
            link.className = 'zu-search-result-title';
            link.href = String(page.url);
            link.textContent = page.title ? String(page.title) : String(page.url);
            row.appendChild(link);
            if (page.desc) {
                var description = document.createElement('div');
                description.className = 'zu-search-result-desc';
                description.textContent = String(page.desc);
                row.appendChild(description);
            }
            block.appendChild(row);
        }
        return block;
    },

    /* The dialog's content: a tab per kind the site indexes, the first
       one shown. */
    resultsNode: function (results) {
        var index = this.index;
        var tabs = [{ name: 'All results', typ: null }, { name: 'Pages results', typ: 0 }];
        if (index.has_market_item_index)
            tabs.push({ name: 'Articles results', typ: 1 });
        if (index.has_image_index)
            tabs.push({ name: 'Photos results', typ: 2 });

        var node = document.createElement('div');
        node.className = 'zu-search';
        var bar = document.createElement('div');
        bar.className = 'zu-search-tabs';
        bar.setAttribute('role', 'tablist');
        node.appendChild(bar);
        var buttons = [];
        var panels = [];
        var show = function (shown) {
            for (var k = 0; k < panels.length; ++k) {
                var on = k === shown;
                panels[k].style.display = on ? '' : 'none';
                buttons[k].className = 'zu-search-tab' + (on ? ' zu-search-tab-current' : '');
                buttons[k].setAttribute('aria-selected', on ? 'true' : 'false');
            }
        };
        for (var i = 0; i < tabs.length; ++i) {
            var button = document.createElement('button');
            button.type = 'button';
            button.setAttribute('role', 'tab');
            button.setAttribute('data-zu-search-typ', tabs[i].typ === null ? 'all' : String(tabs[i].typ));
            button.textContent = Translator.tr(tabs[i].name);
            button.addEventListener('click', (function (shown) {
                return function () { show(shown); };
            })(i), false);
            bar.appendChild(button);
            buttons.push(button);
            var panel = this.resultList(this.tab(results, tabs[i].typ));
            panel.setAttribute('role', 'tabpanel');
            panel.setAttribute('data-zu-search-typ', button.getAttribute('data-zu-search-typ'));
            node.appendChild(panel);
            panels.push(panel);
        }
        show(0);
        return node;
    },

    /* Searches the words of query and shows what was found. While the
       index is on its way (a slow link may take long to bring it), the
       search's button, where given, shows that it is at work. */
    run: function (query, button) {
        var title = Translator.tr('Search result');
        // What makes words is the index's rule: only a query of nothing
        // but blanks is known to have none before it is loaded.
        if (!/\S/.test(String(query))) {
            ZU_dialogs.message(title, Translator.tr('Type words with more characters'));
            return;
        }
        var self = this;
        var marked = !!button && !this.index && !button.hasAttribute('aria-busy');
        if (marked)
            button.setAttribute('aria-busy', 'true');
        this.load(function (index, again) {
            if (marked)
                button.removeAttribute('aria-busy');
            var tokens = self.tokens(query);
            if (!index && again) {
                // Told so, with a way to ask again.
                ZU_dialogs.open({
                    title: title,
                    content: Translator.tr('Error:Search not loaded'),
                    buttons: [{ label: Translator.tr('Try again'),
                                action: function () { self.run(query, button); } },
                              { label: Translator.tr('Close') }]
                });
                return;
            }
            if (!index) {
                ZU_dialogs.message(title, Translator.tr('No results'));
                return;
            }
            if (!tokens.length) {
                ZU_dialogs.message(title, Translator.tr('Type words with more characters'));
                return;
            }
            var results = self.find(tokens);
            if (!results.length) {
                ZU_dialogs.message(title, Translator.tr('No results'));
                return;
            }
            ZU_dialogs.open({ title: title, content: self.resultsNode(results) });
        });
    },

    /* Makes a search box search. */
    attach: function (box) {
        var field = box.querySelector('input');
        var button = box.querySelector('.zu-js-action');
        if (!field)
            return;
        field.addEventListener('keydown', function (event) {
            // Enter that ends a word an input method composes (key code
            // 229) is the method's.
            if (event.isComposing || event.keyCode === 229)
                return;
            if (event.key === 'Enter' || event.keyCode === 13) {
                event.preventDefault();
                ZU_search.run(field.value, button);
            }
        }, false);
        if (button) {
            button.addEventListener('click', function (event) {
                event.preventDefault();
                ZU_search.run(field.value, button);
            }, false);
        }
    }
};

// Nothing starts where the core never came (a lost file, a blocker):
// the page stays as one without scripts.
if (typeof ZU_onStart === 'function')
    ZU_onStart(function () {
        var boxes = document.querySelectorAll('div.zu-search-engine');
        for (var i = 0; i < boxes.length; ++i)
            ZU_search.attach(boxes[i]);
    });
