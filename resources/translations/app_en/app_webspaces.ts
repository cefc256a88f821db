<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>FileCopyThread</name>
        <message>
            <source>Cannot create %1: %2</source>
            <translation>Cannot create %1: %2</translation>
        </message>
        <message>
            <source>Cannot write %1: %2</source>
            <translation>Cannot write %1: %2</translation>
        </message>
        <message>
            <source>Cannot create the folder %1</source>
            <translation>Cannot create the folder %1</translation>
        </message>
        <message>
            <source>The file %1 already exists</source>
            <translation>The file %1 already exists</translation>
        </message>
        <message>
            <source>Cannot read %1: %2</source>
            <translation>Cannot read %1: %2</translation>
        </message>
        <message>
            <source>Cannot replace %1</source>
            <translation>Cannot replace %1</translation>
        </message>
        <message>
            <source>Cannot create the link %1</source>
            <translation>Cannot create the link %1</translation>
        </message>
    </context>
    <context>
        <name>StoredFileWriter</name>
        <message>
            <source>Could not write %1: %2</source>
            <translation>Could not write %1: %2</translation>
        </message>
        <message>
            <source>Could not replace %1: %2</source>
            <translation>Could not replace %1: %2</translation>
        </message>
        <message>
            <source>the file is already being written</source>
            <translation>the file is already being written</translation>
        </message>
        <message>
            <source>a stored file is only written whole</source>
            <translation>a stored file is only written whole</translation>
        </message>
        <message>
            <source>the file was not opened</source>
            <translation>the file was not opened</translation>
        </message>
        <message>
            <source>the writing was cancelled</source>
            <translation>the writing was cancelled</translation>
        </message>
        <message>
            <source>not every byte could be written</source>
            <translation>not every byte could be written</translation>
        </message>
    </context>
    <context>
        <name>FolderCopyDialog</name>
        <message>
            <source>Copy</source>
            <translation>Copy</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Preparing the copy...</source>
            <translation>Preparing the copy...</translation>
        </message>
        <message>
            <source>Copying %1</source>
            <translation>Copying %1</translation>
        </message>
        <message>
            <source>Copy finished.</source>
            <translation>Copy finished.</translation>
        </message>
        <message>
            <source>The copy failed: %1</source>
            <translation>The copy failed: %1</translation>
        </message>
        <message>
            <source>Cancelling...</source>
            <translation>Cancelling...</translation>
        </message>
    </context>
    <context>
        <name>NewUserDlg</name>
        <message>
            <source>name is not valid</source>
            <translation>This name is not valid</translation>
        </message>
        <message>
            <source>Connexion name already exists !</source>
            <translation>A web space with this name already exists</translation>
        </message>
        <message>
            <source>This name is too long for a folder: shorten it.</source>
            <translation>This name is too long for a folder: shorten it.</translation>
        </message>
        <message>
            <source>A name holds any sign but "/".</source>
            <translation>A name holds any sign but "/".</translation>
        </message>
    </context>
    <context>
        <name>ProjectsModelDelegate</name>
        <message>
            <source>Created: %1%2Modified: %3</source>
            <translation>Created: %1%2Modified: %3</translation>
        </message>
    </context>
    <context>
        <name>UsersChoiceDlg</name>
        <message>
            <source>Web project creation</source>
            <translation>Web space creation</translation>
        </message>
        <message>
            <source>Web projects management</source>
            <translation>Web spaces</translation>
        </message>
        <message>
            <source>Create a web project</source>
            <translation>Create a web space</translation>
        </message>
        <message>
            <source>Start here the creation of a web site</source>
            <translation>Start here to create a web site</translation>
        </message>
        <message>
            <source>Quick startup guide</source>
            <translation>Quick start guide</translation>
        </message>
        <message>
            <source>Access advice to start the creation</source>
            <translation>Advice for getting started</translation>
        </message>
        <message>
            <source>Import your ZU3 sites</source>
            <translation>Import your version 3 sites</translation>
        </message>
        <message>
            <source>Click here to import your sites created with ZU3</source>
            <translation>Click here to import the sites you made with version 3</translation>
        </message>
        <message>
            <source>Edit publication settings</source>
            <translation>Edit publishing information</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Preferences</translation>
        </message>
        <message>
            <source>no write access on user path %1</source>
            <translation>The data folder %1 can't be written</translation>
        </message>
        <message>
            <source>Choose a new empty data folder</source>
            <translation>Choose a new, empty data folder</translation>
        </message>
        <message>
            <source>Rename the project</source>
            <translation>Rename the web space</translation>
        </message>
        <message>
            <source>All Quillora v3 files will be copied to the v4 folder '%1'</source>
            <translation>All Quillora 3 files will be copied to the Quillora 4 folder '%1'</translation>
        </message>
        <message>
            <source>The imported files could not replace the data folder</source>
            <translation>The imported files could not replace the data folder</translation>
        </message>
        <message>
            <source>The earlier version's folder can't be copied there</source>
            <translation>The earlier version's folder can't be copied there</translation>
        </message>
    </context>
    <context>
        <name>AppPreferencesDialog</name>
        <message>
            <source>Choose a global data folder</source>
            <translation>Choose a data folder</translation>
        </message>
    </context>
    <context>
        <name>UserSettings</name>
        <message>
            <source>The publishing information can't be saved</source>
            <translation>The publishing information can't be saved</translation>
        </message>
    </context>
    <context>
        <name>UIChooseHost</name>
        <message>
            <source>Choose a host</source>
            <translation>Choose a host</translation>
        </message>
        <message>
            <source>Display all hosts</source>
            <translation>Display all hosts</translation>
        </message>
        <message>
            <source>combo_box_select your Internet host</source>
            <translation>Select your Internet host</translation>
        </message>
        <message>
            <source>Display name aol.us</source>
            <translation>AOL (United States)</translation>
        </message>
        <message>
            <source>Choose the configuration type to be able to publish your site on Internet and made it visible to everybody.</source>
            <translation>Choose how your web space is configured, so that your site can be published on the Internet and seen by everybody.</translation>
        </message>
        <message>
            <source>You need own the acces codes of your Web space to continue.</source>
            <translation>You need the access codes of your web space to continue.</translation>
        </message>
        <message>
            <source>AUTOMATIC CONFIGURATION</source>
            <translation>AUTOMATIC CONFIGURATION</translation>
        </message>
        <message>
            <source>Choose here your country and your ( integrate host from your prodiver or third party one).</source>
            <translation>Choose your country, then your hosting provider (the one of your Internet access or another one).</translation>
        </message>
        <message>
            <source>MANUAL CONFIGURATION</source>
            <translation>MANUAL CONFIGURATION</translation>
        </message>
        <message>
            <source>Ticks this box to configure yourself your publication parameters (if by example your provider is not available in the left part).</source>
            <translation>Tick this box to enter the publication settings yourself (for example when your provider is not listed on the left).</translation>
        </message>
    </context>
    <context>
        <name>MissingPasswordsDialog</name>
        <message>
            <source>Passwords to enter again</source>
            <translation>Passwords to enter again</translation>
        </message>
        <message>
            <source>The desktop's secret store did not give these passwords: it is locked, it refused them, or this computer has none (the site may come from another computer). Enter them again to publish.</source>
            <translation>The desktop's secret store did not give these passwords: it is locked, it refused them, or this computer has none (the site may come from another computer). Enter them again to publish.</translation>
        </message>
        <message>
            <source>Password of the connection to the server</source>
            <translation>Password of the connection to the server</translation>
        </message>
        <message>
            <source>Password of the database</source>
            <translation>Password of the database</translation>
        </message>
        <message>
            <source>Password of the protected pages</source>
            <translation>Password of the protected pages</translation>
        </message>
        <message>
            <source>PagSeguro security token</source>
            <translation>PagSeguro security token</translation>
        </message>
    </context>
    <context>
        <name>WebSpaceActions</name>
        <message>
            <source>%1 files are read only in your user path=%2</source>
            <translation>%1 files of your web space folder %2 are read only.</translation>
        </message>
        <message>
            <source>Create user</source>
            <translation>New web space...</translation>
        </message>
        <message>
            <source>Modify publishing information</source>
            <translation>Modify publishing information</translation>
        </message>
        <message>
            <source>Rename current user</source>
            <translation>Rename the web space...</translation>
        </message>
        <message>
            <source>Users management</source>
            <translation>Web spaces...</translation>
        </message>
        <message>
            <source>tooltip_choose_web_site</source>
            <translation>Choose the site to edit</translation>
        </message>
    </context>
</TS>
