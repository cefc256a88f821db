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
        <name>WebPagePropertiesDlg</name>
        <message>
            <source>Page properties</source>
            <translation>Page properties</translation>
        </message>
        <message>
            <source>Page name</source>
            <translation>Page name</translation>
        </message>
        <message>
            <source>SEO settings</source>
            <translation>SEO settings</translation>
        </message>
        <message>
            <source>Protect this page with the site password</source>
            <translation>Protect this page with the site password</translation>
        </message>
        <message>
            <source>Protection</source>
            <translation>Protection</translation>
        </message>
        <message>
            <source>This page is multilingual</source>
            <translation>This page is multilingual</translation>
        </message>
        <message>
            <source>Languages</source>
            <translation>Languages</translation>
        </message>
        <message>
            <source>Code added to the page's head</source>
            <translation>Code added to the page's head</translation>
        </message>
        <message>
            <source>Leave this page out of the site map</source>
            <translation>Leave this page out of the site map</translation>
        </message>
        <message>
            <source>Page under construction</source>
            <translation>Page under construction</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Advanced</translation>
        </message>
        <message>
            <source>Page name has %1-%2 characters</source>
            <translation>A page name has %1 to %2 characters.</translation>
        </message>
        <message>
            <source>Page name %1 already exists</source>
            <translation>Another page is already named %1.</translation>
        </message>
    </context>
</TS>
