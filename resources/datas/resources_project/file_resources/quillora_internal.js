/* Quillora editor runtime: loaded by the editor's own views (component
   rendering), never published. Components' HTML may call into it as a
   published page calls into quillora_core.js. */

/* The language of the rendered content. The editor sets
   m_lang_for_filename after this file is in. */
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

/* What published pages call once their document is ready: the editor
   renders a lone component and has nothing to start. */
function ZU_loadMessages() {
}

function initializeZU_JQuery() {
}

function urlSuffixe(kind) {
    return kind === 0 ? '&_=' + new Date().getTime() : '';
}
