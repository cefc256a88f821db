// The products handler: applies the site's look of product lists.
var productHandler = {
    custom: function () {
        // Whether the site's look arrays were defined before this ran.
        window.lookSeen = typeof customFancyBox !== 'undefined';
        document.title = 'product list ready';
        if (typeof customProducts === 'undefined')
            return;
        if (customProducts['general_backgroundColor'])
            $('.ajax_block_product').css('background-color', customProducts['general_backgroundColor']);
        if (customProducts['general_titleFontColor'])
            $('.ajax_block_product h5').css('color', customProducts['general_titleFontColor']);
        $('[id^=zu-presta-pr]').show();
    }
};
