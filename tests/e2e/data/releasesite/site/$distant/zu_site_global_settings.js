var CONST_ZU_GLOBAL_SETTINGS={"currency_code":"EUR","currency_decimal_symbol":".","currency_mnemonic":"\u20ac","list_type_payment":['check','wire'],"custom_script_labels":['','',''],"list_country":['FR','BE'],"list_favorite_country":[],"shipping_type":1,"use_native_paypal_cart":false,list_promo_codes:[{c:"ff6c8b81f6381cb339cf1d3cf70d103e", v:"10%"}],shipping_intervals:[{v:0,p:5}],"tva_type":0,list_tva_by_country_code:[],"promo_codes_salt":"d92f46fe3d4277326e69e9685f1c6255",link_sale_condition:{ "js" : "", "open" : -1, "type" : 1, "url" : "trelm_terms@lng@.html" },"weight_type":0,"email_paypal_account":"","seller_address":"Tee House\n1 Loom Street, Lille","bank_account_informations":"","default_selected_country":"FR","list_form_fields":['firstname','lastname','address','email'],"list_mandatory_form_fields":['firstname','lastname','address','email'],"prefix_order_number":"WS-","send_copy_email_to_buyer":false,"order_can_be_pick_up_in_store":false,"theme":{"buttons":{"bg":"#6d6e70","border":"#5c5c5e","text":"#ffffff","bg_over":"#48494b","border_over":"#5c5c5e","text_over":"#ffffff"}},"overlayColor":"rgba(0,0,0,0.5)","blogs_settings":{"has_email":true}}
zuJSQuery(document).ready(function() {
if (zuJSQuery.fancybox)
zuJSQuery.fancybox.defaults = {
"transitionIn":"elastic",
"transitionOut":"elastic",
"titlePosition":"inside",
"cyclic":0,
"overlayShow":true,
"overlayOpacity":0.5,
"overlayColor":"#000000"};
var _boxes = zuJSQuery(".fancybox");
if (_boxes.length>0)
_boxes.fancybox({
"transitionIn":"elastic",
"transitionOut":"elastic",
"titlePosition":"inside",
"cyclic":0,
"overlayShow":true,
"overlayOpacity":0.5,
"overlayColor":"#000000"})
})
