<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BoundedNetworkReply</name>
    <message>
        <source>The answer of %1 announces %2, more than the %3 it may have: it was not read.</source>
        <translation>The answer of %1 announces %2, more than the %3 it may have: it was not read.</translation>
    </message>
    <message>
        <source>The answer of %1 goes past %2: it was not read further.</source>
        <translation>The answer of %1 goes past %2: it was not read further.</translation>
    </message>
    <message>
        <source>The answer of %1 goes past the %2 it announced: it was not read further.</source>
        <translation>The answer of %1 goes past the %2 it announced: it was not read further.</translation>
    </message>
    <message>
        <source>The answer of %1 did not end its head within %2 seconds: it was not read further.</source>
        <translation>The answer of %1 did not end its head within %2 seconds: it was not read further.</translation>
    </message>
</context>
<context>
    <name>AsyncUrlDownload</name>
    <message>
        <source>%1 is larger than %2: it was not read.</source>
        <translation>%1 is larger than %2: it was not read.</translation>
    </message>
</context>
</TS>
