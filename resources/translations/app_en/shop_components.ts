<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>PrestaShopNetworkManager</name>
    <message>
        <source>Empty data.</source>
        <translation>Empty data.</translation>
    </message>
    <message>
        <source>Invalid data.</source>
        <translation>Invalid data.</translation>
    </message>
</context>
<context>
    <name>CustomWebPage</name>
    <message>
        <source>This module will not works until you configure correctly your publishing parameters. Go to menu action File -&gt; Publishing parameters.</source>
        <translation>This module will not works until you configure correctly your publishing parameters. Go to menu action File -&gt; Publishing parameters.</translation>
    </message>
    <message>
        <source>Network is not available.</source>
        <translation>Network is not available.</translation>
    </message>
</context>
<context>
    <name>GeneralPrestaShopAccountInspector</name>
    <message>
        <source>GeneralPrestaShopAccountInspector</source>
        <translation>GeneralPrestaShopAccountInspector</translation>
    </message>
    <message>
        <source>Module for Create an Account section.
Account section is used for login and accout creation.</source>
        <translation>Module for Create an Account section.
Account section is used for login and accout creation.</translation>
    </message>
</context>
<context>
    <name>GeneralPrestaShopCartInspector</name>
    <message>
        <source>GeneralPrestaShopCartInspector</source>
        <translation>GeneralPrestaShopCartInspector</translation>
    </message>
    <message>
        <source>Module for Create a cart section.
Cart section is used for see items in cart and validate a command.</source>
        <translation>Module for Create a cart section.
Cart section is used for see items in cart and validate a command.</translation>
    </message>
</context>
<context>
    <name>GeneralPrestaShopCurrencyInspector</name>
    <message>
        <source>GeneralPrestaShopCurrencyInspector</source>
        <translation>GeneralPrestaShopCurrencyInspector</translation>
    </message>
    <message>
        <source>Currency block. You can choose currency with this module.
This module is only usefull if you had activated more than on currency in Prestashop Back-office</source>
        <translation>Currency block. You can choose currency with this module.
This module is only usefull if you had activated more than on currency in Prestashop Back-office</translation>
    </message>
</context>
<context>
    <name>GeneralPrestaShopInspector</name>
    <message>
        <source>GeneralPrestaShopInspector</source>
        <translation>GeneralPrestaShopInspector</translation>
    </message>
    <message>
        <source>Filter type</source>
        <translation>Filter type</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Products</translation>
    </message>
    <message>
        <source>Add one or more products</source>
        <translation>Add one or more products</translation>
    </message>
    <message>
        <source>Remove the selected products</source>
        <translation>Remove the selected products</translation>
    </message>
    <message>
        <source>Move up the selected products</source>
        <translation>Move up the selected products</translation>
    </message>
    <message>
        <source>Move down the selected products</source>
        <translation>Move down the selected products</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Products per page</source>
        <translation>Products per page</translation>
    </message>
    <message>
        <source>Backoffice</source>
        <translation>Backoffice</translation>
    </message>
    <message>
        <source>You can open the backoffice of your shop by clicking the &apos;Backoffice&apos; button below.</source>
        <translation>You can open the backoffice of your shop by clicking the &apos;Backoffice&apos; button below.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>Brands</source>
        <translation>Brands</translation>
    </message>
</context>
<context>
    <name>PSCacheCleanerWidget</name>
    <message>
        <source>Reload</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>You can refresh all the PrestaShop components by clicking the &apos;Update&apos; button below. This can be useful to reload categories and products properties.</source>
        <translation>You can refresh all the PrestaShop components by clicking the &apos;Update&apos; button below. This can be useful to reload categories and products properties.</translation>
    </message>
</context>
<context>
    <name>PrestaShopBrandModel</name>
    <message>
        <source>No brands available.</source>
        <translation>No brands available.</translation>
    </message>
</context>
<context>
    <name>PrestaShopCategoryModel</name>
    <message>
        <source>No categories available.</source>
        <translation>No categories available.</translation>
    </message>
</context>
<context>
    <name>PrestaShopCustomizationInspector</name>
    <message>
        <source>PrestaShopCustomizationInspector</source>
        <translation>PrestaShopCustomizationInspector</translation>
    </message>
    <message>
        <source>PrestaShop components customization</source>
        <translation>PrestaShop components customization</translation>
    </message>
    <message>
        <source>Edit properties</source>
        <translation>Edit properties</translation>
    </message>
    <message>
        <source>You can customize the rendering of the PrestaShop components. Just click the &apos;Edit properties&apos; button to configure that.</source>
        <translation>You can customize the rendering of the PrestaShop components. Just click the &apos;Edit properties&apos; button to configure that.</translation>
    </message>
</context>
<context>
    <name>PrestaShopPainter</name>
    <message>
        <source>Ipod Nano #%1</source>
        <translation>Ipod Nano #%1</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>Add to cart</translation>
    </message>
</context>
<context>
    <name>PrestaShopProductModel</name>
    <message>
        <source>Product #%1</source>
        <translation>Product #%1</translation>
    </message>
</context>
<context>
    <name>PrestaShopSearchDialog</name>
    <message>
        <source>PrestaShop products search</source>
        <translation>PrestaShop products search</translation>
    </message>
    <message>
        <source>Select one or more products to add to your component. Selection is persistent across page change meaning the selection will not be lost when changing pages or doing a new search.</source>
        <translation>Select one or more products to add to your component. Selection is persistent across page change meaning the selection will not be lost when changing pages or doing a new search.</translation>
    </message>
    <message>
        <source>Go to previous page</source>
        <translation>Go to previous page</translation>
    </message>
    <message>
        <source>Go to next page</source>
        <translation>Go to next page</translation>
    </message>
    <message>
        <source>Type some text to filter the list</source>
        <translation>Type some text to filter the list</translation>
    </message>
    <message>
        <source>Add selection and close</source>
        <translation>Add selection and close</translation>
    </message>
    <message>
        <source>Page #%1</source>
        <translation>Page #%1</translation>
    </message>
    <message numerus="yes">
        <source>%1 product(s) to import.</source>
        <translation>
            <numerusform>%1 product to import.</numerusform>
            <numerusform>%1 products to import.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrelmModulePrestaShop</name>
    <message>
        <source>PrestaShop</source>
        <translation>PrestaShop</translation>
    </message>
    <message>
        <source>You have to select one or more products for this shop to be visible.</source>
        <translation>You have to select one or more products for this shop to be visible.</translation>
    </message>
</context>
<context>
    <name>TrelmModulePrestaShopAccount</name>
    <message>
        <source>PrestaShop Account</source>
        <translation>PrestaShop Account</translation>
    </message>
</context>
<context>
    <name>TrelmModulePrestaShopCart</name>
    <message>
        <source>PrestaShop Cart</source>
        <translation>PrestaShop Cart</translation>
    </message>
</context>
<context>
    <name>TrelmModulePrestaShopCurrency</name>
    <message>
        <source>PrestaShop Currency</source>
        <translation>PrestaShop Currency</translation>
    </message>
</context>
<context>
    <name>PrestaShopResources</name>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
</context>
<context>
    <name>ShopActions</name>
    <message>
        <source>An api update is available for your shop.</source>
        <translation>An update of the shop's API module is available.</translation>
    </message>
    <message>
        <source>Do you want to update it now?</source>
        <translation>Do you want to update it now?</translation>
    </message>
    <message>
        <source>E-Market stylesheets editor</source>
        <translation>Shop look editor...</translation>
    </message>
    <message>
        <source>E-market back office management</source>
        <translation>Shop back office</translation>
    </message>
    <message>
        <source>Stock Manager</source>
        <translation>Stock manager...</translation>
    </message>
    <message>
        <source>ZU market product exporter</source>
        <translation>Export the products...</translation>
    </message>
    <message>
        <source>dev error on_pbStock_clicked</source>
        <translation>dev error on_pbStock_clicked</translation>
    </message>
</context>
</TS>
