<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>WysiwygScene</name>
        <message>
            <source>Select All</source>
            <translation>Select All</translation>
        </message>
        <message>
            <source>Unselect</source>
            <translation>Unselect</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Duplicate</translation>
        </message>
        <message>
            <source>Rotate clockwise</source>
            <translation>Rotate clockwise</translation>
        </message>
        <message>
            <source>RotateAnticlockwise</source>
            <translation>Rotate anticlockwise</translation>
        </message>
        <message>
            <source>Set to Back Zindex</source>
            <translation>Send to back</translation>
        </message>
        <message>
            <source>Set toFront Zindex</source>
            <translation>Bring to front</translation>
        </message>
        <message>
            <source>backwardZindex</source>
            <translation>Send backward</translation>
        </message>
        <message>
            <source>forward Zindex</source>
            <translation>Bring forward</translation>
        </message>
        <message>
            <source>Align objects</source>
            <translation>Align objects</translation>
        </message>
        <message>
            <source>Align left</source>
            <translation>Align left</translation>
        </message>
        <message>
            <source>Align center</source>
            <translation>Align centre</translation>
        </message>
        <message>
            <source>Align right</source>
            <translation>Align right</translation>
        </message>
        <message>
            <source>Align top</source>
            <translation>Align top</translation>
        </message>
        <message>
            <source>Align middle</source>
            <translation>Align middle</translation>
        </message>
        <message>
            <source>Align bottom</source>
            <translation>Align bottom</translation>
        </message>
        <message>
            <source>w : %1 px  h : %2 px</source>
            <translation>w : %1 px  h : %2 px</translation>
        </message>
    </context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>QUndoStack</name>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
</context>
</TS>
