<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Toggle View</source>
        <translation>Toggle View</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Zoom Normal</source>
        <translation>Zoom Normal</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Case Sensitive</translation>
    </message>
    <message>
        <source>Previous Topic</source>
        <translation>Previous Topic</translation>
    </message>
    <message>
        <source>Next Topic</source>
        <translation>Next Topic</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Look for:</source>
        <translation>Look for:</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Print Document</translation>
    </message>
    <message>
        <source>No manual is installed</source>
        <translation>No manual is installed</translation>
    </message>
    <message>
        <source>This copy of Quillora has no manual, so the help has no pages to show: the help collection %1 is missing or holds no manual.</source>
        <translation>This copy of Quillora has no manual, so the help has no pages to show: the help collection %1 is missing or holds no manual.</translation>
    </message>
    <message>
        <source>The manual is compiled and installed when the program is built: build the program again, or install a copy that comes with its manual.</source>
        <translation>The manual is compiled and installed when the program is built: build the program again, or install a copy that comes with its manual.</translation>
    </message>
</context>
<context>
    <name>UITopicChooser</name>
    <message>
        <source>Choose Topic</source>
        <translation>Choose Topic</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Choose a topic for %1</source>
        <translation>Choose a topic for %1</translation>
    </message>
</context>
<context>
    <name>TranslationActions</name>
    <message>
        <source>Traductor</source>
        <translation>Interface translations...</translation>
    </message>
    <message>
        <source>Web message traductor</source>
        <translation>Site message translations...</translation>
    </message>
</context>
</TS>
