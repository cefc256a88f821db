/*
 * Writes a site's files, loads them into a project held by value and makes that the program's
 * current site until destruction.
 */
#include "support/openedsite.h"

#include "support/sitefiles.h"
#include "support/testfiles.h"

#include "model/resources/siteglobalsettingsresource.h"

OpenedSite::OpenedSite(const QString &projectMore, const QStringList &pages,
                       const QMap<QString, QByteArray> &files)
    : m_root(m_dir.path() + QStringLiteral("/site/"))
{
    bool written = m_dir.isValid()
                   && TestFiles::writeText(m_root + QStringLiteral("web_project.xml"),
                                           SiteFiles::projectText(pages.value(0), projectMore));
    // After one failed write the others are skipped and the site is not loaded.
    for (const QString &page : pages)
        written = written && TestFiles::writeText(m_root + QStringLiteral("web_pages/") + page,
                                                  SiteFiles::pageText());
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        written = written && TestFiles::writeText(m_root + file.key(), file.value());
    m_open = written && m_project.load(m_root, false);
    // Done even when loading failed, so isOpen() has to be asked first.
    WebProject::setCurrent(&m_project);
}

OpenedSite::~OpenedSite()
{
    // The project is destroyed right after this body, and current() must not point to it then.
    if (WebProject::current() == &m_project)
        WebProject::setCurrent(nullptr);
}

SiteGlobalSettingsResource *OpenedSite::globalSettings()
{
    return dynamic_cast<SiteGlobalSettingsResource *>(m_project.globalSettingsContainer());
}
