<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
// PHP's own warnings name the site's folders: never part of an answer.
if (function_exists('ini_set')) ini_set('display_errors', '0');
// What the site's scripts keep on the server between requests (per-visitor
// counts, password tries, logins and the key that signs them, order
// markers, the blogs' comments, the log of refused orders) lives in one
// private place of the site, never under a name a visitor could ask for:
// - a folder of the site, "zu_private_" and 32 hexadecimal digits of a
//   digest keyed with the site's records key (see zuPrivateMakeFolder()),
//   made on first use; it appears in no page and no published file, it
//   carries a deny rule for Apache (".htaccess") and an empty index page,
//   and it lasts as the site does. The site's owner may make it instead,
//   for a web server that runs as another user (digits of his own, in
//   either case): one that others may write in must carry the sticky bit
//   (see zuPrivateGuardsEntries());
// - where the web server may not write in the site's folder (it runs as
//   another user than the account that published the site), a folder in
//   the server's temporary folder instead, no part of what the server
//   serves, named "zu_private_" and 32 hexadecimal digits of a digest keyed
//   with the site's records key (see zuPrivateKey()) of where the site
//   lies (its path, its folder's device and inode, so that two sites never
//   share one), of the system's boot and of the temporary folder itself.
//   An account that cannot read the site's files cannot work the name out;
//   one that lists the temporary folder sees it once it is made, so the
//   name changes with each boot and each new temporary folder (systemd's
//   PrivateTmp makes one at each start of the server), and further names
//   follow it for a folder emptied in place: the first that is the web
//   server's user's own folder is used, else the first free one is made
//   for that user alone. A folder another user made under one of these
//   names, a link or a file is never used; where all of them are taken
//   so, zuPrivateProblem() says so. What lies there lasts until the
//   server clears its temporary files: counts, tries, logins and order
//   marks go then; the blog's comments never lie there (see
//   zuPrivateLastingFolder()).
// Only folders and files of the web server's user's own are used, made by
// exclusive creation and never opened through a link; in a records folder
// others may write in, everything lies in a folder of the web server's
// user's own in it, named from the records key and the records folder's
// own name alone (see zuPrivateBase()), so that a restore, a copy or a
// move of the site with its records keeps finding them.
// Each record is a ".php" file whose first line ends any request, so that
// a server which ignores the deny rule but runs PHP (php -S, a bare nginx
// with PHP-FPM) serves nothing of it. This file lies in the root of the
// published site. Where neither place can be had, zuPrivateFolder()
// answers "", and where a record cannot be written (a full disk, a full
// quota) the update that needed it fails: the callers refuse what they
// could not bound (see their own comments), and nothing kept before is
// lost by a write that failed, nor by a process killed between two of
// its writes.

// What a caller of zuPrivateWithRecord() gives that writes a record which
// does not read whole again: its text is kept beside it first.
define('ZU_PRIVATE_SET_ASIDE', "\0aside");

// Why the records could not be kept, for the pages that tell a visitor
// (see zuPrivateProblem()).
define('ZU_PRIVATE_NO_PLACE', 'none');
define('ZU_PRIVATE_PLACE_TAKEN', 'taken');
define('ZU_PRIVATE_NOT_WRITTEN', 'unwritten');
// The site's records key is missing or does not read: the names no other
// account may work out cannot be had, and no public ones stand in for them.
define('ZU_PRIVATE_NO_KEY', 'key');
// A value no record can hold (a text that is not UTF-8, too long a
// value): refused before anything is written, whatever the disk.
define('ZU_PRIVATE_BAD_VALUE', 'value');
// A record that is there does not read (cut, torn by a write cut short):
// it is neither taken for none nor written over (see zuPrivateWithRecord()).
define('ZU_PRIVATE_UNREAD_RECORD', 'damaged');
// What a caller of zuPrivateWithRecord() gives where a record that does
// not read may not be changed: the default, work then not run.
define('ZU_PRIVATE_REFUSE_UNREAD', "\0refused");

// How many names a records key gives: another account that retakes each
// name it saw used whenever the folder is emptied in place needs that many
// emptyings within one boot to close the site.
define('ZU_PRIVATE_KEYED_NAMES', 32);
// A record is written in whole blocks of this many bytes, so that the
// next writes of about its size find their room already taken.
define('ZU_PRIVATE_BLOCK', 512);
// Records are small: a longer file is no record of theirs.
define('ZU_PRIVATE_RECORD_SIZE', 65536);
// A record of a page at most is written in place in one write, which no
// kill tears; one longer may be left torn past its first page by a kill
// inside its write (see zuPrivateWrite()): the records of what crowds
// send keep within a page.
define('ZU_PRIVATE_PAGE', 4096);
// How often a record is looked at again that another request replaced or
// removed between the look and the opening, or while this one waited for
// it: posts at once wait their turn, and are not refused.
define('ZU_PRIVATE_TRIES', 64);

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
// (another account took every name of it first), ZU_PRIVATE_NO_KEY (the
// names it needs come from the records key, which is missing or does not
// read), ZU_PRIVATE_NOT_WRITTEN (a write failed), ZU_PRIVATE_UNREAD_RECORD
// (the record there does not read) or ZU_PRIVATE_BAD_VALUE (a value no
// record can hold); "" while nothing failed. A problem given is kept.
function zuPrivateProblem($problem = '')
{
    static $kept = '';
    if ($problem !== '' && $kept === '')
        $kept = $problem;
    return $kept;
}

// The site's records key, which its publication writes beside this file
// ("_.htZuPrivateKey.php" in the output folder, ".htZuPrivateKey.php" where
// it is published, both refused to visitors as the other access files are)
// and which no script holds: 64 hexadecimal digits. null where the file is
// missing (a copy that left the dot files out), cannot be read (a mode
// that keeps the web server's user out) or holds no key: every publication
// of this file sends the key with it, and names anyone could work out
// never stand in for the ones it gives.
function zuPrivateKey()
{
    static $key = false;
    if ($key !== false)
        return $key;
    $key = null;
    foreach (array('_.', '.') as $prefix) {
        $path = __DIR__ . '/' . $prefix . 'htZuPrivateKey.php';
        if (@lstat($path) === false)
            continue;
        // A PHP file that answers nothing, the key alone on its last line.
        $text = @file_get_contents($path, false, null, 0, 4096);
        if (is_string($text) && strncmp($text, '<?php', 5) === 0
            && preg_match('/\?>\n([0-9a-f]{64})\n?\z/', $text, $found))
            $key = $found[1];
        break;
    }
    return $key;
}

// The names a place may take in parent, as absolute paths in the order
// they are tried: "zu_private_" and 32 hexadecimal digits of a digest of
// what identifies the place, keyed with the records key; none, and the
// problem told, where the key cannot be read.
function zuPrivateNames($parent, $identity)
{
    $key = zuPrivateKey();
    if ($key === null) {
        zuPrivateProblem(ZU_PRIVATE_NO_KEY);
        return array();
    }
    $names = array();
    for ($i = 0; $i < ZU_PRIVATE_KEYED_NAMES; ++$i) {
        $text = $identity . ($i === 0 ? '' : '|' . $i);
        $names[] = $parent . '/zu_private_' . substr(hash_hmac('sha256', $text, $key), 0, 32);
    }
    return $names;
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
    if ($folder === '')
        $folder = zuPrivateMakeFolder();
    // One the site's owner made for the scripts gets the rules too.
    if ($folder !== '')
        zuPrivateProtect($folder);
    return $folder;
}

// Makes the private folder in the site's folder: under the first of the
// names the records key gives it that no other file holds, which every
// request works out alike, so that of two first requests at once the
// second one's mkdir fails and it takes the folder the first one made.
// "" when none can be made (the web server may not write in the site's
// folder, or the key cannot be read).
function zuPrivateMakeFolder()
{
    foreach (zuPrivateNames(__DIR__, 'zu_site_records') as $path) {
        if (@mkdir($path, 0700)) {
            @chmod($path, 0700);
            return $path;
        }
        clearstatcache(true, $path);
        if (zuPrivateIsUsablePlace($path))
            return $path;
        // Nothing there: the web server may not make it.
        if (@lstat($path) === false)
            return '';
    }
    return '';
}

// Gives a private folder of the site Apache's deny rule and an empty
// index page, where it lacks them.
function zuPrivateProtect($folder)
{
    zuPrivateCreate($folder . '/.htaccess',
        "# Made by the site's scripts: nothing here is for visitors.\n"
        . "<IfModule mod_authz_core.c>\nRequire all denied\n</IfModule>\n"
        . "<IfModule !mod_authz_core.c>\nOrder allow,deny\nDeny from all\n</IfModule>\n");
    zuPrivateCreate($folder . '/index.html', '');
}

// Makes the file path holding text where nothing lies at that name yet:
// never through a link, nor over what another account put there.
function zuPrivateCreate($path, $text)
{
    if (@lstat($path) !== false)
        return;
    $handle = @fopen($path, 'x');
    if ($handle === false)
        return;
    if ($text !== '')
        @fwrite($handle, $text);
    fclose($handle);
}

// The site's private folder in the server's temporary folder: the first
// of its names that is the web server's user's own folder, else the first
// free one, made for that user; "" when none can be had. A temporary
// folder in which others may rename or remove what the scripts made (no
// sticky bit) gives none.
function zuPrivateTemporaryFolder()
{
    $temporary = @sys_get_temp_dir();
    $site = @realpath(__DIR__);
    $where = @stat(__DIR__);
    $folder = is_string($temporary) && $temporary !== '' ? @stat($temporary) : false;
    if ($site === false || $where === false || $folder === false
        || !zuPrivateGuardsEntries($folder)) {
        zuPrivateProblem(ZU_PRIVATE_NO_PLACE);
        return '';
    }
    // What lies here goes with the temporary folder anyway: the site's own
    // folder, as the server sees it now, keeps two copies of one site from
    // sharing logins.
    $identity = 'zu_private|' . $site . '|' . $where['dev'] . '|' . $where['ino'] . '|'
        . zuPrivateBootId() . '|' . $folder['dev'] . '|' . $folder['ino'];
    $names = zuPrivateNames(rtrim($temporary, '/\\'), $identity);
    return $names === array() ? '' : zuPrivateOwnPlace($names);
}

// The system's boot identifier, "" where PHP may not read it.
function zuPrivateBootId()
{
    $id = @file_get_contents('/proc/sys/kernel/random/boot_id', false, null, 0, 64);
    return is_string($id) && preg_match('/\A([0-9a-f-]{36})\s*\z/', $id, $found) ? $found[1] : '';
}

// The first of names (absolute paths) that is the web server's user's own
// folder, else the first free one, made for that user alone; "" when
// every name is taken by something else, or none can be made.
function zuPrivateOwnPlace($names)
{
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

// Whether path is a folder, no link, that this process's user alone may
// enter: no rights for anyone else, and writable, which with these rights
// only its owner is.
function zuPrivateIsOwnFolder($path)
{
    clearstatcache(true, $path);
    $info = @lstat($path);
    if ($info === false || ($info['mode'] & 0170000) !== 0040000
        || ($info['mode'] & 0777) !== 0700 || !@is_writable($path))
        return false;
    return !function_exists('posix_geteuid') || $info['uid'] === posix_geteuid();
}

// Whether the stat() of a file is that of a regular file of this
// process's user's own.
function zuPrivateIsOwnFile($info)
{
    if (!is_array($info) || ($info['mode'] & 0170000) !== 0100000)
        return false;
    return !function_exists('posix_geteuid') || $info['uid'] === posix_geteuid();
}

// Whether, in the folder of the stat() info, no account but its owner, this
// process's user and the web server's own groups may rename or remove what
// another made: others who may write in it are held back by the sticky bit.
function zuPrivateGuardsEntries($info)
{
    $mode = $info['mode'];
    if (($mode & 01000) !== 0)
        return true;
    if (($mode & 0002) !== 0)
        return false;
    if (($mode & 0020) === 0)
        return true;
    if (!function_exists('posix_getegid'))
        return false;
    $groups = @posix_getgroups();
    return $info['gid'] === posix_getegid()
        || (is_array($groups) && in_array($info['gid'], $groups, true));
}

// The first folder of the site named as a private one that the scripts may
// keep their records in (see zuPrivateIsUsablePlace()); "" for none.
function zuPrivateFindFolder()
{
    $found = glob(__DIR__ . '/zu_private_*', GLOB_ONLYDIR);
    if (!is_array($found))
        return '';
    sort($found, SORT_STRING);
    foreach ($found as $path) {
        // Its digits in either case, as the owner may have typed them.
        if (preg_match('/\/zu_private_[0-9a-fA-F]{32}\z/', $path) && zuPrivateIsUsablePlace($path))
            return $path;
    }
    return '';
}

// Whether path is a folder, no link, that the web server's user may write
// in and in which no other account may rename or replace what it made.
function zuPrivateIsUsablePlace($path)
{
    clearstatcache(true, $path);
    $info = @lstat($path);
    return $info !== false && ($info['mode'] & 0170000) === 0040000 && @is_writable($path)
        && zuPrivateGuardsEntries($info);
}

// The folder the scripts keep everything in: the private place itself
// where no other account may write in it; else, in a folder of the site
// that others may write in (the sticky bit keeping them from what is not
// theirs), a folder of the web server's user's own, so that no other
// account can make what the scripts keep there first, nor enter it. "" when
// none can be had.
//
// Its names come from the records key and the private place's own name,
// which the site's owner chose: nothing that changes when the place is
// restored, copied or moved with the site (an inode, a device, a path). A
// place such folders are made in may keep other accounts from listing it
// (0730, 1733), so one is looked for by name alone: under the key's names;
// else the one the place's note names (ZU_PRIVATE_BASE_NOTE, kept from
// the folder's making, which finds it whatever key the site has now: one
// published from a new copy of its project); else under the names an
// earlier version gave (the place's path, device and inode with the key);
// else, where the place may be listed, any of the web server's user's own.
// The one found becomes the note's.
define('ZU_PRIVATE_BASE_NOTE', 'zu_records_folder.php');
function zuPrivateBase()
{
    static $base = null;
    if ($base !== null && zuPrivateIsOwnFolder($base))
        return $base;
    $root = zuPrivateFolder();
    if ($root === '')
        return '';
    clearstatcache(true, $root);
    $info = @lstat($root);
    if ($info === false)
        return '';
    if (($info['mode'] & 0022) === 0
        && (!function_exists('posix_geteuid') || $info['uid'] === posix_geteuid()))
        return $base = $root;
    $names = zuPrivateNames($root, 'zu_records|' . basename($root));
    if ($names === array())
        return '';
    $found = '';
    foreach ($names as $path) {
        if (zuPrivateIsOwnFolder($path)) {
            $found = $path;
            break;
        }
    }
    if ($found === '') {
        $found = zuPrivateNotedBase($root);
        if ($found === '')
            $found = zuPrivateEarlierBase($root, $info);
        if ($found === '')
            $found = zuPrivateOwnPlace($names);
        if ($found === '')
            return '';
        zuPrivateNoteBase($root, $found);
    }
    zuPrivateProtect($found);
    return $base = $found;
}

// The folder the note of the place root names, where it is one of the web
// server's user's own; "".
function zuPrivateNotedBase($root)
{
    $handle = zuPrivateOpen($root . '/' . ZU_PRIVATE_BASE_NOTE, false);
    if ($handle === false)
        return '';
    $info = fstat($handle);
    $text = $info !== false && $info['nlink'] === 1 ? stream_get_contents($handle, 512) : false;
    fclose($handle);
    $name = zuPrivateDecode($text);
    if (!is_string($name) || !preg_match('/\Azu_private_[0-9a-f]{32}\z/', $name))
        return '';
    return zuPrivateIsOwnFolder($root . '/' . $name) ? $root . '/' . $name : '';
}

// The folder an earlier version made in the place root: under the names
// of its path, device and inode, else, where the place may be listed, the
// first of the web server's user's own; "" for none.
function zuPrivateEarlierBase($root, $info)
{
    $earlier = zuPrivateNames($root, 'zu_records|' . $root . '|' . $info['dev'] . '|' . $info['ino']);
    foreach ($earlier as $path) {
        if (zuPrivateIsOwnFolder($path))
            return $path;
    }
    $made = @glob($root . '/zu_private_*', GLOB_ONLYDIR);
    if (!is_array($made))
        return '';
    sort($made, SORT_STRING);
    // Bounded: another account may make as many folders as it likes.
    foreach (array_slice($made, 0, 64) as $path) {
        if (preg_match('/\/zu_private_[0-9a-f]{32}\z/', $path) && zuPrivateIsOwnFolder($path))
            return $path;
    }
    return '';
}

// Makes the note of the place root name the folder path, where it does
// not yet: a file of the web server's user's own, no link, no other name.
// Where another account took its name first, there is no note: the key's
// names still find the folder.
function zuPrivateNoteBase($root, $path)
{
    $note = $root . '/' . ZU_PRIVATE_BASE_NOTE;
    if (zuPrivateNotedBase($root) === $path)
        return;
    $handle = zuPrivateOpen($note, true);
    if ($handle === false)
        return;
    $info = fstat($handle);
    $text = zuPrivateEncode(basename($path));
    if ($info !== false && $info['nlink'] === 1 && flock($handle, LOCK_EX)) {
        @chmod($note, 0600);
        if (ftruncate($handle, 0) && fseek($handle, 0) === 0)
            @fwrite($handle, $text);
        fflush($handle);
        flock($handle, LOCK_UN);
    }
    fclose($handle);
}

// The path of a sub-folder of the private place (letters, digits, "_" and
// "-" only), made when missing; "" without a private place, or where no
// folder of the web server's user's own can be had (see zuPrivateProblem()).
// Checked at each call: a folder of the web server's user's own, 0700, no
// link. The blog's store asks it for each sub-folder it uses.
function zuPrivateSubFolder($name)
{
    if (!is_string($name) || !preg_match('/\A[A-Za-z0-9_-]{1,64}\z/', $name))
        return '';
    $root = zuPrivateFolder();
    if ($root === '')
        return '';
    // One of an earlier version in the place itself is kept where it is.
    $path = $root . '/' . $name;
    if (!zuPrivateIsOwnFolder($path)) {
        $base = zuPrivateBase();
        if ($base === '')
            return '';
        $path = $base . '/' . $name;
        if (@lstat($path) === false && @mkdir($path, 0700))
            @chmod($path, 0700);
        if (!zuPrivateIsOwnFolder($path)) {
            clearstatcache(true, $path);
            zuPrivateProblem(@lstat($path) === false ? ZU_PRIVATE_NOT_WRITTEN
                                                     : ZU_PRIVATE_PLACE_TAKEN);
            return '';
        }
    }
    // A server that lists folders shows this instead of the records' names.
    zuPrivateCreate($path . '/index.html', '');
    return $path;
}

// The guarded file that holds the record key of folder; key is any text,
// the file is named by its digest.
function zuPrivateRecordPath($folder, $key)
{
    $path = zuPrivateSubFolder($folder);
    return $path === '' ? '' : $path . '/' . hash('sha256', (string)$key) . '.php';
}

// The file at path open, never through a link and only where it is a
// regular file of this process's user's own: for reading alone, or with
// create for reading and writing, made (by exclusive creation) where
// missing. false where it cannot be opened so. A record another request
// replaces or removes meanwhile is looked at again: that is no failure.
function zuPrivateOpen($path, $create)
{
    for ($try = 0; $try < ZU_PRIVATE_TRIES; ++$try) {
        clearstatcache(true, $path);
        $named = @lstat($path);
        if ($named === false) {
            if (!$create)
                return false;
            $handle = @fopen($path, 'x+');
            if ($handle === false) {
                // Made meanwhile by another request: opened as it is.
                clearstatcache(true, $path);
                if (@lstat($path) !== false)
                    continue;
                return false;
            }
            // Made here, by a creation that follows no link.
            if (zuPrivateIsOwnFile(@fstat($handle)))
                return $handle;
            fclose($handle);
            return false;
        }
        if (!zuPrivateIsOwnFile($named))
            return false;
        $handle = @fopen($path, $create ? 'r+' : 'r');
        if ($handle === false) {
            clearstatcache(true, $path);
            $now = @lstat($path);
            if ($now === false || $now['ino'] !== $named['ino'] || $now['dev'] !== $named['dev'])
                continue;
            return false;
        }
        // What was opened is what was looked at, no other file put there
        // between the look and the opening.
        $opened = @fstat($handle);
        if (zuPrivateIsOwnFile($opened) && $opened['dev'] === $named['dev']
            && $opened['ino'] === $named['ino'])
            return $handle;
        fclose($handle);
    }
    return false;
}

// The value kept in a guarded file's text; null when it holds none or does
// not read (a half-written file). Spaces after the value read as nothing.
function zuPrivateDecode($text)
{
    if (!is_string($text) || strncmp($text, ZU_PRIVATE_GUARD, strlen(ZU_PRIVATE_GUARD)) !== 0)
        return null;
    $value = json_decode(substr($text, strlen(ZU_PRIVATE_GUARD)), true);
    return $value;
}

// A record's text; false for a value no record can hold (a text that is
// not UTF-8). What follows the guard never holds "<" or ">", so no text a
// visitor posted can open PHP code of its own in the file. Other
// characters are kept as they are, which takes a third to a quarter of
// the bytes their escapes would.
function zuPrivateEncode($value)
{
    $json = json_encode($value, JSON_HEX_TAG | JSON_UNESCAPED_UNICODE | JSON_UNESCAPED_SLASHES);
    return is_string($json) ? ZU_PRIVATE_GUARD . $json : false;
}

// Whether value can be kept as a record: a caller that must count a post
// before keeping it asks first, so that a post refused for its value
// counts for nothing.
function zuPrivateEncodable($value)
{
    $text = zuPrivateEncode($value);
    return is_string($text) && strlen($text) <= ZU_PRIVATE_RECORD_SIZE;
}

// Runs work over the record key of folder while no other request can:
// work gets the value kept (null for none) and a function keep(value),
// which writes a new value (null removes the record) and answers whether
// it was written whole; work's result is returned. A record that holds
// text that does not read (cut, torn, too long) is neither taken for none
// nor written over: work is not run, and fallback is returned with the
// problem ZU_PRIVATE_UNREAD_RECORD, so that what the visitor reads says
// the site cannot take the post now. A caller that tells such a record
// from the others gives unread, a value no record of its holds, which work
// then gets instead (the blog's, which lists what its records still hold);
// one whose work writes the record whole again from others that read, so
// that nothing it counts is lost, gives null. A caller that makes such a
// record again gives ZU_PRIVATE_SET_ASIDE: its text is kept first in a
// guarded file beside it ("…-damaged-TIME.php"), and work gets none. One
// that holds nothing (its first write cut short before its text, or
// emptied) is none. A record that was there is never removed unless work
// removes it.
// Returns fallback, and runs nothing, when there is no private place or
// the record cannot be opened or locked.
function zuPrivateWithRecord($folder, $key, $work, $fallback, $unread = ZU_PRIVATE_REFUSE_UNREAD)
{
    $path = zuPrivateRecordPath($folder, $key);
    if ($path === '')
        return $fallback;
    // The record locked must be the one at path: another request may have
    // removed or replaced it while this one waited for the lock.
    for ($try = 0; ; ++$try) {
        clearstatcache(true, $path);
        $existed = @lstat($path) !== false;
        $handle = zuPrivateOpen($path, true);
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
        $named = @lstat($path);
        if ($opened !== false && $named !== false && $opened['ino'] === $named['ino']
            && $opened['dev'] === $named['dev'])
            break;
        flock($handle, LOCK_UN);
        fclose($handle);
        if ($try >= ZU_PRIVATE_TRIES)
            return $fallback;
    }
    $text = stream_get_contents($handle, ZU_PRIVATE_RECORD_SIZE + 1);
    if (!is_string($text))
        $text = '';
    $keep = function ($value) use ($handle, $path, &$text) {
        return zuPrivateWrite($handle, $path, $text, $value);
    };
    $kept = strlen($text) > ZU_PRIVATE_RECORD_SIZE ? null : zuPrivateDecode($text);
    if ($kept === null && trim($text, ' ') !== '') {
        $kept = $unread;
        if ($unread === ZU_PRIVATE_REFUSE_UNREAD) {
            flock($handle, LOCK_UN);
            fclose($handle);
            zuPrivateProblem(ZU_PRIVATE_UNREAD_RECORD);
            return $fallback;
        }
        if ($unread === ZU_PRIVATE_SET_ASIDE) {
            $kept = null;
            if (!zuPrivateSetAside($path, $text)) {
                flock($handle, LOCK_UN);
                fclose($handle);
                zuPrivateProblem(ZU_PRIVATE_NOT_WRITTEN);
                return $fallback;
            }
        }
    }
    $result = $work($kept, $keep);
    // A record made here that holds nothing after all (its value refused,
    // or none given) leaves no file.
    if ($text === '' && !$existed) {
        clearstatcache(true, $path);
        $opened = fstat($handle);
        $named = @lstat($path);
        if ($opened !== false && $named !== false && $opened['size'] === 0
            && $opened['ino'] === $named['ino'] && $opened['dev'] === $named['dev'])
            @unlink($path);
    }
    flock($handle, LOCK_UN);
    fclose($handle);
    return $result;
}

// Keeps text, a record's at path that does not read, in a guarded file of
// its own beside it, made anew; false where it cannot be written whole.
function zuPrivateSetAside($path, $text)
{
    $aside = substr($path, 0, -strlen('.php')) . '-damaged-' . time() . '-'
        . bin2hex(random_bytes(4)) . '.php';
    $handle = zuPrivateOpen($aside, true);
    if ($handle === false)
        return false;
    $copy = ZU_PRIVATE_GUARD . $text;
    $written = @fwrite($handle, $copy) === strlen($copy) && fflush($handle);
    fclose($handle);
    if (!$written)
        @unlink($aside);
    return $written;
}

// Writes value over the record open (and locked) as handle, which holds
// old: whole or not at all, and says why not (see zuPrivateProblem()). A
// value no record can hold is refused before anything is written. A
// record grows first at its end, by spaces, which read as nothing after
// the value kept: a full disk refuses them before anything kept is
// touched, and a process killed then leaves the old value readable. Then
// the new text is written over the old one in place and read back. old is
// the record's text after it.
function zuPrivateWrite($handle, $path, &$old, $value)
{
    if ($value === null) {
        if (!@unlink($path)) {
            zuPrivateProblem(ZU_PRIVATE_NOT_WRITTEN);
            return false;
        }
        $old = '';
        return true;
    }
    $new = zuPrivateEncode($value);
    if (!is_string($new) || strlen($new) > ZU_PRIVATE_RECORD_SIZE) {
        zuPrivateProblem(ZU_PRIVATE_BAD_VALUE);
        return false;
    }
    $size = max(strlen($old), (int)ceil(strlen($new) / ZU_PRIVATE_BLOCK) * ZU_PRIVATE_BLOCK);
    $new = str_pad($new, $size, ' ');
    $start = strlen($old);
    if ($size > $start) {
        $grown = fseek($handle, $start) === 0
            && @fwrite($handle, str_repeat(' ', $size - $start)) === $size - $start
            && fflush($handle);
        if (!$grown) {
            @ftruncate($handle, $start);
            if ($start === 0)
                @unlink($path);
            zuPrivateProblem(ZU_PRIVATE_NOT_WRITTEN);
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
        zuPrivateProblem(ZU_PRIVATE_NOT_WRITTEN);
        return false;
    }
    $old = $new;
    return true;
}

// Runs change over the record key of folder while no other request can:
// change gets the value kept (null for none; a record that is there but
// does not read is left as it is unless unread is given: see
// zuPrivateWithRecord()) and returns array(new value, result); a new value
// of null removes the record. Returns change's result once the new value
// is kept, or fallback when there is no private place, the record cannot
// be locked, does not read, or the new value cannot be written (a value no
// record can hold among them: zuPrivateProblem() tells which).
function zuPrivateUpdate($folder, $key, $change, $fallback, $unread = ZU_PRIVATE_REFUSE_UNREAD)
{
    return zuPrivateWithRecord($folder, $key, function ($kept, $keep) use ($change, $fallback) {
        $outcome = $change($kept);
        return $keep($outcome[0]) ? $outcome[1] : $fallback;
    }, $fallback, $unread);
}

// What lies in the record key of folder, without changing it:
// array(ZU_PRIVATE_NONE) where there is no such record, or it holds
// nothing (see zuPrivateWithRecord()), array(ZU_PRIVATE_READ, value) for
// one that reads, and array(ZU_PRIVATE_UNREAD, text) for one that is there
// but does not read (cut, torn, too long, or no file of this process's
// user's own), text being what could be read of it ("" for nothing).
define('ZU_PRIVATE_NONE', 'none');
define('ZU_PRIVATE_READ', 'read');
define('ZU_PRIVATE_UNREAD', 'unread');
function zuPrivateLoad($folder, $key)
{
    $path = zuPrivateRecordPath($folder, $key);
    if ($path === '')
        return array(ZU_PRIVATE_NONE);
    $handle = zuPrivateOpen($path, false);
    if ($handle === false) {
        clearstatcache(true, $path);
        return @lstat($path) === false ? array(ZU_PRIVATE_NONE) : array(ZU_PRIVATE_UNREAD, '');
    }
    flock($handle, LOCK_SH);
    $text = stream_get_contents($handle, ZU_PRIVATE_RECORD_SIZE + 1);
    flock($handle, LOCK_UN);
    fclose($handle);
    if (!is_string($text))
        return array(ZU_PRIVATE_UNREAD, '');
    $value = strlen($text) > ZU_PRIVATE_RECORD_SIZE ? null : zuPrivateDecode($text);
    if ($value !== null)
        return array(ZU_PRIVATE_READ, $value);
    return trim($text, ' ') === '' ? array(ZU_PRIVATE_NONE) : array(ZU_PRIVATE_UNREAD, $text);
}

// The value of the record key of folder without changing it; null when
// there is none, unread when it holds text that does not read (see
// zuPrivateLoad()).
function zuPrivateRead($folder, $key, $unread = null)
{
    $loaded = zuPrivateLoad($folder, $key);
    return $loaded[0] === ZU_PRIVATE_READ ? $loaded[1]
                                          : ($loaded[0] === ZU_PRIVATE_UNREAD ? $unread : null);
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
?>
