<?php
// A copy a publication cut short left under a part or aside name runs nothing.
if (preg_match('/\.quillora-(?:part|old)\.php\z/i', __FILE__)) { http_response_code(403); exit; }
// The site's records key, with which its scripts name their private
// folders (see zuPrivateData.php): nothing here is for visitors.
http_response_code(404); exit; ?>
// @KEY@ (written by the program: the key, alone on the last line)
