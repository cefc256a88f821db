<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>MarketStockEntry</name>
        <message>
            <source>%1 in stock</source>
            <translation>%1 in stock</translation>
        </message>
        <message>
            <source>Stock out</source>
            <translation>Stock out</translation>
        </message>
        <message>
            <source>Stock is in replenishment</source>
            <translation>Stock is in replenishment</translation>
        </message>
    </context>
    <context>
        <name>MarketOptions</name>
        <message>
            <source>Shop settings</source>
            <translation>Shop settings</translation>
        </message>
        <message>
            <source>The shop settings "%1" could not be read. The shop uses default settings; the unreadable file is kept as "%2".</source>
            <translation>The shop settings "%1" could not be read. The shop uses default settings; the unreadable file is kept as "%2".</translation>
        </message>
        <message>
            <source>The shop settings "%1" could not be read, and no copy of them could be kept. Saving the shop settings will replace them.</source>
            <translation>The shop settings "%1" could not be read, and no copy of them could be kept. Saving the shop settings will replace them.</translation>
        </message>
    </context>
    <context>
        <name>UIMarketOptions</name>
        <message>
            <source>A prefix takes 3 to 10 small letters a to z, digits, "_" and "-".</source>
            <translation>A prefix takes 3 to 10 small letters a to z, digits, "_" and "-".</translation>
        </message>
        <message>
            <source>Market Options</source>
            <translation>Shop settings</translation>
        </message>
        <message>
            <source>Define payment list you accept on your site</source>
            <translation>Payment types your site accepts</translation>
        </message>
        <message>
            <source>Notification email address</source>
            <translation>Notification e-mail address</translation>
        </message>
        <message>
            <source>Send copy to buyer</source>
            <translation>Send a copy to the buyer</translation>
        </message>
        <message>
            <source>You can define a link to your sale condition</source>
            <translation>You can link your terms of sale</translation>
        </message>
        <message>
            <source>Edit sale condition link</source>
            <translation>Edit the terms of sale link</translation>
        </message>
        <message>
            <source>Used currency:</source>
            <translation>Currency:</translation>
        </message>
        <message>
            <source>Decimal separator</source>
            <translation>Decimal separator</translation>
        </message>
        <message>
            <source>Command number prefix</source>
            <translation>Order number prefix</translation>
        </message>
        <message>
            <source>General</source>
            <translation>General</translation>
        </message>
        <message>
            <source>Article can be pick up in store</source>
            <translation>Products can be picked up in store</translation>
        </message>
        <message>
            <source>Choose countries list for payment</source>
            <translation>All countries: select, then add with the arrows</translation>
        </message>
        <message>
            <source>Countries the shop sells to</source>
            <translation>Countries the shop sells to</translation>
        </message>
        <message>
            <source>Top level list countries</source>
            <translation>Countries listed first</translation>
        </message>
        <message>
            <source>Set as default selected country</source>
            <translation>Set as the default country</translation>
        </message>
        <message>
            <source>Reset the default country</source>
            <translation>Reset the default country</translation>
        </message>
        <message>
            <source>Preferred Countries</source>
            <translation>Countries</translation>
        </message>
        <message>
            <source>Computation per price</source>
            <translation>Computed by price</translation>
        </message>
        <message>
            <source>Computation per weight</source>
            <translation>Computed by weight</translation>
        </message>
        <message>
            <source>Progressive shipping computation</source>
            <translation>Progressive shipping</translation>
        </message>
        <message>
            <source>Extra shipping per country</source>
            <translation>Extra shipping per country</translation>
        </message>
        <message>
            <source>Edit Shipping</source>
            <translation>Edit shipping</translation>
        </message>
        <message>
            <source>Weight unit:</source>
            <translation>Weight unit:</translation>
        </message>
        <message>
            <source>Shipping</source>
            <translation>Shipping</translation>
        </message>
        <message>
            <source>Define fields included in your payment form</source>
            <translation>Fields of your order form</translation>
        </message>
        <message>
            <source>Field is mandatory</source>
            <translation>Field is mandatory</translation>
        </message>
        <message>
            <source>Payment Form</source>
            <translation>Order form</translation>
        </message>
        <message>
            <source>Use promotional codes</source>
            <translation>Use promotional codes</translation>
        </message>
        <message>
            <source>Edit promotional codes</source>
            <translation>Edit promotional codes</translation>
        </message>
        <message>
            <source>Use custom payment form</source>
            <translation>Use a custom order form</translation>
        </message>
        <message>
            <source>Edit payment form</source>
            <translation>Edit the order form</translation>
        </message>
        <message>
            <source>Extra</source>
            <translation>Extra</translation>
        </message>
        <message>
            <source>Save as default</source>
            <translation>Save as default</translation>
        </message>
        <message>
            <source>Load from default</source>
            <translation>Load the defaults</translation>
        </message>
        <message>
            <source>Taxes</source>
            <translation>Taxes</translation>
        </message>
        <message>
            <source>Move up selected element</source>
            <translation>Move the selected entry up</translation>
        </message>
        <message>
            <source>Move down selected element</source>
            <translation>Move the selected entry down</translation>
        </message>
        <message>
            <source>Add a new element</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Edit selected element</source>
            <translation>Edit the selected entry</translation>
        </message>
        <message>
            <source>Remove selected element</source>
            <translation>Remove the selected entries</translation>
        </message>
        <message>
            <source>Add a new shipping price</source>
            <translation>Add a shipping step by price</translation>
        </message>
        <message>
            <source>Add a new shipping weight</source>
            <translation>Add a shipping step by weight</translation>
        </message>
        <message>
            <source>price</source>
            <translation>price</translation>
        </message>
        <message>
            <source>weight</source>
            <translation>weight</translation>
        </message>
        <message>
            <source>Kilogram</source>
            <translation>Kilogram</translation>
        </message>
        <message>
            <source>Pound</source>
            <translation>Pound</translation>
        </message>
        <message>
            <source>Paypal Payment is not available for currency %1</source>
            <translation>PayPal does not take payments in %1</translation>
        </message>
        <message>
            <source>None</source>
            <translation>None</translation>
        </message>
        <message>
            <source>Default selected country</source>
            <translation>Default country</translation>
        </message>
        <message>
            <source>firstname</source>
            <translation>First name</translation>
        </message>
        <message>
            <source>lastname</source>
            <translation>Last name</translation>
        </message>
        <message>
            <source>company</source>
            <translation>Company</translation>
        </message>
        <message>
            <source>tva</source>
            <translation>VAT number</translation>
        </message>
        <message>
            <source>fiscal_code</source>
            <translation>Tax code</translation>
        </message>
        <message>
            <source>address</source>
            <translation>Address</translation>
        </message>
        <message>
            <source>phone</source>
            <translation>Phone</translation>
        </message>
        <message>
            <source>mobile_phone</source>
            <translation>Mobile phone</translation>
        </message>
        <message>
            <source>fax</source>
            <translation>Fax</translation>
        </message>
        <message>
            <source>email</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>comment</source>
            <translation>Comment</translation>
        </message>
        <message>
            <source>Paypal...</source>
            <translation>PayPal</translation>
        </message>
        <message>
            <source>It's not possible to use promotional codes with paypal native cart.</source>
            <translation>Promotional codes cannot be used with PayPal's own cart.</translation>
        </message>
        <message>
            <source>Do not use paypal native cart or do not use promotional codes.</source>
            <translation>Turn off PayPal's own cart or the promotional codes.</translation>
        </message>
        <message>
            <source>The command number prefix is not valid.</source>
            <translation>The order number prefix is not valid.</translation>
        </message>
        <message>
            <source>Please fill correctly the command number prefix, length has to be between 3 and 10.</source>
            <translation>The order number prefix takes 3 to 10 lower-case letters, digits, "-" or "_".</translation>
        </message>
        <message>
            <source>The shop settings could not be saved.</source>
            <translation>The shop settings could not be saved.</translation>
        </message>
        <message>
            <source>Australian Dollar</source>
            <translation>Australian dollar</translation>
        </message>
        <message>
            <source>Canadian Dollar</source>
            <translation>Canadian dollar</translation>
        </message>
        <message>
            <source>Pound Sterling</source>
            <translation>Pound sterling</translation>
        </message>
        <message>
            <source>Japan Yen</source>
            <translation>Japanese yen</translation>
        </message>
        <message>
            <source>US Dollar</source>
            <translation>US dollar</translation>
        </message>
        <message>
            <source>Franc Suisse</source>
            <translation>Swiss franc</translation>
        </message>
        <message>
            <source>Euro</source>
            <translation>Euro</translation>
        </message>
        <message>
            <source>Reais R$</source>
            <translation>Brazilian real</translation>
        </message>
        <message>
            <source>Franc Pacifique</source>
            <translation>CFP franc</translation>
        </message>
        <message>
            <source>Dinar algerien</source>
            <translation>Algerian dinar</translation>
        </message>
        <message>
            <source>Dinar tunisien</source>
            <translation>Tunisian dinar</translation>
        </message>
        <message>
            <source>Dinar serbe</source>
            <translation>Serbian dinar</translation>
        </message>
        <message>
            <source>Dirham marocain</source>
            <translation>Moroccan dirham</translation>
        </message>
        <message>
            <source>Dirham des Emirats arabes unis</source>
            <translation>UAE dirham</translation>
        </message>
        <message>
            <source>Franc CFA</source>
            <translation>CFA franc</translation>
        </message>
        <message>
            <source>Shekel</source>
            <translation>Israeli new shekel</translation>
        </message>
        <message>
            <source>S/. (PEN)</source>
            <translation>Peruvian sol</translation>
        </message>
        <message>
            <source>Hong kong dollar</source>
            <translation>Hong Kong dollar</translation>
        </message>
        <message>
            <source>Rs</source>
            <translation>Mauritian rupee</translation>
        </message>
        <message>
            <source>Need Confirmation...</source>
            <translation>Confirmation needed...</translation>
        </message>
        <message>
            <source>One or more selected countries have not the same properties, continue anyway ?</source>
            <translation>The selected countries do not all have the same settings. Continue anyway?</translation>
        </message>
        <message>
            <source>Clicking no will cancel the edit, else if you validate the next dialog the properties will be applyied to all selected countries.</source>
            <translation>No cancels the edit; otherwise the settings you confirm in the next dialog are given to every selected country.</translation>
        </message>
        <message>
            <source>No default options...</source>
            <translation>No default settings...</translation>
        </message>
        <message>
            <source>It seem you never save some default options.</source>
            <translation>No default settings have been saved yet.</translation>
        </message>
        <message>
            <source>You need at least call one time 'Save as default' button to be able to use this feature.</source>
            <translation>Use 'Save as default' once before loading the default settings.</translation>
        </message>
        <message>
            <source>Shop settings</source>
            <translation>Shop settings</translation>
        </message>
        <message>
            <source>The shop settings of this site could not be read.</source>
            <translation>The shop settings of this site could not be read.</translation>
        </message>
        <message>
            <source>The dialog shows default settings. Pressing OK replaces the file &quot;%1&quot; with them.</source>
            <translation>The dialog shows default settings. Pressing OK replaces the file &quot;%1&quot; with them.</translation>
        </message>
        <message>
            <source>You succesfully save your default settings.</source>
            <translation>Your default settings have been saved.</translation>
        </message>
        <message>
            <source>You will be able to import them from others web sites using the 'Load from default' button.</source>
            <translation>You can load them into other web sites with the 'Load from default' button.</translation>
        </message>
    </context>
    <context>
        <name>CheckoutCountriesLabel</name>
        <message>
            <source>The checkout offers: every country</source>
            <translation>The checkout offers: every country</translation>
        </message>
        <message>
            <source>The checkout offers: every country, %1 first</source>
            <translation>The checkout offers: every country, %1 first</translation>
        </message>
        <message>
            <source>The checkout offers: %1</source>
            <translation>The checkout offers: %1</translation>
        </message>
        <message numerus="yes">
            <source>%1 and %n more</source>
            <translation>
                <numerusform>%1 and %n more</numerusform>
                <numerusform>%1 and %n more</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 and %2</source>
            <translation>%1 and %2</translation>
        </message>
    </context>
    <context>
        <name>ProgressiveValuesEditor</name>
        <message>
            <source>Add a new value...</source>
            <translation>Add a step...</translation>
        </message>
        <message>
            <source>Edit the current value...</source>
            <translation>Edit the selected step...</translation>
        </message>
        <message>
            <source>Remove the current value...</source>
            <translation>Remove the selected step</translation>
        </message>
        <message>
            <source>Information...</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>An entry with the same value already exists.</source>
            <translation>A step with this threshold already exists.</translation>
        </message>
        <message>
            <source>Please use another value entry.</source>
            <translation>Please enter another threshold.</translation>
        </message>
    </context>
    <context>
        <name>UIProgressiveValueEditor</name>
        <message>
            <source>If &lt;b&gt;total %1&lt;/b&gt; of the card is greater than</source>
            <translation>If the &lt;b&gt;cart's total %1&lt;/b&gt; is greater than</translation>
        </message>
        <message>
            <source>then shipping amount is</source>
            <translation>the shipping cost is</translation>
        </message>
    </context>
    <context>
        <name>TypePayment_Check_Dialog</name>
        <message>
            <source>Seller Address (used for check payments)</source>
            <translation>Seller Address (used for check payments)</translation>
        </message>
        <message>
            <source>Fill in the seller address: visitors who pay by cheque send their cheque there.</source>
            <translation>Fill in the seller address: visitors who pay by cheque send their cheque there.</translation>
        </message>
    </context>
    <context>
        <name>TypePayment_Wire_Dialog</name>
        <message>
            <source>Your bank account information (used for wire transfert payment)</source>
            <translation>Your bank account information (used for wire transfer payments)</translation>
        </message>
        <message>
            <source>Fill in the bank account information: visitors who pay by wire transfer need it.</source>
            <translation>Fill in the bank account information: visitors who pay by wire transfer need it.</translation>
        </message>
        <message>
            <source>The bank account information must hold the BIC and the IBAN of the account.</source>
            <translation>The bank account information must hold the BIC and the IBAN of the account.</translation>
        </message>
    </context>
    <context>
        <name>TypePayment_Paypal_Dialog</name>
        <message>
            <source>Paypal email account</source>
            <translation>PayPal account e-mail</translation>
        </message>
        <message>
            <source>Use native paypal cart</source>
            <translation>Use the PayPal cart</translation>
        </message>
    </context>
    <context>
        <name>TypePayment_Pagseguro_Dialog</name>
        <message>
            <source>You can use PagSeguro payment with Quillora by following this step in the Pagseguro website
1-Generate and take the security token (Integracoes - &gt; Token de segurança)
2-Activate the PagSeguro API (Integracoes - &gt; Pagamentos via API -&gt; Ativado)</source>
            <translation>To take PagSeguro payments with Quillora, follow these steps on the PagSeguro website:
1- Generate the security token and copy it (Integracoes -&gt; Token de segurança)
2- Activate the PagSeguro API (Integracoes -&gt; Pagamentos via API -&gt; Ativado)</translation>
        </message>
        <message>
            <source>pagseguro_email_label</source>
            <translation>PagSeguro account e-mail</translation>
        </message>
        <message>
            <source>pagseguro_token_label</source>
            <translation>PagSeguro security token</translation>
        </message>
    </context>
    <context>
        <name>TypePayment_Script_Dialog</name>
        <message>
            <source>You can define a custom bank script</source>
            <translation>You can define a custom bank script</translation>
        </message>
        <message>
            <source>You can add  php file to include in your bank scripts</source>
            <translation>You can add PHP files to include in your bank script</translation>
        </message>
        <message>
            <source>Edit the script</source>
            <translation>Edit the script</translation>
        </message>
        <message>
            <source>Payment label</source>
            <translation>Payment label</translation>
        </message>
        <message>
            <source>Custom name</source>
            <translation>Custom name</translation>
        </message>
    </context>
    <context>
        <name>TypePayment_ScriptEditor_Dialog</name>
        <message>
            <source>Paste paypal sample code</source>
            <translation>Paste the PayPal sample code</translation>
        </message>
        <message>
            <source>A code already exists !
Remove it before</source>
            <translation>There is already a script.
Remove it first.</translation>
        </message>
    </context>
    <context>
        <name>TypePaymentListWidget</name>
        <message>
            <source>Edit selected element</source>
            <translation>Edit selected element</translation>
        </message>
        <message>
            <source>Move up selected element</source>
            <translation>Move up selected element</translation>
        </message>
        <message>
            <source>Move down selected element</source>
            <translation>Move down selected element</translation>
        </message>
        <message>
            <source>Custom Script %1</source>
            <translation>Custom Script %1</translation>
        </message>
    </context>
    <context>
        <name>UIMarketPaymentFormEditor</name>
        <message>
            <source>You can define a custom payment form</source>
            <translation>You can define a custom payment form</translation>
        </message>
        <message>
            <source>You can add resource files to include in your payment form (images ...)</source>
            <translation>You can add resource files to include in your payment form (images ...)</translation>
        </message>
        <message>
            <source>Edit payment form</source>
            <translation>Edit payment form</translation>
        </message>
        <message>
            <source>The script can't be empty.</source>
            <translation>The script can't be empty.</translation>
        </message>
    </context>
    <context>
        <name>UIMarketPaymentFormScriptEditor</name>
        <message>
            <source>Reset form code</source>
            <translation>Reset form code</translation>
        </message>
        <message>
            <source>Do you confirm reset form code ?</source>
            <translation>Replace the form code by the standard order form?</translation>
        </message>
    </context>
    <context>
        <name>TabTaxes</name>
        <message>
            <source>Default Taxe</source>
            <translation>Default tax</translation>
        </message>
        <message>
            <source>Need Confirmation...</source>
            <translation>Confirmation needed...</translation>
        </message>
        <message>
            <source>One or more selected countries have not the same properties, continue anyway ?</source>
            <translation>The selected countries do not all have the same settings. Continue anyway?</translation>
        </message>
        <message>
            <source>Clicking no will cancel the edit, else if you validate the next dialog the properties will be applyied to all selected countries.</source>
            <translation>No cancels the edit; otherwise the settings you confirm in the next dialog are given to every selected country.</translation>
        </message>
        <message>
            <source>Manage tax</source>
            <translation>Tax</translation>
        </message>
        <message>
            <source>No taxe</source>
            <translation>No tax</translation>
        </message>
        <message>
            <source>Included taxe</source>
            <translation>Tax included in prices</translation>
        </message>
        <message>
            <source>Extra taxe</source>
            <translation>Tax added to the final price</translation>
        </message>
        <message>
            <source>Customize taxes per countries</source>
            <translation>Tax per country</translation>
        </message>
        <message>
            <source>Edit Taxe</source>
            <translation>Edit tax</translation>
        </message>
    </context>
    <context>
        <name>UITVAOptions</name>
        <message>
            <source>Edit TVA</source>
            <translation>Edit tax</translation>
        </message>
        <message>
            <source>No Taxe</source>
            <translation>No tax</translation>
        </message>
        <message>
            <source>Personnaized Taxe</source>
            <translation>Own tax rate</translation>
        </message>
        <message>
            <source>Personnalized Taxe:</source>
            <translation>Tax rate:</translation>
        </message>
    </context>
    <context>
        <name>UIPromotionalCodesOptions</name>
        <message>
            <source>A code takes letters A to Z, digits, "_" and "-".</source>
            <translation>A code takes letters A to Z, digits, "_" and "-".</translation>
        </message>
        <message>
            <source>Code</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Value</translation>
        </message>
        <message>
            <source>Global Percentage</source>
            <translation>Percentage</translation>
        </message>
        <message>
            <source>A code can't be empty.</source>
            <translation>A code can't be empty.</translation>
        </message>
        <message>
            <source>The codes can't have the same name.</source>
            <translation>Two codes can't have the same name.</translation>
        </message>
    </context>
    <context>
        <name>UIExtraShippingEdit</name>
        <message>
            <source>Edit extra shipping</source>
            <translation>Edit extra shipping</translation>
        </message>
        <message>
            <source>Extra shipping for %1</source>
            <translation>Extra shipping for %1</translation>
        </message>
        <message>
            <source>The extra shipping of %1:</source>
            <translation>The extra shipping of %1:</translation>
        </message>
        <message>
            <source>The extra shipping of each of %1:</source>
            <translation>The extra shipping of each of %1:</translation>
        </message>
    </context>
    <context>
        <name>UIShippingEdit</name>
        <message>
            <source>Edit country custom shipping</source>
            <translation>Edit the country's shipping</translation>
        </message>
        <message>
            <source>Amount:</source>
            <translation>Amount:</translation>
        </message>
    </context>
</TS>
