<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ProjectGeneration</name>
    <message>
        <source>generation_resource %1</source>
        <translation>Generated %1</translation>
    </message>
    <message>
        <source>error building %1</source>
        <translation>Error: %1 could not be built</translation>
    </message>
    <message>
        <source>Build modified element of website...</source>
        <translation>Building the modified elements of the website...</translation>
    </message>
    <message>
        <source>general_info_build_pages</source>
        <translation>Building the pages</translation>
    </message>
</context>
</TS>
