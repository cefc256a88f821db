"""The blogs a comment may go to: the ones the publication listed, read
from one small file that no visitor gets, not from the pages."""

import os
import subprocess
import urllib.error
import urllib.request

from test_blog import BlogSite

LIST = '_.htZuBlogList.php'


class BlogListCase(BlogSite):

    def listed(self):
        """The blogs of the published list, as PHP reads it."""
        result = subprocess.run(
            ['php', '-r', 'echo implode("\\n", array_keys(include $argv[1]));',
             os.path.join(self.site.output, LIST)],
            capture_output=True, text=True, timeout=60, check=True)
        return sorted(result.stdout.split('\n'))

    def rewrite(self, path, text):
        original = open(path, encoding='utf-8').read()
        self.addCleanup(lambda: open(path, 'w', encoding='utf-8').write(original))
        with open(path, 'w', encoding='utf-8') as changed:
            changed.write(text(original))

    def test_the_published_blogs_are_listed(self):
        self.assertEqual(self.listed(), ['news', 'other'])

    def test_only_listed_blogs_take_comments(self):
        self.open('index_en.html')
        # A page changed on the server to link to a blog of its own opens
        # none; a blog the list gains takes comments though no page names
        # it, and one it loses takes none.
        self.rewrite(os.path.join(self.site.output, 'index_en.html'),
                     lambda text: text.replace(
                         '</body>', '<span class="param[blog_id(sneaked)]"></span></body>'))
        self.rewrite(os.path.join(self.site.output, LIST),
                     lambda text: text.replace('"other" => true,', '"listed" => true,'))
        rows = [('sneaked', False), ('other', False), ('listed', True), ('news', True)]
        for blog, accepted in rows:
            with self.subTest(blog=blog):
                self.site.clear_private('limits')
                reply = self.post(blog_id=blog, message='Comment on ' + blog)
                self.assertEqual(reply, {'success': accepted,
                                         'error': '' if accepted else 'Invalid blog'})

    def test_no_list_takes_no_comment(self):
        self.open('index_en.html')
        path = os.path.join(self.site.output, LIST)
        os.rename(path, path + '.aside')
        self.addCleanup(os.rename, path + '.aside', path)
        self.assertEqual(self.post(blog_id='news')['error'], 'Invalid blog')

    def test_the_list_is_served_to_nobody(self):
        for path in (LIST, LIST[1:]):
            with self.subTest(path=path):
                try:
                    with urllib.request.urlopen(self.base + path) as answer:
                        status, body = answer.status, answer.read()
                except urllib.error.HTTPError as error:
                    status, body = error.code, error.read()
                self.assertIn(status, (403, 404))
                self.assertNotIn(b'news', body)


class BlogListThroughRouterCase(BlogListCase):
    router = True
