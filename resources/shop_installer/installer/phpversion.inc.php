<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
if (!defined('ZU_PRESTASHOP_INSTALLER')) {
    exit('You can not access this file directly');
}

// Tells an HTML visitor when this PHP is too old for the installer.
function zu_php_version_ok()
{
    $required = '5.2.0';
    if (version_compare(PHP_VERSION, $required, '>=')) {
        return true;
    }
    echo 'Your PHP version (' . htmlspecialchars(PHP_VERSION) . ') is too old, you require version '
        . $required . ' to run this script.';
    return false;
}
