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
            <source>A port is a number from 1 to 65535.</source>
            <translation>A port is a number from 1 to 65535.</translation>
        </message>
        <message>
            <source>This part of the address takes only what the host allows in it.</source>
            <translation>This part of the address takes only what the host allows in it.</translation>
        </message>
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
            <source>FTP Optimized</source>
            <translation>FTP Optimized</translation>
        </message>
        <message>
            <source>FTPS Explicit (TLS)</source>
            <translation>FTPS Explicit (TLS)</translation>
        </message>
        <message>
            <source>FTPS Implicit (TLS)</source>
            <translation>FTPS Implicit (TLS)</translation>
        </message>
        <message>
            <source>SFTP</source>
            <translation>SFTP</translation>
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
            <source>The connection to your host works, but the test file could not be written into the remote folder:</source>
            <translation>The connection to your host works, but the test file could not be written into the remote folder:</translation>
        </message>
        <message>
            <source>The connection to your host failed:</source>
            <translation>The connection to your host failed:</translation>
        </message>
        <message>
            <source>The site goes into the folder your login opens in.</source>
            <translation>The site goes into the folder your login opens in.</translation>
        </message>
        <message>
            <source>&quot;%1&quot; starts with &quot;/&quot;: it is read from the server&apos;s root.</source>
            <translation>&quot;%1&quot; starts with &quot;/&quot;: it is read from the server&apos;s root.</translation>
        </message>
        <message>
            <source>&quot;%1&quot; lies below the folder your login opens in.</source>
            <translation>&quot;%1&quot; lies below the folder your login opens in.</translation>
        </message>
        <message>
            <source>SSH Key File :</source>
            <translation>SSH Key File :</translation>
        </message>
        <message>
            <source>Optional: a private key to log in with, tried before your SSH agent and your own keys. A key protected by a passphrase logs in through the agent.</source>
            <translation>Optional: a private key to log in with, tried before your SSH agent and your own keys. A key protected by a passphrase logs in through the agent.</translation>
        </message>
        <message>
            <source>Browse…</source>
            <translation>Browse…</translation>
        </message>
        <message>
            <source>SSH private key file</source>
            <translation>SSH private key file</translation>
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
            <source>A folder's name takes letters A to Z, digits, ".", "_", "(", ")" and "-", folders parted by "/", at most %1 characters.</source>
            <translation>A folder's name takes letters A to Z, digits, ".", "_", "(", ")" and "-", folders parted by "/", at most %1 characters.</translation>
        </message>
        <message>
            <source>Define here adress of your site by typing subfolder name</source>
            <translation>Define the address of your site by typing a sub-folder name</translation>
        </message>
        <message>
            <source>Enable subfolders / multisite</source>
            <translation>Enable sub-folders / multisite</translation>
        </message>
        <message>
            <source>Web site count :</source>
            <translation>Web site count:</translation>
        </message>
        <message>
            <source>Sub folder name :</source>
            <translation>Sub-folder name:</translation>
        </message>
        <message>
            <source>The sequence (x) will be replaced by a number matching your site
This sequence is mandatory if you put more than one website on this web space</source>
            <translation>The sequence (x) will be replaced by the number of each site.
This sequence is mandatory when you put more than one web site on this web space.</translation>
        </message>
        <message>
            <source>This sub folder name is not valid.</source>
            <translation>This sub-folder name is not valid: use folder names made of letters, digits and . _ ( ) - separated by /, none of them . or ..</translation>
        </message>
    </context>
    <context>
        <name>PublicationSettingsDatabase</name>
        <message>
            <source>Manage your Web space database.</source>
            <translation>Manage your web space's database.</translation>
        </message>
        <message>
            <source>The database aviability on some providers allow to benefits advanced services (Blogs, etc.)</source>
            <translation>A database offered by your provider lets your site use advanced services (blogs, etc.).</translation>
        </message>
        <message>
            <source>SQL Driver :</source>
            <translation>SQL driver:</translation>
        </message>
        <message>
            <source>SQL Host :</source>
            <translation>SQL host:</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Port</translation>
        </message>
        <message>
            <source>SQL Database :</source>
            <translation>SQL database:</translation>
        </message>
        <message>
            <source>SQL Login :</source>
            <translation>SQL login:</translation>
        </message>
        <message>
            <source>SQL Password :</source>
            <translation>SQL password:</translation>
        </message>
    </context>
    <context>
        <name>PublicationSettingsEmail</name>
        <message>
            <source>Manage your Web mail properties.</source>
            <translation>Manage your web mail properties.</translation>
        </message>
        <message>
            <source>The mail function on your hoster may have some restriction.
You can customize php "header" of the mail function by adding some headers variables</source>
            <translation>The mail function of your hosting provider may have some restrictions.
You can customize the PHP "header" of the mail function by adding header variables.</translation>
        </message>
        <message>
            <source>Default email adress</source>
            <translation>Default e-mail address</translation>
        </message>
        <message>
            <source>Add a new variable</source>
            <translation>Add a new variable</translation>
        </message>
        <message>
            <source>Remove the variable</source>
            <translation>Remove the variable</translation>
        </message>
        <message>
            <source>Additional mail header</source>
            <translation>Additional mail header</translation>
        </message>
        <message>
            <source>Set default mail parameters</source>
            <translation>Set default mail parameters</translation>
        </message>
        <message>
            <source>Disable php mail warning</source>
            <translation>Disable the PHP mail warning</translation>
        </message>
        <message>
            <source>New_variable_%1</source>
            <translation>New_variable_%1</translation>
        </message>
        <message>
            <source>The default email address is not valid.</source>
            <translation>The default e-mail address is not valid.</translation>
        </message>
        <message>
            <source>Are you sure you want set defaut email parameters ?</source>
            <translation>Are you sure you want to set the default e-mail parameters?</translation>
        </message>
    </context>
    <context>
        <name>AsyncConnectionTest</name>
        <message>
            <source>Stop Test</source>
            <translation>Stop Test</translation>
        </message>
        <message>
            <source>Test Connection</source>
            <translation>Test Connection</translation>
        </message>
        <message>
            <source>Abort by user</source>
            <translation>Abort by user</translation>
        </message>
        <message>
            <source>There is no possible VFS for your configuration, cancelled.</source>
            <translation>There is no possible VFS for your configuration, cancelled.</translation>
        </message>
        <message>
            <source>Can't connect to host.</source>
            <translation>Can't connect to host.</translation>
        </message>
    </context>
    <context>
        <name>UIChooseVFSFolder</name>
        <message>
            <source>title Web Space Management</source>
            <translation>Choose a remote folder</translation>
        </message>
        <message>
            <source>Remote folder selection.</source>
            <translation>Remote folder selection.</translation>
        </message>
        <message>
            <source>Select a remote folder in witch your site will be published. The special folder items are those we recommands you to use for the publication ( if available ).</source>
            <translation>Select the remote folder in which your site will be published. The highlighted folders are the ones we recommend for publishing (when they exist).</translation>
        </message>
        <message>
            <source>Current Folder :</source>
            <translation>Current folder:</translation>
        </message>
        <message>
            <source>Folders</source>
            <translation>Folders</translation>
        </message>
        <message>
            <source>Abort by user.</source>
            <translation>Aborted by the user.</translation>
        </message>
        <message>
            <source>Your account seem to not have web hosting capability</source>
            <translation>Your account does not seem to offer web hosting</translation>
        </message>
    </context>
    <context>
        <name>UIWebSiteAdvancedProperties</name>
        <message>
            <source>Advanced</source>
            <translation>Advanced</translation>
        </message>
        <message>
            <source>Local Publication</source>
            <translation>Local Publication</translation>
        </message>
        <message>
            <source>If you have security problem, you can choose to publish locally and then upload the files yourself. For so choose a target path.</source>
            <translation>If you have security problems, you can publish locally and then upload the files yourself. To do so, choose a target folder.</translation>
        </message>
        <message>
            <source>Publish Locally</source>
            <translation>Publish Locally</translation>
        </message>
        <message>
            <source>Local Path :</source>
            <translation>Local folder:</translation>
        </message>
        <message>
            <source>Choose a path to put your web site</source>
            <translation>Choose a folder to put your web site in</translation>
        </message>
        <message>
            <source>This path doesn't exists</source>
            <translation>This folder doesn't exist</translation>
        </message>
        <message>
            <source>Please correct the path and retry.</source>
            <translation>Please correct the folder and retry.</translation>
        </message>
        <message>
            <source>This path is not valid</source>
            <translation>This folder is not valid</translation>
        </message>
        <message>
            <source>Please choose another one and retry.</source>
            <translation>Please choose another one and retry.</translation>
        </message>
        <message>
            <source>This path is not writable</source>
            <translation>This folder is not writable</translation>
        </message>
        <message>
            <source>Please check your permissions.</source>
            <translation>Please check your permissions.</translation>
        </message>
    </context>
    <context>
        <name>AcceptedKeysControl</name>
        <message>
            <source>Accepted certificates and host keys</source>
            <translation>Accepted certificates and host keys</translation>
        </message>
        <message>
            <source>Accepted for this web space: %1, %2.</source>
            <translation>Accepted for this web space: %1, %2.</translation>
        </message>
        <message numerus="yes">
            <source>%n certificate(s)</source>
            <translation>
                <numerusform>%n certificate</numerusform>
                <numerusform>%n certificates</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n SSH host key(s)</source>
            <translation>
                <numerusform>%n SSH host key</numerusform>
                <numerusform>%n SSH host keys</numerusform>
            </translation>
        </message>
        <message>
            <source>Each server is asked about again at its next connection.</source>
            <translation>Each server is asked about again at its next connection.</translation>
        </message>
        <message>
            <source>Forget them</source>
            <translation>Forget them</translation>
        </message>
        <message>
            <source>Forget what was accepted for this web space?</source>
            <translation>Forget what was accepted for this web space?</translation>
        </message>
        <message>
            <source>No certificate or SSH host key was accepted for this web space.</source>
            <translation>No certificate or SSH host key was accepted for this web space.</translation>
        </message>
        <message>
            <source>Not everything could be forgotten</source>
            <translation>Not everything could be forgotten</translation>
        </message>
    </context>
    <context>
        <name>EmailVariablesDelegate</name>
        <message>
            <source>A header's name starts with a letter A to Z and holds letters A to Z, digits, "_" and "-".</source>
            <translation>A header's name starts with a letter A to Z and holds letters A to Z, digits, "_" and "-".</translation>
        </message>
        <message>
            <source>A header's value holds letters, digits, spaces and signs, but no "{", "|", "}", "~" or "`".</source>
            <translation>A header's value holds letters, digits, spaces and signs, but no "{", "|", "}", "~" or "`".</translation>
        </message>
    </context>
</TS>
