#pragma once

#include "publishing/vfs/ftpcommander.h"
#include "publishing/vfs/virtualfilesystem.h"

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include <atomic>

class FtpCommanderItem;

// The transport that reaches a web space over plain FTP through the FTP
// command sequencer. A relative remote path lies below the login's home
// folder, an absolute one is read from the server's root; the folder of the
// connection record is the caller's to put in front. Every operation is synchronous for its caller: it hands
// one record to the sequencer, starts a run and waits, processing the calling
// thread's events, until the run ends. Nothing is sent before the first
// operation: the sequencer then connects and logs in, and keeps the
// connection from one operation to the next.
//
// The sequencer and its client belong to the thread that made the transport;
// the operations may run on another thread, in which case the owning thread's
// event loop drives the connection meanwhile.
class VFSFTP : public VirtualFileSystem
{
    Q_OBJECT

public:
    explicit VFSFTP(QObject *parent = nullptr);
    ~VFSFTP() override;

    // A connect or login command failed during the last run.
    bool hasConnectionError() const override;
    bool lostConnection() const override;
    bool lostToUnansweringServer() const override;
    bool lostToSilence() const override;
    bool lostAtPassword() const override;
    // Stores the record; nothing is sent.
    bool connectTo(const VFSConnectionInfo &info) override;
    void disconnect() override;
    bool reconnect() override;
    VFSInformations getInformations() override;
    // Entry names are the folder followed by the entry's own name, a folder's
    // ending with "/". An empty folder answers the last listing again; a
    // failed listing answers none.
    VirtualFileList list(const QString &path) override;
    int followedMode(const QString &path) override;
    // "/" lists the login's home folder under its full path, which becomes
    // the connection's folder.
    VirtualFileList listRemote(const QString &path) override;
    bool resourceExists(const QString &path) override;
    // Uploads always replace an existing file, and create missing folders.
    bool putData(const QByteArray &data, const QString &remotePath, bool overwrite) override;
    bool putFile(const QString &localPath, const QString &remotePath, bool overwrite) override;
    QByteArray getData(const QString &remotePath) override;
    bool removeResource(const QString &path) override;
    bool removeEmptyFolder(const QString &path) override;
    // By SITE CHMOD.
    bool setPublishedMode(const QString &path) override;
    bool sendsName(const QString &path) const override;
    // As the first new file sent into each folder showed.
    bool serverGivesPublishedModes() const override;
    void putBackLeftAside() override;
    void abort() override;

    // Not offered by this transport: always false.
    virtual bool createDirectory(const QString &path);

private slots:
    void internal_messageSended(const QString &message);
    void internal_finished(bool success);
    void internal_stateChanged(int state);
    void internal_ftp_command_progress(const FtpCommanderItem *item);
    void internal_commandBegin(const QString &label);
    void internal_commandFinished(const QString &label, bool success);

private:
    // Runs the record and waits for the end of the run, and for nothing
    // else; true when it succeeded.
    bool runCommand(const FtpCommanderItem &item);
    // runCommand() of an upload, which a stop lets end once its file took
    // its place.
    bool runUpload(const FtpCommanderItem &item);
    // Until the run ends or the transport is aborted.
    void waitForRun();
    // Stopped, and the stop no longer waits for an old file's rename.
    bool stopHeldNoLonger() const;
    // After a run that met a server that never greeted: whether a web
    // server listens there, which waits for its client to speak.
    void lookAtSilentServer();
    // What a failed run that went wrong at the connection tells the user:
    // the cause and what to do, with action naming what was being done (an
    // upload's of uploadPath), unless the run fell silent at another step.
    QString connectionFailureText(const QString &action,
                                  const QString &uploadPath = QString()) const;
    // A path as the messages name it (see TransportMessages::shownPath()).
    QString shown(const QString &path) const;
    // What another failed operation tells the user: usual, unless the
    // connection failed for the server's silence, its answer went past the
    // client's bounds, its own setup or a close at the password it took
    // before; action says what was being done.
    QString failureText(const QString &usual, const QString &action) const;
    // Sets the error of a failed upload of size bytes to remotePath: the
    // connection's failure, or the server's refusal with its answer.
    void setUploadError(const QString &remotePath, qint64 size);
    // After an upload refused for the account's quota, whose refusal is
    // given: the bytes the quota leaves, as the server states them; -1
    // when it does not.
    qint64 quotaRoomLeft(const QString &refusal);
    bool lastRunFailed() const;
    QString runErrorText() const;
    void removeFolder(const QString &folder);
    template<typename Function>
    void inCommanderThread(Function function);

    FtpCommander *commander;
    // What the sequencer's thread hands to the thread of the operation.
    mutable QMutex m_resultsMutex;
    VirtualFileList lastListing;
    // The mode of the folder last listed, as its "." line gave it; -1 without.
    int lastListingMode = -1;
    QString listingPrefix;
    QByteArray downloadedData;
    QString m_runError;
    bool m_runConnectionFailed = false;
    bool m_runLoginRefused = false;
    bool m_runPasswordDropped = false;
    bool m_runSetupFailed = false;
    bool m_runAnswerTooLong = false;
    bool m_runServerSilent = false;
    // The server stopped answering once it had, and at which step; whether
    // bytes of the run were still on their way then (the link stopped), and
    // how many seconds it waited.
    bool m_runFellSilent = false;
    bool m_runLinkStopped = false;
    int m_runSilentSeconds = 0;
    FtpCommander::Step m_runSilentStep = FtpCommander::Step::None;
    QString m_runSilentFolder;
    // What a web server answered on the silent server's port, fit to
    // show; empty where none did, or before the look.
    QString m_webServerAnswer;
    bool m_silentServerLooked = false;
    // The server greeted in another protocol (the run's error says which).
    bool m_runOtherProtocol = false;
    // The server's answer that failed the last run, its code, and the
    // folder whose creation it refused.
    QString m_refusal;
    int m_refusalCode = 0;
    QString m_refusedFolder;
    bool m_loggedInBefore = false;
    // Wakes an operation waiting in another thread than the sequencer's.
    QWaitCondition m_runEnded;
    bool m_homeKnown = false;
    QString m_homePath;
    bool m_givesPublishedMode = false;
    // Set last, with release ordering, once the results above are stored.
    std::atomic<bool> commandDone{false};
    std::atomic<bool> commandSucceeded{false};
    std::atomic<bool> resourceFound{false};
};
