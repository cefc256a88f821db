<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>WebProject</name>
    <message>
        <source>Invalid page name</source>
        <translation>Invalid page name</translation>
    </message>
    <message>
        <source>The page file is not a regular file inside the site</source>
        <translation>The page file is not a regular file inside the site</translation>
    </message>
    <message>
        <source>Site file</source>
        <translation>Site file</translation>
    </message>
    <message>
        <source>The site file &quot;%1&quot; is not a regular file inside the site (it may be a link). The site opens with default settings and cannot be saved until the file is replaced.</source>
        <translation>The site file &quot;%1&quot; is not a regular file inside the site (it may be a link). The site opens with default settings and cannot be saved until the file is replaced.</translation>
    </message>
</context>
</TS>
