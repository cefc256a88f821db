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
</TS>
