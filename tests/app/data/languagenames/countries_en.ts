<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CountryMessages</name>
    <message>
        <source>es_language</source>
        <translation>Castilian</translation>
    </message>
    <message>
        <source>FR_country</source>
        <translation>French Republic</translation>
    </message>
    <message>
        <source>CH_country</source>
        <translation>Swiss Confederation</translation>
    </message>
</context>
</TS>
