<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
if (!defined('ZU_PRESTASHOP_INSTALLER')) {
    exit('You can not access this file directly');
}

require_once dirname(__FILE__) . '/zu-tools.php';

// Whether the request carries the secret of the run that uploaded this
// folder: "zu-secret.php" holds its SHA-256 hash.
function zu_secret_matches()
{
    $file = zu_own_file('zu-secret.php');
    $secret = zu_param('zuSecret');
    if ($file === null || $secret === null || $secret === '') {
        return false;
    }
    $hash = include $file;
    return is_string($hash) && $hash !== '' && hash_equals($hash, hash('sha256', $secret));
}

function zu_dispatch()
{
    // Without the secret nobody may use, nor remove, the installer.
    if (!zu_secret_matches()) {
        zu_answer(array('success' => false, 'message' => 'Access denied.'), false);
    }
    $here = dirname(__FILE__);
    switch (zu_param('service')) {
    case 'execute_autotests':
        require_once $here . '/zu-autotests.php';
        zu_execute_autotests();
        break;
    case 'uncompress_prestashop':
        require_once $here . '/zu-preparer.php';
        zu_uncompress_prestashop();
        break;
    case 'execute_install':
        require_once $here . '/zu-manager.php';
        zu_execute_install();
        break;
    case 'install_extensions':
        require_once $here . '/zu-extensions.php';
        zu_install_extensions();
        break;
    case 'execute_clean':
        require_once $here . '/zu-cleaner.php';
        zu_execute_clean();
        break;
    case 'discover_install':
        require_once $here . '/zu-discoverer.php';
        zu_answer(zu_discover_install());
        break;
    case 'import_shop':
        require_once $here . '/zu-discoverer.php';
        zu_import_shop(zu_param('shop_name'));
        break;
    }
    zu_fail('Unknown service queried.');
}
