var CONST_ZU_SEARCH_INDEX2 = {
"min_lenght_word":3,
"min_lenght_number":4,
"index":{
"about":[[1,1],[0,16]],
"and":[[2,1]],
"cart":[[3,1]],
"come":[[2,1]],
"contact":[[1,1],[4,15]],
"cotton":[[5,1]],
"e-mail":[[4,1]],
"footer":[[1,1]],
"history":[[1,1],[6,16]],
"home":[[1,2]],
"index":[[1,15]],
"members":[[1,1]],
"message":[[1,1],[4,1]],
"name":[[1,1],[4,1]],
"news":[[1,1]],
"page":[[8,1],[7,1],[6,1],[0,1]],
"reset":[[1,3],[4,3]],
"search":[[1,1]],
"see":[[2,1]],
"send":[[1,3],[4,3]],
"shop":[[3,15],[1,1]],
"t-shirt":[[5,1]],
"team":[[7,16],[1,1]],
"terms":[[8,16]],
"the":[[8,1],[7,1],[6,1],[0,1]],
"visit":[[2,15],[1,1]],
"welcome":[[1,1]],
"write":[[1,1]]
}
,"result_items":[
{"typ":0,"p":0},
{"typ":0,"p":1},
{"typ":0,"p":2},
{"typ":0,"p":3},
{"typ":0,"p":4},
{"typ":1,"p":3,"info":{"p":"shop_p","id":"82klijvnl0b-0"}},
{"typ":0,"p":5},
{"typ":0,"p":6},
{"typ":0,"p":7}
],
"page_info":[
{"url":"trelm_about_en.html","title":"about en","desc":""},
{"url":"index_en.html","title":"index en","desc":""},
{"url":"trelm_visit_en.html","title":"visit en","desc":""},
{"url":"trelm_shop_en.html","title":"shop en","desc":""},
{"url":"trelm_contact_en.html","title":"contact en","desc":""},
{"url":"trelm_history_en.html","title":"history en","desc":""},
{"url":"trelm_team_en.html","title":"team en","desc":""},
{"url":"trelm_terms_en.html","title":"terms en","desc":""}
]
,
"has_market_item_index":true,
"has_image_index":false
}
