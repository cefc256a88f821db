<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
// PHP's own warnings name the site's folders: never part of an answer.
if (function_exists('ini_set')) ini_set('display_errors', '0');
// The upkeep of the site's records (see zuPrivateData.php), for the
// scripts that need it: what a record that may grow by much asks of the
// disk before it grows, the logs kept for the site's owner, and the
// removal of the records the web server's user made in the site's folder,
// which the site's owner asks for before he removes the site.
require_once __DIR__ . '/zuPrivateData.php';

// Whether the disk of the private place's sub-folder folder has room for
// bytes more, and each more for the ask's own writes: what a record that
// may grow by much asks before it grows, so that it stops while the others
// still have room. Where the disk says it has less, no; else a file of the
// folder is grown by that many bytes and given back, which meets a full
// quota as it meets a full disk. Where the disk has room for it, one such
// look, for bytes and ZU_PRIVATE_ROOM_ASKS times each more, answers the
// asks of the requests that follow, so that a look costs an ask a small
// part of its time; requests look in files of their own ("room-K.php"),
// and take turns only at the count of the asks a look answers, which each
// asker (a text: one blog of the site) keeps apart.
define('ZU_PRIVATE_ROOM_ASKS', 32);
define('ZU_PRIVATE_ROOM_FILES', 8);
function zuPrivateHasRoom($folder, $bytes, $each = 0, $asker = '')
{
    $counter = $asker === '' ? 'room' : 'room|' . $asker;
    $path = zuPrivateSubFolder($folder);
    if ($path === '')
        return false;
    $free = @disk_free_space($path);
    if ($free !== false && $free < $bytes + $each)
        return false;
    // A count that does not read answers nothing, and is left as it is:
    // each ask then looks.
    $answered = $each > 0 && zuPrivateWithRecord($folder, $counter, function ($left, $keep) {
        return is_int($left) && $left > 0 && $keep($left - 1);
    }, false);
    if ($answered)
        return true;
    $answers = $each > 0 && ($free === false || $free >= $bytes + ZU_PRIVATE_ROOM_ASKS * $each);
    if (zuPrivateLooksForRoom($path, $bytes + ($answers ? ZU_PRIVATE_ROOM_ASKS * $each : $each))) {
        if ($answers)
            zuPrivateUpdate($folder, $counter, function ($left) {
                return array(ZU_PRIVATE_ROOM_ASKS - 1, true);
            }, false);
        return true;
    }
    // A quota that has no room for the asks to come may have it for this one.
    return $answers && zuPrivateLooksForRoom($path, $bytes + $each);
}

// Whether a file of the folder at path grows by bytes; it is given them
// back.
function zuPrivateLooksForRoom($path, $total)
{
    // The first file no other request looks in; else one of them, in turn.
    $handle = false;
    for ($k = 0; $k < ZU_PRIVATE_ROOM_FILES && $handle === false; ++$k) {
        $handle = zuPrivateOpen($path . '/room-' . $k . '.php', true);
        if ($handle !== false && !flock($handle, LOCK_EX | LOCK_NB)) {
            fclose($handle);
            $handle = false;
        }
    }
    if ($handle === false) {
        $handle = zuPrivateOpen($path . '/room-' . mt_rand(0, ZU_PRIVATE_ROOM_FILES - 1) . '.php', true);
        if ($handle === false || !flock($handle, LOCK_EX)) {
            if ($handle !== false)
                fclose($handle);
            return false;
        }
    }
    $block = str_repeat(' ', 65536);
    $written = ftruncate($handle, 0) && rewind($handle)
        && @fwrite($handle, ZU_PRIVATE_GUARD) === strlen(ZU_PRIVATE_GUARD);
    for ($left = $total; $written && $left > 0; $left -= strlen($block)) {
        $part = $left >= strlen($block) ? $block : substr($block, 0, $left);
        $written = @fwrite($handle, $part) === strlen($part);
    }
    $written = $written && fflush($handle);
    ftruncate($handle, strlen(ZU_PRIVATE_GUARD));
    flock($handle, LOCK_UN);
    fclose($handle);
    return $written;
}
// Appends a line (cut at ZU_PRIVATE_LOG_LINE bytes) to the guarded log
// name (letters, digits, "_" and "-"), for the site's owner to read on the
// server. A log above ZU_PRIVATE_LOG_SIZE starts again, its older lines
// kept once as name + "-old": the newest lines are always kept. Writers
// take turns, so that two of them never start the log again at once. The
// log holds visitors' addresses: it lies where the records do (see
// zuPrivateBase()), its mode 0600, and it is written only where it has no
// other name (a hard link would carry the lines to another file).
define('ZU_PRIVATE_LOG_SIZE', 1048576);
define('ZU_PRIVATE_LOG_LINE', 1000);
function zuPrivateLog($name, $line)
{
    if (!is_string($name) || !preg_match('/\A[A-Za-z0-9_-]{1,64}\z/', $name))
        return false;
    $root = zuPrivateBase();
    if ($root === '')
        return false;
    // Earlier versions wrote the log in the place itself, readable by every
    // account where others may write there: its lines are closed to them.
    $place = zuPrivateFolder();
    if ($place !== '' && $place !== $root) {
        foreach (array($name, $name . '-old') as $earlier) {
            $handle = zuPrivateOpen($place . '/' . $earlier . '.log.php', false);
            $info = $handle === false ? false : fstat($handle);
            if ($info !== false && $info['nlink'] === 1 && ($info['mode'] & 0077) !== 0)
                @chmod($place . '/' . $earlier . '.log.php', 0600);
            if ($handle !== false)
                fclose($handle);
        }
    }
    $path = $root . '/' . $name . '.log.php';
    // One line per entry, and never "<" or ">" (see zuPrivateEncode).
    $text = strtr(preg_replace('/[\x00-\x1f\x7f]+/', ' ', (string)$line),
                  array('<' => '\\x3c', '>' => '\\x3e'));
    if (strlen($text) > ZU_PRIVATE_LOG_LINE)
        $text = substr($text, 0, ZU_PRIVATE_LOG_LINE);
    $text = gmdate('Y-m-d H:i:s') . ' ' . $text . "\n";
    $lock = zuPrivateOpenLog($root . '/' . $name . '.lock.php');
    if ($lock === false || !flock($lock, LOCK_EX)) {
        if ($lock !== false)
            fclose($lock);
        return false;
    }
    $log = zuPrivateOpenLog($path);
    $info = $log === false ? false : fstat($log);
    if ($info !== false && $info['size'] > ZU_PRIVATE_LOG_SIZE) {
        fclose($log);
        // Where the older lines' name is another account's, the log stays
        // full rather than grow past its bound.
        $log = @rename($path, $root . '/' . $name . '-old.log.php') ? zuPrivateOpenLog($path)
                                                                    : false;
        $info = $log === false ? false : fstat($log);
    }
    $written = false;
    if ($info !== false) {
        if ($info['size'] === 0)
            $text = ZU_PRIVATE_GUARD . $text;
        $written = fseek($log, 0, SEEK_END) === 0 && @fwrite($log, $text) === strlen($text)
            && fflush($log);
    }
    if ($log !== false)
        fclose($log);
    flock($lock, LOCK_UN);
    fclose($lock);
    return $written;
}

// A file of the log at path open for appending (see zuPrivateOpen()), for
// the web server's user alone (0600, which an earlier version's log is
// given too); false where it cannot be had so, or where it has another
// name too.
function zuPrivateOpenLog($path)
{
    $handle = zuPrivateOpen($path, true);
    if ($handle === false)
        return false;
    $info = fstat($handle);
    if ($info !== false && $info['nlink'] === 1 && ($info['mode'] & 0077) !== 0)
        @chmod($path, 0600);
    clearstatcache(true, $path);
    $info = fstat($handle);
    if ($info === false || $info['nlink'] !== 1 || ($info['mode'] & 0077) !== 0) {
        fclose($handle);
        return false;
    }
    return $handle;
}

// Removes what the web server's user made of the site's records in the
// site's folder: its own folders there named as private places, and in a
// private place of the owner's, what it made in it (its folder of
// records, the note that names it, the deny rule and the index page),
// found by the names the scripts give them there: the web server may have
// no right to list a place the owner made as the hosting notices tell
// (1733, 0730 with its group). Each record goes, the blog's comments among
// them: the site's owner, whose account cannot remove what another user
// made, asks for it before he removes the site's folder. What is not the
// web server's user's own is left, a link goes as itself (never
// followed), and what lies in the server's temporary folder stays (it is
// no part of the site's folder). array(removed, left, unknown): the
// entries removed, those left, which another account owns or which lie
// past the bound of one request (the owner asks again), and the places of
// the owner's that could be neither listed nor looked into by name (the
// records key cannot be read).
define('ZU_PRIVATE_FORGET_MOST', 100000);
function zuPrivateForget()
{
    @set_time_limit(300);
    $count = array(0, 0, 0);
    $places = @glob(__DIR__ . '/zu_private_*', GLOB_NOSORT);
    foreach (is_array($places) ? $places : array() as $place) {
        $info = @lstat($place);
        if (!preg_match('/\/zu_private_[0-9a-fA-F]{32}\z/', $place) || $info === false
                || ($info['mode'] & 0170000) !== 0040000)
            continue;
        if (zuPrivateIsOurs($info)) {
            zuPrivateRemoveTree($place, $count);
            continue;
        }
        if (zuPrivateKey() === null && !is_array(@scandir($place)))
            ++$count[2];
        foreach (zuPrivateMadeInPlace($place, $info) as $entry) {
            $inside = @lstat($place . '/' . $entry);
            if ($inside !== false && zuPrivateIsOurs($inside))
                zuPrivateRemoveTree($place . '/' . $entry, $count);
        }
    }
    clearstatcache();
    return $count;
}

// The names of what the scripts make in place, a private place of the
// owner's of the stat() info: their folder of records under each name they
// may give it (see zuPrivateBase()), the note that names it, the deny
// rule, the index page and the logs an earlier version kept there; and
// what the place lists, where the web server may list it.
function zuPrivateMadeInPlace($place, $info)
{
    $names = array('.htaccess', 'index.html', ZU_PRIVATE_BASE_NOTE, 'refused-orders.log.php',
                   'refused-orders-old.log.php', 'refused-orders.lock.php');
    $keyed = array_merge(zuPrivateNames($place, 'zu_records|' . basename($place)),
                         zuPrivateNames($place, 'zu_records|' . $place . '|' . $info['dev'] . '|' . $info['ino']));
    $noted = zuPrivateNotedBase($place);
    if ($noted !== '')
        $keyed[] = $noted;
    foreach ($keyed as $path)
        $names[] = basename($path);
    $listed = @scandir($place);
    foreach (is_array($listed) ? $listed : array() as $entry) {
        if ($entry !== '.' && $entry !== '..')
            $names[] = $entry;
    }
    return array_values(array_unique($names));
}

// Whether the stat() info is of this process's user's own; where PHP
// cannot tell, removing answers.
function zuPrivateIsOurs($info)
{
    return !function_exists('posix_geteuid') || $info['uid'] === posix_geteuid();
}

// Removes path, a folder with everything in it that this process's user
// owns, or anything else as itself; counts what went and what was left in
// count (see zuPrivateForget()).
function zuPrivateRemoveTree($path, &$count)
{
    $info = @lstat($path);
    if ($info === false)
        return;
    if ($count[0] >= ZU_PRIVATE_FORGET_MOST || !zuPrivateIsOurs($info)) {
        ++$count[1];
        return;
    }
    if (($info['mode'] & 0170000) === 0040000) {
        $entries = @scandir($path);
        foreach (is_array($entries) ? $entries : array() as $entry) {
            if ($entry !== '.' && $entry !== '..')
                zuPrivateRemoveTree($path . '/' . $entry, $count);
        }
        $gone = @rmdir($path);
    } else {
        $gone = @unlink($path);
    }
    ++$count[$gone ? 0 : 1];
}
?>
