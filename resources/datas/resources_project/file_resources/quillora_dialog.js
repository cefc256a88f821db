/* Quillora page runtime: dialogs shown over the page. */

var ZU_dialogs = {
    container: function () {
        return document.getElementById('zu-dialog-container');
    }
};
