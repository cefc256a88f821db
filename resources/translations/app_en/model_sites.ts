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
        <source>The site file "%1" is not a regular file inside the site (it may be a link). The site opens with default settings and cannot be saved until the file is replaced.</source>
        <translation>The site file "%1" is not a regular file inside the site (it may be a link). The site opens with default settings and cannot be saved until the file is replaced.</translation>
    </message>
    <message>
        <source>Error opening page %1
%2</source>
        <translation>Error opening page %1
%2</translation>
    </message>
</context>
<context>
    <name>HyperLink</name>
    <message>
        <source>No link defined</source>
        <translation>No link defined</translation>
    </message>
</context>
<context>
    <name>WebProject</name>
    <message>
        <source>Error opening page %1&lt;br&gt;%2</source>
        <translation>Error opening page %1&lt;br&gt;%2</translation>
    </message>
    <message>
        <source>The site file "%1" could not be read (%2), and no copy of it could be kept. Saving the site will replace it.</source>
        <translation>The site file "%1" could not be read (%2), and no copy of it could be kept. Saving the site will replace it.</translation>
    </message>
    <message>
        <source>The site file "%1" could not be read (%2). The site opens with default settings; the unreadable file is kept as "%3".</source>
        <translation>The site file "%1" could not be read (%2). The site opens with default settings; the unreadable file is kept as "%3".</translation>
    </message>
    <message>
        <source>page_referenced_in_site</source>
        <translation>Other pages of the site use this page: it was not removed.</translation>
    </message>
</context>
</TS>
