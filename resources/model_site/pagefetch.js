(function (fetch, styles) {
var start = function () {
styles.forEach(function (address) {
var sheet = document.createElement('link');
sheet.rel = 'stylesheet';
sheet.href = address;
document.head.appendChild(sheet);
});
styles = [];
Array.prototype.forEach.call(document.querySelectorAll('iframe[data-zu-src]'), function (frame) {
frame.src = frame.getAttribute('data-zu-src');
frame.removeAttribute('data-zu-src');
frame.hidden = false;
});
fetch();
};
var types = window.PerformanceObserver ? PerformanceObserver.supportedEntryTypes || [] : [];
if (document.hidden) {
start();
} else if (types.indexOf('paint') !== -1) {
new PerformanceObserver(function (list, observer) {
observer.disconnect();
start();
}).observe({type: 'paint', buffered: true});
requestAnimationFrame(function () {
setTimeout(start, 1000);
});
} else {
requestAnimationFrame(function () {
setTimeout(start);
});
}
})(window.ZU_pageLoader ? ZU_pageLoader.fetch : function () {}, [@STYLE_SHEETS@]);
