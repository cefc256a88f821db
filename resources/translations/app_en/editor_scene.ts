<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>WysiwygScene</name>
        <message>
            <source>%1 elements (%2)</source>
            <translation>%1 elements (%2)</translation>
        </message>
        <message>
            <source>Remove '%1' !</source>
            <translation>Remove '%1' !</translation>
        </message>
        <message>
            <source>Property changed on '%1' !</source>
            <translation>Property changed on '%1' !</translation>
        </message>
        <message>
            <source>Move</source>
            <translation>Move</translation>
        </message>
        <message>
            <source>Resize</source>
            <translation>Resize</translation>
        </message>
        <message>
            <source>Change z index</source>
            <translation>Change z index</translation>
        </message>
    </context>
    <context>
        <name>WysiwygModuleGeneric</name>
        <message>
            <source>Properties Inspector is already visible !</source>
            <translation>Properties Inspector is already visible !</translation>
        </message>
    </context>
</TS>
