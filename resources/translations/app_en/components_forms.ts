<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>TrelmModuleForm</name>
        <message>
            <source>Contact Form properties</source>
            <translation>Contact form properties</translation>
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
