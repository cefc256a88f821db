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

// The answer of a blog that has nowhere to keep comments: PHP may write
// neither in the site's folder nor in a private folder made there.
define('ZU_BLOG_CLOSED', 'Comments are closed on this site.');
// The answer where the store is there but cannot be read or written now
// (another account's folder in its place, a full disk).
define('ZU_BLOG_NOT_NOW', 'Site cannot take comments now');
// The answer to a post to a blog that holds ZU_BLOG_MAX_COMMENTS.
define('ZU_BLOG_FULL', 'Blog takes no more comments');
// The answer to a post whose fields are not all UTF-8 text.
define('ZU_BLOG_NOT_TEXT', 'Error:Field not valid text');

// The limits of what a visitor posts, in characters.
define('ZU_BLOG_MAX_ID', 100);
define('ZU_BLOG_MAX_AUTHOR', 100);
define('ZU_BLOG_MAX_URL', 200);
define('ZU_BLOG_MAX_MESSAGE', 4000);
// The most comments one blog keeps, hidden ones included, which bounds
// what visitors make it hold on the server's disk (some 2 MB of short
// comments, 1 GB of the longest) and what the owner's pages go through.
// The owner makes room by deleting some.
define('ZU_BLOG_MAX_COMMENTS', 20000);

// The most comments one answer of the visitors' list holds, and one page
// of the owner's.
define('ZU_BLOG_PAGE', 50);
define('ZU_BLOG_ADMIN_PAGE', 100);

// A blog store. Comments are rows {"id", "author", "url", "message",
// "created", "visible"} (visible 1 or 0), newest first; a blog is any
// text zuBlogIsId() takes. Each function throws a RuntimeException (or
// PDO's own) when the store cannot be read or written.
interface ZuBlogStore
{
    // One page of the comments of blogId, the hidden ones only when
    // withHidden: at most size of those older than cursor (the page
    // before's next cursor; "" or an unknown one for the first page).
    // array(rows, the next page's cursor or "" when none follows).
    public function page($blogId, $cursor, $size, $withHidden);
    // The number of the visible comments of blogId.
    public function count($blogId);
    // The number of every comment blogId keeps, the hidden ones too.
    public function total($blogId);
    // The blogs that have comments, in order.
    public function ids();
    // Keeps a new visible comment, dated now; false, and nothing kept,
    // when blogId holds ZU_BLOG_MAX_COMMENTS already.
    public function add($blogId, $author, $url, $message);
    // Hides or shows the comment id (as a row gives it); false when there
    // is no such comment.
    public function setVisible($id, $visible);
    // Removes the comment id; false when there is no such comment.
    public function delete($id);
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

// The number of characters of a UTF-8 text; -1 when it is no such text.
function zuBlogLength($text)
{
    if (!is_string($text))
        return -1;
    $count = preg_match_all('/./us', $text);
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
