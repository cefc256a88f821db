<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
if (!defined('ZU_PRESTASHOP_INSTALLER')) {
    exit('You can not access this file directly');
}

require_once dirname(__FILE__) . '/zu-database.php';

// The settings of the shop in folder, or the name of the first one missing.
function zu_read_settings($folder, &$missing)
{
    $missing = null;
    $text = (string) @file_get_contents($folder . '/config/settings.inc.php');
    $settings = array();
    foreach (array('_DB_SERVER_', '_DB_NAME_', '_DB_USER_', '_DB_PASSWD_', '_DB_PREFIX_', '_PS_VERSION_') as $key) {
        if (!preg_match('/define\(\s*[\'"]' . $key . '[\'"]\s*,\s*[\'"]([\w.:-]*)[\'"]\s*\)/', $text, $found)) {
            $missing = $key;
            return null;
        }
        $settings[$key] = $found[1];
    }
    return $settings;
}

function zu_multishop_active($db, $prefix)
{
    if (!zu_valid_prefix($prefix)) {
        return true;
    }
    $query = $db->prepare('SELECT value FROM `' . $prefix . 'configuration` WHERE name = ?');
    $query->execute(array('PS_MULTISHOP_FEATURE_ACTIVE'));
    return (string) $query->fetchColumn() === '1';
}

// The shops that can be adopted, each with its database link, by folder name.
function zu_adoptable_shops(&$failure)
{
    $failure = null;
    $versions = array_filter(explode(',', (string) zu_param('presta_versions')), 'zu_valid_version');
    $parent = zu_parent();
    $shops = array();
    foreach (scandir($parent) as $name) {
        $folder = $parent . '/' . $name;
        if (strpos($name, 'prestashop') !== 0 || !is_dir($folder) || is_link($folder)
            || !is_file($folder . '/config/settings.inc.php')) {
            continue;
        }
        $settings = zu_read_settings($folder, $missing);
        if ($settings === null) {
            $failure = 'Can not find ' . $missing;
            return array();
        }
        $version = $settings['_PS_VERSION_'];
        if (!in_array($version, $versions, true) || file_exists(zu_install_folder($version))) {
            continue;
        }
        $db = zu_connect($settings['_DB_SERVER_'], $settings['_DB_NAME_'], $settings['_DB_USER_'],
                         $settings['_DB_PASSWD_'], $error);
        try {
            if ($db === null || zu_multishop_active($db, $settings['_DB_PREFIX_'])) {
                continue;
            }
        } catch (Exception $exception) {
            continue;
        }
        $shops[$name] = array('settings' => $settings, 'db' => $db);
    }
    return $shops;
}

// Only the folder and the version leave the server: never the database's
// credentials.
function zu_public_shop($name, $settings)
{
    return array('_PS_VERSION_' => $settings['_PS_VERSION_'], '_FILE_PATH_' => $name);
}

function zu_discover_install()
{
    $shops = zu_adoptable_shops($failure);
    if ($failure !== null) {
        return array('success' => false, 'message' => $failure);
    }
    $answer = array();
    foreach ($shops as $name => $shop) {
        $answer[$name] = zu_public_shop($name, $shop['settings']);
    }
    return array('success' => true, 'message' => null, 'shops' => $answer);
}

function zu_import_shop($shopName)
{
    $shops = zu_adoptable_shops($failure);
    if ($failure !== null) {
        zu_fail($failure);
    }
    if ($shopName === null || !isset($shops[$shopName])) {
        zu_fail('The shop ' . $shopName . ' is not available.');
    }
    $settings = $shops[$shopName]['settings'];
    $db = $shops[$shopName]['db'];
    $prefix = $settings['_DB_PREFIX_'];
    $newName = 'prestashop_' . $settings['_PS_VERSION_'];
    $parent = zu_parent();
    if (!zu_valid_prefix($prefix)) {
        zu_fail('The returned number of rows is not 1.');
    }
    try {
        $db->beginTransaction();
        $select = $db->prepare('SELECT id_shop_url, physical_uri FROM `' . $prefix . 'shop_url`'
                               . ' WHERE active = 1 AND physical_uri LIKE ?');
        $select->execute(array('%' . addcslashes($shopName, '%_\\') . '%'));
        $rows = $select->fetchAll(PDO::FETCH_ASSOC);
        if (count($rows) !== 1) {
            throw new Exception('The returned number of rows is not 1.');
        }
        $update = $db->prepare('UPDATE `' . $prefix . 'shop_url` SET physical_uri = ? WHERE id_shop_url = ?');
        $update->execute(array(str_replace($shopName, $newName, $rows[0]['physical_uri']),
                               $rows[0]['id_shop_url']));
        if ($update->rowCount() < 1) {
            throw new Exception('The physical uri update fails');
        }
        if (!zu_inside_parent($parent . '/' . $shopName)
            || !rename($parent . '/' . $shopName, $parent . '/' . $newName)) {
            throw new Exception('Can not move old installation to the new place');
        }
        $db->commit();
    } catch (Exception $exception) {
        if ($db->inTransaction()) {
            $db->rollBack();
        }
        zu_fail($exception->getMessage());
    }
    zu_answer(array('success' => true, 'message' => null,
                    'shop' => zu_public_shop($shopName, $settings)));
}
