/*
 * Derives the folders of a site from one root text, keeps the reference to its home page and tells
 * whether a path belongs to the site. Paths are joined anew at each call, so a changed root shows
 * in the next result. With the root "/s/", imagesFolder() gives "/s/resources/images/"; without
 * the final "/" it would give "/sresources/images/".
 */
#include "model/site/projectcontext.h"

#include "core/foundation/containedfile.h"
#include "core/serialization/xmlmappingcontext.h"

ProjectContext::ProjectContext() = default;

ProjectContext::~ProjectContext() = default;

QString ProjectContext::elementName() const
{
    return QStringLiteral("project_context");
}

// Serves reading and writing alike. Writing clears the published id in the live object too, not
// just in the stored text.
void ProjectContext::xmlSerialize(XmlMappingContext *ctx)
{
    // The home page is never stored as published: a site read back
    // publishes it again.
    if (ctx->isWriting())
        m_homePage.setPublishedId(QString());
    mapObject(ctx, QStringLiteral("home_page"), &m_homePage);
}

void ProjectContext::setHomePage(const QString &name)
{
    // The whole reference is replaced, so nothing recorded about the former home page passes to
    // the new one.
    m_homePage = PageReference(name);
    touchHomePage();
}

void ProjectContext::touchHomePage()
{
    m_homePage.setModified(true);
    m_homePage.commitModification();
}

QString ProjectContext::resourcesFolder() const
{
    return m_rootFolder + QStringLiteral("resources/");
}

QString ProjectContext::imagesFolder() const
{
    return resourcesFolder() + QStringLiteral("images/");
}

QString ProjectContext::trelmaticFilesFolder() const
{
    return resourcesFolder() + QStringLiteral("trelmatic_files/");
}

QString ProjectContext::pagesFolder() const
{
    return m_rootFolder + QStringLiteral("web_pages/");
}

QString ProjectContext::snapsFolder() const
{
    return pagesFolder() + QStringLiteral("snaps/");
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

QString ProjectContext::cacheFolder() const
{
    return m_rootFolder + QStringLiteral("$cache/");
}

QString ProjectContext::screenshotFolder() const
{
    return m_rootFolder + QStringLiteral("snapshot/");
}

QString ProjectContext::screenshotPath() const
{
    return m_rootFolder + QStringLiteral("screenshot/ascreen.jpg");
}

bool ProjectContext::isSiteFile(const QString &path) const
{
    // With no root set the answer is false before the path is looked at.
    return !m_rootFolder.isEmpty() && ContainedFile::liesInside(m_rootFolder, path);
}
