<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>LayerManagerWidget</name>
        <message>
            <source>layer_rename</source>
            <translation>Rename</translation>
        </message>
        <message>
            <source>layer_add_new_layer</source>
            <translation>New layer</translation>
        </message>
        <message>
            <source>layer_put_in_layer</source>
            <translation>Put the selection in the layer</translation>
        </message>
        <message>
            <source>layer_lock</source>
            <translation>Lock</translation>
        </message>
        <message>
            <source>layer_isolate</source>
            <translation>Isolate</translation>
        </message>
        <message>
            <source>layer_associate</source>
            <translation>Associate</translation>
        </message>
        <message>
            <source>layer_ungroup_elements</source>
            <translation>Take the elements out of their layers</translation>
        </message>
        <message>
            <source>layer_remove</source>
            <translation>Remove</translation>
        </message>
        <message>
            <source>Layers</source>
            <translation>Layers</translation>
        </message>
        <message>
            <source>This page has no layers: its components lie on the page itself. The button "%1" above adds a layer, into which selected components can be put.</source>
            <translation>This page has no layers: its components lie on the page itself. The button "%1" above adds a layer, into which selected components can be put.</translation>
        </message>
        <message>
            <source>New layer</source>
            <translation>New layer</translation>
        </message>
        <message>
            <source>New folder</source>
            <translation>New folder</translation>
        </message>
        <message>
            <source>You have to select a element</source>
            <translation>You have to select a element</translation>
        </message>
        <message>
            <source>You have to select a layer</source>
            <translation>You have to select a layer</translation>
        </message>
        <message>
            <source>You have to select only one a layer</source>
            <translation>You have to select only one a layer</translation>
        </message>
        <message>
            <source>You have to select an element</source>
            <translation>You have to select an element</translation>
        </message>
        <message>
            <source>Some Layers contains elements, are you sure you want to remove associated elements ?</source>
            <translation>Some Layers contains elements, are you sure you want to remove associated elements ?</translation>
        </message>
    </context>
    <context>
        <name>LayerProprertyDialog</name>
        <message>
            <source>Rename item...</source>
            <translation>Rename item...</translation>
        </message>
    </context>
</TS>
