<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>ResourcesManagerDialog</name>
        <message>
            <source>title</source>
            <translation>Resource manager</translation>
        </message>
    </context>
    <context>
        <name>ResourcesManagerDialogClass</name>
        <message>
            <source>ResourcesManagerDialog</source>
            <translation>Resource manager</translation>
        </message>
        <message>
            <source>tab:Images</source>
            <translation>Images</translation>
        </message>
        <message>
            <source>tab:files</source>
            <translation>Files</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>Images</translation>
        </message>
        <message>
            <source>Organize your Internet site&apos;s resources by adding or removing pictures.</source>
            <translation>Organize your Internet site&apos;s resources by adding or removing pictures.</translation>
        </message>
        <message>
            <source>The pictures will be automatically imported in your project.</source>
            <translation>The pictures will be automatically imported in your project.</translation>
        </message>
        <message>
            <source>Add images</source>
            <translation>Add images</translation>
        </message>
        <message>
            <source>Clean obsolete images</source>
            <translation>Clean obsolete images</translation>
        </message>
        <message>
            <source>Organize your Internet site&apos;s resources by adding or removing files.</source>
            <translation>Organize your Internet site&apos;s resources by adding or removing files.</translation>
        </message>
        <message>
            <source>The files will be automatically imported in your project.</source>
            <translation>The files will be automatically imported in your project.</translation>
        </message>
        <message>
            <source>Add files</source>
            <translation>Add files</translation>
        </message>
        <message>
            <source>Clean obsolete files</source>
            <translation>Clean obsolete files</translation>
        </message>
    </context>
    <context>
        <name>ResourcesFilesTreeView</name>
        <message>
            <source>Refresh current file</source>
            <translation>Refresh current file</translation>
        </message>
        <message>
            <source>you have to select 1 file to refresh!</source>
            <translation>Select one file to refresh.</translation>
        </message>
        <message>
            <source>can&apos;t refresh more than 1 file!</source>
            <translation>Only one file can be refreshed at a time.</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>Files</translation>
        </message>
        <message>
            <source>Choose file to refresh</source>
            <translation>Choose the file to refresh</translation>
        </message>
        <message>
            <source>The file cannot be refreshed.</source>
            <translation>The file cannot be refreshed.</translation>
        </message>
    </context>
</TS>
