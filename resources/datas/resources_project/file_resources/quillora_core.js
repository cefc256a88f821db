/* Quillora page runtime: what every generated page calls. */

/* The query text a script address gets: the preview (kind 0) always asks
   for a fresh copy, a published page lets the browser cache it. */
function urlSuffixe(kind) {
    return kind === 0 ? '&_=' + new Date().getTime() : '';
}

/* The page's language, its other language versions and the site's
   messages in that language. */
var Translator = {
    m_lang: '',
    m_languages: {},
    m_lang_for_filename: '',
    m_messages: {},
    tr: function (key) {
        return Object.prototype.hasOwnProperty.call(this.m_messages, key)
            ? this.m_messages[key] : key;
    }
};

/* Called by the page once the site's messages script is in: that script
   fills Translator.m_messages itself. */
function ZU_loadMessages() {
}

/* Called by the page when its document is ready. */
function initializeZU_JQuery() {
}

/* Called by the page's own load handler. */
function OV_onload_ZU() {
}

/* The click handler of generated links: runs the link's script, then
   opens the address in the asked window or in this one. */
function zuOnClick(url, options) {
    options = options || {};
    if (typeof options.js === 'function')
        options.js();
    if (!url)
        return false;
    if (options.targ)
        window.open(url, options.targ);
    else
        window.location.href = url;
    return false;
}
