#pragma once

#include "publishing/vfs/curlfailurereport.h"
#include "publishing/vfs/curllibraryuse.h"
#include "publishing/vfs/curlreply.h"
#include "publishing/vfs/curlstepwisereplacement.h"
#include "publishing/vfs/curlsockets.h"
#include "publishing/vfs/curltlssetup.h"
#include "publishing/vfs/curltransferloop.h"
#include "publishing/vfs/ftpmodelearning.h"
#include "publishing/vfs/serversilence.h"
#include "publishing/vfs/servertrust.h"
#include "publishing/vfs/sftprenamesession.h"
#include "publishing/vfs/sshgreetingcheck.h"
#include "publishing/vfs/sshloginsetup.h"
#include "publishing/vfs/virtualfilesystem.h"

#include <QSet>
#include <QString>

#include <atomic>

class CurlSpaceProbe;
class QIODevice;
struct VFSCurlRequest;

// The transport that reaches a web space by FTP, FTPS (explicit or implicit
// TLS) or SFTP through libcurl. Every operation is one complete library
// request, run in the caller's thread. A relative remote path, or one that
// starts with "~/", lies below the folder the login starts in, an absolute
// one is read from the server's root; the folder of the connection record
// is the caller's to put in front. The folders a session made, found or
// listed are not looked for again until it ends.
//
// Files sent get the mode 644 and folders made 755 where the server lets
// the account set them, whatever its own default: a web server running as
// another user can read them.
//
// TLS servers must present a certificate valid for their host name, signed
// by an authority this computer trusts (see CurlTlsSetup), or the very
// certificate the user accepted for the server (see CertificateTrust); every
// data connection resumes the TLS session of the control connection. SFTP
// servers are checked against the host keys recorded in the record's known
// hosts file: a server met for the first time, or whose key changed, is
// refused before anything is sent, and the user may accept its key (see
// untrustedServer()).
//
// An upload replaces its target in one step, over SFTP with OpenSSH's
// replacing rename, sent over a session of its own (libcurl sends none).
//
// A failure says what happened in the user's words, with the server's own
// answer where there is one; the error details keep libcurl's account. A
// server that greets in another protocol (an SSH server met over FTP, an FTP
// server over SFTP) is named as such, with nothing sent to it; a request
// that makes no progress for ServerSilence (no reply of the server ends, no
// bytes of its data move, whatever else its connections carry: see
// ServerSilenceWatch) is given up, in whatever phase, and asks nothing more
// of the server (the connection is cut, a part file left as a cut leaves
// it).
//
// Nothing that waits on the server runs where the transport goes: abort()
// and the destructor cut the connections, from any thread, so that neither
// waits for a goodbye; disconnect(), from the thread of the requests, says
// goodbye within the same bound.
class VFSCurl : public VirtualFileSystem
{
    Q_OBJECT

public:
    explicit VFSCurl(QObject *parent = nullptr);
    ~VFSCurl() override;

    bool hasConnectionError() const override { return m_connectionFailed; }
    bool lostConnection() const override { return m_connectionFailed && m_connectionLost; }
    bool lostToUnansweringServer() const override { return lostConnection() && m_lostUnanswered; }
    bool lostToSilence() const override { return lostConnection() && m_lostSilent; }
    bool lostAtPassword() const override { return lostConnection() && m_lostAtPassword; }
    bool connectTo(const VFSConnectionInfo &info) override;
    void disconnect() override;
    bool isConnected() const override;
    bool reconnect() override;
    VFSInformations getInformations() override;
    VirtualFileList list(const QString &path) override;
    // "/" lists the login's folder under its full path, which becomes the
    // folder of the connection record.
    VirtualFileList listRemote(const QString &path) override;
    bool resourceExists(const QString &path) override;
    bool putData(const QByteArray &data, const QString &remotePath, bool overwrite) override;
    bool putFile(const QString &localPath, const QString &remotePath, bool overwrite) override;
    QByteArray getData(const QString &remotePath) override;
    bool removeResource(const QString &path) override;
    bool removeEmptyFolder(const QString &path) override;
    bool setPublishedMode(const QString &path) override;
    // Over SFTP only, by a stat of the path over the session of the rename.
    int followedMode(const QString &path) override;
    bool sendsName(const QString &path) const override;
    void abort() override;
    // Aborted, or stopped while an old file steps aside, or goes back, and
    // the server left the request quietMilliseconds without progress, for
    // longer than the steps may hold the stop: the request under way ends.
    bool stopIsDue(qint64 quietMilliseconds) const;
    void putBackLeftAside() override;

    // After a request that failed because the server's certificate or SSH
    // host key is not trusted, met for the first time or changed since
    // another was accepted: what the user may accept for the web space
    // (see ServerTrust). Of no kind otherwise.
    UntrustedServer untrustedServer() const;

    // Creates the folder and every missing parent.
    virtual bool createDirectory(const QString &path);
    // Downloads a remote file into a local one, which is replaced only once
    // the download is complete.
    virtual bool getFile(const QString &remotePath, const QString &localPath);

private:
    // What a request was for, as a failure names it.
    using Action = CurlFailureReport::Action;

    bool mkdir(const QString &path);
    // The folder of path and those below it are no longer known to exist,
    // nor the modes their new files get.
    void forgetFolder(const QString &path);
    bool upload(QIODevice *device, const QString &remotePath, const QString &context);
    // Sends the device's bytes to a part file beside target, which then
    // takes target's place.
    bool placeUpload(QIODevice *device, const QString &target, const QString &context);
    // Puts a complete part file in the target's place, in steps, on a server
    // whose rename does not replace; a stop asked meanwhile comes once the
    // steps ended.
    int replaceInSteps(const QString &partFile, const QString &target);
    void stopNow();
    // Over SFTP, once the part file is complete.
    bool putPartInPlace(const QString &partFile, const QString &target, const QString &context);
    // After a failed upload, unless nothing reached the server.
    void removePartFile(const QString &partFile, int code);
    // The session of the rename lost its connection, or the server fell
    // silent there, while doing what underWay says: the run's loss.
    void tellRenameSessionLost(const QString &underWay);
    // The session of the rename or of a look met another host key than the
    // one accepted: the run ends, told why. False where the key was the
    // accepted one.
    bool tellRenameSessionKeyChanged();
    // The session of the rename met a refused login: the run's refusal
    // (see m_refusal).
    void keepRenameSessionRefusal();
    // A server may end the connection at a refused password rather than
    // answer it (sshd past its MaxAuthTries): the first time in the run it
    // is told as a loss, which a new connection may mend; a second login
    // lost at the password is told as the refusal, and the password is not
    // sent again: it reaches the server at most twice in the run. (Where
    // both were the transport's, the file's new connections stop there.)
    bool passwordLostBefore(bool lostAtPassword) const
    {
        return lostAtPassword && m_lostAtPasswordBefore;
    }
    int runRequest(VFSCurlRequest &request);
    // Reads the listing of the folder path as the server writes it into
    // listing; false, with the error set, when it could not.
    bool readListing(const QString &path, QByteArray *listing);
    int runCommands(int kind, const QString &remotePath, const QStringList &commands);
    // Sets the error of a failed request made for action on the object,
    // context naming the call for the details.
    bool checkResult(int code, Action action, const QString &object, const QString &context);
    // Sets the error of a connection that went wrong; false when the
    // failure is not the connection's.
    bool setConnectionError(int code, Action action, const QString &object);
    // What the last request's failure tells, as the transport knows it now.
    CurlFailureReport failureReport() const;
    // The technical account of the last request's failure, for the log.
    QString failureDetails(int code) const;
    // Whether the SFTP session of the last request is still open.
    bool sessionSurvived();
    // The questions about the server's space, asked over the handle.
    CurlSpaceProbe spaceProbe();
    // After an upload of size bytes that the server cut on its way: asks the
    // server whether its space ran out, and if so sets the error. The
    // server's reply to the upload was lost with the connection.
    bool foundSpaceFull(int code, const QString &target, qint64 size);
    bool acceptsCommandPath(const QString &path);
    bool isSftp() const;
    void releaseHandle();

    // Set up before anything else of the transport, given back after.
    CurlLibraryUse m_library;
    // The sockets of the handle's connections; they outlive it.
    CurlSockets m_sockets;
    // The libcurl easy handle (a CURL *), null while there is none.
    std::atomic<void *> m_handle{nullptr};
    // How long the requests of the connection wait for a silent server, in seconds.
    long m_silence = ServerSilence::Seconds;
    // Runs the handle's transfers, through the session.
    CurlTransferLoop m_transfers;
    CurlTlsSetup m_tls;
    // Over SFTP, the session of the replacing rename.
    SftpRenameSession m_renameSession;
    // Over SFTP, the ways of logging in and what the last login tried.
    SshLoginSetup m_sshLogin;
    // Over SFTP, whether the server speaks SSH at all.
    SshGreetingCheck m_greetingCheck;
    // What is trusted of the server, and why the last request was refused
    // for its certificate or host key.
    ServerTrust m_trust;
    // What the server and libcurl said of the last request.
    CurlReply m_reply;
    // The last failure was the connection's: refused, lost or never made;
    // and whether it was lost once made.
    bool m_connectionFailed = false;
    bool m_connectionLost = false;
    // Lost to a server that stopped answering (see lostToUnansweringServer()).
    bool m_lostUnanswered = false;
    // Lost to a silence of the server or the link (see lostToSilence()).
    bool m_lostSilent = false;
    // Lost at the password of a login, the server's last word asking for it
    // (see lostAtPassword()).
    bool m_lostAtPassword = false;
    // The login the server refused in this run, as told, and its account
    // for the log: told again for every request after it, which sends
    // nothing (see runRequest()); empty while none was refused.
    QString m_refusal;
    QString m_refusalDetails;
    // The rename session's login lost its connection in this run once it
    // had sent the password (see passwordLostBefore()).
    bool m_lostAtPasswordBefore = false;
    // A request reached the server since the transport was connected.
    bool m_reachedServer = false;
    // A request reached the server on a connection before the one reconnect()
    // made: the run took a session of the server's.
    bool m_sessionBefore = false;
    // Over SFTP, whether the session of a failed upload had survived, as
    // the look at the free space found (1 or 0) before it opened a session
    // of its own; -1 when nothing looked.
    int m_sessionSurvivedUpload = -1;
    // The file an upload under way sends, and whether, sent whole, it is
    // being put in its place.
    QString m_sending;
    bool m_placing = false;
    // The stop asked, which an old file stepping aside, or going back,
    // holds until the new file took its name, or the old one is back at it.
    CurlStepwiseReplacement m_replacement;
    // The full path of the folder the login starts in, once known.
    QString m_loginFolder;
    // The folders known to exist in this session: those made, found or
    // listed, less those removed since (see CurlRemotePath::folderKey()).
    QSet<QString> m_knownFolders;
    // Over FTP, the folders whose new files the server makes with the mode
    // published files get, or another one, as the first upload into each found.
    FtpModeLearning m_modeLearning;
    // Over FTP, the session's transfers are binary already.
    bool m_binaryTypeSet = false;
};
