<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
if (!defined('ZU_PRESTASHOP_INSTALLER')) {
    exit('You can not access this file directly');
}

// A request parameter from GET, POST, cookies or the request; null when missing.
function zu_param($name)
{
    $merged = array_merge($_COOKIE, $_REQUEST, $_GET, $_POST);
    return isset($merged[$name]) && is_string($merged[$name]) ? $merged[$name] : null;
}

// The folder of the published site, which holds the installations.
function zu_parent()
{
    return realpath(dirname(__FILE__) . '/..');
}

// Whether a version can name a folder: digits separated by dots only.
function zu_valid_version($version)
{
    return is_string($version) && preg_match('/^[0-9]+(\.[0-9]+)*$/D', $version) === 1;
}

// The version the request works on; null when it is not a valid version.
function zu_target_version()
{
    $version = zu_param('presta_version');
    if (zu_param('updating_api') === '1') {
        $current = (string) zu_param('current_install');
        $length = strlen((string) $version);
        $version = $length > 0 && $length <= strlen($current) ? substr($current, -$length) : null;
    }
    return zu_valid_version($version) ? $version : null;
}

// Whether path lies in the site folder (the folder itself excluded), checked
// on its resolved parent so that no "..", link or separator leads elsewhere.
function zu_inside_parent($path)
{
    $parent = zu_parent();
    $name = basename($path);
    if ($parent === false || $name === '' || $name === '.' || $name === '..') {
        return false;
    }
    $folder = realpath(dirname($path));
    if ($folder === false) {
        return false;
    }
    return $folder === $parent || strpos($folder . '/', $parent . '/') === 0;
}

// The folder of the installation of version, in the site folder.
function zu_install_folder($version)
{
    return zu_parent() . '/prestashop_' . $version;
}

// Removes a file or a folder with its content; a link is removed itself,
// never followed. Only paths inside the site folder are touched.
function zu_remove_tree($path)
{
    if (!zu_inside_parent($path)) {
        return false;
    }
    return zu_remove_entry($path);
}

function zu_remove_entry($path)
{
    if (is_link($path) || (!is_dir($path) && file_exists($path))) {
        return unlink($path);
    }
    if (!is_dir($path)) {
        return true;
    }
    $entries = scandir($path);
    if ($entries === false) {
        return false;
    }
    foreach ($entries as $entry) {
        if ($entry !== '.' && $entry !== '..' && !zu_remove_entry($path . '/' . $entry)) {
            return false;
        }
    }
    return rmdir($path);
}

// The file of this folder whose name is exactly name; null when missing.
function zu_own_file($name)
{
    $path = dirname(__FILE__) . '/' . $name;
    return is_file($path) && !is_link($path) ? $path : null;
}

// A random hexadecimal text of length characters.
// The address of the folder above the installer's, as a browser names
// it: the decoded script path encoded again, segment by segment, so that
// a folder named "mon club" or "réservé" stays one address.
function zu_site_base_uri()
{
    $base = rtrim(str_replace('\\', '/', dirname(dirname($_SERVER['SCRIPT_NAME']))), '/');
    return implode('/', array_map('rawurlencode', explode('/', $base)));
}

function zu_random_hex($length)
{
    if (function_exists('random_bytes')) {
        return substr(bin2hex(random_bytes((int) ceil($length / 2))), 0, $length);
    }
    return substr(bin2hex(openssl_random_pseudo_bytes((int) ceil($length / 2))), 0, $length);
}

// The XML elements of an answer's members; needs no XML extension.
function zu_xml_elements($value)
{
    $xml = '';
    foreach ($value as $key => $item) {
        $name = is_int($key) ? 'entry' : preg_replace('/[^A-Za-z0-9_.-]/', '_', $key);
        if ($name === '' || !preg_match('/^[A-Za-z_]/', $name)) {
            $name = 'entry';
        }
        if (is_array($item)) {
            $text = zu_xml_elements($item);
        } elseif (is_bool($item)) {
            $text = $item ? '1' : '0';
        } else {
            $text = htmlspecialchars((string) $item, ENT_QUOTES, 'UTF-8');
        }
        $xml .= '<' . $name . '>' . $text . '</' . $name . '>';
    }
    return $xml;
}

// Sends the answer and ends the script. A failure removes this folder first,
// so that a failed run leaves no installer on the web space.
function zu_answer($result, $removeOnFailure = true)
{
    if (!array_key_exists('message', $result)) {
        $result['message'] = null;
    }
    if (empty($result['success']) && $removeOnFailure) {
        zu_remove_tree(dirname(__FILE__));
    }
    if (zu_param('mode') === '1') {
        header('Content-Type: application/json');
        echo json_encode($result);
    } else {
        header('Content-Type: text/xml');
        echo '<?xml version="1.0" encoding="UTF-8"?>' . "\n" . '<result>' . zu_xml_elements($result)
            . '</result>';
    }
    exit;
}

function zu_fail($message)
{
    zu_answer(array('success' => false, 'message' => $message));
}
