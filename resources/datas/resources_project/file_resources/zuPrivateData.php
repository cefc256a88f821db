<?php
// A copy a publication cut short left under a part or aside name runs nothing.
if (preg_match('/\.quillora-(?:part|old)\.php\z/i', __FILE__)) { http_response_code(403); exit; }
// What the site's scripts keep on the server between requests (per-visitor
// counts, password tries, logins and the key that signs them, order
// markers, the blog's SQLite file) lives in one private place of the site,
// never under a name a visitor could ask for:
// - a folder of the site, "zu_private_" and 32 random hexadecimal digits,
//   chosen on first use; it appears in no page and no published file, it
//   carries a deny rule for Apache (".htaccess") and an empty index page,
//   and it lasts as the site does;
// - where the web server may not write in the site's folder (it runs as
//   another user than the account that published the site), a folder in
//   the server's temporary folder instead, no part of what the server
//   serves: "zu_private_" and 32 hexadecimal digits of a digest of where
//   the site lies on the server's disk (its path and its folder's inode,
//   which no visitor knows). It is made for the web server's user alone
//   and used only while it stays so: a folder another user made under
//   that name, or a link, is never used. What lies there lasts until the
//   server clears its temporary files: counts, tries and logins go then,
//   as they would after a while anyway; the blog's comments never lie
//   there (see zuPrivateLastingFolder()).
// Each record is a ".php" file whose first line ends any request, so that
// a server which ignores the deny rule but runs PHP (php -S, a bare nginx
// with PHP-FPM) serves nothing of it. This file lies in the root of the
// published site. Where neither place can be had, zuPrivateFolder()
// answers "" and the callers refuse what they could not bound (see their
// own comments).

define('ZU_PRIVATE_GUARD', "<?php http_response_code(404); exit; ?>\n");

// The private place's absolute path: the site's own folder when it can be
// had, else the one in the temporary folder; "" when neither can be had.
function zuPrivateFolder()
{
    static $folder = null;
    if ($folder === null) {
        $folder = zuPrivateLastingFolder();
        if ($folder === '')
            $folder = zuPrivateTemporaryFolder();
    }
    return $folder;
}

// The private folder in the site's folder, made when missing; "" when the
// web server may not make it. What must outlast the server's temporary
// files (the blog's comments) is kept here only.
function zuPrivateLastingFolder()
{
    static $folder = null;
    if ($folder !== null)
        return $folder;
    $folder = zuPrivateFindFolder();
    if ($folder !== '') {
        // One the site's owner made for the scripts gets the rules too.
        zuPrivateProtect($folder);
        return $folder;
    }
    $name = 'zu_private_' . bin2hex(random_bytes(16));
    $made = __DIR__ . '/' . $name;
    if (!@mkdir($made, 0700))
        return $folder = '';
    zuPrivateProtect($made);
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

// Gives a private folder of the site Apache's deny rule and an empty
// index page, where it lacks them.
function zuPrivateProtect($folder)
{
    if (!is_file($folder . '/.htaccess')) {
        $rule = "# Made by the site's scripts: nothing here is for visitors.\n"
            . "<IfModule mod_authz_core.c>\nRequire all denied\n</IfModule>\n"
            . "<IfModule !mod_authz_core.c>\nOrder allow,deny\nDeny from all\n</IfModule>\n";
        @file_put_contents($folder . '/.htaccess', $rule);
    }
    if (!is_file($folder . '/index.html'))
        @file_put_contents($folder . '/index.html', '');
}

// The site's private folder in the server's temporary folder, made when
// missing; "" when it cannot be made, or when what bears its name is not
// the web server's user's own folder.
function zuPrivateTemporaryFolder()
{
    $temporary = @sys_get_temp_dir();
    $site = @realpath(__DIR__);
    $inode = @fileinode(__DIR__);
    if (!is_string($temporary) || $temporary === '' || $site === false || $inode === false)
        return '';
    $path = rtrim($temporary, '/\\') . '/zu_private_'
        . substr(hash('sha256', 'zu_private|' . $site . '|' . $inode), 0, 32);
    if (!@is_dir($path) && @mkdir($path, 0700))
        @chmod($path, 0700);
    return zuPrivateIsOwnFolder($path) ? $path : '';
}

// Whether path is a folder that this process's user alone may enter: no
// link, no rights for anyone else, and writable, which with these rights
// only its owner is.
function zuPrivateIsOwnFolder($path)
{
    clearstatcache(true, $path);
    if (@is_link($path) || !@is_dir($path))
        return false;
    $mode = @fileperms($path);
    if ($mode === false || ($mode & 0777) !== 0700 || !@is_writable($path))
        return false;
    return !function_exists('posix_geteuid') || @fileowner($path) === posix_geteuid();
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

// The path of a sub-folder of the private place (letters, digits, "_" and
// "-" only), made when missing; "" without a private place.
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
    // A server that lists folders shows this instead of the records' names.
    if (!is_file($path . '/index.html'))
        @file_put_contents($path . '/index.html', '');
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
// or fallback when there is no private place or the record cannot be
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
