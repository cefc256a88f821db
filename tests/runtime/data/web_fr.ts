<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>WebCommonMessages</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Open image link</source>
        <translation>Ouvrir le lien de l&apos;image</translation>
    </message>
    <message>
        <source>click_here_to_open_link_in_window</source>
        <translation>Cliquez ici pour ouvrir le lien dans une nouvelle fenêtre</translation>
    </message>
</context>
</TS>
