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
        <source>%1 could not be made readable by its owner only</source>
        <translation>%1 could not be made readable by its owner only</translation>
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
    <message>
        <source>general_info_build_images</source>
        <translation>Building the images</translation>
    </message>
    <message>
        <source>Site screenshot updated !</source>
        <translation>Site screenshot updated!</translation>
    </message>
    <message>
        <source>Can't update site screenshot (error copy)</source>
        <translation>The site screenshot could not be updated (copy failed)</translation>
    </message>
    <message>
        <source>Web site %1 files + %2 images (size=%3)</source>
        <translation>Web site %1 files + %2 images (size=%3)</translation>
    </message>
    <message>
        <source>Output folder %1 is not the preview or publication folder of a site: nothing removed</source>
        <translation>Output folder %1 is not the preview or publication folder of a site: nothing removed</translation>
    </message>
    <message>
        <source>Folder %1 of the output folder lies deeper than %2 folders: left as it is</source>
        <translation>Folder %1 of the output folder lies deeper than %2 folders: left as it is</translation>
    </message>
</context>
<context>
    <name>SiteMapWriter</name>
    <message>
        <source>No site map: the site has no public address (set one in the publication settings)</source>
        <translation>No site map: the site has no public address (set one in the publication settings)</translation>
    </message>
    <message>
        <source>Site map updated !</source>
        <translation>Site map updated!</translation>
    </message>
</context>
<context>
    <name>UntranslatedSiteTexts</name>
    <message>
        <source>The texts the site writes itself (buttons, messages, the members&apos; prompt, the shop&apos;s and the forms&apos; answers) have no %1 translation: the pages in %1 show them in English. To write them in %1, choose &quot;%2&quot; in the Tools menu.</source>
        <translation>The texts the site writes itself (buttons, messages, the members&apos; prompt, the shop&apos;s and the forms&apos; answers) have no %1 translation: the pages in %1 show them in English. To write them in %1, choose &quot;%2&quot; in the Tools menu.</translation>
    </message>
</context>
<context>
    <name>GenerationFailures</name>
    <message>
        <source>its name is longer than %1 bytes, the most a published file's name may hold</source>
        <translation>its name is longer than %1 bytes, the most a published file's name may hold</translation>
    </message>
    <message>
        <source>a page file that could not be read, kept aside: mend it and give it its name again (without "%1"), or remove it</source>
        <translation>a page file that could not be read, kept aside: mend it and give it its name again (without "%1"), or remove it</translation>
    </message>
</context>
<context>
    <name>ProjectGeneration</name>
    <message>
        <source>cannot read %1</source>
        <translation>cannot read %1</translation>
    </message>
</context>
<context>
    <name>PublishedImageWriter</name>
    <message>
        <source>the picture "%1" could not be read or written as an image</source>
        <translation>the picture "%1" could not be read or written as an image</translation>
    </message>
</context>
</TS>
