<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>RobotsTxtEditor</name>
        <message>
            <source>Enable robots.txt</source>
            <translation>Enable robots.txt</translation>
        </message>
        <message>
            <source>You can let ZU manage some directives
-Common robots.txt header
-Pages ignored by search engine</source>
            <translation>Quillora can manage some directives for you:
- the common robots.txt header
- the pages kept away from search engines</translation>
        </message>
        <message>
            <source>Manage automatically (recommanded)</source>
            <translation>Manage automatically (recommended)</translation>
        </message>
        <message>
            <source>Extra Robots.txt content</source>
            <translation>Extra robots.txt content</translation>
        </message>
    </context>
</TS>
