<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>inspect_button_generalClass</name>
        <message>
            <source>inspect_button_generalClass</source>
            <translation>Button look</translation>
        </message>
        <message>
            <source>Button apparence</source>
            <translation>Button appearance</translation>
        </message>
        <message>
            <source>Button style</source>
            <translation>Button style</translation>
        </message>
        <message>
            <source>Corner</source>
            <translation>Corner</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Over</source>
            <translation>Over</translation>
        </message>
        <message>
            <source>Active</source>
            <translation>Active</translation>
        </message>
        <message>
            <source>Overed effect enabled</source>
            <translation>Mouse-over look enabled</translation>
        </message>
        <message>
            <source>Active effect enabled</source>
            <translation>Active look enabled</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Color</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>Background</translation>
        </message>
        <message>
            <source>Border</source>
            <translation>Border</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>Gradient</translation>
        </message>
        <message>
            <source>Text properties</source>
            <translation>Text properties</translation>
        </message>
        <message>
            <source>Underlined</source>
            <translation>Underlined</translation>
        </message>
        <message>
            <source>Pictogramm</source>
            <translation>Pictogram</translation>
        </message>
    </context>
    <context>
        <name>InspectorButton_general</name>
        <message>
            <source>Aqua button</source>
            <translation>Aqua button</translation>
        </message>
        <message>
            <source>Gradient button</source>
            <translation>Gradient button</translation>
        </message>
        <message>
            <source>Uniform button</source>
            <translation>Uniform button</translation>
        </message>
        <message>
            <source>No corner</source>
            <translation>No corner</translation>
        </message>
    </context>
    <context>
        <name>inspect_button_textClass</name>
        <message>
            <source>inspect_button_textClass</source>
            <translation>Button text</translation>
        </message>
        <message>
            <source>Button text</source>
            <translation>Button text</translation>
        </message>
        <message>
            <source>Button label</source>
            <translation>Button label</translation>
        </message>
        <message>
            <source>Tooltip</source>
            <translation>Tooltip</translation>
        </message>
        <message>
            <source>Font &amp; layout</source>
            <translation>Font &amp; layout</translation>
        </message>
        <message>
            <source>Inner margin</source>
            <translation>Inner margin</translation>
        </message>
    </context>
</TS>
