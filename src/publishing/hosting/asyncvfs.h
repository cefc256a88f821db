#pragma once

#include "model/publication/transportkind.h"
#include "publishing/vfs/untrustedserver.h"
#include "publishing/vfs/vfsconnectioninfo.h"
#include "publishing/vfs/vfsinformations.h"
#include "publishing/vfs/virtualfile.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

class VirtualFileSystem;

// Runs the operations of one transport on a thread of its own, so that a
// window can browse or change a web space without blocking. The owner
// connects its receivers, calls start() and queues commands from any thread;
// the thread connects once, then runs the commands in the order they were
// queued. Every command is reported by commandBegin(), at most one result
// signal, then commandFinished(), in that order; the connection by
// commandBegin("connect") and commandFinished("connect", result).
class AsyncVFS : public QThread
{
    Q_OBJECT

public:
    // The transport is made for the kind (see VirtualFileSystem::create());
    // with no transport for the kind, running reports only
    // commandFinished("invalid", false).
    AsyncVFS(const VFSConnectionInfo &info, TransportKind kind, QObject *parent = nullptr);
    // Aborts what is queued and running, and waits for the running command.
    ~AsyncVFS() override;

    void getInformations();
    void list(const QString &folder);
    void listRemote(const QString &folder);
    void resourceExists(const QString &path);
    void getData(const QString &remoteFile);
    void putFile(const QString &localPath, const QString &remotePath, bool overwrite);
    void putData(const QByteArray &data, const QString &remotePath, bool overwrite);
    // A remote file, or a folder (ending with "/") with everything in it.
    void removeResource(const QString &path);

    // Drops the queued commands, ends the thread after the running command
    // and aborts that command. Does not wait.
    void abort();
    void stop();

    VFSConnectionInfo connectionInfo() const;
    VFSConnectionInfo initialConnectionInfo() const;
    bool isCancelled() const;
    bool isConnected() const;
    bool isAborted() const;
    QString errorString() const;
    int errorCode() const;
    // After a command that failed because the server's certificate or SSH
    // host key is not trusted: what the user may accept for the web space
    // (see ServerTrust); of no kind otherwise.
    UntrustedServer untrustedServer() const;
    bool isStopped() const;

signals:
    void commandBegin(const QString &verb);
    void commandFinished(const QString &verb, bool success);
    void infosReceived(const VFSInformations &informations);
    void listReceived(const VirtualFileList &entries);
    void resourceExists(const QString &path, bool exists);
    void fileUploaded(const QString &source, const QString &remote);
    void dataReceived(const QString &path, const QByteArray &data);
    void resourceRemoved(const QString &path);
    void progressUpload(const QString &uri, qint64 transferred, qint64 contentlength);

protected:
    void run() override;

private:
    struct Command
    {
        QString verb;
        QString path; // the folder, remote path or local file
        QString remotePath; // putFile's target
        bool overwrite = false;
        QByteArray data; // putData's bytes
    };

    void enqueue(const Command &command);
    void runCommand(const Command &command);

    mutable QMutex guard;
    QWaitCondition queueChanged;
    VirtualFileSystem *transport = nullptr;
    QList<Command> queue;
    VFSConnectionInfo connection;
    bool stopped = false;
};
