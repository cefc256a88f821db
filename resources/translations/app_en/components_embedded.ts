<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>TrelmModuleFrame</name>
        <message>
            <source>Frame properties</source>
            <translation>Frame properties</translation>
        </message>
    </context>
    <context>
        <name>TrelmModuleHtml</name>
        <message>
            <source>Html properties</source>
            <translation>HTML code properties</translation>
        </message>
    </context>
    <context>
        <name>TrelmModuleAnchor</name>
        <message>
            <source>Anchor properties</source>
            <translation>Anchor properties</translation>
        </message>
    </context>
    <context>
        <name>InspectorHtml_general</name>
        <message>
            <source>Add the url of a file in your HTML code</source>
            <translation>Insert the address of one of the site's files into the code</translation>
        </message>
    </context>
    <context>
        <name>inspect_frame_generalClass</name>
        <message>
            <source>inspect_frame_generalClass</source>
            <translation>Frame</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Title</translation>
        </message>
        <message>
            <source>Enable preview</source>
            <translation>Show the page in the editor</translation>
        </message>
    </context>
    <context>
        <name>inspect_html_generalClass</name>
        <message>
            <source>inspect_html_generalClass</source>
            <translation>HTML code</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Title</translation>
        </message>
        <message>
            <source>Enable preview</source>
            <translation>Show the result in the editor</translation>
        </message>
        <message>
            <source>activate code</source>
            <translation>Code switched on</translation>
        </message>
    </context>
    <context>
        <name>inspect_anchor_generalClass</name>
        <message>
            <source>inspect_anchor_generalClass</source>
            <translation>Anchor</translation>
        </message>
        <message>
            <source>Anchor name</source>
            <translation>Anchor name</translation>
        </message>
    </context>
    <context>
        <name>TrelmModuleSearchEngine</name>
        <message>
            <source>SearchEngine properties</source>
            <translation>Site search properties</translation>
        </message>
    </context>
    <context>
        <name>InspectorGoogleMap_general</name>
        <message>
            <source>The map service's answer could not be read.</source>
            <translation>The map service's answer could not be read.</translation>
        </message>
        <message>
            <source>The map service found no place at this address.</source>
            <translation>The map service found no place at this address.</translation>
        </message>
        <message>
            <source>The map service refused the search (%1).</source>
            <translation>The map service refused the search (%1).</translation>
        </message>
        <message>
            <source>no status</source>
            <translation>no status</translation>
        </message>
        <message>
            <source>The map service could not be reached (%1).</source>
            <translation>The map service could not be reached (%1).</translation>
        </message>
        <message>
            <source>The address is kept; type the latitude and longitude of the place below.</source>
            <translation>The address is kept; type the latitude and longitude of the place below.</translation>
        </message>
        <message>
            <source>Searching the address...</source>
            <translation>Searching the address...</translation>
        </message>
    </context>
    <context>
        <name>TrelmModuleGoogleMap</name>
        <message>
            <source>GoogleMap properties</source>
            <translation>Map properties</translation>
        </message>
    </context>
    <context>
        <name>inspect_googlemap_generalClass</name>
        <message>
            <source>inspect_googlemap_generalClass</source>
            <translation>Map</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Apply</translation>
        </message>
        <message>
            <source>Latitude</source>
            <translation>Latitude</translation>
        </message>
        <message>
            <source>Longitude</source>
            <translation>Longitude</translation>
        </message>
    </context>
    <context>
        <name>TrelmModuleTemplateFrame</name>
        <message>
            <source>No dynamic template !</source>
            <translation>No template chosen yet</translation>
        </message>
        <message>
            <source>TemplateFrame properties</source>
            <translation>Template frame properties</translation>
        </message>
    </context>
    <context>
        <name>inspect_TemplateFrame_generalClass</name>
        <message>
            <source>inspect_TemplateFrame_generalClass</source>
            <translation>Template</translation>
        </message>
        <message>
            <source>No template available</source>
            <translation>The site has no template yet</translation>
        </message>
    </context>
    <context>
        <name>inspect_searchengine_generalClass</name>
        <message>
            <source>inspect_searchengine_generalClass</source>
            <translation>Site search</translation>
        </message>
        <message>
            <source>Search Button</source>
            <translation>Search button</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Width</translation>
        </message>
        <message>
            <source>Indexation Settings</source>
            <translation>Indexation settings</translation>
        </message>
    </context>
    <context>
        <name>InspectorAnchor_general</name>
        <message>
            <source>An anchor's name takes letters A to Z, digits, "_" and "-", at most %1 of them.</source>
            <translation>An anchor's name takes letters A to Z, digits, "_" and "-", at most %1 of them.</translation>
        </message>
    </context>
</TS>
