/* The part of the loader of a page whose scripts wait until its markup is
   read that the page holds itself. Every such page carries it: it is
   written tight and keeps to what must be there before any file comes,
   the capture and the stand-in. The page writer writes it into the page's
   head, whole lines of comments and the lines' indentation taken out, and
   calls it with the addresses of the page's scripts, in their order (the
   loader's other part, pageloadershared.js, first), and what the site's
   file names for the page end with ("_en"; "" for the main language). The
   addresses come as one text, apart by a space, each written without the
   start it shares with the one before, whose length its first letter
   gives ('@' none, 'A' one, ...), and with their first ".js?v=" written
   "*" and their first "quillora_" written "!". It keeps to ES5 and,
   written inline in an XHTML page, to text that stays well-formed XML:
   no less-than sign, no ampersand.

   It fetches the scripts (ZU_pageLoader.fetch) when the page, read,
   asks for them once it has first been painted (its last script does),
   so that they hold up neither that paint nor the largest part of what
   it shows, or as soon as an action waits for them. Until the page's
   libraries act, it keeps what a visitor does that needs them: a click
   or Enter on a control whose target is a plain address is followed at
   once while nothing is kept (a link call with an address waits behind
   what is, but for one another program opens, and the other part keeps
   a plain link or a form to another page alike), and a window the
   visitor asks for opens at once; any other is stopped, the control it
   was made on shows that it is taken (aria-busy), and it waits in
   ZU_pageLoader.kept until the runtime (quillora_core.js,
   quillora_kept.js), once every script is in, gives it back. Should the
   scripts not come (a lost connection, a blocker), what was kept is
   clicked (a form sent) as on a page without scripts, and plain links
   keep working. What is still kept when the visitor leaves
   the page otherwise (the browser's Back or Forward, a reload, an address
   typed) is dropped, once the runtime, where it is in, has kept what
   outlives the page (an article into the cart): a page the browser shows
   again from its cache starts clean. What outlives the page and is still
   kept then (the runtime not in, or its library not yet bound) this part
   keeps for the pages that follow: the description its control holds
   (data-zu-lasting) is added to the session's storage ("zuKept", one a
   line), where the next page with that library takes it (the shop puts
   the article into the cart).

   The menu's first tap on an entry of its bar that opens a sub-menu
   waits too: the menu opens the sub-menu rather than follow the entry.

   A page whose scripts wait holds no handler but the program's own (its
   link calls, and those that only keep a link inside an element that
   leads from being followed twice) and no "javascript:" address but the
   empty one: what decides whether an action waits is read from these.

   Names: L is ZU_pageLoader, K the actions kept, F the page's files, p
   the last one read, l the end of their names, d the document, A adds a
   listener to the window, B names the busy mark, X the mark of an entry
   that opens a sub-menu, W the classes of controls the scripts bind, n
   an element, c the control an action is made on, a an action, e an
   event, u a link's address, o its options, j its author's script and t
   the window it names, k an event's kind (its first letter in P), or
   in a link call each window from this one up to its top, z whether
   one of those the page may read has the name the link gives, m the
   event P last took if a key that asks for another tab or window
   (Ctrl, Shift, Cmd) went with it, else 0 (P takes every event first:
   a link call reads by it whether its click had such a key); P keeps an
   event's action, T takes what was kept (it keeps what outlives the
   page, n its description, and with 1 gives the rest back without
   scripts: a form sent, the one action kept that can be sent, is,
   anything else is clicked on what its event was made on), N loads the files and g
   counts those still to come once they are asked for. What the page's
   lightbox links call with their author's script (zuLaunchFunction) the
   other part stands in for: this part keeps every click on them until
   every file has come or failed. */
// The page's steps and what it does once the scripts are in, which the
// runtime takes over, and what the loader's parts and the runtime share:
// the actions kept, in their order, each {e: the event, c: its control,
// busy: the control marked busy, if any, leaves: whether it leaves the
// page} or {call: the arguments of a link's call}; whether actions are
// kept; the one list of the addresses that open elsewhere (o: a scheme
// and no path after it, as mailto:, tel:, sms:, and javascript:, which
// runs here: a page's address is a path, or names its host after "//");
// what happens once every file has come or failed (arrived: first this
// part's own T); the fetch of the page's files (fetch), which the page
// starts; and what the runtime gives the loader.
ZU_pageSteps=[],ZU_pageLater=[];
(function(F,l){
var K=[],L=ZU_pageLoader={kept:K,keeping:1,o:/^\w+:[^/]/,arrived:T,fetch:N},d=document,A=addEventListener,B='aria-busy',p='',g,k,m;
// The runtime's link call until the runtime is in, and after it where it
// does not come: the window the link names opens at once (a browser opens
// one only while the visitor's click lasts), then the link's author's
// script runs and its address ("@lng@" made into this page's language)
// is followed in this window, or in the one whose page holds it in a
// frame where the link names that one (its top, its parent, its name
// where this page may read it: another site's window keeps it to itself)
// or this one by a name of its own (itself, its name; "_blank" asks for
// a new window whatever a window is named). A click made with a key that
// asks for another tab or window (Ctrl, Shift, Cmd) opens the address in
// a new one, whatever window the link names. While actions are kept, the
// author's script and what follows wait for the runtime, and so does an
// address while other actions wait, but one another program opens; the
// options kept name no window but this one's. Its calls are the page's
// links' and the loader's own: each gives an address and options, a
// window only with an address.
zuOnClick=function(u,o,j,t,z){
j=o.js;
u=u.replace(/@lng@/g,l);
t=(u?m==event:0)?'_blank':o.targ||'_self';
k=self;do try{z|=k.name==t}catch(x){}while(k!=(k=k.parent));
/^_(top|parent|self)$/i.test(t)||z>/^_blank$/i.test(t)||open(u,t,u=o.targ='');
if(L.keeping?K[0]?L.o.test(u)?j:u||j:j:0)K.push({call:[u,o]}),N();
else j?j():0,u?open(u,t):0;
return!1};
// The control an action waits on, if it waits. For a click what decides
// is the nearest element that acts without scripts, a link call or a link
// (a): none waits for what acts alone, a link to a plain address, a link
// call that leads somewhere (the stand-in takes it); a control the
// scripts bind, a link call without address or with the author's script
// in this window waits (but one clicked with a key that asks for another
// tab or window: the stand-in opens it, and keeps the author's script
// alone), and a click on nothing that acts waits for what
// the scripts bind there, its control the nearest element of a class.
// Only a script makes Enter or Space act on an entry that opens a
// sub-menu, and Enter in a line of the page's forms or of none (the
// search), whatever key goes with it, as the page's scripts take them
// (for any other key the selector is "undefined", which names no
// element); a form sent waits, and the menu's first tap on an entry of
// its bar that opens a sub-menu (whose class lists the sub-entries),
// which opens it: each the nearest such element from the event's target.
// Once the page has started, only what a library still binds waits
// (L.holds). A control of a component shows that it is taken.
function P(e){
m=e.ctrlKey|e.shiftKey|e.metaKey?e:0;
var n=e.target,k=e.type[0],W='.zu-js-action,.fancybox',X='[aria-expanded]',c,a;
if(L.keeping?n.closest:0)c=k>'c'?n.closest({s:'.zu-form',t:'.zuDynmenu-root[class*=param]'}[k]||{Enter:X+',input',' ':X}[e.key])
:(a=n.closest('input,select,textarea,label,video,audio,[onclick^=return],a[href],'+W))?a.matches(W+',[href^=javascript],[onclick*="(\'\'"]'+(m?'':',[onclick*="\'js\':"]:not([onclick*=targ])'))?a:0:n.closest('[role=button],[class]')||n;
if(c?!L.holds||L.holds(c):0){
e.preventDefault();
e.stopImmediatePropagation();
K.push(a={e:e,c:c});
c.closest('.zu-comp')?c.hasAttribute(B)||c.setAttribute(B,!!(a.busy=c)):0;
N()}}
// What was kept is dropped when the page is left (the runtime, once in,
// keeps first what outlives the page). The description of what outlives
// it is kept for the pages that follow whichever way the page ends: its
// control, clicked without its library, would do nothing. Once every file
// has come or failed, and the runtime is not in, the rest goes on as on a
// page without scripts: a form sent is sent, anything else is clicked where the
// visitor clicked (a form's text, its button, the summary of its
// details), not on the control it was kept on. A drawing (an icon's in a
// button) has no click() of its own, and this part no room to make one:
// it is left as it is (N, every file come or failed, does nothing), and
// what was kept after it still goes on.
function T(r){
r>0?L.keeping=0:0;
K.splice(0).forEach(function(a,n){(n=a.busy)?n.removeAttribute(B):0;(n=a.c?a.c.dataset.zuLasting:0)?sessionStorage.zuKept+='\n'+n:r>0?a.call?zuOnClick.apply(0,a.call):((n=a.e.target).submit||n.click||N).call(n):0})}
function N(){
g||(F=F.split(' ')).forEach(function(f,s){
s=d.createElement('script');
s.src=(p=p.slice(0,f.charCodeAt()-64)+f.slice(1)).replace('*','.js?v=').replace('!','quillora_');
s.async=0;
s.onload=s.onerror=function(){--g||L.arrived(g=1)};
d.head.appendChild(s)},g=F.length)}
for(k in{click:1,keydown:1,submit:1,touchend:1})A(k,P,1);
// The last statement, which the closing brace ends.
A('pagehide',T)
})
