<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>GUI_ValidationUtils</name>
    <message>
        <source>This field is mandatory and can't be empty.</source>
        <translation>This field is mandatory and can't be empty.</translation>
    </message>
    <message>
        <source>The email address '%1' is not valid.</source>
        <translation>The email address '%1' is not valid.</translation>
    </message>
    <message>
        <source>A password can't end with a blank.</source>
        <translation>A password can't end with a blank.</translation>
    </message>
    <message>
        <source>Blanks at the end of a password are not kept when it is stored. Remove them or end the password with another character.</source>
        <translation>Blanks at the end of a password are not kept when it is stored. Remove them or end the password with another character.</translation>
    </message>
    <message>
        <source>The address can't be empty.</source>
        <translation>The address can't be empty.</translation>
    </message>
    <message>
        <source>Your bank informations are not valid.</source>
        <translation>Your bank informations are not valid.</translation>
    </message>
    <message>
        <source>Bank informations need the words bic and iban.</source>
        <translation>Bank informations need the words bic and iban.</translation>
    </message>
    <message>
        <source>The script can't be empty.</source>
        <translation>The script can't be empty.</translation>
    </message>
</context>
<context>
    <name>DebugWidget</name>
    <message>
        <source>Choose a file name for saving the log</source>
        <translation>Choose a file name for saving the log</translation>
    </message>
    <message>
        <source>Debug View</source>
        <translation>Debug View</translation>
    </message>
    <message>
        <source>Debug view visible</source>
        <translation>Debug view visible</translation>
    </message>
</context>
<context>
    <name>RefusedInputNotice</name>
    <message>
        <source>What was pasted cannot go in this field. %1</source>
        <translation>What was pasted cannot go in this field. %1</translation>
    </message>
    <message>
        <source>“%1” cannot go in this field. %2</source>
        <translation>“%1” cannot go in this field. %2</translation>
    </message>
</context>
</TS>
