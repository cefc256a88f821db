<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
// PHP's own warnings name the site's folders: never part of an answer.
if (function_exists('ini_set')) ini_set('display_errors', '0');
// The upkeep of the site's records (see zuPrivateData.php), for the
// scripts that need it: what a record that may grow by much asks of the
// disk before it grows, and the removal of the records the web server's
// user made in the site's folder, which the site's owner asks for before
// he removes the site.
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
// and take turns only at the count of the asks a look answers.
define('ZU_PRIVATE_ROOM_ASKS', 32);
define('ZU_PRIVATE_ROOM_FILES', 8);
function zuPrivateHasRoom($folder, $bytes, $each = 0)
{
    $path = zuPrivateSubFolder($folder);
    if ($path === '')
        return false;
    $free = @disk_free_space($path);
    if ($free !== false && $free < $bytes + $each)
        return false;
    // A count that does not read answers nothing, and is left as it is:
    // each ask then looks.
    $answered = $each > 0 && zuPrivateWithRecord($folder, 'room', function ($left, $keep) {
        return is_int($left) && $left > 0 && $keep($left - 1);
    }, false);
    if ($answered)
        return true;
    $answers = $each > 0 && ($free === false || $free >= $bytes + ZU_PRIVATE_ROOM_ASKS * $each);
    if (zuPrivateLooksForRoom($path, $bytes + ($answers ? ZU_PRIVATE_ROOM_ASKS * $each : $each))) {
        if ($answers)
            zuPrivateUpdate($folder, 'room', function ($left) {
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
// Removes what the web server's user made of the site's records in the
// site's folder: its own folders there named as private places, and in a
// private place of the owner's, what it made in it (its folder of
// records, the note that names it, the deny rule and the index page).
// Each record goes, the blog's comments among them: the site's owner,
// whose account cannot remove what another user made, asks for it before
// he removes the site's folder. What is not the web server's user's own
// is left, a link goes as itself (never followed), and what lies in the
// server's temporary folder stays (it is no part of the site's folder).
// array(removed, left): the entries removed, and those left, which another
// account owns or which lie past the bound of one request (the owner asks
// again).
define('ZU_PRIVATE_FORGET_MOST', 100000);
function zuPrivateForget()
{
    @set_time_limit(300);
    $count = array(0, 0);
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
        // The owner's folder: what the web server's user made in it.
        $entries = @scandir($place);
        foreach (is_array($entries) ? $entries : array() as $entry) {
            $inside = @lstat($place . '/' . $entry);
            if ($entry !== '.' && $entry !== '..' && $inside !== false && zuPrivateIsOurs($inside))
                zuPrivateRemoveTree($place . '/' . $entry, $count);
        }
    }
    clearstatcache();
    return $count;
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
