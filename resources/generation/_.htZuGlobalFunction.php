<?php
// A copy a publication cut short left under a part or aside name runs nothing.
if (preg_match('/\.quillora-(?:part|old)\.php\z/i', __FILE__)) { http_response_code(403); exit; }
// PHP's own warnings name the site's folders: never part of an answer.
if (function_exists('ini_set')) ini_set('display_errors', '0');
include_once('zuCommonFunction.php');
include_once('zuStaticFunction.php');
include_once('zuErrorFunction.php');
// @SETTINGS@ (written by the program: the administration's identifier, this file's version, the database account)
?>
