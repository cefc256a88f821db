<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>inspect_text_generalClass</name>
        <message>
            <source>inspect_text_generalClass</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Links apparence</source>
            <translation>Links appearance</translation>
        </message>
        <message>
            <source>Link style</source>
            <translation>Link style</translation>
        </message>
        <message>
            <source>Link style over</source>
            <translation>Link style on mouse over</translation>
        </message>
        <message>
            <source>Underlined</source>
            <translation>Underlined</translation>
        </message>
        <message>
            <source>Text as image</source>
            <translation>Text as image</translation>
        </message>
        <message>
            <source>Inner margin</source>
            <translation>Inner margin</translation>
        </message>
        <message>
            <source>Scrollbar</source>
            <translation>Scroll bar</translation>
        </message>
        <message>
            <source>Hide scrollbar</source>
            <translation>Hide the scroll bar</translation>
        </message>
        <message>
            <source>Text scrolling</source>
            <translation>Text scrolling</translation>
        </message>
        <message>
            <source>Optimization (SEO)</source>
            <translation>Search engines (SEO)</translation>
        </message>
        <message>
            <source>Apply HTML head tag on text</source>
            <translation>Apply an HTML heading tag to the text</translation>
        </message>
        <message>
            <source>Tooltip</source>
            <translation>Tooltip</translation>
        </message>
    </context>
    <context>
        <name>InspectorText_general</name>
        <message>
            <source>Vertical</source>
            <translation>Vertical</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>Horizontal</translation>
        </message>
        <message>
            <source>None</source>
            <translation>None</translation>
        </message>
    </context>
    <context>
        <name>inspect_richtextClass</name>
        <message>
            <source>inspect_richtextClass</source>
            <translation>Text formatting</translation>
        </message>
    </context>
    <context>
        <name>richtext_widgetClass</name>
        <message>
            <source>Alignment &amp; color</source>
            <translation>Alignment &amp; colour</translation>
        </message>
        <message>
            <source>Police &amp; layout</source>
            <translation>Font &amp; layout</translation>
        </message>
        <message>
            <source>Web font style</source>
            <translation>Web font style</translation>
        </message>
        <message>
            <source>Hyperlink</source>
            <translation>Hyperlink</translation>
        </message>
        <message>
            <source>Hyperlinks can't be customized with %1text as image%1</source>
            <translation>Hyperlinks can't be customized with %1text as image%1</translation>
        </message>
    </context>
    <context>
        <name>RichTextWidget</name>
        <message>
            <source>Create hyperlink</source>
            <translation>Create hyperlink</translation>
        </message>
        <message>
            <source>tooltip:Create new link</source>
            <translation>Create a new link on the selected text</translation>
        </message>
        <message>
            <source>Modify hyperlink</source>
            <translation>Modify hyperlink</translation>
        </message>
        <message>
            <source>tooltip:Modify a link</source>
            <translation>Modify the link under the cursor</translation>
        </message>
        <message>
            <source>Remove hyperlink</source>
            <translation>Remove hyperlink</translation>
        </message>
        <message>
            <source>tooltip:Remove selected link</source>
            <translation>Remove the link under the cursor</translation>
        </message>
    </context>
</TS>
