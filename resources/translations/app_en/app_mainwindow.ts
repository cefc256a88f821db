<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>MainWindowClass</name>
        <message>
            <source>New site</source>
            <translation>New site</translation>
        </message>
        <message>
            <source>menu_Quit</source>
            <translation>Quit</translation>
        </message>
        <message>
            <source>menu_Save page</source>
            <translation>Save page</translation>
        </message>
        <message>
            <source>toolbar_Save page</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>tooltip_Save page</source>
            <translation>Save the page and the site</translation>
        </message>
        <message>
            <source>Ctrl+S</source>
            <translation>Ctrl+S</translation>
        </message>
        <message>
            <source>Ctrl+Shift+P</source>
            <translation>Ctrl+Shift+P</translation>
        </message>
        <message>
            <source>menu_Refresh all website</source>
            <translation>Refresh the whole site</translation>
        </message>
        <message>
            <source>menu_Activate magnetic grid</source>
            <translation>Magnetic grid</translation>
        </message>
        <message>
            <source>menu_Activate magnetism between elements</source>
            <translation>Magnetism between elements</translation>
        </message>
        <message>
            <source>menu_Show normal</source>
            <translation>Normal size</translation>
        </message>
        <message>
            <source>menu_Show maximized</source>
            <translation>Maximize</translation>
        </message>
        <message>
            <source>menu_Images explorer</source>
            <translation>Images explorer...</translation>
        </message>
        <message>
            <source>toolbar_Images explorer</source>
            <translation>Images</translation>
        </message>
        <message>
            <source>tooltip_Images explorer</source>
            <translation>Browse the images of the site</translation>
        </message>
        <message>
            <source>Ctrl+I</source>
            <translation>Ctrl+I</translation>
        </message>
        <message>
            <source>menu_File explorer</source>
            <translation>Files explorer...</translation>
        </message>
        <message>
            <source>toolbar_File explorer</source>
            <translation>Files</translation>
        </message>
        <message>
            <source>tooltip_File explorer</source>
            <translation>Browse the files of the site</translation>
        </message>
        <message>
            <source>Ctrl+F</source>
            <translation>Ctrl+F</translation>
        </message>
        <message>
            <source>Ctrl+T</source>
            <translation>Ctrl+T</translation>
        </message>
        <message>
            <source>tooltip_Visit website</source>
            <translation>Open the published site in the browser</translation>
        </message>
        <message>
            <source>Show Undo History</source>
            <translation>Show undo history</translation>
        </message>
        <message>
            <source>&amp;Preferences</source>
            <translation>&amp;Preferences...</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>TrelmDataImage</source>
            <translation>Image</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Image</translation>
        </message>
        <message>
            <source>TrelmDataPhotoAlbum</source>
            <translation>Photo album</translation>
        </message>
        <message>
            <source>Album</source>
            <translation>Album</translation>
        </message>
        <message>
            <source>TrelmDataButton</source>
            <translation>Button</translation>
        </message>
        <message>
            <source>Button</source>
            <translation>Button</translation>
        </message>
        <message>
            <source>add a component</source>
            <translation>Add a component</translation>
        </message>
        <message>
            <source>Activate page rules</source>
            <translation>Rulers</translation>
        </message>
        <message>
            <source>Resources</source>
            <translation>Resources</translation>
        </message>
        <message>
            <source>TrelmDataColorZone</source>
            <translation>Colour zone</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Colour</translation>
        </message>
        <message>
            <source>Next page</source>
            <translation>Next page</translation>
        </message>
        <message>
            <source>Previous page</source>
            <translation>Previous page</translation>
        </message>
        <message>
            <source>menu_Page properties</source>
            <translation>Page properties...</translation>
        </message>
        <message>
            <source>toolbar_Page props</source>
            <translation>Page</translation>
        </message>
        <message>
            <source>tooltip_Page properties</source>
            <translation>Edit the properties of the page</translation>
        </message>
        <message>
            <source>Show debug widget</source>
            <translation>Show the debug log</translation>
        </message>
        <message>
            <source>&amp;Insertion</source>
            <translation>&amp;Insertion</translation>
        </message>
        <message>
            <source>&amp;Edition</source>
            <translation>&amp;Edition</translation>
        </message>
        <message>
            <source>Pages / Masters</source>
            <translation>&amp;Pages / Masters</translation>
        </message>
        <message>
            <source>&amp;Files</source>
            <translation>&amp;Files</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;View</translation>
        </message>
        <message>
            <source>Web site</source>
            <translation>&amp;Web site</translation>
        </message>
        <message>
            <source>Disposition</source>
            <translation>&amp;Disposition</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Help</translation>
        </message>
        <message>
            <source>&amp;Tools</source>
            <translation>&amp;Tools</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>application already started</source>
            <translation>Quillora is already running.</translation>
        </message>
        <message>
            <source>Pages' Dock Visible</source>
            <translation>Pages panel</translation>
        </message>
        <message>
            <source>Layers' Dock Visible</source>
            <translation>Layers panel</translation>
        </message>
    </context>
    <context>
        <name>ProjectLoaderThread</name>
        <message>
            <source>Load page %1 of %2</source>
            <translation>Loading page %1 of %2</translation>
        </message>
        <message>
            <source>Update references of project</source>
            <translation>Updating the references of the site</translation>
        </message>
        <message>
            <source>Update page %1 of %2</source>
            <translation>Updating page %1 of %2 to the current format</translation>
        </message>
        <message>
            <source>Refresh project</source>
            <translation>Refreshing the site</translation>
        </message>
    </context>
    <context>
        <name>ProjectLoaderDialog</name>
        <message>
            <source>Loading in progress...</source>
            <translation>Loading in progress...</translation>
        </message>
    </context>
    <context>
        <name>GlobalPageController</name>
        <message>
            <source>New page</source>
            <translation>New page</translation>
        </message>
        <message>
            <source>New template</source>
            <translation>New master</translation>
        </message>
    </context>
    <context>
        <name>WebPageSelectorControl</name>
        <message>
            <source>Remove the current master</source>
            <translation>Remove the current master</translation>
        </message>
        <message>
            <source>Remove the current page</source>
            <translation>Remove the current page</translation>
        </message>
        <message>
            <source>Remove item</source>
            <translation>Remove item</translation>
        </message>
        <message>
            <source>Page Name</source>
            <translation>Page name</translation>
        </message>
        <message>
            <source>Template Name</source>
            <translation>Master name</translation>
        </message>
        <message>
            <source>are_you_sure_you_want_to_change_home_page</source>
            <translation>Change the home page?</translation>
        </message>
        <message>
            <source>The selected page will be set as home page.</source>
            <translation>The selected page will be set as home page.</translation>
        </message>
    </context>
    <context>
        <name>HelpMenuActions</name>
        <message>
            <source>menu_Documentation</source>
            <translation>Documentation</translation>
        </message>
        <message>
            <source>menu_Visit portal</source>
            <translation>Visit the Quillora web site</translation>
        </message>
        <message>
            <source>menu_Application update</source>
            <translation>Check for updates...</translation>
        </message>
        <message>
            <source>&amp;About trelmatic</source>
            <translation>&amp;About Quillora</translation>
        </message>
        <message>
            <source>can't close app to download setup because page is not saved</source>
            <translation>The application can't close to download the new version: the page is not saved.</translation>
        </message>
        <message>
            <source>Save the current page and retry.</source>
            <translation>Save the current page and try again.</translation>
        </message>
    </context>
</TS>
