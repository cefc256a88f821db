<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>TrelmModuleMarketPlace</name>
        <message>
            <source>MarketPlace properties</source>
            <translation>Market place properties</translation>
        </message>
        <message>
            <source>New item %1</source>
            <translation>New item %1</translation>
        </message>
        <message>
            <source>No articles !</source>
            <translation>No products yet</translation>
        </message>
    </context>
    <context>
        <name>InspectorMarketPlace_general</name>
        <message>
            <source>Add item(s)</source>
            <translation>Add a product</translation>
        </message>
        <message>
            <source>Remove item(s)</source>
            <translation>Remove the selected products</translation>
        </message>
        <message>
            <source>Move item(s) up</source>
            <translation>Move the selected products up</translation>
        </message>
        <message>
            <source>Move item(s) down</source>
            <translation>Move the selected products down</translation>
        </message>
        <message>
            <source>Item properties</source>
            <translation>Product properties</translation>
        </message>
        <message>
            <source>Duplicate item(s)</source>
            <translation>Duplicate the selected products</translation>
        </message>
        <message>
            <source>New item %1</source>
            <translation>New item %1</translation>
        </message>
        <message>
            <source> - duplicate %1</source>
            <translation> - duplicate %1</translation>
        </message>
    </context>
    <context>
        <name>inspect_marketplace_generalClass</name>
        <message>
            <source>inspect_marketplace_generalClass</source>
            <translation>Products</translation>
        </message>
        <message>
            <source>Market Settings</source>
            <translation>Shop settings</translation>
        </message>
        <message>
            <source>Market Stock</source>
            <translation>Stock</translation>
        </message>
        <message>
            <source>Articles</source>
            <translation>Products</translation>
        </message>
        <message>
            <source>Prices</source>
            <translation>Prices</translation>
        </message>
    </context>
    <context>
        <name>MarketListViewItem</name>
        <message>
            <source>Untitled Item</source>
            <translation>Untitled product</translation>
        </message>
    </context>
    <context>
        <name>MarketItemEditDlg</name>
        <message>
            <source>A product's code takes at most %1 characters.</source>
            <translation>A product's code takes at most %1 characters.</translation>
        </message>
        <message>
            <source>Save datas...</source>
            <translation>Save changes</translation>
        </message>
        <message>
            <source>Datas have changed, do you want to save them ?</source>
            <translation>This product has changed. Do you want to save it?</translation>
        </message>
        <message>
            <source>If you click 'No' the changes will be lost.</source>
            <translation>If you click “No”, the changes will be lost.</translation>
        </message>
        <message>
            <source>Add a new option</source>
            <translation>Add a value</translation>
        </message>
        <message>
            <source>Remove the selected option</source>
            <translation>Remove the selected value</translation>
        </message>
        <message>
            <source>Edit the selected option</source>
            <translation>Rename the selected value</translation>
        </message>
        <message>
            <source>Edit hyperlink</source>
            <translation>Edit hyperlink</translation>
        </message>
        <message>
            <source>New option value %1</source>
            <translation>New option value %1</translation>
        </message>
        <message>
            <source>Option %1</source>
            <translation>Option %1</translation>
        </message>
    </context>
    <context>
        <name>MarketItemEditDlgClass</name>
        <message>
            <source>MarketItemEditDlg</source>
            <translation>Product</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Title</translation>
        </message>
        <message>
            <source>Sub Title</source>
            <translation>Subtitle</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Price</source>
            <translation>Price</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>Weight</translation>
        </message>
        <message>
            <source>Code product</source>
            <translation>Product code</translation>
        </message>
        <message>
            <source>General</source>
            <translation>General</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Options</translation>
        </message>
        <message>
            <source>You can define option list for yours articles like color/size choice</source>
            <translation>You can give your products lists of options, such as a choice of colour or size.</translation>
        </message>
        <message>
            <source>Is stockable</source>
            <translation>Stock counted per value</translation>
        </message>
        <message>
            <source>Previous article</source>
            <translation>Previous product</translation>
        </message>
        <message>
            <source>Next article</source>
            <translation>Next product</translation>
        </message>
        <message>
            <source>Edit details article link</source>
            <translation>Edit link to product details</translation>
        </message>
        <message>
            <source>Custom Price:</source>
            <translation>Custom price:</translation>
        </message>
        <message>
            <source>Edit Stock</source>
            <translation>Edit stock</translation>
        </message>
    </context>
    <context>
        <name>InspectorMarketPlace_design</name>
        <message>
            <source>Global Layout zone</source>
            <translation>Whole block</translation>
        </message>
        <message>
            <source>Title Layout zone</source>
            <translation>Title zone</translation>
        </message>
        <message>
            <source>Description Layout zone</source>
            <translation>Description zone</translation>
        </message>
        <message>
            <source>Price Layout zone</source>
            <translation>Price zone</translation>
        </message>
        <message>
            <source>Image Layout zone</source>
            <translation>Image zone</translation>
        </message>
        <message>
            <source>No title</source>
            <translation>No title</translation>
        </message>
        <message>
            <source>Image + Description</source>
            <translation>Image + description</translation>
        </message>
        <message>
            <source>Only description</source>
            <translation>Description only</translation>
        </message>
        <message>
            <source>Only Image</source>
            <translation>Image only</translation>
        </message>
        <message>
            <source>Image + title + price</source>
            <translation>Image + title + price</translation>
        </message>
    </context>
    <context>
        <name>inspect_marketplace_designClass</name>
        <message>
            <source>inspect_marketplace_designClass</source>
            <translation>Product design</translation>
        </message>
        <message>
            <source>Product layout management:</source>
            <translation>Product block:</translation>
        </message>
        <message>
            <source>W:</source>
            <translation>W:</translation>
        </message>
        <message>
            <source>H:</source>
            <translation>H:</translation>
        </message>
        <message>
            <source>Design and Colors</source>
            <translation>Design and colours</translation>
        </message>
        <message>
            <source>General display options</source>
            <translation>General display options</translation>
        </message>
        <message>
            <source>Display card link</source>
            <translation>Display product card link</translation>
        </message>
        <message>
            <source>Card link</source>
            <translation>Card link</translation>
        </message>
        <message>
            <source>Image format</source>
            <translation>Image format</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>Background</translation>
        </message>
        <message>
            <source>Border</source>
            <translation>Border</translation>
        </message>
        <message>
            <source>Margin</source>
            <translation>Margin</translation>
        </message>
        <message>
            <source>Has shadow</source>
            <translation>Has shadow</translation>
        </message>
        <message>
            <source>Display 'Add to cart' button</source>
            <translation>Display “Add to cart” button</translation>
        </message>
        <message>
            <source>Sub title</source>
            <translation>Subtitle</translation>
        </message>
        <message>
            <source>Description text</source>
            <translation>Description text</translation>
        </message>
        <message>
            <source>Display detailed description</source>
            <translation>Display detailed description</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Title height</source>
            <translation>Title height</translation>
        </message>
        <message>
            <source>Crop thumbnail</source>
            <translation>Crop thumbnail</translation>
        </message>
    </context>
</TS>
