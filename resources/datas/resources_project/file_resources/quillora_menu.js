/* Quillora page runtime: dynamic menus. */

var ZU_menus = {
    container: function () {
        return document.getElementById('dynmenu-container');
    }
};
