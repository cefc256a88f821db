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
NOT_SHOWN with the reason."""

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


if __name__ == '__main__':
    unittest.main()
