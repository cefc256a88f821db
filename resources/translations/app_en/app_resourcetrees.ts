<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>VirtualTreeView</name>
    <message>
        <source>New Folder</source>
        <translation>New Folder</translation>
    </message>
    <message>
        <source>Any files (*)</source>
        <translation>Any files (*)</translation>
    </message>
    <message>
        <source>confirm delete this element(s)?:</source>
        <translation>Delete these elements?</translation>
    </message>
    <message numerus="yes">
        <source>%1 image(s)</source>
        <translation>
            <numerusform>%1 image</numerusform>
            <numerusform>%1 images</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 file(s)</source>
        <translation>
            <numerusform>%1 file</numerusform>
            <numerusform>%1 files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 page(s)</source>
        <translation>
            <numerusform>%1 page</numerusform>
            <numerusform>%1 pages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 folder(s)</source>
        <translation>
            <numerusform>%1 folder</numerusform>
            <numerusform>%1 folders</numerusform>
        </translation>
    </message>
    <message>
        <source>This element will be permanently deleted from the resource library.</source>
        <translation>The elements will be permanently deleted from the resource library.</translation>
    </message>
    <message>
        <source>%1/%2 element was removed</source>
        <translation>%1 of %2 elements removed</translation>
    </message>
    <message>
        <source>%1/%2 elements was removed</source>
        <translation>%1 of %2 elements removed</translation>
    </message>
    <message>
        <source>%1 element no removed because used in site</source>
        <translation>%1 element kept because the site uses it or it could not be deleted</translation>
    </message>
    <message>
        <source>%1 elements no removed because used in site</source>
        <translation>%1 elements kept because the site uses them or they could not be deleted</translation>
    </message>
    <message>
        <source>no obsolete elements</source>
        <translation>No obsolete elements</translation>
    </message>
    <message>
        <source>found %1 obsolete elements, confirm delete this ?</source>
        <translation>%1 obsolete elements found. Delete them?</translation>
    </message>
    <message>
        <source>If you click on &quot;yes&quot;, the elements will be permanently deleted.</source>
        <translation>If you click &quot;Yes&quot;, the elements will be permanently deleted.</translation>
    </message>
    <message>
        <source>%1 obsolete elements was removed</source>
        <translation>%1 obsolete elements removed</translation>
    </message>
    <message>
        <source>Choose images to open</source>
        <translation>Choose images to open</translation>
    </message>
    <message>
        <source>Choose files to open</source>
        <translation>Choose files to open</translation>
    </message>
    <message>
        <source>File copy</source>
        <translation>File copy</translation>
    </message>
    <message>
        <source>Load file (%1/%2) (%4%)&lt;br&gt;&apos;%3&apos;</source>
        <translation>Copying file %1 of %2 (%4%)&lt;br&gt;&apos;%3&apos;</translation>
    </message>
    <message>
        <source>These files could not be copied:</source>
        <translation>These files could not be copied:</translation>
    </message>
</context>
</TS>
