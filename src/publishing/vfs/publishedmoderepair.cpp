#include "publishing/vfs/publishedmoderepair.h"

#include "publishing/vfs/virtualfilesystem.h"

#include <QMap>
#include <QSet>

namespace {

// The entry's own name, without its folder and a folder's "/".
QString lastName(QString name)
{
    if (name.endsWith(QLatin1Char('/')))
        name.chop(1);
    return name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
}

bool unreadable(const VirtualFile &entry)
{
    const int mode = entry.permissions();
    if (mode < 0 || entry.isSymLink())
        return false;
    const int needed = entry.isDir() ? 0005 : 0004;
    return (mode & needed) != needed;
}

} // namespace

PublishedModeRepair::PublishedModeRepair(VirtualFileSystem &transport)
    : m_transport(transport)
{
}

bool PublishedModeRepair::repair(const QString &root, const QStringList &names)
{
    m_repaired.clear();
    // Each folder below the root ("a/b/", the root "") with the names it
    // holds that the publication made: files, and the folders on their way.
    QMap<QString, QSet<QString>> held;
    for (const QString &name : names) {
        const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        QString folder;
        for (int i = 0; i < parts.size(); ++i) {
            const bool last = i == parts.size() - 1;
            held[folder].insert(last ? parts.at(i) : parts.at(i) + QLatin1Char('/'));
            if (!last)
                folder += parts.at(i) + QLatin1Char('/');
        }
    }
    for (auto folder = held.cbegin(); folder != held.cend(); ++folder) {
        const QString path = root + folder.key();
        // An empty path would answer the last listing again.
        const VirtualFileList entries = m_transport.list(path.isEmpty() ? QStringLiteral("./")
                                                                         : path);
        if (m_transport.isAborted() || m_transport.hasConnectionError())
            return false;
        for (const VirtualFile &entry : entries) {
            const QString name = lastName(entry.name()) + (entry.isDir() ? QStringLiteral("/")
                                                                         : QString());
            if (!folder.value().contains(name) || !unreadable(entry))
                continue;
            if (!m_transport.setPublishedMode(path + name))
                return false;
            m_repaired.append(path + name);
        }
    }
    return true;
}
