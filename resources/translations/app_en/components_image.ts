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
            <source>“%1” is not imported: %2</source>
            <translation>“%1” is not imported: %2</translation>
        </message>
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
        <message numerus="yes">
            <source>Abort by user, %1 image loaded !</source>
            <translation>
                <numerusform>Import stopped: %1 image imported.</numerusform>
                <numerusform>Import stopped: %1 images imported.</numerusform>
            </translation>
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
        <message>
            <source>“%1” is imported, but its data breaks off or is damaged before its end: what is missing shows grey.</source>
            <translation>“%1” is imported, but its data breaks off or is damaged before its end: what is missing shows grey.</translation>
        </message>
        <message>
            <source>“%1” is not imported: it holds no picture that can be read.</source>
            <translation>“%1” is not imported: it holds no picture that can be read.</translation>
        </message>
        <message>
            <source>“%1” is not imported: it states %2 × %3 pixels, more than the program reads of one picture.</source>
            <translation>“%1” is not imported: it states %2 × %3 pixels, more than the program reads of one picture.</translation>
        </message>
        <message>
            <source>“%1” is not imported: it states %2 × %3 pixels, more than its data holds.</source>
            <translation>“%1” is not imported: it states %2 × %3 pixels, more than its data holds.</translation>
        </message>
    </context>
    <context>
        <name>inspect_image_generalClass</name>
        <message>
            <source>inspect_image_generalClass</source>
            <translation>Image</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Over</source>
            <translation>Mouse over</translation>
        </message>
        <message>
            <source>Tooltip</source>
            <translation>Tooltip</translation>
        </message>
        <message>
            <source>Border</source>
            <translation>Border</translation>
        </message>
        <message>
            <source>Corner</source>
            <translation>Corners</translation>
        </message>
        <message>
            <source>Image opacity</source>
            <translation>Image opacity</translation>
        </message>
        <message>
            <source>Has reflection</source>
            <translation>Reflection</translation>
        </message>
    </context>
    <context>
        <name>inspect_image_fancyboxClass</name>
        <message>
            <source>inspect_image_fancyboxClass</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>Enable fancybox on image</source>
            <translation>Enlarge the image when clicked</translation>
        </message>
        <message>
            <source>Default fancybox settings</source>
            <translation>Default zoom settings</translation>
        </message>
        <message>
            <source>Group fancybox as gallery</source>
            <translation>Group images as a gallery</translation>
        </message>
        <message>
            <source>You can group multiple image by activating this option.
You can force the image ordering by giving a value in the field below.</source>
            <translation>Images of one group are shown as a gallery.
A number in the field below forces the image's place in its group.</translation>
        </message>
    </context>
    <context>
        <name>InspectorImage_fancybox</name>
        <message>
            <source>Default Fancy Group</source>
            <translation>Default group</translation>
        </message>
        <message>
            <source>Fancy Group n %1</source>
            <translation>Group %1</translation>
        </message>
    </context>
    <context>
        <name>inspect_image_croppingClass</name>
        <message>
            <source>inspect_image_croppingClass</source>
            <translation>Crop</translation>
        </message>
        <message>
            <source>Cropping enabled</source>
            <translation>Crop the image</translation>
        </message>
    </context>
</TS>
