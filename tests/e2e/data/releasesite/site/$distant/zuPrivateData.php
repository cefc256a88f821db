<?php
// What the site's scripts keep on the server between requests (per-visitor
// counts, order markers, sessions, the blog's SQLite file) lives in one
// private folder of the site, never in the system's temporary folder and
// never under a name a visitor could ask for:
// - its name is "zu_private_" and 32 random hexadecimal digits, chosen on
//   first use; it appears in no page and no published file;
// - it carries a deny rule for Apache (".htaccess") and an empty index page;
// - each record in it is a ".php" file whose first line ends any request,
//   so that a server which ignores the deny rule but runs PHP (php -S, a
//   bare nginx with PHP-FPM) serves nothing of it.
// This file lies in the root of the published site; the folder is made
// beside it. A host that lets no script write there has no private folder:
// zuPrivateFolder() then answers "" and the callers go on without what
// they would have kept (see their own comments).

define('ZU_PRIVATE_GUARD', "<?php http_response_code(404); exit; ?>\n");

// The folder's absolute path, made when missing; "" when it cannot be made.
function zuPrivateFolder()
{
    static $folder = null;
    if ($folder !== null)
        return $folder;
    $folder = zuPrivateFindFolder();
    if ($folder !== '')
        return $folder;
    $name = 'zu_private_' . bin2hex(random_bytes(16));
    $made = __DIR__ . '/' . $name;
    if (!@mkdir($made, 0700))
        return $folder = '';
    $rule = "# Made by the site's scripts: nothing here is for visitors.\n"
        . "<IfModule mod_authz_core.c>\nRequire all denied\n</IfModule>\n"
        . "<IfModule !mod_authz_core.c>\nOrder allow,deny\nDeny from all\n</IfModule>\n";
    @file_put_contents($made . '/.htaccess', $rule);
    @file_put_contents($made . '/index.html', '');
    // Two first requests at once may each have made a folder: every script
    // takes the first by name, and the other one goes again.
    $folder = zuPrivateFindFolder();
    if ($folder !== $made) {
        @unlink($made . '/.htaccess');
        @unlink($made . '/index.html');
        @rmdir($made);
    }
    return $folder;
}

function zuPrivateFindFolder()
{
    $found = glob(__DIR__ . '/zu_private_*', GLOB_ONLYDIR);
    if (!is_array($found))
        return '';
    sort($found, SORT_STRING);
    foreach ($found as $path) {
        if (preg_match('/\/zu_private_[0-9a-f]{32}\z/', $path) && is_writable($path))
            return $path;
    }
    return '';
}

// The path of a sub-folder of the private folder (letters, digits, "_" and
// "-" only), made when missing; "" without a private folder.
function zuPrivateSubFolder($name)
{
    if (!is_string($name) || !preg_match('/\A[A-Za-z0-9_-]{1,64}\z/', $name))
        return '';
    $root = zuPrivateFolder();
    if ($root === '')
        return '';
    $path = $root . '/' . $name;
    if (!is_dir($path) && !@mkdir($path, 0700) && !is_dir($path))
        return '';
    return $path;
}

// The guarded file that holds the record key of folder; key is any text,
// the file is named by its digest.
function zuPrivateRecordPath($folder, $key)
{
    $path = zuPrivateSubFolder($folder);
    return $path === '' ? '' : $path . '/' . hash('sha256', (string)$key) . '.php';
}

// The value kept in a guarded file; null when there is none or it does not
// read (a half-written file counts as none).
function zuPrivateDecode($text)
{
    if (!is_string($text) || strncmp($text, ZU_PRIVATE_GUARD, strlen(ZU_PRIVATE_GUARD)) !== 0)
        return null;
    $value = json_decode(substr($text, strlen(ZU_PRIVATE_GUARD)), true);
    return $value;
}

// A record's text: what follows the guard never holds "<" or ">", so no
// text a visitor posted can open PHP code of its own in the file.
function zuPrivateEncode($value)
{
    return ZU_PRIVATE_GUARD . json_encode($value, JSON_HEX_TAG);
}

// Runs change over the record key of folder while no other request can:
// change gets the value kept (null for none) and returns array(new value,
// result); a new value of null removes the record. Returns change's result,
// or fallback when there is no private folder or the record cannot be
// locked.
function zuPrivateUpdate($folder, $key, $change, $fallback)
{
    $path = zuPrivateRecordPath($folder, $key);
    if ($path === '')
        return $fallback;
    $handle = @fopen($path, 'c+');
    if ($handle === false)
        return $fallback;
    if (!flock($handle, LOCK_EX)) {
        fclose($handle);
        return $fallback;
    }
    $text = stream_get_contents($handle);
    $outcome = $change(zuPrivateDecode($text));
    $value = $outcome[0];
    if ($value === null) {
        @unlink($path);
    } else {
        rewind($handle);
        ftruncate($handle, 0);
        fwrite($handle, zuPrivateEncode($value));
        fflush($handle);
    }
    flock($handle, LOCK_UN);
    fclose($handle);
    return $outcome[1];
}

// The value of the record key of folder without changing it; null when none.
function zuPrivateRead($folder, $key)
{
    $path = zuPrivateRecordPath($folder, $key);
    if ($path === '' || !is_file($path))
        return null;
    $handle = @fopen($path, 'r');
    if ($handle === false)
        return null;
    flock($handle, LOCK_SH);
    $text = stream_get_contents($handle);
    flock($handle, LOCK_UN);
    fclose($handle);
    return zuPrivateDecode($text);
}

// Removes, now and then, the records of folder untouched for maxAge seconds:
// counts of visitors long gone, ended sessions.
function zuPrivatePrune($folder, $maxAge)
{
    if (mt_rand(1, 50) !== 1)
        return;
    $path = zuPrivateSubFolder($folder);
    if ($path === '')
        return;
    $limit = time() - $maxAge;
    foreach (glob($path . '/*.php') ?: array() as $file) {
        $changed = @filemtime($file);
        if ($changed !== false && $changed < $limit)
            @unlink($file);
    }
}

// Appends a line (cut at ZU_PRIVATE_LOG_LINE bytes) to the guarded log
// name (letters, digits, "_" and "-"), for the site's owner to read on the
// server. A log above ZU_PRIVATE_LOG_SIZE starts again, its older lines
// kept once as name + "-old": the newest lines are always kept. Writers
// take turns, so that two of them never start the log again at once.
define('ZU_PRIVATE_LOG_SIZE', 1048576);
define('ZU_PRIVATE_LOG_LINE', 1000);
function zuPrivateLog($name, $line)
{
    if (!is_string($name) || !preg_match('/\A[A-Za-z0-9_-]{1,64}\z/', $name))
        return false;
    $root = zuPrivateFolder();
    if ($root === '')
        return false;
    $path = $root . '/' . $name . '.log.php';
    // One line per entry, and never "<" or ">" (see zuPrivateEncode).
    $text = strtr(preg_replace('/[\x00-\x1f\x7f]+/', ' ', (string)$line),
                  array('<' => '\\x3c', '>' => '\\x3e'));
    if (strlen($text) > ZU_PRIVATE_LOG_LINE)
        $text = substr($text, 0, ZU_PRIVATE_LOG_LINE);
    $text = gmdate('Y-m-d H:i:s') . ' ' . $text . "\n";
    $lock = @fopen($root . '/' . $name . '.lock.php', 'c');
    if ($lock === false || !flock($lock, LOCK_EX)) {
        if ($lock !== false)
            fclose($lock);
        return false;
    }
    clearstatcache(true, $path);
    if (is_file($path) && filesize($path) > ZU_PRIVATE_LOG_SIZE)
        @rename($path, $root . '/' . $name . '-old.log.php');
    if (!is_file($path))
        $text = ZU_PRIVATE_GUARD . $text;
    $written = @file_put_contents($path, $text, FILE_APPEND) !== false;
    flock($lock, LOCK_UN);
    fclose($lock);
    return $written;
}

// The address the request came from, as one visitor: an IPv6 address
// counts by its /64 network, which one visitor usually holds whole.
function zuVisitorAddress()
{
    $address = isset($_SERVER['REMOTE_ADDR']) ? (string)$_SERVER['REMOTE_ADDR'] : '';
    $packed = @inet_pton($address);
    if ($packed === false)
        return $address;
    if (strlen($packed) === 16 && strncmp($packed, str_repeat("\0", 10) . "\xff\xff", 12) === 0)
        return inet_ntop(substr($packed, 12));
    if (strlen($packed) === 16)
        return inet_ntop(substr($packed, 0, 8) . str_repeat("\0", 8)) . '/64';
    return inet_ntop($packed);
}
?>
