<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>EmailVariablesModel</name>
        <message>
            <source>Variable</source>
            <translation>Variable</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Value</translation>
        </message>
    </context>
    <context>
        <name>GenericWebPagePickerControlClass</name>
        <message>
            <source>Choose a master</source>
            <translation>Choose a master</translation>
        </message>
    </context>
    <context>
        <name>LayoutRuleCursorWidget</name>
        <message>
            <source>Delete cursor</source>
            <translation>Delete guide</translation>
        </message>
    </context>
    <context>
        <name>LayoutRuleWidget</name>
        <message>
            <source>Add cursor</source>
            <translation>Add guide</translation>
        </message>
    </context>
    <context>
        <name>TextEditor</name>
        <message>
            <source>Save file?</source>
            <translation>Save file?</translation>
        </message>
    </context>
    <context>
        <name>TextEditorDialog</name>
        <message>
            <source>Text Editor</source>
            <translation>Text Editor</translation>
        </message>
    </context>
    <context>
        <name>ComponentInsertionActions</name>
        <message>
            <source>Add %1</source>
            <translation>Add %1</translation>
        </message>
        <message>
            <source>Install PrestaShop...</source>
            <translation>Install PrestaShop...</translation>
        </message>
        <message>
            <source>PrestaShop Components</source>
            <translation>PrestaShop components</translation>
        </message>
        <message>
            <source>ZU3 Components</source>
            <translation>ZU3 Components</translation>
        </message>
    </context>
</TS>
