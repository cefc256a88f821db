<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>FancyBoxSettingsDialog</name>
        <message>
            <source>fancybox_animation_fade</source>
            <translation>Fade</translation>
        </message>
        <message>
            <source>fancybox_animation_translation</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>fancybox_animation_elastic</source>
            <translation>Elastic zoom</translation>
        </message>
        <message>
            <source>fancybox_animation_none</source>
            <translation>None</translation>
        </message>
        <message>
            <source>fancybox_title_float</source>
            <translation>Floating below the image</translation>
        </message>
        <message>
            <source>fancybox_title_inside</source>
            <translation>Inside the frame</translation>
        </message>
        <message>
            <source>fancybox_title_over</source>
            <translation>Over the image</translation>
        </message>
    </context>
<context>
    <name>FancyBoxSettingsDialog</name>
    <message>
        <source>Animation type</source>
        <translation>Animation type</translation>
    </message>
    <message>
        <source>Enable cyclic mode</source>
        <translation>Enable cyclic mode</translation>
    </message>
    <message>
        <source>Images Max size</source>
        <translation>Images Max size</translation>
    </message>
    <message>
        <source>Photo grouping options</source>
        <translation>Photo grouping options</translation>
    </message>
    <message>
        <source>Title position</source>
        <translation>Title position</translation>
    </message>
</context>
<context>
    <name>PickerDropShadowWidget</name>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>Has shadow</source>
        <translation>Has shadow</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select color</source>
        <translation>Select color</translation>
    </message>
</context>
</TS>
