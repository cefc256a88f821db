<?php
define('ZU_PROTECTED_GATE', true);
$zuPages = array(
    'trelm_vault.html' => 'zu_protected/trelm_vault.html.php',
    'trelm_vault_en.html' => 'zu_protected/trelm_vault_en.html.php',
);
$zuFiles = array(
    'vault.png' => 'zu_protected/files/4e2ba6ae246ece82c9a8f87f56914be6536a968f.php',
    'zu_files/plan.pdf' => 'zu_protected/files/3af23032387ee12b4e232fe17c9e81ce1bbcb9c1.php',
);
$zuFolders = array();
$zuDigest = '$2y$10$zSYUcIEVkZFzhV5SUOGulOjRB7Gq2UINcVOvWn/4CnsXh4Gfu0IjC';
require_once __DIR__ . '/zuPrivateData.php';

define('ZU_GATE_COOKIE', 'zu_protected_session');
// A login lasts twelve hours.
define('ZU_GATE_SESSION', 43200);
// Wrong passwords from one address: the first few are checked at once,
// then each waits twice as long as the one before, from 2 seconds; after
// ten tries (too early ones counting) the address is locked 15 minutes.
// An hour without a try forgets them.
define('ZU_GATE_FREE_TRIES', 4);
define('ZU_GATE_LOCK_TRIES', 10);
define('ZU_GATE_LOCK', 900);
define('ZU_GATE_FORGET', 3600);
define('ZU_GATE_FILE_GUARD', '<?php http_response_code(403); exit; __halt_compiler();');

function zuGateParameter($name)
{
    return isset($_GET[$name]) && is_string($_GET[$name]) ? $_GET[$name] : '';
}

function zuGateSetCookie($value, $expires)
{
    $path = rtrim(str_replace('\\', '/', dirname($_SERVER['SCRIPT_NAME'])), '/') . '/';
    setcookie(ZU_GATE_COOKIE, $value, array('expires' => $expires, 'path' => $path,
        'httponly' => true, 'samesite' => 'Lax',
        'secure' => !empty($_SERVER['HTTPS']) && $_SERVER['HTTPS'] !== 'off'));
}

// The visitor's login: the cookie's token ("<end>.<random>.<signature>")
// when it is a valid one, else "". Where the site keeps sessions, the login
// must be one of them; elsewhere the signature alone tells it.
function zuGateSession()
{
    global $zuDigest;
    $token = isset($_COOKIE[ZU_GATE_COOKIE]) && is_string($_COOKIE[ZU_GATE_COOKIE])
        ? $_COOKIE[ZU_GATE_COOKIE] : '';
    if (!preg_match('/\A([0-9]{1,12})\.([0-9a-f]{64})\.([0-9a-f]{64})\z/', $token, $parts)
        || intval($parts[1]) <= time()
        || !hash_equals(hash_hmac('sha256', $parts[1] . '.' . $parts[2], $zuDigest), $parts[3]))
        return '';
    if (zuPrivateFolder() !== '') {
        $kept = zuPrivateRead('sessions', $parts[2]);
        if (!is_array($kept) || !isset($kept['end']) || $kept['end'] <= time())
            return '';
    }
    return $token;
}

// A new login: a random token of its own, kept until it ends.
function zuGateOpenSession()
{
    global $zuDigest;
    $end = time() + ZU_GATE_SESSION;
    $random = bin2hex(random_bytes(32));
    zuPrivatePrune('sessions', ZU_GATE_SESSION);
    zuPrivateUpdate('sessions', $random, function ($kept) use ($end) {
        return array(array('end' => $end), true);
    }, false);
    $body = $end . '.' . $random;
    zuGateSetCookie($body . '.' . hash_hmac('sha256', $body, $zuDigest), 0);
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

// Checks a password posted from this address: array(right, seconds to
// wait before the next one is checked).
function zuGateCheck($password)
{
    global $zuDigest;
    $now = time();
    zuPrivatePrune('gate', 86400);
    return zuPrivateUpdate('gate', zuVisitorAddress(), function ($kept) use ($password, $now, $zuDigest) {
        $tries = array('tries' => 0, 'last' => $now, 'until' => 0);
        if (is_array($kept) && isset($kept['tries'], $kept['last'], $kept['until'])
            && $kept['last'] > $now - ZU_GATE_FORGET
            && !($kept['tries'] >= ZU_GATE_LOCK_TRIES && $kept['until'] <= $now))
            $tries = $kept;
        if ($tries['until'] > $now) {
            // Too early: nothing is checked, and the try counts.
            ++$tries['tries'];
            $tries['last'] = $now;
            if ($tries['tries'] >= ZU_GATE_LOCK_TRIES)
                $tries['until'] = max($tries['until'], $now + ZU_GATE_LOCK);
            return array($tries, array(false, $tries['until'] - $now));
        }
        if (password_verify($password, $zuDigest))
            return array(null, array(true, 0));
        ++$tries['tries'];
        $tries['last'] = $now;
        if ($tries['tries'] >= ZU_GATE_LOCK_TRIES)
            $tries['until'] = $now + ZU_GATE_LOCK;
        elseif ($tries['tries'] > ZU_GATE_FREE_TRIES)
            $tries['until'] = $now + (1 << ($tries['tries'] - ZU_GATE_FREE_TRIES));
        return array($tries, array(false, max(0, $tries['until'] - $now)));
    }, array(password_verify($password, $zuDigest), 0));
}

// The protected files and folders a document names, named through the
// gate.
function zuGateLinks($html)
{
    global $zuFiles, $zuFolders;
    $names = array_merge(array_keys($zuFiles), $zuFolders);
    usort($names, function ($a, $b) {
        return strlen($b) - strlen($a);
    });
    $quoted = array();
    foreach ($names as $name)
        $quoted[] = preg_quote($name, '/');
    $pattern = '/(?<=["\'(=\s,])(' . implode('|', $quoted) . ')(?=["\'?#)\s,]|$)/';
    return preg_replace_callback($pattern, function ($match) {
        return 'zu_protected.php?file=' . rawurlencode($match[1]);
    }, $html);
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
header('Cache-Control: private, no-store');
header('X-Content-Type-Options: nosniff');

// A script names a file after its folder's gate address unencoded, as it
// would name it after the folder: taken as sent, a "+" or "&" of its name
// stays what it is.
$zuQuery = isset($_SERVER['QUERY_STRING']) ? (string)$_SERVER['QUERY_STRING'] : '';
$zuFile = strncmp($zuQuery, 'file=', 5) === 0 ? rawurldecode(substr($zuQuery, 5))
                                               : zuGateParameter('file');
if ($zuFile !== '') {
    // A page's file names keep their version mark: "name?v=...".
    $zuCut = strpos($zuFile, '?');
    if ($zuCut !== false)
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
if (zuGateParameter('zu_logout') === '1') {
    if ($zuToken !== '')
        zuGateCloseSession($zuToken);
    header('Location: ' . rawurlencode($zuPage), true, 303);
    exit;
}
$zuAdmitted = $zuToken !== '';
$zuWait = 0;
if (!$zuAdmitted && isset($_POST['zu_password']) && is_string($_POST['zu_password'])) {
    list($zuAdmitted, $zuWait) = zuGateCheck($_POST['zu_password']);
    if ($zuAdmitted)
        zuGateOpenSession();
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
