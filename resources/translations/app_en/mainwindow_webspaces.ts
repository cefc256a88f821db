<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>BackupActions</name>
        <message>
            <source>The project will not be imported because it's current project</source>
            <translation>The project will not be imported because it is the current project.</translation>
        </message>
        <message>
            <source>The project will not be imported because it's invalid.</source>
            <translation>The project will not be imported because it is not a valid site.</translation>
        </message>
        <message>
            <source>Can't delete tmp path</source>
            <translation>Can't delete the temporary folder</translation>
        </message>
    </context>
</TS>
