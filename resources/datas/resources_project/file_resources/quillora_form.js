/* Quillora page runtime: forms. */

var ZU_forms = {
    byId: function (id) {
        return document.getElementById(id);
    }
};
