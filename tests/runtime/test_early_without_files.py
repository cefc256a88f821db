"""What a visitor does while the page's scripts are on their way, where none
of them comes (a blocker that takes every file, the browser's Stop), the
loader's shared part neither: the page's own part gives it back alone, as
the live page does it.

The published every-kind site is served by php-cli behind the tests' gate
(scriptgate.ScriptGate). Enter in a form's line or on its tick box sends
the form by its button and ticks nothing; an article added is in the cart
of the next page whose scripts come."""

import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import browser
import test_early_aimed as aimed
from test_early_clicks import ADD, ALL_GIVEN_BACK, RUNTIME_IN, WaitingPages, shared_loader
from test_early_leaving import CART, SHOP_PAGE, TOGETHER


class EnterWithoutFiles(WaitingPages):
    fixture = 'every_kind'
    publish = True
    server = 'php'
    popups_blocked = True

    open_held = aimed.AimedClicks.open_held
    put_a_form = aimed.AimedClicks.put_a_form
    let_the_scripts = aimed.AimedClicks.let_the_scripts
    turned = aimed.AimedClicks.turned
    open_all_held = aimed.AimedClicks.open_all_held
    opened = aimed.AimedClicks.opened
    went = aimed.AimedClicks.went
    states_of = aimed.AimedClicks.states_of
    assertAsLive = aimed.AimedClicks.assertAsLive

    def enter_on_hit(self):
        self.js('document.getElementById("hit").focus();')
        ActionChains(self.driver).send_keys(Keys.ENTER).perform()

    def enter_as_live(self, fields):
        self.assertAsLive(self.states_of(
            {'class': 'zu-form'}, fields + '<button name="do" value="go">Go</button>',
            self.enter_on_hit, aimed.NO_FILE))

    # Where no file comes, the page's own part gives Enter back as a
    # click on what it was pressed on: the line's Enter is lost, the tick
    # box is ticked. Giving it back as the browser does takes more than
    # the part's bytes hold.
    @unittest.expectedFailure
    def test_enter_in_its_line_sends_it_as_the_live_page_does(self):
        self.enter_as_live('<input id="hit" name="q">')

    @unittest.expectedFailure
    def test_enter_on_its_tick_box_sends_it_and_ticks_nothing_as_the_live_page_does(self):
        self.enter_as_live('<input name="q"><input id="hit" type="checkbox" name="c" value="1">')


class ArticleWithoutFiles(WaitingPages):
    fixture = 'every_kind'
    publish = True
    server = 'php'
    popups_blocked = True

    def test_an_article_added_is_in_the_cart_of_the_next_page(self):
        # The visitor adds the article, then every file fails or he stops
        # the page's load; he goes on to a page whose scripts all come.
        for scripts in (aimed.ALL_REFUSED, aimed.STOPPED):
            with self.subTest(scripts=scripts):
                try:
                    self.gate.hold_scripts()
                    self.driver.get(self.url(SHOP_PAGE))
                    self.gate.wait_for(shared_loader(self), browser.LOAD_TIMEOUT)
                    self.act('pointer', self.element(ADD))
                    if scripts == aimed.STOPPED:
                        self.js('window.stop();')
                    else:
                        self.gate.refuse()
                    self.wait_for(ALL_GIVEN_BACK)
                    self.driver.execute_async_script(aimed.TWO_TURNS)
                    self.gate.release()
                    self.driver.get(self.url(TOGETHER))
                    self.wait_for(RUNTIME_IN)
                    self.driver.execute_async_script(aimed.TWO_TURNS)
                    self.assertEqual(self.js(CART), [['Tea pot', 1]])
                finally:
                    self.new_visitor()
        self.forget_entries('status of 404')
