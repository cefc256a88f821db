<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>MainWindow</name>
        <message>
            <source>tooltip_choose_web_site</source>
            <translation>Choose the site to edit</translation>
        </message>
    </context>
</TS>
