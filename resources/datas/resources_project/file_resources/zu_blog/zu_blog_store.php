<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
// PHP's own warnings name the site's folders: never part of an answer.
if (function_exists('ini_set')) ini_set('display_errors', '0');
// Where the site's blog comments are kept. With a MySQL server in the web
// space's settings: one table, "zu_blog_comments", in its database, made
// when it is missing, every value going to the server as a bound
// parameter. Without one (the settings' "SQLite" choice): records of the
// site's own private folder (see zu_blog_records.php), which no server
// hands out as a database file would be; a site that has no such folder
// takes no comment and says so.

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
require_once __DIR__ . '/zu_blog_records.php';

// The answer of a blog that has nowhere to keep comments: PHP may write
// neither in the site's folder nor in a private folder made there.
define('ZU_BLOG_CLOSED', 'Comments are closed on this site.');

// The limits of what a visitor posts, in characters.
define('ZU_BLOG_MAX_ID', 100);
define('ZU_BLOG_MAX_AUTHOR', 100);
define('ZU_BLOG_MAX_URL', 200);
define('ZU_BLOG_MAX_MESSAGE', 4000);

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

// How a page of the site links to the blog id: "open" when an open page
// does, "gate" when only protected pages do (their members alone read and
// write it), "" when no page does. The publication lists the blogs its
// pages link to in "_.htZuBlogList.php" (".htZuBlogList.php" on a server),
// read once per request. A blog no page names answers nothing, and
// neither does any when the list is missing.
function zuBlogAccess($id)
{
    global $zuBlogRoot;
    static $published = null;
    if (!zuBlogIsId($id))
        return '';
    if ($published === null) {
        $published = array();
        foreach (array('_.htZuBlogList.php', '.htZuBlogList.php') as $name) {
            $path = $zuBlogRoot . '/' . $name;
            // The list of a site of many blogs is still a small file.
            $size = @filesize($path);
            if ($size === false || $size > 1048576)
                continue;
            $list = include $path;
            if (is_array($list)) {
                $published = $list;
                break;
            }
        }
    }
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
    return zuBlogLength($url) <= ZU_BLOG_MAX_URL
        && preg_match('#^https?://[^\s"<>]+$#i', $url) === 1;
}

// The open store: a database with its table, or the site's records; null
// when there is none (the reason in zuSetError).
function zuBlogOpen()
{
    global $zuBlogRoot, $zuSqlproperty_host, $zuSqlproperty_port, $zuSqlproperty_database,
        $zuSqlproperty_login, $zuSqlproperty_pwd, $zuSqlproperty_can_create_database;
    $driver = zuBlogSqlDriver();
    if ($driver < 0) {
        zuBlogError('you have to configure SQL settings');
        return null;
    }
    $options = array(PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION,
                     PDO::ATTR_EMULATE_PREPARES => false);
    try {
        if ($driver == 1) {
            $records = ZuBlogRecords::open($zuBlogRoot);
            if (!$records)
                zuBlogError(ZU_BLOG_CLOSED);
            return $records;
        }
        // A database name cannot be bound: only a plain one is used.
        $database = (string)$zuSqlproperty_database;
        if (!preg_match('/^[A-Za-z0-9_]{1,64}$/', $database)) {
            zuBlogError('you have to configure SQL settings');
            return null;
        }
        $host = (string)$zuSqlproperty_host;
        if (!preg_match('/^[A-Za-z0-9.\-:\[\]]+$/', $host))
            $host = 'localhost';
        $dsn = 'mysql:host=' . $host . ';charset=utf8mb4';
        if (intval($zuSqlproperty_port) > 0)
            $dsn .= ';port=' . intval($zuSqlproperty_port);
        $pdo = new PDO($dsn, (string)$zuSqlproperty_login, (string)$zuSqlproperty_pwd, $options);
        if ($zuSqlproperty_can_create_database)
            $pdo->exec('CREATE DATABASE IF NOT EXISTS `' . $database . '` CHARACTER SET utf8mb4');
        $pdo->exec('USE `' . $database . '`');
        $pdo->exec('CREATE TABLE IF NOT EXISTS zu_blog_comments ('
            . 'id INT AUTO_INCREMENT PRIMARY KEY, blog_id VARCHAR(100) NOT NULL, '
            . 'author VARCHAR(100) NOT NULL, url VARCHAR(200) NOT NULL, '
            . 'message TEXT NOT NULL, created INT NOT NULL, '
            . 'visible TINYINT NOT NULL DEFAULT 1, INDEX (blog_id)) CHARACTER SET utf8mb4');
        return $pdo;
    } catch (Exception $e) {
        // The server's own message may name the account: it stays here.
        zuBlogError('Database error');
        return null;
    }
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

// The comments of a blog, newest first; the hidden ones only when asked.
function zuBlogComments($pdo, $blogId, $withHidden)
{
    if ($pdo instanceof ZuBlogRecords)
        return $pdo->comments($blogId, $withHidden);
    $sql = 'SELECT id, author, url, message, created, visible FROM zu_blog_comments '
        . 'WHERE blog_id = ?' . ($withHidden ? '' : ' AND visible = 1')
        . ' ORDER BY created DESC, id DESC';
    $query = $pdo->prepare($sql);
    $query->execute(array($blogId));
    return $query->fetchAll(PDO::FETCH_ASSOC);
}

// The most comments one answer of the list holds.
define('ZU_BLOG_PAGE', 50);

// One page of the visible comments of a blog, newest first: those older
// than the cursor ("<created>.<id>" of the last one of the page before, ""
// for the first page), at most ZU_BLOG_PAGE of them; array(comments, the
// cursor of the next page or "" when none follows).
function zuBlogCommentPage($pdo, $blogId, $cursor)
{
    if ($pdo instanceof ZuBlogRecords)
        return $pdo->page($blogId, $cursor, ZU_BLOG_PAGE);
    $sql = 'SELECT id, author, url, message, created FROM zu_blog_comments '
        . 'WHERE blog_id = ? AND visible = 1';
    $values = array($blogId);
    if (preg_match('/\A([0-9]{1,12})\.([0-9]{1,12})\z/', (string)$cursor, $parts)) {
        $sql .= ' AND (created < ? OR (created = ? AND id < ?))';
        $values[] = intval($parts[1]);
        $values[] = intval($parts[1]);
        $values[] = intval($parts[2]);
    }
    $sql .= ' ORDER BY created DESC, id DESC LIMIT ' . (ZU_BLOG_PAGE + 1);
    $query = $pdo->prepare($sql);
    $query->execute($values);
    $rows = $query->fetchAll(PDO::FETCH_ASSOC);
    $next = '';
    if (count($rows) > ZU_BLOG_PAGE) {
        $rows = array_slice($rows, 0, ZU_BLOG_PAGE);
        $last = $rows[ZU_BLOG_PAGE - 1];
        $next = intval($last['created']) . '.' . intval($last['id']);
    }
    return array($rows, $next);
}

// The number of visible comments of a blog: what its links show in place
// of "%", counted by the database whatever the blog holds.
function zuBlogCount($pdo, $blogId)
{
    if ($pdo instanceof ZuBlogRecords)
        return $pdo->count($blogId);
    $query = $pdo->prepare('SELECT COUNT(*) FROM zu_blog_comments WHERE blog_id = ? AND visible = 1');
    $query->execute(array($blogId));
    return intval($query->fetchColumn());
}

// The identifiers of the blogs that have comments, in order.
function zuBlogIds($pdo)
{
    if ($pdo instanceof ZuBlogRecords)
        return $pdo->ids();
    $query = $pdo->query('SELECT DISTINCT blog_id FROM zu_blog_comments ORDER BY blog_id');
    return $query->fetchAll(PDO::FETCH_COLUMN, 0);
}

function zuBlogAdd($pdo, $blogId, $author, $url, $message)
{
    if ($pdo instanceof ZuBlogRecords)
        return $pdo->add($blogId, $author, $url, $message);
    $query = $pdo->prepare('INSERT INTO zu_blog_comments '
        . '(blog_id, author, url, message, created, visible) VALUES (?, ?, ?, ?, ?, 1)');
    return $query->execute(array($blogId, $author, $url, $message, time()));
}

function zuBlogSetVisible($pdo, $id, $visible)
{
    if ($pdo instanceof ZuBlogRecords)
        return $pdo->setVisible($id, $visible);
    $query = $pdo->prepare('UPDATE zu_blog_comments SET visible = ? WHERE id = ?');
    return $query->execute(array($visible ? 1 : 0, intval($id)));
}

function zuBlogDelete($pdo, $id)
{
    if ($pdo instanceof ZuBlogRecords)
        return $pdo->delete($id);
    $query = $pdo->prepare('DELETE FROM zu_blog_comments WHERE id = ?');
    return $query->execute(array(intval($id)));
}
?>
