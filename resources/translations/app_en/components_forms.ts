<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>TrelmModuleForm</name>
        <message>
            <source>Contact Form properties</source>
            <translation>Contact form properties</translation>
        </message>
        <message>
            <source>Sample field %1</source>
            <translation>Sample field %1</translation>
        </message>
        <message>
            <source>Sample list val %1</source>
            <translation>Sample list val %1</translation>
        </message>
        <message>
            <source>Sample mail title</source>
            <translation>Sample mail title</translation>
        </message>
    </context>
    <context>
        <name>TrelmModuleForm5</name>
        <message>
            <source>Contact Form5 properties</source>
            <translation>Contact form (version 5) properties</translation>
        </message>
    </context>
    <context>
        <name>TrelmModuleFormV3</name>
        <message>
            <source>Form properties</source>
            <translation>Form properties</translation>
        </message>
    </context>
</TS>
