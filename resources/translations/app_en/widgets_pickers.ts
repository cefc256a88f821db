<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>GroupTextAlignmentButtonWidget</name>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justify</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
</context>
<context>
    <name>PickerGradientWidget</name>
    <message>
        <source>Has gradient</source>
        <translation>Has gradient</translation>
    </message>
</context>
<context>
    <name>PickerImageWidget</name>
    <message>
        <source>clic here to select an image</source>
        <translation>Click here to choose an image</translation>
    </message>
    <message>
        <source>clic here to remove img</source>
        <translation>Click here to remove the image</translation>
    </message>
</context>
<context>
    <name>TransparencySlider</name>
    <message>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
</context>
<context>
    <name>UIWebUISettings</name>
    <message>
        <source>Site interface colours</source>
        <translation>Site interface colours</translation>
    </message>
    <message>
        <source>Dialog background</source>
        <translation>Dialog background</translation>
    </message>
    <message>
        <source>First colour</source>
        <translation>First colour</translation>
    </message>
    <message>
        <source>Second colour</source>
        <translation>Second colour</translation>
    </message>
    <message>
        <source>Third colour</source>
        <translation>Third colour</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Secondary text</source>
        <translation>Secondary text</translation>
    </message>
    <message>
        <source>Button text</source>
        <translation>Button text</translation>
    </message>
    <message>
        <source>Button background</source>
        <translation>Button background</translation>
    </message>
    <message>
        <source>Button border</source>
        <translation>Button border</translation>
    </message>
    <message>
        <source>Button text under the mouse</source>
        <translation>Button text under the mouse</translation>
    </message>
    <message>
        <source>Button background under the mouse</source>
        <translation>Button background under the mouse</translation>
    </message>
    <message>
        <source>Button border under the mouse</source>
        <translation>Button border under the mouse</translation>
    </message>
    <message>
        <source>Overlay behind dialogs</source>
        <translation>Overlay behind dialogs</translation>
    </message>
</context>
</TS>
