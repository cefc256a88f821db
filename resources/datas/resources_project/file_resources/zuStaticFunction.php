<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
// PHP's own warnings name the site's folders: never part of an answer.
if (function_exists('ini_set')) ini_set('display_errors', '0');
// The header line to append for one standard mail header. A name or value
// holding a line break would start a header of its own: it adds nothing.
function zuAddToMailHeader($name, $value, $reply_to)
{
    if ((strpbrk($name, "\r\n") !== false) || (strpbrk($value, "\r\n") !== false))
        return "";
    if ((strlen($name) == 0) || (strlen($value) == 0))
        return "";
    return $name . ":" . $value . "\r\n";
}

// text as a mail header takes it: as it stands when it is printable ASCII,
// else as encoded words of UTF-8 (RFC 2047), which mail programs show as
// the text. Each word, cut between characters, stays within a line's
// length beside its header's name; the words go on folded lines. ASCII
// holding "=?" goes encoded too: mail programs would show what looks like
// an encoded word decoded, not as it was typed.
function zuMailHeaderText($text)
{
    $text = (string)$text;
    if (!preg_match('/[^\x20-\x7e]/', $text) && strpos($text, '=?') === false) {
        $folded = zuMailFoldedText($text);
        if ($folded !== null)
            return $folded;
    }
    return zuMailEncodedWords($text);
}

// text as encoded words of UTF-8 (RFC 2047) on folded lines, each cut
// between characters and within a line's length beside its header's name.
function zuMailEncodedWords($text)
{
    $characters = preg_split('//u', $text, -1, PREG_SPLIT_NO_EMPTY);
    if (!is_array($characters))
        $characters = str_split($text);
    // 36 bytes make 48 characters of base64: with its frame, 60.
    $chunks = array('');
    foreach ($characters as $character) {
        if (strlen($chunks[count($chunks) - 1] . $character) > 36)
            $chunks[] = '';
        $chunks[count($chunks) - 1] .= $character;
    }
    $words = array();
    foreach ($chunks as $chunk)
        $words[] = '=?UTF-8?B?' . base64_encode($chunk) . '?=';
    return implode("\r\n ", $words);
}

// Printable ASCII text as it stands when it is short, else folded: a line
// break put before a blank, which mail programs take out again, so that
// every line stays within a line's length beside its header's name (60
// bytes leave 18 for the name). null where a word is too long for a line
// of its own (the caller encodes the text, whose words it may cut
// anywhere).
function zuMailFoldedText($text)
{
    if (strlen($text) <= 60)
        return $text;
    $lines = array();
    $line = null;
    foreach (explode(' ', $text) as $word) {
        if (strlen($word) > 60)
            return null;
        if ($line === null)
            $line = $word;
        // A folded line never holds blanks alone: an empty word (one of
        // two blanks in a row) stays on its line.
        elseif ($word !== '' && strlen($line) + 1 + strlen($word) > 60) {
            $lines[] = $line;
            $line = ' ' . $word;
        } else
            $line .= ' ' . $word;
    }
    $lines[] = $line;
    // Blanks in a row that no line could hold: encoded as well.
    foreach ($lines as $line) {
        if (strlen($line) > 76)
            return null;
    }
    return implode("\r\n", $lines);
}

// A mail's text as mail servers take it: every line within the 998 bytes
// a mail line may hold, which they would cut or refuse. A text whose lines
// all keep within them goes as it stands (8bit); any other goes
// quoted-printable (lines of 76 bytes, none cutting a character, which
// mail programs join again). Returns the text and its transfer encoding.
function zuMailBody($text)
{
    $text = (string)$text;
    foreach (preg_split('/\r\n|\r|\n/', $text) as $line) {
        if (strlen($line) <= 998)
            continue;
        $encoded = quoted_printable_encode(preg_replace('/\r\n|\r|\n/', "\r\n", $text));
        // A blank that ends the text would end its last line, where mail
        // programs take it for one a server added: encoded too.
        $last = substr($encoded, -1);
        if ($last === ' ' || $last === "\t") {
            $encoded = substr($encoded, 0, -1);
            $break = strrpos($encoded, "\n");
            if (strlen($encoded) - ($break === false ? 0 : $break + 1) > 73)
                $encoded .= "=\r\n";
            $encoded .= $last === ' ' ? '=20' : '=09';
        }
        return array($encoded, 'quoted-printable');
    }
    // A CR alone (a forged post, an old Mac's line break) is a line break
    // to the reader, and mail servers refuse or alter it as it stands.
    return array(preg_replace('/\r(?!\n)/', "\n", $text), '8bit');
}

// Header lines with the mail's own content headers: UTF-8 text in the
// transfer encoding its body went in. The web space's lines of the same
// names (and their folded lines) go: a mail has one of each.
function zuMailContentHeaders($headers, $encoding)
{
    $result = '';
    $dropped = false;
    foreach (preg_split('/\r\n|\n/', (string)$headers) as $line) {
        if ($line === '')
            continue;
        if ($line[0] === ' ' || $line[0] === "\t") {
            if (!$dropped)
                $result .= $line . "\r\n";
            continue;
        }
        $dropped = preg_match('/^\s*(mime-version|content-type|content-transfer-encoding)\s*:/i', $line) === 1;
        if (!$dropped)
            $result .= $line . "\r\n";
    }
    return $result . "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\n"
        . 'Content-Transfer-Encoding: ' . $encoding . "\r\n";
}

// The addresses of an address header's value, each as (name, address,
// whether it stood in "<...>"): the commas outside quotes and "<...>" part
// them, and a part that is no address (the "Smith" of "Smith, John
// <j@example.com>") belongs to the name of the next. null for a value that
// is no such list, which goes as it stands.
function zuMailAddressList($value)
{
    $parts = array('');
    $quoted = false;
    $angle = false;
    $length = strlen($value);
    for ($i = 0; $i < $length; ++$i) {
        $character = $value[$i];
        if ($quoted && $character === '\\' && $i + 1 < $length) {
            $parts[count($parts) - 1] .= $character . $value[++$i];
            continue;
        }
        if ($character === '"' && !$angle)
            $quoted = !$quoted;
        elseif ($character === '<' && !$quoted)
            $angle = true;
        elseif ($character === '>' && !$quoted)
            $angle = false;
        elseif ($character === ',' && !$quoted && !$angle) {
            $parts[] = '';
            continue;
        }
        $parts[count($parts) - 1] .= $character;
    }
    $addresses = array();
    $name = null;
    foreach ($parts as $part) {
        if (preg_match('/^(.*?)\s*<([^<>]*)>\s*$/s', $part, $found)) {
            $addresses[] = array(($name === null ? '' : $name . ',') . $found[1], $found[2], true);
            $name = null;
        } elseif ($name === null && filter_var(trim($part), FILTER_VALIDATE_EMAIL) !== false) {
            $addresses[] = array('', trim($part), false);
        } else {
            $name = $name === null ? $part : $name . ',' . $part;
        }
    }
    return $name === null ? $addresses : null;
}

// A name of an address as mail programs read it whole: words of letters,
// digits and the like as they stand; any other ASCII (a comma, a
// semicolon, a dot...) quoted; both folded at blanks where long
// (zuMailFoldedText); text outside ASCII, and a name holding a word too
// long for a line, encoded. A name quoted already is taken without its
// quotes first.
function zuMailAddressName($name)
{
    $name = trim($name);
    if (strlen($name) >= 2 && $name[0] === '"' && substr($name, -1) === '"')
        $name = preg_replace('/\\\\(.)/s', '$1', substr($name, 1, -1));
    if ($name === '')
        return '';
    if (preg_match('/[^\x20-\x7e]/', $name) || strpos($name, '=?') !== false)
        return zuMailHeaderText($name);
    $atom = '[A-Za-z0-9!#$%&\'*+\/=?^_`{|}~-]+';
    if (preg_match('/^' . $atom . '( ' . $atom . ')*$/D', $name)) {
        $folded = zuMailFoldedText($name);
        if ($folded !== null)
            return $folded;
    }
    $quoted = zuMailFoldedText('"' . addcslashes($name, '"\\') . '"');
    return $quoted !== null ? $quoted : zuMailEncodedWords($name);
}

// The value of an address header ("Name <address>" or an address, several
// between commas) as a mail header takes it: each name as mail programs
// read it whole (zuMailAddressName), the addresses as they stand, the
// value folded between addresses (or before an address's "<...>") where a
// line would pass the 60 bytes a line holds beside its header's name.
function zuMailAddressText($value)
{
    $value = (string)$value;
    $addresses = zuMailAddressList($value);
    if ($addresses === null)
        return $value;
    $pieces = array();
    foreach ($addresses as $i => $address) {
        $comma = $i + 1 < count($addresses) ? ',' : '';
        if (!$address[2]) {
            $pieces[] = $address[1] . $comma;
            continue;
        }
        $name = zuMailAddressName($address[0]);
        if ($name !== '')
            $pieces[] = $name;
        $pieces[] = '<' . $address[1] . '>' . $comma;
    }
    $text = '';
    foreach ($pieces as $piece) {
        $break = strrpos($text, "\n");
        $line = strlen($text) - ($break === false ? 0 : $break + 1);
        $first = strpos($piece, "\r");
        if ($text === '')
            $text = $piece;
        elseif ($line + 1 + ($first === false ? strlen($piece) : $first) > 60)
            $text .= "\r\n " . $piece;
        else
            $text .= ' ' . $piece;
    }
    return $text;
}

// Header lines ("Name:value", each ending with a line break) as a mail
// takes them: an address header gets its names written as mail programs
// read them and its long value folded (zuMailAddressText), a return path
// written with a name or in "<...>" its first address alone; another line
// whose value holds text outside ASCII, or is long, gets it encoded or
// folded; every other line stays as it is.
// A line whose name is no header name (printable ASCII without a blank)
// would end the mail's headers where it stands, the mail's own content
// headers after it read as its text: it goes.
function zuMailHeaderLines($headers)
{
    $result = '';
    foreach (preg_split('/\r\n|\n/', (string)$headers) as $line) {
        if ($line === '')
            continue;
        $colon = strpos($line, ':');
        if ($line[0] !== ' ' && $line[0] !== "\t" && ($colon === false
                || !preg_match('/^[\x21-\x39\x3b-\x7e]+$/D', substr($line, 0, $colon))))
            continue;
        if ($colon !== false) {
            $name = substr($line, 0, $colon);
            $value = trim(substr($line, $colon + 1));
            $addresses = zuMailAddressList($value);
            if (preg_match('/^\s*return-path\s*$/i', $name) && $addresses
                    && ($addresses[0][2] || $addresses[0][0] !== '')) {
                // A path, as the envelope's sender is: one bare address,
                // never a name.
                $line = $name . ': <' . $addresses[0][1] . '>';
            } elseif (preg_match('/^\s*(from|to|cc|bcc|reply-to|sender|return-path)\s*$/i', $name)) {
                $text = zuMailAddressText($value);
                if ($text !== $value)
                    $line = $name . ': ' . $text;
            } elseif (preg_match('/[^\x20-\x7e]/', $line) || strlen($line) > 78) {
                $line = $name . ': ' . zuMailHeaderText($value);
            }
        }
        $result .= $line . "\r\n";
    }
    return $result;
}

// The text posted under name; "" when nothing or no text (an array) was
// posted under it.
function zuRetrievePostParameter($name)
{
    if (!isset($_POST[$name]) || !is_string($_POST[$name]))
        return "";
    return $_POST[$name];
}

// Whether text is UTF-8, as every page of the site posts: bytes that are
// not are refused as such, not counted as a text too long.
function zuTextIsValid($text)
{
    return is_string($text) && preg_match('//u', $text) === 1;
}

// Whether text is UTF-8 of at most most characters: what a form's page
// posts into a field of that maximum.
function zuTextFits($text, $most)
{
    if (!zuTextIsValid($text))
        return false;
    $bytes = strlen($text);
    // A character takes one to four bytes.
    if ($bytes > 4 * $most)
        return false;
    $count = preg_match_all('/./su', $text);
    return $count !== false && $count <= $most;
}
// Whether a form's post wants a page for an answer: a browser sending the
// form by itself (no page script) asks for HTML, as every browser does
// when it loads a page; the page's script asks as XMLHttpRequest does by
// default and gets JSON. Telling them apart by what the request accepts
// needs no field from the page, so a page or script of an older
// publication still in a visitor's cache gets what it expects.
function zuFormWantsPage()
{
    $accept = isset($_SERVER['HTTP_ACCEPT']) ? substr((string)$_SERVER['HTTP_ACCEPT'], 0, 1000) : '';
    return stripos($accept, 'text/html') !== false
        || stripos($accept, 'application/xhtml+xml') !== false;
}

// The translated messages of a language's messages script of the site
// ("zu_common_messages_<language>.js"), by key; empty when the site has
// none for it. The script is a file of the site, bounded in size.
function zuFormMessages($language)
{
    if (!is_string($language) || !preg_match('/^[a-z]{2,3}(_[A-Za-z]{2})?$/D', $language))
        return array();
    $path = __DIR__ . '/zu_common_messages_' . $language . '.js';
    $size = @filesize($path);
    if ($size === false || $size > 4194304)
        return array();
    $script = @file_get_contents($path);
    if (!is_string($script))
        return array();
    $messages = array();
    preg_match_all('/^\["([^"\\\\]*)","((?:[^"\\\\]|\\\\.)*)"\],?$/m', $script, $rows, PREG_SET_ORDER);
    foreach ($rows as $row) {
        $value = json_decode('"' . $row[2] . '"');
        if (is_string($value))
            $messages[$row[1]] = $value;
    }
    return $messages;
}

// The language of the site's own texts, which its owner's mails are
// written in: the one its settings script names; "" when it names none.
function zuSiteLanguage()
{
    $path = __DIR__ . '/zu_site_global_settings.js';
    $size = @filesize($path);
    if ($size === false || $size > 4194304)
        return '';
    $script = @file_get_contents($path);
    if (!is_string($script)
            || !preg_match('/"message_language":"([a-z]{2,3}(?:_[A-Za-z]{2})?)"/', $script, $match))
        return '';
    return $match[1];
}

// A message of the table messages (see zuFormMessages) by its key: its
// text, the key itself where the table has none.
function zuMessageText($messages, $key)
{
    return (isset($messages[$key]) && $messages[$key] !== '') ? $messages[$key] : $key;
}

// The page the form was sent from, as a path of this site ("" when the
// browser did not say or named another site): the answer leads back to
// it. Only the path is kept, and only plain characters in it (a folder's
// other characters as the browser escapes them, "%" and two hexadecimal
// digits, but for a dot or a slash, which would take the link elsewhere),
// so that the link never leaves the site nor carries markup.
function zuFormPagePath()
{
    $referer = isset($_SERVER['HTTP_REFERER']) ? (string)$_SERVER['HTTP_REFERER'] : '';
    if ($referer === '' || strlen($referer) > 2000)
        return '';
    $parts = parse_url($referer);
    if (!is_array($parts) || !isset($parts['host'], $parts['path']))
        return '';
    $host = isset($_SERVER['HTTP_HOST']) ? strtolower((string)$_SERVER['HTTP_HOST']) : '';
    $refererHost = strtolower($parts['host']) . (isset($parts['port']) ? ':' . $parts['port'] : '');
    if ($host === '' || $refererHost !== $host)
        return '';
    $path = $parts['path'];
    if (!preg_match('#^/(?:[A-Za-z0-9_.~/-]|%[0-9A-Fa-f]{2})*$#D', $path)
            || strpos($path, '//') !== false || preg_match('#(^|/)\.\.(/|$)#', $path)
            || preg_match('#%(?:2[eEfF]|5[cC]|00)#', $path))
        return '';
    return $path;
}

// The language of the page the form was sent from, among those the site
// has messages in: the one the page posts with the form
// ("zu_form_language"), else the "_<language>" the file name of the page
// at path ends with, else language.
function zuFormPageLanguage($path, $language)
{
    $posted = zuRetrievePostParameter('zu_form_language');
    if (preg_match('/^[a-z]{2,3}(_[A-Za-z]{2})?$/D', $posted) && count(zuFormMessages($posted)) > 0)
        return $posted;
    if (preg_match('/_([a-z]{2,3}(?:_[A-Za-z]{2})?)\.(?:html?|php)$/D', $path, $match)
            && count(zuFormMessages($match[1])) > 0)
        return $match[1];
    return $language;
}

// Whether a posted value leaves its field empty: nothing but blanks, as the
// page's script sees it.
function zuFormIsBlank($value)
{
    return preg_match('/\A[\s\p{Z}]*\z/u', (string)$value) === 1;
}

// The answer to a post that left a mandatory field empty, in the language
// of the form's page (language when it cannot be told), naming the field
// as that page does. labels holds the field's names by language, the first
// standing for a language it lacks.
function zuFormMissingField($labels, $language)
{
    $language = zuFormPageLanguage(zuFormPagePath(), $language);
    $labels = is_array($labels) ? $labels : array();
    $label = isset($labels[$language]) ? (string)$labels[$language] : (string)reset($labels);
    $key = $label !== '' ? 'Please fill in this field: %1' : 'Please fill in every mandatory field.';
    $messages = zuFormMessages($language);
    $text = (isset($messages[$key]) && $messages[$key] !== '') ? $messages[$key] : $key;
    return str_replace('%1', $label, $text);
}

// Answers a form's post: JSON {"success", "error"} for the page's script,
// or a page in the language of the form's page (language when it cannot
// be told) saying what happened and leading back to the form.
function zuFormAnswer($success, $error, $language)
{
    header('X-Content-Type-Options: nosniff');
    header('Cache-Control: no-store');
    $error = (string)$error;
    if (!zuFormWantsPage()) {
        header('Content-Type: application/json; charset=utf-8');
        echo json_encode(array('success' => (bool)$success, 'error' => $error));
        return;
    }
    $path = zuFormPagePath();
    $language = zuFormPageLanguage($path, $language);
    $messages = zuFormMessages($language);
    // Without the site's messages (or with a text left as its key) the
    // page's own texts stand in English.
    $english = array('Success:Mail sended' => 'Your message has been sent',
                     'Error:Server connexion' => 'Error: the server cannot be reached',
                     'Back to the form' => 'Back to the form');
    $text = function ($key) use ($messages, $english) {
        if (isset($messages[$key]) && $messages[$key] !== '' && $messages[$key] !== $key)
            return $messages[$key];
        return isset($english[$key]) ? $english[$key] : $key;
    };
    if ($success)
        $message = $text('Success:Mail sended');
    else
        $message = $text($error !== '' ? $error : 'Error:Server connexion');
    $html = function ($value) {
        return htmlspecialchars($value, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8');
    };
    header('Content-Type: text/html; charset=utf-8');
    $tag = str_replace('_', '-', preg_match('/^[a-z]{2,3}(_[A-Za-z]{2})?$/D', (string)$language)
        ? (string)$language : 'en');
    echo "<!DOCTYPE html>\n<html lang=\"" . $html($tag) . "\"><head><meta charset=\"utf-8\">"
        . "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
        . "<meta name=\"robots\" content=\"noindex\">"
        . "<title>" . $html($message) . "</title></head><body>"
        . "<p class=\"" . ($success ? 'zu-form-sent' : 'zu-form-refused') . "\">" . $html($message)
        . "</p><p><a class=\"zu-form-back\" href=\"" . $html($path !== '' ? $path : './') . "\">"
        . $html($text('Back to the form')) . "</a></p></body></html>\n";
}
?>
