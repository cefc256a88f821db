{"critical_id_modif":"c1",
"folder":"zu_shop_p/market_82klijvnl0b",
"products":[
{"unid":"99cnl5yi01dvqg5uadd","title":"Tee-shirt","sub_title":"","description":"En coton","price":6,"stockable":true,"weight":0.2,"img_thumb":"","more_info":{ "js" : "", "open" : -1, "type" : 0, "url" : "" },"size_img":[0,0],"size_thumb":[-1,-1],"img_big":"","options":[{"nb_vals":2,"opt_stockable":true,"title":"Taille","vals":["Petit","Grand"]},false,false],"custom_prices":[{"tab":[0,-1,-1],"pr":6.5}],"code_product":""}
],"crop_thumb":1}