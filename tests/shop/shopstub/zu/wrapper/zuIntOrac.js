var oracHandler = {
    custom: function () { document.title = 'block ready'; }
};
