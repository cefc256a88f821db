<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
// PHP's own warnings name the site's folders: never part of an answer.
if (function_exists('ini_set')) ini_set('display_errors', '0');
// Entry of the shop installer's scripts on the web space.
define('ZU_PRESTASHOP_INSTALLER', true);
error_reporting(0);
header('Cache-Control: no-cache, must-revalidate');
header('Expires: Mon, 26 Jul 1997 05:00:00 GMT');

require_once dirname(__FILE__) . '/phpversion.inc.php';
if (!zu_php_version_ok()) {
    exit;
}
require_once dirname(__FILE__) . '/zu-dispatcher.php';
zu_dispatch();
