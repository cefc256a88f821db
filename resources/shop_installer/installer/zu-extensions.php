<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
if (!defined('ZU_PRESTASHOP_INSTALLER')) {
    exit('You can not access this file directly');
}

require_once dirname(__FILE__) . '/zu-database.php';
require_once dirname(__FILE__) . '/zu-manager.php';
require_once dirname(__FILE__) . '/zu-preparer.php';

function zu_register_theme($version, $session)
{
    $server = $session['database_server'];
    $name = $session['database_name'];
    $login = $session['database_login'];
    $password = $session['database_password'];
    $prefix = $session['database_prefix'];
    if (zu_param('updating_api') === '1') {
        require_once dirname(__FILE__) . '/zu-discoverer.php';
        $settings = zu_read_settings(zu_install_folder($version), $missing);
        if ($settings === null) {
            return 'Can not find ' . $missing;
        }
        $server = $settings['_DB_SERVER_'];
        $name = $settings['_DB_NAME_'];
        $login = $settings['_DB_USER_'];
        $password = $settings['_DB_PASSWD_'];
        $prefix = $settings['_DB_PREFIX_'];
    }
    if (!zu_valid_prefix($prefix)) {
        return 'Invalid table prefix.';
    }
    $db = zu_connect($server, $name, $login, $password, $error);
    if ($db === null) {
        return $error;
    }
    try {
        $found = $db->query('SELECT id_theme FROM `' . $prefix . 'theme` WHERE LOWER(name) = \'quillora\'');
        $theme = $found->fetchColumn();
        if ($theme === false) {
            $insert = $db->prepare('INSERT INTO `' . $prefix . 'theme` (name, directory) VALUES (?, ?)');
            $insert->execute(array('Quillora', 'Quillora'));
            $theme = $db->lastInsertId();
            $shop = $db->prepare('UPDATE `' . $prefix . 'shop` SET id_theme = ? WHERE id_shop = 1');
            $shop->execute(array($theme));
        }
    } catch (Exception $exception) {
        return $exception->getMessage();
    }
    return null;
}

function zu_install_extensions()
{
    $version = zu_target_version();
    if ($version === null) {
        zu_fail('Invalid PrestaShop version.');
    }
    $session = zu_fill_install_session($version);
    $archive = zu_own_file('zu-api-' . $version . '.zip');
    if ($archive === null) {
        zu_fail('Quillora PrestaShop api archive not found and is required.');
    }
    $folder = zu_install_folder($version);
    if (file_exists($folder . '/themes/Quillora') && !zu_remove_entry($folder . '/themes/Quillora')) {
        zu_fail("Can't remove old theme folder");
    }
    if (file_exists($folder . '/zu') && !zu_remove_entry($folder . '/zu')) {
        zu_fail("Can't remove old api folder");
    }
    $failure = zu_unzip($archive, $folder);
    if ($failure !== null) {
        zu_fail($failure);
    }
    $failure = zu_register_theme($version, $session);
    if ($failure !== null) {
        zu_fail('Can not install theme: ' . $failure);
    }
    zu_answer(array('success' => true, 'message' => null));
}
