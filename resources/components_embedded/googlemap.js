function ZU_drawMaps() {
if (typeof google === 'undefined' || !google.maps) return;
if (document.readyState === 'loading') {
document.addEventListener('DOMContentLoaded', ZU_drawMaps);
return;
}
Array.prototype.forEach.call(document.querySelectorAll('[data-zu-map]'), function (box) {
var at = box.getAttribute('data-zu-map').split(',');
var latlng = new google.maps.LatLng(Number(at[0]), Number(at[1]));
var map = new google.maps.Map(box, {
zoom: 16,
zoomControl: true,
panControl: true,
center: latlng,
mapTypeId: google.maps.MapTypeId.ROADMAP
});
new google.maps.Marker({position: latlng}).setMap(map);
var place = box.querySelector('.zu-map-address');
if (place) place.parentNode.removeChild(place);
});
}
ZU_pageSteps.push(function () {
var service = document.createElement('script');
service.src = "@SERVICE@";
service.async = true;
document.head.appendChild(service);
});
