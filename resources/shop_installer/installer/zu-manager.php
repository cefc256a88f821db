<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
if (!defined('ZU_PRESTASHOP_INSTALLER')) {
    exit('You can not access this file directly');
}

// The base of the install folder below this site as PrestaShop's own
// installer sees it, which names its session after it.
function zu_install_base_uri($version)
{
    $base = rtrim(str_replace('\\', '/', dirname(dirname($_SERVER['SCRIPT_NAME']))), '/');
    return $base . '/prestashop_' . $version . '/';
}

// Fills the session under which PrestaShop's own installer finds the
// installation's values; the session's values in $values.
function zu_fill_install_session($version)
{
    $values = array(
        'language' => zu_param('language'),
        'licence_agrement' => 1,
        'database_server' => zu_param('dbServer'),
        'database_name' => zu_param('dbName'),
        'database_login' => zu_param('dbLogin'),
        'database_password' => zu_param('dbPassword'),
        'database_engine' => zu_param('dbEngine'),
        'database_prefix' => zu_param('dbPrefix'),
        'database_clear' => zu_param('dbClear'),
        'shop_name' => zu_param('shop_name') !== null ? zu_param('shop_name') : 'Quillora',
        'shop_activity' => zu_param('shop_activity'),
        'install_type' => 'full',
        'shop_country' => zu_param('shop_country'),
        'shop_timezone' => zu_param('shop_timezone'),
        'admin_firstname' => zu_param('admin_firstname'),
        'admin_lastname' => zu_param('admin_lastname'),
        'admin_email' => zu_param('admin_email'),
        'admin_password' => zu_param('admin_password'),
        'admin_password_confirm' => zu_param('admin_password_confirm'),
        'send_informations' => 'on',
        'last_step' => 'configure',
        'step' => 'process',
    );
    $empty = array();
    foreach ($values as $key => $value) {
        if ($value === null) {
            $empty[] = $key;
        }
    }
    if (!empty($empty)) {
        zu_fail('One or more values are empty and must not:' . implode(', ', $empty));
    }
    session_name('install_' . md5(zu_install_base_uri($version)));
    if (!session_start()) {
        zu_fail('Cannot start session');
    }
    foreach ($values as $key => $value) {
        $_SESSION[$key] = $value;
    }
    session_write_close();
    return $values;
}

function zu_execute_install()
{
    $version = zu_target_version();
    if ($version === null) {
        zu_fail('Invalid PrestaShop version.');
    }
    zu_fill_install_session($version);
    $scheme = (!empty($_SERVER['HTTPS']) && $_SERVER['HTTPS'] !== 'off') ? 'https' : 'http';
    // The session's values stay on the server: the answer names the page only.
    zu_answer(array(
        'success' => true,
        'message' => null,
        'url' => $scheme . '://' . $_SERVER['HTTP_HOST'] . zu_site_base_uri() . '/prestashop_'
            . $version . '/install/index.php?submitNext=Suivant',
    ));
}
