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
// nothing), within the site's bound of mails to its owner (see
// zuVisitorOwnerMail). One visitor posts a few comments a minute and a
// few dozen a day at most, and asks a few hundred counts and pages of
// comments an hour. A site that has nowhere to keep comments answers every
// request that passes those limits with the error ZU_BLOG_CLOSED. A post
// is refused with ZU_BLOG_NOT_TEXT where a field is no UTF-8 text, with
// ZU_BLOG_TOO_LONG where it would take more than ZU_BLOG_MAX_BYTES, with
// ZU_BLOG_FULL where its blog's day takes no more of the visitor's network
// (see zuBlogDayTakes()), and with ZU_BLOG_NOT_NOW where the store must
// not be changed now (a record of it does not read, the disk is nearly
// full).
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

// A reading request's blog id and the open store, or the refusal; the blog
// must admit the visitor.
function zuBlogReadRequest()
{
    $id = trim(zuBlogParameter($_GET, 'blog_id'));
    if (!zuBlogIsId($id))
        zuBlogRefuse('Invalid blog');
    if (!zuBlogAdmits($id))
        zuBlogRefuse('Invalid blog');
    $store = zuBlogOpen();
    if (!$store)
        zuBlogRefuse(zuBlogLastError());
    return array($id, $store);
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

// Reading takes a count where one can be kept: a visitor asks a bounded
// number of pages and counts, before anything else, as a visitor tries a
// few blog names at most. Where none can be kept (a full disk), the
// comments are read all the same: a page or a count writes nothing.
function zuBlogCountReading()
{
    $refusal = zuVisitorRefusal('blog_count');
    if ($refusal === ZU_VISITOR_TRY_LATER)
        zuBlogRefuse($refusal);
}

if ($zuBlogAction == 'list') {
    zuBlogCountReading();
    list($zuBlogId, $zuBlogStore) = zuBlogReadRequest();
    $zuBlogComments = array();
    try {
        list($zuBlogRows, $zuBlogNext) = $zuBlogStore->page($zuBlogId, zuBlogParameter($_GET, 'from'),
                                                            ZU_BLOG_PAGE, false);
        foreach ($zuBlogRows as $zuBlogRow) {
            $zuBlogComments[] = array('author' => $zuBlogRow['author'],
                                      'url' => $zuBlogRow['url'],
                                      'message' => $zuBlogRow['message'],
                                      'date' => gmdate('Y-m-d H:i', intval($zuBlogRow['created'])));
        }
        $zuBlogCount = $zuBlogStore->count($zuBlogId);
    } catch (Exception $e) {
        zuBlogRefuse('Database error');
    }
    zuBlogAnswer(array('success' => true, 'comments' => $zuBlogComments,
                       'count' => $zuBlogCount, 'next' => $zuBlogNext));
}

if ($zuBlogAction == 'count') {
    zuBlogCountReading();
    list($zuBlogId, $zuBlogStore) = zuBlogReadRequest();
    try {
        $zuBlogCount = $zuBlogStore->count($zuBlogId);
    } catch (Exception $e) {
        zuBlogRefuse('Database error');
    }
    zuBlogAnswer(array('success' => true, 'count' => $zuBlogCount));
}

if ($zuBlogAction == 'post' && $zuBlogMethod == 'POST') {
    // What is no text is refused before anything is counted or kept.
    foreach (array('blog_id', 'author', 'url', 'message') as $zuBlogField) {
        if (!zuBlogIsText(zuBlogParameter($_POST, $zuBlogField)))
            zuBlogRefuse(ZU_BLOG_NOT_TEXT);
    }
    $zuBlogId = trim(zuBlogParameter($_POST, 'blog_id'));
    $zuBlogAuthor = trim(zuBlogParameter($_POST, 'author'));
    $zuBlogUrl = trim(zuBlogParameter($_POST, 'url'));
    $zuBlogMessage = trim(zuBlogParameter($_POST, 'message'));
    if (!zuBlogIsId($zuBlogId))
        zuBlogRefuse('Invalid blog');
    $zuBlogAuthorLength = zuBlogCharacters($zuBlogAuthor);
    if ($zuBlogAuthorLength < 1 || $zuBlogAuthorLength > ZU_BLOG_MAX_AUTHOR
            || preg_match('/[\x00-\x1F\x7F]/', $zuBlogAuthor))
        zuBlogRefuse('Invalid author');
    if (strlen($zuBlogUrl) > 0 && !zuBlogIsUrl($zuBlogUrl))
        zuBlogRefuse('Invalid url');
    $zuBlogMessageLength = zuBlogLength($zuBlogMessage);
    if ($zuBlogMessageLength < 1 || $zuBlogMessageLength > ZU_BLOG_MAX_MESSAGE)
        zuBlogRefuse('Invalid message');
    if (zuBlogBytes($zuBlogAuthor, $zuBlogUrl, $zuBlogMessage) > ZU_BLOG_MAX_BYTES)
        zuBlogRefuse(ZU_BLOG_TOO_LONG);
    $zuBlogStore = zuBlogOpen();
    if (!$zuBlogStore)
        zuBlogRefuse(zuBlogLastError());
    // A blog that took its day's comments takes nothing from the visitor's
    // count; the store holds the bound again as it keeps the comment.
    if (zuBlogAdmits($zuBlogId)) {
        try {
            if (!zuBlogDayTakes($zuBlogStore->today($zuBlogId),
                                $zuBlogStore->today($zuBlogId, zuVisitorWideNetwork())))
                zuBlogRefuse(ZU_BLOG_FULL);
        } catch (ZuBlogNotNow $e) {
            zuBlogRefuse(ZU_BLOG_NOT_NOW);
        } catch (Exception $e) {
            zuBlogRefuse('Database error');
        }
    }
    $zuBlogRefusal = zuVisitorRefusal('blog');
    if ($zuBlogRefusal !== '')
        zuBlogRefuse(zuVisitorRefusalMessage('blog', $zuBlogRefusal));
    // Counted before: a visitor tries a few blog names at most.
    if (!zuBlogAdmits($zuBlogId))
        zuBlogRefuse('Invalid blog');
    try {
        if (!$zuBlogStore->add($zuBlogId, $zuBlogAuthor, $zuBlogUrl, $zuBlogMessage,
                               zuVisitorWideNetwork()))
            zuBlogRefuse(ZU_BLOG_FULL);
    } catch (ZuBlogNotNow $e) {
        zuBlogRefuse(ZU_BLOG_NOT_NOW);
    } catch (Exception $e) {
        zuBlogRefuse('Database error');
    }
    // The comment is kept whether or not the mail leaves, or is one past
    // the site's bound of mails to its owner. The owner reads it in the
    // site's own language, the blog named by its title.
    if (zuBlogMailsOwner() && function_exists('zuSendMail') && zuVisitorOwnerMail() === '') {
        $zuBlogTexts = zuFormMessages(zuSiteLanguage());
        $zuBlogSubject = str_replace('%1', zuBlogTitle($zuBlogId),
                                     zuMessageText($zuBlogTexts, 'New comment on the blog %1'));
        $zuBlogText = $zuBlogSubject . "\n\n" . zuMessageText($zuBlogTexts, 'Blog author') . ': '
            . $zuBlogAuthor . "\n";
        if (strlen($zuBlogUrl) > 0)
            $zuBlogText .= zuMessageText($zuBlogTexts, 'Blog url') . ': ' . $zuBlogUrl . "\n";
        $zuBlogText .= "\n" . $zuBlogMessage . "\n";
        zuSendMail('', $zuBlogSubject, $zuBlogText);
    }
    zuBlogAnswer(array('success' => true, 'error' => ''));
}

http_response_code(400);
zuBlogRefuse('Unknown action');
?>
