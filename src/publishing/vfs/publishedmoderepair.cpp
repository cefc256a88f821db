#include "publishing/vfs/publishedmoderepair.h"

#include "publishing/vfs/virtualfilesystem.h"

namespace {

// The entry's own name, without its folder and a folder's "/".
QString lastName(QString name)
{
    if (name.endsWith(QLatin1Char('/')))
        name.chop(1);
    return name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
}

// The modes a server whose umask is 077 gives what it makes: the owner's
// deliberate choices (0640, 0711, 0750) are not among them.
bool leftOwnerOnly(const VirtualFile &entry)
{
    const int mode = entry.permissions();
    if (mode < 0 || entry.isSymLink())
        return false;
    return (mode & 0777) == (entry.isDir() ? 0700 : 0600);
}

} // namespace

PublishedModeRepair::PublishedModeRepair(VirtualFileSystem &transport)
    : m_transport(transport)
{
}

void PublishedModeRepair::setSentInto(const QStringList &folders)
{
    m_sentInto = folders;
}

bool PublishedModeRepair::repair(const QString &root, const QStringList &names)
{
    m_repaired.clear();
    m_unreadable.clear();
    m_refusal.clear();
    m_closedLinks.clear();
    m_modesRefused = false;
    m_unreached.clear();
    m_held.clear();
    for (const QString &name : names) {
        const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        QString folder;
        for (int i = 0; i < parts.size(); ++i) {
            const bool last = i == parts.size() - 1;
            m_held[folder].insert(last ? parts.at(i) : parts.at(i) + QLatin1Char('/'));
            if (!last)
                folder += parts.at(i) + QLatin1Char('/');
        }
    }
    QStringList first = m_held.keys();
    QStringList others;
    if (!m_sentInto.isEmpty() && m_transport.serverGivesPublishedModes()) {
        first.clear();
        for (const QString &folder : m_held.keys())
            (m_sentInto.contains(folder) ? first : others).append(folder);
    }
    if (!repairFolders(root, first))
        return false;
    if (m_repaired.isEmpty() && m_unreadable.isEmpty())
        return true;
    return repairFolders(root, others);
}

bool PublishedModeRepair::repairFolders(const QString &root, const QStringList &folders)
{
    for (const QString &folder : folders) {
        const QString path = root + folder;
        m_transport.clearError();
        // An empty path would answer the last listing again.
        const VirtualFileList entries = m_transport.list(path.isEmpty() ? QStringLiteral("./")
                                                                         : path);
        if (m_transport.isAborted() || m_transport.hasConnectionError())
            return false;
        if (m_transport.errorCode() > 0) {
            m_unreached.insert(path.isEmpty() ? QStringLiteral("./") : path,
                               m_transport.errorString());
            continue;
        }
        const QSet<QString> held = m_held.value(folder);
        for (const VirtualFile &entry : entries) {
            const QString name = lastName(entry.name()) + (entry.isDir() ? QStringLiteral("/")
                                                                         : QString());
            if (!held.contains(name))
                continue;
            if (entry.isSymLink() && entry.isDir()) {
                const int mode = m_transport.followedMode(path + name);
                if (mode >= 0 && (mode & 0001) == 0)
                    m_closedLinks.append(path + name);
                continue;
            }
            if (!leftOwnerOnly(entry))
                continue;
            if (m_modesRefused) {
                m_unreadable.append(path + name);
                continue;
            }
            if (m_transport.setPublishedMode(path + name)) {
                m_repaired.append(path + name);
                continue;
            }
            if (m_transport.isAborted() || m_transport.hasConnectionError())
                return false;
            m_modesRefused = true;
            m_refusal = m_transport.errorString();
            m_unreadable.append(path + name);
        }
    }
    return true;
}
