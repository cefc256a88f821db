#include "model/site/platformscripts.h"

namespace {

std::vector<PlatformScripts::Group> makeGroups()
{
    std::vector<PlatformScripts::Group> groups;
    const auto add = [&groups](const char *name, bool always, const QStringList &files,
                               const QStringList &headFiles, const QStringList &needs) {
        PlatformScripts::Group group;
        group.name = QLatin1String(name);
        group.always = always;
        group.files = files;
        group.headFiles = headFiles;
        group.needs = needs;
        groups.push_back(group);
    };
    add("DIALOG", false, {QStringLiteral("quillora_dialog.js")},
        {QStringLiteral("quillora_dialog.js")}, {});
    // The blog keeps its posts through the site's PHP, and its owner
    // tends them in the administration pages.
    add("BLOG", false, {QStringLiteral("zu_blog/")}, {QStringLiteral("zu_blog/quillora_blog.js")},
        {QStringLiteral("DIALOG"), QStringLiteral("CRITICAL_PHP"), QStringLiteral("ADMIN")});
    add("MOUSEWHEEL", true, {}, {QStringLiteral("jquery.mousewheel.js")}, {});
    add("FANCYBOX", false, {QStringLiteral("zu_fancybox/")},
        {QStringLiteral("zu_fancybox/jquery.fancybox-1.3.4.css"),
         QStringLiteral("zu_fancybox/jquery.easing-1.3.pack.js"),
         QStringLiteral("zu_fancybox/jquery.fancybox-1.3.4.js")},
        {});
    add("SITE_STYLE", true, {}, {QStringLiteral("quillora.css")}, {});
    groups.back().oldExplorerStyleSheets = QStringList{QStringLiteral("quillora_ie.css")};
    groups.back().siteStyle = true;
    add("TOOLS", true, {}, {QStringLiteral("quillora_tools.js")}, {});
    add("ADMIN", false, {QStringLiteral("zu-admin/")}, {}, {});
    // The PHP helpers' files, which depend on one another, are chosen by
    // LibrariesResource::excludedPrefixes().
    add("CRITICAL_PHP", false, {}, {}, {QStringLiteral("COMMON_PHP")});
    add("COMMON_PHP", false, {}, {}, {});
    add("PRIVATE_PHP", false, {}, {}, {});
    return groups;
}

} // namespace

const std::vector<PlatformScripts::Group> &PlatformScripts::groups()
{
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
