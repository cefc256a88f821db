<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>WebSitePropertiesDlgClass</name>
        <message>
            <source>WebSitePropertiesDlg</source>
            <translation>Site properties</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Languages</translation>
        </message>
        <message>
            <source>Protection</source>
            <translation>Protection</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Advanced</translation>
        </message>
        <message>
            <source>Apache Settings</source>
            <translation>Apache settings</translation>
        </message>
        <message>
            <source>Debug mode</source>
            <translation>Debug mode</translation>
        </message>
        <message>
            <source>toolBar</source>
            <translation>Tool bar</translation>
        </message>
        <message>
            <source>Langue :</source>
            <translation>Language:</translation>
        </message>
        <message>
            <source>default page title</source>
            <translation>Site title</translation>
        </message>
        <message>
            <source>Edit robots txt</source>
            <translation>Edit robots.txt...</translation>
        </message>
        <message>
            <source>Site Map</source>
            <translation>Site map</translation>
        </message>
        <message>
            <source>Automatic site map management</source>
            <translation>Build the site map automatically</translation>
        </message>
        <message>
            <source>Site statistics</source>
            <translation>Site statistics</translation>
        </message>
        <message>
            <source>Paste below your Google analytics code</source>
            <translation>Paste your Google Analytics code below</translation>
        </message>
        <message>
            <source>Default Web site language</source>
            <translation>Language of the site's messages</translation>
        </message>
        <message>
            <source>default lang description</source>
            <translation>The language of the texts that the published site writes itself (messages, buttons, dates) when a page takes no part in the site's languages.</translation>
        </message>
        <message>
            <source>use multilangage</source>
            <translation>Multilingual site</translation>
        </message>
        <message>
            <source>The first language in the list will be the entry point of your website</source>
            <translation>The first language in the list is the entry point of your site.</translation>
        </message>
        <message>
            <source>Pages protection</source>
            <translation>Page protection</translation>
        </message>
        <message>
            <source>Page protection description</source>
            <translation>&amp;Password of the protected pages, which visitors type to see them (every character counts):</translation>
        </message>
        <message>
            <source>block_right_clic</source>
            <translation>Block the right mouse button in the published pages</translation>
        </message>
        <message>
            <source>HTML Code</source>
            <translation>HTML code</translation>
        </message>
        <message>
            <source>Head code description</source>
            <translation>Code added to the head of every page:</translation>
        </message>
        <message>
            <source>Favicon</source>
            <translation>Favicon</translation>
        </message>
        <message>
            <source>Enable screenshot (ascreen.jpg)</source>
            <translation>Site screenshot (ascreen.jpg)</translation>
        </message>
        <message>
            <source>Choose screenshot</source>
            <translation>Choose screenshot...</translation>
        </message>
        <message>
            <source>Manage automatically</source>
            <translation>Make it automatically</translation>
        </message>
        <message>
            <source>Page generation</source>
            <translation>Page generation</translation>
        </message>
        <message>
            <source>Force IE7 rendering with IE9</source>
            <translation>Force IE7 rendering in IE9</translation>
        </message>
        <message>
            <source>Use native UTF8 format encoding</source>
            <translation>Write characters as native UTF-8</translation>
        </message>
        <message>
            <source>Page filename prefixe</source>
            <translation>Prefix of the page file names</translation>
        </message>
        <message>
            <source>Advanced apache servers settings</source>
            <translation>Apache server files</translation>
        </message>
        <message>
            <source>Edit htaccess</source>
            <translation>Edit .htaccess...</translation>
        </message>
        <message>
            <source>Edit htpassword</source>
            <translation>Edit .htpassword...</translation>
        </message>
        <message>
            <source>Debug settings</source>
            <translation>Debug settings</translation>
        </message>
        <message>
            <source>Disable the html code</source>
            <translation>Leave out the custom HTML code</translation>
        </message>
    </context>
    <context>
        <name>WebSitePropertiesDlg</name>
        <message>
            <source>An analytics code is "UA-" followed by digits and hyphens.</source>
            <translation>An analytics code is "UA-" followed by digits and hyphens.</translation>
        </message>
        <message>
            <source>A password takes any character but a tab, a line break or another control character.</source>
            <translation>A password takes any character but a tab, a line break or another control character.</translation>
        </message>
        <message>
            <source>No page prefix</source>
            <translation>No page prefix</translation>
        </message>
        <message>
            <source>ZU prefix (zu_)</source>
            <translation>Prefix zu_</translation>
        </message>
        <message>
            <source>ZU3 prefix</source>
            <translation>Prefix trelm_</translation>
        </message>
        <message>
            <source>default</source>
            <translation>Default</translation>
        </message>
        <message>
            <source>default (first language: %1)</source>
            <translation>Default: the first language (%1)</translation>
        </message>
        <message>
            <source>Choose images to open</source>
            <translation>Choose the screenshot image</translation>
        </message>
        <message>
            <source>Warning, this option can degrade IE8 rendering use it only if need</source>
            <translation>Warning: this option can degrade the rendering in IE8. Use it only when needed.</translation>
        </message>
        <message>
            <source>The screenshot cannot be saved as %1.</source>
            <translation>The screenshot cannot be saved as %1.</translation>
        </message>
    </context>
    <context>
        <name>SitePropertiesActions</name>
        <message>
            <source>menu_Site properties</source>
            <translation>Site properties...</translation>
        </message>
        <message>
            <source>toolbar_Site properties</source>
            <translation>Site</translation>
        </message>
        <message>
            <source>tooltip_Site properties</source>
            <translation>Edit the properties of the site</translation>
        </message>
    </context>
</TS>
