<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CountryMessages</name>
    <message>
        <source>de_language</source>
        <translation>allemand</translation>
    </message>
    <message>
        <source>it_language</source>
        <translation>it_language</translation>
    </message>
    <message>
        <source>BE_country</source>
        <translation>Belgique</translation>
    </message>
    <message>
        <source>CH_country</source>
        <translation>CH_country</translation>
    </message>
</context>
</TS>
