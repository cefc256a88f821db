#include "publishing/vfs/vfsftp.h"

#include "publishing/vfs/ftpclient.h"
#include "publishing/vfs/ftpcommander.h"
#include "publishing/vfs/ftpcommanderitem.h"
#include "publishing/vfs/ftpquotastatement.h"
#include "publishing/vfs/ftpreplymeaning.h"
#include "publishing/vfs/servergreeting.h"
#include "publishing/vfs/serversilencewatch.h"
#include "publishing/vfs/sshgreetingcheck.h"
#include "publishing/vfs/transportmessages.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QMutexLocker>
#include <QThread>
#include <QtDebug>

VFSFTP::VFSFTP(QObject *parent)
    : VirtualFileSystem(parent)
    , commander(new FtpCommander(this))
{
    setKind(TransportKind::FtpClient);
    connect(commander, &FtpCommander::messageSended, this, &VFSFTP::internal_messageSended);
    connect(commander, &FtpCommander::finished, this, &VFSFTP::internal_finished);
    connect(commander, &FtpCommander::stateChanged, this, &VFSFTP::internal_stateChanged);
    connect(commander, &FtpCommander::commandBegin, this, &VFSFTP::internal_commandBegin);
    connect(commander, qOverload<const QString &, bool>(&FtpCommander::commandFinished), this,
            &VFSFTP::internal_commandFinished);
    connect(commander, &FtpCommander::ftp_command_progress, this,
            &VFSFTP::internal_ftp_command_progress);
    connect(commander, &FtpCommander::progressUpload, this, &VirtualFileSystem::progressUpload);
}

VFSFTP::~VFSFTP()
{
    VFSFTP::disconnect();
}

template<typename Function>
void VFSFTP::inCommanderThread(Function function)
{
    // The sequencer is driven by its own thread's event loop only; calls
    // from elsewhere are queued to it, in the order they are made.
    if (QThread::currentThread() == commander->thread())
        function();
    else
        QMetaObject::invokeMethod(commander, std::move(function), Qt::QueuedConnection);
}

bool VFSFTP::hasConnectionError() const
{
    QMutexLocker locker(&m_resultsMutex);
    return m_runConnectionFailed;
}

bool VFSFTP::lostConnection() const
{
    // As connectionFailureText() tells it.
    QMutexLocker locker(&m_resultsMutex);
    if (!m_runConnectionFailed || m_runAnswerTooLong || m_runOtherProtocol || m_runServerSilent
        || m_runSetupFailed)
        return false;
    return m_runFellSilent || (!m_runLoginRefused && !FtpReplyMeaning::asksForEncryption(m_refusal)
                               && m_loggedInBefore);
}

bool VFSFTP::lostToUnansweringServer() const
{
    if (!lostConnection())
        return false;
    QMutexLocker locker(&m_resultsMutex);
    return m_runFellSilent && !m_runLinkStopped;
}

bool VFSFTP::lostToSilence() const
{
    if (!lostConnection())
        return false;
    QMutexLocker locker(&m_resultsMutex);
    return m_runFellSilent;
}

bool VFSFTP::lostAtPassword() const
{
    if (!lostConnection())
        return false;
    QMutexLocker locker(&m_resultsMutex);
    return m_runPasswordDropped;
}

bool VFSFTP::connectTo(const VFSConnectionInfo &info)
{
    setConnectionInfo(info);
    // No port given: the protocol's own.
    const int port =
        info.port == 0 ? VFSConnectionInfo::defaultPort(TransferProtocol::Ftp) : info.port;
    FtpCommander *sequencer = commander;
    inCommanderThread([sequencer, info, port] {
        sequencer->setConnection(info.host, port, info.passiveMode);
        sequencer->setLogin(info.login, info.password);
        sequencer->client()->setGreetingLook(info.greetingLookMilliseconds);
    });
    setConnected(true);
    return true;
}

void VFSFTP::disconnect()
{
    // The connection is kept for the transport's lifetime.
}

bool VFSFTP::reconnect()
{
    return connectTo(connectionInfo());
}

VFSInformations VFSFTP::getInformations()
{
    return markInformationsValid();
}

void VFSFTP::abort()
{
    VirtualFileSystem::abort();
    {
        QMutexLocker locker(&m_resultsMutex);
        m_runEnded.wakeAll();
    }
    FtpCommander *sequencer = commander;
    inCommanderThread([sequencer] { sequencer->abort(); });
}

bool VFSFTP::stopHeldNoLonger() const
{
    if (!isAborted())
        return false;
    // The sequencer lets the stop through once the new file took the aside
    // old file's name, or the old file is back at it, or the site would
    // lack the file once the transport is gone; a server silent meanwhile
    // holds the run no longer than a moment.
    return !commander->isOldFileAside() || commander->isHeldStopThrough();
}

bool VFSFTP::runCommand(const FtpCommanderItem &item)
{
    clearError();
    commandDone = false;
    commandSucceeded = false;
    // After an abort nothing more goes to the server.
    if (isAborted())
        return false;
    // A line break would end an FTP command early and start another one; a
    // null character would cut the name short. Such a path fails at once,
    // without tries that could only fail the same way.
    const QString &path = item.remotePath;
    if (path.contains(QLatin1Char('\r')) || path.contains(QLatin1Char('\n'))
        || path.contains(QChar(0))) {
        QMutexLocker locker(&m_resultsMutex);
        m_runError = tr("The path holds a line break or a null character and cannot be sent to "
                        "the server");
        m_runConnectionFailed = false;
        return false;
    }
    FtpCommander *sequencer = commander;
    inCommanderThread([sequencer, item] {
        sequencer->addCommand(item);
        sequencer->start();
    });
    waitForRun();
    lookAtSilentServer();
    return !lastRunFailed();
}

void VFSFTP::lookAtSilentServer()
{
    {
        QMutexLocker locker(&m_resultsMutex);
        if (!m_runServerSilent || m_silentServerLooked)
            return;
        m_silentServerLooked = true;
    }
    if (isAborted())
        return;
    const VFSConnectionInfo info = connectionInfo();
    SshGreetingCheck look;
    look.startSession(info, info.port == 0 ? VFSConnectionInfo::defaultPort(TransferProtocol::Ftp)
                                           : info.port);
    const QByteArray answer = look.failedRequestGreeting(false, true);
    if (answer.isEmpty())
        return;
    QMutexLocker locker(&m_resultsMutex);
    m_webServerAnswer = ServerGreeting::shown(answer);
}

void VFSFTP::waitForRun()
{
    const auto ended = [this] {
        return commandDone.load(std::memory_order_acquire) || stopHeldNoLonger();
    };
    if (QThread::currentThread() == commander->thread()) {
        // The sequencer runs on this thread's events: each reply, error or
        // time-out is one, and the end of the run is met at the event that
        // brings it.
        while (!ended())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return;
    }
    // The sequencer's thread wakes this one at the end of the run; an abort
    // wakes it too, the time limit only guards against a missed wake.
    QMutexLocker locker(&m_resultsMutex);
    while (!ended())
        m_runEnded.wait(&m_resultsMutex, 100);
}

QString VFSFTP::shown(const QString &path) const
{
    return TransportMessages::shownPath(path, connectionInfo().use);
}

QString VFSFTP::connectionFailureText(const QString &action, const QString &uploadPath) const
{
    const VFSConnectionInfo info = connectionInfo();
    QMutexLocker locker(&m_resultsMutex);
    if (m_runAnswerTooLong)
        return TransportMessages::answerTooLong(info.host, m_runError);
    // The client's text says what the server spoke.
    if (m_runOtherProtocol)
        return m_runError;
    if (m_runServerSilent && !m_webServerAnswer.isEmpty()) {
        return TransportMessages::webServerNotFtp(
            info.host,
            info.port == 0 ? VFSConnectionInfo::defaultPort(TransferProtocol::Ftp) : info.port,
            m_webServerAnswer);
    }
    if (m_runServerSilent) {
        return TransportMessages::noAnswer(
            info.host,
            info.port == 0 ? VFSConnectionInfo::defaultPort(TransferProtocol::Ftp) : info.port);
    }
    // Whatever the server answered before it fell silent, even a refusal:
    // told at the step it fell silent at.
    if (m_runFellSilent) {
        QString step = action;
        switch (m_runSilentStep) {
        case FtpCommander::Step::LoggingIn:
            step = TransportMessages::loggingIn();
            break;
        case FtpCommander::Step::MakingFolder:
            step = TransportMessages::creatingFolder(m_runSilentFolder);
            break;
        case FtpCommander::Step::PlacingFile:
            if (!uploadPath.isEmpty())
                step = TransportMessages::renaming(shown(uploadPath));
            break;
        default:
            break;
        }
        // Not lost: it stopped moving or answering.
        return m_runLinkStopped
                   ? TransportMessages::linkStopped(info.host, step, m_runSilentSeconds, info.use)
                   : TransportMessages::stoppedAnswering(info.host, step, m_runSilentSeconds,
                                                         info.use);
    }
    // No login mends a server's own setup, whichever step it told it at.
    if (m_runSetupFailed)
        return TransportMessages::serverSetupFailed(info.host, m_refusal.simplified());
    if (!m_loggedInBefore && FtpReplyMeaning::isSessionLimit(m_refusalCode, m_refusal))
        return TransportMessages::sessionLimitReached(info.host, m_refusal.simplified());
    // A server that takes logins over TLS only may say so in its greeting.
    if (m_runLoginRefused || FtpReplyMeaning::asksForEncryption(m_refusal))
        return FtpReplyMeaning::loginRefused(info.login, info.host, m_refusal, false);
    if (m_loggedInBefore && !action.isEmpty())
        return TransportMessages::connectionLost(info.host, action, info.use);
    // A server that greeted with a 421 was reached, whatever it said.
    if (!m_loggedInBefore && m_refusalCode == 421)
        return TransportMessages::sessionTurnedAway(info.host, m_refusal.simplified());
    return TransportMessages::cannotConnect(info.host, m_runError);
}

QString VFSFTP::failureText(const QString &usual, const QString &action) const
{
    {
        // A server whose own setup failed the session is told so, whatever
        // the request was for: only its administrator mends it.
        // A connection lost at the password is no wrong password.
        QMutexLocker locker(&m_resultsMutex);
        if (!m_runAnswerTooLong && !m_runServerSilent && !m_runFellSilent && !m_runSetupFailed
            && !m_runPasswordDropped)
            return usual;
    }
    return connectionFailureText(action);
}

void VFSFTP::setUploadError(const QString &remotePath, qint64 size)
{
    const QString text = runErrorText();
    if (hasConnectionError() && !isAborted()) {
        int failure = 1;
        {
            QMutexLocker locker(&m_resultsMutex);
            failure = m_runLoginRefused ? BadCredentials : m_runSetupFailed ? ServerSetupFailed : 1;
        }
        setError(failure,
                 connectionFailureText(TransportMessages::sending(shown(remotePath)), remotePath),
                 text);
        return;
    }
    QString refusal;
    QString folder;
    int code = 0;
    {
        QMutexLocker locker(&m_resultsMutex);
        refusal = m_refusal;
        folder = m_refusedFolder;
        code = m_refusalCode;
    }
    const QString host = connectionInfo().host;
    const VFSConnectionInfo::Use use = connectionInfo().use;
    const QString path = shown(remotePath);
    if (isAborted() || refusal.isEmpty()) {
        setError(1, tr("Sending %1 failed: %2").arg(path, text), text);
    } else if (code == 425 && !connectionInfo().passiveMode) {
        // The server could not reach this computer: the passive mode has
        // this side open the connection instead.
        setError(1, TransportMessages::activeModeFailed(host, path, use), text);
    } else if (code == 425 || code == 426) {
        // The connection that carries the bytes was refused or broken, the
        // file itself was not.
        setError(1, TransportMessages::refusedDataConnection(host, path, refusal, use), text);
    } else if (FtpReplyMeaning::isSpaceFull(code, refusal)) {
        // No room left on the server, or none left for the account: a
        // quota the server states tells how much room is left.
        const qint64 left = quotaRoomLeft(refusal);
        setError(1,
                 left >= 0 && left < size
                     ? TransportMessages::quotaFull(host, path, size, left, use)
                     : TransportMessages::spaceFull(host, path, refusal, use),
                 text);
    } else if (code == 451
               && (refusal.contains(QLatin1String("writ"), Qt::CaseInsensitive)
                   || refusal.contains(QLatin1String("Input/output error"),
                                       Qt::CaseInsensitive))) {
        // A server that failed to write its own file, as vsftpd says on a
        // full disk (proftpd names the error its last write met): neither
        // the folder setting nor the rights are at fault.
        setError(1,
                 tr("%1 could not write %2 (\"%3\"): its web space may be full. Remove files you "
                    "no longer need from it, or ask your provider, then %4.")
                     .arg(host, path, refusal, TransportMessages::again(use)),
                 text);
    } else if (!folder.isEmpty()) {
        setError(1, TransportMessages::refusedFolder(host, folder, refusal), text);
    } else {
        setError(1, TransportMessages::refusedToStore(host, path, refusal), text);
    }
}

qint64 VFSFTP::quotaRoomLeft(const QString &refusal)
{
    // Asked once the refused upload has gone: what a refusal states may
    // still count the bytes it took in (proftpd's notice does), where the
    // server's answer now does not. A server that knows no SITE QUOTA may
    // state the quota in the refusal itself, as pure-ftpd does.
    FtpCommanderItem item(FtpCommanderItem::Quota, QString());
    item.label = QStringLiteral("quota");
    if (runCommand(item)) {
        QMutexLocker locker(&m_resultsMutex);
        const qint64 left = FtpQuotaStatement::roomLeft(QString::fromUtf8(downloadedData));
        if (left >= 0)
            return left;
    }
    return FtpQuotaStatement::roomLeft(refusal);
}

bool VFSFTP::runUpload(const FtpCommanderItem &item)
{
    // A stop that waited for the new file to take its old one's place lets
    // the upload end done: the file there is the run's.
    return runCommand(item)
           || (isAborted() && commandDone.load(std::memory_order_acquire)
               && commandSucceeded.load(std::memory_order_acquire));
}

bool VFSFTP::lastRunFailed() const
{
    return !commandSucceeded.load(std::memory_order_acquire) || isAborted();
}

QString VFSFTP::runErrorText() const
{
    if (!commandDone.load(std::memory_order_acquire) && isAborted())
        return QCoreApplication::translate("FtpCommander", "Operation aborted by user");
    QMutexLocker locker(&m_resultsMutex);
    return m_runError;
}

VirtualFileList VFSFTP::list(const QString &path)
{
    clearError();
    if (!path.isEmpty()) {
        {
            QMutexLocker locker(&m_resultsMutex);
            listingPrefix = path;
        }
        FtpCommanderItem item(FtpCommanderItem::List, path);
        item.label = QStringLiteral("list");
        if (!runCommand(item)) {
            setError(1, failureText(tr("An error occurred while listing: %1.\n%2")
                                        .arg(path, runErrorText()),
                                    TransportMessages::listing(path)),
                     QString());
            // What came before the failure is no listing of the folder.
            QMutexLocker locker(&m_resultsMutex);
            lastListing.clear();
            return lastListing;
        }
    }
    QMutexLocker locker(&m_resultsMutex);
    return lastListing;
}

int VFSFTP::followedMode(const QString &path)
{
    // The listing of the folder a link leads to gives that folder's own
    // mode on its "." line.
    QString folder = path;
    while (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    if (folder.isEmpty() || isAborted())
        return -1;
    {
        QMutexLocker locker(&m_resultsMutex);
        lastListingMode = -1;
    }
    list(folder + QLatin1Char('/'));
    // A folder the account may not list tells nothing of its mode.
    if (errorCode() > 0 && !hasConnectionError())
        clearError();
    QMutexLocker locker(&m_resultsMutex);
    return lastListingMode;
}

VirtualFileList VFSFTP::listRemote(const QString &path)
{
    if (path != QLatin1String("/"))
        return list(path);

    // The home folder is learnt when the connection is made: the first
    // listing makes it, from the home folder.
    bool homeKnown = false;
    {
        QMutexLocker locker(&m_resultsMutex);
        homeKnown = m_homeKnown;
    }
    if (!homeKnown) {
        FtpCommanderItem item(FtpCommanderItem::List, QString());
        item.label = QStringLiteral("list");
        if (!runCommand(item)) {
            setError(1, failureText(tr("An error occurred while listing: %1.\n%2")
                                        .arg(path, runErrorText()),
                                    TransportMessages::listing(path)),
                     QString());
            return VirtualFileList();
        }
    }
    QString home;
    {
        QMutexLocker locker(&m_resultsMutex);
        homeKnown = m_homeKnown;
        home = m_homePath;
    }
    if (!homeKnown || home.isEmpty())
        return list(path);
    VFSConnectionInfo info = connectionInfo();
    info.setPath(home);
    setConnectionInfo(info);
    return list(home);
}

bool VFSFTP::resourceExists(const QString &path)
{
    // A folder is looked for by its name in its parent.
    QString target = path;
    if (target.size() > 1 && target.endsWith(QLatin1Char('/')))
        target.chop(1);
    FtpCommanderItem item(FtpCommanderItem::Exists, target);
    item.label = QStringLiteral("resourceExists");
    if (!runCommand(item)) {
        const QString text = runErrorText();
        setError(isAborted() ? 0 : 1,
                 failureText(
                     tr("An error occurred while checking resource exists: %1.\n%2").arg(path, text),
                     TransportMessages::lookingFor(path)),
                 text);
        return false;
    }
    return resourceFound.load();
}

bool VFSFTP::putData(const QByteArray &data, const QString &remotePath, bool)
{
    FtpCommanderItem item(FtpCommanderItem::Put, remotePath);
    item.label = QStringLiteral("putData");
    item.data = data;
    bool succeeded = runUpload(item);
    if (hasConnectionError())
        succeeded = false;
    if (!succeeded)
        setUploadError(remotePath, data.size());
    else if (!data.isEmpty())
        emit progressUpload(remotePath, data.size(), data.size());
    return succeeded;
}

bool VFSFTP::putFile(const QString &localPath, const QString &remotePath, bool)
{
    FtpCommanderItem item(FtpCommanderItem::Put, remotePath);
    item.label = QStringLiteral("putFile");
    item.localFile = localPath;
    bool succeeded = runUpload(item);
    if (hasConnectionError())
        succeeded = false;
    const qint64 size = QFileInfo(localPath).size();
    if (!succeeded)
        setUploadError(remotePath, size);
    else if (size > 0)
        emit progressUpload(remotePath, size, size);
    return succeeded;
}

QByteArray VFSFTP::getData(const QString &remotePath)
{
    FtpCommanderItem item(FtpCommanderItem::Get, remotePath);
    item.label = QStringLiteral("getData");
    if (!runCommand(item)) {
        setError(isAborted() ? 0 : 1,
                 failureText(tr("An error occurred while getting data file %1.\n").arg(remotePath)
                                 + runErrorText(),
                             TransportMessages::receiving(remotePath)),
                 QString());
        return QByteArray();
    }
    QMutexLocker locker(&m_resultsMutex);
    return downloadedData;
}

bool VFSFTP::removeResource(const QString &path)
{
    clearError();
    if (path.isEmpty()) {
        setError(1, tr("Resource is empty"), QString());
        return false;
    }
    if (path.endsWith(QLatin1Char('/'))) {
        removeFolder(path);
    } else {
        FtpCommanderItem item(FtpCommanderItem::Remove, path);
        item.label = QStringLiteral("removeResource");
        runCommand(item);
    }
    if (lastRunFailed()) {
        setError(1,
                 failureText(tr("An error occurred while removing resource %1.\n%2")
                                 .arg(path, runErrorText()),
                             TransportMessages::removing(shown(path))),
                 QString());
        return false;
    }
    return true;
}

void VFSFTP::removeFolder(const QString &folder)
{
    const VirtualFileList entries = list(folder);
    if (lastRunFailed())
        return;
    for (const VirtualFile &entry : entries) {
        QString name = entry.name();
        if (entry.isSymLink()) {
            // A link goes as itself: what it points at may lie outside the
            // folder being removed.
            if (name.endsWith(QLatin1Char('/')))
                name.chop(1);
            removeResource(name);
        } else if (entry.isFile()) {
            removeResource(name);
        } else {
            removeFolder(name);
        }
        if (lastRunFailed())
            return;
    }
    clearError();
    FtpCommanderItem item(FtpCommanderItem::RemoveDirectory, folder);
    item.label = QStringLiteral("removeResource");
    runCommand(item);
}

bool VFSFTP::removeEmptyFolder(const QString &path)
{
    clearError();
    if (path.isEmpty() || path == QLatin1String("/")) {
        setError(1, tr("Resource is empty"), QString());
        return false;
    }
    FtpCommanderItem item(FtpCommanderItem::RemoveDirectory, path);
    item.label = QStringLiteral("removeResource");
    if (!runCommand(item)) {
        setError(1,
                 failureText(tr("An error occurred while removing resource %1.\n%2")
                                 .arg(path, runErrorText()),
                             TransportMessages::removing(path)),
                 QString());
        return false;
    }
    return true;
}

bool VFSFTP::setPublishedMode(const QString &path)
{
    FtpCommanderItem item(FtpCommanderItem::SetMode, path);
    item.label = QStringLiteral("setPublishedMode");
    if (runCommand(item))
        return true;
    QString refusal;
    {
        QMutexLocker locker(&m_resultsMutex);
        refusal = m_refusal;
    }
    const QString text = runErrorText();
    if (hasConnectionError() && !isAborted())
        setError(1, connectionFailureText(TransportMessages::settingMode(path)), text);
    else
        setError(1, tr("The mode of %1 could not be set (%2).")
                        .arg(path, refusal.isEmpty() ? text : refusal),
                 text);
    return false;
}

void VFSFTP::putBackLeftAside()
{
    FtpCommanderItem item(FtpCommanderItem::PutBack, QString());
    item.label = QStringLiteral("putBack");
    item.stopOnError = false;
    runCommand(item);
}

bool VFSFTP::sendsName(const QString &path) const
{
    // A line break would end an FTP command early and start another one.
    return VirtualFileSystem::sendsName(path) && !path.contains(QLatin1Char('\r'))
           && !path.contains(QLatin1Char('\n'));
}

bool VFSFTP::serverGivesPublishedModes() const
{
    QMutexLocker locker(&m_resultsMutex);
    return m_givesPublishedMode;
}

bool VFSFTP::createDirectory(const QString &)
{
    QString text;
    {
        QMutexLocker locker(&m_resultsMutex);
        text = m_runError;
    }
    setError(1, QStringLiteral("VFSFTP: createDirectory not yet implemented"), text);
    return false;
}

void VFSFTP::internal_messageSended(const QString &message)
{
    qWarning("%s", message.toLocal8Bit().constData());
}

void VFSFTP::internal_finished(bool success)
{
    QMutexLocker locker(&m_resultsMutex);
    m_runError = commander->errorString();
    m_runConnectionFailed = commander->hasConnectionError();
    m_runLoginRefused = commander->isLoginRefused();
    m_runPasswordDropped = commander->isPasswordDropped();
    m_runSetupFailed = commander->hasServerSetupFailed();
    m_runAnswerTooLong = commander->isAnswerTooLong();
    m_runServerSilent = commander->isServerSilent();
    m_runFellSilent = commander->hasFallenSilent();
    m_runLinkStopped = commander->silence() == ServerSilenceWatch::Silence::Link;
    m_runSilentSeconds = commander->silenceSeconds();
    m_runSilentStep = commander->silentStep();
    m_runSilentFolder = commander->silentFolder();
    m_webServerAnswer.clear();
    // Where nothing took the connection, nothing is there to look at.
    m_silentServerLooked = commander->isServerUnreached();
    m_runOtherProtocol = commander->hasConnectionError() && commander->client()
                         && commander->client()->error() == FtpClient::OtherProtocol;
    m_refusal = commander->refusal();
    m_refusalCode = commander->refusalCode();
    m_refusedFolder = commander->refusedFolder();
    m_homeKnown = commander->isHomeDirectoryKnown();
    m_homePath = commander->homeDirectory();
    m_givesPublishedMode = commander->givesPublishedMode();
    commandSucceeded.store(success, std::memory_order_release);
    commandDone.store(true, std::memory_order_release);
    if (commander->hasBeenLoggedIn())
        m_loggedInBefore = true;
    m_runEnded.wakeAll();
}

void VFSFTP::internal_stateChanged(int)
{
}

void VFSFTP::internal_ftp_command_progress(const FtpCommanderItem *item)
{
    if (item->state != FtpCommanderItem::Finished)
        return;
    switch (item->kind) {
    case FtpCommanderItem::List: {
        const QDateTime now = QDateTime::currentDateTime();
        QMutexLocker locker(&m_resultsMutex);
        lastListing.clear();
        lastListingMode = item->ownMode;
        for (const UrlInfo &entry : item->entries) {
            if (entry.name() == QLatin1String(".") || entry.name() == QLatin1String(".."))
                continue;
            QString name = entry.name();
            if (entry.isDir())
                name += QLatin1Char('/');
            lastListing.append(VirtualFile(listingPrefix + name, entry.permissions(),
                                           entry.owner(), entry.group(), entry.size(),
                                           entry.lastModified(), now, entry.isDir(),
                                           entry.isFile(), entry.isSymLink(), entry.isWritable(),
                                           entry.isReadable(), entry.isExecutable()));
        }
        break;
    }
    case FtpCommanderItem::Get:
    case FtpCommanderItem::Quota: {
        QMutexLocker locker(&m_resultsMutex);
        downloadedData = item->receivedData;
        break;
    }
    case FtpCommanderItem::Exists:
        resourceFound = item->found;
        break;
    default:
        break;
    }
}

void VFSFTP::internal_commandBegin(const QString &)
{
}

void VFSFTP::internal_commandFinished(const QString &, bool)
{
}
