<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
if (!defined('ZU_PRESTASHOP_INSTALLER')) {
    exit('You can not access this file directly');
}

// Reads the version texts of the installed API module.
function zu_api_info($installFolder)
{
    $info = array('apiVersion' => null, 'forPrestaVersion' => null);
    $text = @file_get_contents($installFolder . '/zu/ZInfo.php');
    if ($text === false) {
        return $info;
    }
    foreach (array_keys($info) as $key) {
        if (preg_match('/\$' . $key . '\s*=\s*["\']([0-9A-Za-z._-]+)["\']/', $text, $found)) {
            $info[$key] = $found[1];
        }
    }
    return $info;
}

function zu_copy_tree($from, $to)
{
    if (is_link($from)) {
        return true;
    }
    if (!is_dir($from)) {
        return copy($from, $to);
    }
    if (!is_dir($to) && !mkdir($to, 0755)) {
        return false;
    }
    foreach (scandir($from) as $entry) {
        if ($entry !== '.' && $entry !== '..' && !zu_copy_tree($from . '/' . $entry, $to . '/' . $entry)) {
            return false;
        }
    }
    return true;
}

function zu_execute_clean()
{
    $version = zu_target_version();
    $folder = $version === null ? null : zu_install_folder($version);
    if ($folder === null || !is_dir($folder) || is_link($folder)) {
        zu_fail('PrestaShop install path does not exists.');
    }

    $others = array();
    foreach (scandir($folder) as $entry) {
        if ($entry !== 'admin' && strpos($entry, 'admin') === 0 && is_dir($folder . '/' . $entry)) {
            $others[] = $entry;
        }
    }
    $adminUrl = null;
    if (is_dir($folder . '/admin')) {
        if (empty($others)) {
            $renamed = 'admin' . zu_random_hex(8);
            if (!rename($folder . '/admin', $folder . '/' . $renamed)) {
                zu_fail('Can not rename admin folder.');
            }
            $scheme = (!empty($_SERVER['HTTPS']) && $_SERVER['HTTPS'] !== 'off') ? 'https' : 'http';
            $adminUrl = $scheme . '://' . $_SERVER['HTTP_HOST'] . zu_site_base_uri() . '/prestashop_' . $version
                . '/' . $renamed . '/index.php';
        } elseif (!zu_copy_tree($folder . '/admin', $folder . '/' . $others[0])
                  || !zu_remove_entry($folder . '/admin')) {
            zu_fail('Can not copy admin folder content.');
        }
    }
    if (file_exists($folder . '/install') && !zu_remove_entry($folder . '/install')) {
        zu_fail('Can not delete install folder.');
    }

    $token = zu_random_hex(16);
    $info = zu_api_info($folder);
    // Without this folder the clean-up has nothing left to answer with but
    // what is known now; it is gone before the token file is written.
    if (!zu_remove_tree(dirname(__FILE__))) {
        zu_fail('Can not delete autotests folder.');
    }
    if (!is_dir($folder . '/zu') && !mkdir($folder . '/zu', 0755)) {
        zu_fail('Can not create token file');
    }
    if (file_put_contents($folder . '/zu/.token.php', "<?php\n\$zuSecurityToken = '" . $token . "';\n") === false) {
        zu_fail('Can not write token file');
    }
    zu_answer(array(
        'success' => true,
        'message' => null,
        'url' => $adminUrl,
        'securityToken' => $token,
        'installName' => 'prestashop_' . $version,
        'apiVersion' => $info['apiVersion'],
        'forPrestaVersion' => $info['forPrestaVersion'],
    ));
}
