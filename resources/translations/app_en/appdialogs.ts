<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>AppPreferencesDialog</name>
        <message>
            <source>original size</source>
            <translation>original size</translation>
        </message>
        <message>
            <source>Choose a file to open</source>
            <translation>Choose a file to open</translation>
        </message>
        <message>
            <source>executable_browser_program</source>
            <translation>Browser program</translation>
        </message>
    </context>
    <context>
        <name>MessageTranslatorDialog</name>
        <message>
            <source>Add language...</source>
            <translation>Add language...</translation>
        </message>
        <message>
            <source>Find a message</source>
            <translation>Find a message</translation>
        </message>
        <message>
            <source>Reset original message</source>
            <translation>Reset original message</translation>
        </message>
        <message>
            <source>Open localization folder</source>
            <translation>Open localization folder</translation>
        </message>
        <message>
            <source>Choose a language</source>
            <translation>Choose a language</translation>
        </message>
        <message>
            <source>The translations could not be saved</source>
            <translation>The translations could not be saved</translation>
        </message>
    </context>
    <context>
        <name>SearchTraductorDialog</name>
        <message>
            <source>Find what</source>
            <translation>Find what</translation>
        </message>
        <message>
            <source>Find next</source>
            <translation>Find next</translation>
        </message>
    </context>
    <context>
        <name>MessageModel</name>
        <message>
            <source>%1 is no translation file</source>
            <translation>%1 is not a translation file.</translation>
        </message>
    </context>
</TS>
