<?php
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
