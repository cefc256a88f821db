#pragma once

#include "publishing/vfs/filecopier.h"
#include "publishing/vfs/heldpublicationfolder.h"
#include "publishing/vfs/virtualfilesystem.h"

#include <QMutex>

// The transport whose web space is a folder of the local disk. Paths are full
// local paths; the folder of the connection record is not joined to them.
// Files and folders written get the published modes (644, 755) whatever
// the process's umask. Files above 100 KiB are copied on the copier's
// thread while the operation waits, its thread's events processed, for as
// long as the copy writes and no abort came, so that their progress can be
// reported; the copier belongs to the thread that made the transport, whose
// event loop carries the progress reports (not the copy's end) meanwhile.
//
// The connection's folder, the one the owner named, is held from its first
// use on (see HeldPublicationFolder): once it is moved, removed or replaced,
// every operation on it or below it fails, telling so, and the connection
// reads as lost (hasConnectionError()) until the next connectTo(). A file
// whose copy was running meanwhile does not take its target's place.
class VFSLocal : public VirtualFileSystem
{
    Q_OBJECT

public:
    explicit VFSLocal(QObject *parent = nullptr);
    ~VFSLocal() override;

    bool hasConnectionError() const override;
    bool connectTo(const VFSConnectionInfo &info) override;
    void disconnect() override;
    bool reconnect() override;
    VFSInformations getInformations() override;
    VirtualFileList list(const QString &path) override;
    VirtualFileList listRemote(const QString &path) override;
    bool resourceExists(const QString &path) override;
    bool putData(const QByteArray &data, const QString &remotePath, bool overwrite) override;
    bool putFile(const QString &localPath, const QString &remotePath, bool overwrite) override;
    QByteArray getData(const QString &remotePath) override;
    bool removeResource(const QString &path) override;
    bool removeEmptyFolder(const QString &path) override;
    bool setPublishedMode(const QString &path) override;
    int followedMode(const QString &path) override;
    void abort() override;

    // Creates the folder with every missing parent; an existing folder succeeds.
    virtual bool createDirectory(const QString &path);

    // Every text of a failure names the paths below the folder held as
    // they were asked for, never as they were reached.
    void setError(int code, const QString &message, const QString &details) override;

private slots:
    void internal_dataTransferProgress(int id, qint64 done);

private:
    // The path by which path is reached (see HeldPublicationFolder), the
    // connection's folder and the missing folders on the way made first
    // where makesFolder; empty, with the error set, once that folder was
    // lost or where the way holds another account's link.
    QString reach(const QString &path, bool makesFolder = false);
    // Whether the path reached last has a folder missing on its way, which
    // the system would look for by its name anew: nothing is removed, given
    // a mode nor made there. errno is then the reason.
    bool missedFolder() const;
    // Of target, reached at reached.
    bool prepareTarget(const QString &target, const QString &reached, bool overwrite);
    bool replaceTarget(const QString &partFile, const QString &target, const QString &reached);
    // Writes data into partFile, the part file of target reached at reached,
    // made anew for it.
    bool writePartFile(const QString &target, const QString &reached, const QString &partFile,
                       const QByteArray &data);
    // Removes the folder, named by its path, with all it holds. Each entry
    // is reached anew before it goes: once the folder held is lost, nothing
    // more goes from the folder where it went.
    bool removeTree(const QString &folder);
    // What a write of target, reached at reached, that failed with reason
    // tells the user, while bytesLeft bytes were still to be written: a
    // full disk or a folder that takes no writes is named as such, with the
    // target's folder.
    QString writeFailure(const QString &target, const QString &reached, qint64 bytesLeft,
                         const QString &reason) const;

    FileCopier *const copier;
    HeldPublicationFolder m_folder;
    mutable QMutex m_targetMutex; // guards the copy whose progress is told
    // The file that the running copy will replace, and the bytes it copies.
    QString m_copyTarget;
    qint64 m_copySize = 0;
    int m_abandonedCopyId = 0; // the copy last given up on, whose reports go untold
};
