<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>TrelmModuleForm</name>
        <message>
            <source>Contact Form properties</source>
            <translation>Contact form properties</translation>
        </message>
        <message>
            <source>Sample field %1</source>
            <translation>Sample field %1</translation>
        </message>
        <message>
            <source>Sample list val %1</source>
            <translation>Sample list val %1</translation>
        </message>
        <message>
            <source>Sample mail title</source>
            <translation>Sample mail title</translation>
        </message>
    </context>
    <context>
        <name>TrelmModuleForm5</name>
        <message>
            <source>Contact Form5 properties</source>
            <translation>Contact form (version 5) properties</translation>
        </message>
    </context>
    <context>
        <name>TrelmModuleFormV3</name>
        <message>
            <source>Form properties</source>
            <translation>Form properties</translation>
        </message>
        <message>
            <source>Sample field %1</source>
            <translation>Sample field %1</translation>
        </message>
        <message>
            <source>Sample list val %1</source>
            <translation>Sample list val %1</translation>
        </message>
        <message>
            <source>Sample mail title</source>
            <translation>Sample mail title</translation>
        </message>
    </context>
    <context>
        <name>inspect_form_generalClass</name>
        <message>
            <source>inspect_form_generalClass</source>
            <translation>Fields</translation>
        </message>
        <message>
            <source>Fields managment</source>
            <translation>Fields management</translation>
        </message>
        <message>
            <source>Add a field after the current field</source>
            <translation>Add a field after the current field</translation>
        </message>
        <message>
            <source>Remove the current field</source>
            <translation>Remove the current field</translation>
        </message>
        <message>
            <source>Move up the current field</source>
            <translation>Move up the current field</translation>
        </message>
        <message>
            <source>Move down the current field</source>
            <translation>Move down the current field</translation>
        </message>
        <message>
            <source>Current Element</source>
            <translation>Current element</translation>
        </message>
        <message>
            <source>Element Type</source>
            <translation>Element type</translation>
        </message>
        <message>
            <source>Default value</source>
            <translation>Default value</translation>
        </message>
        <message>
            <source>Max chars</source>
            <translation>Max chars</translation>
        </message>
        <message>
            <source>is mandatory</source>
            <translation>Is mandatory</translation>
        </message>
        <message>
            <source>List values (separated by commas)</source>
            <translation>List values (separated by commas)</translation>
        </message>
        <message>
            <source>Default selected item</source>
            <translation>Default selected item</translation>
        </message>
        <message>
            <source>Element Height</source>
            <translation>Element height</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>Email</translation>
        </message>
        <message>
            <source>Mail title</source>
            <translation>Mail title</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>Email address</translation>
        </message>
        <message>
            <source>Override the server reply-to with the user email</source>
            <translation>Override the server reply-to with the user email</translation>
        </message>
    </context>
    <context>
        <name>inspect_form_text_designClass</name>
        <message>
            <source>inspect_form_text_designClass</source>
            <translation>Text and design</translation>
        </message>
        <message>
            <source>Form fields</source>
            <translation>Form fields</translation>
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
            <source>Text label style</source>
            <translation>Text label style</translation>
        </message>
        <message>
            <source>Button Font / layout</source>
            <translation>Button font / layout</translation>
        </message>
        <message>
            <source>Buttons</source>
            <translation>Buttons</translation>
        </message>
        <message>
            <source>Display reset button</source>
            <translation>Display reset button</translation>
        </message>
    </context>
    <context>
        <name>InspectorForm_general</name>
        <message>
            <source>Type label</source>
            <translation>Label</translation>
        </message>
        <message>
            <source>Type edit email</source>
            <translation>Email address</translation>
        </message>
        <message>
            <source>Type edit text</source>
            <translation>Text field</translation>
        </message>
        <message>
            <source>Type list</source>
            <translation>List</translation>
        </message>
        <message>
            <source>Type text area</source>
            <translation>Text area</translation>
        </message>
        <message>
            <source>Type check box</source>
            <translation>Check boxes</translation>
        </message>
        <message>
            <source>Field n° %1</source>
            <translation>Field no. %1</translation>
        </message>
    </context>
    <context>
        <name>inspect_form_generalClassV3</name>
        <message>
            <source>inspect_form_generalClass</source>
            <translation>Fields</translation>
        </message>
        <message>
            <source>Fields managment</source>
            <translation>Fields management</translation>
        </message>
        <message>
            <source>Add a field after the current field</source>
            <translation>Add a field after the current field</translation>
        </message>
        <message>
            <source>Remove the current field</source>
            <translation>Remove the current field</translation>
        </message>
        <message>
            <source>Move up the current field</source>
            <translation>Move up the current field</translation>
        </message>
        <message>
            <source>Move down the current field</source>
            <translation>Move down the current field</translation>
        </message>
        <message>
            <source>Current Element</source>
            <translation>Current element</translation>
        </message>
        <message>
            <source>Element Type</source>
            <translation>Element type</translation>
        </message>
        <message>
            <source>Default value</source>
            <translation>Default value</translation>
        </message>
        <message>
            <source>Max chars</source>
            <translation>Max chars</translation>
        </message>
        <message>
            <source>is mandatory</source>
            <translation>Is mandatory</translation>
        </message>
        <message>
            <source>List values (separated by commas)</source>
            <translation>List values (separated by commas)</translation>
        </message>
        <message>
            <source>Default selected item</source>
            <translation>Default selected item</translation>
        </message>
        <message>
            <source>Element Height</source>
            <translation>Element height</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>Email</translation>
        </message>
        <message>
            <source>Mail title</source>
            <translation>Mail title</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>Email address</translation>
        </message>
    </context>
    <context>
        <name>inspect_form_text_designClassV3</name>
        <message>
            <source>inspect_form_text_designClass</source>
            <translation>Text and design</translation>
        </message>
        <message>
            <source>Form fields</source>
            <translation>Form fields</translation>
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
            <source>Text label style</source>
            <translation>Text label style</translation>
        </message>
        <message>
            <source>Button Font / layout</source>
            <translation>Button font / layout</translation>
        </message>
        <message>
            <source>Buttons</source>
            <translation>Buttons</translation>
        </message>
        <message>
            <source>Display reset button</source>
            <translation>Display reset button</translation>
        </message>
    </context>
    <context>
        <name>InspectorForm_generalV3</name>
        <message>
            <source>Type label</source>
            <translation>Label</translation>
        </message>
        <message>
            <source>Type edit email</source>
            <translation>Email address</translation>
        </message>
        <message>
            <source>Type edit text</source>
            <translation>Text field</translation>
        </message>
        <message>
            <source>Type list</source>
            <translation>List</translation>
        </message>
        <message>
            <source>Type text area</source>
            <translation>Text area</translation>
        </message>
        <message>
            <source>Field n° %1</source>
            <translation>Field no. %1</translation>
        </message>
    </context>
</TS>
