#pragma once

#include "publishing/vfs/vfsconnectioninfo.h"
#include "shop/installer/remotefileentry.h"

#include <QList>
#include <QMetaType>
#include <QString>

// What one transfer to the web space does: the connection, and the entries
// in the order they are carried out.
class RemoteFileState
{
public:
    RemoteFileState();
    virtual ~RemoteFileState() = default;

    // The local folder whose prefix is cut from the local path of an entry
    // without a remote name.
    QString localRoot() const { return m_localRoot; }
    void setLocalRoot(const QString &root) { m_localRoot = root; }
    VFSConnectionInfo connectionInfo() const { return m_connectionInfo; }
    void setConnectionInfo(const VFSConnectionInfo &info) { m_connectionInfo = info; }
    QList<RemoteFileEntry> entries() const { return m_entries; }
    void setEntries(const QList<RemoteFileEntry> &entries) { m_entries = entries; }
    // A copy of the entry at index, which must lie in the list.
    RemoteFileEntry entry(int index) const { return m_entries.at(index); }

    // Where the entry goes on the web space: its remote name, absolute or
    // under the connection's folder, else its local path relative to the
    // local root under the connection's folder. A folder's path ends with "/".
    QString remotePath(const RemoteFileEntry &entry) const;

private:
    QString m_localRoot;
    VFSConnectionInfo m_connectionInfo;
    QList<RemoteFileEntry> m_entries;
};

Q_DECLARE_METATYPE(RemoteFileState)
