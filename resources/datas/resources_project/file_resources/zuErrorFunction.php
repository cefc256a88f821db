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
?>
