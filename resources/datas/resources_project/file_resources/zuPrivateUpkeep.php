<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
// PHP's own warnings name the site's folders: never part of an answer.
if (function_exists('ini_set')) ini_set('display_errors', '0');
// The upkeep of the site's records (see zuPrivateData.php), for the
// scripts that need it: what a record that may grow by much asks of the
// disk before it grows.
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
?>
