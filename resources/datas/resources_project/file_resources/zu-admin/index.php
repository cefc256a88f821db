<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
// PHP's own warnings name the site's folders: never part of an answer.
if (function_exists('ini_set')) ini_set('display_errors', '0');
// The administration pages of the site, reached through "zu_admin.php".
// Every request carries the access token: the MD5 of the identifier that
// the site's settings file holds, in lower-case hexadecimal. A request
// without the right one gets 403 and nothing else. Changes are POST forms
// carrying the token. Plain HTML, every value escaped, no script. The
// blogs' comments come a page at a time: "page=blog" shows the first page
// of each blog, "&list_id=BLOG&from=CURSOR" a page of one of them.
$zuAdminStoreFile = dirname(__DIR__) . '/zu_blog/zu_blog_store.php';
if (!is_file($zuAdminStoreFile)) {
    http_response_code(404);
    exit;
}
require_once $zuAdminStoreFile;

header('Cache-Control: no-store');
header('X-Frame-Options: DENY');
header('X-Content-Type-Options: nosniff');
// The token is in the address: it goes nowhere else.
header('Referrer-Policy: no-referrer');

function zuAdminText($text)
{
    return htmlspecialchars((string)$text, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8');
}

$zuAdminToken = zuBlogParameter($_SERVER['REQUEST_METHOD'] == 'POST' ? $_POST : $_GET, 'token');
$zuAdminExpected = isset($zuSpecialIdentifier) ? md5((string)$zuSpecialIdentifier) : '';
if (strlen($zuAdminExpected) == 0 || !hash_equals($zuAdminExpected, $zuAdminToken)) {
    http_response_code(403);
    exit;
}

$zuAdminPage = zuBlogParameter($_GET, 'page');
if ($zuAdminPage != 'blog') {
    http_response_code(404);
    exit;
}

$zuAdminListId = trim(zuBlogParameter($_GET, 'list_id'));
$zuAdminFrom = zuBlogParameter($_GET, 'from');
$zuAdminStore = zuBlogOpen();
$zuAdminNotice = '';

if ($zuAdminStore && $_SERVER['REQUEST_METHOD'] == 'POST') {
    $zuAdminOperation = zuBlogParameter($_POST, 'operation');
    $zuAdminId = zuBlogParameter($_POST, 'id');
    if (preg_match('/^[0-9]{1,18}$/', $zuAdminId)) {
        try {
            if ($zuAdminOperation == 'hide')
                $zuAdminStore->setVisible($zuAdminId, false);
            elseif ($zuAdminOperation == 'show')
                $zuAdminStore->setVisible($zuAdminId, true);
            elseif ($zuAdminOperation == 'delete')
                $zuAdminStore->delete($zuAdminId);
        } catch (Exception $e) {
            $zuAdminNotice = 'Database error';
        }
    }
}

// The page's address, of the blog and page shown: the forms come back to it.
function zuAdminAddress($blogId, $from)
{
    global $zuAdminToken;
    $address = 'zu_admin.php?page=blog&token=' . rawurlencode($zuAdminToken);
    if (strlen($blogId) > 0)
        $address .= '&list_id=' . rawurlencode($blogId);
    if (strlen($from) > 0)
        $address .= '&from=' . rawurlencode($from);
    return $address;
}
$zuAdminAddress = zuAdminAddress($zuAdminListId, strlen($zuAdminListId) > 0 ? $zuAdminFrom : '');

header('Content-Type: text/html; charset=utf-8');
echo "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">";
echo "<title>Blog comments</title></head><body>\n<h1>Blog comments</h1>\n";
if (!$zuAdminStore) {
    echo '<p class="zu-admin-error">' . zuAdminText(zuBlogLastError()) . "</p>\n</body></html>\n";
    exit;
}
if (strlen($zuAdminNotice) > 0)
    echo '<p class="zu-admin-error">' . zuAdminText($zuAdminNotice) . "</p>\n";

// Each blog shows a page of its comments, the newest first, hidden ones
// too, and a link to the next page: one blog asked for from the cursor
// "from", else the first page of every blog.
try {
    $zuAdminBlogs = strlen($zuAdminListId) > 0 ? array($zuAdminListId) : $zuAdminStore->ids();
    if (count($zuAdminBlogs) == 0)
        echo "<p>No comments.</p>\n";
    foreach ($zuAdminBlogs as $zuAdminBlog) {
        list($zuAdminComments, $zuAdminNext) = $zuAdminStore->page(
            $zuAdminBlog, strlen($zuAdminListId) > 0 ? $zuAdminFrom : '', ZU_BLOG_ADMIN_PAGE, true);
        echo '<section class="zu-admin-blog"><h2>' . zuAdminText($zuAdminBlog) . ' ('
            . intval($zuAdminStore->total($zuAdminBlog)) . ")</h2>\n";
        foreach ($zuAdminComments as $zuAdminComment) {
            $zuAdminVisible = intval($zuAdminComment['visible']) == 1;
            echo '<div class="zu-admin-comment' . ($zuAdminVisible ? '' : ' zu-admin-hidden') . '">';
            echo '<p><b>' . zuAdminText($zuAdminComment['author']) . '</b> '
                . zuAdminText(gmdate('Y-m-d H:i', intval($zuAdminComment['created'])));
            if (strlen($zuAdminComment['url']) > 0)
                echo ' ' . zuAdminText($zuAdminComment['url']);
            if (!$zuAdminVisible)
                echo ' (hidden)';
            echo "</p>\n<p style=\"white-space:pre-wrap\">" . zuAdminText($zuAdminComment['message'])
                . "</p>\n";
            $zuAdminOperations = array($zuAdminVisible ? 'hide' : 'show', 'delete');
            foreach ($zuAdminOperations as $zuAdminOperation) {
                echo '<form method="post" action="' . zuAdminText($zuAdminAddress)
                    . '" style="display:inline">'
                    . '<input type="hidden" name="token" value="' . zuAdminText($zuAdminToken) . '">'
                    . '<input type="hidden" name="id" value="' . zuAdminText($zuAdminComment['id']) . '">'
                    . '<input type="hidden" name="operation" value="' . $zuAdminOperation . '">'
                    . '<button type="submit" class="zu-admin-' . $zuAdminOperation . '">'
                    . ucfirst($zuAdminOperation) . "</button></form>\n";
            }
            echo "</div>\n";
        }
        if (strlen($zuAdminNext) > 0) {
            echo '<p><a class="zu-admin-older" href="'
                . zuAdminText(zuAdminAddress($zuAdminBlog, $zuAdminNext)) . "\">Older comments</a></p>\n";
        }
        echo "</section>\n";
    }
} catch (Exception $e) {
    echo '<p class="zu-admin-error">' . zuAdminText('Database error') . "</p>\n";
}
echo "</body></html>\n";
?>
