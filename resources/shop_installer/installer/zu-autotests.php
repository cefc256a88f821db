<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
if (!defined('ZU_PRESTASHOP_INSTALLER')) {
    exit('You can not access this file directly');
}

require_once dirname(__FILE__) . '/zu-database.php';

// The folders PrestaShop's configuration tests examine, made for the tests.
function zu_test_folders()
{
    return array('cache', 'img', 'mails', 'log', 'modules', 'translations', 'upload', 'download');
}

function zu_ok($condition)
{
    return $condition ? 'ok' : 'fail';
}

function zu_writable_folder($path)
{
    return is_dir($path) && is_writable($path);
}

function zu_required_tests($parent)
{
    $tests = array(
        'system' => zu_ok(function_exists('fopen') && function_exists('fclose') && function_exists('fread')
                          && function_exists('fwrite') && function_exists('rename') && function_exists('file_exists')
                          && function_exists('unlink') && function_exists('rmdir') && function_exists('mkdir')
                          && function_exists('getcwd') && function_exists('chdir') && function_exists('chmod')),
        'phpversion' => zu_ok(version_compare(PHP_VERSION, '5.1.2', '>=')),
        'upload' => zu_ok(ini_get('file_uploads')),
        'gd' => zu_ok(function_exists('imagecreatetruecolor')),
        'mysql_support' => zu_ok(extension_loaded('pdo_mysql') || function_exists('mysqli_connect')),
        'config_dir' => zu_ok(is_writable($parent)),
        'cache_dir' => zu_ok(zu_writable_folder($parent . '/cache')),
        'sitemap' => zu_ok(is_writable($parent . '/sitemap.xml')),
        'log_dir' => zu_ok(zu_writable_folder($parent . '/log')),
        'img_dir' => zu_ok(zu_writable_folder($parent . '/img')),
        'mails_dir' => zu_ok(zu_writable_folder($parent . '/mails')),
        'module_dir' => zu_ok(zu_writable_folder($parent . '/modules')),
        'theme_lang_dir' => zu_ok(is_writable($parent)),
        'theme_pdf_lang_dir' => zu_ok(is_writable($parent)),
        'theme_cache_dir' => zu_ok(is_writable($parent)),
        'translations_dir' => zu_ok(zu_writable_folder($parent . '/translations')),
        'customizable_products_dir' => zu_ok(zu_writable_folder($parent . '/upload')),
        'virtual_products_dir' => zu_ok(zu_writable_folder($parent . '/download')),
    );
    $server = zu_param('dbServer');
    $prefix = zu_param('dbPrefix');
    $engine = zu_param('dbEngine');
    $tests['sql_server'] = zu_ok($server !== null && preg_match('/^[a-zA-Z0-9._-]+(:[0-9]+)?$/D', $server));
    $tests['sql_database'] = zu_ok(zu_param('dbName') !== null && zu_param('dbName') !== '');
    $tests['sql_login'] = zu_ok(zu_param('dbLogin') !== null && zu_param('dbLogin') !== '');
    $tests['sql_prefix'] = zu_ok($prefix === null || $prefix === '' || zu_valid_prefix($prefix));
    $tests['sql_engine'] = zu_ok(in_array(strtolower((string) $engine), array('innodb', 'myisam'), true));
    $given = !in_array('fail', array($tests['sql_server'], $tests['sql_database'], $tests['sql_login'],
                                     $tests['sql_prefix'], $tests['sql_engine']), true);
    if ($given) {
        $db = zu_connect($server, zu_param('dbName'), zu_param('dbLogin'), zu_param('dbPassword'), $error);
        if ($db !== null) {
            try {
                $db->query('SET NAMES utf8');
                $tests['sql_test_utf8'] = 'ok';
            } catch (Exception $exception) {
                $tests['sql_test_utf8'] = 'fail';
            }
            $clear = zu_param('dbClear') === '1';
            $existing = $db->prepare('SHOW TABLES LIKE ?');
            $existing->execute(array(addcslashes((string) $prefix, '%_\\') . '%'));
            $tests['sql_test_prefix'] = zu_ok($clear || $existing->fetchColumn() === false);
        } elseif (stripos($error, 'Unknown database') !== false) {
            $tests['sql_test_database'] = 'fail';
        } elseif (stripos($error, 'engine') !== false) {
            $tests['sql_test_engine'] = 'fail';
        } else {
            $tests['sql_test_server'] = 'fail';
        }
    }
    $tests['can_install'] = 'ok';
    return $tests;
}

function zu_optional_tests()
{
    $email = zu_param('admin_email');
    return array(
        'fopen' => zu_ok(ini_get('allow_url_fopen')),
        'register_globals' => zu_ok(!ini_get('register_globals')),
        'gz' => zu_ok(extension_loaded('zlib')),
        'mcrypt' => zu_ok(function_exists('mcrypt_encrypt') || function_exists('openssl_encrypt')),
        'magicquotes' => 'ok',
        'dom' => zu_ok(extension_loaded('dom')),
        'pdo_mysql' => zu_ok(extension_loaded('pdo_mysql')),
        'admin_email_test' => zu_ok($email !== null && filter_var($email, FILTER_VALIDATE_EMAIL) !== false),
        'curl_test' => zu_ok(function_exists('curl_init')),
        'zip_test' => zu_ok(class_exists('ZipArchive')),
    );
}

function zu_execute_autotests()
{
    $parent = zu_parent();
    $made = array();
    foreach (zu_test_folders() as $name) {
        if (!file_exists($parent . '/' . $name) && mkdir($parent . '/' . $name, 0744)) {
            $made[] = $parent . '/' . $name;
        }
    }
    if (!file_exists($parent . '/sitemap.xml') && touch($parent . '/sitemap.xml')) {
        $made[] = $parent . '/sitemap.xml';
    }
    $required = zu_required_tests($parent);
    $optional = zu_optional_tests();
    foreach ($made as $path) {
        zu_remove_tree($path);
    }
    zu_answer(array(
        'success' => true,
        'message' => null,
        'failRequired' => in_array('fail', $required, true),
        'failOptional' => in_array('fail', $optional, true),
        'testsRequired' => $required,
        'testsOptional' => $optional,
    ));
}
