if (typeof zuJSQuery === 'function')
zuJSQuery(document).ready(function() {
if (zuJSQuery.fancybox)
zuJSQuery.fancybox.defaults = {
@OPTIONS@};
var _boxes = zuJSQuery(".fancybox");
if (_boxes.length>0)
_boxes.fancybox({
@OPTIONS@})
})
