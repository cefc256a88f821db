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
<context>
    <name>ContainedFile</name>
    <message>
        <source>"%1" could not be opened: %2</source>
        <translation>"%1" could not be opened: %2</translation>
    </message>
    <message>
        <source>"%1" is a link that leads out of the site's folder, to "%2"</source>
        <translation>"%1" is a link that leads out of the site's folder, to "%2"</translation>
    </message>
    <message>
        <source>"%1" leads out of the site's folder: "%2" is a link to "%3"</source>
        <translation>"%1" leads out of the site's folder: "%2" is a link to "%3"</translation>
    </message>
    <message>
        <source>"%1" lies outside the site's folder, at "%2"</source>
        <translation>"%1" lies outside the site's folder, at "%2"</translation>
    </message>
    <message>
        <source>"%1" could not be resolved</source>
        <translation>"%1" could not be resolved</translation>
    </message>
    <message>
        <source>The site's folder "%1" is missing</source>
        <translation>The site's folder "%1" is missing</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>The file %1 does not exist.</translation>
    </message>
    <message>
        <source>"%1" is not a regular file</source>
        <translation>"%1" is not a regular file</translation>
    </message>
    <message>
        <source>"%1" was replaced while it was opened</source>
        <translation>"%1" was replaced while it was opened</translation>
    </message>
    <message>
        <source>"%1" is a link that leads to no file</source>
        <translation>"%1" is a link that leads to no file</translation>
    </message>
    <message>
        <source>"%1" could not be removed</source>
        <translation>"%1" could not be removed</translation>
    </message>
    <message>
        <source>"%1" could not be removed: %2</source>
        <translation>"%1" could not be removed: %2</translation>
    </message>
    <message>
        <source>"%1" is larger than %2 bytes</source>
        <translation>"%1" is larger than %2 bytes</translation>
    </message>
    <message>
        <source>"%1" could not be read: %2</source>
        <translation>"%1" could not be read: %2</translation>
    </message>
</context>
<context>
    <name>PageStore</name>
    <message>
        <source>%1; the file is kept aside as "%2"</source>
        <translation>%1; the file is kept aside as "%2"</translation>
    </message>
</context>
</TS>
