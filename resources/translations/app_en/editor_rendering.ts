<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>TrelmModuleGeneric</name>
        <message>
            <source>Show component in '%1'</source>
            <translation>Show component in '%1'</translation>
        </message>
        <message>
            <source>Mask component in '%1'</source>
            <translation>Mask component in '%1'</translation>
        </message>
    </context>
    <context>
        <name>TrelmModuleButton</name>
        <message>
            <source>Button properties</source>
            <translation>Button properties</translation>
        </message>
        <message>
            <source>Sample text</source>
            <translation>Sample text</translation>
        </message>
        <message>
            <source>Sample % comments</source>
            <translation>Sample % comments</translation>
        </message>
        <message>
            <source>Component Name</source>
            <translation>Button</translation>
        </message>
    </context>
    <context>
        <name>WysiwygScene</name>
        <message>
            <source>This element (%1) is limited to one per page and one is already available in one of your template.</source>
            <translation>This element (%1) is limited to one per page and one is already available in one of your template.</translation>
        </message>
    </context>
    <context>
        <name>TrelmModuleDynMenu</name>
        <message>
            <source>DynMenu properties</source>
            <translation>Menu properties</translation>
        </message>
        <message>
            <source>sample_menu %1</source>
            <translation>Menu %1</translation>
        </message>
        <message>
            <source>sample_sub_menu %1</source>
            <translation>Sub-menu %1</translation>
        </message>
    </context>
</TS>
