#include "publishing/vfs/vfscurl.h"

#include "core/foundation/storedfilewriter.h"
#include "publishing/vfs/curlcommands.h"
#include "publishing/vfs/curlconnectionoptions.h"
#include "publishing/vfs/curlfailurekinds.h"
#include "publishing/vfs/curllisting.h"
#include "publishing/vfs/curlremotepath.h"
#include "publishing/vfs/curlrequestoptions.h"
#include "publishing/vfs/curlrequestoutcome.h"
#include "publishing/vfs/curlrequesturl.h"
#include "publishing/vfs/curlspaceprobe.h"
#include "publishing/vfs/partfilenames.h"
#include "publishing/vfs/remotelistingentry.h"
#include "publishing/vfs/serversilence.h"
#include "publishing/vfs/serversilencewatch.h"
#include "publishing/vfs/transportmessages.h"
#include "publishing/vfs/vfscurlrequest.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QUrl>
#include <QtDebug>

#include <curl/curl.h>

namespace {

CURL *easy(void *handle)
{
    return static_cast<CURL *>(handle);
}

} // namespace

VFSCurl::VFSCurl(QObject *parent)
    : VirtualFileSystem(parent)
    , m_replacement(
          [this](const QString &target, const QStringList &commands) {
              return runCommands(VFSCurlRequest::Remove, target, commands);
          },
          [this](const QString &path) { return resourceExists(path); })
{
}

VFSCurl::~VFSCurl()
{
    // On whatever thread the transport goes, the interface's among them,
    // nothing waits on the server: what is still open is cut, not closed
    // with a goodbye.
    m_sockets.refuseAll();
    releaseHandle();
    // The session's connection is libcurl's, and its SSH session libssh2's.
    m_renameSession.interrupt();
    m_renameSession.close();
}

bool VFSCurl::isSftp() const
{
    return connectionInfo().protocol == TransferProtocol::Sftp;
}

void VFSCurl::releaseHandle()
{
    if (CURL *handle = easy(m_handle.exchange(nullptr))) {
        curl_easy_reset(handle);
        curl_easy_cleanup(handle);
    }
    m_transfers.release();
}

bool VFSCurl::connectTo(const VFSConnectionInfo &info)
{
    disconnect();
    releaseHandle();
    setConnectionInfo(info);
    m_renameSession.setConnectionInfo(info);
    setConnected(false);
    m_reachedServer = false;
    m_sessionBefore = false;
    m_refusal.clear();
    m_refusalDetails.clear();
    m_lostAtPasswordBefore = false;
    m_connectionFailed = false;
    m_connectionLost = false;
    m_lostUnanswered = false;
    m_lostSilent = false;
    m_loginFolder.clear();
    m_tls.setAcceptedFingerprint(QString());
    m_tls.startSession();
    m_greetingCheck.startSession(info, ServerTrust::serverPort(info));

    switch (info.protocol) {
    case TransferProtocol::CurlFtp:
    case TransferProtocol::ExplicitFtps:
    case TransferProtocol::ImplicitFtps:
        break;
    case TransferProtocol::Sftp:
        // Without a record of the server's key, a password would go to whoever answers.
        if (info.knownHostsFile.isEmpty()) {
            setError(1, tr("SFTP is refused: no file records the host keys of this web space"),
                     QString());
            return false;
        }
        break;
    default:
        setError(1, tr("Unknown transfer protocol: %1").arg(int(info.protocol)), QString());
        return false;
    }
    // What the user trusts is read before anything is sent.
    if (!m_trust.startSession(info)) {
        setError(1, m_trust.errorString(), QString());
        return false;
    }

    CURL *handle = curl_easy_init();
    if (!handle) {
        reset();
        return false;
    }
    m_sockets.install(handle);

    // Every wait of a request is bounded by the server's silence (see
    // CurlConnectionOptions and runRequest()).
    m_silence = ServerSilence::seconds();
    CurlConnectionOptions::apply(handle, info, m_silence);
    if (info.protocol != TransferProtocol::CurlFtp && info.protocol != TransferProtocol::Sftp)
        m_tls.apply(handle, info.host, m_trust.acceptedFingerprint());
    m_sshLogin.apply(handle, info);

    m_handle = handle;
    setConnected(true);
    return true;
}

void VFSCurl::disconnect()
{
    // After an abort the handle may still serve a request that is winding
    // down in another thread; it goes with the next connectTo() or the
    // transport. Otherwise the connections end here, with a goodbye whose
    // answer is waited for within the bound of a silent server.
    if (isConnected()) {
        releaseHandle();
        m_renameSession.close();
    }
    m_knownFolders.clear();
    m_modeLearning.clear();
    m_binaryTypeSet = false;
}

bool VFSCurl::isConnected() const
{
    return m_handle.load() && VirtualFileSystem::isConnected();
}

bool VFSCurl::reconnect()
{
    // What a new connection meets is read knowing the run's sessions
    // before, and a login refused in the run is not sent again.
    const bool sessionBefore = m_reachedServer || m_sessionBefore;
    const QString refusal = m_refusal;
    const QString refusalDetails = m_refusalDetails;
    const bool lostAtPasswordBefore = m_lostAtPasswordBefore;
    const bool connected = connectTo(connectionInfo());
    m_sessionBefore = sessionBefore;
    m_refusal = refusal;
    m_refusalDetails = refusalDetails;
    m_lostAtPasswordBefore = lostAtPasswordBefore;
    return connected;
}

VFSInformations VFSCurl::getInformations()
{
    return markInformationsValid();
}

void VFSCurl::abort()
{
    // An old file stepping aside waits for the new one to take its place
    // (see replaceInSteps()), one left aside for its way back: the stepping,
    // or the upload's end, sees the stop when this does not see it.
    if (!m_replacement.askStop())
        stopNow();
}

bool VFSCurl::stopIsDue(qint64 quietMilliseconds) const
{
    return isAborted()
           || (m_replacement.isStopAsked() && !m_replacement.holdsStop(quietMilliseconds));
}

void VFSCurl::putBackLeftAside()
{
    m_replacement.putBack(isSftp());
    // A stop leaves no later upload to try again: a new connection does,
    // unless the server closed the last one at the password.
    if (m_replacement.isStopAsked() && m_replacement.hasLeftAside() && !isAborted()
        && !lostAtPassword() && reconnect())
        m_replacement.putBack(isSftp());
    if (m_replacement.isStopAsked())
        stopNow();
}

void VFSCurl::stopNow()
{
    VirtualFileSystem::abort();
    // Every wait on the server ends at once, and nothing more reaches it.
    m_sockets.refuseAll();
    m_renameSession.interrupt();
}

int VFSCurl::runRequest(VFSCurlRequest &request)
{
    m_trust.setRefusedHostKey(UntrustedServer());
    m_reply = CurlReply();
    m_reply.silentSeconds = m_silence;
    m_tls.clearPeer();
    CURL *handle = easy(m_handle.load());
    if (!handle)
        return CURLE_BAD_FUNCTION_ARGUMENT;
    // A server that refused the run's login refuses it again: a host that
    // locks an account after a few refusals would lock its owner out.
    if (!m_refusal.isEmpty())
        return CURLE_LOGIN_DENIED;

    // A command acts on a name inside the folder the library goes to. Over
    // SFTP the folder must exist after the command too, or the library's
    // final look at the path fails a command that succeeded.
    const bool isCommand = request.kind == VFSCurlRequest::Remove
                           || request.kind == VFSCurlRequest::MakeDirectory;
    const QUrl url = CurlRequestUrl::of(
        connectionInfo(),
        isCommand ? CurlRemotePath::folderOf(request.remotePath) : request.remotePath);
    CurlRequestOptions::apply(handle, request, url, isSftp(), &m_sockets);
    if (isSftp() || !m_reachedServer)
        request.greetingCheck = &m_greetingCheck;

    // A request without progress for the bound is cut off, whatever it was
    // doing and whatever its connections carry: the library's waits end,
    // and no goodbye is waited for.
    request.silence.start(m_silence * 1000, [this] { m_sockets.cut(); });
    request.silence.setSendQueue([this] { return m_sockets.unsentBytes(); });
    const bool tls = connectionInfo().protocol == TransferProtocol::ExplicitFtps
                     || connectionInfo().protocol == TransferProtocol::ImplicitFtps;
    m_sockets.setClosingGracefully(tls && request.kind == VFSCurlRequest::Put && !isAborted());
    const int code = m_sshLogin.perform(handle, [this, &request](void *easyHandle) {
        m_sockets.clearClosedByServer();
        return m_transfers.perform(easyHandle, &request.silence);
    });
    const bool closedByServer = m_sockets.closedByServer();
    m_sockets.setClosingGracefully(false);
    CurlRequestOptions::release(handle);
    m_trust.setRefusedHostKey(request.refusedHostKey);
    const int outcome = CurlRequestOutcome(*this, m_reachedServer, m_silence, m_greetingCheck)
                            .read(request, code, &m_reply, &m_loginFolder);
    m_sessionBefore = m_sessionBefore || m_reply.loggedIn;
    // The library ends a login the server closed at the password as a
    // refused one, and whether the close had reached this side by then is
    // a matter of timing: after the rename session's, it is the refusal.
    m_reply.closedByServer =
        closedByServer
        && !(outcome == CURLE_LOGIN_DENIED && isSftp() && m_sshLogin.triedPassword()
             && passwordLostBefore(true));
    // Whatever the request was for, a look into another's failure among
    // them: the refusal is the run's.
    if (outcome == CURLE_LOGIN_DENIED) {
        const CurlFailureReport report = failureReport();
        const CurlFailureReport::Failure failure =
            report.connectionFailure(outcome, Action::LookUp, QString(), [] { return true; });
        if (failure.errorCode == BadCredentials) {
            m_refusal = failure.message;
            m_refusalDetails = report.details(outcome);
        }
    }
    return outcome;
}

int VFSCurl::runCommands(int kind, const QString &remotePath, const QStringList &commands)
{
    CURL *handle = easy(m_handle.load());
    curl_slist *list = nullptr;
    for (const QString &command : commands)
        list = curl_slist_append(list, command.toUtf8().constData());
    // The commands that follow the (empty) transfer: the library sends them
    // over FTP and SFTP alike, while those before the transfer are FTP only.
    if (handle)
        curl_easy_setopt(handle, CURLOPT_POSTQUOTE, list);
    VFSCurlRequest request(VFSCurlRequest::Kind(kind), this, nullptr, remotePath);
    const int code = runRequest(request);
    // No command may leak into the next request.
    if (handle)
        curl_easy_setopt(handle, CURLOPT_POSTQUOTE, nullptr);
    curl_slist_free_all(list);
    return code;
}

CurlFailureReport VFSCurl::failureReport() const
{
    return CurlFailureReport(connectionInfo(), m_reply, m_sshLogin, m_reachedServer,
                             m_sessionBefore, m_sending, m_placing);
}

QString VFSCurl::failureDetails(int code) const
{
    return failureReport().details(code);
}

bool VFSCurl::sessionSurvived()
{
    // A failed upload was looked into already, and the look kept the
    // session open for this one.
    if (m_sessionSurvivedUpload >= 0)
        return m_sessionSurvivedUpload == 1;
    // A session the server ended is opened again by the next request.
    const CurlReply failed = m_reply;
    VFSCurlRequest probe(VFSCurlRequest::Exists, this, nullptr, QStringLiteral("/"));
    const int code = runRequest(probe);
    const bool reopened = m_reply.newConnection;
    m_reply = failed;
    return code == CURLE_OK && !reopened;
}

CurlSpaceProbe VFSCurl::spaceProbe()
{
    return CurlSpaceProbe(this, m_handle.load(), m_reply,
                          [this](VFSCurlRequest &request) { return runRequest(request); });
}

bool VFSCurl::foundSpaceFull(int code, const QString &target, qint64 size)
{
    const CurlSpaceProbe probe = spaceProbe();
    if (!probe.mayBeFull(code, isSftp()) || m_trust.refusedHostKey())
        return false;

    const CurlReply failed = m_reply;
    const QString host = connectionInfo().host;
    const QString details = failureDetails(code);
    QString message;
    if (isSftp()) {
        bool survived = false;
        message = probe.sftpSpaceFull(host, target, size, &survived);
        m_sessionSurvivedUpload = survived ? 1 : 0;
    } else {
        message = probe.ftpSpaceFull(host, target, size,
                                     PartFileNames::part(target + QStringLiteral(".probe"),
                                                         PartFileNames::uploadMark()),
                                     [this](const QString &file, int probed) {
                                         removePartFile(file, probed);
                                     });
    }
    if (message.isEmpty()) {
        // The upload's own failure, as it came.
        m_reply = failed;
        m_reply.answerTooLong.clear();
        m_trust.setRefusedHostKey(UntrustedServer());
        return false;
    }
    m_connectionFailed = false;
    setError(1, message, details + QStringLiteral("; asked again: ") + failureDetails(code));
    return true;
}

bool VFSCurl::checkResult(int code, Action action, const QString &object, const QString &context)
{
    m_connectionFailed = false;
    m_connectionLost = false;
    m_lostUnanswered = false;
    m_lostSilent = false;
    m_lostAtPassword = false;
    m_trust.clearRefusal();
    if (code == CURLE_OK) {
        clearError();
        m_reachedServer = true;
        return true;
    }
    if (!m_reply.answerTooLong.isEmpty()) {
        // The library closes a connection whose request failed on the way.
        m_connectionFailed = true;
        setError(1, TransportMessages::answerTooLong(connectionInfo().host, m_reply.answerTooLong),
                 failureDetails(code));
        return false;
    }
    if (setConnectionError(code, action, object))
        return false;
    const CurlFailureReport report = failureReport();
    const QString refusal = report.refusal(code, action, object);
    if (!refusal.isEmpty()) {
        setError(1, refusal, report.details(code));
        return false;
    }
    const QString description = QString::fromUtf8(curl_easy_strerror(CURLcode(code)));
    // Stopped on this side: the library's account of it is for the log.
    if (isAborted()) {
        setError(0, tr("Operation aborted by user"),
                 m_reply.failureText.isEmpty() ? description : m_reply.failureText);
        return false;
    }
    setError(1, tr("Error #%1: %2 (%3)").arg(code).arg(context, description),
             m_reply.failureText.isEmpty() ? description : m_reply.failureText);
    return false;
}

bool VFSCurl::setConnectionError(int code, Action action, const QString &object)
{
    const CurlFailureReport report = failureReport();
    CurlFailureReport::Failure failure{1, m_trust.refusal(code, m_tls, m_reply.failureText)};
    if (failure.message.isEmpty())
        failure = report.connectionFailure(code, action, object,
                                           [this] { return sessionSurvived(); });
    // A login refused in the run, by this request or by the look into its
    // failure, is what it met.
    if (!m_refusal.isEmpty())
        failure = {BadCredentials, m_refusal};
    if (failure.message.isEmpty())
        return false;
    m_connectionFailed = true;
    m_connectionLost = failure.lost;
    m_lostUnanswered = failure.unanswered;
    m_lostSilent = failure.silent;
    m_lostAtPassword = failure.lost && !failure.silent
                       && (isSftp() ? code == CURLE_LOGIN_DENIED
                                    : m_reply.lastLine.startsWith(QLatin1String("331 ")));
    setError(failure.errorCode, failure.message,
             m_refusal.isEmpty() ? report.details(code) : m_refusalDetails);
    return true;
}

UntrustedServer VFSCurl::untrustedServer() const
{
    return m_connectionFailed ? m_trust.untrusted(m_tls) : UntrustedServer();
}

bool VFSCurl::sendsName(const QString &path) const
{
    return CurlRemotePath::isSendable(path, isSftp());
}

bool VFSCurl::acceptsCommandPath(const QString &path)
{
    if (sendsName(path))
        return true;
    setError(1, tr("The path holds a character that cannot be sent to the server: %1").arg(path),
             QString());
    return false;
}

bool VFSCurl::resourceExists(const QString &path)
{
    if (!isConnected())
        return false;
    VFSCurlRequest request(VFSCurlRequest::Exists, this, nullptr, path);
    const int code = runRequest(request);
    if (!checkResult(code, Action::LookUp, path, tr("Can't resourceExists to %1").arg(path)))
        return false;
    if (path.endsWith(QLatin1Char('/')))
        m_knownFolders.insert(CurlRemotePath::folderKey(path));
    return true;
}

bool VFSCurl::getFile(const QString &remotePath, const QString &localPath)
{
    if (!isConnected())
        return false;
    StoredFileWriter file(localPath);
    VFSCurlRequest request(VFSCurlRequest::Get, this, &file, remotePath);
    const int code = runRequest(request);
    if (!checkResult(code, Action::Receive, remotePath, tr("Can't getFile for %1").arg(remotePath)))
        return false;
    // A file that nothing was written to was never opened: an empty remote
    // file leaves the local one as it was.
    if (file.isOpen() && !file.commit()) {
        setError(1, tr("Can't write file: %1").arg(localPath), file.errorString());
        return false;
    }
    return true;
}

QByteArray VFSCurl::getData(const QString &remotePath)
{
    if (!isConnected())
        return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    VFSCurlRequest request(VFSCurlRequest::Get, this, &buffer, remotePath);
    request.maximumData = MaximumDataSize;
    const int code = runRequest(request);
    buffer.close();
    if (!checkResult(code, Action::Receive, remotePath, tr("Can't getData for %1").arg(remotePath)))
        return QByteArray();
    return bytes;
}

bool VFSCurl::putFile(const QString &localPath, const QString &remotePath, bool overwrite)
{
    if (!isConnected())
        return false;
    if (!overwrite && resourceExists(remotePath))
        return true;
    QFile file(localPath);
    return upload(&file, remotePath, tr("Can't putFile %1 to %2").arg(localPath, remotePath));
}

bool VFSCurl::putData(const QByteArray &data, const QString &remotePath, bool overwrite)
{
    if (!isConnected())
        return false;
    if (!overwrite && resourceExists(remotePath))
        return true;
    QByteArray copy = data;
    QBuffer buffer(&copy);
    return upload(&buffer, remotePath, tr("Can't putData to %1").arg(remotePath));
}

bool VFSCurl::upload(QIODevice *device, const QString &remotePath, const QString &context)
{
    const QString target = CurlRemotePath::withoutTrailingSlash(remotePath);
    const qint64 total = device->size();
    if (!placeUpload(device, target, context)) {
        if (m_replacement.isStopAsked())
            putBackLeftAside();
        return false;
    }
    // The library tells of an upload's bytes a few times a second: a small
    // file goes without a word.
    if (total > 0)
        emit progressUpload(target, total, total);
    return true;
}

bool VFSCurl::placeUpload(QIODevice *device, const QString &target, const QString &context)
{
    // Named by the failure of a connection lost on the way.
    const QScopedValueRollback<QString> sending(m_sending, target);
    // Before this upload's bytes go, which the server may lose as well.
    putBackLeftAside();
    if (isAborted() || !createDirectory(QFileInfo(target).path()))
        return false;
    // A name of this upload's own: a session the server keeps from a lost
    // connection may hold an earlier upload's part file.
    const QString partFile = PartFileNames::part(target, PartFileNames::uploadMark());
    if (!acceptsCommandPath(asideFilePath(target)))
        return false;
    // Over FTP the mode costs a command per file; where the server makes new
    // files with that mode already, as most do, the first upload into a
    // folder finds it out and the others go without, from the new part file.
    const QString partName = QFileInfo(partFile).fileName();
    const QString folder = CurlRemotePath::folderKey(CurlRemotePath::folderOf(target));
    bool learnsMode = !isSftp() && m_modeLearning.isUnknown(folder)
                      && FtpModeLearning::isListable(partName) && m_reachedServer;
    // Over FTP the library sets the binary type of a session's first upload
    // only once its data connection is open, and then leaves the TLS
    // handshake of that connection waiting 200 ms. A look at the part file
    // sets the type first, for the size it asks. (Once the session reached
    // the server: a refused login is not tried twice.)
    if (!isSftp() && m_reachedServer && !m_binaryTypeSet) {
        m_binaryTypeSet = true;
        VFSCurlRequest look(VFSCurlRequest::Exists, this, nullptr, partFile);
        const int found = runRequest(look);
        // The look may be the first request of a new connection, the one
        // the library kept having closed: a login it found refused, a setup
        // failing the session or a server fallen silent would meet the
        // upload's request as well. One broken but at the password takes a new one.
        if ((CurlFailureKinds::failedBeforeTransfer(found)
             || (m_reply.greetingBegan && !m_reply.loggedIn))
            && setConnectionError(found, Action::Send, target)
            && (!m_connectionLost || m_lostSilent || m_lostAtPassword))
            return false;
        learnsMode = learnsMode && found != CURLE_OK
                     && !CurlFailureKinds::mayHaveLostConnection(found)
                     && !CurlFailureKinds::failedBeforeTransfer(found)
                     && !CurlFailureKinds::failedHere(found);
    }

    // The bytes go to a part file beside the target, which takes the
    // target's place once complete: an interrupted upload never leaves half
    // a file. An FTP server's rename replaces the target in one step; over
    // SFTP the part file takes its place once the upload is over.
    // The part file gets its mode first: the rename keeps it, whichever way
    // the file takes its place. A server that refuses the mode keeps its own.
    QStringList renaming = CurlCommands::afterUpload(
        partFile, target, PublishedFileMode, learnsMode, m_modeLearning.needsMode(folder),
        isSftp());
    // What an earlier version left under its own names goes too.
    for (const QString &former : PartFileNames::formerNames(target))
        renaming << QLatin1Char('*') + CurlCommands::remove(former, false, isSftp());
    curl_slist *commands = nullptr;
    for (const QString &command : qAsConst(renaming))
        commands = curl_slist_append(commands, command.toUtf8().constData());
    CURL *handle = easy(m_handle.load());
    curl_easy_setopt(handle, CURLOPT_POSTQUOTE, commands);
    VFSCurlRequest request(VFSCurlRequest::Put, this, device, partFile);
    request.progressPath = target;
    if (learnsMode)
        request.listedName = partName.toUtf8();
    int code = runRequest(request);
    curl_easy_setopt(handle, CURLOPT_POSTQUOTE, nullptr);
    curl_slist_free_all(commands);
    // A mode the reply did not show is set on every file.
    if (learnsMode && (code == CURLE_OK || !request.listedMode.isEmpty()))
        m_modeLearning.learn(folder, request.listedMode);
    const qint64 size = device->size();
    device->close();

    // What a look into the failure found holds for this upload only.
    const QScopedValueRollback<int> survived(m_sessionSurvivedUpload, -1);
    if (code != CURLE_OK && !isAborted() && foundSpaceFull(code, target, size)) {
        removePartFile(partFile, code);
        return false;
    }

    if (code == CURLE_QUOTE_ERROR && !isSftp() && !isAborted()) {
        // A server that renames onto free names only: the old file steps aside.
        const QScopedValueRollback<bool> placing(m_placing, true);
        code = replaceInSteps(partFile, target);
        if (code != CURLE_OK) {
            checkResult(code, Action::Send, target, context);
            removePartFile(partFile, code);
            return false;
        }
    }
    if (code == CURLE_OK && isSftp())
        return putPartInPlace(partFile, target, context);
    if (checkResult(code, Action::Send, target, context))
        return true;
    removePartFile(partFile, code);
    return false;
}

int VFSCurl::replaceInSteps(const QString &partFile, const QString &target)
{
    const int code = m_replacement.replace(partFile, target, isSftp());
    // What a loss on the way left aside goes back before the stop.
    if (m_replacement.isStopAsked())
        putBackLeftAside();
    return code;
}

bool VFSCurl::putPartInPlace(const QString &partFile, const QString &target,
                             const QString &context)
{
    // OpenSSH's replacing rename puts the new file in the old one's place in
    // one step; without it the old file steps aside. The part file stays
    // when the transport was aborted or the session lost: the next
    // publication removes it.
    const QScopedValueRollback<bool> placing(m_placing, true);
    SftpRenameSession::Outcome renamed =
        isAborted() ? SftpRenameSession::Outcome::Lost
                    : m_renameSession.rename(CurlRemotePath::belowLogin(partFile),
                                             CurlRemotePath::belowLogin(target));
    if (renamed == SftpRenameSession::Outcome::Lost
        && passwordLostBefore(m_renameSession.lostAtPassword()))
        renamed = SftpRenameSession::Outcome::LoginRefused;
    if (isAborted()) {
        checkResult(CURLE_ABORTED_BY_CALLBACK, Action::Send, target, context);
        return false;
    }
    switch (renamed) {
    case SftpRenameSession::Outcome::Renamed:
        clearError();
        return true;
    case SftpRenameSession::Outcome::Lost:
        // Silent with the file taken whole, as any file would find it.
        tellRenameSessionLost(TransportMessages::renaming(
            TransportMessages::shownPath(target, connectionInfo().use)));
        return false;
    case SftpRenameSession::Outcome::NotOffered:
        if (tellRenameSessionKeyChanged())
            return false;
        if (!m_renameSession.errorString().isEmpty())
            qInfo().noquote() << "No replacing rename on" << connectionInfo().host << ":"
                              << m_renameSession.errorString();
        break;
    case SftpRenameSession::Outcome::Refused:
        qInfo().noquote() << "The replacing rename of" << target << "was refused:"
                          << m_renameSession.errorString();
        break;
    case SftpRenameSession::Outcome::LoginRefused:
        // Not put in place by other means: the run ends told why, and the
        // next publication removes the part file.
        keepRenameSessionRefusal();
        m_connectionFailed = true;
        m_connectionLost = false;
        setError(BadCredentials, m_refusal, m_refusalDetails);
        return false;
    }
    const int code = replaceInSteps(partFile, target);
    if (checkResult(code, Action::Send, target, context))
        return true;
    // A part file sent whole and gone before it could take its place was
    // removed by the server: proftpd's quota does so, and says nothing of
    // it over SFTP. What the file system has left is told with it.
    const int failure = errorCode();
    const QString message = errorString();
    const QString details = errorDetails();
    if (code == CURLE_QUOTE_ERROR && !isAborted() && !resourceExists(partFile)
        && !hasConnectionError()) {
        const qint64 free = spaceProbe().sftpFreeSpace(CurlRemotePath::folderOf(target));
        setError(1,
                 TransportMessages::removedOnceSent(
                     connectionInfo().host,
                     TransportMessages::shownPath(target, connectionInfo().use),
                     free < 0 ? -1 : free / 1024, connectionInfo().use),
                 details);
        return false;
    }
    removePartFile(partFile, code);
    setError(failure, message, details);
    return false;
}

void VFSCurl::tellRenameSessionLost(const QString &underWay)
{
    m_connectionFailed = true;
    m_connectionLost = true;
    m_lostUnanswered = m_renameSession.silence() == ServerSilenceWatch::Silence::Answer;
    m_lostSilent = m_renameSession.silence() != ServerSilenceWatch::Silence::None;
    m_lostAtPassword = m_renameSession.lostAtPassword();
    m_lostAtPasswordBefore = m_lostAtPasswordBefore || m_lostAtPassword;
    setError(1,
             TransportMessages::connectionEnded(connectionInfo().host, underWay,
                                                m_renameSession.silence(), int(m_silence),
                                                connectionInfo().use),
             QStringLiteral("SFTP replacing rename: ") + m_renameSession.errorString());
}

bool VFSCurl::tellRenameSessionKeyChanged()
{
    if (!m_renameSession.hostKeyChanged())
        return false;
    m_connectionFailed = true;
    m_connectionLost = false;
    m_lostUnanswered = false;
    m_lostSilent = false;
    setError(1, m_trust.hostKeyChangedMessage(m_renameSession.refusedKeyFingerprint()),
             m_renameSession.errorString());
    return true;
}

void VFSCurl::keepRenameSessionRefusal()
{
    // The session logs in as the transport does: what refused it refuses
    // the transport's next login too.
    m_refusal = TransportMessages::sshLoginRefused(connectionInfo().login, connectionInfo().host,
                                                   m_renameSession.offeredLogins(),
                                                   m_renameSession.triedLogins());
    m_refusalDetails = QStringLiteral("SFTP session of the replacing rename: ")
                       + m_renameSession.errorString();
}

void VFSCurl::removePartFile(const QString &partFile, int code)
{
    // An aborted transport sends nothing more, and a server that could not be
    // reached, refused the login or dropped it got nothing; a stale part
    // file is overwritten by the next upload anyway.
    if (isAborted() || CurlFailureKinds::failedBeforeTransfer(code) || lostAtPassword())
        return;
    runCommands(VFSCurlRequest::Remove, partFile,
                {CurlCommands::remove(partFile, false, isSftp())});
}

bool VFSCurl::mkdir(const QString &path)
{
    const QString folder = CurlRemotePath::withoutTrailingSlash(path);
    if (!acceptsCommandPath(folder))
        return false;
    const int code = runCommands(VFSCurlRequest::MakeDirectory, folder,
                                 CurlCommands::makeFolder(folder, PublishedFolderMode, isSftp()));
    if (!checkResult(code, Action::MakeFolder, folder, tr("Can't createDirectory %1").arg(path)))
        return false;
    m_knownFolders.insert(CurlRemotePath::folderKey(folder));
    return true;
}

bool VFSCurl::createDirectory(const QString &path)
{
    const QString folder = CurlRemotePath::withoutTrailingSlash(path);
    if (folder.isEmpty()) {
        if (path == QLatin1String("/"))
            return true;
        checkResult(CURLE_REMOTE_ACCESS_DENIED, Action::LookUp, path,
                    tr("createDirectory: directory is empty"));
        return false;
    }
    if (folder == QLatin1String(".") || CurlRemotePath::folderKey(folder).isEmpty())
        return true;

    // The deepest folder that exists already, then each missing one below
    // it; the login's folder and the root are there. A folder met once in
    // the session is not looked at again: over SFTP a look reads the
    // folder's whole listing, which grows with every file sent into it.
    const int depth = folder.count(QLatin1Char('/'));
    int existing = depth;
    for (; existing >= 0; --existing) {
        const QString level = folder.section(QLatin1Char('/'), 0, existing);
        if (m_knownFolders.contains(CurlRemotePath::folderKey(level + QLatin1Char('/'))))
            break;
        if (resourceExists(level + QLatin1Char('/')))
            break;
        // Each further look would meet the same failure: a refused login
        // more, a certificate shown again.
        if (m_connectionFailed || isAborted())
            return false;
    }
    for (int level = existing + 1; level <= depth; ++level) {
        if (!mkdir(folder.section(QLatin1Char('/'), 0, level) + QLatin1Char('/')))
            return false;
    }
    return true;
}

void VFSCurl::forgetFolder(const QString &path)
{
    // Whatever the removal comes to, the folder and those below it are
    // looked at again when needed.
    const QString key = CurlRemotePath::folderKey(path);
    const QString below = key + QLatin1Char('/');
    for (auto known = m_knownFolders.begin(); known != m_knownFolders.end();) {
        if (*known == key || known->startsWith(below))
            known = m_knownFolders.erase(known);
        else
            ++known;
    }
    m_modeLearning.forget(key);
}

bool VFSCurl::removeResource(const QString &path)
{
    if (!isConnected())
        return false;
    if (path.isEmpty()) {
        setError(1, tr("Resource is empty"), QString());
        return false;
    }
    const bool isFolder = path.endsWith(QLatin1Char('/'));
    if (isFolder) {
        const VirtualFileList entries = list(path);
        if (isAborted())
            return false;
        for (const VirtualFile &entry : entries) {
            // A link goes as itself: what it points at may lie outside the
            // folder being removed.
            QString name = entry.name();
            if (entry.isSymLink())
                name = CurlRemotePath::withoutTrailingSlash(name);
            else if (entry.isDir() && !name.endsWith(QLatin1Char('/')))
                name += QLatin1Char('/');
            if (!removeResource(name) || isAborted())
                return false;
        }
    }

    const QString target = CurlRemotePath::withoutTrailingSlash(path);
    if (!acceptsCommandPath(target))
        return false;
    forgetFolder(target);
    const int code = runCommands(VFSCurlRequest::Remove, target,
                                 {CurlCommands::remove(target, isFolder, isSftp())});
    return checkResult(code, Action::Remove, target, tr("Can't removeResource %1").arg(path));
}

bool VFSCurl::removeEmptyFolder(const QString &path)
{
    if (!isConnected())
        return false;
    const QString target = CurlRemotePath::withoutTrailingSlash(path);
    if (target.isEmpty()) {
        setError(1, tr("Resource is empty"), QString());
        return false;
    }
    if (!acceptsCommandPath(target))
        return false;
    forgetFolder(target);
    const int code = runCommands(VFSCurlRequest::Remove, target,
                                 {CurlCommands::remove(target, true, isSftp())});
    return checkResult(code, Action::Remove, target, tr("Can't removeEmptyFolder %1").arg(path));
}

bool VFSCurl::setPublishedMode(const QString &path)
{
    if (!isConnected())
        return false;
    const bool isFolder = path.endsWith(QLatin1Char('/'));
    const QString target = CurlRemotePath::withoutTrailingSlash(path);
    if (target.isEmpty() || !acceptsCommandPath(target))
        return false;
    const int mode = isFolder ? PublishedFolderMode : PublishedFileMode;
    const int code = runCommands(VFSCurlRequest::Remove, target,
                                 {CurlCommands::setMode(target, mode, isSftp())});
    return checkResult(code, Action::SetMode, target, tr("Can't set the mode of %1").arg(path));
}

int VFSCurl::followedMode(const QString &path)
{
    if (isAborted())
        return -1;
    const QString target = CurlRemotePath::withoutTrailingSlash(path);
    if (isSftp()) {
        // The look logs in on the rename's session: a login refused in the
        // run is not tried again, as by any request (see runRequest()).
        if (!m_refusal.isEmpty()) {
            setConnectionError(CURLE_LOGIN_DENIED, Action::LookUp, path);
            return -1;
        }
        const int mode = m_renameSession.followedMode(CurlRemotePath::belowLogin(target));
        if (m_renameSession.loginRefused() || passwordLostBefore(m_renameSession.lostAtPassword()))
            keepRenameSessionRefusal();
        m_lostAtPasswordBefore = m_lostAtPasswordBefore || m_renameSession.lostAtPassword();
        if (mode < 0 && tellRenameSessionKeyChanged())
            return -1;
        // A server silent or gone at the look would meet each look after it.
        if (mode < 0 && m_renameSession.lookLost())
            tellRenameSessionLost(TransportMessages::lookingFor(
                TransportMessages::shownPath(target, connectionInfo().use)));
        if (mode >= 0 || isAborted() || !m_renameSession.lookMadeNoSession())
            return mode;
    }
    // The listing of the folder a link leads to gives its own mode on its
    // "." line: over FTP, and over SFTP on a host of one session at a time.
    QByteArray listing;
    if (!readListing(target + QLatin1Char('/'), &listing)) {
        // A folder the account may not list tells nothing of its mode.
        if (!hasConnectionError())
            clearError();
        return -1;
    }
    return CurlListing::folderMode(listing);
}

bool VFSCurl::readListing(const QString &path, QByteArray *listing)
{
    CURL *handle = easy(m_handle.load());
    if (handle)
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, isSftp() ? "ls -a" : "LIST -a");
    QBuffer buffer(listing);
    VFSCurlRequest request(VFSCurlRequest::List, this, &buffer, path);
    request.maximumData = RemoteListingLimits::MaximumBytes;
    const int code = runRequest(request);
    if (handle)
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, nullptr);
    buffer.close();
    return checkResult(code, Action::List, path, tr("Can't list %1").arg(path));
}

VirtualFileList VFSCurl::list(const QString &path)
{
    QByteArray listing;
    // The state of the listing itself, not of the probes of its links.
    const bool listed = readListing(path, &listing);
    // What came before a failure is no listing of the folder.
    if (!listed)
        return VirtualFileList();

    const VirtualFileList entries =
        CurlListing::entries(path, listing, [this](const QString &link) {
            // What a link points at shows in whether it reads as a file
            // over FTP; over SFTP, where a folder reads as one too, in
            // whether it opens as a folder. The link is no folder of the
            // session's.
            const QString folderKey = CurlRemotePath::folderKey(link + QLatin1Char('/'));
            const bool known = m_knownFolders.contains(folderKey);
            const bool readsAsFile =
                isSftp() ? !resourceExists(link + QLatin1Char('/')) : resourceExists(link);
            if (!known)
                m_knownFolders.remove(folderKey);
            return readsAsFile;
        });
    for (const VirtualFile &entry : entries) {
        if (entry.isDir() && !entry.isSymLink())
            m_knownFolders.insert(CurlRemotePath::folderKey(entry.name()));
    }
    m_knownFolders.insert(CurlRemotePath::folderKey(path));
    clearError();
    m_connectionFailed = false;
    return entries;
}

VirtualFileList VFSCurl::listRemote(const QString &path)
{
    if (path != QLatin1String("/"))
        return list(path);
    // The login's folder under its full path, learnt from the first
    // request; without it, the root. A server the look could not reach is
    // not waited for a second time.
    if (m_loginFolder.isEmpty() && isConnected() && !resourceExists(QString())
        && (m_connectionFailed || isAborted()))
        return VirtualFileList();
    if (m_loginFolder.isEmpty())
        return list(path);
    QString folder = m_loginFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    VFSConnectionInfo info = connectionInfo();
    info.setPath(folder);
    setConnectionInfo(info);
    return list(folder);
}
