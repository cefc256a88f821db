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
</TS>
