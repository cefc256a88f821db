<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
// PHP's own warnings name the site's folders: never part of an answer.
if (function_exists('ini_set')) ini_set('display_errors', '0');
include_once('zuCommonFunction.php');
include_once('zuStaticFunction.php');
include_once('zuErrorFunction.php');
// @SETTINGS@ (written by the program: the administration's identifier, this file's version, the database account)
?>
