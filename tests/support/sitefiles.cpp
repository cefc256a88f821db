/*
 * Builds the XML of pages and of the project file as UTF-8 bytes and writes them out as a site.
 * currentProjectText() is projectText() with the version elements put before the caller's own, and
 * writeCurrentSite() joins both kinds of text with the files on disk. No state is kept between
 * calls.
 */
#include "support/sitefiles.h"

#include "support/testfiles.h"

#include <QDir>

namespace SiteFiles {

namespace {

// Constant: tests may build their texts while their statics are initialised.
const char Declaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";

} // namespace

// The name goes into the attribute as it stands, with no XML escaping.
QByteArray pageText(const QString &virtualName, const QString &more)
{
    if (virtualName.isEmpty() && more.isEmpty())
        return QByteArray(Declaration) + "<web_page/>\n";
    QString text = QLatin1String(Declaration) + QStringLiteral("<web_page>\n");
    if (!virtualName.isEmpty())
        text += QStringLiteral("  <virtual_name val=\"%1\"/>\n").arg(virtualName);
    return (text + more + QStringLiteral("</web_page>\n")).toUtf8();
}

QByteArray projectText(const QString &homePage, const QString &more)
{
    // The home page is filled in before more is appended, so a "%1" inside more stays untouched.
    return (QLatin1String(Declaration)
            + QStringLiteral("<web_project>\n"
                             "  <project_context><home_page><ref val=\"%1\"/></home_page>"
                             "</project_context>\n")
                  .arg(homePage)
            + more + QStringLiteral("</web_project>\n"))
        .toUtf8();
}

QByteArray currentProjectText(const QString &homePage, const QString &more,
                              const QString &application)
{
    return projectText(homePage, QStringLiteral("  <version_global_webpage val=\"4.26\"/>\n"
                                                "  <version_web_engine val=\"40001\"/>\n"
                                                "  <version_application_used val=\"%1\"/>\n")
                                         .arg(application)
                                     + more);
}

QString generalSettings(const QString &settings)
{
    return QStringLiteral("  <general_settings>%1</general_settings>\n").arg(settings);
}

QString writeCurrentSite(const QString &root, const QStringList &pages, const QString &homePage)
{
    // Makes root too where it is missing, and succeeds when the folder is already there.
    if (!QDir().mkpath(root + QStringLiteral("web_pages")))
        return QString();
    for (const QString &page : pages) {
        if (!TestFiles::writeText(root + QStringLiteral("web_pages/") + page, pageText(page)))
            return QString();
    }
    // value(0) gives an empty name for an empty list, where at(0) would assert.
    const QByteArray project = currentProjectText(homePage.isEmpty() ? pages.value(0) : homePage);
    if (!TestFiles::writeText(root + QStringLiteral("web_project.xml"), project))
        return QString();
    return root;
}

} // namespace SiteFiles
