<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>SiteSession</name>
        <message>
            <source>msgbox_confirm_import_project</source>
            <translation>Create the web site from this model?</translation>
        </message>
        <message>
            <source>If you click on %1yes%1, the current web site will be permanently deleted.</source>
            <translation>If you click on %1yes%1, the current web site will be permanently deleted.</translation>
        </message>
        <message>
            <source>title_create_a_new_site</source>
            <translation>Create a new web site</translation>
        </message>
        <message>
            <source>Need confirmation...</source>
            <translation>Need confirmation...</translation>
        </message>
        <message>
            <source>Are you sure you want to refresh your Web site ?</source>
            <translation>Are you sure you want to refresh your web site?</translation>
        </message>
        <message>
            <source>It will be totally regenerated.</source>
            <translation>It will be totally regenerated.</translation>
        </message>
        <message>
            <source>Somes web fonts used in your project are not installed in your computer, it strongly recommended to install this fonts before modify your project</source>
            <translation>Somes web fonts used in your project are not installed in your computer, it strongly recommended to install this fonts before modify your project</translation>
        </message>
        <message>
            <source>Here is concerned web fonts:</source>
            <translation>Here is concerned web fonts:</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>%1 site n°%3 ( %2 )</source>
            <translation>%1 site n°%3 ( %2 )</translation>
        </message>
        <message>
            <source>Site N°%1 ( %2 )</source>
            <translation>Site N°%1 ( %2 )</translation>
        </message>
        <message>
            <source>page have to be saved to perform this operation</source>
            <translation>The page has to be saved to perform this operation</translation>
        </message>
        <message>
            <source>Save the current page and retry.</source>
            <translation>Save the current page and try again.</translation>
        </message>
    </context>
    <context>
        <name>TrelmDataImage</name>
        <message>
            <source>Component Name</source>
            <translation>Image</translation>
        </message>
    </context>
    <context>
        <name>TrelmModuleImage</name>
        <message>
            <source>Component Name</source>
            <translation>Image</translation>
        </message>
    </context>
    <context>
        <name>TrelmDataRichText</name>
        <message>
            <source>Component Name</source>
            <translation>Text</translation>
        </message>
    </context>
    <context>
        <name>TrelmModuleText</name>
        <message>
            <source>Component Name</source>
            <translation>Text</translation>
        </message>
    </context>
    <context>
        <name>TrelmDataColorZone</name>
        <message>
            <source>Component Name</source>
            <translation>Color zone</translation>
        </message>
    </context>
    <context>
        <name>TrelmModuleColorZone</name>
        <message>
            <source>Component Name</source>
            <translation>Color zone</translation>
        </message>
        <message>
            <source>Color zone properties</source>
            <translation>Color zone properties</translation>
        </message>
    </context>
    <context>
        <name>TrelmDataButton</name>
        <message>
            <source>Component Name</source>
            <translation>Button</translation>
        </message>
    </context>
    <context>
        <name>TrelmDataPhotoAlbum</name>
        <message>
            <source>Component Name</source>
            <translation>Photo album</translation>
        </message>
    </context>
    <context>
        <name>TrelmModulePhotoAlbum</name>
        <message>
            <source>Component Name</source>
            <translation>Photo album</translation>
        </message>
    </context>
    <context>
        <name>TrelmDataDynMenu</name>
        <message>
            <source>Component Name</source>
            <translation>Menu</translation>
        </message>
    </context>
    <context>
        <name>TrelmModuleDynMenu</name>
        <message>
            <source>Component Name</source>
            <translation>Menu</translation>
        </message>
    </context>
    <context>
        <name>TrelmDataTemplateFrame</name>
        <message>
            <source>Component Name</source>
            <translation>Template frame</translation>
        </message>
    </context>
    <context>
        <name>TrelmModuleTemplateFrame</name>
        <message>
            <source>Component Name</source>
            <translation>Template frame</translation>
        </message>
    </context>
    <context>
        <name>TrelmDataSearchEngine</name>
        <message>
            <source>Component Name</source>
            <translation>Search engine</translation>
        </message>
    </context>
    <context>
        <name>TrelmModuleSearchEngine</name>
        <message>
            <source>Component Name</source>
            <translation>Search engine</translation>
        </message>
    </context>
    <context>
        <name>TrelmDataMarketPlace</name>
        <message>
            <source>Component Name</source>
            <translation>Online shop</translation>
        </message>
    </context>
    <context>
        <name>TrelmModuleMarketPlace</name>
        <message>
            <source>Component Name</source>
            <translation>Online shop</translation>
        </message>
    </context>
    <context>
        <name>TrelmDataContactForm</name>
        <message>
            <source>Component Name</source>
            <translation>Contact form</translation>
        </message>
    </context>
    <context>
        <name>TrelmModuleForm</name>
        <message>
            <source>Component Name</source>
            <translation>Contact form</translation>
        </message>
    </context>
    <context>
        <name>TrelmDataContactForm5</name>
        <message>
            <source>Component Name</source>
            <translation>Contact form (version 5)</translation>
        </message>
    </context>
    <context>
        <name>TrelmModuleForm5</name>
        <message>
            <source>Component Name</source>
            <translation>Contact form (version 5)</translation>
        </message>
    </context>
    <context>
        <name>TrelmDataGoogleMap</name>
        <message>
            <source>Component Name</source>
            <translation>Google map</translation>
        </message>
    </context>
    <context>
        <name>TrelmModuleGoogleMap</name>
        <message>
            <source>Component Name</source>
            <translation>Google map</translation>
        </message>
    </context>
    <context>
        <name>TrelmDataPrestaShop</name>
        <message>
            <source>Component Name</source>
            <translation>PrestaShop products</translation>
        </message>
    </context>
    <context>
        <name>TrelmModulePrestaShop</name>
        <message>
            <source>Component Name</source>
            <translation>PrestaShop products</translation>
        </message>
    </context>
    <context>
        <name>TrelmDataPrestaShopCart</name>
        <message>
            <source>Component Name</source>
            <translation>PrestaShop cart</translation>
        </message>
    </context>
    <context>
        <name>TrelmModulePrestaShopCart</name>
        <message>
            <source>Component Name</source>
            <translation>PrestaShop cart</translation>
        </message>
    </context>
    <context>
        <name>TrelmDataPrestaShopAccount</name>
        <message>
            <source>Component Name</source>
            <translation>PrestaShop account</translation>
        </message>
    </context>
    <context>
        <name>TrelmModulePrestaShopAccount</name>
        <message>
            <source>Component Name</source>
            <translation>PrestaShop account</translation>
        </message>
    </context>
    <context>
        <name>TrelmDataPrestaShopCurrency</name>
        <message>
            <source>Component Name</source>
            <translation>PrestaShop currency</translation>
        </message>
    </context>
    <context>
        <name>TrelmModulePrestaShopCurrency</name>
        <message>
            <source>Component Name</source>
            <translation>PrestaShop currency</translation>
        </message>
    </context>
    <context>
        <name>TrelmDataSound</name>
        <message>
            <source>Component Name</source>
            <translation>Sound</translation>
        </message>
    </context>
    <context>
        <name>TrelmModuleSound</name>
        <message>
            <source>Component Name</source>
            <translation>Sound</translation>
        </message>
    </context>
    <context>
        <name>TrelmDataVideoV4</name>
        <message>
            <source>Component Name</source>
            <translation>Video</translation>
        </message>
    </context>
    <context>
        <name>TrelmModuleVideo</name>
        <message>
            <source>Component Name</source>
            <translation>Video</translation>
        </message>
    </context>
    <context>
        <name>TrelmDataFlash</name>
        <message>
            <source>Component Name</source>
            <translation>Flash animation</translation>
        </message>
    </context>
    <context>
        <name>TrelmModuleFlash</name>
        <message>
            <source>Component Name</source>
            <translation>Flash animation</translation>
        </message>
    </context>
    <context>
        <name>TrelmDataAnchor</name>
        <message>
            <source>Component Name</source>
            <translation>Anchor</translation>
        </message>
    </context>
    <context>
        <name>TrelmModuleAnchor</name>
        <message>
            <source>Component Name</source>
            <translation>Anchor</translation>
        </message>
    </context>
    <context>
        <name>TrelmDataFrame</name>
        <message>
            <source>Component Name</source>
            <translation>Frame</translation>
        </message>
    </context>
    <context>
        <name>TrelmModuleFrame</name>
        <message>
            <source>Component Name</source>
            <translation>Frame</translation>
        </message>
    </context>
    <context>
        <name>TrelmDataHtml</name>
        <message>
            <source>Component Name</source>
            <translation>HTML code</translation>
        </message>
    </context>
    <context>
        <name>TrelmModuleHtml</name>
        <message>
            <source>Component Name</source>
            <translation>HTML code</translation>
        </message>
    </context>
    <context>
        <name>TrelmDataForm</name>
        <message>
            <source>Component Name</source>
            <translation>Form</translation>
        </message>
    </context>
    <context>
        <name>TrelmModuleFormV3</name>
        <message>
            <source>Component Name</source>
            <translation>Form</translation>
        </message>
    </context>
    <context>
        <name>TrelmDataVideo</name>
        <message>
            <source>Component Name</source>
            <translation>Video player</translation>
        </message>
    </context>
    <context>
        <name>TrelmModuleVideoV3</name>
        <message>
            <source>Component Name</source>
            <translation>Video player</translation>
        </message>
    </context>
<context>
    <name>SiteSession</name>
    <message>
        <source>Pages not read</source>
        <translation>Pages not read</translation>
    </message>
    <message>
        <source>These pages of the site could not be read. The site opens without them, and is not published while they cannot be read: mend them, or remove them from the site's pages folder.</source>
        <translation>These pages of the site could not be read. The site opens without them, and is not published while they cannot be read: mend them, or remove them from the site's pages folder.</translation>
    </message>
    <message>
        <source>Model not copied whole</source>
        <translation>Model not copied whole</translation>
    </message>
    <message>
        <source>These files of the model could not be copied into the site:</source>
        <translation>These files of the model could not be copied into the site:</translation>
    </message>
</context>
</TS>
