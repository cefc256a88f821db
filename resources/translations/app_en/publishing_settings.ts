<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>UIWebSiteProperties</name>
        <message>
            <source>Trelmatic Web space name :</source>
            <translation>Web space name:</translation>
        </message>
        <message>
            <source>Current host :</source>
            <translation>Current host:</translation>
        </message>
        <message>
            <source>Choose a new host</source>
            <translation>Choose a new host</translation>
        </message>
        <message>
            <source>General</source>
            <translation>General</translation>
        </message>
        <message>
            <source>Multisite Management</source>
            <translation>Multisite Management</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>Database</translation>
        </message>
        <message>
            <source>Mail</source>
            <translation>Mail</translation>
        </message>
        <message>
            <source>PrestaShop</source>
            <translation>PrestaShop</translation>
        </message>
        <message>
            <source>Public Internet Address :</source>
            <translation>Public Internet address:</translation>
        </message>
        <message>
            <source>please type adress</source>
            <translation>please type the address</translation>
        </message>
        <message>
            <source>No help available for this section.</source>
            <translation>No help available for this section.</translation>
        </message>
        <message>
            <source>are you sure you want to change hosting ?</source>
            <translation>Are you sure you want to change the host? What you entered for the current one is dropped.</translation>
        </message>
    </context>
    <context>
        <name>PublicationSettingsGeneral</name>
        <message>
            <source>Write here your personnal informations so you can publish your site in your Web space.</source>
            <translation>Enter your connection details here so that you can publish your site to your web space.</translation>
        </message>
        <message>
            <source>If you don't own identifiers, activate a Web space or contact your Web space provider.</source>
            <translation>If you have no login yet, activate a web space or contact your web space provider.</translation>
        </message>
        <message>
            <source>Protocol :</source>
            <translation>Protocol:</translation>
        </message>
        <message>
            <source>Host (FTP server) :</source>
            <translation>Host (FTP server):</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Port</translation>
        </message>
        <message>
            <source>Passive Mode</source>
            <translation>Passive mode</translation>
        </message>
        <message>
            <source>Login :</source>
            <translation>Login:</translation>
        </message>
        <message>
            <source>Test Connection</source>
            <translation>Test Connection</translation>
        </message>
        <message>
            <source>Password :</source>
            <translation>Password:</translation>
        </message>
        <message>
            <source>You can test your Web space access via Trelmatic using the &quot;Test Connection&quot; button.</source>
            <translation>You can test the access to your web space with the &quot;Test Connection&quot; button.</translation>
        </message>
        <message>
            <source>Your site will be visible to this Internet address. This address is imposed by your provider.</source>
            <translation>Your site will be visible at this Internet address. This address is given by your provider.</translation>
        </message>
        <message>
            <source>Imposed Url :</source>
            <translation>Site address:</translation>
        </message>
        <message>
            <source>Remote FTP Folder :</source>
            <translation>Remote FTP folder:</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Advanced</translation>
        </message>
        <message>
            <source>Search a remote folder</source>
            <translation>Search a remote folder</translation>
        </message>
        <message>
            <source>FTP Optimized (experimental)</source>
            <translation>FTP Optimized (experimental)</translation>
        </message>
        <message>
            <source>FTPS Explicit (TLS) (experimental)</source>
            <translation>FTPS Explicit (TLS) (experimental)</translation>
        </message>
        <message>
            <source>FTPS Implicit (TLS) (experimental)</source>
            <translation>FTPS Implicit (TLS) (experimental)</translation>
        </message>
        <message>
            <source>SFTP (experimental)</source>
            <translation>SFTP (experimental)</translation>
        </message>
        <message>
            <source>login is not valid</source>
            <translation>The login is not valid.</translation>
        </message>
        <message>
            <source>login is not valid sample=%1</source>
            <translation>The login is not valid. Example of a valid login: %1</translation>
        </message>
        <message>
            <source>login is not valid, can't be terminated by %1</source>
            <translation>The login is not valid: it can't end with &quot;%1&quot;.</translation>
        </message>
        <message>
            <source>Ceci est votre identifiant de connexion Wanadoo, vous devez entrer votre adresse email Wanadoo principale</source>
            <translation>This is your Wanadoo connection name: enter your main Wanadoo e-mail address instead.</translation>
        </message>
        <message>
            <source>Ceci est votre identifiant de connexion FREE, vous devez entrer le debut de votre adresse email FREE principale</source>
            <translation>This is your FREE e-mail address: enter only the part of your main FREE e-mail address before the &quot;@&quot;.</translation>
        </message>
        <message>
            <source>arroba is forbidden in login</source>
            <translation>The login can't contain &quot;@&quot;.</translation>
        </message>
        <message>
            <source>adress is not valid, can't contains %1</source>
            <translation>The address is not valid: it can't contain &quot;%1&quot;.</translation>
        </message>
        <message>
            <source>test Connection/publication success</source>
            <translation>Connection and publication test succeeded.</translation>
        </message>
        <message>
            <source>Connexion to your host is successfull but test of publication failed,distant folder may be wrong !</source>
            <translation>The connection to your host works, but the publication test failed: the remote folder may be wrong.</translation>
        </message>
        <message>
            <source>Connexion to your host failed</source>
            <translation>The connection to your host failed.</translation>
        </message>
    </context>
    <context>
        <name>QDialog</name>
        <message>
            <source>validation:Field can't be empty</source>
            <translation>This field can't be empty.</translation>
        </message>
    </context>
    <context>
        <name>PublicationSettingsFolder</name>
        <message>
            <source>The sub-folders under which several sites share this web space cannot be edited in this version yet.</source>
            <translation>The sub-folders under which several sites share this web space cannot be edited in this version yet.</translation>
        </message>
    </context>
    <context>
        <name>PublicationSettingsDatabase</name>
        <message>
            <source>The database of this web space cannot be edited in this version yet.</source>
            <translation>The database of this web space cannot be edited in this version yet.</translation>
        </message>
    </context>
    <context>
        <name>PublicationSettingsEmail</name>
        <message>
            <source>The e-mail settings of the published forms cannot be edited in this version yet.</source>
            <translation>The e-mail settings of the published forms cannot be edited in this version yet.</translation>
        </message>
    </context>
    <context>
        <name>PublicationSettingsPrestaShop</name>
        <message>
            <source>The shop installation cannot be set up in this version yet.</source>
            <translation>The shop installation cannot be set up in this version yet.</translation>
        </message>
        <message>
            <source>The shop installation cannot be checked in this version yet.</source>
            <translation>The shop installation cannot be checked in this version yet.</translation>
        </message>
    </context>
    <context>
        <name>AsyncConnectionTest</name>
        <message>
            <source>The connection test is not available in this version yet.</source>
            <translation>The connection test is not available in this version yet.</translation>
        </message>
        <message>
            <source>Test Connection</source>
            <translation>Test Connection</translation>
        </message>
    </context>
    <context>
        <name>UIChooseVFSFolder</name>
        <message>
            <source>Choose a remote folder</source>
            <translation>Choose a remote folder</translation>
        </message>
        <message>
            <source>Browsing the web space is not available in this version yet: type the remote folder by hand.</source>
            <translation>Browsing the web space is not available in this version yet: type the remote folder by hand.</translation>
        </message>
    </context>
    <context>
        <name>UIWebSiteAdvancedProperties</name>
        <message>
            <source>Advanced</source>
            <translation>Advanced</translation>
        </message>
        <message>
            <source>Publishing into a local folder cannot be set up in this version yet.</source>
            <translation>Publishing into a local folder cannot be set up in this version yet.</translation>
        </message>
    </context>
</TS>
