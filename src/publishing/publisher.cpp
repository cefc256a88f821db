/*
 * Compares the generated site with a stored copy of what the web space held, and turns the
 * difference into removals and transfers with a total weight. localStatus() has to be filled
 * first: prepareRemoteState() checks its identifier against the copy, then planTransfers()
 * compares the two and builds each path with publishedName() and sourcePath(). Nothing here sends
 * a file; saveSynchronizationCopy() writes the published status, which the next run reads back as
 * the remote one. The two static functions need no run and only turn a web space's settings into
 * connection data.
 */
#include "publishing/publisher.h"

#include "app/applicationsettings.h"
#include "app/usersettings.h"
#include "model/webproject.h"
#include "model/webspacedescriptor.h"
#include "publishing/customconnexionsettings.h"
#include "publishing/publisherinformations.h"
#include "publishing/virtualfilesystem.h"
#include "core/filesystemutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

#include <QtGlobal>

namespace {

const QString SchemeSeparator = QStringLiteral("://");

// The server name of a libcurl transport's address, whatever scheme the
// user wrote before it: "ftp://h", "sftp://h" and "ftp://sftp://h" all give
// "h". A folder after the name is left to VFSConnectionInfo::setHost.
QString libcurlServerAddress(QString address)
{
    const QString ftpScheme = QStringLiteral("ftp://");
    const int ftp = address.indexOf(ftpScheme);
    if (ftp >= 0)
        address = address.mid(ftp + ftpScheme.size());
    // A custom host is stored as "ftp://" followed by what the user typed,
    // which may carry a scheme of its own.
    const int scheme = address.indexOf(SchemeSeparator);
    if (scheme >= 0)
        address = address.mid(scheme + SchemeSeparator.size());
    return address;
}

// Without a slash lastIndexOf() gives -1, so mid(0) returns the whole name; "zu/a.php" gives
// "a.php".
QString fileNameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

// Without a record no transport is made, synchronizationCopyPath() is empty and planTransfers()
// returns false.
Publisher::Publisher(QObject *parent, PublisherInformations *info)
    : QObject(parent)
    , info(info)
{
    if (!info)
        return;
    // A local publication takes code 0 whatever connection kind the web space has stored.
    const int code = info->mWebSpace.isLocalPublication() ? 0 : info->mWebSpace.connectionKind();
    m_transport = VirtualFileSystem::create(code, this);
}

QString Publisher::synchronizationCopyPath() const
{
    if (!info || !info->mProject)
        return QString();
    // Folder and name are joined without a separator, so the folder has to end with one.
    const QString folder = info->mProject->projectContext().synchroFolder();
    const QString key = info->mWebSpaceEntry.sitePath();
    // A copy that exists under the first name goes on being used; the second name is the fallback.
    QString name = info->mWebSpace.syncFileName(key);
    if (!QFileInfo::exists(folder + name))
        name = info->mWebSpace.syncFileNameWithPath(key);
    if (m_transport && m_transport->kind() == 0)
        name += QLatin1String("_local_");
    return folder + name;
}

bool Publisher::prepareRemoteState()
{
    const QString path = synchronizationCopyPath();
    FileSystemUtil::createPathForFile(path);
    QByteArray content;
    // A copy that is missing or can't be opened is no error: both statuses are then read from
    // empty content.
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        content = file.readAll();
    m_remoteStatus.readFromData(content);
    // The copy's record is carried on only when both identifiers agree. Otherwise the published
    // status starts from empty data under the local identifier, while m_remoteStatus keeps the
    // copy's content for the comparison.
    if (m_remoteStatus.idModificationProject() == m_localStatus.idModificationProject()) {
        m_publishedStatus.readFromData(content);
    } else {
        m_publishedStatus.readFromData(QByteArray());
        m_publishedStatus.setIdModificationProject(m_localStatus.idModificationProject());
    }
    m_publishedStatus.setAllSeen(true);
    return planTransfers();
}

// False means nothing to do or no record, and leaves the lists and the weight as they were, so
// they describe this plan only after true.
bool Publisher::planTransfers()
{
    if (!info)
        return false;
    SynchroDifference difference = m_localStatus.compareWith(m_remoteStatus);
    if (!info->Preview) {
        // Page templates are rendered for the preview only.
        static const QRegularExpression templateRendering(
            QRegularExpression::anchoredPattern(QStringLiteral(".*\\.wtml.*\\.html")));
        // "page.wtml.fr.html" is dropped here, "page.html" stays. Only the sending side is
        // filtered, and before the emptiness test below, so a run whose sole changes are such
        // files has nothing to do.
        difference.toSend.erase(std::remove_if(difference.toSend.begin(), difference.toSend.end(),
                                               [](const SynchroElement &element) {
                                                   return templateRendering.match(element.name())
                                                       .hasMatch();
                                               }),
                                difference.toSend.end());
    }
    if (difference.toSend.isEmpty() && difference.toRemove.isEmpty())
        return false;
    m_elementsToSend = difference.toSend;

    // -1 stands for no transport. Only kinds 0 and 2 put a base before the site path: with
    // "/srv/www/" and "shop/", kind 0 gives "/srv/www/shop/", while kind 3 gives "shop/".
    const int kind = m_transport ? m_transport->kind() : -1;
    QString root;
    if (kind == 0)
        root = info->mWebSpace.localPath();
    else if (kind == 2)
        root = info->mWebSpace.publicationRootPath();
    root += info->mWebSpaceEntry.sitePath();
    info->mDestinationCompletePath = root;

    // The weight is summed anew for each plan: two removals and one file of 500 bytes make 2500.
    m_bytesToSend = 0;
    m_removals.clear();
    for (const QString &name : qAsConst(difference.toRemove)) {
        SynchroElement removal(name, name);
        const QString target = root + publishedName(name);
        removal.setLocalPath(target);
        removal.setRemotePath(target);
        m_removals.append(removal);
        m_bytesToSend += 1000;
    }

    m_transfers.clear();
    // Each element is taken by value because its size and paths are filled in here;
    // m_elementsToSend keeps the elements as compared.
    for (SynchroElement element : qAsConst(m_elementsToSend)) {
        const QString local = sourcePath(element.name());
        QString target = root + publishedName(element.name());
        if (element.name() == QLatin1String("_.config.php")) {
            // The shop's configuration file goes into the shop's "zu" folder instead of its place
            // below root. Base "/www/" and shop "s1" give "/www/s1/zu/.config.php" once renamed;
            // cleanPath() removes the doubled slash, also the one an empty shop name leaves.
            const QString base = kind == 0 ? root : info->mWebSpace.publicationRootPath();
            const QString shop = info->mProject ? info->mProject->shopInstallName() : QString();
            target = QDir::cleanPath(QStringList{base, shop, QStringLiteral("zu"),
                                                 fileNameOf(target)}
                                         .join(QLatin1Char('/')));
        }
        const QFileInfo localFile(local);
        // A source that doesn't exist weighs nothing but stays in the list.
        const qint64 size = localFile.exists() ? localFile.size() : 0;
        element.setSize(size);
        m_bytesToSend += size;
        element.setLocalPath(local);
        element.setRemotePath(target);
        m_transfers.append(element);
    }
    // A stable sort keeps elements that compare equal in the order of the comparison.
    std::stable_sort(m_transfers.begin(), m_transfers.end(), SynchroElement::transferLessThan);
    return true;
}

bool Publisher::saveSynchronizationCopy()
{
    const QString path = synchronizationCopyPath();
    FileSystemUtil::createPathForFile(path);
    return m_publishedStatus.writeToFile(path);
}

QString Publisher::publishedName(const QString &name) const
{
    // A web space publishing into a local folder is reached without a server.
    const int code = !info || info->mWebSpace.isLocalPublication()
        ? 0
        : info->mWebSpace.connectionKind();
    // A preview and a local publication keep the underscore names; only kinds 2 and 3 rename.
    const bool renames = info && !info->Preview && (code == 2 || code == 3);
    QString published = name;
    const QString access = QStringLiteral("_.htaccess");
    const QString hidden = QStringLiteral("_.ht");
    const QString shopConfig = QStringLiteral("_.config.php");
    // The access file is matched anywhere in the path, so "blog/_.htaccess" becomes
    // "blog/.htaccess". mid(1) drops just the underscore.
    if (name.contains(access)) {
        if (renames)
            published.replace(access, access.mid(1));
    } else if (name.startsWith(hidden)) {
        if (renames)
            published.replace(hidden, hidden.mid(1));
    } else if (fileNameOf(name) == shopConfig) {
        if (renames)
            published.replace(shopConfig, shopConfig.mid(1));
    }
    return published;
}

QString Publisher::sourcePath(const QString &name) const
{
    if (!info)
        return name;
    // Only the file name is kept from such a path, so the project's folder is read as flat.
    if (name.contains(ApplicationSettings::generatedFilesFolderName() + QLatin1Char('/'))) {
        const QString folder =
            info->mProject ? info->mProject->projectContext().trelmaticFilesFolder() : QString();
        return folder + fileNameOf(name);
    }
    return info->WorkPath + name;
}

VFSConnectionInfo Publisher::connectionInfoFromSite(const WebSpaceDescriptor &descriptor)
{
    VFSConnectionInfo info{QString(), QString()};
    switch (descriptor.connectionKind()) {
    case 0:
        info.setPath(descriptor.internetAddressRoot());
        break;
    case 2:
    case 3: {
        QString address = descriptor.publicationServerUrl();
        // Only kind 3 has its scheme stripped; kind 2 passes the server URL on as stored.
        if (descriptor.connectionKind() == 3)
            address = libcurlServerAddress(address);
        info.setProtocol(descriptor.vfsProtocol());
        info.setLogin(descriptor.ftpLogin());
        info.setPassword(descriptor.ftpPassword());
        info.setHost(address, static_cast<quint16>(descriptor.ftpConfig().port()));
        info.setPath(descriptor.publicationRootPath());
        info.setPassiveMode(descriptor.ftpConfig().isPassive());
        break;
    }
    default:
        break;
    }
    // This comes after the switch so that it also covers an unknown kind, which gets "/" and no
    // server.
    if (info.path.isEmpty())
        info.setPath(QStringLiteral("/"));
    return info;
}

VFSConnectionInfo Publisher::connectionInfoFromSettings(const CustomConnexionSettings &settings,
                                                        const QString &name)
{
    WebSpaceDescriptor descriptor;
    // Returning before connectionInfoFromSite() leaves the path empty, which tells this failure
    // from a loaded descriptor, whose path is at least "/".
    if (!descriptor.load(name, settings)) {
        qWarning("can't read customsettings");
        return VFSConnectionInfo(QString(), QString());
    }
    VFSConnectionInfo info = connectionInfoFromSite(descriptor);
    // Without a web space there is no record of its servers' keys: SFTP is
    // then refused rather than trusting a file shared with others.
    if (!name.isEmpty())
        info.setKnownHostsFile(UserSettings::folderPath(name) + QStringLiteral("known_hosts"));
    return info;
}
