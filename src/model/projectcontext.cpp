/*
 * Derives the site's folders from the root by joining strings, and hands the home page's changes
 * and its XML mapping to m_homePage. Paths are built anew at each call, so a new root counts from
 * the next one. Each ends with "/", ready for a file name.
 */
#include "model/projectcontext.h"

QString ProjectContext::pagesFolder() const
{
    return m_rootFolder + QStringLiteral("web_pages/");
}

QString ProjectContext::imagesFolder() const
{
    // Root "/s/" gives "/s/resources/images/", while "/s" would give "/sresources/images/": no
    // separator is added here.
    return m_rootFolder + QStringLiteral("resources/") + QStringLiteral("images/");
}

QString ProjectContext::trelmaticFilesFolder() const
{
    return m_rootFolder + QStringLiteral("resources/") + QStringLiteral("trelmatic_files/");
}

QString ProjectContext::previewFolder() const
{
    return m_rootFolder + QStringLiteral("$preview/");
}

QString ProjectContext::distantFolder() const
{
    return m_rootFolder + QStringLiteral("$distant/");
}

QString ProjectContext::synchroFolder() const
{
    return m_rootFolder + QStringLiteral("$synchro/");
}

void ProjectContext::setHomePage(const QString &pageName)
{
    m_homePage.setPageName(pageName);
    m_homePage.commitModification();
}

void ProjectContext::touchHomePage()
{
    // The page name stays as it is, so the modified flag is set explicitly, before the commit.
    m_homePage.setModified(true);
    m_homePage.commitModification();
}

void ProjectContext::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("home_page"), &m_homePage);
}
