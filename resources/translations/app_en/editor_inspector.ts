<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>WysiwygInspector</name>
        <message>
            <source>Properties inspector (%1 elements)</source>
            <translation>Properties inspector (%1 elements)</translation>
        </message>
    </context>
    <context>
        <name>GroupTextStyleButtonWidget</name>
        <message>
            <source>Bold</source>
            <translation>Bold</translation>
        </message>
        <message>
            <source>Italic</source>
            <translation>Italic</translation>
        </message>
        <message>
            <source>Underline</source>
            <translation>Underline</translation>
        </message>
    </context>
</TS>
