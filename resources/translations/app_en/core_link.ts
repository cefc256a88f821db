<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>trelm_link_widgetClass</name>
    <message>
        <source>Choose a link type
(by default no link is applyied)</source>
        <translation>Choose a link type
(by default no link is applied)</translation>
    </message>
    <message>
        <source>Link destination</source>
        <translation>Link destination</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>You can create a link in order to open market card</source>
        <translation>You can create a link in order to open market card</translation>
    </message>
    <message>
        <source>Character '%' in button text will be turn into number of articles in card</source>
        <translation>Character '%' in button text will be turn into number of articles in card</translation>
    </message>
    <message>
        <source>Character '%' in button text will be turned into the number of comments in the blog</source>
        <translation>Character '%' in button text will be turned into the number of comments in the blog</translation>
    </message>
    <message>
        <source>Blog messages</source>
        <translation>Blog messages</translation>
    </message>
    <message>
        <source>Messages management</source>
        <translation>Messages management</translation>
    </message>
    <message>
        <source>Display email</source>
        <translation>Display email</translation>
    </message>
    <message>
        <source>Blog id</source>
        <translation>Blog id</translation>
    </message>
    <message>
        <source>Description blog ID</source>
        <translation>Description blog ID</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Link:</translation>
    </message>
    <message>
        <source>Type below an internet url</source>
        <translation>Type below an internet url</translation>
    </message>
    <message>
        <source>Type below an email adress</source>
        <translation>Type below an email address</translation>
    </message>
    <message>
        <source>Switch to language</source>
        <translation>Switch to language</translation>
    </message>
</context>
<context>
    <name>TrelmLinkWidget</name>
    <message>
        <source>A blog's name takes letters A to Z, digits, "_", "-" and ".", at most %1 of them.</source>
        <translation>A blog's name takes letters A to Z, digits, "_", "-" and ".", at most %1 of them.</translation>
    </message>
    <message>
        <source>No link</source>
        <translation>No link</translation>
    </message>
    <message>
        <source>Internal page link</source>
        <translation>Internal page link</translation>
    </message>
    <message>
        <source>Internal file link</source>
        <translation>Internal file link</translation>
    </message>
    <message>
        <source>WWW link</source>
        <translation>WWW link</translation>
    </message>
    <message>
        <source>email link</source>
        <translation>email link</translation>
    </message>
    <message>
        <source>Switch language link</source>
        <translation>Switch language link</translation>
    </message>
    <message>
        <source>Link to market card</source>
        <translation>Link to market card</translation>
    </message>
    <message>
        <source>Link to blog</source>
        <translation>Link to blog</translation>
    </message>
    <message>
        <source>New window</source>
        <translation>New window</translation>
    </message>
    <message>
        <source>current window</source>
        <translation>current window</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>None link</source>
        <translation>None link</translation>
    </message>
    <message>
        <source>On the %1 page:</source>
        <translation>On the %1 page:</translation>
    </message>
</context>
<context>
    <name>EditLinkJavascriptDialog</name>
    <message>
        <source>You can add javascript call when clicking on the link
This is reserved to advanced users</source>
        <translation>You can add javascript call when clicking on the link
This is reserved to advanced users</translation>
    </message>
</context>
<context>
    <name>ComboBoxLanguages</name>
    <message>
        <source>default_target_lang</source>
        <translation>Visitor's language</translation>
    </message>
</context>
<context>
    <name>VirtualTreeView</name>
    <message>
        <source>page have to be saved to perform this operation</source>
        <translation>The page has to be saved to perform this operation.</translation>
    </message>
    <message>
        <source>Close this window and click on %1Save%1.</source>
        <translation>Close this window and click on %1Save%1.</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>Original file</source>
        <translation>Original file</translation>
    </message>
</context>
<context>
    <name>ResourcesPagesTreeView</name>
    <message>
        <source>Page Name</source>
        <translation>Page Name</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Template Name</translation>
    </message>
    <message>
        <source>Set as website home page</source>
        <translation>Set as website home page</translation>
    </message>
    <message>
        <source>Add new page</source>
        <translation>Add a new page</translation>
    </message>
    <message>
        <source>Add new template</source>
        <translation>Add a new master</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>menu show element information</source>
        <translation>Page information</translation>
    </message>
    <message>
        <source>warning_can_remove_folder_one_element_at_time</source>
        <translation>One element at a time</translation>
    </message>
    <message>
        <source>Select one element only.</source>
        <translation>Select one element only.</translation>
    </message>
    <message>
        <source>warning_cant_remove_folder_because_contains_sub_elements</source>
        <translation>This folder is not empty</translation>
    </message>
    <message>
        <source>Delete the sub elements first.</source>
        <translation>Delete the sub elements first.</translation>
    </message>
    <message>
        <source>Source file:%1</source>
        <translation>Source file:%1</translation>
    </message>
    <message>
        <source>Html file:%1</source>
        <translation>Html file:%1</translation>
    </message>
</context>
<context>
    <name>PageDeadEndQuestion</name>
    <message>
        <source>%1 %2 on the page %3</source>
        <translation>%1 %2 on the page %3</translation>
    </message>
    <message>
        <source>%1 entry %2 on the page %3</source>
        <translation>%1 entry %2 on the page %3</translation>
    </message>
    <message>
        <source>(without a label)</source>
        <translation>(without a label)</translation>
    </message>
    <message>
        <source>These lead only to the page %1:</source>
        <translation>These lead only to the page %1:</translation>
    </message>
    <message>
        <source>Without the page they would lead nowhere. Remove them with the page, or keep them without a link: the editor marks them.</source>
        <translation>Without the page they would lead nowhere. Remove them with the page, or keep them without a link: the editor marks them.</translation>
    </message>
    <message>
        <source>Remove them</source>
        <translation>Remove them</translation>
    </message>
    <message>
        <source>Keep them without a link</source>
        <translation>Keep them without a link</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
</context>
</TS>
