#pragma once

#include <QString>

// One operation of a transfer to the web space: upload a local file or
// folder, or remove a remote one.
class RemoteFileEntry
{
public:
    enum Flag {
        Upload = 0x001, // send localPath to the remote path
        Remove = 0x004, // remove the remote path (only without Upload)
        Overwrite = 0x400, // with Upload: replace a remote file that exists
    };

    explicit RemoteFileEntry(int flags = 0);
    virtual ~RemoteFileEntry() = default;

    int flags() const { return m_flags; }
    void setFlags(int flags) { m_flags = flags; }
    // Absolute path of the local file or folder.
    QString localPath() const { return m_localPath; }
    void setLocalPath(const QString &path) { m_localPath = path; }
    // The remote name; when empty, the remote path follows the local path.
    QString remoteName() const { return m_remoteName; }
    void setRemoteName(const QString &name) { m_remoteName = name; }

private:
    int m_flags = 0;
    QString m_localPath;
    QString m_remoteName;
};
