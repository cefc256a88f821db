{"items":[{"id":"zu_shop_p/market_82klijvnl0b","q":["0/-1/-1=20|1/-1/-1=-1"]}],"stock_infos":[{"id":"99cnl5yi01dvqg5uadd_0_-1_-1","q":"20"},
{"id":"99cnl5yi01dvqg5uadd_1_-1_-1","q":"-1"}]}