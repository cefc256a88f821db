@JQUERY@(window).on('load', function () {
if (typeof google === 'undefined' || !google.maps) return;
var latlng = new google.maps.LatLng(@LATITUDE@,@LONGITUDE@);
var myOptions = {
zoom: 16,
zoomControl: true,
 panControl: true,
center: latlng,
 mapTypeId: google.maps.MapTypeId.ROADMAP
};
var map = new google.maps.Map(document.getElementById("@ELEMENT_ID@"),myOptions);
var marker = new google.maps.Marker({position: latlng});
marker.setMap(map);
var place = map.getDiv().querySelector('.zu-map-address');
if (place) place.parentNode.removeChild(place);
});
