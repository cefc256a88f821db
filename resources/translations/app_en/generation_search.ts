<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>UISearchSettings</name>
    <message>
        <source>UISearchSettings</source>
        <translation>Search settings</translation>
    </message>
    <message>
        <source>You have to refresh your website to correctly apply following indexation options</source>
        <translation>Regenerate your website to apply the following indexing options</translation>
    </message>
    <message>
        <source>Enable photo album indexation</source>
        <translation>Index the photo album images</translation>
    </message>
    <message>
        <source>Index images filename</source>
        <translation>Index the image file names</translation>
    </message>
    <message>
        <source>Indexing page meta titles</source>
        <translation>Index the page meta titles</translation>
    </message>
    <message>
        <source>Indexing page meta keywords</source>
        <translation>Index the page meta keywords</translation>
    </message>
    <message>
        <source>Indexing page meta description</source>
        <translation>Index the page meta descriptions</translation>
    </message>
</context>
<context>
    <name>ResourcesReferenceViewerDialog</name>
    <message>
        <source>Website resources localisation</source>
        <translation>Where the resource is used</translation>
    </message>
    <message>
        <source>The resource you want to remove is used in your website in the following location
Are you sure you to remove them ?</source>
        <translation>The resource you want to remove is used in the following places of your website.
Do you really want to remove it?</translation>
    </message>
    <message>
        <source>Page container title</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Resource location</source>
        <translation>Used in</translation>
    </message>
    <message>
        <source>Page footer</source>
        <translation>Page footer</translation>
    </message>
    <message>
        <source>Page template</source>
        <translation>Page template</translation>
    </message>
    <message>
        <source>General page properties</source>
        <translation>Page properties</translation>
    </message>
    <message>
        <source>Size of element</source>
        <translation>Size</translation>
    </message>
</context>
</TS>
