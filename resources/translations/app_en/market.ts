<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>MarketItemEditDlg</name>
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
    </context>
    <context>
        <name>TypePayment_Wire_Dialog</name>
        <message>
            <source>Your bank account information (used for wire transfert payment)</source>
            <translation>Your bank account information (used for wire transfer payments)</translation>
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
</TS>
