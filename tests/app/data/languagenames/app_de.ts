<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CountryMessages</name>
    <message>
        <source>de_language</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>en_language</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>fr_language</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>ty_language</source>
        <translation>Tahitisch</translation>
    </message>
</context>
</TS>
