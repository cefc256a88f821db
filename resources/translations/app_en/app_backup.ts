<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>BackupManager</name>
        <message>
            <source>Source is empty</source>
            <translation>The source is empty.</translation>
        </message>
        <message>
            <source>Target is empty</source>
            <translation>The destination is empty.</translation>
        </message>
        <message>
            <source>Source and Target are equal</source>
            <translation>The source and the destination are the same.</translation>
        </message>
        <message>
            <source>Source path don't exists</source>
            <translation>The source folder does not exist.</translation>
        </message>
        <message>
            <source>Source file not exists</source>
            <translation>The archive does not exist.</translation>
        </message>
        <message>
            <source>The file %1 already exists, do you want to overwrite it ?</source>
            <translation>The file %1 already exists. Do you want to replace it?</translation>
        </message>
        <message>
            <source>The target %1 already exists, do you want to overwrite it ?</source>
            <translation>The folder %1 already exists. Do you want to replace it?</translation>
        </message>
        <message>
            <source>Can't create parent path</source>
            <translation>The destination folder cannot be created.</translation>
        </message>
        <message>
            <source>Can't delete target</source>
            <translation>The existing destination folder cannot be deleted.</translation>
        </message>
        <message>
            <source>Can't create target path</source>
            <translation>The destination folder cannot be created.</translation>
        </message>
    </context>
    <context>
        <name>UIBackupManager</name>
        <message>
            <source>Need Confirmation...</source>
            <translation>Confirmation needed</translation>
        </message>
        <message>
            <source>Finished: %1</source>
            <translation>Finished: %1</translation>
        </message>
        <message>
            <source>Normal exit</source>
            <translation>Completed normally.</translation>
        </message>
        <message>
            <source>Abort by user</source>
            <translation>Stopped by the user.</translation>
        </message>
        <message>
            <source>The archive seem corrupt, maybe it bypass the 2Go file limit.</source>
            <translation>The archive seems damaged.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Compressing %1...</source>
            <translation>Compressing %1...</translation>
        </message>
        <message>
            <source>Uncompressing %1...</source>
            <translation>Uncompressing %1...</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Failed</translation>
        </message>
        <message>
            <source>Choose a folder to bakup</source>
            <translation>Choose a folder to back up</translation>
        </message>
        <message>
            <source>Choose a file for your backup</source>
            <translation>Choose a file for your backup</translation>
        </message>
        <message>
            <source>Choose the file to restore</source>
            <translation>Choose the backup to restore</translation>
        </message>
        <message>
            <source>Choose a folder to restore your bakup to</source>
            <translation>Choose a folder to restore your backup to</translation>
        </message>
        <message>
            <source>Backup in progress...</source>
            <translation>Backup in progress...</translation>
        </message>
        <message>
            <source>Restore in progress...</source>
            <translation>Restore in progress...</translation>
        </message>
        <message>
            <source>this folder %1 is forbidden</source>
            <translation>The folder %1 cannot hold a backup.</translation>
        </message>
        <message>
            <source>Please choose a valid folder.</source>
            <translation>Please choose another folder.</translation>
        </message>
    </context>
    <context>
        <name>UITrelmaticBackupManager</name>
        <message>
            <source>Details.</source>
            <translation>Details</translation>
        </message>
        <message>
            <source>Restore succesfully done.</source>
            <translation>Restore successfully done.</translation>
        </message>
        <message>
            <source>Restore failed.</source>
            <translation>Restore failed.</translation>
        </message>
        <message>
            <source>Backup succesfully done.</source>
            <translation>Backup successfully done.</translation>
        </message>
        <message>
            <source>Backup failed.</source>
            <translation>Backup failed.</translation>
        </message>
        <message>
            <source>The archive seem corrupted</source>
            <translation>The archive seems damaged</translation>
        </message>
        <message>
            <source>You can backup your website directly save your folder %1</source>
            <translation>You can back up your web site by saving the folder %1 directly.</translation>
        </message>
        <message>
            <source>No valid project to use.</source>
            <translation>No site to restore.</translation>
        </message>
        <message>
            <source>novalid_selected_project</source>
            <translation>This is not a valid site</translation>
        </message>
        <message>
            <source>Please select a valid project.</source>
            <translation>Please select a valid site.</translation>
        </message>
        <message>
            <source>Removing old copy...</source>
            <translation>Removing old copy...</translation>
        </message>
        <message>
            <source>Can't delete old copy: %1</source>
            <translation>Can't remove the old copy: %1</translation>
        </message>
        <message>
            <source>The restoration will abort.</source>
            <translation>The restore has been stopped.</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Failed</translation>
        </message>
        <message>
            <source>Copying new copy...</source>
            <translation>Copying new copy...</translation>
        </message>
        <message>
            <source>Can't move new copy: %1</source>
            <translation>Can't move the new copy: %1</translation>
        </message>
        <message>
            <source>Passwords the backup does not hold come from this computer's secret store, or are asked for again.</source>
            <translation>Passwords the backup does not hold come from this computer's secret store, or are asked for again.</translation>
        </message>
        <message>
            <source>Passwords the backup does not hold are asked for again.</source>
            <translation>Passwords the backup does not hold are asked for again.</translation>
        </message>
        <message>
            <source>The backup holds no password: they stay in this computer's secret store. Restored on another computer, the site asks for them again.</source>
            <translation>The backup holds no password: they stay in this computer's secret store. Restored on another computer, the site asks for them again.</translation>
        </message>
        <message>
            <source>The backup holds the passwords of the site, enciphered but readable by anyone who has the archive: keep it where only you can read it.</source>
            <translation>The backup holds the passwords of the site, enciphered but readable by anyone who has the archive: keep it where only you can read it.</translation>
        </message>
    </context>
    <context>
        <name>SiteBackup</name>
        <message>
            <source>The backup connexion settings are different than the current one, do you want to update it?</source>
            <translation>The connection settings in the backup differ from the current ones. Do you want to use them?</translation>
        </message>
    </context>
    <context>
        <name>BackupActions</name>
        <message>
            <source>Backup Web Site</source>
            <translation>Back up the site...</translation>
        </message>
        <message>
            <source>Choose a filename for your backup</source>
            <translation>Choose a file name for your backup</translation>
        </message>
        <message>
            <source>Do you want to continue the backup?</source>
            <translation>Do you want to continue the backup?</translation>
        </message>
        <message>
            <source>Import Web Site</source>
            <translation>Import a site...</translation>
        </message>
        <message>
            <source>Or it can become a new site of the web space %1, %2, beside the open one.</source>
            <translation>Or it can become a new site of the web space %1, %2, beside the open one.</translation>
        </message>
        <message>
            <source>Replace the open site</source>
            <translation>Replace the open site</translation>
        </message>
        <message>
            <source>Replace the open web site with the imported one?</source>
            <translation>Replace the open web site with the imported one?</translation>
        </message>
        <message>
            <source>Restore Web Site</source>
            <translation>Restore a site...</translation>
        </message>
        <message>
            <source>Restore as a new site</source>
            <translation>Restore as a new site</translation>
        </message>
        <message>
            <source>Restore the web site from this backup?</source>
            <translation>Restore the web site from this backup?</translation>
        </message>
        <message>
            <source>Save the connexion settings.</source>
            <translation>Save the connection settings.</translation>
        </message>
        <message>
            <source>Select the backup to restore</source>
            <translation>Select the backup to restore</translation>
        </message>
        <message>
            <source>The backup can replace the open site, %1: its pages are then permanently deleted.</source>
            <translation>The backup can replace the open site, %1: its pages are then permanently deleted.</translation>
        </message>
        <message>
            <source>The imported site could not replace the site folder</source>
            <translation>The imported site could not replace the site folder</translation>
        </message>
        <message>
            <source>The open site is then published at %1 instead of %2.</source>
            <translation>The open site is then published at %1 instead of %2.</translation>
        </message>
        <message>
            <source>The web space then publishes each site in a folder of its own</source>
            <translation>The web space then publishes each site in a folder of its own</translation>
        </message>
        <message>
            <source>Zip Files (*.zip)</source>
            <translation>Zip Files (*.zip)</translation>
        </message>
        <message>
            <source>novalid_selected_project</source>
            <translation>This is not a valid site</translation>
        </message>
        <message>
            <source>select a folder to get your site backup</source>
            <translation>Select the folder of the site to import</translation>
        </message>
    </context>
</TS>
