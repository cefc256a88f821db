/* Quillora page runtime: the comments of the site's blogs. A blog link
   (an element ".zu-blog.zu-js-action" whose class carries
   "param[blog_id(ID)]") opens a dialog titled by the link's label with the
   blog's comments and a form to post one, both through the blog's script
   "zu_blog/zu_blog.php". A "%" in a link's label shows the number of the
   blog's comments, asked once per blog the page links to; the label shows
   no count where none could be had. A site that has nowhere to keep
   comments says so in the dialog, which then offers no form. Needs
   quillora_core.js (Translator, ZU_param, ZU_requestJson, ZU_onStart)
   and quillora_dialog.js (ZU_dialogs, ZU_boundTypedText). */

var ZU_blog = {
    scriptUrl: 'zu_blog/zu_blog.php',
    /* A wait longer than this counts as no answer. */
    timeout: 30000,
    /* The blog on screen: {id, title, box}. */
    shown: null,
    /* The most blogs of one page whose count is asked: a page links to a
       few, and a visitor's page load asks no more of the server. */
    maxCounted: 20,
    /* The script's answer where the site keeps no comments, and whether it
       gave it. */
    closedKey: 'Comments are closed on this site.',
    closed: false,

    hasClass: function (element, name) {
        return (' ' + (element.getAttribute('class') || '') + ' ').indexOf(' ' + name + ' ') >= 0;
    },

    isPreview: function () {
        return document.quilor_is_preview === true;
    },

    /* Whether the owner wants a mail for each new comment. */
    hasEmail: function () {
        var settings = typeof CONST_ZU_GLOBAL_SETTINGS !== 'undefined' && CONST_ZU_GLOBAL_SETTINGS
            ? CONST_ZU_GLOBAL_SETTINGS : {};
        var blogs = settings.blogs_settings || {};
        return blogs.has_email === true || blogs.has_email === 1 || blogs.has_email === '1';
    },

    blogId: function (element) {
        var id = ZU_param(element.getAttribute('class')).blog_id || '';
        return id.replace(/^\s+|\s+$/g, '');
    },

    /* The link's visible label, its tooltip when it shows none. */
    title: function (element) {
        var text = (element.textContent || '').replace(/\s+/g, ' ').replace(/^\s+|\s+$/g, '');
        return text || element.getAttribute('title') || '';
    },

    /* The label parts of the links to blog id whose text names "%"; each
       keeps its first text, the one "%" stands in. */
    countLabels: function (id) {
        var found = [];
        var links = document.querySelectorAll('.zu-blog.zu-js-action');
        for (var i = 0; i < links.length; ++i) {
            if (this.blogId(links[i]) !== id)
                continue;
            var labels = links[i].querySelectorAll('.zu-but-txt');
            for (var k = 0; k < labels.length; ++k) {
                var template = labels[k].getAttribute('data-zu-blog-text');
                if (template === null && labels[k].textContent.indexOf('%') >= 0) {
                    template = labels[k].textContent;
                    labels[k].setAttribute('data-zu-blog-text', template);
                }
                if (template !== null)
                    found.push(labels[k]);
            }
        }
        return found;
    },

    /* A label's text with its "%" replaced by count; without count, the
       text without the "%" and the brackets around it. */
    labelText: function (template, count) {
        if (count !== null)
            return template.split('%').join(String(count));
        return template.replace(/\s*[(\[{]\s*%\s*[)\]}]/g, '').split('%').join('')
            .replace(/^\s+|\s+$/g, '');
    },

    /* Shows count (null: no count) in the labels of blog id and in the
       title of its dialog. */
    showCount: function (id, count) {
        var labels = this.countLabels(id);
        for (var i = 0; i < labels.length; ++i)
            labels[i].textContent = this.labelText(labels[i].getAttribute('data-zu-blog-text'), count);
        var shown = this.shown;
        if (shown && shown.id === id && shown.template.indexOf('%') >= 0
                && ZU_dialogs.current === shown.box) {
            var title = document.getElementById('zu-dialog-title-inner');
            if (title)
                title.textContent = this.labelText(shown.template, count);
        }
    },

    /* Whether reply says the site keeps no comments; remembered for the
       page. */
    isClosed: function (reply) {
        if (reply && !reply.success && reply.error === this.closedKey)
            this.closed = true;
        return this.closed;
    },

    /* Asks the count of each blog a label shows it for. */
    loadCounts: function () {
        if (this.isPreview() || window.location.protocol === 'file:')
            return;
        var ids = [];
        var links = document.querySelectorAll('.zu-blog.zu-js-action');
        for (var i = 0; i < links.length && ids.length < this.maxCounted; ++i) {
            var id = this.blogId(links[i]);
            if (id && ids.indexOf(id) < 0 && this.countLabels(id).length)
                ids.push(id);
        }
        for (var k = 0; k < ids.length; ++k)
            this.loadCount(ids[k]);
    },

    loadCount: function (id) {
        var url = this.scriptUrl + '?action=count&blog_id=' + encodeURIComponent(id);
        ZU_requestJson('GET', url, null, this.timeout, function (reply) {
            var counted = reply && reply.success && typeof reply.count === 'number'
                && reply.count >= 0 && Math.floor(reply.count) === reply.count;
            ZU_blog.isClosed(reply);
            ZU_blog.showCount(id, counted ? reply.count : null);
        });
    },

    isWebAddress: function (text) {
        return /^https?:\/\/[^\s"<>]+$/i.test(text || '');
    },

    element: function (tag, className, text) {
        return ZU_element(tag, className, text);
    },

    /* One comment: its author (a link to the author's address when that
       is a web address), its date and its message, all as text. */
    commentNode: function (comment) {
        var node = this.element('div', 'zu-blog-comment');
        var head = this.element('div', 'zu-blog-comment-head');
        var author;
        var url = String(comment.url || '');
        if (this.isWebAddress(url)) {
            author = this.element('a', 'zu-blog-author', String(comment.author || ''));
            author.href = url;
            author.target = '_blank';
            author.rel = 'nofollow noopener noreferrer';
        } else {
            author = this.element('span', 'zu-blog-author', String(comment.author || ''));
        }
        head.appendChild(author);
        head.appendChild(this.element('span', 'zu-blog-date', String(comment.date || '')));
        node.appendChild(head);
        node.appendChild(this.element('div', 'zu-blog-message', String(comment.message || '')));
        return node;
    },

    /* The list's first page of comments, the blog's number of comments
       and, while the script says older ones follow, the button that
       brings the next page: a page may hold none of them where the blog
       holds many hidden ones in a row. */
    fillList: function (list, comments, total, next) {
        while (list.firstChild)
            list.removeChild(list.firstChild);
        if (!comments.length && !next) {
            list.appendChild(this.element('div', 'zu-blog-empty',
                                          Translator.tr('No comments in this blog!')));
        } else {
            for (var i = 0; i < comments.length; ++i)
                list.appendChild(this.commentNode(comments[i]));
        }
        this.setMore(list, next);
        var count = this.element('div', 'zu-blog-count',
                                 total + ' ' + Translator.tr('label_message(s)'));
        list.appendChild(count);
    },

    /* The button that brings the page after cursor into the list; none
       without a cursor. */
    setMore: function (list, cursor) {
        var button = list.querySelector('.zu-blog-more');
        if (!cursor) {
            if (button)
                list.removeChild(button);
            return;
        }
        if (!button) {
            button = this.element('button', 'zu-blog-more', Translator.tr('Tooltip:Next page'));
            button.type = 'button';
            if (typeof ZU_dialogs.styleButton === 'function')
                ZU_dialogs.styleButton(button);
            button.addEventListener('click', function () {
                ZU_blog.more(button);
            }, false);
            list.insertBefore(button, list.querySelector('.zu-blog-count'));
        }
        button.zuCursor = cursor;
    },

    /* The comments of the blog on screen after the button's cursor,
       appended to its list before the button. The keyboard that pressed
       the button stays in the list: on the first comment the page brought,
       else on the button, or on the list where the button went. */
    more: function (button) {
        var shown = this.shown;
        if (!shown || button.zuLoading)
            return;
        // The button gives up the focus while it is disabled.
        var pressed = document.activeElement === button;
        button.zuLoading = true;
        button.disabled = true;
        var url = this.scriptUrl + '?action=list&blog_id=' + encodeURIComponent(shown.id)
            + '&from=' + encodeURIComponent(button.zuCursor);
        ZU_requestJson('GET', url, null, this.timeout, function (reply, key) {
            button.zuLoading = false;
            button.disabled = false;
            if (ZU_blog.shown !== shown || ZU_dialogs.current !== shown.box)
                return;
            if (!reply || !reply.success) {
                ZU_blog.say(shown.box, reply ? String(reply.error || 'Error:Server connexion') : key,
                            true);
                return;
            }
            var list = shown.box.querySelector('.zu-blog-list');
            var comments = reply.comments instanceof Array ? reply.comments : [];
            var first = null;
            for (var i = 0; i < comments.length; ++i) {
                var node = ZU_blog.commentNode(comments[i]);
                list.insertBefore(node, button);
                first = first || node;
            }
            ZU_blog.setMore(list, String(reply.next || ''));
            var focus = document.activeElement;
            if (!pressed || (focus && focus !== document.body && focus !== button))
                return;
            if (first)
                first.tabIndex = -1;
            (first || (list.contains(button) ? button : list)).focus();
        });
    },

    say: function (box, key, failed, label) {
        var notice = box.querySelector('.zu-blog-notice');
        if (!notice)
            return;
        var text = key ? Translator.tr(key) : '';
        notice.textContent = label ? text.replace('%1', Translator.tr(label)) : text;
        notice.className = 'zu-blog-notice' + (failed ? ' zu-blog-notice-error' : '');
    },

    field: function (form, labelKey, control) {
        var row = this.element('label', 'zu-blog-field');
        row.appendChild(this.element('span', 'zu-blog-label', Translator.tr(labelKey)));
        row.appendChild(control);
        form.appendChild(row);
    },

    /* Shows in the dialog box that the site keeps no comments, in place of
       its list and its form. */
    showClosed: function (box) {
        var list = box.querySelector('.zu-blog-list');
        while (list.firstChild)
            list.removeChild(list.firstChild);
        list.appendChild(this.element('div', 'zu-blog-closed', Translator.tr(this.closedKey)));
        var form = box.querySelector('.zu-blog-form');
        if (form)
            form.parentNode.removeChild(form);
    },

    /* The dialog's content: the list, then the form to post a comment.
       The list scrolls: it takes the keyboard, named by the dialog's
       title. */
    content: function () {
        var content = this.element('div', 'zu-blog');
        var list = this.element('div', 'zu-blog-list');
        list.tabIndex = 0;
        list.setAttribute('role', 'region');
        list.setAttribute('aria-labelledby', 'zu-dialog-title-inner');
        content.appendChild(list);
        var form = this.element('form', 'zu-blog-form');
        form.setAttribute('novalidate', 'novalidate');
        form.appendChild(this.element('div', 'zu-blog-form-title', Translator.tr('Send a message')));
        var author = this.element('input', 'zu-blog-input-author');
        author.type = 'text';
        author.name = 'author';
        // Bounds in characters, as the blog's script on the server counts.
        // The author's name is bound in characters as a person counts them.
        ZU_boundTypedText(author, 100, true);
        this.field(form, 'Blog author', author);
        var url = this.element('input', 'zu-blog-input-url');
        url.type = 'text';
        url.name = 'url';
        ZU_boundTypedText(url, 200);
        this.field(form, 'Blog url', url);
        var message = this.element('textarea', 'zu-blog-input-message');
        message.name = 'message';
        ZU_boundTypedText(message, 4000);
        message.rows = 5;
        this.field(form, 'Blog comment', message);
        var submit = this.element('button', 'zu-blog-submit', Translator.tr('Submit message'));
        submit.type = 'submit';
        if (typeof ZU_dialogs.styleButton === 'function')
            ZU_dialogs.styleButton(submit);
        form.appendChild(submit);
        form.appendChild(this.element('div', 'zu-blog-notice'));
        form.addEventListener('submit', function (event) {
            event.preventDefault();
            ZU_blog.post(form);
        }, false);
        content.appendChild(form);
        return content;
    },

    /* Loads the first page of the comments of the blog on screen into its
       list. */
    load: function (then) {
        var shown = this.shown;
        if (!shown)
            return;
        var url = this.scriptUrl + '?action=list&blog_id=' + encodeURIComponent(shown.id);
        ZU_requestJson('GET', url, null, this.timeout, function (reply, key) {
            if (ZU_blog.shown !== shown || ZU_dialogs.current !== shown.box)
                return;
            var list = shown.box.querySelector('.zu-blog-list');
            if (!reply) {
                ZU_blog.say(shown.box, key, true);
            } else if (ZU_blog.isClosed(reply)) {
                ZU_blog.showClosed(shown.box);
                ZU_blog.showCount(shown.id, null);
            } else if (!reply.success) {
                ZU_blog.say(shown.box, String(reply.error || 'Error:Server connexion'), true);
            } else {
                var comments = reply.comments instanceof Array ? reply.comments : [];
                var total = typeof reply.count === 'number' && reply.count >= comments.length
                    ? reply.count : comments.length;
                ZU_blog.fillList(list, comments, total, String(reply.next || ''));
                ZU_blog.showCount(shown.id, total);
            }
            if (typeof then === 'function')
                then(reply);
        });
    },

    post: function (form) {
        var shown = this.shown;
        if (!shown || form.zuSending)
            return;
        var value = function (name) {
            return form.elements[name].value.replace(/^\s+|\s+$/g, '');
        };
        var author = value('author');
        var url = value('url');
        var message = value('message');
        // A refused field says why in words, the first one in the form's
        // order; the outline only shows where.
        var wrong = null;
        var mark = function (name, bad, key, label) {
            var control = form.elements[name];
            control.className = control.className.replace(/\s*zu-form-field-error/g, '');
            control.removeAttribute('aria-invalid');
            if (!bad)
                return;
            control.className += ' zu-form-field-error';
            control.setAttribute('aria-invalid', 'true');
            if (!wrong)
                wrong = { control: control, key: key, label: label };
        };
        mark('author', !author, 'Please fill in this field: %1', 'Blog author');
        mark('url', url !== '' && !this.isWebAddress(url), 'Invalid url');
        mark('message', !message, 'Please fill in this field: %1', 'Blog comment');
        if (wrong) {
            this.say(shown.box, wrong.key, true, wrong.label);
            wrong.control.focus();
            return;
        }
        var body = 'blog_id=' + encodeURIComponent(shown.id)
            + '&author=' + encodeURIComponent(author)
            + '&url=' + encodeURIComponent(url)
            + '&message=' + encodeURIComponent(message)
            + '&has_email=' + (this.hasEmail() ? '1' : '0');
        var submit = form.querySelector('.zu-blog-submit');
        form.zuSending = true;
        submit.disabled = true;
        this.say(shown.box, '');
        ZU_requestJson('POST', this.scriptUrl + '?action=post', body, this.timeout, function (reply, key) {
            form.zuSending = false;
            submit.disabled = false;
            if (ZU_blog.shown !== shown || ZU_dialogs.current !== shown.box)
                return;
            if (!reply) {
                ZU_blog.say(shown.box, key, true);
                return;
            }
            if (!reply.success) {
                // What the visitor typed stays in the form.
                ZU_blog.isClosed(reply);
                ZU_blog.say(shown.box, String(reply.error || 'Error:Server connexion'), true);
                return;
            }
            form.reset();
            ZU_blog.load(function () {
                ZU_blog.say(shown.box, 'Post message successfully', false);
            });
        });
    },

    /* The label of a link, "%" kept where it shows the count. */
    template: function (element) {
        var labels = element.querySelectorAll('.zu-but-txt');
        var texts = [];
        for (var i = 0; i < labels.length; ++i) {
            var kept = labels[i].getAttribute('data-zu-blog-text');
            texts.push(kept !== null ? kept : labels[i].textContent);
        }
        var text = texts.join(' ').replace(/\s+/g, ' ').replace(/^\s+|\s+$/g, '');
        return text || this.title(element);
    },

    open: function (element) {
        var title = this.title(element);
        if (this.isPreview()) {
            ZU_dialogs.message(title, Translator.tr('Operation not allowed in preview mode'));
            return;
        }
        var id = this.blogId(element);
        if (!id)
            return;
        // A label whose count has not come yet still shows its "%".
        if (title.indexOf('%') >= 0)
            title = this.labelText(title, null) || title;
        var box = ZU_dialogs.open({ title: title, content: this.content(), width: 480 });
        this.shown = { id: id, title: title, template: this.template(element), box: box };
        if (this.closed)
            this.showClosed(box);
        else
            this.load();
    },

    onClick: function (event) {
        var target = event.target;
        while (target && target.nodeType === 1) {
            if (this.hasClass(target, 'zu-blog') && this.hasClass(target, 'zu-js-action')) {
                event.preventDefault();
                this.open(target);
                return;
            }
            target = target.parentNode;
        }
    },

    init: function () {
        if (this.ready)
            return;
        this.ready = true;
        document.addEventListener('click', function (event) { ZU_blog.onClick(event); }, false);
        this.loadCounts();
    }
};

// Nothing starts where the core never came (a lost file, a blocker):
// the page stays as one without scripts.
if (typeof ZU_onStart === 'function')
    ZU_onStart(function () {
        ZU_blog.init();
    });
