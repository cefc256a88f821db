var oracHandler = {
    // Records whether the site's look arrays were defined before it ran.
    custom: function () {
        window.lookSeen = typeof customFancyBox !== 'undefined';
        document.title = 'block ready';
    }
};
