<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
// PHP's own warnings name the site's folders: never part of an answer.
if (function_exists('ini_set')) ini_set('display_errors', '0');
// The site's administration pages, opened from the program with
// "zu_admin.php?page=NAME&token=T". They come with the site only when it
// has something to administer; otherwise there is nothing here.
$zuAdminPages = __DIR__ . '/zu-admin/index.php';
if (!is_file($zuAdminPages)) {
    http_response_code(404);
    exit;
}
require $zuAdminPages;
?>
