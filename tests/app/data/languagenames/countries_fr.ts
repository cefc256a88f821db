<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CountryMessages</name>
    <message>
        <source>de_language</source>
        <translation>allemand</translation>
    </message>
</context>
</TS>
