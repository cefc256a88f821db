<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>MainWindow</name>
        <message>
            <source>Can't do this operation,Host is not set</source>
            <translation>This operation needs a host: none is set for this web space.</translation>
        </message>
        <message>
            <source>Try setting a host for your web space.</source>
            <translation>Choose a host for your web space in its publication settings.</translation>
        </message>
        <message>
            <source>error_launch_navigator</source>
            <translation>The browser could not be started.</translation>
        </message>
        <message>
            <source>Try to change settings in the application preferences.</source>
            <translation>Choose another browser in the application preferences.</translation>
        </message>
        <message>
            <source>An api update is available for your shop.</source>
            <translation>An update of the shop's API module is available.</translation>
        </message>
        <message>
            <source>Do you want to update it now?</source>
            <translation>Do you want to update it now?</translation>
        </message>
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
            <source>Web space management</source>
            <translation>Web space management</translation>
        </message>
        <message>
            <source>Server:</source>
            <translation>Server:</translation>
        </message>
        <message>
            <source>Site:</source>
            <translation>Site:</translation>
        </message>
    </context>
    <context>
        <name>MarketStockDialog</name>
        <message>
            <source>Stock Manager</source>
            <translation>Stock manager</translation>
        </message>
        <message>
            <source>Item</source>
            <translation>Item</translation>
        </message>
        <message>
            <source>Page</source>
            <translation>Page</translation>
        </message>
        <message>
            <source>Stock</source>
            <translation>Stock</translation>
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
