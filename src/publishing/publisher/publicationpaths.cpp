#include "publishing/publisher/publicationpaths.h"

#include "core/foundation/containedpath.h"
#include "model/output/projectgeneration.h"
#include "model/publication/publisherinformations.h"
#include "model/settings/applicationsettings.h"
#include "model/site/webproject.h"
#include "publishing/vfs/heldpublicationfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

QString leafOf(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

PublicationPaths::PublicationPaths(const PublisherInformations *info,
                                   const ProjectGeneration *generator, TransportKind kind)
    : m_info(info)
    , m_generator(generator)
    , m_kind(kind)
{
}

QString PublicationPaths::publishedName(const QString &name) const
{
    // A folder publication is a copy of the site to serve or to upload as
    // it stands: it holds the names a server reads, as a server does. Only
    // the preview keeps the output folder's names, which no server runs.
    const bool renames = m_info && !m_info->Preview;
    QString published = name;
    const QString access = QStringLiteral("_.htaccess");
    const QString hidden = QStringLiteral("_.ht");
    const QString shopConfig = QStringLiteral("_.config.php");
    if (name.contains(access)) {
        if (renames)
            published.replace(access, access.mid(1));
    } else if (name.startsWith(hidden)) {
        if (renames)
            published.replace(hidden, hidden.mid(1));
    } else if (leafOf(name) == shopConfig) {
        if (renames)
            published.replace(shopConfig, shopConfig.mid(1));
    }
    return published;
}

ContainedFile::Folder PublicationPaths::sourceFolder(const QString &name) const
{
    return name.contains(ApplicationSettings::generatedFilesFolderName() + QLatin1Char('/'))
               ? m_generator->siteBound()
               : m_generator->outputBound();
}

QString PublicationPaths::sourcePath(const QString &name) const
{
    if (!m_info)
        return name;
    if (name.contains(ApplicationSettings::generatedFilesFolderName() + QLatin1Char('/'))) {
        const QString folder = m_info->mProject
                                   ? m_info->mProject->projectContext().trelmaticFilesFolder()
                                   : QString();
        return ContainedPath::join(folder, leafOf(name));
    }
    return ContainedPath::join(m_info->WorkPath, name);
}

QString PublicationPaths::targetPath(const QString &name, const QString &root,
                                     TransportKind kind) const
{
    const QString target = ContainedPath::join(root, publishedName(name));
    if (name != QLatin1String("_.config.php"))
        return target;
    const QString base =
        kind == TransportKind::LocalFolder ? root : m_info->mWebSpace.publicationRootPath();
    const QString shop = m_info->mProject ? m_info->mProject->shopInstallName() : QString();
    // The shop's folder is a name the project stores: one that would lead
    // out of the publication's root gives no target.
    if (!shop.isEmpty() && !ContainedPath::isPlainStoredName(shop))
        return QString();
    // An empty remote folder is the login's: the path stays relative.
    QStringList parts{base, shop, QStringLiteral("zu"), leafOf(target)};
    parts.removeAll(QString());
    const QString joined = parts.join(QLatin1Char('/'));
    // A local folder's ".." stays for the system to follow, as in every
    // other target below it ("sites/../www", sites a link).
    return kind == TransportKind::LocalFolder ? HeldPublicationFolder::tidied(joined)
                                              : QDir::cleanPath(joined);
}

QString PublicationPaths::remoteRoot() const
{
    // Every server transport takes the remote folder as part of the paths.
    const bool local = m_kind == TransportKind::LocalFolder;
    return (local ? m_info->mWebSpace.localPath() : m_info->mWebSpace.publicationRootPath())
           + m_info->mWebSpaceEntry.sitePath();
}

bool PublicationPaths::siteFolderLeadsOut() const
{
    // The dialog takes plain names only; a record edited by hand may hold
    // any. A ".." that stays inside is left for the system to follow, as
    // in the web space's own folder.
    QString folder = m_info ? m_info->mWebSpaceEntry.sitePath() : QString();
    // Below a web space's folder left empty, the login's, the transports
    // read a first "~" as that folder: what follows it is looked at.
    if (folder == QLatin1String("~") || folder.startsWith(QLatin1String("~/")))
        folder = folder.mid(2);
    if (folder.isEmpty())
        return false;
    const QString clean = QDir::cleanPath(folder);
    return folder.startsWith(QLatin1Char('/')) || folder.contains(QChar(0))
           || clean == QLatin1String("..") || clean.startsWith(QLatin1String("../"));
}

QString PublicationPaths::synchronizationCopyPath() const
{
    if (!m_info || !m_info->mProject)
        return QString();
    const QString folder = m_info->mProject->projectContext().synchroFolder();
    const QString key = m_info->mWebSpaceEntry.sitePath();
    QString name = m_info->mWebSpace.syncFileName(key);
    if (!QFileInfo::exists(folder + name))
        name = m_info->mWebSpace.syncFileNameWithPath(key);
    if (m_kind == TransportKind::LocalFolder)
        name += QLatin1String("_local_");
    return folder + name;
}
