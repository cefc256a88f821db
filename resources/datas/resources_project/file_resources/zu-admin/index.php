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
// of each blog, "&list_id=BLOG&from=CURSOR" a page of one of them. Each
// comment is hidden, shown or deleted by its own buttons; those ticked on
// a page, those of one network and those since a day, by the buttons of
// their blog. A blog whose counts do not read takes no change until the
// owner has them made again from its comments. Above them, the messages of
// the site's forms that it kept for its owner past the mails of an hour
// (see zuVisitorHold()): those for the next summary mail, and those of the
// last one. Below them, the removal of the records the web server keeps in
// the site's folder, for an owner who removes his site (see
// zuPrivateForget()).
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

// What a visitor wrote as the page shows it, escaped: the characters that
// turn the direction of what follows them (embeddings, overrides and
// isolates) and the noncharacters are shown by their code ("[U+202E]"),
// so that none makes a line read otherwise than it was written.
function zuAdminShown($text)
{
    // Escaped first: what is no UTF-8 is a replacement character then.
    $escaped = zuAdminText($text);
    $noncharacters = '';
    for ($plane = 0; $plane <= 16; ++$plane)
        $noncharacters .= sprintf('\x{%X}\x{%X}', $plane * 0x10000 + 0xFFFE, $plane * 0x10000 + 0xFFFF);
    $shown = preg_replace_callback('/[\x{202A}-\x{202E}\x{2066}-\x{2069}\x{FDD0}-\x{FDEF}'
                                   . $noncharacters . ']/u', function ($match) {
        $bytes = array_values(unpack('C*', $match[0]));
        $code = $bytes[0] & (0xFF >> (count($bytes) + 1));
        for ($i = 1; $i < count($bytes); ++$i)
            $code = ($code << 6) | ($bytes[$i] & 0x3F);
        return sprintf('[U+%04X]', $code);
    }, $escaped);
    return is_string($shown) ? $shown : $escaped;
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

// The records removed, this request does nothing more: whatever reads the
// store would make them again.
if ($_SERVER['REQUEST_METHOD'] == 'POST' && zuBlogParameter($_POST, 'operation') === 'forget'
        && zuBlogParameter($_POST, 'confirm') === 'yes') {
    list($zuAdminRemoved, $zuAdminLeft, $zuAdminUnknown) = zuPrivateForget();
    header('Content-Type: text/html; charset=utf-8');
    echo "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Site records</title></head><body>\n"
        . '<h1>Site records</h1>' . "\n" . '<p class="zu-admin-notice">'
        . zuAdminText($zuAdminRemoved . ' records and folders removed, ' . $zuAdminLeft . ' left.')
        . '</p>' . "\n<p>"
        . zuAdminText($zuAdminUnknown > 0
            ? 'The web server may not list the records folder you made, and the site\'s records key'
              . ' cannot be read, which names what it made there: publish the site again, then ask'
              . ' again.'
            : ($zuAdminLeft === 0
               ? 'The site\'s folder holds no record of the web server\'s any more: remove the site\'s'
                 . ' files now, before a visitor\'s request makes new ones.'
               : 'What was left is not the web server\'s, or more than one request removes: ask again.'))
        . "</p>\n</body></html>\n";
    exit;
}

$zuAdminListId = trim(zuBlogParameter($_GET, 'list_id'));
$zuAdminFrom = zuBlogParameter($_GET, 'from');
$zuAdminStore = zuBlogOpen();
$zuAdminNotice = '';

// What a change posted asks: the store's state for the comments (see
// ZuBlogStore::changeAll) by operation, and what the notice says it did.
$zuAdminOperations = array('hide' => array(false, 'hidden'), 'show' => array(true, 'shown'),
                           'delete' => array(null, 'deleted'), 'rebuild' => array(null, ''));

// Which comments of a blog a change posted names (see
// ZuBlogStore::changeAll): the ticked ones, those of a network, those
// since a day (its first second, UTC); null for none.
function zuAdminChosen()
{
    $scope = zuBlogParameter($_POST, 'scope');
    if ($scope === 'selected') {
        $ids = isset($_POST['ids']) && is_array($_POST['ids']) ? $_POST['ids'] : array();
        $chosen = array();
        foreach (array_slice($ids, 0, ZU_BLOG_MAX_CHANGE) as $id) {
            if (is_string($id) && preg_match('/^[0-9]{1,18}$/', $id))
                $chosen[] = $id;
        }
        return count($chosen) > 0 ? array('ids' => $chosen) : null;
    }
    if ($scope === 'network') {
        $network = zuBlogParameter($_POST, 'network');
        return preg_match('#^[0-9a-fA-F:.]{1,60}/[0-9]{1,3}$#', $network) ? array('network' => $network) : null;
    }
    if ($scope === 'since'
            && preg_match('/^([0-9]{4})-([0-9]{2})-([0-9]{2})$/', zuBlogParameter($_POST, 'since'), $day)
            && checkdate(intval($day[2]), intval($day[3]), intval($day[1])))
        return array('since' => gmmktime(0, 0, 0, intval($day[2]), intval($day[3]), intval($day[1])));
    return null;
}

if ($zuAdminStore && $_SERVER['REQUEST_METHOD'] == 'POST') {
    $zuAdminOperation = zuBlogParameter($_POST, 'operation');
    $zuAdminId = zuBlogParameter($_POST, 'id');
    $zuAdminBlog = trim(zuBlogParameter($_POST, 'blog'));
    try {
        if (!isset($zuAdminOperations[$zuAdminOperation]))
            $zuAdminOperation = '';
        if ($zuAdminOperation === '') {
            // Nothing asked: the page as it is.
        } elseif ($zuAdminOperation === 'rebuild') {
            if (zuBlogIsId($zuAdminBlog))
                $zuAdminNotice = $zuAdminStore->rebuild($zuAdminBlog)
                    ? 'The counts of the blog were made again from its comments; what did not read is'
                      . ' kept beside them.'
                    : 'The counts of the blog read: nothing was made again.';
        } elseif (preg_match('/^[0-9]{1,18}$/', $zuAdminId)) {
            if ($zuAdminOperation == 'hide')
                $zuAdminStore->setVisible($zuAdminId, false);
            elseif ($zuAdminOperation == 'show')
                $zuAdminStore->setVisible($zuAdminId, true);
            else
                $zuAdminStore->delete($zuAdminId);
        } elseif (zuBlogIsId($zuAdminBlog) && ($zuAdminChosen = zuAdminChosen()) !== null) {
            list($zuAdminState, $zuAdminDone) = $zuAdminOperations[$zuAdminOperation];
            $zuAdminChanged = $zuAdminStore->changeAll($zuAdminBlog, $zuAdminChosen, $zuAdminState);
            $zuAdminNotice = $zuAdminChanged . ' comment' . ($zuAdminChanged == 1 ? '' : 's') . ' '
                . $zuAdminDone . '.';
        }
    } catch (ZuBlogNotNow $e) {
        $zuAdminNotice = 'A record of this blog does not read: it takes no change.';
    } catch (Exception $e) {
        $zuAdminNotice = 'Database error';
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
    echo '<p class="zu-admin-notice">' . zuAdminText($zuAdminNotice) . "</p>\n";

// The messages of the site's forms kept for the owner, newest first.
$zuAdminHeld = function_exists('zuVisitorHeldMessages') ? zuVisitorHeldMessages() : array();
if ($zuAdminHeld === null)
    echo '<p class="zu-admin-error">' . zuAdminText('The list of the messages kept for you does not read.')
        . "</p>\n";
foreach (array('waiting' => 'Messages the site did not mail you, for its next summary',
               'mailed' => 'Messages of the last summary') as $zuAdminPart => $zuAdminTitle) {
    if (!is_array($zuAdminHeld) || count($zuAdminHeld[$zuAdminPart]) === 0)
        continue;
    echo '<section class="zu-admin-held-' . $zuAdminPart . '"><h2>' . zuAdminText($zuAdminTitle) . "</h2>\n";
    foreach ($zuAdminHeld[$zuAdminPart] as $zuAdminMessage) {
        echo '<div class="zu-admin-message"><p><b>' . zuAdminShown($zuAdminMessage['subject']) . '</b> '
            . zuAdminText(gmdate('Y-m-d H:i', $zuAdminMessage['time'])) . ' (UTC), network '
            . zuAdminShown($zuAdminMessage['network']) . "</p>\n<p style=\"white-space:pre-wrap\">"
            . zuAdminShown($zuAdminMessage['text']) . "</p></div>\n";
    }
    echo "</section>\n";
}

// The start of a form that posts to this page, for the comments of blog
// the hidden fields say.
function zuAdminForm($blog, $fields, $id = '')
{
    global $zuAdminAddress, $zuAdminToken;
    $form = '<form method="post" action="' . zuAdminText($zuAdminAddress) . '" style="display:inline"'
        . ($id === '' ? '' : ' id="' . zuAdminText($id) . '"') . '>'
        . '<input type="hidden" name="token" value="' . zuAdminText($zuAdminToken) . '">'
        . '<input type="hidden" name="blog" value="' . zuAdminText($blog) . '">';
    foreach ($fields as $name => $value)
        $form .= '<input type="hidden" name="' . $name . '" value="' . zuAdminText($value) . '">';
    return $form;
}

// A form's buttons for the comments of scope, one per operation, labelled.
function zuAdminButtons($scope, $buttons)
{
    $text = '';
    foreach ($buttons as $operation => $label)
        $text .= '<button type="submit" name="operation" value="' . $operation . '" class="zu-admin-'
            . $operation . '-' . $scope . '">' . zuAdminText($label) . '</button>';
    return $text;
}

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
        echo '<section class="zu-admin-blog"><h2>' . zuAdminShown($zuAdminBlog) . ' ('
            . intval($zuAdminStore->total($zuAdminBlog)) . ")</h2>\n";
        if ($zuAdminStore->damaged($zuAdminBlog)) {
            echo '<p class="zu-admin-damaged">'
                . zuAdminText('The counts of this blog do not read: it shows what its comments hold, and'
                              . ' takes no new comment nor change until they are made again.') . ' '
                . zuAdminForm($zuAdminBlog, array())
                . zuAdminButtons('blog', array('rebuild' => 'Make them again from the comments'))
                . "</form></p>\n";
        }
        // The comments ticked on the page, and those since a day.
        $zuAdminSelection = 'zu-admin-selection-' . md5($zuAdminBlog);
        echo '<p>' . zuAdminForm($zuAdminBlog, array('scope' => 'selected'), $zuAdminSelection)
            . zuAdminButtons('selected', array('hide' => 'Hide ticked', 'show' => 'Show ticked',
                                               'delete' => 'Delete ticked'))
            . "</form></p>\n<p>" . zuAdminForm($zuAdminBlog, array('scope' => 'since'))
            . '<label>Since <input type="date" name="since" required></label> '
            . zuAdminButtons('since', array('hide' => 'Hide', 'show' => 'Show', 'delete' => 'Delete'))
            . "</form></p>\n";
        foreach ($zuAdminComments as $zuAdminComment) {
            $zuAdminVisible = intval($zuAdminComment['visible']) == 1;
            echo '<div class="zu-admin-comment' . ($zuAdminVisible ? '' : ' zu-admin-hidden') . '">';
            echo '<p><input type="checkbox" name="ids[]" form="' . $zuAdminSelection . '" value="'
                . zuAdminText($zuAdminComment['id']) . '"> <b>' . zuAdminShown($zuAdminComment['author'])
                . '</b> ' . zuAdminText(gmdate('Y-m-d H:i', intval($zuAdminComment['created'])));
            if (strlen($zuAdminComment['url']) > 0)
                echo ' ' . zuAdminShown($zuAdminComment['url']);
            if (!$zuAdminVisible)
                echo ' (hidden)';
            echo "</p>\n<p style=\"white-space:pre-wrap\">" . zuAdminShown($zuAdminComment['message'])
                . "</p>\n";
            foreach (array($zuAdminVisible ? 'hide' : 'show', 'delete') as $zuAdminOperation) {
                echo '<form method="post" action="' . zuAdminText($zuAdminAddress)
                    . '" style="display:inline">'
                    . '<input type="hidden" name="token" value="' . zuAdminText($zuAdminToken) . '">'
                    . '<input type="hidden" name="id" value="' . zuAdminText($zuAdminComment['id']) . '">'
                    . '<input type="hidden" name="operation" value="' . $zuAdminOperation . '">'
                    . '<button type="submit" class="zu-admin-' . $zuAdminOperation . '">'
                    . ucfirst($zuAdminOperation) . "</button></form>\n";
            }
            $zuAdminNetwork = isset($zuAdminComment['network']) ? (string)$zuAdminComment['network'] : '';
            if (strlen($zuAdminNetwork) > 0) {
                echo '<p class="zu-admin-network">Network ' . zuAdminShown($zuAdminNetwork) . ' '
                    . zuAdminForm($zuAdminBlog, array('scope' => 'network', 'network' => $zuAdminNetwork))
                    . zuAdminButtons('network', array('hide' => 'Hide all of it',
                                                      'show' => 'Show all of it',
                                                      'delete' => 'Delete all of it'))
                    . "</form></p>\n";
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

// Before the site is removed from the server.
echo '<section class="zu-admin-records"><h2>' . zuAdminText('The site\'s records') . "</h2>\n<p>"
    . zuAdminText('Where the web server runs as another user than your account, it keeps the site\'s'
                  . ' records (the comments, logins and counts of visitors) in folders of the site that'
                  . ' your account cannot remove. Before you remove the site from the server, remove'
                  . ' them here: every comment goes with them.')
    . "</p>\n<form method=\"post\" action=\"" . zuAdminText($zuAdminAddress) . "\">"
    . '<input type="hidden" name="token" value="' . zuAdminText($zuAdminToken) . '">'
    . '<label><input type="checkbox" name="confirm" value="yes" required> '
    . zuAdminText('I remove the site and every record of it') . '</label> '
    . '<button type="submit" name="operation" value="forget" class="zu-admin-forget">'
    . zuAdminText('Remove the records') . "</button></form>\n</section>\n";
echo "</body></html>\n";
?>
