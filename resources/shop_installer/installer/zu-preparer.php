<?php
// @PART_GUARD@ (written by the program: a copy a publication cut short left under a part or aside name runs nothing)
if (!defined('ZU_PRESTASHOP_INSTALLER')) {
    exit('You can not access this file directly');
}

// The download address of the PrestaShop archives, the program's own.
define('ZU_PRESTASHOP_DOWNLOAD', 'https://www.prestashop.com/download/old/');

// Unpacks archive into folder; null on success, else the failure's text.
function zu_unzip($archive, $folder)
{
    if (!class_exists('ZipArchive')) {
        return 'Zip is not supported on this server and is required.';
    }
    $zip = new ZipArchive();
    $opened = $zip->open($archive);
    if ($opened !== true) {
        return $opened === ZipArchive::ER_NOZIP ? 'The file to unzip is not a valid archive.'
                                               : 'Can not open zip file.';
    }
    // No entry may lead out of the folder.
    for ($i = 0; $i < $zip->numFiles; ++$i) {
        $name = $zip->getNameIndex($i);
        if ($name === false || $name[0] === '/' || preg_match('#(^|/)\.\.(/|$)#', $name)) {
            $zip->close();
            return 'The file to unzip is not a valid archive.';
        }
    }
    $done = $zip->extractTo($folder);
    $message = $done ? null : $zip->getStatusString();
    $zip->close();
    return $message;
}

function zu_uncompress_prestashop()
{
    $version = zu_target_version();
    if ($version === null) {
        zu_fail('Invalid PrestaShop version.');
    }
    $folder = zu_install_folder($version);
    if (file_exists($folder) && !zu_remove_tree($folder)) {
        zu_fail("Can't remove old install folder.");
    }
    $archiveName = 'prestashop_' . $version . '.zip';
    $archive = zu_own_file($archiveName);
    if ($archive === null) {
        if (!function_exists('curl_init')) {
            zu_fail('The function curl_init is not available.');
        }
        $archive = dirname(__FILE__) . '/' . $archiveName;
        $file = fopen($archive, 'xb');
        if ($file === false) {
            zu_fail('Can not open zip file.');
        }
        $curl = curl_init(ZU_PRESTASHOP_DOWNLOAD . $archiveName);
        curl_setopt($curl, CURLOPT_FILE, $file);
        curl_setopt($curl, CURLOPT_FAILONERROR, true);
        curl_setopt($curl, CURLOPT_PROTOCOLS, CURLPROTO_HTTPS);
        $fetched = curl_exec($curl);
        $error = curl_error($curl);
        curl_close($curl);
        fclose($file);
        if (!$fetched) {
            unlink($archive);
            zu_fail($error);
        }
    }
    $parent = zu_parent();
    if (file_exists($parent . '/prestashop') && !zu_remove_tree($parent . '/prestashop')) {
        zu_fail("Can't remove old install folder.");
    }
    $failure = zu_unzip($archive, $parent);
    if ($failure !== null) {
        zu_fail($failure);
    }
    if (!rename($parent . '/prestashop', $folder)) {
        zu_fail("Can't rename prestashop folder.");
    }
    zu_answer(array('success' => true, 'message' => null));
}
