<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
// PHP's own warnings name the site's folders: never part of an answer.
if (function_exists('ini_set')) ini_set('display_errors', '0');
// Last error of the running script, as the site's PHP scripts report it.
$zuLastError = '';

function zuSetError($message)
{
    global $zuLastError;
    $zuLastError = $message;
}

function zuGetLastError()
{
    global $zuLastError;
    return $zuLastError;
}

// The text of the last error, as the forms' scripts report it.
function zuGetError()
{
    return zuGetLastError();
}
?>
