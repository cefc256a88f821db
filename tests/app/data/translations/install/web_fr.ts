<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>WebCommonMessages</name>
    <message>
        <source>Close</source>
        <translation>Fermer la fenêtre</translation>
    </message>
</context>
</TS>
