<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
// PHP's own warnings name the site's folders: never part of an answer.
if (function_exists('ini_set')) ini_set('display_errors', '0');
// The site's records key, with which its scripts name their private
// folders (see zuPrivateData.php): nothing here is for visitors.
http_response_code(404); exit; ?>
// @KEY@ (written by the program: the key, alone on the last line)
