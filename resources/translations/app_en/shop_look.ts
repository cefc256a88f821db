<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>PSExposableProperty</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Overline</source>
        <translation>Overline</translation>
    </message>
    <message>
        <source>Line-through</source>
        <translation>Line-through</translation>
    </message>
</context>
<context>
    <name>PSExposablePropertyGroupListModel</name>
    <message>
        <source>Property</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>PSExposablePropertyGroupList</name>
    <message>
        <source>general</source>
        <translation>General</translation>
    </message>
    <message>
        <source>buyButton</source>
        <translation>Buy button</translation>
    </message>
    <message>
        <source>seeLink</source>
        <translation>Product link</translation>
    </message>
    <message>
        <source>backgroundColor</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>fontColor</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <source>cartImage</source>
        <translation>Cart picture</translation>
    </message>
    <message>
        <source>separatorColor</source>
        <translation>Separator colour</translation>
    </message>
    <message>
        <source>image</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>loginImage</source>
        <translation>Log-in picture</translation>
    </message>
    <message>
        <source>logoutImage</source>
        <translation>Log-out picture</translation>
    </message>
    <message>
        <source>arrowImage</source>
        <translation>Arrow picture</translation>
    </message>
    <message>
        <source>borderColor</source>
        <translation>Border colour</translation>
    </message>
    <message>
        <source>titleFontColor</source>
        <translation>Title colour</translation>
    </message>
    <message>
        <source>descriptionFontColor</source>
        <translation>Description colour</translation>
    </message>
    <message>
        <source>priceFontColor</source>
        <translation>Price colour</translation>
    </message>
    <message>
        <source>color</source>
        <translation>Colour</translation>
    </message>
</context>
<context>
    <name>PSCustomizationDialog</name>
    <message>
        <source>You can customize the rendering of each PrestaShop component from here.
Just select the tab component to customize and validate. It&apos;s as easy like that!</source>
        <translation>Here you set the look of each PrestaShop component of the site.
Choose the component's tab, make your changes and confirm with OK.</translation>
    </message>
    <message>
        <source>The shop styles could not be saved with the site.</source>
        <translation>The shop styles could not be saved with the site.</translation>
    </message>
</context>
<context>
    <name>PSCustomizationPage</name>
    <message>
        <source>Restore Defaults</source>
        <translation>Restore Defaults</translation>
    </message>
</context>
<context>
    <name>PSCustomizationPageProduct</name>
    <message>
        <source>Current layout</source>
        <translation>Current layout</translation>
    </message>
</context>
<context>
    <name>ResourceLineEdit</name>
    <message>
        <source>Click here to choose a resource</source>
        <translation>Click here to choose a resource</translation>
    </message>
</context>
<context>
    <name>PSExposablePropertyGroupListDelegate</name>
    <message>
        <source>This value takes only what the theme allows in it.</source>
        <translation>This value takes only what the theme allows in it.</translation>
    </message>
</context>
</TS>
