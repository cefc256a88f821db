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
            <source>Choose a global data folder</source>
            <translation>Choose a global data folder</translation>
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
            <source>Interface translations</source>
            <translation>Interface translations</translation>
        </message>
    </context>
</TS>
