"""What a visitor clicks in a form while the page's scripts are on their way
is done where he clicked, once, whichever way the scripts go.

The published every-kind site is served by php-cli behind the tests' gate
(scriptgate.ScriptGate). A form is put first on the page and clicked on
what sends nothing (its text, its reset button, the summary of its
details): on the live page that sends nothing and does what it does
there. So it must where the scripts come, where every file but the
loader's shared part fails, and where that part never comes either (a
blocker that takes every file, the browser's Stop while they are on their
way). Its button sends it as the live page sends it: by the button's name
and value, its author's script told, not where a field it requires is
empty. Two things clicked in it one after the other, quicker than a double
click, each do what they do. An article added while the runtime's core is
lost is in the cart of the next page whose scripts come."""

import unittest

import browser
import test_early_forms as forms
from test_early_clicks import (ADD, ALL_GIVEN_BACK, RUNTIME_IN, WaitingPages,
                               shared_loader)
from test_early_leaving import CART, SHOP_PAGE, TOGETHER

# Ways the scripts go once the visitor has clicked, beyond the live page's.
SCRIPTS = ('in', 'refused')
# Every file refused, the loader's shared part too.
ALL_REFUSED = 'all refused, the shared part too'
# The visitor stops the page's load (Stop, Esc) while every file, the
# loader's shared part too, is on its way.
STOPPED = 'stopped before the shared part came'
# Every way, and those where no file comes.
EVERY_WAY = ('live',) + SCRIPTS + (ALL_REFUSED, STOPPED)
NO_FILE = ('live', ALL_REFUSED, STOPPED)
# A form's send input, by its name and value.
SEND_INPUT = '<input id="hit" type="submit" name="do" value="go">'

# Each navigation the page starts, recorded (its address, whether it
# posts) and stopped; what the form shows.
WATCH_NAVIGATIONS = ('window.zuLeft = []; navigation.addEventListener("navigate", function (e) {'
                     ' zuLeft.push([e.destination.url.replace(location.origin, ""),'
                     ' !!e.formData]); e.preventDefault(); });')
STATE = ('var shown = Array.prototype.map.call(document.querySelectorAll("#authors details"),'
         ' function (d) { return d.open; });'
         ' var ticked = Array.prototype.map.call(document.querySelectorAll("#authors'
         ' [type=checkbox]"), function (c) { return c.checked; });'
         ' return [zuLeft, window.zuSent, shown, document.querySelector("#authors input").value,'
         ' ticked];')
# A reset button that shows a drawing of a class, clicked on the drawing.
DRAWN_RESET = ('<button type="reset"><svg id="hit" class="icon" width="24" height="24">'
               '<rect width="24" height="24"></rect></svg></button>')
TWO_TURNS = ('var done = arguments[arguments.length - 1];'
             'setTimeout(function () { setTimeout(done, 0); }, 0);')


class AimedClicks(WaitingPages):
    fixture = 'every_kind'
    publish = True
    server = 'php'
    popups_blocked = True

    open_held = forms.EarlyForms.open_held
    put_a_form = forms.EarlyForms.put_a_form
    let_the_scripts = forms.EarlyForms.let_the_scripts
    turned = forms.EarlyForms.turned

    def open_all_held(self):
        """The visitor's page, every script held, the loader's shared part
        asked for and not come."""
        self.gate.hold_scripts()
        self.driver.get(self.url(forms.HERE.lstrip('/')))
        self.gate.wait_for(shared_loader(self), browser.LOAD_TIMEOUT)

    def opened(self, scripts):
        if scripts == 'live':
            self.open_ready(forms.HERE.lstrip('/'))
        elif scripts in (ALL_REFUSED, STOPPED):
            self.open_all_held()
        else:
            self.open_held(scripts)

    def went(self, scripts):
        if scripts == 'live':
            self.driver.execute_async_script(TWO_TURNS)
        elif scripts == STOPPED:
            self.js('window.stop();')
            self.wait_for(ALL_GIVEN_BACK)
            self.driver.execute_async_script(TWO_TURNS)
        else:
            self.let_the_scripts('refused' if scripts == ALL_REFUSED else scripts)

    def states_of(self, attributes, fields, act, ways=EVERY_WAY):
        states = []
        for scripts in ways:
            with self.subTest(scripts=scripts):
                try:
                    self.opened(scripts)
                    self.put_a_form(attributes, fields)
                    self.js(WATCH_NAVIGATIONS)
                    act()
                    self.went(scripts)
                    states.append((scripts, self.js(STATE)))
                finally:
                    self.new_visitor()
        self.forget_entries('status of 404')
        return states

    def assertAsLive(self, states):
        live = states[0][1]
        self.assertEqual([state for state in states[1:] if state[1] != live], [],
                         'live page: %r' % (live,))

    def test_a_click_on_what_sends_nothing_does_what_it_does_on_the_live_page(self):
        line = '<input name="q">'
        send = '<button name="do" value="go">Go</button>'
        # Each row: the form's attributes and fields, and the ways the
        # scripts go that it is tried with.
        rows = (
            ('its text', {'class': 'zu-form'}, line + '<p id="hit">Ask us</p>' + send,
             EVERY_WAY),
            ('its reset button', {'class': 'zu-form'},
             line + '<button id="hit" type="reset">Clear</button>' + send, EVERY_WAY),
            ('the drawing of a class in its reset button', {'class': 'zu-form'},
             line + DRAWN_RESET + send, ('live',) + SCRIPTS),
            ('the summary of its details', {'class': 'zu-form'},
             line + '<details><summary id="hit">More</summary><p>Tea</p></details>' + send,
             EVERY_WAY),
            ('the summary of its details of a class', {'class': 'zu-form'},
             line + '<details class="more"><summary id="hit">More</summary><p>Tea</p>'
             '</details>' + send, EVERY_WAY),
            ('the summary of its details, the form in a box of a class', {'data-around': 'note'},
             line + '<details><summary id="hit">More</summary><p>Tea</p></details>' + send,
             EVERY_WAY))
        for name, attributes, fields, ways in rows:
            with self.subTest(form=name):
                self.assertAsLive(self.states_of(
                    attributes, fields,
                    lambda: self.act('pointer', self.element('#hit')), ways))

    # Where no file comes, the page's own part gives the click back
    # alone, and a drawing has no click() of its own: making one there
    # takes more than the part's bytes hold, so the form is not reset.
    @unittest.expectedFailure
    def test_a_click_on_a_drawing_in_its_reset_button_resets_it_where_no_file_comes(self):
        self.assertAsLive(self.states_of(
            {'class': 'zu-form'}, '<input name="q">' + DRAWN_RESET,
            lambda: self.act('pointer', self.element('#hit')), NO_FILE))

    def test_a_click_on_its_button_sends_it_as_the_live_page_sends_it(self):
        line = '<input name="q">'
        button = '<button id="hit" name="do" value="go">Go</button>'
        rows = (
            ('its button', line + button, EVERY_WAY),
            ('its button, a field it requires empty', line + '<input name="r" required>' + button,
             EVERY_WAY),
            ('its send input', line + SEND_INPUT, ('live',) + SCRIPTS))
        for name, fields, ways in rows:
            with self.subTest(form=name):
                self.assertAsLive(self.states_of(
                    {'class': 'zu-form'}, fields,
                    lambda: self.act('pointer', self.element('#hit')), ways))

    # Where no file comes, the page's own part sends the form itself, not
    # by the input clicked: without its name and value and its submit
    # event. Clicking the input again takes more than the part's bytes hold.
    @unittest.expectedFailure
    def test_a_click_on_its_send_input_sends_it_as_the_live_page_sends_it(self):
        self.assertAsLive(self.states_of(
            {'class': 'zu-form'}, '<input name="q">' + SEND_INPUT,
            lambda: self.act('pointer', self.element('#hit')), NO_FILE))

    def test_two_clicks_on_two_things_in_a_form_do_both(self):
        # Two things of a form clicked one after the other, quicker than a
        # double click: each does what it does. Two details: the first,
        # opened, moves the second off where it was clicked; a drawing,
        # which has no click() of its own, then a details.
        details = '<details><summary id="two">Cake</summary><p>Lemon</p></details>'
        rows = (
            ('two details', '<details><summary id="one">Tea</summary><p>Green</p></details>'),
            ('a drawing, then a details',
             '<p><svg id="one" class="icon" width="24" height="24">'
             '<rect width="24" height="24"></rect></svg></p>'))
        for name, first in rows:
            with self.subTest(clicked=name):
                self.assertAsLive(self.states_of(
                    {'class': 'zu-form'},
                    '<input name="q">' + first + details + '<button name="do" value="go">Go</button>',
                    lambda: self.act_twice(self.element('#one'), self.element('#two'))))


class ArticleBeforeALostCore(WaitingPages):
    fixture = 'every_kind'
    publish = True
    server = 'php'
    popups_blocked = True

    def test_an_article_added_as_the_core_is_lost_is_in_the_cart_of_the_next_page(self):
        # The core refused, the other files come: the article the visitor
        # added meanwhile is in the cart once he goes on to a page whose
        # scripts all come.
        try:
            self.gate.refuse('quillora_core.js')
            self.open_waiting(SHOP_PAGE)
            self.act('pointer', self.element(ADD))
            self.gate.hold()
            self.wait_for(ALL_GIVEN_BACK)
            self.driver.execute_async_script(TWO_TURNS)
            self.gate.release()
            self.driver.get(self.url(TOGETHER))
            self.wait_for(RUNTIME_IN)
            self.driver.execute_async_script(TWO_TURNS)
            self.assertEqual(self.js(CART), [['Tea pot', 1]])
        finally:
            self.forget_entries('status of 404')
            self.new_visitor()
