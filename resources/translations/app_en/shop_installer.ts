<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>PrestaShopResources</name>
        <message>
            <source>Update your PHP version</source>
            <translation>Update your PHP version</translation>
        </message>
        <message>
            <source>Configure your server to allow file uploads</source>
            <translation>Configure your server to allow file uploads</translation>
        </message>
        <message>
            <source>Configure your server to allow the creation of directories and files with write permissions</source>
            <translation>Configure your server to allow the creation of directories and files with write permissions</translation>
        </message>
        <message>
            <source>Enable the GD library on your server</source>
            <translation>Enable the GD library on your server</translation>
        </message>
        <message>
            <source>Enable the MySQL support on your server</source>
            <translation>Enable the MySQL support on your server</translation>
        </message>
        <message>
            <source>Set write permissions for &quot;config&quot; folder</source>
            <translation>Set write permissions for &quot;config&quot; folder</translation>
        </message>
        <message>
            <source>Set write permissions for &quot;cache&quot; folder</source>
            <translation>Set write permissions for &quot;cache&quot; folder</translation>
        </message>
        <message>
            <source>Set write permissions for &quot;sitemap.xml&quot; file</source>
            <translation>Set write permissions for &quot;sitemap.xml&quot; file</translation>
        </message>
        <message>
            <source>Set write permissions for &quot;img&quot; folder and subfolders, recursively</source>
            <translation>Set write permissions for &quot;img&quot; folder and subfolders, recursively</translation>
        </message>
        <message>
            <source>Set write permissions for &quot;mails&quot; folder and subfolders, recursively</source>
            <translation>Set write permissions for &quot;mails&quot; folder and subfolders, recursively</translation>
        </message>
        <message>
            <source>Set write permissions for &quot;modules&quot; folder and subfolders, recursively</source>
            <translation>Set write permissions for &quot;modules&quot; folder and subfolders, recursively</translation>
        </message>
        <message>
            <source>Set write permissions for &quot;themes/default/lang/&quot; folder and subfolders, recursively</source>
            <translation>Set write permissions for &quot;themes/default/lang/&quot; folder and subfolders, recursively</translation>
        </message>
        <message>
            <source>Set write permissions for &quot;translations&quot; folder and subfolders, recursively</source>
            <translation>Set write permissions for &quot;translations&quot; folder and subfolders, recursively</translation>
        </message>
        <message>
            <source>Set write permissions for &quot;upload&quot; folder and subfolders, recursively</source>
            <translation>Set write permissions for &quot;upload&quot; folder and subfolders, recursively</translation>
        </message>
        <message>
            <source>Set write permissions for &quot;download&quot; folder and subfolders, recursively</source>
            <translation>Set write permissions for &quot;download&quot; folder and subfolders, recursively</translation>
        </message>
        <message>
            <source>Allow the PHP fopen() function on your server</source>
            <translation>Allow the PHP fopen() function on your server</translation>
        </message>
        <message>
            <source>Set PHP &quot;register_global&quot; option to &quot;Off&quot;</source>
            <translation>Set PHP &quot;register_global&quot; option to &quot;Off&quot;</translation>
        </message>
        <message>
            <source>Enable GZIP compression on your server</source>
            <translation>Enable GZIP compression on your server</translation>
        </message>
        <message>
            <source>Set write permissions for &quot;log&quot; folder</source>
            <translation>Set write permissions for &quot;log&quot; folder</translation>
        </message>
        <message>
            <source>Magicquotes are enabled, they should not</source>
            <translation>Magicquotes are enabled, they should not</translation>
        </message>
        <message>
            <source>Server name is not valid</source>
            <translation>Server name is not valid</translation>
        </message>
        <message>
            <source>You must enter a database name</source>
            <translation>You must enter a database name</translation>
        </message>
        <message>
            <source>You must enter a database login</source>
            <translation>You must enter a database login</translation>
        </message>
        <message>
            <source>Tables prefix is invalid</source>
            <translation>Tables prefix is invalid</translation>
        </message>
        <message>
            <source>Wrong engine chosen for MySQL</source>
            <translation>Wrong engine chosen for MySQL</translation>
        </message>
        <message>
            <source>Cannot convert database data to utf-8</source>
            <translation>Cannot convert database data to utf-8</translation>
        </message>
        <message>
            <source>At least one table with same prefix was already found, please change your prefix or drop your database</source>
            <translation>At least one table with same prefix was already found, please change your prefix or drop your database</translation>
        </message>
        <message>
            <source>Database Server is not found. Please verify the login, password and server fields</source>
            <translation>Database Server is not found. Please verify the login, password and server fields</translation>
        </message>
        <message>
            <source>Connection to MySQL server succeeded, but database not found</source>
            <translation>Connection to MySQL server succeeded, but database not found</translation>
        </message>
        <message>
            <source>Engine innoDB is not supported by your MySQL server, please use MyISAM</source>
            <translation>Engine innoDB is not supported by your MySQL server, please use MyISAM</translation>
        </message>
        <message>
            <source>Your email is not valid</source>
            <translation>Your email is not valid</translation>
        </message>
        <message>
            <source>The server is not capable of downloading files</source>
            <translation>The server is not capable of downloading files</translation>
        </message>
        <message>
            <source>The server is not able to unzip contents</source>
            <translation>The server is not able to unzip contents</translation>
        </message>
        <message>
            <source>An installation for this version already exists</source>
            <translation>An installation for this version already exists</translation>
        </message>
    </context>
    <context>
        <name>PrestaShopStepConfiguration</name>
        <message>
            <source>A name takes letters, digits, hyphens and spaces.</source>
            <translation>A name takes letters, digits, hyphens and spaces.</translation>
        </message>
        <message>
            <source>Administrator</source>
            <translation>Administrator</translation>
        </message>
        <message>
            <source>First name:</source>
            <translation>First name:</translation>
        </message>
        <message>
            <source>Last name:</source>
            <translation>Last name:</translation>
        </message>
        <message>
            <source>Admin email:</source>
            <translation>Admin email:</translation>
        </message>
        <message>
            <source>Admin password:</source>
            <translation>Admin password:</translation>
        </message>
        <message>
            <source>Locale</source>
            <translation>Locale</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>Language:</translation>
        </message>
        <message>
            <source>Country:</source>
            <translation>Country:</translation>
        </message>
        <message>
            <source>Timezone:</source>
            <translation>Timezone:</translation>
        </message>
        <message>
            <source>SQL</source>
            <translation>SQL</translation>
        </message>
        <message>
            <source>Engine:</source>
            <translation>Engine:</translation>
        </message>
        <message>
            <source>MyISAM</source>
            <translation>MyISAM</translation>
        </message>
        <message>
            <source>InnoDB</source>
            <translation>InnoDB</translation>
        </message>
        <message>
            <source>Tables prefix:</source>
            <translation>Tables prefix:</translation>
        </message>
        <message>
            <source>Shop</source>
            <translation>Shop</translation>
        </message>
        <message>
            <source>Shop name:</source>
            <translation>Shop name:</translation>
        </message>
        <message>
            <source>Shop activity:</source>
            <translation>Shop activity:</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Install</translation>
        </message>
    </context>
    <context>
        <name>PrestaShopStepPage</name>
        <message>
            <source>Cancel by user.</source>
            <translation>Cancel by user.</translation>
        </message>
    </context>
    <context>
        <name>RemoteFileHandler</name>
        <message>
            <source>Aborted by user.</source>
            <translation>Aborted by user.</translation>
        </message>
    </context>
    <context>
        <name>PublicationSettingsPrestaShop</name>
        <message>
            <source>PrestaShop</source>
            <translation>PrestaShop</translation>
        </message>
        <message>
            <source>Manage your shop.</source>
            <translation>Manage your shop.</translation>
        </message>
        <message>
            <source>Check if your hosting is supporting Prestashop and install it from one click.</source>
            <translation>Check if your hosting is supporting Prestashop and install it from one click.</translation>
        </message>
        <message>
            <source>Reinstall the Quillora PrestaShop module</source>
            <translation>Reinstall the Quillora PrestaShop module</translation>
        </message>
        <message>
            <source>If you break the PrestaShop Quillora module, you cna reinstall it by clicking this action</source>
            <translation>If you break the PrestaShop Quillora module, you cna reinstall it by clicking this action</translation>
        </message>
        <message>
            <source>Repair PrestaShop</source>
            <translation>Repair PrestaShop</translation>
        </message>
        <message>
            <source>If you break your PrestaShop installation, you can force a reinstallation. Note that all database content will be dropped.</source>
            <translation>If you break your PrestaShop installation, you can force a reinstallation. Note that all database content will be dropped.</translation>
        </message>
        <message>
            <source>IDLE</source>
            <translation>IDLE</translation>
        </message>
        <message>
            <source>Checking Installation</source>
            <translation>Checking Installation</translation>
        </message>
        <message>
            <source>Uploading Autotests</source>
            <translation>Uploading Autotests</translation>
        </message>
        <message>
            <source>Executing Autotests</source>
            <translation>Executing Autotests</translation>
        </message>
        <message>
            <source>Downloading PrestaShop</source>
            <translation>Downloading PrestaShop</translation>
        </message>
        <message>
            <source>Uploading Installer</source>
            <translation>Uploading Installer</translation>
        </message>
        <message>
            <source>Uncompressing PrestaShop</source>
            <translation>Uncompressing PrestaShop</translation>
        </message>
        <message>
            <source>Executing Installer</source>
            <translation>Executing Installer</translation>
        </message>
        <message>
            <source>Installing Extensions</source>
            <translation>Installing Extensions</translation>
        </message>
        <message>
            <source>Cleaning Up</source>
            <translation>Cleaning Up</translation>
        </message>
        <message>
            <source>Step %1 / %2 ( %3 )</source>
            <translation>Step %1 / %2 ( %3 )</translation>
        </message>
        <message>
            <source>Uploading autotests...</source>
            <translation>Uploading autotests...</translation>
        </message>
        <message>
            <source>Uploading installer...</source>
            <translation>Uploading installer...</translation>
        </message>
        <message>
            <source>Prestashop archive not found.</source>
            <translation>Prestashop archive not found.</translation>
        </message>
        <message>
            <source>Executing autotests...</source>
            <translation>Executing autotests...</translation>
        </message>
        <message>
            <source>Uncompressing PrestaShop...</source>
            <translation>Uncompressing PrestaShop...</translation>
        </message>
        <message>
            <source>Installing PrestaShop...</source>
            <translation>Installing PrestaShop...</translation>
        </message>
        <message>
            <source>Installing extensions...</source>
            <translation>Installing extensions...</translation>
        </message>
        <message>
            <source>Executing cleanup...</source>
            <translation>Executing cleanup...</translation>
        </message>
        <message>
            <source>Can&apos;t create PrestaShop folder.</source>
            <translation>Can&apos;t create PrestaShop folder.</translation>
        </message>
        <message>
            <source>Can&apos;t remove PrestaShop file.</source>
            <translation>Can&apos;t remove PrestaShop file.</translation>
        </message>
        <message>
            <source>Downloading PrestaShop...</source>
            <translation>Downloading PrestaShop...</translation>
        </message>
        <message>
            <source>The installer did not name the installed shop.</source>
            <translation>The installer did not name the installed shop.</translation>
        </message>
        <message>
            <source>A PrestaShop update (%1) is available, click here to install it.</source>
            <translation>A PrestaShop update (%1) is available, click here to install it.</translation>
        </message>
        <message>
            <source>An api update (%1) is available for your shop (%2), click here to install it.</source>
            <translation>An api update (%1) is available for your shop (%2), click here to install it.</translation>
        </message>
        <message>
            <source>You can not use local publication for installing the emarket, please deactivate the local publication and retry.</source>
            <translation>You can not use local publication for installing the emarket, please deactivate the local publication and retry.</translation>
        </message>
        <message>
            <source>Your SQL settings are not valid, you must use a correctly configured MySQL connector for installing the emarket, please change the connector to MySQL and set correct properties then retry.</source>
            <translation>Your SQL settings are not valid, you must use a correctly configured MySQL connector for installing the emarket, please change the connector to MySQL and set correct properties then retry.</translation>
        </message>
        <message>
            <source>Your default email is set and is required as it will be your shop admin email.</source>
            <translation>Your default email is set and is required as it will be your shop admin email.</translation>
        </message>
        <message>
            <source>Please fill all the &apos;Administrator&apos; fields (password need 8 characters minimum).</source>
            <translation>Please fill all the &apos;Administrator&apos; fields (password need 8 characters minimum).</translation>
        </message>
        <message>
            <source>The name of your shop is mandatory, please fill it.</source>
            <translation>The name of your shop is mandatory, please fill it.</translation>
        </message>
        <message>
            <source>The activity of your shop is mandatory, please fill it.</source>
            <translation>The activity of your shop is mandatory, please fill it.</translation>
        </message>
        <message>
            <source>Please fill correctly the general properties first.</source>
            <translation>Please fill correctly the general properties first.</translation>
        </message>
        <message>
            <source>Disable local publication for the checking tool to work.</source>
            <translation>Disable local publication for the checking tool to work.</translation>
        </message>
        <message>
            <source>Import PrestaShop %1 installation (%2)</source>
            <translation>Import PrestaShop %1 installation (%2)</translation>
        </message>
        <message>
            <source>Importable versions list has been updated</source>
            <translation>Importable versions list has been updated</translation>
        </message>
    </context>
    <context>
        <name>PrestaShopStepInstalled</name>
        <message>
            <source>Properties used at the time of the last installation</source>
            <translation>Properties used at the time of the last installation</translation>
        </message>
        <message>
            <source>Current installation</source>
            <translation>Current installation</translation>
        </message>
        <message>
            <source>Your shop (%1) with api (%2) is already installed and configured.</source>
            <translation>Your shop (%1) with api (%2) is already installed and configured.</translation>
        </message>
        <message>
            <source>You can open the backoffice page by clicking here.</source>
            <translation>You can open the backoffice page by clicking here.</translation>
        </message>
    </context>
    <context>
        <name>PrestaShopStepUploader</name>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Uploading %1 - %p%</source>
            <translation>Uploading %1 - %p%</translation>
        </message>
        <message>
            <source>Don&apos;t know what to do</source>
            <translation>Don&apos;t know what to do</translation>
        </message>
    </context>
    <context>
        <name>PrestaShopStepDownloader</name>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Can&apos;t create &apos;%1&apos; file.</source>
            <translation>Can&apos;t create &apos;%1&apos; file.</translation>
        </message>
        <message>
            <source>Downloading %1 - %p%</source>
            <translation>Downloading %1 - %p%</translation>
        </message>
        <message>
            <source>The server answered %1 instead of the PrestaShop archive.</source>
            <translation>The server answered %1 instead of the PrestaShop archive.</translation>
        </message>
        <message>
            <source>&apos;%1&apos; is not a PrestaShop archive.</source>
            <translation>&apos;%1&apos; is not a PrestaShop archive.</translation>
        </message>
    </context>
    <context>
        <name>PrestaShopStepInstaller</name>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
    </context>
</TS>
