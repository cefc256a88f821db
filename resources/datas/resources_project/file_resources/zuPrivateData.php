<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
// PHP's own warnings name the site's folders: never part of an answer.
if (function_exists('ini_set')) ini_set('display_errors', '0');
// What the site's scripts keep on the server between requests (per-visitor
// counts, password tries, logins and the key that signs them, order
// markers, the blogs' comments) lives in one private place of the site,
// never under a name a visitor could ask for:
// - a folder of the site, "zu_private_" and 32 random hexadecimal digits,
//   chosen on first use; it appears in no page and no published file, it
//   carries a deny rule for Apache (".htaccess") and an empty index page,
//   and it lasts as the site does;
// - where the web server may not write in the site's folder (it runs as
//   another user than the account that published the site), a folder in
//   the server's temporary folder instead, no part of what the server
//   serves: "zu_private_" and 32 hexadecimal digits of a digest of where
//   the site lies on the server (its path, and its folder's device and
//   inode, so that two sites never share one). Any account of the host
//   can work that name out, so a few names follow it: the first that is
//   the web server's user's own folder is used, else the first free one
//   is made for that user alone. A folder another user made under one of
//   these names, a link or a file is never used; where all of them are
//   taken so, zuPrivateProblem() says so. What lies there lasts until the
//   server clears its temporary files (on Debian, each restart of Apache):
//   counts, tries, logins and order marks go then; the blog's comments
//   never lie there (see zuPrivateLastingFolder()).
// Each record is a ".php" file whose first line ends any request, so that
// a server which ignores the deny rule but runs PHP (php -S, a bare nginx
// with PHP-FPM) serves nothing of it. This file lies in the root of the
// published site. Where neither place can be had, zuPrivateFolder()
// answers "", and where a record cannot be written (a full disk, a full
// quota) the update that needed it fails: the callers refuse what they
// could not bound (see their own comments), and nothing kept before is
// lost by a write that failed.

// Why the records could not be kept, for the pages that tell a visitor
// (see zuPrivateProblem()).
define('ZU_PRIVATE_NO_PLACE', 'none');
define('ZU_PRIVATE_PLACE_TAKEN', 'taken');
define('ZU_PRIVATE_NOT_WRITTEN', 'unwritten');

// How many names in the temporary folder are tried, after the first.
define('ZU_PRIVATE_OTHER_NAMES', 7);
// A record is written in whole blocks of this many bytes, so that the
// next writes of about its size find their room already taken.
define('ZU_PRIVATE_BLOCK', 512);
// Records are small: a longer file is no record of theirs.
define('ZU_PRIVATE_RECORD_SIZE', 65536);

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

// Why a record of this request could not be kept: ZU_PRIVATE_NO_PLACE
// (the host gives the scripts no private place), ZU_PRIVATE_PLACE_TAKEN
// (another account took every name of it first) or ZU_PRIVATE_NOT_WRITTEN
// (a write failed); "" while nothing failed. A problem given is kept.
function zuPrivateProblem($problem = '')
{
    static $kept = '';
    if ($problem !== '' && $kept === '')
        $kept = $problem;
    return $kept;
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

// The site's private folder in the server's temporary folder: the first
// of its names that is the web server's user's own folder, else the first
// free one, made for that user; "" when none can be had.
function zuPrivateTemporaryFolder()
{
    $temporary = @sys_get_temp_dir();
    $site = @realpath(__DIR__);
    $where = @stat(__DIR__);
    if (!is_string($temporary) || $temporary === '' || $site === false || $where === false) {
        zuPrivateProblem(ZU_PRIVATE_NO_PLACE);
        return '';
    }
    $names = array();
    for ($i = 0; $i <= ZU_PRIVATE_OTHER_NAMES; ++$i) {
        $names[] = rtrim($temporary, '/\\') . '/zu_private_'
            . substr(hash('sha256', 'zu_private|' . $site . '|' . $where['dev'] . '|'
                          . $where['ino'] . ($i === 0 ? '' : '|' . $i)), 0, 32);
    }
    // Twice: another request may make the free name between both looks.
    $taken = false;
    for ($round = 0; $round < 2; ++$round) {
        $free = '';
        $taken = false;
        foreach ($names as $path) {
            if (zuPrivateIsOwnFolder($path))
                return $path;
            if (@lstat($path) !== false)
                $taken = true;
            elseif ($free === '')
                $free = $path;
        }
        if ($free === '')
            break;
        if (@mkdir($free, 0700))
            @chmod($free, 0700);
        if (zuPrivateIsOwnFolder($free))
            return $free;
        clearstatcache();
        if (@lstat($free) === false)
            break;
    }
    zuPrivateProblem($taken ? ZU_PRIVATE_PLACE_TAKEN : ZU_PRIVATE_NO_PLACE);
    return '';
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
    // Only a sub-folder of the web server's user's own: in a folder the
    // site's owner made writable for it, another account may have made one.
    $path = $root . '/' . $name;
    if (@lstat($path) === false && @mkdir($path, 0700))
        @chmod($path, 0700);
    if (zuPrivateIsOwnFolder($path)) {
        // A server that lists folders shows this instead of the records' names.
        if (!is_file($path . '/index.html'))
            @file_put_contents($path . '/index.html', '');
        return $path;
    }
    zuPrivateProblem(@lstat($path) === false ? ZU_PRIVATE_NOT_WRITTEN : ZU_PRIVATE_PLACE_TAKEN);
    return '';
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

// Runs work over the record key of folder while no other request can:
// work gets the value kept (null for none) and a function keep(value),
// which writes a new value (null removes the record) and answers whether
// it was written whole; work's result is returned. Returns fallback, and
// runs nothing, when there is no private place or the record cannot be
// opened or locked.
function zuPrivateWithRecord($folder, $key, $work, $fallback)
{
    $path = zuPrivateRecordPath($folder, $key);
    if ($path === '')
        return $fallback;
    // The record locked must be the one at path: another request may have
    // removed it while this one waited for the lock.
    for ($try = 0; ; ++$try) {
        $handle = @fopen($path, 'c+');
        if ($handle === false) {
            zuPrivateProblem(ZU_PRIVATE_NOT_WRITTEN);
            return $fallback;
        }
        if (!flock($handle, LOCK_EX)) {
            fclose($handle);
            return $fallback;
        }
        clearstatcache(true, $path);
        $opened = fstat($handle);
        $named = @stat($path);
        if ($opened !== false && $named !== false && $opened['ino'] === $named['ino']
            && $opened['dev'] === $named['dev'])
            break;
        flock($handle, LOCK_UN);
        fclose($handle);
        if ($try >= 3)
            return $fallback;
    }
    $text = stream_get_contents($handle, ZU_PRIVATE_RECORD_SIZE + 1);
    if (!is_string($text))
        $text = '';
    $keep = function ($value) use ($handle, $path, &$text) {
        $kept = zuPrivateWrite($handle, $path, $text, $value);
        if (!$kept)
            zuPrivateProblem(ZU_PRIVATE_NOT_WRITTEN);
        return $kept;
    };
    $result = $work(strlen($text) > ZU_PRIVATE_RECORD_SIZE ? null : zuPrivateDecode($text), $keep);
    flock($handle, LOCK_UN);
    fclose($handle);
    return $result;
}

// Writes value over the record open (and locked) as handle, which holds
// old: whole or not at all. A record grows first at its end, where a full
// disk refuses it before anything kept is touched; then the new text is
// written over the old one in place and read back. old is the record's
// text after it.
function zuPrivateWrite($handle, $path, &$old, $value)
{
    if ($value === null) {
        if (!@unlink($path))
            return false;
        $old = '';
        return true;
    }
    $new = zuPrivateEncode($value);
    if (!is_string($new) || strlen($new) > ZU_PRIVATE_RECORD_SIZE)
        return false;
    $size = max(strlen($old), (int)ceil(strlen($new) / ZU_PRIVATE_BLOCK) * ZU_PRIVATE_BLOCK);
    // Spaces after JSON read as nothing.
    $new = str_pad($new, $size, ' ');
    $start = strlen($old);
    if ($size > $start) {
        $grown = fseek($handle, $start) === 0
            && @fwrite($handle, substr($new, $start)) === $size - $start && fflush($handle);
        if (!$grown) {
            @ftruncate($handle, $start);
            if ($start === 0)
                @unlink($path);
            return false;
        }
    }
    $written = fseek($handle, 0) === 0 && @fwrite($handle, $new) === $size && fflush($handle)
        && fseek($handle, 0) === 0 && stream_get_contents($handle, $size + 1) === $new;
    if (!$written) {
        // The blocks of the old text are the record's still.
        if (fseek($handle, 0) === 0)
            @fwrite($handle, $old);
        @ftruncate($handle, strlen($old));
        fflush($handle);
        return false;
    }
    $old = $new;
    return true;
}

// Runs change over the record key of folder while no other request can:
// change gets the value kept (null for none) and returns array(new value,
// result); a new value of null removes the record. Returns change's result
// once the new value is kept, or fallback when there is no private place,
// the record cannot be locked or the new value cannot be written.
function zuPrivateUpdate($folder, $key, $change, $fallback)
{
    return zuPrivateWithRecord($folder, $key, function ($kept, $keep) use ($change, $fallback) {
        $outcome = $change($kept);
        return $keep($outcome[0]) ? $outcome[1] : $fallback;
    }, $fallback);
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
    $text = stream_get_contents($handle, ZU_PRIVATE_RECORD_SIZE + 1);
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
