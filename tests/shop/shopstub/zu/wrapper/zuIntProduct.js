var productHandler = {
    custom: function () { document.title = 'product list ready'; }
};
