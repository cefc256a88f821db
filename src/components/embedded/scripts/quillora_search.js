/* Quillora page runtime: the site search. A search box is a
   div.zu-search-engine holding a text field and a button (.zu-js-action);
   Enter in the field or a click on the button looks the field's words up
   in the site's search index of the page's language and shows the pages,
   products and photos found in the dialog box. The index script
   (CONST_ZU_SEARCH_INDEX2) is only fetched for the first search, its wait
   bounded by its progress; one that stops coming is told, with a way to
   search again. Needs quillora_core.js (Translator, ZU_onStart,
   ZU_loadScripts) and quillora_dialog.js. */

var ZU_searchIndexUrl = '';

/* The page names the site's search index script it searches in. */
function ZU_declareSearchIndex(url) {
    ZU_searchIndexUrl = url;
}

var ZU_search = {
    /* The characters that part words, as the generator splits texts. */
    separators: /[ ,;+()'|"\\<>:?!\/.]+/,

    /* The generator's accent table, row by row in its order (U+00F0 goes
       with the "n" row, which comes first). Other letters keep their
       accents. */
    accents: [
        ['e', '\u00e8\u00e9\u00ea\u00eb'],
        ['a', '\u00e0\u00e1\u00e2\u00e3\u00e4\u00e5'],
        ['u', '\u00f9\u00fa\u00fb\u00fc'],
        ['i', '\u00ec\u00ed\u00ef'],
        ['c', '\u00e7'],
        ['n', '\u00f0'],
        ['o', '\u00f0\u00f2\u00f3\u00f4\u00f5\u00f6\u00f8']
    ],

    /* The white space runs the generator makes one blank of. */
    blanks: /[\t\n\v\f\r \u0085\u00a0\u1680\u2000-\u200a\u2028\u2029\u202f\u205f\u3000]+/g,

    minWordLength: 3,
    minNumberLength: 4,

    /* The loaded index, its words in ascending order, and the searches
       waiting while it loads. */
    index: null,
    words: null,
    waiting: null,

    /* A word as the index holds it: its accents composed (NFC), as the
       generator composes them, lower case, the table's accents removed,
       white space made one blank and trimmed. */
    normalise: function (text) {
        var result = String(text);
        if (typeof result.normalize === 'function')
            result = result.normalize('NFC');
        result = result.toLowerCase();
        for (var r = 0; r < this.accents.length; ++r) {
            var row = this.accents[r];
            for (var c = 0; c < row[1].length; ++c)
                result = result.split(row[1].charAt(c)).join(row[0]);
        }
        return result.replace(this.blanks, ' ').replace(/^ | $/g, '');
    },

    /* The words of a query worth searching: long enough, numbers longer. */
    tokens: function (query) {
        var parts = String(query).split(this.separators);
        var result = [];
        for (var i = 0; i < parts.length; ++i) {
            var token = this.normalise(parts[i]);
            if (token.length < this.minWordLength)
                continue;
            if (/^[0-9]+$/.test(token) && token.length < this.minNumberLength)
                continue;
            result.push(token);
        }
        return result;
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

    /* Searches the words of query and shows what was found. */
    run: function (query) {
        var title = Translator.tr('Search result');
        // The lengths the index gives hold once it is loaded.
        if (!this.tokens(query).length) {
            ZU_dialogs.message(title, Translator.tr('Type words with more characters'));
            return;
        }
        var self = this;
        this.load(function (index, again) {
            var tokens = self.tokens(query);
            if (!index && again) {
                // Told so, with a way to ask again.
                ZU_dialogs.open({
                    title: title,
                    content: Translator.tr('Error:Search not loaded'),
                    buttons: [{ label: Translator.tr('Try again'),
                                action: function () { self.run(query); } },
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
            if (event.key === 'Enter' || event.keyCode === 13) {
                event.preventDefault();
                ZU_search.run(field.value);
            }
        }, false);
        if (button) {
            button.addEventListener('click', function (event) {
                event.preventDefault();
                ZU_search.run(field.value);
            }, false);
        }
    }
};

ZU_onStart(function () {
    var boxes = document.querySelectorAll('div.zu-search-engine');
    for (var i = 0; i < boxes.length; ++i)
        ZU_search.attach(boxes[i]);
});
