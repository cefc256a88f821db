<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>MarketStockDialog</name>
        <message>
            <source>Stock Manager</source>
            <translation>Stock Manager</translation>
        </message>
        <message>
            <source>Enter a search keyword to filter the items...</source>
            <translation>Enter a search keyword to filter the items...</translation>
        </message>
        <message>
            <source>Market item filtering</source>
            <translation>Market item filtering</translation>
        </message>
    </context>
    <context>
        <name>MarketItemEditDlg</name>
        <message>
            <source>Quantity</source>
            <translation>Quantity</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Title</translation>
        </message>
        <message>
            <source>Sub Title</source>
            <translation>Sub Title</translation>
        </message>
        <message>
            <source>Code product</source>
            <translation>Code product</translation>
        </message>
    </context>
    <context>
        <name>SimpleMarketStockItemEditor</name>
        <message>
            <source>Enable stock management</source>
            <translation>Enable stock management</translation>
        </message>
        <message>
            <source>Item stock</source>
            <translation>Item stock</translation>
        </message>
        <message>
            <source>Item state</source>
            <translation>Item state</translation>
        </message>
    </context>
    <context>
        <name>AdvancedMarketStockItemEditor</name>
        <message>
            <source>Enable stock management</source>
            <translation>Enable stock management</translation>
        </message>
        <message>
            <source>Item stock</source>
            <translation>Item stock</translation>
        </message>
        <message>
            <source>Item state</source>
            <translation>Item state</translation>
        </message>
        <message numerus="yes">
            <source>%1/%2 combination(s) with no stock.</source>
            <translation>
                <numerusform>%1 of %2 combination has no stock.</numerusform>
                <numerusform>%1 of %2 combinations have no stock.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>MarketStockHeaderView</name>
        <message>
            <source>Check/Uncheck products</source>
            <translation>Check/Uncheck products</translation>
        </message>
    </context>
    <context>
        <name>ProductExportDialog</name>
        <message>
            <source>Products exporter</source>
            <translation>Products exporter</translation>
        </message>
        <message>
            <source>Welcome to the Quillora products exporter.
You can export the products you want by checking them.
If you want to export declinations then just check the box for it at the bottom.
Once all is correct just press the &apos;Export&apos; button to process the export.</source>
            <translation>Welcome to the Quillora products exporter.
You can export the products you want by checking them.
If you want to export declinations then just check the box for it at the bottom.
Once all is correct just press the &apos;Export&apos; button to process the export.</translation>
        </message>
        <message>
            <source>Market item filtering</source>
            <translation>Market item filtering</translation>
        </message>
        <message>
            <source>Enter a search keyword to filter the items...</source>
            <translation>Enter a search keyword to filter the items...</translation>
        </message>
        <message>
            <source>You can write here the name of the category in which you want your products to be imported.</source>
            <translation>You can write here the name of the category in which you want your products to be imported.</translation>
        </message>
        <message>
            <source>Export declinations</source>
            <translation>Export declinations</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Export</translation>
        </message>
        <message>
            <source>You can not export empty list, pleaase check one or more products.</source>
            <translation>You can not export empty list, pleaase check one or more products.</translation>
        </message>
        <message>
            <source>Choose a file name for the csv file to create</source>
            <translation>Choose a file name for the csv file to create</translation>
        </message>
        <message>
            <source>CSV Files (*.csv)</source>
            <translation>CSV Files (*.csv)</translation>
        </message>
        <message>
            <source>There was an error while creating the csv file: %1</source>
            <translation>There was an error while creating the csv file: %1</translation>
        </message>
    </context>
</TS>
