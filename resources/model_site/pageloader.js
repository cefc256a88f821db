/* The part of the loader of a page whose scripts wait until its markup is
   read that the page holds itself. Every such page carries it: it is
   written tight and keeps to what must be there before any file comes,
   the capture and the stand-in. The page writer writes it into the page's
   head, whole lines of comments and the lines' indentation taken out, and
   calls it with the addresses of the page's scripts, in their order (the
   loader's other part, pageloadershared.js, first), and what the site's
   file names for the page end with ("_en"; "" for the main language). It
   keeps to ES5 and, written inline in an XHTML page, to text that stays
   well-formed XML: no less-than sign, no ampersand.

   It fetches the scripts as soon as the page is read and, until the
   page's libraries act, keeps what a visitor does that needs them: a
   click, Enter or a tap on a control whose target is a plain address is
   followed at once, and a window the visitor asks for opens at once; any
   other is stopped, the control it was made on shows that it is taken
   (aria-busy), and it waits in ZU_pageLoader.kept until the other part,
   once every script is in, gives it back. Should that part alone not come
   (a page a cache kept from an earlier publication, a partial upload),
   the page still takes its own steps once the runtime is in, and what was
   kept, with what the visitor does meanwhile, waits until every library
   that binds later (ZU_libraryBusy) has bound: a click on a shop's grid
   is not lost to a grid still waiting for its products. Should the
   scripts not come (a lost connection, a blocker), what was kept is
   clicked (a form sent) as on a page without scripts, and plain links
   keep working. What is kept is dropped when the visitor leaves the page:
   a page the browser shows again from its cache starts clean.

   A page whose scripts wait holds no handler but the program's own (its
   link calls, and those that only keep a link inside an element that
   leads from being followed twice) and no "javascript:" address but the
   empty one: what decides whether an action waits is read from these.

   Names: L is ZU_pageLoader, K the actions kept, F the page's files, l the
   end of their names, w the window, n an element, c the
   control an action is made on, a an action, e an event, u a link's
   address and o its options, k the first letter of an event's kind; P keeps an event's
   action, T takes what was kept, U goes on without the other part, b
   counts what it waits for, E ends one of those waits and R gives back
   what was kept, N loads the files, g tells whether they are asked for
   and m how many are still to come. */
// The page's steps and what it does once the scripts are in, which the
// runtime takes over, and what the loader's two parts share: the actions
// kept, in their order, each {e: the event, c: its control, busy: the
// control marked busy, if any} or {call: the arguments of a link's call};
// whether actions are kept; and what each part gives the other.
var ZU_pageSteps=[],ZU_pageLater=[],ZU_pageLoader={kept:[],keeping:1};
(function(F,l){
var L=ZU_pageLoader,K=L.kept,d=document,w=window,b=1,g;
// The runtime's link call until the runtime is in, and after it where it
// does not come: the link's author's script, then its address ("@lng@"
// made into this page's language) in the window it names or in this one.
// While actions are kept, the author's script waits for the runtime; the
// window the link opens does not: a browser opens one only while the
// visitor's click lasts.
w.zuOnClick=function(u,o){
o=o||{};
u=(u||'').split('@lng@').join(l);
if(L.keeping?o.js:0){if(u?o.targ:0)open(u,o.targ),u='';K.push({call:[u,{js:o.js}]});N()}
else{if(o.js)o.js();if(u)o.targ?open(u,o.targ):location.href=u}
return!1};
// Reached only without the runtime: the author's script runs and the link
// leads to its picture.
w.zuLaunchFunction=function(f){if(f)f();return!0};
// The control an action waits on, if it waits. For a click what decides
// is the nearest element that acts without scripts, a link call or a link
// (a): none waits for what acts alone, a link to a plain address, a link
// call that leads somewhere (the stand-in takes it); a control the
// scripts bind, a link call without address or with the author's script
// in this window waits, and a click on nothing that acts waits for what
// the scripts bind there, its control the nearest element of a class.
// Only a script makes Enter or Space act on an entry that opens a
// sub-menu, and Enter in a line of the page's forms or of none (the
// search); the menu takes the first tap on such an entry. Once the page
// has started, only what a library still binds waits (L.holds). A control
// of a component shows that it is taken.
function P(e){
var n=e.target,k=e.type[0],s=e.key=='Enter'?',input':e.key==' '?' ':0,c=L.keeping?n.closest:0,a;
if(c)c=k=='c'?(a=n.closest('input,select,textarea,label,video,audio,[onclick^=return],a[href],.zu-js-action,.fancybox'))?a.matches('.zu-js-action,.fancybox,[href^=javascript],[onclick*="(\'\'"],[onclick*="\'js\':"]:not([onclick*="{\'targ\'"])')?a:0:n.closest('[role=button],[class]')||n
:k=='s'?n.matches('.zu-form')?n:0:k=='t'?(c=n.closest('.zuDynmenu-root'))?c.querySelector('[aria-expanded]')?c:0:0:s?e.ctrlKey||e.altKey||e.metaKey||!n.matches('[aria-expanded]'+s)?0:n:0;
if(c?L.holds?L.holds(c):1:0){
e.preventDefault();
e.stopImmediatePropagation();
K.push(a={e:e,c:c});
if(c.closest('.zu-comp')?!c.hasAttribute('aria-busy'):0)c.setAttribute('aria-busy',!!(a.busy=c));
N()}}
['click','keydown','touchend','submit'].forEach(function(k){addEventListener(k,P,1)});
function T(){return K.splice(0).map(function(a){if(a.busy)a.busy.removeAttribute('aria-busy');return a})}
addEventListener('pagehide',T);
// Without the other part, once the runtime is in the page still takes
// its own steps (its start: the shop, the search, the blog), each on its
// own as the runtime runs a hook, and what was kept goes on once they are
// taken (after jQuery's ready work, as the other part does) and every
// library that said it binds later has bound; without the runtime, at
// once, as on a page without scripts. The other part, when it comes,
// takes over ZU_libraryBusy before any library runs.
function E(){--b||R()}
w.ZU_libraryBusy=function(r,o){b++;return function(){o||(o=1,E())}};
function R(){L.keeping=0;T().forEach(function(a){setTimeout(function(){a.call?zuOnClick.apply(0,a.call):a.e.target[a.e.type[0]=='s'?'submit':'click']()})})}
function U(){if(w.zuJSQuery?w.initializeZU_JQuery:0){ZU_pageLater.forEach(ZU_runHook);zuJSQuery(function(){setTimeout(E)})}else E()}
function N(){
if(g)return;
var m=g=F.length;
F.forEach(function(f){
var s=d.createElement('script');
s.src=f;
s.async=0;
s.onload=s.onerror=function(){--m||(L.arrived||U)()};
d.head.appendChild(s)})}
addEventListener('DOMContentLoaded',N);
})
