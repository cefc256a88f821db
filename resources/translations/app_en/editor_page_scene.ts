<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>WysiwygTrelmScene</name>
        <message>
            <source>paste image</source>
            <translation>Paste image</translation>
        </message>
        <message>
            <source>Paste elements</source>
            <translation>Paste elements</translation>
        </message>
        <message>
            <source>Paste text</source>
            <translation>Paste text</translation>
        </message>
        <message>
            <source>menu_lbl_transfert_languages_datas</source>
            <translation>Copy texts from another language...</translation>
        </message>
        <message>
            <source>Layers</source>
            <translation>Layers</translation>
        </message>
        <message>
            <source>Add in '%1'</source>
            <translation>Add to '%1'</translation>
        </message>
    </context>
    <context>
        <name>WysiwygUndoHistoryDialogClass</name>
        <message>
            <source>Undo Redo history</source>
            <translation>Undo history</translation>
        </message>
    </context>
    <context>
        <name>inspect_geometryClass</name>
        <message>
            <source>inspect_geometryClass</source>
            <translation>Geometry</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Position</translation>
        </message>
        <message>
            <source>X:</source>
            <translation>X:</translation>
        </message>
        <message>
            <source> px</source>
            <translation> px</translation>
        </message>
        <message>
            <source>Y:</source>
            <translation>Y:</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Size</translation>
        </message>
        <message>
            <source>W:</source>
            <translation>W:</translation>
        </message>
        <message>
            <source>H:</source>
            <translation>H:</translation>
        </message>
        <message>
            <source>Keep proportion</source>
            <translation>Keep proportions</translation>
        </message>
        <message>
            <source>Set original size</source>
            <translation>Set original size</translation>
        </message>
        <message>
            <source>Rotation</source>
            <translation>Rotation</translation>
        </message>
    </context>
    <context>
        <name>WysiwygInspectorGeometry</name>
        <message>
            <source>Layer number</source>
            <translation>Layer number</translation>
        </message>
    </context>
    <context>
        <name>TrelmModuleText</name>
        <message>
            <source>Text properties</source>
            <translation>Text properties</translation>
        </message>
    </context>
</TS>
