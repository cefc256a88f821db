<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>TrelmModuleImage</name>
        <message>
            <source>Image properties</source>
            <translation>Image properties</translation>
        </message>
    </context>
    <context>
        <name>AsyncImageInsertion</name>
        <message>
            <source>Image import (%1)</source>
            <translation>Image import (%1)</translation>
        </message>
        <message>
            <source>Img will be resized according to your settings max=%1x%2</source>
            <translation>Images larger than %1 x %2 pixels will be reduced, as your settings ask.</translation>
        </message>
        <message>
            <source>title paste image</source>
            <translation>Importing images</translation>
        </message>
        <message>
            <source>Load image (%1/%2) '%3'</source>
            <translation>Importing image %1 of %2: “%3”</translation>
        </message>
        <message>
            <source>Abort by user, %1 image loaded !</source>
            <translation>Import stopped: %1 image(s) imported.</translation>
        </message>
        <message>
            <source>choose format of image</source>
            <translation>In which format should the image be stored?</translation>
        </message>
        <message>
            <source>format=%1 size=%2</source>
            <translation>
%1: %2</translation>
        </message>
        <message>
            <source>Format %1</source>
            <translation>%1</translation>
        </message>
    </context>
</TS>
