#include "model/site/projectcontext.h"

#include "core/serialization/xmlmappingcontext.h"

#include <QDir>
#include <QFileInfo>

ProjectContext::ProjectContext() = default;

ProjectContext::~ProjectContext() = default;

QString ProjectContext::elementName() const
{
    return QStringLiteral("project_context");
}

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

bool ProjectContext::isSiteFile(const QString &path) const
{
    if (m_rootFolder.isEmpty() || path.isEmpty())
        return false;
    const QString root = QFileInfo(m_rootFolder).canonicalFilePath();
    if (root.isEmpty())
        return false;
    const auto inside = [&root](const QString &resolved) {
        return !resolved.isEmpty()
               && (resolved == root || resolved.startsWith(root + QLatin1Char('/'))
                   || root == QLatin1String("/"));
    };

    // ".." would be read through the links along the path, not as written.
    if (path.split(QLatin1Char('/')).contains(QLatin1String("..")))
        return false;
    const QFileInfo info(path);
    if (info.isSymLink())
        return false;
    if (info.exists())
        return info.isFile() && inside(info.canonicalFilePath());

    // A file still to be made: what lies between it and the nearest
    // existing folder is made as written, so it must not climb out.
    // The root folder itself may be a link to where the site lies.
    const QString rootPath = QDir::cleanPath(QFileInfo(m_rootFolder).absoluteFilePath());
    QString folder = info.absolutePath();
    while (true) {
        const QFileInfo folderInfo(folder);
        if (QDir::cleanPath(folder) == rootPath)
            return true;
        if (folderInfo.isSymLink() || folderInfo.exists())
            return !folderInfo.isSymLink() && folderInfo.isDir()
                   && inside(folderInfo.canonicalFilePath());
        const int slash = folder.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0)
            return false;
        folder.truncate(slash);
    }
}
