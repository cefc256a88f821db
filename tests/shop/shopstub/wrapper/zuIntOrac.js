// The cart, account and currency handler: applies the site's look arrays.
var oracHandler = {
    custom: function () {
        // Whether the site's look arrays were defined before this ran.
        window.lookSeen = typeof customFancyBox !== 'undefined';
        if (typeof customCart !== 'undefined') {
            if (customCart['general_backgroundColor'])
                $('#cart_block').css('background-color', customCart['general_backgroundColor']);
            if (customCart['general_fontColor'])
                $('head').append('<style>#cart_block, #cart_block a { color: '
                                 + customCart['general_fontColor'] + '; }</style>');
            if (customCart['buyButton_image'])
                $('#button_order_cart').css({'background-image': customCart['buyButton_image'],
                                             'padding-left': '26px'});
        }
        if (typeof customAccount !== 'undefined' && customAccount['general_fontColor'])
            $('head').append('<style>#header_user_info, #header_user_info a { color: '
                             + customAccount['general_fontColor'] + '; }</style>');
        if (typeof customCurrency !== 'undefined' && customCurrency['general_backgroundColor'])
            $('head').append('<style>#currencies_block_top { background-color: '
                             + customCurrency['general_backgroundColor'] + '; }</style>');
        $('[id^=zu-presta-ca], [id^=zu-presta-ac], [id^=zu-presta-cu]').show();
        document.title = 'block ready';
    }
};
