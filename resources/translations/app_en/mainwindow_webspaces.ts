<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>MainWindow</name>
        <message>
            <source>%1 files are read only in your user path=%2</source>
            <translation>%1 files of your web space folder %2 are read only.</translation>
        </message>
        <message>
            <source>Choose a filename for your backup</source>
            <translation>Choose a file name for your backup</translation>
        </message>
        <message>
            <source>Zip Files (*.zip)</source>
            <translation>Zip Files (*.zip)</translation>
        </message>
        <message>
            <source>Do you want to continue the backup?</source>
            <translation>Do you want to continue the backup?</translation>
        </message>
        <message>
            <source>Save the connexion settings.</source>
            <translation>Save the connection settings.</translation>
        </message>
        <message>
            <source>novalid_selected_project</source>
            <translation>This is not a valid site</translation>
        </message>
        <message>
            <source>The project will not be imported because it's current project</source>
            <translation>The project will not be imported because it is the current project.</translation>
        </message>
        <message>
            <source>The project will not be imported because it's invalid.</source>
            <translation>The project will not be imported because it is not a valid site.</translation>
        </message>
        <message>
            <source>Select the backup to restore</source>
            <translation>Select the backup to restore</translation>
        </message>
        <message>
            <source>Can't delete tmp path</source>
            <translation>Can't delete the temporary folder</translation>
        </message>
        <message>
            <source>select a folder to get your site backup</source>
            <translation>Select the folder of the site to import</translation>
        </message>
        <message>
            <source>The imported site could not replace the site folder</source>
            <translation>The imported site could not replace the site folder</translation>
        </message>
    </context>
</TS>
