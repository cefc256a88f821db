<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
if (!defined('ZU_PRESTASHOP_INSTALLER')) {
    exit('You can not access this file directly');
}

// A table prefix PrestaShop accepts.
function zu_valid_prefix($prefix)
{
    return is_string($prefix) && preg_match('/^[a-zA-Z][a-zA-Z0-9_]*$/D', $prefix) === 1;
}

// A PDO connection from a server of the form host or host:port; the error
// text in $error when it fails.
function zu_connect($server, $database, $login, $password, &$error)
{
    $error = null;
    if (!class_exists('PDO') || !in_array('mysql', PDO::getAvailableDrivers(), true)) {
        $error = 'PDO MySQL is not available.';
        return null;
    }
    $host = $server;
    $port = null;
    if (preg_match('/^(.*):([0-9]+)$/D', (string) $server, $parts)) {
        $host = $parts[1];
        $port = $parts[2];
    }
    $dsn = 'mysql:host=' . $host . ($port !== null ? ';port=' . $port : '')
        . ($database !== null && $database !== '' ? ';dbname=' . $database : '') . ';charset=utf8';
    try {
        return new PDO($dsn, (string) $login, (string) $password,
                       array(PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION));
    } catch (Exception $exception) {
        $error = $exception->getMessage();
        return null;
    }
}
