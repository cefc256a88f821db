<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>WebCommonMessages</name>
    <message>
        <source>Close</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Go back</translation>
    </message>
</context>
</TS>
