<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
// PHP's own warnings name the site's folders: never part of an answer.
if (function_exists('ini_set')) ini_set('display_errors', '0');
// The blogs' comments for the visitors' pages, answered as JSON:
//   GET  action=list&blog_id=ID[&from=CURSOR]
//                                {"success", "comments": [{"author", "url",
//                                 "message", "date"}], "count", "next"}: a
//                                 page of the visible ones, newest first,
//                                 the number of them all, and the cursor
//                                 of the next page ("" after the last);
//   GET  action=count&blog_id=ID {"success", "count"}, the number of the
//                                 visible ones;
//   POST action=post             blog_id, author, url, message:
//                                {"success", "error"}.
// Only a blog a page of the site links to answers (see zuBlogAccess), and
// one only protected pages link to answers a visitor logged in at the
// site's gate only. When the site's settings say so, a new comment is
// mailed to the web space's address (a posted "has_email" decides
// nothing). One visitor posts a few comments a minute and a few dozen a
// day at most, and asks a few hundred counts and pages of comments an
// hour. A site that has nowhere to keep comments answers every request
// that passes those limits with the error ZU_BLOG_CLOSED.
require __DIR__ . '/zu_blog_store.php';
require_once dirname(__DIR__) . '/zuVisitorLimit.php';

header('Content-Type: application/json; charset=utf-8');
header('Cache-Control: no-store');
header('X-Content-Type-Options: nosniff');

function zuBlogAnswer($answer)
{
    echo json_encode($answer);
    exit;
}

function zuBlogRefuse($message)
{
    zuBlogAnswer(array('success' => false, 'error' => $message));
}

// Whether this visitor may read and write the blog id.
function zuBlogAdmits($id)
{
    $access = zuBlogAccess($id);
    if ($access === 'open')
        return true;
    return $access === 'gate' && function_exists('zuGateSession') && zuGateSession() !== '';
}

// A reading request's blog id and the open database, or the refusal; the
// blog must admit the visitor.
function zuBlogReadRequest()
{
    $id = trim(zuBlogParameter($_GET, 'blog_id'));
    if (!zuBlogIsId($id))
        zuBlogRefuse('Invalid blog');
    if (!zuBlogAdmits($id))
        zuBlogRefuse('Invalid blog');
    $database = zuBlogOpen();
    if (!$database)
        zuBlogRefuse(zuBlogLastError());
    return array($id, $database);
}

// The site's gate tells a member: a blog of protected pages asks it.
if (is_file(dirname(__DIR__) . '/zu_protected.php')) {
    define('ZU_PROTECTED_GATE_LIBRARY', true);
    include_once dirname(__DIR__) . '/zu_protected.php';
}

$zuBlogMethod = isset($_SERVER['REQUEST_METHOD']) ? $_SERVER['REQUEST_METHOD'] : 'GET';
$zuBlogAction = zuBlogParameter($_GET, 'action');
if ($zuBlogAction == '')
    $zuBlogAction = zuBlogParameter($_POST, 'action');

if ($zuBlogAction == 'list') {
    // A page of comments tells their number too: it counts as a count,
    // before anything else, as a visitor tries a few blog names at most.
    $zuBlogRefusal = zuVisitorRefusal('blog_count');
    if ($zuBlogRefusal !== '')
        zuBlogRefuse(zuVisitorRefusalMessage('blog_count', $zuBlogRefusal));
    list($zuBlogId, $zuBlogDatabase) = zuBlogReadRequest();
    $zuBlogComments = array();
    try {
        list($zuBlogRows, $zuBlogNext) = zuBlogCommentPage($zuBlogDatabase, $zuBlogId,
                                                           zuBlogParameter($_GET, 'from'));
        foreach ($zuBlogRows as $zuBlogRow) {
            $zuBlogComments[] = array('author' => $zuBlogRow['author'],
                                      'url' => $zuBlogRow['url'],
                                      'message' => $zuBlogRow['message'],
                                      'date' => gmdate('Y-m-d H:i', intval($zuBlogRow['created'])));
        }
        $zuBlogCount = zuBlogCount($zuBlogDatabase, $zuBlogId);
    } catch (Exception $e) {
        zuBlogRefuse('Database error');
    }
    zuBlogAnswer(array('success' => true, 'comments' => $zuBlogComments,
                       'count' => $zuBlogCount, 'next' => $zuBlogNext));
}

if ($zuBlogAction == 'count') {
    // Counted before: a visitor tries a few blog names at most.
    $zuBlogRefusal = zuVisitorRefusal('blog_count');
    if ($zuBlogRefusal !== '')
        zuBlogRefuse(zuVisitorRefusalMessage('blog_count', $zuBlogRefusal));
    list($zuBlogId, $zuBlogDatabase) = zuBlogReadRequest();
    try {
        $zuBlogCount = zuBlogCount($zuBlogDatabase, $zuBlogId);
    } catch (Exception $e) {
        zuBlogRefuse('Database error');
    }
    zuBlogAnswer(array('success' => true, 'count' => $zuBlogCount));
}

if ($zuBlogAction == 'post' && $zuBlogMethod == 'POST') {
    $zuBlogId = trim(zuBlogParameter($_POST, 'blog_id'));
    $zuBlogAuthor = trim(zuBlogParameter($_POST, 'author'));
    $zuBlogUrl = trim(zuBlogParameter($_POST, 'url'));
    $zuBlogMessage = trim(zuBlogParameter($_POST, 'message'));
    if (!zuBlogIsId($zuBlogId))
        zuBlogRefuse('Invalid blog');
    $zuBlogAuthorLength = zuBlogLength($zuBlogAuthor);
    if ($zuBlogAuthorLength < 1 || $zuBlogAuthorLength > ZU_BLOG_MAX_AUTHOR
            || preg_match('/[\x00-\x1F\x7F]/', $zuBlogAuthor))
        zuBlogRefuse('Invalid author');
    if (strlen($zuBlogUrl) > 0 && !zuBlogIsUrl($zuBlogUrl))
        zuBlogRefuse('Invalid url');
    $zuBlogMessageLength = zuBlogLength($zuBlogMessage);
    if ($zuBlogMessageLength < 1 || $zuBlogMessageLength > ZU_BLOG_MAX_MESSAGE)
        zuBlogRefuse('Invalid message');
    $zuBlogDatabase = zuBlogOpen();
    if (!$zuBlogDatabase)
        zuBlogRefuse(zuBlogLastError());
    $zuBlogRefusal = zuVisitorRefusal('blog');
    if ($zuBlogRefusal !== '')
        zuBlogRefuse(zuVisitorRefusalMessage('blog', $zuBlogRefusal));
    // Counted before: a visitor tries a few blog names at most.
    if (!zuBlogAdmits($zuBlogId))
        zuBlogRefuse('Invalid blog');
    try {
        zuBlogAdd($zuBlogDatabase, $zuBlogId, $zuBlogAuthor, $zuBlogUrl, $zuBlogMessage);
    } catch (Exception $e) {
        zuBlogRefuse('Database error');
    }
    if (zuBlogMailsOwner() && function_exists('zuSendMail')) {
        // The comment is kept whether or not the mail leaves.
        $zuBlogText = 'Blog: ' . $zuBlogId . "\n" . 'Author: ' . $zuBlogAuthor . "\n";
        if (strlen($zuBlogUrl) > 0)
            $zuBlogText .= 'Url: ' . $zuBlogUrl . "\n";
        $zuBlogText .= "\n" . $zuBlogMessage . "\n";
        zuSendMail('', 'New comment on the blog ' . $zuBlogId, $zuBlogText);
    }
    zuBlogAnswer(array('success' => true, 'error' => ''));
}

http_response_code(400);
zuBlogRefuse('Unknown action');
?>
