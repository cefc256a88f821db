function zu_timeout(_fct,_time,p1,p2,p3){return setTimeout(_fct,_time,p1,p2,p3)}
function zu_evaluate(_s){return eval(_s)}
function OV_onload(){
OV_onload_ZU();
}
