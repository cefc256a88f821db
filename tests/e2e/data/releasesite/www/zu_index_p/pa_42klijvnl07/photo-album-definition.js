{
"global_config":{
"gallery_type":0,
"diaporama_time":3,
"transition_effect":100,
"max_image_resolution":800,
"random_diaporama":0,
"show_diaporama_button":0,
"show_comment":1,
"has_fullscreen_thumbnail_mode":0,
"inner_slideshow_image_margin":6,
"open_popup_when_clicking":1,
"type_display_page_navigator":1,
"display_nav_arrows":1,
"always_display_nav_elements":0,
"comment_display_ImageNumber":0,
"comment_style":"color:#000000;background-color:rgba(204,204,204,0.9);box-shadow:inset 0px 0px 0px 1px #333333;",
"fit_image_to_slideshow":0}
,"normal_config":{
"has_shadow":false,
"rows":0,
"cols":3,
"image_size":90,
"image_spacing":4,
"nb_images_per_page":0,
"margin_left":3,
"margin_top":40}
,
"fullscreen_list_config":{
"image_size":110}
,"images":[{"fn":"photo1.png",
"mod_th":"xddkci7f42klijvnl1m",
"th_2x":false,
"mod":"xddkci7bk2klijvnl1o",
"size":{"w":200,"h":150},
"comment":"Photo 1",
"tooltip":"",
"lnk":{ "js" : "", "open" : -1, "type" : 0, "url" : "" }}
,{"fn":"photo2.png",
"mod_th":"xddkci7sg2klijvnl1q",
"th_2x":false,
"mod":"xddkci7ow2klijvnl1s",
"size":{"w":200,"h":150},
"comment":"Photo 2",
"tooltip":"",
"lnk":{ "js" : "", "open" : -1, "type" : 0, "url" : "" }}
]}