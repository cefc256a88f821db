"""A protected page whose runtime's core is lost (a lost connection, a
blocker) stays as one without scripts: its password form throws
nothing."""

from test_early_clicks import ALL_GIVEN_BACK, WaitingPages

TWO_TURNS = ('var done = arguments[arguments.length - 1];'
             'setTimeout(function () { setTimeout(done, 0); }, 0);')


class ProtectedPageWithoutItsCore(WaitingPages):
    fixture = 'protected'

    def test_its_password_form_throws_nothing(self):
        # Every SEVERE console entry but the refused file's fails the test.
        try:
            self.gate.refuse('quillora_core.js')
            self.driver.get(self.url('index.html'))
            self.wait_for(ALL_GIVEN_BACK)
            self.wait_for('return typeof ZU_password === "object"')
            self.driver.execute_async_script(TWO_TURNS)
            self.assertFalse(self.js('return typeof ZU_param === "function"'))
        finally:
            self.forget_entries('status of 404')
            # The author's own head code, which calls the core unguarded;
            # the page's own code throws nothing.
            self.forget_entries('ZU_onStart is not defined')
            self.new_visitor()
