"""Every text the published site's scripts can show a visitor is a key of
the site's messages table (or the English text of one, which a script
shows where the site's messages lack it): the table is translated into
every language the program ships, so a text that is no key stays English
on every site. The scripts are read as their languages read them (PHP by
its own tokenizer, JavaScript by a small lexer): their string literals,
those joined by "." or "+" taken as one, and the text and the shown
attributes of the markup they hold, comments left aside.

A text a visitor can be shown is one that reads as words: two or more,
the first capitalised, nothing of code in it; or any capitalised word
of markup. What the scripts write for the owner's logs starts in lower
case; the few other texts of words that no visitor reads are listed in
NOT_SHOWN with the reason.

The pages a generation writes are read too, as a visitor's browser shows
them (their title, the text of their markup, its shown attributes): each
word on a page in one language is the site's own (a text its files hold)
or a message of the table in that language, so that a text the program
writes into pages itself, in English alone, is found on the page of
another language."""

import html.parser
import json
import os
import re
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

import browser

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.normpath(os.path.join(HERE, '..', '..'))

# The folders of the files the published site runs and shows: its library
# (the runtime's scripts, the PHP helpers, the blog, the shop's printed
# order), the scripts the program's floors write from, and each
# component family's scripts.
PUBLISHED = [
    'resources/datas/resources_project',
    'resources/generation',
    'resources/components_forms',
    'resources/components_embedded',
    'resources/model_output',
    'resources/model_resources',
    'resources/model_site',
] + sorted('src/components/%s/scripts' % family
           for family in os.listdir(os.path.join(SOURCE, 'src/components'))
           if os.path.isdir(os.path.join(SOURCE, 'src/components', family, 'scripts')))

# What is published but never shown to a visitor, by path below the
# source tree.
NOT_PUBLISHED_FOR_VISITORS = {
    # The owner's own: the installer of the shop, run from the program,
    # and the administration pages the program opens for him.
    'resources/datas/resources_project/shop_installer': 'the shop installer, run by the owner',
    'resources/datas/resources_project/file_resources/zu-admin': 'the owner\'s administration pages',
    # A sample the owner copies into the shop's settings and edits.
    'resources/datas/resources_project/market_print_form/samples': 'a sample for the owner',
    # Libraries of others, showing no text of their own.
    'resources/datas/resources_project/file_resources/zu_fancybox': 'a library of others',
}

# Texts of words in the published files that no visitor reads, each with
# the reason.
NOT_SHOWN = {
    'Posts cannot be counted': 'a refusal\'s code: each script shows the closed message of its kind',
    'The blog could not be numbered': 'a store\'s failure, answered as "Database error"',
    'The earlier comments could not be taken in': 'a store\'s failure, answered as "Database error"',
    'The blog could not be changed': 'a store\'s failure, answered as "Database error"',
    'Require all denied': 'a rule of the web server\'s',
    'Order allow,deny\nDeny from all': 'a rule of the web server\'s',
    'Shockwave Flash': 'the name of the browser plug-in the page asks for',
    'Site busy': 'a refusal\'s code: each script shows the closed message of its kind',
    'The disk has no room for the comment': 'a store\'s refusal, answered as "Site cannot take comments now"',
    'The blog\'s number does not read': 'a store\'s refusal, answered as "Site cannot take comments now"',
    'A record of the blog does not read': 'a store\'s refusal, answered as "Site cannot take comments now"',
    'The blog\'s head does not read': 'a store\'s refusal, answered as "Site cannot take comments now"',
    'The day of a network does not read': 'a store\'s refusal, answered as "Site cannot take comments now"',
    'The counts of the blog went meanwhile': 'a store\'s transaction that runs again',
    'AND id IN (': 'a part of an SQL query',
    'FOR UPDATE': 'a part of an SQL query',
    'LOCK IN SHARE MODE': 'a part of an SQL query',
}

PHP_TEXTS = r'''<?php
// Every text of a PHP file: its string literals (adjacent ones joined by
// "." taken as one) and its inline markup, with their lines, as JSON.
$tokens = token_get_all(file_get_contents($argv[1]));
$out = array();
$pending = null;
$joinable = false;
function zuTestLiteral($text)
{
    if ($text[0] == "'")
        return str_replace(array("\\\\", "\\'"), array("\\", "'"), substr($text, 1, -1));
    return stripcslashes(substr($text, 1, -1));
}
foreach ($tokens as $token) {
    if (!is_array($token)) {
        if ($token === '.' && $pending !== null) { $joinable = true; continue; }
        if ($pending !== null) { $out[] = $pending; $pending = null; }
        $joinable = false;
        continue;
    }
    list($kind, $text, $line) = $token;
    if ($kind == T_WHITESPACE || $kind == T_COMMENT || $kind == T_DOC_COMMENT)
        continue;
    if ($kind == T_CONSTANT_ENCAPSED_STRING || $kind == T_ENCAPSED_AND_WHITESPACE) {
        $value = $kind == T_CONSTANT_ENCAPSED_STRING ? zuTestLiteral($text) : stripcslashes($text);
        if ($pending !== null && $joinable) {
            $pending[1] .= $value;
        } else {
            if ($pending !== null) $out[] = $pending;
            $pending = array($line, $value);
        }
        $joinable = false;
        continue;
    }
    if ($pending !== null) { $out[] = $pending; $pending = null; }
    $joinable = false;
    if ($kind == T_INLINE_HTML)
        $out[] = array($line, $text);
}
if ($pending !== null) $out[] = $pending;
echo json_encode($out, JSON_INVALID_UTF8_SUBSTITUTE);
'''

REGEX_BEFORE = set('(,=:[!&|?{};+-*%<>~^') | {'+str'}
KEYWORDS_BEFORE_REGEX = {'return', 'typeof', 'case', 'do', 'else', 'in', 'instanceof', 'new',
                         'delete', 'void', 'throw'}
IDENTIFIER = re.compile(r'[A-Za-z_$][\w$]*')
NUMBER = re.compile(r'\d[\w.]*')


def script_texts(text):
    """(line, text) of every string and template literal of a script, those
    joined by "+" taken as one; comments and regular expressions left aside."""
    out = []
    i, n, line = 0, len(text), 1
    last = ''
    while i < n:
        c = text[i]
        if c == '\n':
            line += 1
            i += 1
        elif c in ' \t\r':
            i += 1
        elif text.startswith('//', i):
            end = text.find('\n', i)
            i = n if end < 0 else end
        elif text.startswith('/*', i):
            end = text.find('*/', i + 2)
            end = n if end < 0 else end + 2
            line += text.count('\n', i, end)
            i = end
        elif c in '\'"`':
            j, value, start = i + 1, [], line
            while j < n and text[j] != c:
                if text[j] == '\\' and j + 1 < n:
                    value.append({'n': '\n', 't': '\t'}.get(text[j + 1], text[j + 1]))
                    line += text[j + 1] == '\n'
                    j += 2
                    continue
                if c == '`' and text.startswith('${', j):
                    depth, j = 1, j + 2
                    while j < n and depth:
                        depth += {'{': 1, '}': -1}.get(text[j], 0)
                        j += 1
                    value.append('\x00')
                    continue
                if text[j] == '\n':
                    if c != '`':
                        break
                    line += 1
                value.append(text[j])
                j += 1
            literal = ''.join(value)
            if last == '+str' and out:
                out[-1] = (out[-1][0], out[-1][1] + literal)
            else:
                out.extend((start, part) for part in literal.split('\x00'))
            i, last = j + 1, 'str'
        elif c == '/' and (last == '' or last in REGEX_BEFORE
                           or last[3:] in KEYWORDS_BEFORE_REGEX and last.startswith('id:')):
            j, in_class = i + 1, False
            while j < n and text[j] != '\n':
                if text[j] == '\\':
                    j += 2
                    continue
                if text[j] == '[':
                    in_class = True
                elif text[j] == ']':
                    in_class = False
                elif text[j] == '/' and not in_class:
                    break
                j += 1
            j += 1
            while j < n and text[j].isalnum():
                j += 1
            i, last = j, 'str'
        elif IDENTIFIER.match(text, i):
            match = IDENTIFIER.match(text, i)
            i, last = match.end(), 'id:' + match.group(0)
        elif NUMBER.match(text, i):
            i, last = NUMBER.match(text, i).end(), 'num'
        else:
            if c == '+' and last == 'str' and not text.startswith('++', i) \
                    and not text.startswith('+=', i):
                last = '+str'
            else:
                last = c
            i += 1
    return out


def php_texts(path):
    with tempfile.NamedTemporaryFile('w', suffix='.php', delete=False) as reader:
        reader.write(PHP_TEXTS)
    try:
        result = subprocess.run(['php', reader.name, path], capture_output=True, text=True,
                                timeout=60, check=True)
    finally:
        os.unlink(reader.name)
    return [tuple(item) for item in json.loads(result.stdout)]


TAG = re.compile(r'<(/?)([A-Za-z][\w-]*)?([^<>]*)>')
SHOWN_ATTRIBUTE = re.compile(r'\b(?:value|title|alt|placeholder|aria-label)\s*=\s*"([^"<>]*)"')
WORD = re.compile(r'[^\W\d_]{2,}')
CODE = re.compile(r'[{};$=\\<>|]|^[#.@]|://|\(\)')
# A header line of an answer or a mail ("Cache-Control: no-store").
HEADER = re.compile(r'^(?:(?:[A-Z][a-z]*-)+[A-Za-z]+|Pragma|Expires|Location):\s')
SQL = re.compile(r'^(SELECT|INSERT|UPDATE|DELETE|CREATE|ALTER|DROP|ORDER BY|WHERE)\b')


def markup_parts(value):
    """The texts a visitor reads of a literal: the literal itself, or, for
    markup, its text between the tags, its script and style left aside,
    with its shown attributes."""
    if not TAG.search(value):
        return [value], []
    texts, attributes = [], []
    skipping = None
    position = 0
    for tag in TAG.finditer(value):
        if skipping is None:
            texts.append(value[position:tag.start()])
        name = (tag.group(2) or '').lower()
        if tag.group(1) == '' and name in ('script', 'style'):
            skipping = name
        elif tag.group(1) == '/' and name == skipping:
            skipping = None
        attributes.extend(SHOWN_ATTRIBUTE.findall(tag.group(3) or ''))
        position = tag.end()
    if skipping is None:
        texts.append(value[position:])
    return texts, attributes


def reads_as_words(text, markup):
    text = text.strip()
    words = WORD.findall(text)
    if not words or CODE.search(text) or HEADER.match(text) or SQL.match(text) \
            or not text[0].isupper():
        return False
    return markup or (len(words) >= 2 and ' ' in text)


def visitor_texts(path):
    """(line, text) of what the file can show a visitor."""
    if path.endswith('.php'):
        items = php_texts(path)
    else:
        with open(path, encoding='utf-8') as source:
            content = source.read()
        items = script_texts(content) if path.endswith('.js') else [(1, content)]
    found = []
    for line, value in items:
        texts, attributes = markup_parts(value)
        markup = len(texts) > 1 or bool(attributes)
        for text in texts + attributes:
            # "$$NAME" and "@NAME@" are the program's places, no text.
            text = re.sub(r'\$\$\w+|@\w+@', '', text).strip()
            if reads_as_words(text, markup):
                found.append((line, text))
    return found


def message_keys():
    """The keys of the site's messages table with their English texts, as
    the build writes the reference of its translations."""
    build = os.path.dirname(os.path.dirname(os.path.dirname(browser.runtime_site_tool())))
    reference = os.path.join(build, 'datas', 'languages', 'references', 'web_en.ts')
    keys = set()
    for context in ElementTree.parse(reference).getroot().iter('context'):
        if context.findtext('name') != 'WebCommonMessages':
            continue
        for message in context.iter('message'):
            # The table's keys are the sources with their line feeds made
            # spaces.
            keys.add((message.findtext('source') or '').replace('\n', ' '))
            keys.add(message.findtext('translation') or '')
    keys.discard('')
    return keys


def published_files(root=SOURCE, folders=None):
    for folder in folders if folders is not None else PUBLISHED:
        for path, subfolders, names in os.walk(os.path.join(root, folder)):
            relative = os.path.relpath(path, root)
            if any(relative == skipped or relative.startswith(skipped + os.sep)
                   for skipped in NOT_PUBLISHED_FOR_VISITORS):
                subfolders[:] = []
                continue
            for name in sorted(names):
                if name.endswith(('.php', '.js', '.html')) and not name.startswith('jquery'):
                    yield os.path.join(path, name)


def untranslated(files, keys):
    """"file:line: text" of each text of files a visitor can read that is no key."""
    wrong = []
    for path in files:
        for line, text in visitor_texts(path):
            if text not in keys and text not in NOT_SHOWN:
                wrong.append('%s:%d: %r' % (os.path.relpath(path, SOURCE), line, text))
    return wrong


class PageTexts(html.parser.HTMLParser):
    """What a visitor reads of a generated page: its title, the text of its
    markup outside scripts and styles, and its shown attributes."""

    SHOWN = {'title', 'alt', 'value', 'placeholder', 'aria-label'}

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.texts = []
        self.skipped = 0

    def handle_starttag(self, tag, attributes):
        if tag in ('script', 'style'):
            self.skipped += 1
        for name, value in attributes:
            # The value of a control that is no button is the visitor's.
            if name in self.SHOWN and value and not (
                    name == 'value' and tag == 'input'
                    and dict(attributes).get('type') not in ('submit', 'button', 'reset')):
                self.texts.append(value)

    def handle_endtag(self, tag):
        if tag in ('script', 'style') and self.skipped:
            self.skipped -= 1

    def handle_data(self, data):
        if not self.skipped and data.strip():
            self.texts.append(data)


# The names the pages write that are the same in every language.
NAMES = {
    'YouTube': 'the video service, the title of its player',
}


def plain(text):
    """The text with each run of blanks (no-break spaces too) one space."""
    return ' '.join(text.split())


def generated_page_texts(path):
    reader = PageTexts()
    with open(path, encoding='utf-8', errors='replace') as page:
        reader.feed(page.read())
    reader.close()
    return [plain(text) for text in reader.texts]


def site_texts(root):
    """Every text the site's own files hold (its pages, its site file, its
    shop settings): attribute values and element texts, the markup they
    hold split into its texts."""
    found = set()
    for path, subfolders, names in os.walk(root):
        # The generated site and its preview are no file of the owner's.
        subfolders[:] = [name for name in subfolders if not name.startswith('$')]
        for name in names:
            if not name.endswith(('.wpml', '.wtml', '.xml')):
                continue
            for element in ElementTree.parse(os.path.join(path, name)).getroot().iter():
                for value in list(element.attrib.values()) + [element.text or '']:
                    # Lists are stored joined by ";", choices by ","; a
                    # label's "%" stands for a count.
                    for part in [value] + re.split('[;,%]', value):
                        for piece in TAG.split(part):
                            if plain(piece):
                                found.add(plain(piece))
    return found


def message_texts(language):
    """The texts of the messages table in language, each cut at its places
    ("%1"), as the shipped translations (the built English reference for
    English) give them."""
    if language == 'en':
        build = os.path.dirname(os.path.dirname(os.path.dirname(browser.runtime_site_tool())))
        path = os.path.join(build, 'datas', 'languages', 'references', 'web_en.ts')
    else:
        path = os.path.join(SOURCE, 'resources', 'translations', 'web_%s.ts' % language)
    texts = set()
    for context in ElementTree.parse(path).getroot().iter('context'):
        for message in context.iter('message'):
            for piece in re.split(r'%\d|%', message.findtext('translation') or ''):
                if plain(piece):
                    texts.add(plain(piece))
    return texts


def language_pages(output, language, languages):
    """The generated pages of the copy in language: those of the first
    language have no language in their names, the others end with theirs."""
    others = [code for code in languages[1:]]
    pages = []
    for name in sorted(os.listdir(output)):
        if not name.endswith('.html'):
            continue
        suffix = next((code for code in others if name.endswith('_%s.html' % code)), None)
        if suffix == language or (suffix is None and language == languages[0]):
            pages.append(os.path.join(output, name))
    return pages


def foreign_texts(output, language, languages):
    """"page: text" of each text a visitor reads on the copy in language of
    the site generated into output that holds a word neither the site's own
    (its files lie around output) nor a message of that language."""
    known = sorted(site_texts(os.path.dirname(os.path.normpath(output)))
                   | message_texts(language) | set(NAMES), key=len, reverse=True)
    wrong = []
    for page in language_pages(output, language, languages):
        for text in generated_page_texts(page):
            rest = text
            for piece in known:
                if piece in rest:
                    rest = rest.replace(piece, ' ')
            if WORD.search(rest):
                wrong.append('%s: %r' % (os.path.basename(page), text))
    return wrong


class TestVisitorTexts(unittest.TestCase):

    def test_every_text_a_visitor_reads_is_a_message_key(self):
        keys = message_keys()
        self.assertGreater(len(keys), 300)
        files = list(published_files())
        self.assertGreater(len(files), 30)
        wrong = untranslated(files, keys)
        self.assertEqual(wrong, [], 'texts a visitor reads in English on every site '
                         '(make each a key of the messages table, translated in every '
                         'web_*.ts):\n' + '\n'.join(wrong))

    def test_an_english_answer_is_found(self):
        # A new answer written in English alone, in each kind of file, and
        # what no visitor reads beside it.
        keys = {'Invalid email', 'Back to the form', 'Your message has been sent'}
        with tempfile.TemporaryDirectory() as folder:
            files = {
                'answer.php': "<?php\n// Please wait: not shown\nzuSetError('Invalid email');\n"
                              "zuSetError('Invalid post' . 'code given');\n"
                              "zu_log('refused: no country');\n"
                              "header('Cache-Control: no-store');\n"
                              "echo '<p class=\"x\">' . $text . '</p><a href=\"./\">Go back now</a>';\n"
                              "?>\n<p>Your message has been sent</p>\n<p>Thank you</p>\n",
                'page.js': "/* Please wait, in a comment */\n"
                           "var re = /Not a text/g;\n"
                           "ZU_dialogs.message('', Translator.tr('Back to the form'));\n"
                           "alert('Please wait ' + 'a moment');\n"
                           "box.innerHTML = '<button title=\"Close the box\">x</button>';\n",
                'form.html': '<input type="submit" value="Pay now">\n<p>$$MAIN_TITLE</p>\n',
            }
            for name, text in files.items():
                with open(os.path.join(folder, name), 'w', encoding='utf-8') as out:
                    out.write(text)
            found = untranslated(published_files(folder, ['.']), keys)
        found = sorted(entry.split(': ', 1)[1] for entry in found)
        self.assertEqual(found, sorted(["'Close the box'", "'Go back now'", "'Invalid postcode given'",
                                        "'Pay now'", "'Please wait a moment'", "'Thank you'"]))


class TestGeneratedPages(unittest.TestCase):
    """The pages of the site with a component of every kind, French first
    and English second (everykindfixture.cpp), as a generation writes
    them."""

    @classmethod
    def setUpClass(cls):
        cls.site = browser.Site('every_kind', publish=True)

    @classmethod
    def tearDownClass(cls):
        cls.site.close()

    def test_every_word_is_the_site_s_or_a_message(self):
        for language in ('fr', 'en'):
            with self.subTest(language=language):
                self.assertGreater(len(language_pages(self.site.output, language,
                                                      ['fr', 'en'])), 10)
                wrong = foreign_texts(self.site.output, language, ['fr', 'en'])
                self.assertEqual(wrong, [], 'texts the program writes into the pages that are '
                                 'no message of the language (make each a key of the messages '
                                 'table, translated in every web_*.ts):\n' + '\n'.join(wrong))

    def test_an_english_word_on_a_french_page_is_found(self):
        # A page of the site's and one the program wrote an English text
        # into, beside the site's own texts and the messages.
        with tempfile.TemporaryDirectory() as root:
            os.mkdir(os.path.join(root, 'web_pages'))
            with open(os.path.join(root, 'web_pages', 'index.wpml'), 'w', encoding='utf-8') as page:
                page.write('<web_page><text val="&lt;zu_text_04&gt;&lt;f=Sans s=12 &gt;Nos pains"/>'
                           '<label val="Chaises;Tables"/></web_page>')
            output = os.path.join(root, '$distant')
            os.mkdir(output)
            with open(os.path.join(output, 'index.html'), 'w', encoding='utf-8') as page:
                page.write('<html><head><title>Nos pains</title><script>var a = "Not shown";'
                           '</script></head><body><p>Tables</p><p>Ajouter au panier</p><p>5,00 \u20ac'
                           '</p><audio>Your browser does not support the audio tag.</audio>'
                           '<img alt="Open image in a window"><input type="text" value="Typed">'
                           '</body></html>')
            wrong = foreign_texts(output, 'fr', ['fr', 'en'])
        self.assertEqual(wrong, ["index.html: 'Your browser does not support the audio tag.'",
                                 "index.html: 'Open image in a window'"])


if __name__ == '__main__':
    unittest.main()
