/* Quillora page runtime: dynamic menus. */

var ZU_menus = {
    container: function () {
        return document.getElementById('dynmenu-container');
    },

    /* The configuration a menu box carries in its class attribute after
       "json['config']", with its double quotes written as two apostrophes;
       null when the box has none that reads as JSON. */
    config: function (box) {
        var text = box.getAttribute('class') || '';
        var marker = "json['config']";
        var start = text.indexOf(marker);
        if (start < 0)
            return null;
        var end = text.indexOf('}', start);
        if (end < 0)
            return null;
        try {
            return JSON.parse(text.substring(start + marker.length, end + 1).split("''").join('"'));
        } catch (e) {
            return null;
        }
    },

    /* Called once the page is loaded: every menu keeps its configuration.
       The bar itself is plain markup and needs nothing to be shown. */
    init: function () {
        var boxes = document.querySelectorAll('div.zu-dynmenu');
        for (var i = 0; i < boxes.length; ++i)
            boxes[i].zuMenuConfig = ZU_menus.config(boxes[i]);
    }
};

window.addEventListener('load', ZU_menus.init);
