(function (loader) {
var holders = '[data-zu-code]';
if (!loader || !document.querySelector(holders))
return;
var keeping = loader.keeping;
var show = function () {
Array.prototype.forEach.call(document.querySelectorAll(holders), function (holder) {
holder.outerHTML = holder.getAttribute('data-zu-code');
});
};
Object.defineProperty(loader, 'keeping', {
configurable: true,
enumerable: true,
get: function () { return keeping; },
set: function (value) {
keeping = value;
if (!value)
show();
}
});
if (!keeping)
show();
})(window.ZU_pageLoader);
