<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>TrelmModuleFlash</name>
        <message>
            <source>Flash properties</source>
            <translation>Flash properties</translation>
        </message>
    </context>
    <context>
        <name>inspect_flash_generalClass</name>
        <message>
            <source>inspect_flash_generalClass</source>
            <translation>Flash movie</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Title</translation>
        </message>
    </context>
    <context>
        <name>InspectorFlash_variables</name>
        <message>
            <source>inspect_flash_generalClass</source>
            <translation>Flash variables</translation>
        </message>
        <message>
            <source>Permit fullscreen mode</source>
            <translation>Allow full screen</translation>
        </message>
        <message>
            <source>Optionnal flash variables</source>
            <translation>Optional Flash variables</translation>
        </message>
    </context>
    <context>
        <name>UIFlashVariablesEditor</name>
        <message>
            <source>UIFlashVariablesEditor</source>
            <translation>Flash variables</translation>
        </message>
        <message>
            <source>Edit variables...</source>
            <translation>Edit variables…</translation>
        </message>
        <message>
            <source>Add a new variable</source>
            <translation>Add a new variable</translation>
        </message>
        <message>
            <source>Remove the current variable</source>
            <translation>Remove the current variable</translation>
        </message>
        <message>
            <source>Reset all variables to default</source>
            <translation>Reset all variables to default</translation>
        </message>
        <message>
            <source>Reset all variables to their default values</source>
            <translation>Reset all variables to their default values</translation>
        </message>
    </context>
    <context>
        <name>FlashVariablesModel</name>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Value</translation>
        </message>
        <message>
            <source>This variable already exists.</source>
            <translation>This variable already exists.</translation>
        </message>
        <message>
            <source>Choose another name.</source>
            <translation>Choose another name.</translation>
        </message>
    </context>
    <context>
        <name>FlashVariablesDelegate</name>
        <message>
            <source>True</source>
            <translation>True</translation>
        </message>
        <message>
            <source>False</source>
            <translation>False</translation>
        </message>
    </context>
    <context>
        <name>TrelmModuleSound</name>
        <message>
            <source>Sound properties</source>
            <translation>Sound properties</translation>
        </message>
    </context>
    <context>
        <name>inspect_sound_generalClass</name>
        <message>
            <source>inspect_sound_generalClass</source>
            <translation>Sound</translation>
        </message>
        <message>
            <source>Play at startup</source>
            <translation>Play when the page opens</translation>
        </message>
        <message>
            <source>Loop play</source>
            <translation>Play in a loop</translation>
        </message>
        <message>
            <source>Default volume</source>
            <translation>Starting volume</translation>
        </message>
    </context>
    <context>
        <name>inspect_sound_designClass</name>
        <message>
            <source>inspect_sound_designClass</source>
            <translation>Player design</translation>
        </message>
        <message>
            <source>Navigation bar apparence</source>
            <translation>Navigation bar</translation>
        </message>
        <message>
            <source>Buttons design</source>
            <translation>Buttons</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Overed</source>
            <translation>Under the mouse</translation>
        </message>
        <message>
            <source>Toolbar</source>
            <translation>Bar</translation>
        </message>
        <message>
            <source>Start gradient</source>
            <translation>Gradient start</translation>
        </message>
        <message>
            <source>End gradient</source>
            <translation>Gradient end</translation>
        </message>
        <message>
            <source>Borders</source>
            <translation>Border</translation>
        </message>
        <message>
            <source>Progress Bar</source>
            <translation>Progress bar</translation>
        </message>
        <message>
            <source>Separator</source>
            <translation>Separator</translation>
        </message>
        <message>
            <source>Display volume control</source>
            <translation>Show the volume control</translation>
        </message>
        <message>
            <source>Display button gradient</source>
            <translation>Shade the buttons</translation>
        </message>
    </context>
    <context>
        <name>TrelmModuleVideo</name>
        <message>
            <source>Video properties</source>
            <translation>Video properties</translation>
        </message>
    </context>
    <context>
        <name>inspect_video_generalClass</name>
        <message>
            <source>inspect_video_generalClass</source>
            <translation>Embedded video</translation>
        </message>
        <message>
            <source>Paste below the code of your video</source>
            <translation>Paste below the video's embed code, its YouTube address or its id</translation>
        </message>
    </context>
    <context>
        <name>TrelmModuleVideoV3</name>
        <message>
            <source>Video properties</source>
            <translation>Video properties</translation>
        </message>
    </context>
    <context>
        <name>inspect_video_generalClassV3</name>
        <message>
            <source>inspect_video_generalClassV3</source>
            <translation>Video player</translation>
        </message>
        <message>
            <source>Play at startup</source>
            <translation>Play when the page opens</translation>
        </message>
        <message>
            <source>Loop play</source>
            <translation>Play in a loop</translation>
        </message>
        <message>
            <source>Default volume</source>
            <translation>Starting volume</translation>
        </message>
        <message>
            <source>Permit fullscreen mode</source>
            <translation>Allow full screen</translation>
        </message>
        <message>
            <source>General</source>
            <translation>General</translation>
        </message>
        <message>
            <source>Customization</source>
            <translation>Player parameters</translation>
        </message>
        <message>
            <source>Flash technology becomes obsolete in many operating system.
We can not guarantee proper operation with Internet Explorer, especially with versions lower than 9 or 64 bits.</source>
            <translation>Flash is no longer played by current browsers: visitors see an empty box in place of a Flash video.</translation>
        </message>
        <message>
            <source>Paste below the code of your video</source>
            <translation>Paste the address or the embedding code of your video below</translation>
        </message>
    </context>
    <context>
        <name>InspectorVideo_generalV3</name>
        <message>
            <source>Online video</source>
            <translation>Online video</translation>
        </message>
        <message>
            <source>Flash video</source>
            <translation>Flash video (FLV)</translation>
        </message>
        <message>
            <source>You can use video parameters</source>
            <translation>The parameters handed to the video player</translation>
        </message>
        <message>
            <source>Documentation</source>
            <translation>Documentation</translation>
        </message>
    </context>
</TS>