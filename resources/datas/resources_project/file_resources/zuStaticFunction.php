<?php
// The header line to append for one standard mail header. A name or value
// holding a line break would start a header of its own: it adds nothing.
function zuAddToMailHeader($name, $value, $reply_to)
{
    if ((strpbrk($name, "\r\n") !== false) || (strpbrk($value, "\r\n") !== false))
        return "";
    if ((strlen($name) == 0) || (strlen($value) == 0))
        return "";
    return $name . ":" . $value . "\r\n";
}

// The text posted under name; "" when nothing or no text (an array) was
// posted under it.
function zuRetrievePostParameter($name)
{
    if (!isset($_POST[$name]) || !is_string($_POST[$name]))
        return "";
    return $_POST[$name];
}

// Whether text is UTF-8 of at most most characters: what a form's page
// posts into a field of that maximum.
function zuTextFits($text, $most)
{
    if (!is_string($text))
        return false;
    $bytes = strlen($text);
    // A character takes one to four bytes.
    if ($bytes > 4 * $most)
        return false;
    $count = preg_match_all('/./su', $text);
    return $count !== false && $count <= $most;
}
?>
