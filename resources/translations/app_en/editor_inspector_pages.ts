<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>inspect_backgroundClass</name>
    <message>
        <source>inspect_backgroundClass</source>
        <translation>Background and border</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Couleur(s)</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Corner</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
</context>
<context>
    <name>InspectorHyperlink</name>
    <message>
        <source>Hyperlink properties</source>
        <translation>Hyperlink properties</translation>
    </message>
</context>
<context>
    <name>inspect_dialog_customizationClass</name>
    <message>
        <source>Interface window</source>
        <translation>Interface window</translation>
    </message>
    <message>
        <source>Click on this button to modify the colors of your websote interface's windows. (Search results, etc...)</source>
        <translation>Click on this button to modify the colors of your website interface's windows (search results, etc.).</translation>
    </message>
    <message>
        <source>Dialog customization</source>
        <translation>Dialog customization</translation>
    </message>
</context>
</TS>
