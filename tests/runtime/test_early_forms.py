"""A form of the page's author used while the page's scripts are on their way.

The published every-kind site is served by php-cli behind a router of the
test's own (scriptgate.ScriptGate), which holds the page's scripts, then
lets them in or refuses them all but the loader's shared part (a lost
connection). A form to another page is put first on the page and used as
a visitor uses it; whichever way the scripts go, the form is sent, or not,
as the browser sends it on the live page: Enter that ends a word an input
method composes sends nothing; Enter on a tick box sends its form by its
button, as on the live page, and ticks nothing; a field the form requires left empty keeps
it (unless the form says it is not to be checked); the author's own script
may stop it; the button it is sent by names what it does. A form, or a
link the program writes, to the window of the page that holds the
visitor's page in a frame waits behind what was kept, and such a link
with its author's script waits for it, before the loader's shared part
has come and where no script comes. Once the scripts
are in, Enter that ends an input method's word in the site's own search
box or form is not taken for a search or a form sent."""

from selenium.common.exceptions import WebDriverException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import browser
from scriptgate import ScriptGate
from test_early_clicks import (ALL_GIVEN_BACK, FIRST_SCRIPT, MESSAGE_SHOWN, RUNTIME_IN,
                               WaitingPages)
from test_early_order import shared_loader

# The page the test's form is sent to.
SENT_TO = '/trelm_contact_en.html'
# Where the visitor is.
HERE = '/index_en.html'
# The keydown a browser gives while an input method composes a word, and
# the one it gives for the key that ended the word (key code 229 alone, as
# Safari has it), on the element focused; whether a script took it.
INPUT_METHODS_ENTER = ('var e = new KeyboardEvent("keydown", {key: "Enter", code: "Enter",'
                       ' isComposing: arguments[0], bubbles: true, cancelable: true});'
                       ' Object.defineProperty(e, "keyCode", {value: 229});'
                       ' return !document.activeElement.dispatchEvent(e);')
COMPOSING = (('composing', True), ('the word just ended', False))
# The browser no longer takes what the page does for the visitor's doing:
# a window it opens now is one nobody asked for.
ACTIVATION_OVER = 'return !navigator.userActivation.isActive'
# Ends what the browser takes for the visitor's doing as its seconds
# running out would, in every frame of the page: a window opened takes it
# (and is closed). Where it is over already, none opens. Unlike those
# seconds, the window hides the page a moment and takes its focus, and
# each frame of the page is told so (blur, visibilitychange, focus): a
# script that heeded these would see here what no visitor's page sees.
ACTIVATION_ENDED = 'var w = open("about:blank", "_blank"); if (w) w.close();'
# The page's tasks turn twice, which the page notes (zuTurned): what a key
# or a click started has run, or the page is left for the one it started.
TURNING = ('window.zuTurned = false;'
           ' setTimeout(function () { setTimeout(function () { zuTurned = true; }, 0); }, 0);')
# The name of the visitor's window, where a link that names it opened it.
WINDOW_NAME = 'shopping'
# A page of the site that holds the visitor's page in a frame.
FRAMING = '/trelm_chairs_en.html'
# The name of the window whose page holds the visitor's page in a frame.
FRAMING_NAME = 'storefront'
# Ways the page's scripts go once the visitor has acted.
SCRIPTS = ('in', 'refused')
# The scripts come in, but the loader's shared part is missing (a page a
# cache kept names one the site no longer has).
WITHOUT_SHARED = 'in, the shared part missing'
# The runtime comes, but neither jQuery (a blocker's list) nor the shared
# part: what was kept goes on as on a page without scripts.
WITHOUT_JQUERY = 'in without jQuery, the shared part missing'
# The loader's shared part comes just after the visitor has acted, the
# other scripts later.
SHARED_LATE = 'in, the shared part late'
# The loader's shared part comes just after the visitor has acted, the
# other scripts never.
LATE_THEN_REFUSED = 'refused, the shared part late'


class EarlyForms(WaitingPages):
    fixture = 'every_kind'
    publish = True
    server = 'php'
    # As a visitor's browser, it opens a window only while the visitor's
    # action lasts.
    popups_blocked = True

    def open_held(self, scripts):
        """The visitor's page, its scripts held; for scripts "refused" the
        loader's shared part is in, for WITHOUT_SHARED and WITHOUT_JQUERY
        it is refused, for SHARED_LATE it is held too."""
        if scripts in (WITHOUT_SHARED, WITHOUT_JQUERY):
            self.gate.refuse(shared_loader(self))
        if scripts in ('in', WITHOUT_SHARED, WITHOUT_JQUERY):
            self.open_waiting(HERE.lstrip('/'))
            return
        if scripts == SHARED_LATE:
            self.gate.hold(shared_loader(self), FIRST_SCRIPT)
            self.driver.get(self.url(HERE.lstrip('/')))
            self.gate.wait_for(shared_loader(self), browser.LOAD_TIMEOUT)
            return
        self.gate.hold_scripts(shared_loader(self))
        self.driver.get(self.url(HERE.lstrip('/')))
        self.gate.wait_for(FIRST_SCRIPT, browser.LOAD_TIMEOUT)
        self.wait_for('return !!ZU_pageLoader.leave')

    def put_a_form(self, attributes, fields):
        """A form of fields to the contact page, of the attributes (a name:
        value mapping), first on the page, in an element of the class
        data-around names, if any: forms sent are counted, and those its
        author's script stops; "tea" is typed in its first line."""
        self.js('var f = document.createElement("form"); f.id = "authors";'
                ' f.action = "trelm_contact_en.html";'
                ' for (var name in arguments[1]) f.setAttribute(name, arguments[1][name]);'
                ' f.innerHTML = arguments[0];'
                ' document.body.insertBefore(f, document.body.firstChild);'
                ' window.zuSent = 0; window.zuStopped = 0;'
                ' addEventListener("submit", function () { ++window.zuSent; }, true);'
                ' if (f.dataset.stops) f.addEventListener("submit", function (e) {'
                '  e.preventDefault(); ++window.zuStopped; });'
                ' if (f.dataset.around) { var around = document.createElement("div");'
                '  around.className = f.dataset.around; f.parentNode.insertBefore(around, f);'
                '  around.appendChild(f); }'
                ' var line = f.querySelector("input"); line.value = "tea"; line.focus();',
                fields, attributes)

    def another_action_kept(self):
        """Clicks a control the scripts bind, first on the page: kept."""
        self.js('var c = document.createElement("span");'
                ' c.className = "zu-js-action"; c.textContent = "x";'
                ' document.body.insertBefore(c, document.body.firstChild);')
        self.element('span.zu-js-action').click()

    def turned(self):
        """Once the page's tasks have turned twice, or the page has gone
        elsewhere meanwhile: read by the test, not awaited in the page,
        whose script would answer never (a script timeout) once the page
        is left."""
        try:
            self.js(TURNING)
        except WebDriverException:
            # Left already, as the script came.
            pass
        self.wait_for('return window.zuTurned !== false')

    def let_the_scripts(self, scripts):
        """Lets the scripts in, or refuses them; once every action kept is
        given back and what it started has run."""
        if scripts in ('in', SHARED_LATE):
            self.gate.release()
            self.wait_for(RUNTIME_IN)
        elif scripts == WITHOUT_SHARED:
            # Nothing held any more; the shared part stays missing.
            self.gate.hold()
            self.wait_for(RUNTIME_IN)
        elif scripts == WITHOUT_JQUERY:
            # jQuery, held until now, is refused as it goes on.
            self.gate.refuse(shared_loader(self), FIRST_SCRIPT)
            self.gate.let_through(FIRST_SCRIPT)
        else:
            self.gate.refuse()
        self.wait_for(ALL_GIVEN_BACK)
        self.turned()

    def where(self, expected):
        """Where the browser is once it is at expected's page (or has stayed
        here), and what it sent: its address and query, how often the
        contact page was asked for; here, how often a form was stopped."""
        page = expected.split('?')[0]
        self.wait_for('return location.pathname === arguments[0]', browser.LOAD_TIMEOUT, page)
        state = [self.js('return location.pathname + location.search;'),
                 self.gate.count(SENT_TO.lstrip('/'))]
        if page == HERE:
            state.append(self.js('return window.zuStopped;'))
        return state

    def test_enter_that_ends_an_input_methods_word_sends_nothing(self):
        # The input method takes the key: the form stays.
        for name, composing in COMPOSING:
            for scripts in SCRIPTS + (WITHOUT_SHARED, WITHOUT_JQUERY):
                with self.subTest(key=name, scripts=scripts):
                    try:
                        self.open_held(scripts)
                        self.put_a_form({}, '<input name="q"><button>Go</button>')
                        self.js(INPUT_METHODS_ENTER, composing)
                        self.let_the_scripts(scripts)
                        self.assertEqual(self.where(HERE), [HERE, 0, 0])
                        self.assertEqual(self.js('return document.activeElement.name;'), 'q')
                    finally:
                        self.new_visitor()
        self.forget_entries('status of 404')

    def test_a_typed_enter_right_after_an_input_methods_keeps_its_mark(self):
        # In the site's search box, the scripts held: the input method's
        # Enter is let go, its busy mark with it, but the typed Enter that
        # follows it at once is kept and shows it.
        self.gate.hold(FIRST_SCRIPT)
        self.driver.get(self.url(HERE.lstrip('/')))
        self.gate.wait_for(FIRST_SCRIPT, browser.LOAD_TIMEOUT)
        self.wait_for('return !!ZU_pageLoader.leave')
        self.element('.zu-search-engine input').send_keys('chairs')
        # Both in one task: nothing of the page runs between them.
        self.js('(function () {' + INPUT_METHODS_ENTER + '}(true));'
                ' document.activeElement.dispatchEvent(new KeyboardEvent("keydown",'
                ' {key: "Enter", code: "Enter", bubbles: true, cancelable: true}));')
        state = self.driver.execute_async_script(
            'var done = arguments[arguments.length - 1];'
            'setTimeout(function () { setTimeout(function () {'
            ' done([ZU_pageLoader.kept.length,'
            ' document.activeElement.getAttribute("aria-busy")]); }, 0); }, 0);')
        self.assertEqual(state, [1, 'true'])
        # Given back, it is no longer shown taken.
        self.gate.release()
        self.wait_for(RUNTIME_IN)
        self.wait_for(ALL_GIVEN_BACK)
        self.wait_for('return !document.querySelector("[aria-busy]")')

    def test_the_sites_own_fields_leave_an_input_methods_enter(self):
        # Typed in, the scripts in: the key goes to the input method; no
        # search runs, no form is sent, nothing is said.
        for field, page, selector in (('search box', 'index_en.html', '.zu-search-engine input'),
                                      ('form', 'trelm_form_en.html', '.zu-form input[type=text]')):
            for name, composing in COMPOSING:
                with self.subTest(field=field, key=name):
                    try:
                        self.open_ready(page)
                        self.element(selector).send_keys('chairs')
                        self.assertFalse(self.js(INPUT_METHODS_ENTER, composing))
                        self.driver.execute_async_script(
                            'var done = arguments[arguments.length - 1];'
                            'setTimeout(function () { setTimeout(done, 0); }, 0);')
                        self.assertFalse(self.js(MESSAGE_SHOWN))
                    finally:
                        self.new_visitor()

    def test_enter_on_a_tick_box_does_before_the_scripts_what_it_does_after(self):
        # Enter on a form's tick box, on the live page and kept: the form
        # is sent by its button, as the browser sends it, or stays; the box
        # is not ticked.
        for name, fields in (('with a button', '<input type="checkbox" name="c" value="1">'
                                                '<input name="q"><button>Go</button>'),
                             ('without', '<input type="checkbox" name="c" value="1">'
                                         '<input name="q">')):
            states = []
            for scripts in ('live',) + SCRIPTS:
                with self.subTest(form=name, scripts=scripts):
                    try:
                        if scripts == 'live':
                            self.open_ready(HERE.lstrip('/'))
                        else:
                            self.open_held(scripts)
                        self.put_a_form({}, fields)
                        self.js('document.querySelector("#authors [type=checkbox]").focus();')
                        ActionChains(self.driver).send_keys(Keys.ENTER).perform()
                        if scripts != 'live':
                            self.let_the_scripts(scripts)
                        else:
                            self.turned()
                        self.wait_for('return document.readyState !== "loading"')
                        states.append(self.js('var c = document.querySelector("#authors'
                                              ' [type=checkbox]");'
                                              ' return [location.pathname + location.search,'
                                              ' c ? c.checked : null];'))
                    finally:
                        self.new_visitor()
            with self.subTest(form=name):
                self.assertEqual(states[1:], states[:1] * 2)
        self.forget_entries('status of 404')

    def test_a_form_kept_is_sent_as_the_browser_sends_it(self):
        # Each form, how the visitor sends it (Enter in its first line, or a
        # click on its button once a click on a control the scripts bind is
        # kept, its send button, which goes on, is in the list the
        # loader's first part keeps alone), and where the browser is then.
        empty_required = '<input name="q"><textarea name="r" required></textarea>'
        rows = (
            ('a field it requires empty', {}, empty_required, 'enter', [HERE, 0, 0]),
            ('not to be checked', {'novalidate': ''}, empty_required, 'enter',
             [SENT_TO + '?q=tea&r=', 1]),
            ("its author's script stops it", {'data-stops': '1'}, '<input name="q">', 'enter',
             [HERE, 0, 1]),
            ("its author's script stops it, after another action",
             {'data-stops': '1'}, '<input name="q"><input type="submit">', 'button',
             [HERE, 0, 1]),
            ('its button names what it does', {},
             '<input name="q"><input type="submit" name="do" value="save">', 'button',
             [SENT_TO + '?q=tea&do=save', 1]),
            ('a button named "submit"', {},
             '<input name="q"><input type="submit" name="submit" value="Send">', 'button',
             [SENT_TO + '?q=tea&submit=Send', 1]),
            # The nearest element of a class around the button, which the
            # page's own part keeps the click on, is its component's.
            ('its button, in a component, after another action', {'data-around': 'zu-comp'},
             '<input name="q"><button type="submit" name="do" value="go">Go</button>', 'button',
             [SENT_TO + '?q=tea&do=go', 1]),
            ('a button not to check', {},
             '<input name="q"><textarea name="r" required></textarea>'
             '<input type="submit" formnovalidate>', 'button', [SENT_TO + '?q=tea&r=', 1]),
            # The top and the parent window of a page no frame holds are its
            # own: the form leaves the page behind what was done before.
            ('to the top window', {'target': '_top'}, '<input name="q"><button>Go</button>',
             'enter', [SENT_TO + '?q=tea', 1]),
            ('to the parent window, after another action', {'target': '_parent'},
             '<input name="q"><button type="submit" name="do" value="go">Go</button>', 'button',
             [SENT_TO + '?q=tea&do=go', 1]),
            ('its send button to the top window, after another action', {},
             '<input name="q"><input type="submit" name="do" value="go" formtarget="_top">',
             'button', [SENT_TO + '?q=tea&do=go', 1]),
            ('its send button to this window, the form to another', {'target': '_blank'},
             '<input name="q"><input type="submit" name="do" value="go" formtarget="_self">',
             'button', [SENT_TO + '?q=tea&do=go', 1]),
            # Named, but by nothing: the page's own window, as no name.
            ('its send button to no window by name, the form to another', {'target': '_blank'},
             '<input name="q"><input type="submit" name="do" value="go" formtarget="">',
             'button', [SENT_TO + '?q=tea&do=go', 1]),
            ("to the window's own name", {'target': WINDOW_NAME},
             '<input name="q"><button>Go</button>', 'enter', [SENT_TO + '?q=tea', 1]))
        for name, attributes, fields, sent_by, expected in rows:
            for scripts in SCRIPTS:
                with self.subTest(form=name, scripts=scripts):
                    try:
                        self.open_held(scripts)
                        if attributes.get('target') == WINDOW_NAME:
                            # As a link naming it opened it.
                            self.js('window.name = arguments[0];', WINDOW_NAME)
                        self.put_a_form(attributes, fields)
                        if sent_by == 'enter':
                            ActionChains(self.driver).send_keys(Keys.ENTER).perform()
                        else:
                            self.another_action_kept()
                            self.element('#authors [type=submit]').click()
                        self.assertEqual(self.js('return ZU_pageLoader.kept.length;'),
                                         1 if sent_by == 'enter' else 2)
                        self.let_the_scripts(scripts)
                        self.assertEqual(self.where(expected[0]), expected)
                    finally:
                        self.js('window.name = "";')
                        self.new_visitor()
        self.forget_entries('status of 404')

    def windows(self):
        """The addresses of the windows the page opened, which are closed."""
        page = self.driver.current_window_handle
        opened = []
        for handle in self.driver.window_handles:
            if handle != page:
                self.driver.switch_to.window(handle)
                self.wait_for('return document.readyState === "complete"',
                              browser.LOAD_TIMEOUT)
                opened.append(self.js('return location.pathname + location.search;'))
                self.driver.close()
        self.driver.switch_to.window(page)
        return opened

    def test_a_form_to_another_window_is_checked_as_the_browser_checks_it(self):
        # Sent at once to its window, the form still goes through the
        # browser's checks and its author's script: stopped, it opens no
        # window, and nothing sends it later.
        rows = (('a field it requires empty', {'target': '_blank'},
                 '<input name="q"><input name="r" required><button>Go</button>', 'enter', 0),
                ('a line not of its pattern', {'target': '_blank'},
                 '<input name="q" pattern="[0-9]+"><button>Go</button>', 'pointer', 0),
                ("its author's script stops it", {'target': '_blank', 'data-stops': '1'},
                 '<input name="q"><button>Go</button>', 'tap', 1))
        for name, attributes, fields, sent_by, stopped in rows:
            for scripts in SCRIPTS + (SHARED_LATE,):
                with self.subTest(form=name, scripts=scripts):
                    try:
                        self.open_held(scripts)
                        self.put_a_form(attributes, fields)
                        if sent_by == 'enter':
                            ActionChains(self.driver).send_keys(Keys.ENTER).perform()
                        else:
                            self.act(sent_by, self.element('#authors button'))
                        if scripts == SHARED_LATE:
                            self.gate.let_through(shared_loader(self))
                            self.wait_for('return !!ZU_pageLoader.leave')
                        self.let_the_scripts(scripts)
                        self.assertEqual(self.windows(), [])
                        self.assertEqual(self.where(HERE), [HERE, 0, stopped])
                    finally:
                        self.windows()
                        self.new_visitor()
        self.forget_entries('status of 404')

    def test_a_form_to_a_frame_of_the_page_opens_no_window(self):
        # The form's page comes in the page's frame, once, whenever the
        # scripts come or if they never do; no window opens, the page stays.
        for sent_by in ('enter', 'pointer'):
            for scripts in SCRIPTS + (SHARED_LATE,):
                with self.subTest(sent_by=sent_by, scripts=scripts):
                    try:
                        self.open_held(scripts)
                        self.put_a_form({'target': 'zu-answer'},
                                        '<input name="q"><button name="do" value="go">Go</button>')
                        self.js('var frame = document.createElement("iframe");'
                                ' frame.name = "zu-answer";'
                                ' document.body.insertBefore(frame, document.body.firstChild);')
                        if sent_by == 'enter':
                            ActionChains(self.driver).send_keys(Keys.ENTER).perform()
                        else:
                            self.act(sent_by, self.element('#authors button'))
                        if scripts == SHARED_LATE:
                            self.gate.let_through(shared_loader(self))
                            self.wait_for('return !!ZU_pageLoader.leave')
                        self.let_the_scripts(scripts)
                        self.wait_for('var f = document.querySelector("iframe[name=zu-answer]");'
                                      ' return f.contentWindow.location.pathname'
                                      ' === arguments[0];', browser.LOAD_TIMEOUT, SENT_TO)
                        self.assertEqual(self.windows(), [])
                        self.assertEqual(self.where(HERE), [HERE, 1, 0])
                    finally:
                        self.windows()
                        self.new_visitor()
        self.forget_entries('status of 404')

    def test_a_click_on_a_form_that_acts_on_nothing_sends_nothing(self):
        # A click on a form's text, not on what sends it, before the
        # scripts: kept as any click on nothing that acts, its control the
        # form (the nearest element of a class, as for its button), and
        # given back as it is on the live page, where it sends nothing,
        # whether the scripts come or fail; its button sends it. Any
        # navigation the page starts is recorded and stopped.
        rows = (('its text', '#text', []), ('its button', '#authors button', ['?q=tea']))
        for name, clicked, sent in rows:
            for scripts in SCRIPTS:
                with self.subTest(clicked=name, scripts=scripts):
                    try:
                        self.open_held(scripts)
                        self.put_a_form({'class': 'zu-form'}, '<input name="q">'
                                        '<p id="text">Ask us</p><button>Go</button>')
                        self.js('window.zuLeft = []; navigation.addEventListener("navigate",'
                                ' function (e) { zuLeft.push(e.destination.url);'
                                ' e.preventDefault(); });')
                        self.act('pointer', self.element(clicked))
                        self.assertEqual(self.js('return ZU_pageLoader.kept.length;'), 1)
                        self.let_the_scripts(scripts)
                        self.wait_for('return !ZU_pageLoader.kept.length')
                        self.assertEqual(self.js('return [zuLeft, window.zuSent];'),
                                         [[self.url(SENT_TO.lstrip('/')) + query
                                           for query in sent], len(sent)])
                    finally:
                        self.new_visitor()
        self.forget_entries('status of 404')

    def test_what_the_visitor_does_in_a_form_does_what_it_does_on_the_live_page(self):
        # A form of the site's class, so that a click on anything in it that
        # does not act alone is kept on the form: whether the scripts come or
        # fail, what the visitor did sends the form as the live page sends
        # it (by the button, its name, value, address and method), once, or
        # sends nothing and does there what it does on the live page. Each
        # navigation the page starts is recorded (with whether it posts)
        # and stopped.
        line = '<input name="q">'
        send = '<button name="do" value="go">Go</button>'
        rows = (
            ('its text', line + '<p id="hit">Ask us</p>' + send, 'pointer'),
            ('an icon in its button', line + '<button name="do" value="go">'
             '<span id="hit">Go</span></button>', 'pointer'),
            ('its button of no type, by a tap', line + send.replace('<button', '<button id="hit"'),
             'tap'),
            ('an input that sends it', line + '<input id="hit" type="submit" name="do"'
             ' value="save">', 'pointer'),
            ('its image button', line + '<input id="hit" type="image" name="pic" alt="Go"'
             ' style="width: 40px; height: 20px">', 'pointer'),
            ("its button's address and method", line + '<button id="hit" name="do" value="go"'
             ' formaction="index_en.html" formmethod="post">Go</button>', 'pointer'),
            ('its button outside it', line + '<button id="hit" data-outside form="authors"'
             ' name="do" value="out">Out</button>', 'pointer'),
            ('the label of its tick box', line + '<label id="hit"><input type="checkbox"'
             ' name="c" value="1"> Yes</label>' + send, 'pointer'),
            ('a button that sends nothing', line + '<button id="hit" type="button">No</button>'
             + send, 'pointer'),
            ('its reset button', line + '<button id="hit" type="reset">Clear</button>' + send,
             'pointer'),
            ('the summary of its details', line + '<details><summary id="hit">More</summary>'
             '<p>Tea only</p></details>' + send, 'pointer'),
            ('Enter in its only line, no button', line + '<span id="hit"></span>', 'enter'),
            ('Enter in its text box', line + '<textarea id="hit" name="t"></textarea>' + send,
             'enter'))
        for name, fields, how in rows:
            # Enter in a line of the site's own form is the runtime's to
            # send (by submit(), no submit event): these rows use a form of
            # the author's own class.
            form_class = 'contact' if how == 'enter' else 'zu-form'
            states = []
            for scripts in ('live',) + SCRIPTS + (SHARED_LATE, LATE_THEN_REFUSED, WITHOUT_JQUERY):
                with self.subTest(form=name, scripts=scripts):
                    try:
                        if scripts == 'live':
                            self.open_ready(HERE.lstrip('/'))
                        else:
                            self.open_held(SHARED_LATE if scripts == LATE_THEN_REFUSED
                                           else scripts)
                        self.put_a_form({'class': form_class}, fields)
                        self.js('var hit = document.getElementById("hit");'
                                ' if (hit.hasAttribute("data-outside"))'
                                '  document.body.insertBefore(hit,'
                                '   document.getElementById("authors").nextSibling);'
                                ' window.zuLeft = []; navigation.addEventListener("navigate",'
                                ' function (e) { zuLeft.push([e.destination.url.replace('
                                ' location.origin, ""), !!e.formData]); e.preventDefault(); });')
                        if how == 'enter':
                            self.js('var hit = document.getElementById("hit");'
                                    ' (hit.matches("textarea") ? hit'
                                    '  : document.querySelector("#authors input")).focus();')
                            ActionChains(self.driver).send_keys(Keys.ENTER).perform()
                        else:
                            self.act(how, self.element('#hit'))
                        if scripts == 'live':
                            self.turned()
                        elif scripts == LATE_THEN_REFUSED:
                            # What the page's own part kept is taken on by
                            # the shared part as it comes.
                            self.gate.let_through(shared_loader(self))
                            self.wait_for('return !!ZU_pageLoader.leave')
                            self.let_the_scripts('refused')
                        else:
                            self.let_the_scripts(scripts)
                            self.wait_for('return !ZU_pageLoader.kept.length')
                        states.append(self.js(
                            'var box = document.querySelector("#authors [type=checkbox]");'
                            ' var more = document.querySelector("#authors details");'
                            ' return [zuLeft, window.zuSent, box ? box.checked : null,'
                            ' more ? more.open : null,'
                            ' document.querySelector("#authors input").value];'))
                    finally:
                        self.new_visitor()
            with self.subTest(form=name):
                self.assertEqual(states[1:], states[:1] * (len(states) - 1))
        self.forget_entries('status of 404')

    def test_a_form_to_another_window_opens_it_while_the_visitor_acts(self):
        # The browser opens the form's window only while the visitor's Enter
        # or click lasts: the scripts come once that is over, or never, and
        # the form has been sent, once, in its window; the page stays.
        rows = (('Enter in its line', {'target': '_blank'},
                 '<input name="q"><button>Go</button>', 'enter', '?q=tea'),
                ('a click on its button', {'target': '_blank'},
                 '<input name="q"><button name="do" value="go">Go</button>', 'pointer',
                 '?q=tea&do=go'),
                ('a tap on its button', {'target': '_blank'},
                 '<input name="q"><button name="do" value="go">Go</button>', 'tap',
                 '?q=tea&do=go'),
                ('Enter, its button sending elsewhere', {},
                 '<input name="q"><button name="do" value="go" formtarget="_blank">Go</button>',
                 'enter', '?q=tea&do=go'),
                ('Enter in its only line', {'target': '_blank'}, '<input name="q">', 'enter',
                 '?q=tea'),
                # "_blank" asks for a new window whatever a window is named.
                ('Enter in its line, this window named "_blank"',
                 {'target': '_blank', 'data-window-name': '_blank'},
                 '<input name="q"><button>Go</button>', 'enter', '?q=tea'),
                # Of no target, or an empty one, on a page whose author's
                # block sets another window as the base target.
                ("Enter, the page's base target another window", {},
                 '<base target="_blank"><input name="q"><button>Go</button>', 'enter', '?q=tea'),
                ("a click, its button's empty formtarget to the base target", {},
                 '<base target="_blank"><input name="q">'
                 '<button name="do" value="go" formtarget="">Go</button>', 'pointer',
                 '?q=tea&do=go'),
                # As a visitor on the keyboard reaches it.
                ('Enter on its send button', {'target': '_blank'},
                 '<input name="q"><input type="submit" name="do" value="go">', 'enter on it',
                 '?q=tea&do=go'),
                ('Enter on its button', {'target': '_blank'},
                 '<input name="q"><button type="submit" name="do" value="go">Go</button>',
                 'enter on it', '?q=tea&do=go'),
                ('Space on its button', {'target': '_blank'},
                 '<input name="q"><button type="submit" name="do" value="go">Go</button>',
                 'space on it', '?q=tea&do=go'),
                # Its send button, which goes on, once a click on a control
                # the scripts bind is kept.
                ('its send button to another window, after another action', {},
                 '<input name="q"><input type="submit" name="do" value="go" formtarget="_blank">',
                 'button', '?q=tea&do=go'))
        for name, attributes, fields, sent_by, query in rows:
            for scripts in SCRIPTS + (SHARED_LATE,):
                with self.subTest(form=name, scripts=scripts):
                    try:
                        self.open_held(scripts)
                        if 'data-window-name' in attributes:
                            self.js('window.name = arguments[0];',
                                    attributes['data-window-name'])
                        self.put_a_form(attributes, fields)
                        if sent_by == 'enter':
                            ActionChains(self.driver).send_keys(Keys.ENTER).perform()
                        elif sent_by in ('pointer', 'tap'):
                            self.act(sent_by, self.element('#authors button'))
                        elif sent_by == 'enter on it':
                            self.act('enter', self.element('#authors [type=submit]'))
                        elif sent_by == 'space on it':
                            self.js('document.querySelector("#authors [type=submit]").focus();')
                            ActionChains(self.driver).send_keys(Keys.SPACE).perform()
                        else:
                            self.another_action_kept()
                            self.element('#authors [type=submit]').click()
                        if scripts == SHARED_LATE:
                            # It comes while the browser still takes what
                            # the page does for the visitor's doing.
                            self.gate.let_through(shared_loader(self))
                            self.wait_for('return !!ZU_pageLoader.leave')
                        self.wait_in_page(ACTIVATION_OVER)
                        self.let_the_scripts(scripts)
                        self.gate.wait_for(SENT_TO.lstrip('/'), browser.LOAD_TIMEOUT)
                        self.assertEqual(self.windows(), [SENT_TO + query])
                        self.assertEqual(self.where(HERE), [HERE, 1, 0])
                    finally:
                        self.windows()
                        self.js('window.name = "";')
                        self.new_visitor()
        self.forget_entries('status of 404')

    def open_framed(self, framing, scripts):
        """The visitor's page in a frame of the page FRAMING of the site
        framing serves, its scripts held ("in": but the loader's shared
        part; "refused": all but it), the framing window named
        FRAMING_NAME; the test in the frame."""
        self.driver.get(framing.address() + FRAMING.lstrip('/'))
        self.wait_for(RUNTIME_IN)
        self.js('window.name = arguments[0];', FRAMING_NAME)
        self.gate.forget()
        if scripts == 'in':
            self.gate.hold(FIRST_SCRIPT)
        else:
            self.gate.hold_scripts(shared_loader(self))
        self.js('var f = document.createElement("iframe"); f.name = "visitor";'
                ' f.style.width = "900px"; f.style.height = "700px";'
                ' f.src = arguments[0];'
                ' document.body.insertBefore(f, document.body.firstChild);',
                self.url(HERE.lstrip('/')))
        self.gate.wait_for(FIRST_SCRIPT, browser.LOAD_TIMEOUT)
        self.driver.switch_to.frame(self.element('iframe[name=visitor]'))
        self.wait_for('return !!window.ZU_pageLoader && !!ZU_pageLoader.leave')

    def test_a_form_to_the_page_that_frames_it_leaves_behind_what_was_kept(self):
        # The visitor's page in a frame of another page: its top and its
        # parent are that page, which the form leaves for, as this page
        # with it. Sent once the scripts come, or fail, behind what was done
        # before it, never at once; once the browser no longer takes it for
        # the visitor's doing, even where another site's page (another
        # port) holds it.
        # Every command in the frame would wait for its load.
        self.without_load_waits()
        other_site = ScriptGate(self.upstream)
        self.addCleanup(other_site.close)
        rows = (('to the top window', {'target': '_top'},
                 '<input name="q"><button>Go</button>', 'enter', '?q=tea', self.gate),
                ('to the parent window', {'target': '_parent'},
                 '<input name="q"><button type="submit" name="do" value="go">Go</button>',
                 'button', '?q=tea&do=go', self.gate),
                ('its send button to the top window', {},
                 '<input name="q"><input type="submit" name="do" value="go" formtarget="_top">',
                 'button', '?q=tea&do=go', self.gate),
                ("to the top window, another site's", {'target': '_top'},
                 '<input name="q"><button>Go</button>', 'enter', '?q=tea', other_site),
                ('to the framing window by its name', {'target': FRAMING_NAME},
                 '<input name="q"><button>Go</button>', 'enter', '?q=tea', self.gate))
        for name, attributes, fields, sent_by, query, framing in rows:
            for scripts in SCRIPTS:
                with self.subTest(form=name, scripts=scripts):
                    try:
                        self.open_framed(framing, scripts)
                        self.put_a_form(attributes, fields)
                        self.another_action_kept()
                        if sent_by == 'enter':
                            self.js('document.querySelector("#authors input").focus();')
                            ActionChains(self.driver).send_keys(Keys.ENTER).perform()
                        else:
                            self.element('#authors [type=submit]').click()
                        self.assertEqual(self.js('return ZU_pageLoader.kept.length;'), 2)
                        # Given back once the browser no longer takes it
                        # for the visitor's doing.
                        self.js(ACTIVATION_ENDED)
                        self.wait_in_page(ACTIVATION_OVER)
                        self.driver.switch_to.default_content()
                        self.assertEqual(self.js('return location.pathname;'), FRAMING)
                        if scripts == 'in':
                            self.gate.release()
                        else:
                            self.gate.refuse()
                        self.wait_for('return location.pathname === arguments[0]',
                                      browser.LOAD_TIMEOUT, SENT_TO)
                        self.assertEqual([self.js('return location.href;'),
                                          self.gate.count(SENT_TO.lstrip('/'))],
                                         [self.url(SENT_TO.lstrip('/')) + query, 1])
                    finally:
                        self.driver.switch_to.default_content()
                        self.new_visitor()
        self.forget_entries('status of 404')

    def test_a_link_call_to_the_page_that_frames_it_leaves_behind_what_was_kept(self):
        # A link the program writes to the window's top (its frame target
        # "_top"), on the visitor's page in a frame of another page, after
        # another action kept: the top window leaves for its page once the
        # scripts come, or fail, never at once; once the browser no longer
        # takes it for the visitor's doing, even where another site's page
        # holds it.
        # Every command in the frame would wait for its load.
        self.without_load_waits()
        other_site = ScriptGate(self.upstream)
        self.addCleanup(other_site.close)
        link = ('var a = document.createElement("a"); a.id = "zu-top"; a.href = arguments[0];'
                ' a.textContent = "Contact";'
                ' a.setAttribute("onclick", "return zuOnClick(\'" + arguments[0]'
                ' + "\',{\'targ\':\'" + arguments[1] + "\'})");'
                ' document.body.insertBefore(a, document.body.firstChild);')
        # The top window named as such, or by its name where the page may
        # read it (of its own site).
        rows = ((self.gate, '_top'), (other_site, '_top'), (self.gate, FRAMING_NAME))
        for framing, target in rows:
            for scripts in SCRIPTS:
                with self.subTest(site='the same' if framing is self.gate else 'another',
                                  target=target, scripts=scripts):
                    try:
                        self.open_framed(framing, scripts)
                        self.js(link, self.url(SENT_TO.lstrip('/')), target)
                        self.another_action_kept()
                        self.element('#zu-top').click()
                        self.assertEqual(self.js('return ZU_pageLoader.kept.length;'), 2)
                        self.js(ACTIVATION_ENDED)
                        self.wait_in_page(ACTIVATION_OVER)
                        self.driver.switch_to.default_content()
                        self.assertEqual(self.js('return location.pathname;'), FRAMING)
                        if scripts == 'in':
                            self.gate.release()
                        else:
                            self.gate.refuse()
                        self.wait_for('return location.pathname === arguments[0]',
                                      browser.LOAD_TIMEOUT, SENT_TO)
                        self.assertEqual(self.gate.count(SENT_TO.lstrip('/')), 1)
                    finally:
                        self.driver.switch_to.default_content()
                        self.new_visitor()
        self.forget_entries('status of 404')

    def test_a_link_call_with_the_authors_script_to_the_page_that_frames_it_waits_for_it(self):
        # A link the program writes with its author's script to the window
        # whose page holds the visitor's page in a frame (by "_top", or by
        # that window's name, the page being of its own site), clicked
        # before the loader's shared part has come (it comes late, with
        # the others), once it is in, or where no script comes: the
        # framing window stays
        # until the scripts come or fail, then leaves once for the link's
        # page, the author's script run once before.
        # Every command in the frame would wait for its load.
        self.without_load_waits()
        link = ('var a = document.createElement("a"); a.id = "zu-top"; a.href = arguments[0];'
                ' a.textContent = "Contact";'
                ' a.setAttribute("onclick", "return zuOnClick(\'" + arguments[0]'
                ' + "\',{\'targ\':\'" + arguments[1] + "\',\'js\':function(){'
                'sessionStorage.setItem(\'zuRan\', String(Number('
                'sessionStorage.getItem(\'zuRan\') || 0) + 1));}})");'
                ' document.body.insertBefore(a, document.body.firstChild);')
        ran = 'return sessionStorage.getItem("zuRan");'
        rows = [(target, scripts) for target in ('_top', FRAMING_NAME)
                for scripts in (SHARED_LATE, 'in', 'all refused')]
        for target, scripts in rows:
            with self.subTest(target=target, scripts=scripts):
                try:
                    self.driver.get(self.url(FRAMING.lstrip('/')))
                    self.wait_for(RUNTIME_IN)
                    self.js('window.name = arguments[0];', FRAMING_NAME)
                    self.gate.forget()
                    if scripts == SHARED_LATE:
                        self.gate.hold(shared_loader(self), FIRST_SCRIPT)
                    elif scripts == 'in':
                        self.gate.hold_scripts(shared_loader(self))
                    else:
                        self.gate.hold_scripts()
                    self.js('var f = document.createElement("iframe"); f.name = "visitor";'
                            ' f.style.width = "900px"; f.style.height = "700px";'
                            ' f.src = arguments[0];'
                            ' document.body.insertBefore(f, document.body.firstChild);',
                            self.url(HERE.lstrip('/')))
                    self.gate.wait_for(FIRST_SCRIPT if scripts == 'in' else shared_loader(self),
                                       browser.LOAD_TIMEOUT)
                    self.driver.switch_to.frame(self.element('iframe[name=visitor]'))
                    self.wait_for('return !!window.ZU_pageLoader'
                                  + (' && !!ZU_pageLoader.leave' if scripts == 'in' else ''))
                    self.js(link, self.url(SENT_TO.lstrip('/')), target)
                    self.element('#zu-top').click()
                    self.driver.switch_to.default_content()
                    self.driver.execute_async_script(
                        'var done = arguments[arguments.length - 1];'
                        ' setTimeout(function () { setTimeout(done, 0); }, 0);')
                    self.assertEqual(self.js('return [location.pathname,'
                                             ' sessionStorage.getItem("zuRan")];'),
                                     [FRAMING, None])
                    if scripts == 'all refused':
                        self.gate.refuse()
                    else:
                        self.gate.release()
                    self.wait_for('return location.pathname === arguments[0]',
                                  browser.LOAD_TIMEOUT, SENT_TO)
                    self.wait_for('return document.readyState !== "loading"')
                    self.assertEqual([self.js(ran), self.gate.count(SENT_TO.lstrip('/'))],
                                     ['1', 1])
                finally:
                    self.driver.switch_to.default_content()
                    self.js('window.name = ""; sessionStorage.removeItem("zuRan");')
                    self.new_visitor()
        self.forget_entries('status of 404')

    def test_a_link_call_to_another_window_on_a_page_another_site_frames_opens_at_once(self):
        # The visitor's page in a frame of another site's page, whose
        # window's name this page may not read: a link the program writes
        # with its author's script to a window of another name, clicked
        # before the loader's shared part has come (it comes late, with the
        # others), once it is in, or where no script comes. The window
        # opens at the click, the framing page stays, the author's script
        # runs once, and nothing is thrown for the name not read.
        # Every command in the frame would wait for its load.
        self.without_load_waits()
        other_site = ScriptGate(self.upstream)
        self.addCleanup(other_site.close)
        link = ('var a = document.createElement("a"); a.id = "zu-top"; a.href = arguments[0];'
                ' a.textContent = "Contact";'
                ' a.setAttribute("onclick", "return zuOnClick(\'" + arguments[0]'
                ' + "\',{\'targ\':\'elsewhere\',\'js\':function(){'
                'sessionStorage.setItem(\'zuRan\', String(Number('
                'sessionStorage.getItem(\'zuRan\') || 0) + 1));}})");'
                ' document.body.insertBefore(a, document.body.firstChild);')
        ran = 'return sessionStorage.getItem("zuRan");'
        for scripts in (SHARED_LATE, 'in', 'all refused'):
            with self.subTest(scripts=scripts):
                try:
                    self.driver.get(other_site.address() + FRAMING.lstrip('/'))
                    self.wait_for(RUNTIME_IN)
                    self.js('window.name = arguments[0];', FRAMING_NAME)
                    self.gate.forget()
                    if scripts == SHARED_LATE:
                        self.gate.hold(shared_loader(self), FIRST_SCRIPT)
                    elif scripts == 'in':
                        self.gate.hold_scripts(shared_loader(self))
                    else:
                        self.gate.hold_scripts()
                    self.js('var f = document.createElement("iframe"); f.name = "visitor";'
                            ' f.style.width = "900px"; f.style.height = "700px";'
                            ' f.src = arguments[0];'
                            ' document.body.insertBefore(f, document.body.firstChild);',
                            self.url(HERE.lstrip('/')))
                    self.gate.wait_for(FIRST_SCRIPT if scripts == 'in' else shared_loader(self),
                                       browser.LOAD_TIMEOUT)
                    self.driver.switch_to.frame(self.element('iframe[name=visitor]'))
                    self.wait_for('return !!window.ZU_pageLoader'
                                  + (' && !!ZU_pageLoader.leave' if scripts == 'in' else ''))
                    self.js('sessionStorage.removeItem("zuRan");')
                    self.js(link, self.url(SENT_TO.lstrip('/')))
                    self.element('#zu-top').click()
                    self.wait_for(ACTIVATION_OVER, browser.LOAD_TIMEOUT)
                    self.assertIsNone(self.js(ran))
                    if scripts == 'all refused':
                        self.gate.refuse()
                    else:
                        self.gate.release()
                        self.wait_for(RUNTIME_IN)
                    self.wait_for('return sessionStorage.getItem("zuRan") === "1"')
                    self.driver.execute_async_script(
                        'var done = arguments[arguments.length - 1];'
                        ' setTimeout(function () { setTimeout(done, 0); }, 0);')
                    self.assertEqual(self.js(ran), '1')
                    self.driver.switch_to.default_content()
                    self.assertEqual(self.js('return location.pathname;'), FRAMING)
                    self.assertEqual(self.windows(), [SENT_TO])
                finally:
                    self.driver.switch_to.default_content()
                    self.new_visitor()
        self.forget_entries('status of 404')

