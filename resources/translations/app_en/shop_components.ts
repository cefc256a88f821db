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
</TS>
