<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
// PHP's own warnings name the site's folders: never part of an answer.
if (function_exists('ini_set')) ini_set('display_errors', '0');
// @SETTINGS@ (written by the program: ZU_PROTECTED_GATE, $zuPages, $zuPageLanguages, $zuClosedPages, $zuFiles, $zuFolders, $zuLinks)
require_once __DIR__ . '/zuVisitorLimit.php';

define('ZU_GATE_COOKIE', 'zu_protected_session');
// A login lasts twelve hours.
define('ZU_GATE_SESSION', 43200);
// Wrong passwords from one address: the first few are checked at once,
// then each waits twice as long as the one before, from 2 seconds; the
// tenth try (too early ones counting) locks the address for 15 minutes,
// which no try made meanwhile lengthens. An hour without a try forgets them.
define('ZU_GATE_FREE_TRIES', 4);
define('ZU_GATE_LOCK_TRIES', 10);
define('ZU_GATE_LOCK', 900);
define('ZU_GATE_FORGET', 3600);
// The networks around an address share its tries too, each the tries of a
// few addresses (ZU_GATE_LOCK_TRIES times its share, then locked for
// ZU_GATE_LOCK): an IPv6 address's /56, /48 and /32, an IPv4 address's
// /24. However many addresses one holds, his network gets no more tries
// than a few, and a member of another network logs in meanwhile.
$zuGateShares = array(56 => 2, 48 => 4, 32 => 8);
$zuGateSharesIpv4 = array(24 => 4);
// A network counts the wrong tries of the last ZU_GATE_NETWORK_WINDOW
// seconds (by sixths of it, so up to a sixth more), a right password
// taking its own back: the members of a network many share (a company's
// or a carrier's) log in and mistype day long without spending its tries.
// The window is shorter than the lock that ends an address's tries, so
// that the tries of one address, which its lock holds back for
// ZU_GATE_LOCK, never count twice in it: one guesser locks his address,
// not the network around it.
define('ZU_GATE_NETWORK_WINDOW', 750);
define('ZU_GATE_FILE_GUARD', '@FILE_GUARD@');
define('ZU_GATE_DIGEST_FILE', '@DIGEST_FILE@');
define('ZU_GATE_CLOSED_PAGE', '@CLOSED_PAGE@');
define('ZU_GATE_TAKEN_PAGE', '@TAKEN_PAGE@');
define('ZU_GATE_UNWRITTEN_PAGE', '@UNWRITTEN_PAGE@');
define('ZU_GATE_KEY_PAGE', '@KEY_PAGE@');

// The password's digests, kept in the gate's folder, which no visitor gets:
// this script tells nothing, should a server hand it out (a copy a cut
// upload leaves under another name). The first line is the digest of the
// password composed (NFC), "" when the file holds none: then no password
// and no login opens anything; the second, where the password decomposes,
// the digest of its decomposed form (NFD), which a browser without the
// prompt's script may post.
function zuGateReadDigest($line)
{
    $guard = strlen(ZU_GATE_FILE_GUARD);
    $bytes = @file_get_contents(__DIR__ . '/' . ZU_GATE_DIGEST_FILE, false, null, 0, $guard + 256);
    if (!is_string($bytes) || strncmp($bytes, ZU_GATE_FILE_GUARD, $guard) !== 0)
        return '';
    $lines = explode("\n", trim(substr($bytes, $guard)));
    $digest = isset($lines[$line]) ? trim($lines[$line]) : '';
    return preg_match('/\A\$2[aby]\$[0-9]{2}\$[.\/A-Za-z0-9]{53}\z/', $digest) === 1 ? $digest : '';
}
$zuDigest = zuGateReadDigest(0);
$zuDecomposedDigest = $zuDigest === '' ? '' : zuGateReadDigest(1);

function zuGateParameter($name)
{
    return isset($_GET[$name]) && is_string($_GET[$name]) ? $_GET[$name] : '';
}

// The folder of this script, as the server names it: decoded ("/a;b/").
function zuGateFolder()
{
    $script = str_replace('\\', '/', (string)$_SERVER['SCRIPT_NAME']);
    $folder = substr($script, 0, strrpos($script, '/') + 1);
    return $folder === '' ? '/' : $folder;
}

// The folder of this script as the visitor's browser names it, which is
// what a browser compares a cookie's path with: the address it asked for,
// each segment encoded as it sent it ("/mon%20club/", "/a,b/"), when that
// address is this script's; else the script's folder encoded segment by
// segment. A ";" ends a cookie's attribute, so a folder whose name holds
// one gets its nearest ancestor that holds none: the login's cookie then
// reaches the other folders under it too, under a name of this site's own.
function zuGateCookiePath()
{
    $folder = zuGateFolder();
    $asked = isset($_SERVER['REQUEST_URI']) ? (string)$_SERVER['REQUEST_URI'] : '';
    $cut = strpos($asked, '?');
    if ($cut !== false)
        $asked = substr($asked, 0, $cut);
    $askedFolder = substr($asked, 0, strrpos($asked, '/') + 1);
    if ($askedFolder === '' || $askedFolder[0] !== '/' || rawurldecode($askedFolder) !== $folder
        || preg_match('/\A[\x21-\x7e]+\z/', $askedFolder) !== 1)
        $askedFolder = implode('/', array_map('rawurlencode', explode('/', $folder)));
    $path = '';
    foreach (array_slice(explode('/', $askedFolder), 0, -1) as $segment) {
        if (strpos(rawurldecode($segment), ';') !== false)
            break;
        $path .= $segment . '/';
    }
    return $path;
}

// The login's cookie: a site whose cookie reaches past its own folder
// names it after the folder, so that it neither takes the place of
// another site's login nor stands in for it.
function zuGateCookieName()
{
    $folder = zuGateFolder();
    if (strpos($folder, ';') === false)
        return ZU_GATE_COOKIE;
    return ZU_GATE_COOKIE . '_' . substr(hash('sha256', $folder), 0, 16);
}

// The cookie is written by hand: setcookie() refuses a path that holds a
// comma, which browsers take as it is.
function zuGateSetCookie($value, $expires)
{
    $cookie = zuGateCookieName() . '=' . ($value === '' ? 'deleted' : rawurlencode($value));
    if ($expires > 0)
        $cookie .= '; expires=' . gmdate('D, d M Y H:i:s', $expires) . ' GMT; Max-Age=0';
    $cookie .= '; path=' . zuGateCookiePath() . '; HttpOnly; SameSite=Lax';
    if (!empty($_SERVER['HTTPS']) && $_SERVER['HTTPS'] !== 'off')
        $cookie .= '; secure';
    header('Set-Cookie: ' . $cookie, false);
}

// The key the gate signs its logins with, "" without a private place. Its
// secret is made here on first use and kept in the site's private place
// alone: nothing published, the digest included, makes a login. Bound to
// the digest too, so that a new password ends every login.
function zuGateKey()
{
    global $zuDigest;
    static $key = null;
    if ($key !== null)
        return $key;
    $valid = function ($secret) {
        return is_string($secret) && preg_match('/\A[0-9a-f]{64}\z/', $secret) === 1;
    };
    $secret = zuPrivateRead('keys', 'gate');
    if (!$valid($secret))
        $secret = zuPrivateUpdate('keys', 'gate', function ($kept) use ($valid) {
            $secret = $valid($kept) ? $kept : bin2hex(random_bytes(32));
            return array($secret, $secret);
        }, '');
    $key = $valid($secret) ? hash_hmac('sha256', $zuDigest, $secret) : '';
    return $key;
}

// The visitor's login: the cookie's token ("<end>.<random>.<signature>")
// when it is one of the sessions the site keeps and was signed with its
// key, else "". Without a private place there is no login.
function zuGateSession()
{
    global $zuDigest;
    $name = zuGateCookieName();
    $token = isset($_COOKIE[$name]) && is_string($_COOKIE[$name]) ? $_COOKIE[$name] : '';
    if ($zuDigest === ''
        || !preg_match('/\A([0-9]{1,12})\.([0-9a-f]{64})\.([0-9a-f]{64})\z/', $token, $parts)
        || intval($parts[1]) <= time())
        return '';
    $key = zuGateKey();
    if ($key === ''
        || !hash_equals(hash_hmac('sha256', $parts[1] . '.' . $parts[2], $key), $parts[3]))
        return '';
    $kept = zuPrivateRead('sessions', $parts[2]);
    if (!is_array($kept) || !isset($kept['end']) || $kept['end'] <= time())
        return '';
    return $token;
}

// A new login: a random token of its own, kept until it ends. False, and
// no cookie, when it cannot be kept.
function zuGateOpenSession()
{
    $key = zuGateKey();
    if ($key === '')
        return false;
    $end = time() + ZU_GATE_SESSION;
    $random = bin2hex(random_bytes(32));
    zuPrivatePrune('sessions', ZU_GATE_SESSION);
    $kept = zuPrivateUpdate('sessions', $random, function ($kept) use ($end) {
        return array(array('end' => $end), true);
    }, false);
    if (!$kept)
        return false;
    $body = $end . '.' . $random;
    zuGateSetCookie($body . '.' . hash_hmac('sha256', $body, $key), 0);
    return true;
}

function zuGateCloseSession($token)
{
    $parts = explode('.', $token);
    if (count($parts) === 3)
        zuPrivateUpdate('sessions', $parts[1], function ($kept) {
            return array(null, true);
        }, true);
    zuGateSetCookie('', 1);
}

// The password as the site's digest was made of it: in the composed normal
// form (NFC). The prompt's script sends it so; a browser without it is
// helped where PHP has the intl extension, which hosts need not offer, and
// elsewhere by the digest of the decomposed form.
function zuGatePasswordForm($password)
{
    if (class_exists('Normalizer')) {
        $composed = Normalizer::normalize($password, Normalizer::FORM_C);
        if (is_string($composed))
            return $composed;
    }
    return $password;
}

// What the digest was made of for a password in one normal form: the
// password itself, or the Base64 of its SHA-256 when it has more bytes than
// the 72 bcrypt reads, so that every character of it counts.
function zuGateDigestInput($password)
{
    return strlen($password) > 72 ? base64_encode(hash('sha256', $password, true)) : $password;
}

// Whether the password posted comes from a page of another site, as the
// visitor's browser tells it (Sec-Fetch-Site, else Origin against the
// address asked for): another site's page may make a member's browser post
// wrong passwords, which must not lock the member out, and a member's
// login is posted from the site's own page. A request that tells neither
// is taken as the site's own.
function zuGateFromElsewhere()
{
    $site = isset($_SERVER['HTTP_SEC_FETCH_SITE']) ? (string)$_SERVER['HTTP_SEC_FETCH_SITE'] : '';
    if ($site !== '')
        return $site !== 'same-origin' && $site !== 'none';
    $origin = isset($_SERVER['HTTP_ORIGIN']) ? (string)$_SERVER['HTTP_ORIGIN'] : '';
    if ($origin === '')
        return false;
    $host = isset($_SERVER['HTTP_HOST']) ? strtolower((string)$_SERVER['HTTP_HOST']) : '';
    $parts = @parse_url($origin);
    if (!is_array($parts) || !isset($parts['host']))
        return true;
    $from = strtolower($parts['host']) . (isset($parts['port']) ? ':' . $parts['port'] : '');
    // The default port may be named or not.
    $bare = preg_replace('/:(80|443)\z/', '', $host);
    return $from !== $host && $from !== $bare;
}

// Checks a password posted from this address: array(right, seconds to
// wait before the next one is checked); null, and nothing checked, when
// the tries cannot be counted. A try is counted as a wrong one, for the
// address and each network around it, before the password is checked, so
// that none is checked that was not counted; a right password takes it
// back from the networks, and the count of the address goes with it. A
// password posted from another site's page is neither counted nor
// checked: it locks out no one, and gives no one more tries, whatever the
// headers say. Nor is one that holds U+0000, where bcrypt's comparison
// would stop.
function zuGateCheck($password)
{
    global $zuDigest, $zuDecomposedDigest, $zuGateShares, $zuGateSharesIpv4;
    if (zuGateFromElsewhere())
        return array(false, 0);
    $now = time();
    zuPrivatePrune('gate', 86400);
    // From the widest network in, as the forms' counts (see zuVisitorRefusal()).
    $networks = function () {
        return array(true, 0);
    };
    $shares = $zuGateShares + $zuGateSharesIpv4;
    $around = zuVisitorNetworksOf($zuGateShares, $zuGateSharesIpv4);
    foreach (array_reverse($around, true) as $length => $network) {
        $share = $shares[$length];
        $networks = function () use ($length, $network, $share, $now, $networks) {
            return zuGateCountNetwork((string)$length, $network, $share, $now, $networks);
        };
    }
    $counted = zuCrowdWork('gate', 'a', zuVisitorAddress(), function ($kept, $keep) use ($now, $networks) {
        $tries = zuGateTries($kept, $now);
        if ($tries['until'] > $now) {
            // Locked: nothing is checked and nothing changes, so that the
            // lock ends when it was set to, whoever keeps trying meanwhile
            // (a member behind a stranger's address among them).
            if ($tries['tries'] >= ZU_GATE_LOCK_TRIES)
                return array(false, $tries['until'] - $now);
            // Too early: nothing is checked, and the try counts.
            ++$tries['tries'];
            $tries['last'] = $now;
            if ($tries['tries'] >= ZU_GATE_LOCK_TRIES)
                $tries['until'] = max($tries['until'], $now + ZU_GATE_LOCK);
            if (!$keep($tries))
                return null;
            return array(false, $tries['until'] - $now);
        }
        // A network that took its share: nothing is checked, and the
        // address's own tries are as they were.
        $shared = $networks();
        if ($shared === null || !$shared[0])
            return $shared;
        ++$tries['tries'];
        $tries['last'] = $now;
        if ($tries['tries'] >= ZU_GATE_LOCK_TRIES)
            $tries['until'] = $now + ZU_GATE_LOCK;
        elseif ($tries['tries'] > ZU_GATE_FREE_TRIES)
            $tries['until'] = $now + (1 << ($tries['tries'] - ZU_GATE_FREE_TRIES));
        if (!$keep($tries))
            return null;
        return array(true, max(0, $tries['until'] - $now));
    }, null);
    if ($counted === null || !$counted[0])
        return $counted;
    if (strpos($password, "\0") !== false
        || !(password_verify(zuGateDigestInput(zuGatePasswordForm($password)), $zuDigest)
             || ($zuDecomposedDigest !== ''
                 && password_verify(zuGateDigestInput($password), $zuDecomposedDigest))))
        return array(false, $counted[1]);
    // The count goes with a right password; left, it only counts.
    zuCrowdWork('gate', 'a', zuVisitorAddress(), function ($kept, $keep) {
        return $keep(null);
    }, false);
    foreach ($around as $length => $network)
        zuGateTakeBack((string)$length, $network, $shares[$length], $now);
    return array(true, 0);
}

// The tries an address kept ({"tries", "last", "until"}) as they count
// now: none where they do not read, an hour passed since the last, or the
// lock that ZU_GATE_LOCK_TRIES set has ended. A try later than now, or a
// wait or lock that ends later than one set now would (the clock set back
// since), was made, or ends, now.
function zuGateTries($kept, $now)
{
    $none = array('tries' => 0, 'last' => $now, 'until' => 0);
    if (!is_array($kept) || !isset($kept['tries'], $kept['last'], $kept['until'])
        || !is_int($kept['tries']) || !is_int($kept['last']) || !is_int($kept['until'])
        || $kept['last'] <= $now - ZU_GATE_FORGET
        || ($kept['tries'] >= ZU_GATE_LOCK_TRIES && $kept['until'] <= $now))
        return $none;
    $kept['last'] = min($kept['last'], $now);
    $kept['until'] = min($kept['until'], $now + ZU_GATE_LOCK);
    return $kept;
}

// The tries a network kept ({"parts", "until"}) as they count now: the
// parts of ZU_GATE_NETWORK_WINDOW that have not left it, each [start,
// tries] (see ZU_VISITOR_PARTS), and the end of its lock (0 for none).
// None where they do not read. A part later than now, or a lock that ends
// later than one set now would (the clock set back since), is of now.
function zuGateNetworkTries($kept, $now)
{
    $tries = array('parts' => array(), 'until' => 0);
    if (!is_array($kept) || !isset($kept['parts'], $kept['until']) || !is_array($kept['parts'])
        || !is_int($kept['until']))
        return $tries;
    if ($kept['until'] > $now)
        $tries['until'] = min($kept['until'], $now + ZU_GATE_LOCK);
    $part = intdiv(ZU_GATE_NETWORK_WINDOW, ZU_VISITOR_PARTS);
    foreach ($kept['parts'] as $entry) {
        if (is_array($entry) && count($entry) === 2 && is_int($entry[0]) && is_int($entry[1])
            && $entry[1] > 0 && $entry[0] + $part > $now - ZU_GATE_NETWORK_WINDOW)
            $tries['parts'][] = array(min($entry[0], $now - $now % $part), $entry[1]);
    }
    return $tries;
}

// The number of tries of a network's (see zuGateNetworkTries()).
function zuGateNetworkCount($tries)
{
    $count = 0;
    foreach ($tries['parts'] as $entry)
        $count += $entry[1];
    return $count;
}

// Counts a try for the network of the table length (see zuCrowdWork()),
// which gets share times an address's tries, where it is not locked and
// the wider ones (within) take it: array(true, 0) then; array(false,
// seconds the lock lasts) where one is locked, and nothing counted; null
// where the count cannot be kept.
function zuGateCountNetwork($length, $network, $share, $now, $within)
{
    return zuCrowdWork('gate', $length, $network, function ($kept, $keep) use ($share, $now, $within) {
        $tries = zuGateNetworkTries($kept, $now);
        if ($tries['until'] > $now)
            return array(false, $tries['until'] - $now);
        $wider = $within();
        if ($wider === null || !$wider[0])
            return $wider;
        $start = $now - $now % intdiv(ZU_GATE_NETWORK_WINDOW, ZU_VISITOR_PARTS);
        $last = count($tries['parts']) - 1;
        if ($last >= 0 && $tries['parts'][$last][0] === $start)
            ++$tries['parts'][$last][1];
        else
            $tries['parts'][] = array($start, 1);
        if (zuGateNetworkCount($tries) >= $share * ZU_GATE_LOCK_TRIES)
            $tries['until'] = $now + ZU_GATE_LOCK;
        return $keep($tries) ? array(true, 0) : null;
    }, null);
}

// Takes back from the network of the table length, of share times an
// address's tries, the try a right password counted at now: a lock that
// try set ends with it. Where the try is no longer kept, nothing changes.
function zuGateTakeBack($length, $network, $share, $now)
{
    zuCrowdWork('gate', $length, $network, function ($kept, $keep) use ($share, $now) {
        $tries = zuGateNetworkTries($kept, time());
        $start = $now - $now % intdiv(ZU_GATE_NETWORK_WINDOW, ZU_VISITOR_PARTS);
        foreach ($tries['parts'] as $i => $entry) {
            if ($entry[0] !== $start)
                continue;
            if (--$tries['parts'][$i][1] === 0)
                array_splice($tries['parts'], $i, 1);
            if (zuGateNetworkCount($tries) < $share * ZU_GATE_LOCK_TRIES)
                $tries['until'] = 0;
            return $keep($tries);
        }
        return false;
    }, false);
}

// What a visitor who posts a password gets where the gate cannot count
// the tries or keep a login: no password is checked at all, as nothing
// would hold back one who guesses, and the page says why.
function zuGateClosed()
{
    http_response_code(503);
    header('Content-Type: text/html; charset=utf-8');
    $problem = zuPrivateProblem();
    if ($problem === ZU_PRIVATE_PLACE_TAKEN)
        echo zuGateClosedPage('taken');
    elseif ($problem === ZU_PRIVATE_NOT_WRITTEN || $problem === ZU_PRIVATE_UNREAD_RECORD)
        echo zuGateClosedPage('unwritten');
    elseif ($problem === ZU_PRIVATE_NO_KEY)
        echo zuGateClosedPage('key');
    else
        echo zuGateClosedPage('closed');
    exit;
}

// The closed page of kind ("closed", "taken", "unwritten", "key") in the
// language of the page asked for; in the site's language for a page of
// none.
function zuGateClosedPage($kind)
{
    global $zuPageLanguages, $zuClosedPages;
    $page = zuGateParameter('page');
    $language = isset($zuPageLanguages[$page]) ? $zuPageLanguages[$page] : '';
    if (isset($zuClosedPages[$language][$kind]))
        return $zuClosedPages[$language][$kind];
    if ($kind === 'taken')
        return ZU_GATE_TAKEN_PAGE;
    if ($kind === 'key')
        return ZU_GATE_KEY_PAGE;
    return $kind === 'unwritten' ? ZU_GATE_UNWRITTEN_PAGE : ZU_GATE_CLOSED_PAGE;
}

// The protected files and folders a document names, in whatever form it
// names them, named through the gate. Each of $zuLinks is a pattern and the
// names of its capture groups, in order. A name's version mark ("?v=…")
// goes inside the gate's one query part, encoded: lighttpd's normalising
// (Debian's default) answers 404 to an address with a second "?".
function zuGateLinks($html)
{
    global $zuLinks;
    foreach ($zuLinks as $zuRule) {
        $names = $zuRule[1];
        $mark = count($names) + 1;
        $pattern = substr($zuRule[0], 0, -1) . '(?:\?v=([\w.~-]*))?/';
        $rewritten = preg_replace_callback($pattern, function ($match) use ($names, $mark) {
            for ($i = 1; $i < count($match) && $i < $mark; ++$i) {
                if ($match[$i] !== '' && isset($names[$i - 1]))
                    return 'zu_protected.php?file=' . rawurlencode($names[$i - 1])
                        . (isset($match[$mark]) ? rawurlencode('?v=' . $match[$mark]) : '');
            }
            return $match[0];
        }, $html);
        // A document the patterns cannot read keeps its names: they lead
        // nowhere, and nothing is shown that the gate keeps.
        if (is_string($rewritten))
            $html = $rewritten;
    }
    return $html;
}

// The Content-Disposition of the protected file name: shown where the
// browser shows its kind, saved under its own name, not the gate's: an
// ASCII name for the browsers that read no other, and the name itself,
// encoded, for the others.
function zuGateDisposition($name)
{
    $leaf = substr($name, strrpos('/' . str_replace('\\', '/', $name), '/'));
    $ascii = preg_replace('/[^\x20-\x7e]|["\\\\%;]/', '_', $leaf);
    return 'inline; filename="' . $ascii . '"; filename*=UTF-8\'\'' . rawurlencode($leaf);
}

function zuGateSendFile($stored, $name)
{
    $path = __DIR__ . '/' . $stored;
    $handle = @fopen($path, 'rb');
    $guard = strlen(ZU_GATE_FILE_GUARD);
    if ($handle === false || fread($handle, $guard) !== ZU_GATE_FILE_GUARD) {
        http_response_code(404);
        exit;
    }
    $types = array('png' => 'image/png', 'jpg' => 'image/jpeg', 'jpeg' => 'image/jpeg',
        'gif' => 'image/gif', 'webp' => 'image/webp', 'svg' => 'image/svg+xml',
        'ico' => 'image/x-icon', 'mp3' => 'audio/mpeg', 'ogg' => 'audio/ogg',
        'wav' => 'audio/wav', 'mp4' => 'video/mp4', 'webm' => 'video/webm',
        'flv' => 'video/x-flv', 'swf' => 'application/x-shockwave-flash',
        'pdf' => 'application/pdf', 'txt' => 'text/plain; charset=utf-8',
        'zip' => 'application/zip', 'js' => 'text/javascript; charset=utf-8',
        'json' => 'application/json', 'css' => 'text/css; charset=utf-8',
        'xml' => 'application/xml');
    $extension = strtolower(pathinfo($name, PATHINFO_EXTENSION));
    header('Content-Type: ' . (isset($types[$extension]) ? $types[$extension] : 'application/octet-stream'));
    header('Content-Disposition: ' . zuGateDisposition($name));
    header('Content-Length: ' . (filesize($path) - $guard));
    fpassthru($handle);
    fclose($handle);
}

// A protected file's bytes for another script of the site that serves a
// visitor logged in here (the shop's order page reads a protected page's
// products so); null when the gate keeps no file of that name, the visitor
// is not logged in, or the file holds more than limit bytes.
function zuGateFileBytes($name, $limit)
{
    global $zuFiles;
    if (!is_string($name) || !isset($zuFiles[$name]) || zuGateSession() === '')
        return null;
    $guard = strlen(ZU_GATE_FILE_GUARD);
    $bytes = @file_get_contents(__DIR__ . '/' . $zuFiles[$name], false, null, 0,
                                $guard + $limit + 1);
    if ($bytes === false || strncmp($bytes, ZU_GATE_FILE_GUARD, $guard) !== 0
        || strlen($bytes) > $guard + $limit)
        return null;
    return (string)substr($bytes, $guard);
}

// Whether name is one of the files the gate keeps: then the gate's copy
// alone is the file, whatever may be left at that name.
function zuGateKeeps($name)
{
    global $zuFiles;
    return is_string($name) && isset($zuFiles[$name]);
}

if (defined('ZU_PROTECTED_GATE_LIBRARY'))
    return;
// No answer of the gate is kept, by the browser or on the way: after a
// logout, Back and the page's address ask the gate again.
header('Cache-Control: private, no-store, no-cache, must-revalidate, max-age=0');
header('Pragma: no-cache');
header('Expires: Thu, 01 Jan 1970 00:00:01 GMT');
header('X-Content-Type-Options: nosniff');

// A script names a file after its folder's gate address unencoded, as it
// would name it after the folder: taken as sent, a "+" or "&" of its name
// stays what it is.
$zuQuery = isset($_SERVER['QUERY_STRING']) ? (string)$_SERVER['QUERY_STRING'] : '';
$zuFile = strncmp($zuQuery, 'file=', 5) === 0 ? rawurldecode(substr($zuQuery, 5))
                                               : zuGateParameter('file');
if ($zuFile !== '') {
    // A name keeps its version mark ("name?v=…", encoded or after a
    // script's folder address as it stands); a name may hold "?" itself.
    $zuCut = strrpos($zuFile, '?v=');
    if (!isset($zuFiles[$zuFile]) && $zuCut !== false)
        $zuFile = substr($zuFile, 0, $zuCut);
    if (!isset($zuFiles[$zuFile]) || zuGateSession() === '') {
        http_response_code(403);
        exit;
    }
    zuGateSendFile($zuFiles[$zuFile], $zuFile);
    exit;
}

$zuPage = zuGateParameter('page');
if (!isset($zuPages[$zuPage])) {
    http_response_code(403);
    exit;
}
$zuToken = zuGateSession();
// The page's own file asks whether the visitor is logged in, and then
// shows the page itself in place of the form.
if (zuGateParameter('zu_session') === '1') {
    header('Content-Type: application/json');
    echo $zuToken !== '' ? '{"member":true}' : '{"member":false}';
    exit;
}
// A logout is posted, by the page's own form: a link or a redirect from
// another site, which any page can make a browser follow, ends no login.
if (isset($_POST['zu_logout']) && $_POST['zu_logout'] === '1') {
    if ($zuToken !== '')
        zuGateCloseSession($zuToken);
    header('Location: ' . rawurlencode($zuPage), true, 303);
    exit;
}
$zuAdmitted = $zuToken !== '';
$zuWait = 0;
// A posted password is checked whatever the visitor's session: a wrong
// one never admits.
if (isset($_POST['zu_password'])) {
    if (!is_string($_POST['zu_password']))
        $zuAdmitted = false;
    else {
        if (zuGateKey() === '')
            zuGateClosed();
        $zuChecked = zuGateCheck($_POST['zu_password']);
        if ($zuChecked === null)
            zuGateClosed();
        list($zuAdmitted, $zuWait) = $zuChecked;
        if ($zuAdmitted && $zuToken === '' && !zuGateOpenSession())
            zuGateClosed();
    }
}
if (!$zuAdmitted) {
    // Back to the page's form; after a wrong password the page's own
    // script tells the visitor so.
    $zuRefused = '';
    if (isset($_POST['zu_password']))
        $zuRefused = $zuWait > 0 ? '?zu_wait=' . $zuWait : '?zu_refused=1';
    header('Location: ' . rawurlencode($zuPage) . $zuRefused, true, 303);
    exit;
}
header('Content-Type: text/html; charset=utf-8');
if (count($zuFiles) > 0 || count($zuFolders) > 0)
    ob_start('zuGateLinks');
include __DIR__ . '/' . $zuPages[$zuPage];
