#pragma once

#include "model/publication/transportkind.h"
#include "publishing/vfs/vfsconnectioninfo.h"
#include "publishing/vfs/vfsinformations.h"
#include "publishing/vfs/virtualfile.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QWaitCondition>

#include <atomic>

// The transport through which a web space is reached: a local folder, or an
// FTP, FTPS or SFTP server. Every operation is synchronous for its caller and
// answers true or a value on success; a failure leaves its reason in the error
// triple (code, message, details). Codes: -1 none, 0 aborted, 1 general
// failure, 2 invalid account, 3 bad credentials.
//
// One thread at a time runs the operations; abort() and the getters may come
// from another thread meanwhile.
class VirtualFileSystem : public QObject
{
    Q_OBJECT

public:
    ~VirtualFileSystem() override;

    // The transport of a kind: a local folder, plain FTP through the
    // program's own client, or FTP, FTPS or SFTP through libcurl; null for
    // any other kind. The caller owns it, through the parent when one is
    // given.
    static VirtualFileSystem *create(TransportKind kind, QObject *parent = nullptr);

    virtual bool hasConnectionError() const;
    // The last failure was a connection's that was made and then lost: its
    // server fell silent in the middle, or the connection broke. A new
    // connection may take up the work (unlike a refused login, a server
    // that does not answer or one that is not trusted).
    virtual bool lostConnection() const;
    // Of a connection lost: its server stopped answering while nothing of
    // the transport's was still on its way (it took everything and said
    // nothing), rather than taking no more of it.
    virtual bool lostToUnansweringServer() const;
    // Of a connection lost: its server, or the link to it, fell silent for
    // the bound of a silent server (lostToUnansweringServer() among them),
    // rather than the connection breaking.
    virtual bool lostToSilence() const;
    // Of a connection lost: its server closed it in the middle of a login
    // (over FTP with no answer to the password), as a server that drops a
    // refused password does, though a session of the transport's may have
    // taken it before.
    virtual bool lostAtPassword() const;
    // The kind the transport stored; None for the libcurl transport.
    virtual TransportKind kind() const;
    virtual VFSConnectionInfo connectionInfo() const;
    virtual bool isCancelled() const;

    // Stores the record; transports first talk to the server in the first
    // real operation.
    virtual bool connectTo(const VFSConnectionInfo &info) = 0;
    virtual void disconnect() = 0;
    virtual bool isConnected() const;
    virtual bool isAborted() const;
    virtual bool reconnect() = 0;
    // Waits that long, or until abort() comes from another thread; false
    // when the transport was aborted.
    bool waitUnlessAborted(int milliseconds);

    virtual QString errorString() const;
    virtual QString errorDetails() const;
    virtual int errorCode() const;
    // The code of a login the server refused.
    static constexpr int BadCredentials = 3;
    // The code of a session the server could not open because of its own
    // setup: a new connection meets it as well.
    static constexpr int ServerSetupFailed = 5;
    // The code of a mode not set on a file that other names lead to as
    // well (a hard link), whose mode is theirs too: sent again, the name
    // gets a file of its own.
    static constexpr int SharedFile = 4;

    virtual VFSInformations getInformations();
    virtual VirtualFileList list(const QString &path) = 0;
    virtual VirtualFileList listRemote(const QString &path) = 0;
    virtual bool resourceExists(const QString &path) = 0;
    // The target appears complete or not at all: the bytes go to a part file
    // beside it, which then takes the target's place. An old target stays
    // under its name until then: the part file replaces it in one step
    // where the server can, else the old file steps aside (asideFilePath())
    // for that moment and goes once the new one is in place. On a server
    // each upload's part file is a name of its own (see PartFileNames). A
    // run cut short may leave either file behind; the next publication
    // clears them (see PublishedModeRepair).
    virtual bool putData(const QByteArray &data, const QString &remotePath, bool overwrite) = 0;
    virtual bool putFile(const QString &localPath, const QString &remotePath, bool overwrite) = 0;
    // The file is kept in memory whole: one larger than MaximumDataSize fails.
    static constexpr qint64 MaximumDataSize = 64 * 1024 * 1024;
    virtual QByteArray getData(const QString &remotePath) = 0;
    // A path ending with "/" is a folder, removed with its content; links are
    // removed themselves, never followed.
    virtual bool removeResource(const QString &path) = 0;
    // Removes a folder only when it is empty.
    virtual bool removeEmptyFolder(const QString &path) = 0;
    // Gives a file the mode 644, a folder (a path ending with "/") 755, the
    // modes a web server running as another user reads: transports give
    // them to what they send and make, this puts right what is already
    // there. False, with the reason, where the server does not let the
    // account set it.
    static constexpr int PublishedFileMode = 0644;
    static constexpr int PublishedFolderMode = 0755;
    virtual bool setPublishedMode(const QString &path) = 0;
    // Whether the files this transport sent in this session got the
    // published mode from the server itself (its umask gives 644), as the
    // transport found by looking at them: runs onto such a server leave no
    // file to its owner alone. False when the transport did not look.
    virtual bool serverGivesPublishedModes() const;
    // The mode of what path names, a link followed to what it leads to (a
    // listing shows the link's own); -1 where the transport cannot tell,
    // as over an FTP server whose listing of a folder gives no "." line.
    virtual int followedMode(const QString &path);
    // An old file that stepped aside and was left there by a lost
    // connection goes back to its name, where the name is free (the next
    // upload does it by itself): the end of a run leaves no name empty.
    virtual void putBackLeftAside();
    // Whether the transport can name path to the server at all: no null
    // character, and on some transports no other control character.
    virtual bool sendsName(const QString &path) const;
    virtual void abort();
    virtual void reset();
    virtual void setError(int code, const QString &message, const QString &details);
    virtual void clearError();

signals:
    // The bytes of an upload sent so far, told as they go and, whole, once
    // the file is in place, however quickly it went.
    void progressUpload(const QString &uri, qint64 transferred, qint64 contentlength);

protected:
    explicit VirtualFileSystem(QObject *parent);

    void setKind(TransportKind kind) { m_kind = kind; }
    void setConnectionInfo(const VFSConnectionInfo &info);
    void setConnected(bool connected) { m_connected = connected; }
    // Valid, HaveDisk and HaveWebHosting set: the account answer of every transport.
    VFSInformations markInformationsValid();
    // The file beside a target that receives its bytes until it replaces
    // the target, without the mark of an upload (in a local folder, where
    // nothing else holds it).
    static QString partFilePath(const QString &target);
    // The name an old target steps aside to while its replacement takes its
    // place, on servers that rename onto free names only.
    static QString asideFilePath(const QString &target);

private:
    std::atomic<TransportKind> m_kind{TransportKind::None};
    VFSConnectionInfo m_connectionInfo;
    std::atomic<bool> m_connected{false};
    std::atomic<bool> m_cancelled{false};
    std::atomic<bool> m_aborted{false};
    // Wakes waitUnlessAborted() at an abort.
    QMutex m_abortMutex;
    QWaitCondition m_abortWoken;
    VFSInformations m_informations;
    QString m_errorMessage;
    QString m_errorDetails;
    int m_errorCode = -1;
    // Guards the record, the informations and the error triple, which the
    // owner's thread reads while an operation writes them.
    mutable QMutex m_mutex;
};
