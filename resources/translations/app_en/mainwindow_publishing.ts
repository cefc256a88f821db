<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>OvBrowserLauncher</name>
        <message>
            <source>%1 ended with the code %2.</source>
            <translation>%1 ended with the code %2.</translation>
        </message>
        <message>
            <source>Browsers such as Chromium refuse to run for the administrator (root); start the program as an ordinary user.</source>
            <translation>Browsers such as Chromium refuse to run for the administrator (root); start the program as an ordinary user.</translation>
        </message>
    </context>
    <context>
        <name>PublicationActions</name>
        <message>
            <source>Can't do this operation,Host is not set</source>
            <translation>This operation needs a host: none is set for this web space.</translation>
        </message>
    </context>
    <context>
        <name>ShopActions</name>
        <message>
            <source>If you choose 'no', you could do it later from the publishing parameters dialog.</source>
            <translation>If you choose No, you can update it later from the publication settings.</translation>
        </message>
        <message>
            <source>Can't open the admin interface: the synchronizer is not available.</source>
            <translation>The shop's administration can't be opened: the shop connection is not available.</translation>
        </message>
        <message>
            <source>Can't open the admin interface: the login page can't be written.</source>
            <translation>The shop's administration can't be opened: its login page can't be written.</translation>
        </message>
        <message>
            <source>Can't found the admin interface (%1).</source>
            <translation>The shop's administration could not be found (%1).</translation>
        </message>
        <message>
            <source>Can't edit stylesheets, your PrestaShop installation seems invalid (%1).</source>
            <translation>The shop's style sheets can't be edited: the PrestaShop installation seems invalid (%1).</translation>
        </message>
    </context>
    <context>
        <name>PSCustomizationDialog</name>
        <message>
            <source>E-Market stylesheets editor</source>
            <translation>Shop style sheets</translation>
        </message>
        <message>
            <source>Product</source>
            <translation>Product</translation>
        </message>
        <message>
            <source>Cart</source>
            <translation>Cart</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>Account</translation>
        </message>
        <message>
            <source>Currency</source>
            <translation>Currency</translation>
        </message>
    </context>
    <context>
        <name>WebSpaceManagementDialog</name>
        <message>
            <source>title Web Space Management</source>
            <translation>Web space management</translation>
        </message>
        <message>
            <source>col:name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>col:size</source>
            <translation>Size</translation>
        </message>
        <message>
            <source>Management of your site files and folders.</source>
            <translation>Management of your site's files and folders.</translation>
        </message>
        <message>
            <source>Navigate throught your Web space to visualize your sites places and clean eventually not usefull files.&lt;b&gt; Attention :&lt;/b&gt; only delete the files you know the origin, else retain yourself!</source>
            <translation>Browse your web space to see where your sites are and to clean out files you no longer need.&lt;b&gt; Attention:&lt;/b&gt; only delete files whose origin you know; otherwise leave them alone!</translation>
        </message>
        <message>
            <source>Clear log</source>
            <translation>Clear log</translation>
        </message>
        <message>
            <source>ERROR</source>
            <translation>ERROR</translation>
        </message>
        <message>
            <source>Abort by user</source>
            <translation>Abort by user</translation>
        </message>
        <message>
            <source>Your account seem to not have web hosting capability</source>
            <translation>Your account does not seem to offer web hosting</translation>
        </message>
        <message>
            <source>Using account '%1' (%2 days left)
</source>
            <translation>Using account '%1' (%2 days left)
</translation>
        </message>
        <message>
            <source>Disk informations: %1 (used) / %2 (total)</source>
            <translation>Disk space: %1 (used) / %2 (total)</translation>
        </message>
        <message>
            <source>Resource '%1' Removed !</source>
            <translation>Resource '%1' removed!</translation>
        </message>
        <message>
            <source>group of %1 trelmatic files</source>
            <translation>group of %1 Quillora files</translation>
        </message>
        <message>
            <source>%1 folders</source>
            <translation>%1 folders</translation>
        </message>
        <message>
            <source>%1 files</source>
            <translation>%1 files</translation>
        </message>
        <message>
            <source>Need confirmation...</source>
            <translation>Confirmation needed</translation>
        </message>
        <message>
            <source>Are you sure you want to remove these elements ?</source>
            <translation>Are you sure you want to remove these elements?</translation>
        </message>
        <message>
            <source>Attention: all the elements contains in the selected folders will be deleted.</source>
            <translation>Attention: everything the selected folders contain will be deleted.</translation>
        </message>
    </context>
    <context>
        <name>WebSitePropertiesDlg</name>
        <message>
            <source>Web site properties</source>
            <translation>Site properties</translation>
        </message>
        <message>
            <source>Multilingual site</source>
            <translation>Multilingual site</translation>
        </message>
        <message>
            <source>Access password:</source>
            <translation>Access password:</translation>
        </message>
        <message>
            <source>Language of the messages:</source>
            <translation>Language of the messages:</translation>
        </message>
        <message>
            <source>Favicon:</source>
            <translation>Favicon:</translation>
        </message>
        <message>
            <source>Languages:</source>
            <translation>Languages:</translation>
        </message>
    </context>
    <context>
        <name>ProductExportDialog</name>
        <message>
            <source>ZU market product exporter</source>
            <translation>Market product export</translation>
        </message>
    </context>
</TS>
