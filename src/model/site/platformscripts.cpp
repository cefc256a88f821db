/*
 * Builds the fixed table of script-library groups and looks groups up in it by name. The table is
 * made on the first call of groups() and shared by later callers, who see it through const
 * references and pointers. The order of the add() calls becomes the order of the table, so moving
 * a call changes what a page's head reads first.
 */
#include "model/site/platformscripts.h"

namespace {

std::vector<PlatformScripts::Group> makeGroups()
{
    std::vector<PlatformScripts::Group> groups;
    // Flags that add() does not take keep their defaults and are set through groups.back() right
    // after the call. Another add() slipped in between would put the flag on the wrong group.
    const auto add = [&groups](ScriptGroupName name, bool always, const QStringList &files,
                               const QStringList &headFiles,
                               const QList<ScriptGroupName> &needs) {
        PlatformScripts::Group group;
        group.name = name.toString();
        group.always = always;
        group.files = files;
        group.headFiles = headFiles;
        group.needs = ScriptGroupName::toStrings(needs);
        groups.push_back(group);
    };
    add(PlatformScripts::Dialog, false, {QStringLiteral("quillora_dialog.js")},
        {QStringLiteral("quillora_dialog.js")}, {});
    // The blog keeps its posts through the site's PHP, and its owner
    // tends them in the administration pages.
    add(PlatformScripts::Blog, false, {QStringLiteral("zu_blog/")},
        {QStringLiteral("zu_blog/quillora_blog.js")},
        {PlatformScripts::Dialog, PlatformScripts::CriticalPhp, PlatformScripts::Admin});
    add(PlatformScripts::MouseWheel, true, {}, {QStringLiteral("jquery.mousewheel.js")}, {});
    add(PlatformScripts::FancyBox, false, {QStringLiteral("zu_fancybox/")},
        {QStringLiteral("zu_fancybox/jquery.fancybox-1.3.4.css"),
         QStringLiteral("zu_fancybox/jquery.easing-1.3.pack.js"),
         QStringLiteral("zu_fancybox/jquery.fancybox-1.3.4.js")},
        {});
    groups.back().styleSheetsWait = true;
    add(PlatformScripts::SiteStyle, true, {}, {QStringLiteral("quillora.css")}, {});
    groups.back().oldExplorerStyleSheets = QStringList{QStringLiteral("quillora_ie.css")};
    groups.back().siteStyle = true;
    add(PlatformScripts::Tools, true, {}, {QStringLiteral("quillora_tools.js")}, {});
    add(PlatformScripts::Admin, false, {QStringLiteral("zu-admin/")}, {}, {});
    // The PHP helpers' files, which depend on one another, are chosen by
    // LibrariesResource::excludedPrefixes().
    add(PlatformScripts::CriticalPhp, false, {}, {}, {PlatformScripts::CommonPhp});
    // The blog's own needs do not name this group: it is reached through CriticalPhp, so needs
    // have to be followed from group to group.
    add(PlatformScripts::CommonPhp, false, {}, {}, {});
    add(PlatformScripts::PrivatePhp, false, {}, {}, {});
    return groups;
}

} // namespace

const std::vector<PlatformScripts::Group> &PlatformScripts::groups()
{
    // Built once, even when several threads come first together, and const from then on, so
    // pointers given out by group() stay valid.
    static const std::vector<Group> groups = makeGroups();
    return groups;
}

const PlatformScripts::Group *PlatformScripts::group(const QString &name)
{
    for (const Group &group : groups()) {
        if (group.name == name)
            return &group;
    }
    return nullptr;
}
