<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>TrelmModuleSampleBadge</name>
        <message>
            <source>Component Name</source>
            <translation>Sample badge</translation>
        </message>
    </context>
</TS>
