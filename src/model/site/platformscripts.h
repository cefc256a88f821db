#pragma once

#include "model/site/scriptgroupname.h"

#include <QString>
#include <QStringList>

#include <vector>

// The script-library groups the site itself brings, beside those of the
// component families (ComponentKinds::ScriptGroup): the dialogs, the blog,
// the lightbox, the administration pages and the site's PHP helpers, and
// the libraries every page reads (the mouse wheel, the site's style, the
// tools). A page's head reads their files in the order of groups(), and a
// family's group takes its place just before or after one of them. Every
// script of theirs may wait for the page's first paint: none is called
// while the page is read.
class PlatformScripts
{
public:
    // The groups, in the head's order: those that read files with the
    // head, then those that only publish files.
    static constexpr ScriptGroupName Dialog{"DIALOG"};
    static constexpr ScriptGroupName Blog{"BLOG"};
    static constexpr ScriptGroupName MouseWheel{"MOUSEWHEEL"};
    static constexpr ScriptGroupName FancyBox{"FANCYBOX"};
    static constexpr ScriptGroupName SiteStyle{"SITE_STYLE"};
    static constexpr ScriptGroupName Tools{"TOOLS"};
    static constexpr ScriptGroupName Admin{"ADMIN"};
    static constexpr ScriptGroupName CriticalPhp{"CRITICAL_PHP"};
    static constexpr ScriptGroupName CommonPhp{"COMMON_PHP"};
    static constexpr ScriptGroupName PrivatePhp{"PRIVATE_PHP"};

    struct Group
    {
        QString name;
        // Read by every page, whether a page records it or not.
        bool always = false;
        // The library files (names, or folder names ending in '/') a site
        // publishes only when one of its pages uses the group.
        QStringList files;
        // What a page using the group reads with its head, in their order.
        QStringList headFiles;
        // The style sheets only Internet Explorer 7 and older read, after
        // the head files.
        QStringList oldExplorerStyleSheets;
        // The site's own style: the families' style sheets follow it,
        // which refine it.
        bool siteStyle = false;
        // Its style sheets style only what its scripts show (the
        // lightbox): on a page whose scripts wait for its first paint they
        // come with the scripts, and hold up no paint.
        bool styleSheetsWait = false;
        // The groups a page using this one needs as well.
        QStringList needs;
    };

    // In the head's order.
    static const std::vector<Group> &groups();
    // Null for a name no platform group has.
    static const Group *group(const QString &name);
    static const Group *group(ScriptGroupName name) { return group(name.toString()); }
};
