<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>inspect_dynmenu_generalClass</name>
        <message>
            <source>inspect_dynmenu_generalClass</source>
            <translation>Menu entries</translation>
        </message>
        <message>
            <source>Menu label</source>
            <translation>Menu label</translation>
        </message>
        <message>
            <source>Modify link</source>
            <translation>Modify link</translation>
        </message>
    </context>
    <context>
        <name>InspectorDynMenu_general</name>
        <message>
            <source>Horizontal</source>
            <translation>Horizontal</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>Vertical</translation>
        </message>
        <message>
            <source>Add a menu</source>
            <translation>Add a menu</translation>
        </message>
        <message>
            <source>Delete the menu</source>
            <translation>Delete the menu</translation>
        </message>
        <message>
            <source>Move menu up</source>
            <translation>Move menu up</translation>
        </message>
        <message>
            <source>Move menu down</source>
            <translation>Move menu down</translation>
        </message>
    </context>
    <context>
        <name>DynMenuTreeView</name>
        <message>
            <source>new menu</source>
            <translation>new menu</translation>
        </message>
        <message>
            <source>Do you want to remove no empty element</source>
            <translation>Do you want to remove this entry and all its sub-entries?</translation>
        </message>
    </context>
    <context>
        <name>inspect_dynmenu_designClass</name>
        <message>
            <source>inspect_dynmenu_designClass</source>
            <translation>Menu design</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>Background</translation>
        </message>
        <message>
            <source>Has custom over style</source>
            <translation>Has custom over style</translation>
        </message>
        <message>
            <source>Text color</source>
            <translation>Text color</translation>
        </message>
        <message>
            <source>Background color</source>
            <translation>Background color</translation>
        </message>
        <message>
            <source>Underlined</source>
            <translation>Underlined</translation>
        </message>
        <message>
            <source>Border</source>
            <translation>Border</translation>
        </message>
        <message>
            <source>Corner</source>
            <translation>Corner</translation>
        </message>
        <message>
            <source>Color separator</source>
            <translation>Color separator</translation>
        </message>
        <message>
            <source>tab:Main menu</source>
            <translation>Main menu</translation>
        </message>
        <message>
            <source>tab:Sub menu</source>
            <translation>Sub menu</translation>
        </message>
        <message>
            <source>Shadow</source>
            <translation>Shadow</translation>
        </message>
    </context>
    <context>
        <name>DynMenuTreeItem</name>
        <message>
            <source>This entry leads nowhere: give it a link or sub-entries.</source>
            <translation>This entry leads nowhere: give it a link or sub-entries.</translation>
        </message>
    </context>
</TS>
