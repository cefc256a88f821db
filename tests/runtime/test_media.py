"""Sounds and videos of generated pages, played without Flash: the sound's
designed bar, the player video, online videos, and Flash movies left to
SWFObject."""

import unittest

import browser

AUDIO = 'document.querySelector("#flash-comp-%s audio")'


class MediaTestCase(browser.BrowserTestCase):
    fixture = 'media'

    def audio(self, sound, expression):
        return self.js('var audio = %s; return audio.%s;' % (AUDIO % sound, expression))

    def wait_audio(self, sound, condition):
        self.wait_for('var audio = %s; return !!audio && (%s);' % (AUDIO % sound, condition))

    def open_sound_page(self, page):
        self.open(page)
        self.wait_for('return !!document.querySelector(".zu-media-bar")')


class TestSoundBar(MediaTestCase):

    def test_bar_replaces_the_audio_controls(self):
        self.open_sound_page('index.html')
        self.assertFalse(self.audio('sound', 'hasAttribute("controls")'))
        bar = self.element('#flash-comp-sound .zu-media-bar')
        box = self.js('var r = arguments[0].getBoundingClientRect();'
                      'return [Math.round(r.left), Math.round(r.top), r.width, r.height];', bar)
        self.assertEqual(box[2:], [300, 30])
        for part in ('back', 'play', 'separator', 'progress', 'speaker', 'ramp'):
            self.assertEqual(len(bar.find_elements('css selector', '.zu-media-' + part)), 1, part)

        # The background: the second colour just under the border, the first
        # one over the lower half.
        _, _, pixel = browser.png_pixels(self.driver.get_screenshot_as_png())
        left, top = box[0], box[1]
        x = left + 150
        self.assertColour(pixel(x, top), (0x33, 0x33, 0x33))
        self.assertColour(pixel(x, top + 1), (0xcc, 0xcc, 0xcc), 16)
        # (Below the progress bar, which runs across the middle.)
        for y in (top + 20, top + 24, top + 27):
            self.assertColour(pixel(x, y), (0, 0, 0))

    def assertColour(self, actual, expected, tolerance=8):
        for a, e in zip(actual, expected):
            self.assertLessEqual(abs(a - e), tolerance, '%s instead of %s' % (actual, expected))

    def test_buttons_drive_the_sound(self):
        self.open_sound_page('index.html')
        self.wait_audio('sound', 'audio.readyState >= 1')
        play = self.element('#flash-comp-sound .zu-media-play')
        play.click()
        self.wait_audio('sound', '!audio.paused && audio.currentTime > 0.3')
        self.assertEqual(self.element('#flash-comp-sound .zu-media-bar').get_attribute('data-state'),
                         'playing')
        play.click()
        self.wait_audio('sound', 'audio.paused')
        self.assertEqual(self.element('#flash-comp-sound .zu-media-bar').get_attribute('data-state'),
                         'paused')
        self.element('#flash-comp-sound .zu-media-back').click()
        self.assertEqual(self.audio('sound', 'currentTime'), 0)

        self.element('#flash-comp-sound .zu-media-ramp').click()
        self.assertAlmostEqual(self.audio('sound', 'volume'), 0.5, delta=0.05)

    def test_progress_bar_seeks(self):
        self.open_sound_page('index.html')
        self.wait_audio('sound', 'audio.duration > 2')
        zone = self.element('#flash-comp-sound .zu-media-progress')
        width = self.js('return arguments[0].getBoundingClientRect().width', zone)
        duration = self.audio('sound', 'duration')
        # A click in the middle.
        browser.ActionChains(self.driver).move_to_element(zone).click().perform()
        self.assertAlmostEqual(self.audio('sound', 'currentTime'), duration / 2, delta=0.15)
        # A drag from a quarter to three quarters.
        browser.ActionChains(self.driver) \
            .move_to_element_with_offset(zone, -width / 4, 0).click_and_hold() \
            .move_to_element_with_offset(zone, width / 4, 0).release().perform()
        self.assertAlmostEqual(self.audio('sound', 'currentTime'), duration * 0.75, delta=0.15)

    def test_icon_colour_under_the_pointer(self):
        self.open_sound_page('index.html')
        colour = 'return getComputedStyle(document.querySelectorAll(' \
                 '"#flash-comp-sound .zu-media-play stop")[1]).stopColor'
        self.assertEqual(self.js(colour), 'rgb(255, 255, 255)')
        self.hover(self.element('#flash-comp-sound .zu-media-play'))
        self.assertEqual(self.js(colour), 'rgb(136, 142, 161)')
        self.leave()
        self.assertEqual(self.js(colour), 'rgb(255, 255, 255)')

    def test_settings(self):
        self.open_sound_page('trelm_settings.html')
        # sound, what its player shows or does
        rows = [
            ('volume', 'Math.abs(audio.volume - 0.4) < 1e-6 && audio.paused', True),
            ('loop', 'audio.loop && !audio.paused && audio.currentTime > 0', True),
            ('novolume', 'audio.volume === 1', True),
            ('hidden', '!audio.paused && audio.currentTime > 0', False),
        ]
        for sound, condition, bar in rows:
            with self.subTest(sound=sound):
                self.wait_audio(sound, condition)
                self.assertFalse(self.audio(sound, 'hasAttribute("controls")'))
                bars = self.driver.find_elements('css selector',
                                                 '#flash-comp-%s .zu-media-bar' % sound)
                self.assertEqual(len(bars), 1 if bar else 0)
        self.assertEqual(self.element('#flash-comp-loop .zu-media-bar').get_attribute('data-state'),
                         'playing')
        for part in ('speaker', 'ramp'):
            self.assertEqual(self.driver.find_elements(
                'css selector', '#flash-comp-novolume .zu-media-' + part), [])
        # Without the volume control the progress bar runs to the bar's end.
        self.assertGreater(
            self.js('return document.querySelector("#flash-comp-novolume .zu-media-progress")'
                    '.getBoundingClientRect().width'),
            self.js('return document.querySelector("#flash-comp-volume .zu-media-progress")'
                    '.getBoundingClientRect().width') + 30)


class TestVideos(MediaTestCase):

    def test_player_video_plays_the_site_file(self):
        self.open('trelm_videos.html')
        self.wait_for('var v = document.querySelector("#flash-comp-webm video");'
                      'return !!v && v.duration > 0')
        video = self.element('#flash-comp-webm video')
        self.assertEqual(self.js('return arguments[0].src', video), self.url('resources/trelmatic_files/clip.webm'))
        self.assertAlmostEqual(self.js('return arguments[0].volume', video), 0.5)
        self.assertTrue(self.js('return arguments[0].controls', video))
        self.assertFalse(self.js('return arguments[0].loop || arguments[0].autoplay', video))
        # No full screen unless the component allows it.
        self.assertIn('nofullscreen', video.get_attribute('controlsList'))
        box = self.js('var r = arguments[0].getBoundingClientRect(); return [r.width, r.height]',
                      video)
        self.assertEqual(box, [321, 241])

    def test_player_video_options(self):
        self.open('trelm_videos.html')
        self.wait_for('var v = document.querySelector("#flash-comp-options video");'
                      'return !!v && !v.paused && v.currentTime > 0')
        video = self.element('#flash-comp-options video')
        self.assertTrue(self.js('return arguments[0].loop', video))
        # Twice the percent reaches the player, which takes 200 as full.
        self.assertAlmostEqual(self.js('return arguments[0].volume', video), 0.8)
        self.assertFalse(video.get_attribute('controlsList'))

    def test_unplayable_file_offers_a_link(self):
        self.open('trelm_videos.html')
        self.wait_for('return !!document.querySelector("#flash-comp-flv a")')
        self.assertEqual(self.driver.find_elements('css selector', '#flash-comp-flv video'), [])
        link = self.element('#flash-comp-flv a')
        self.assertEqual(link.get_attribute('href'), self.url('resources/trelmatic_files/clip.flv'))
        # The site's message, in the page's language.
        self.assertEqual(link.text, self.js('return Translator.tr("Open url in your browser")'))
        self.assertTrue(self.js('return Translator.m_messages.hasOwnProperty('
                                '"Open url in your browser")'))

    def test_online_video_becomes_the_service_player(self):
        self.open('trelm_videos.html')
        self.wait_for('return !!document.querySelector(".zu-video iframe")')
        self.assertEqual(self.driver.find_elements('css selector', '.zu-video object'), [])
        self.assertEqual(self.element('.zu-video iframe').get_attribute('src'),
                         'https://www.youtube.com/embed/aB3_x-9Yz')


class TestFlashMovie(MediaTestCase):

    def test_flash_movie_is_left_to_swfobject(self):
        self.open_sound_page('trelm_flash.html')
        box = self.element('#flash-comp-movie')
        self.assertEqual(box.tag_name, 'div')
        self.assertEqual(self.js('return arguments[0].children.length', box), 0)
        self.assertEqual(self.computed(box, 'visibility'), 'visible')
        # The sound on the same page still gets its bar.
        self.assertEqual(len(self.driver.find_elements(
            'css selector', '#flash-comp-sound .zu-media-bar')), 1)


class TestMediaScript(MediaTestCase):
    """The media script's readings of the players' option texts."""

    def test_options_and_service_addresses(self):
        self.open_sound_page('index.html')
        options = self.js('return QuilloraMedia.parseOptions('
                          '"nav_col_separator=rgba(51,51,51,0.5),is_visible=0,navbar_height=20,")')
        self.assertEqual(options, {'nav_col_separator': 'rgba(51,51,51,0.5)',
                                   'is_visible': '0', 'navbar_height': '20'})
        rows = [
            ('https://www.youtube.com/v/abc', 'https://www.youtube.com/embed/abc'),
            ('http://www.dailymotion.com/swf/x7tgad0', 'https://www.dailymotion.com/embed/video/x7tgad0'),
            ('https://www.youtube.com/v/a"b', ''),
            ('https://www.example.com/v/abc', ''),
            ('https://www.dailymotion.com/v/abc', ''),
        ]
        for movie, expected in rows:
            with self.subTest(movie=movie):
                self.assertEqual(self.js('return QuilloraMedia.embedAddress(arguments[0])', movie),
                                 expected)


if __name__ == '__main__':
    unittest.main()
