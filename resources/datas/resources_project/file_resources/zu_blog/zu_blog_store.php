<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
// PHP's own warnings name the site's folders: never part of an answer.
if (function_exists('ini_set')) ini_set('display_errors', '0');
// Where the site's blog comments are kept: a store of the ZuBlogStore
// interface below, chosen once (zuBlogOpen()). With a MySQL server in the
// web space's settings: one table, "zu_blog_comments", in its database
// (ZuBlogMysqlStore, zu_blog_mysql.php). Without one (the settings'
// "SQLite" choice): records of the site's own private folder
// (ZuBlogRecords, zu_blog_records.php), which no server hands out as a
// database file would be; a site that has no such folder takes no comment
// and says so.

// The settings file is published as "_.htZuGlobalFunction.php" into a
// folder and as ".htZuGlobalFunction.php" to a server; it includes its
// neighbours by their plain names, so it runs from the site's root.
$zuBlogRoot = dirname(__DIR__);
$zuBlogSettingsFound = false;
foreach (array('_.htZuGlobalFunction.php', '.htZuGlobalFunction.php') as $zuBlogSettingsName) {
    if (is_file($zuBlogRoot . '/' . $zuBlogSettingsName)) {
        chdir($zuBlogRoot);
        include_once($zuBlogRoot . '/' . $zuBlogSettingsName);
        $zuBlogSettingsFound = true;
        break;
    }
}
require_once $zuBlogRoot . '/zuPrivateData.php';
require_once $zuBlogRoot . '/zuPrivateUpkeep.php';
require_once $zuBlogRoot . '/zuVisitorLimit.php';

// The answer of a blog that has nowhere to keep comments: PHP may write
// neither in the site's folder nor in a private folder made there.
define('ZU_BLOG_CLOSED', 'Comments are closed on this site.');
// The answer where the store is there but cannot be read or written now
// (another account's folder in its place, a full disk).
define('ZU_BLOG_NOT_NOW', 'Site cannot take comments now');
// The answer to a post to a blog that took ZU_BLOG_PER_DAY comments in
// the last day.
define('ZU_BLOG_FULL', 'Blog takes no more comments today');
// The answer to a post whose fields are not all UTF-8 text.
define('ZU_BLOG_NOT_TEXT', 'Error:Field not valid text');
// The answer to a post that would take more than ZU_BLOG_MAX_BYTES.
define('ZU_BLOG_TOO_LONG', 'Error:Field too long');

// The limits of what a visitor posts, in characters.
define('ZU_BLOG_MAX_ID', 100);
define('ZU_BLOG_MAX_AUTHOR', 100);
define('ZU_BLOG_MAX_URL', 200);
define('ZU_BLOG_MAX_MESSAGE', 4000);
// The most bytes a comment's texts take as they are kept (see
// zuBlogBytes()): the longest name, address and message in any script, of
// four bytes a character at most, with what the record adds around them;
// characters kept escaped ("<", ">", control characters) take six bytes
// each, so that a message of nothing but those is refused.
define('ZU_BLOG_MAX_BYTES', 4 * (ZU_BLOG_MAX_AUTHOR + ZU_BLOG_MAX_URL + ZU_BLOG_MAX_MESSAGE) + 64);
// A blog has no bound of its own: it takes at most this many new comments
// a day, those its owner hid or deleted since not counted, so that no
// crowd of visitors fills the disk in less than many days (some 32 MB a
// day of the longest comments). Each of the posters' networks (see
// zuVisitorWideNetwork()) takes a fixed share of the day, whatever the
// others took, and the first comment of a network that posted none that
// day is taken past the day's bound, up to ZU_BLOG_FIRST_PER_DAY more (see
// zuBlogDayTakes()): no crowd of fewer networks closes the blog to the
// others. It keeps what it took, and stops taking comments where the disk
// has less than ZU_BLOG_ROOM bytes left for the site's other records.
define('ZU_BLOG_PER_DAY', 1000);
define('ZU_BLOG_NETWORK_PER_DAY', 100);
define('ZU_BLOG_FIRST_PER_DAY', 1000);
define('ZU_BLOG_ROOM', 262144);

// The most comments one answer of the visitors' list holds, and one page
// of the owner's; the most identifiers one change of the owner's names.
define('ZU_BLOG_PAGE', 50);
define('ZU_BLOG_ADMIN_PAGE', 100);
define('ZU_BLOG_MAX_CHANGE', 1000);

// A blog store. Comments are rows {"id", "author", "url", "message",
// "created", "visible", "network"} (visible 1 or 0; network the poster's,
// see zuVisitorWideNetwork(), "" for one kept before networks were), newest
// first; a blog is any text zuBlogIsId() takes. Each function throws a
// RuntimeException (or PDO's own) when the store cannot be read or
// written, a ZuBlogNotNow where it must not be changed now.
interface ZuBlogStore
{
    // One page of the comments of blogId, the hidden ones only when
    // withHidden: at most size of those older than cursor (the page
    // before's next cursor; "" or an unknown one for the first page).
    // array(rows, the next page's cursor, "" when no older one follows).
    public function page($blogId, $cursor, $size, $withHidden);
    // The number of the visible comments of blogId.
    public function count($blogId);
    // The number of every comment blogId keeps, the hidden ones too.
    public function total($blogId);
    // The number of the comments blogId took in the last day that are
    // still shown (see ZU_BLOG_PER_DAY); with network, of those the
    // posters of that network posted, whatever the owner did of them since.
    public function today($blogId, $network = null);
    // The blogs that have comments, in order.
    public function ids();
    // Keeps a new visible comment, dated now, of a poster of network;
    // false, and nothing kept, when the day of blogId takes no more of
    // network (see zuBlogDayTakes()).
    public function add($blogId, $author, $url, $message, $network);
    // Hides or shows the comment id (as a row gives it); false when there
    // is no such comment.
    public function setVisible($id, $visible);
    // Removes the comment id; false when there is no such comment.
    public function delete($id);
    // Whether the record of blogId that counts its comments does not read:
    // the blog then lists what it keeps but takes no change until its
    // owner has it made again (see rebuild()).
    public function damaged($blogId);
    // Makes the counts of blogId again from its comments where they do not
    // read, what did not read kept beside them; whether they were made.
    public function rebuild($blogId);
    // Shows (visible true), hides (false) or removes (null) the comments
    // of blogId which says: array("ids" => identifiers as rows give
    // them), array("network" => a network as rows give it) or
    // array("since" => a time: those dated then or later). The number of
    // comments changed.
    public function changeAll($blogId, $which, $visible);
}

require_once __DIR__ . '/zu_blog_records.php';
require_once __DIR__ . '/zu_blog_mysql.php';

// -1 when the web space has no database set, 0 MySQL, 1 SQLite.
function zuBlogSqlDriver()
{
    global $zuBlogSettingsFound, $zuSqlproperty_driver;
    if (!$zuBlogSettingsFound || !isset($zuSqlproperty_driver))
        return -1;
    $driver = intval($zuSqlproperty_driver);
    return ($driver == 0 || $driver == 1) ? $driver : -1;
}

// Whether a blog that took today comments shown in the last day, ofNetwork
// of them posted from the poster's network, takes one more of it: the
// network's first while the day has room for the first ones, another while
// the network had less than its share and the day has room.
function zuBlogDayTakes($today, $ofNetwork)
{
    if ($ofNetwork <= 0)
        return $today < ZU_BLOG_PER_DAY + ZU_BLOG_FIRST_PER_DAY;
    return $ofNetwork < ZU_BLOG_NETWORK_PER_DAY && $today < ZU_BLOG_PER_DAY;
}

// The number of characters of a UTF-8 text; -1 when it is no such text.
function zuBlogLength($text)
{
    if (!is_string($text))
        return -1;
    $count = preg_match_all('/./us', $text);
    return ($count === false) ? -1 : $count;
}

// The code points of Extended_Pictographic, as ranges parted by commas.
define('ZU_BLOG_PICTOGRAPHIC',
    'A9,AE,203C,2049,2122,2139,2194-2199,21A9-21AA,231A-231B,2328,2388,'
    . '23CF,23E9-23F3,23F8-23FA,24C2,25AA-25AB,25B6,25C0,25FB-25FE,'
    . '2600-2605,2607-2612,2614-2685,2690-2705,2708-2712,2714,2716,271D,'
    . '2721,2728,2733-2734,2744,2747,274C,274E,2753-2755,2757,2763-2767,'
    . '2795-2797,27A1,27B0,27BF,2934-2935,2B05-2B07,2B1B-2B1C,2B50,2B55,'
    . '3030,303D,3297,3299,1F000-1F0FF,1F10D-1F10F,1F12F,1F16C-1F171,'
    . '1F17E-1F17F,1F18E,1F191-1F19A,1F1AD-1F1E5,1F201-1F20F,1F21A,1F22F,'
    . '1F232-1F23A,1F23C-1F23F,1F249-1F3FA,1F400-1F53D,1F546-1F64F,'
    . '1F680-1F6FF,1F774-1F77F,1F7D5-1F7FF,1F80C-1F80F,1F848-1F84F,'
    . '1F85A-1F85F,1F888-1F88F,1F8AE-1F8FF,1F90C-1F93A,1F93C-1F945,'
    . '1F947-1FAFF,1FC00-1FFFD');

// The number of characters of text as a person counts them (extended
// grapheme clusters: a letter with its marks, a flag, emoji joined into
// one), as the blog's script counts what a visitor types; -1 for what is
// no text. PCRE's own \X joins emoji that no joiner joins, so the clusters
// are matched here. The pattern names general categories and code points
// only: PCRE2 knows Unicode's binary properties (Extended_Pictographic,
// Grapheme_Extend, Regional_Indicator) from 10.40 on, which hosts of the
// PHP versions before 8.2 lack, and there a pattern naming one matches
// nothing.
function zuBlogCharacters($text)
{
    static $pattern = null;
    if (!is_string($text))
        return -1;
    if ($pattern === null) {
        // The code points of Extended_Pictographic (its unassigned ones
        // included, as Unicode reserves them for emoji).
        $pictographic = '';
        foreach (explode(',', ZU_BLOG_PICTOGRAPHIC) as $range) {
            $ends = explode('-', $range);
            $pictographic .= '\\x{' . $ends[0] . '}' . (isset($ends[1]) ? '-\\x{' . $ends[1] . '}' : '');
        }
        // Grapheme_Extend is the marks (Mn, Me) and a few others: the
        // spacing marks (Mc) that join too, the zero-width non-joiner, the
        // halfwidth sound marks, the emoji modifiers and the tags.
        $pattern = '/\r\n|[\x{1F1E6}-\x{1F1FF}]{2}|[\s\S](?:\x{200D}[' . $pictographic . ']'
            . '|[\p{Mn}\p{Me}\p{Mc}\x{200C}\x{200D}\x{FF9E}\x{FF9F}\x{1F3FB}-\x{1F3FF}\x{E0020}-\x{E007F}])*/u';
    }
    $count = preg_match_all($pattern, $text);
    return ($count === false) ? -1 : $count;
}

// Whether every byte of text belongs to UTF-8 characters.
function zuBlogIsText($text)
{
    return is_string($text) && preg_match('//u', $text) === 1;
}

// A posted or asked value as text, "" when missing or not a text.
function zuBlogParameter($source, $name)
{
    return (isset($source[$name]) && is_string($source[$name])) ? $source[$name] : '';
}

// A blog's identifier: 1 to 100 characters, no control character.
function zuBlogIsId($id)
{
    $length = zuBlogLength($id);
    return $length >= 1 && $length <= ZU_BLOG_MAX_ID && !preg_match('/[\x00-\x1F\x7F]/', $id);
}

// The array the first of the site's files named returns (as written in its
// folder, then as published); empty without one.
function zuBlogSiteArray($names)
{
    global $zuBlogRoot;
    foreach ($names as $name) {
        $path = $zuBlogRoot . '/' . $name;
        // The list of a site of many blogs is still a small file.
        $size = @filesize($path);
        if ($size === false || $size > 1048576)
            continue;
        $list = include $path;
        if (is_array($list))
            return $list;
    }
    return array();
}

// The title the site's pages give the blog id, which the owner's mails
// name it by ("_.htZuBlogTitles.php"); the id itself where they give none.
function zuBlogTitle($id)
{
    $titles = zuBlogSiteArray(array('_.htZuBlogTitles.php', '.htZuBlogTitles.php'));
    return isset($titles[$id]) && is_string($titles[$id]) && $titles[$id] !== '' ? $titles[$id] : $id;
}

// How a page of the site links to the blog id: "open" when an open page
// does, "gate" when only protected pages do (their members alone read and
// write it), "" when no page does. The publication lists the blogs its
// pages link to in "_.htZuBlogList.php" (".htZuBlogList.php" on a server),
// read once per request. A blog no page names answers nothing, and
// neither does any when the list is missing.
function zuBlogAccess($id)
{
    if (!zuBlogIsId($id))
        return '';
    static $published = null;
    if ($published === null)
        $published = zuBlogSiteArray(array('_.htZuBlogList.php', '.htZuBlogList.php'));
    if (!isset($published[$id]))
        return '';
    if ($published[$id] === true)
        return 'open';
    return $published[$id] === 'gate' ? 'gate' : '';
}

// Whether a page of the site links to the blog id.
function zuBlogIsPublished($id)
{
    return zuBlogAccess($id) !== '';
}

// The bytes the texts of a comment take as they are kept.
function zuBlogBytes($author, $url, $message)
{
    $text = zuPrivateEncode(array((string)$author, (string)$url, (string)$message));
    return is_string($text) ? strlen($text) - strlen(ZU_PRIVATE_GUARD) : PHP_INT_MAX;
}

// A web address a visitor may give: http or https only.
function zuBlogIsUrl($url)
{
    $length = zuBlogLength($url);
    return $length >= 0 && $length <= ZU_BLOG_MAX_URL
        && preg_match('#^https?://[^\s"<>]+$#i', $url) === 1;
}

// The blog's store, chosen once per request: the MySQL server the web
// space's settings name, or the site's records; null when there is none
// (the reason in zuBlogLastError()).
function zuBlogOpen()
{
    static $store = false;
    if ($store !== false)
        return $store;
    $driver = zuBlogSqlDriver();
    if ($driver < 0) {
        zuBlogError('you have to configure SQL settings');
        return $store = null;
    }
    return $store = ($driver == 1 ? ZuBlogRecords::open(dirname(__DIR__)) : ZuBlogMysqlStore::open());
}

function zuBlogError($message)
{
    if (function_exists('zuSetError'))
        zuSetError($message);
    $GLOBALS['zuBlogLastError'] = $message;
}

function zuBlogLastError()
{
    return isset($GLOBALS['zuBlogLastError']) ? $GLOBALS['zuBlogLastError'] : '';
}

// Whether the site mails its owner each new comment: the setting the
// site's pages are published with, whatever a visitor posts.
function zuBlogMailsOwner()
{
    global $zuBlogRoot;
    $settings = @file_get_contents($zuBlogRoot . '/zu_site_global_settings.js');
    return is_string($settings)
        && preg_match('/"blogs_settings":\{"has_email":true\}/', $settings) === 1;
}

?>
