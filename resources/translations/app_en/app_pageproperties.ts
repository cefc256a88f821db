<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>WebPagePropertiesDlgClass</name>
        <message>
            <source>WebPagePropertiesDlg</source>
            <translation>Page properties</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>Background</translation>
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
            <source>Multilanguage</source>
            <translation>Languages</translation>
        </message>
        <message>
            <source>toolBar</source>
            <translation>toolBar</translation>
        </message>
        <message>
            <source>Language :</source>
            <translation>Language:</translation>
        </message>
        <message>
            <source>Page name descriptio</source>
            <translation>Name of the published page</translation>
        </message>
        <message>
            <source>Page title</source>
            <translation>Page title</translation>
        </message>
        <message>
            <source>Ignore this page with SEO</source>
            <translation>Leave this page out of the site map</translation>
        </message>
        <message>
            <source>Use template</source>
            <translation>Use a template</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Password</translation>
        </message>
        <message>
            <source>You can protect the acces to this page by ticking the case below. You need to set a password in the menu "Web site" and "Web site Properties".</source>
            <translation>You can protect the access to this page by ticking the box below. Set the password in the menu "Web site", entry "Site properties".</translation>
        </message>
        <message>
            <source>page is protected</source>
            <translation>Page is protected</translation>
        </message>
        <message>
            <source>&lt;b&gt;NOTE&lt;/b&gt;: the published site checks the password on the server (your host needs PHP): the page, and the pictures and files that only protected pages show, reach a visitor only after the right password. Repeated wrong passwords are refused for a while. Keep this password for nothing else.</source>
            <translation>&lt;b&gt;NOTE&lt;/b&gt;: the published site checks the password on the server (your host needs PHP): the page, and the pictures and files that only protected pages show, reach a visitor only after the right password. Repeated wrong passwords are refused for a while. Keep this password for nothing else.</translation>
        </message>
        <message>
            <source>Activate multilangage properties on this page</source>
            <translation>Activate the site's languages on this page</translation>
        </message>
        <message>
            <source>Force another language in place of %1</source>
            <translation>Show another language in place of %1</translation>
        </message>
        <message>
            <source>Code HTML</source>
            <translation>HTML code</translation>
        </message>
        <message>
            <source>Head code description</source>
            <translation>Code added to the page's head:</translation>
        </message>
        <message>
            <source>Under construction gb</source>
            <translation>Under construction</translation>
        </message>
        <message>
            <source>If this page is not finished yet, you can check the box below to set it "Under Construction". This will show a remember note in the top left view.</source>
            <translation>If this page is not finished yet, tick the box below to mark it "Under construction". A reminder then shows at the top left of the page view.</translation>
        </message>
        <message>
            <source>Under construction</source>
            <translation>Under construction</translation>
        </message>
    </context>
    <context>
        <name>WebPagePropertiesDlg</name>
        <message>
            <source>A page's name takes letters A to Z, digits, "_" and "-", at most %1 of them.</source>
            <translation>A page's name takes letters A to Z, digits, "_" and "-", at most %1 of them.</translation>
        </message>
        <message>
            <source>Page name has %1-%2 characters</source>
            <translation>A page name has %1 to %2 characters</translation>
        </message>
        <message>
            <source>you have to choose a template</source>
            <translation>You have to choose a template</translation>
        </message>
        <message>
            <source>Page name %1 already exists</source>
            <translation>Page name %1 already exists</translation>
        </message>
    </context>
    <context>
        <name>WebSitePropertiesDlgClass</name>
        <message>
            <source>TITLE and META TAGS</source>
            <translation>Title and meta tags</translation>
        </message>
        <message>
            <source>description</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>keywords</source>
            <translation>Keywords</translation>
        </message>
        <message>
            <source>Robots Exclusion Protocol</source>
            <translation>Robots exclusion protocol</translation>
        </message>
        <message>
            <source>SEO settings</source>
            <translation>Search engines</translation>
        </message>
    </context>
    <context>
        <name>WebPageStandardBgPropsWidgetClass</name>
        <message>
            <source>title_bg</source>
            <translation>Background</translation>
        </message>
        <message>
            <source>Repeat horizontally</source>
            <translation>Repeat horizontally</translation>
        </message>
        <message>
            <source>Repeat vertically</source>
            <translation>Repeat vertically</translation>
        </message>
        <message>
            <source>Background alignment</source>
            <translation>Background alignment</translation>
        </message>
        <message>
            <source>Static background</source>
            <translation>Static background</translation>
        </message>
        <message>
            <source>workspace_title</source>
            <translation>Page size</translation>
        </message>
        <message>
            <source>label_width</source>
            <translation>Width:</translation>
        </message>
        <message>
            <source>label_height</source>
            <translation>Height:</translation>
        </message>
        <message>
            <source>checkbox_centered</source>
            <translation>Centre the page in the browser window</translation>
        </message>
        <message>
            <source>footer_page_title</source>
            <translation>Footer</translation>
        </message>
        <message>
            <source>decription_footer</source>
            <translation>A template of the site can be shown at the bottom of this page as its footer.</translation>
        </message>
        <message>
            <source>choose_footer_page</source>
            <translation>Choose...</translation>
        </message>
        <message>
            <source>remove_footer_page</source>
            <translation>Remove</translation>
        </message>
    </context>
    <context>
        <name>WebPageStandardBgPropsWidget</name>
        <message>
            <source>A size in pixels, from %1 to %2.</source>
            <translation>A size in pixels, from %1 to %2.</translation>
        </message>
        <message>
            <source>Default bg alignment</source>
            <translation>Default alignment</translation>
        </message>
        <message>
            <source>Screen top left alignment</source>
            <translation>Top left of the window</translation>
        </message>
        <message>
            <source>Centered bg alignment</source>
            <translation>Centred</translation>
        </message>
        <message>
            <source>Size (%1 x %2 = %3) of your bg image &gt; 2 000 000 px can cause troubleshooting under ios devices (iphone/ipad) see doc</source>
            <translation>The background image (%1 x %2 = %3 pixels) is larger than 2 000 000 pixels: iOS devices (iPhone, iPad) may fail to show it.</translation>
        </message>
        <message>
            <source>Static option may cause decrease interface reactivity in ZU and in navigator</source>
            <translation>A static background may slow down the editor and the browser.</translation>
        </message>
    </context>
    <context>
        <name>TemplatePageBgPropertiesWidgetClass</name>
        <message>
            <source>Force the height of the working space (moving elements area)</source>
            <translation>Force the height of the working space (the area where elements can be moved)</translation>
        </message>
    </context>
    <context>
        <name>TemplatePageBgPropertiesWidget</name>
        <message>
            <source>A height in pixels, from %1 to %2.</source>
            <translation>A height in pixels, from %1 to %2.</translation>
        </message>
    </context>
</TS>
