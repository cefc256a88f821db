<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ColorCtrlFrame</name>
    <message>
        <source>A colour is written "#" and up to six hexadecimal digits, 0 to 9 and A to F.</source>
        <translation>A colour is written "#" and up to six hexadecimal digits, 0 to 9 and A to F.</translation>
    </message>
    <message>
        <source>Press a key to select a Color</source>
        <translation>Press a key to select a color</translation>
    </message>
</context>
<context>
    <name>color_frameClass</name>
    <message>
        <source>Harmony</source>
        <translation>Color harmony</translation>
    </message>
    <message>
        <source>You can enter a color manually and validate it pressing the enter key</source>
        <translation>You can enter a color manually and confirm it by pressing the Enter key</translation>
    </message>
    <message>
        <source>tooltip_grab_color</source>
        <translation>Pick a color on the screen</translation>
    </message>
    <message>
        <source>tooltip_make_transparency</source>
        <translation>Make the color transparent</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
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
        <source>Web UI Settings</source>
        <translation>Web UI Settings</translation>
    </message>
    <message>
        <source>You can edit the colors used for the user interface.</source>
        <translation>You can edit the colors used for the user interface.</translation>
    </message>
    <message>
        <source>Use the 'reset' button to restore default colors.</source>
        <translation>Use the 'reset' button to restore default colors.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Text color</translation>
    </message>
    <message>
        <source>Hightlight Text color</source>
        <translation>Highlight text color</translation>
    </message>
    <message>
        <source>Buttons colors</source>
        <translation>Buttons colors</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Border color</source>
        <translation>Border color</translation>
    </message>
    <message>
        <source>Dialog background color</source>
        <translation>Dialog background color</translation>
    </message>
    <message>
        <source>Settings preview</source>
        <translation>Settings preview</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Price</translation>
    </message>
</context>
<context>
    <name>TrelmLinkDialog</name>
    <message>
        <source>Edit hyperlink</source>
        <translation>Edit hyperlink</translation>
    </message>
</context>
<context>
    <name>WebThemeEditor</name>
    <message>
        <source>You can generate une color harmony by choosing a rule and a reference color.</source>
        <translation>You can generate a color harmony by choosing a rule and a reference color.</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Harmony settings</source>
        <translation>Harmony settings</translation>
    </message>
    <message>
        <source>Black settings</source>
        <translation>Black settings</translation>
    </message>
    <message>
        <source>Harmony favorites</source>
        <translation>Harmony favorites</translation>
    </message>
    <message>
        <source>You can save your favorite harmonies</source>
        <translation>You can save your favorite harmonies</translation>
    </message>
    <message>
        <source>No rule</source>
        <translation>No rule</translation>
    </message>
    <message>
        <source>Analogous</source>
        <translation>Analogous</translation>
    </message>
    <message>
        <source>Monochromatic</source>
        <translation>Monochromatic</translation>
    </message>
    <message>
        <source>Triad</source>
        <translation>Triad</translation>
    </message>
    <message>
        <source>Complementary</source>
        <translation>Complementary</translation>
    </message>
    <message>
        <source>Compound</source>
        <translation>Compound</translation>
    </message>
    <message>
        <source>Shades</source>
        <translation>Shades</translation>
    </message>
    <message>
        <source>Add harmony</source>
        <translation>Add harmony</translation>
    </message>
    <message>
        <source>Delete the menu</source>
        <translation>Remove the harmony</translation>
    </message>
    <message>
        <source>Choose Harmony...</source>
        <translation>Choose harmony...</translation>
    </message>
</context>
<context>
    <name>InlineColorPicker</name>
    <message>
        <source>A colour is written "#" and up to six hexadecimal digits, 0 to 9 and A to F.</source>
        <translation>A colour is written "#" and up to six hexadecimal digits, 0 to 9 and A to F.</translation>
    </message>
</context>
</TS>
