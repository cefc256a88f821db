<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>TrelmModuleFlash</name>
        <message>
            <source>Flash properties</source>
            <translation>Flash properties</translation>
        </message>
    </context>
    <context>
        <name>inspect_flash_generalClass</name>
        <message>
            <source>inspect_flash_generalClass</source>
            <translation>Flash movie</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Title</translation>
        </message>
    </context>
    <context>
        <name>InspectorFlash_variables</name>
        <message>
            <source>inspect_flash_generalClass</source>
            <translation>Flash variables</translation>
        </message>
        <message>
            <source>Permit fullscreen mode</source>
            <translation>Allow full screen</translation>
        </message>
        <message>
            <source>Optionnal flash variables</source>
            <translation>Optional Flash variables</translation>
        </message>
    </context>
    <context>
        <name>UIFlashVariablesEditor</name>
        <message>
            <source>UIFlashVariablesEditor</source>
            <translation>Flash variables</translation>
        </message>
        <message>
            <source>Edit variables...</source>
            <translation>Edit variables…</translation>
        </message>
        <message>
            <source>Add a new variable</source>
            <translation>Add a new variable</translation>
        </message>
        <message>
            <source>Remove the current variable</source>
            <translation>Remove the current variable</translation>
        </message>
        <message>
            <source>Reset all variables to default</source>
            <translation>Reset all variables to default</translation>
        </message>
        <message>
            <source>Reset all variables to their default values</source>
            <translation>Reset all variables to their default values</translation>
        </message>
    </context>
    <context>
        <name>FlashVariablesModel</name>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Value</translation>
        </message>
        <message>
            <source>This variable already exists.</source>
            <translation>This variable already exists.</translation>
        </message>
        <message>
            <source>Choose another name.</source>
            <translation>Choose another name.</translation>
        </message>
    </context>
    <context>
        <name>FlashVariablesDelegate</name>
        <message>
            <source>True</source>
            <translation>True</translation>
        </message>
        <message>
            <source>False</source>
            <translation>False</translation>
        </message>
    </context>
</TS>
