<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>ApplicationSettings</name>
        <message>
            <source>error ApplicationSettings::changeNameInCache</source>
            <translation>Another web space already has this name.</translation>
        </message>
    </context>
    <context>
        <name>AppVersionManager</name>
        <message>
            <source>Searching available updates.</source>
            <translation>Searching for available updates.</translation>
        </message>
        <message>
            <source>Can't contact update server !</source>
            <translation>Can't contact the update server.</translation>
        </message>
        <message>
            <source>A new version is available (%1).
Click on "Details" for more informations.</source>
            <translation>A new version is available (%1).
Click on "Details" for more information.</translation>
        </message>
        <message>
            <source>You own the last version of trelmatic!</source>
            <translation>You have the latest version of Quillora.</translation>
        </message>
    </context>
    <context>
        <name>UIUpdate</name>
        <message>
            <source>Update Checker</source>
            <translation>Update Checker</translation>
        </message>
        <message>
            <source>Trelmatic update</source>
            <translation>Quillora update</translation>
        </message>
        <message>
            <source>When an update is reported, you can download and install it to enjoy the last patchs. Install an update will not cause workspace losts.</source>
            <translation>When an update is reported, you can download and install it to get the latest fixes. Installing an update does not touch your web spaces.</translation>
        </message>
        <message>
            <source>Click here to access the downloads home page.</source>
            <translation>Click here to open the downloads page.</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>Download</translation>
        </message>
        <message>
            <source>Can't get the changes file.</source>
            <translation>Can't get the list of changes.</translation>
        </message>
    </context>
</TS>
