<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>WysiwygTrelmaticView</name>
        <message>
            <source>Begin page</source>
            <translation>Begin page</translation>
        </message>
        <message>
            <source>Under Construction</source>
            <translation>Under Construction</translation>
        </message>
        <message>
            <source>msgbox_confirm_save_changes_before_change_page</source>
            <translation>Save the changes made to this page before leaving it?</translation>
        </message>
        <message>
            <source>If you click on %1No%1, your work will be lost</source>
            <translation>If you click on %1No%1, your work will be lost</translation>
        </message>
        <message>
            <source>msgbox_confirm_delete_template %1</source>
            <translation>Delete the template %1?</translation>
        </message>
        <message>
            <source>msgbox_confirm_delete_page %1</source>
            <translation>Delete the page %1?</translation>
        </message>
        <message>
            <source>Delete is irreversible.</source>
            <translation>Deleting cannot be undone.</translation>
        </message>
        <message>
            <source>menu_lbl_transfert_languages_datas</source>
            <translation>Copy texts from another language</translation>
        </message>
    </context>
    <context>
        <name>MultiLanguagesTransfertDlgClass</name>
        <message>
            <source>MultiLanguagesTransfertDlg</source>
            <translation>Copy texts from another language</translation>
        </message>
        <message>
            <source>main_description</source>
            <translation>Choose the language whose texts this page and its elements take over into the language being edited.</translation>
        </message>
        <message>
            <source>Texte Information</source>
            <translation>Texts in this language</translation>
        </message>
    </context>
    <context>
        <name>MultiLanguagesTransfertDlg</name>
        <message>
            <source>%1 words:</source>
            <translation>%1 words:</translation>
        </message>
        <message>
            <source>label_unlocalized_datas</source>
            <translation>Texts without language</translation>
        </message>
        <message>
            <source>%1 words:&lt;br&gt;%2</source>
            <translation>%1 words:&lt;br&gt;%2</translation>
        </message>
    </context>
    <context>
        <name>ZoomActions</name>
        <message>
            <source>Zoom 100%</source>
            <translation>Zoom 100%</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>Zoom in</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>Zoom out</translation>
        </message>
    </context>
</TS>
