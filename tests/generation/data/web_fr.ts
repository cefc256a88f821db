<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>WebCommonMessages</name>
    <message>
        <source>Close</source>
        <translation>Fermer &quot;vite&quot;</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche&#9;avancée</translation>
    </message>
    <message>
        <source>label_market_accept_terms</source>
        <translation>J&apos;accepte les conditions</translation>
    </message>
</context>
</TS>
