#include "publishing/vfs/ftpcommander.h"

#include "core/foundation/environmentbound.h"
#include "publishing/vfs/ftpclient.h"
#include "publishing/vfs/ftpcommanderitem.h"
#include "publishing/vfs/ftpfolderpaths.h"
#include "publishing/vfs/ftpfolderwalk.h"
#include "publishing/vfs/ftplistingentries.h"
#include "publishing/vfs/ftpreplymeaning.h"
#include "publishing/vfs/serversilence.h"
#include "publishing/vfs/urlinfo.h"
#include "publishing/vfs/virtualfilesystem.h"

#include <QtDebug>

namespace {

// The forms of the folders the runner moves between.
using Paths = FtpFolderPaths;

bool isUnknownCommand(int code)
{
    return code == 500 || code == 502 || code == 504;
}

} // namespace

FtpCommander::FtpCommander(QObject *parent)
    : QObject(parent)
{
    resetRun();
    auto *client = new FtpClient(this);
    ftp = client;
    connect(client, &FtpClient::done, this, &FtpCommander::done);
    connect(client, &FtpClient::commandStarted, this, &FtpCommander::commandStarted);
    connect(client, &FtpClient::commandFinished, this,
            qOverload<int, bool>(&FtpCommander::commandFinished));
    connect(client, &FtpClient::dataTransferProgress, this, &FtpCommander::dataTransferProgress);
    connect(client, &FtpClient::stateChanged, this, &FtpCommander::internal_stateChanged);
    connect(client, &FtpClient::stateChanged, this, &FtpCommander::stateChanged);
    connect(client, &FtpClient::rawCommandReply, this, &FtpCommander::rawCommandReply);
    connect(client, &FtpClient::listInfo, this, &FtpCommander::listInfo);
    connect(client, &FtpClient::readyRead, this, &FtpCommander::readyRead);
    connect(client, &FtpClient::replied, &stopHold, &FtpStopHold::answered);
    connect(&stopHold, &FtpStopHold::expired, this, &FtpCommander::letHeldStopThrough);
    silenceBound = ServerSilence::seconds() * 1000;
    timer.setSingleShot(true);
    // Never before the bound: the watch would find time left, and wait again.
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &FtpCommander::onTimeout);
    // A transfer that failed for what may be a passing fault of the
    // server's is tried again a while later.
    retryTimer.setInterval(
        EnvironmentBound::value("QUILLORA_FTP_RETRY_MILLISECONDS", 2000, 0, 60000));
    retryTimer.setSingleShot(true);
    connect(&retryTimer, &QTimer::timeout, this, &FtpCommander::executeAtomicFtpCommand);
}

FtpCommander::~FtpCommander()
{
    // The client goes first, so that nothing it reports while closing
    // reaches a sequencer that is half gone, nor reads a record's file.
    if (ftp) {
        ftp->disconnect(this);
        delete ftp;
    }
    clearQueue();
    abandoned.reset();
}

void FtpCommander::setConnection(const QString &hostName, int portNumber, bool passiveMode)
{
    host = hostName.startsWith(QLatin1String("ftp://")) ? hostName.mid(6) : hostName;
    // An IPv6 address as URLs write it, "[::1]": the socket takes it bare.
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    port = quint16(portNumber);
    passive = passiveMode;
    // Another server may take modes, and give new files others.
    modesOffered = true;
    statusOffered = true;
    modeLearning.clear();
}

void FtpCommander::setLogin(const QString &name, const QString &secret)
{
    user = name;
    password = secret;
}

void FtpCommander::addCommand(const FtpCommanderItem &record)
{
    queue.push_back(std::make_unique<FtpCommanderItem>(record));
}

bool FtpCommander::start()
{
    if (running)
        return false;
    // The record a silence ended goes once the client no longer reads it.
    if (ftp && ftp->currentId() == 0)
        abandoned.reset();
    resetRun();
    if (queue.empty()) {
        success = false;
        finishRun();
        return false;
    }
    // Marked as running before the first record is executed: a record that
    // fails at once ends the run before this returns.
    running = true;
    progress.start(silenceBound, {});
    // Once the client handed an upload's last bytes, their drain is its progress.
    progress.setSendQueue([this] { return ftp ? ftp->unsentBytes() : -1; });
    transferCounted = 0;
    lookLater();
    emit commandBegin(QStringLiteral("???"));
    startNextCommand();
    return true;
}

void FtpCommander::abort()
{
    // The old file is stepping aside, or stepped aside, and the new one is
    // on its way to the target's name; or the old file a lost connection
    // left aside is about to go back, or going back, to its name: the stop
    // waits for that rename, or the site would lack the file until the next
    // run. A server silent meanwhile lets a step aside through after a
    // moment, the way back at its time-out: only it brings the page back.
    const bool steppingAside =
        placing == Placing::SteppingAside || placing == Placing::RenamingIn;
    if (!timedOut && running
        && (steppingAside || placing == Placing::PuttingBack || putsBackFirst())) {
        if (!stopAfterPlacing && steppingAside)
            stopHold.hold();
        stopAfterPlacing = true;
        return;
    }
    stopNow();
}

void FtpCommander::stopNow()
{
    stopHold.release();
    stopAfterPlacing = false;
    abortRequested = true;
    if (ftp)
        ftp->abort();
    QTimer::singleShot(0, this, &FtpCommander::endAbortedRecord);
}

void FtpCommander::letHeldStopThrough()
{
    heldStopThrough = stopAfterPlacing;
    if (stopAfterPlacing)
        stopNow();
}

bool FtpCommander::putsBackFirst() const
{
    return current && !leftAside.isEmpty()
           && (current->kind == FtpCommanderItem::PutBack
               || (current->kind == FtpCommanderItem::Put && current->remotePath == leftAside
                   && placing == Placing::None));
}

void FtpCommander::endAbortedRecord()
{
    // The client reports the command it was running as failed; a command it
    // had only queued is dropped without a report, and between two tries of
    // an upload it runs none: the record then ends here.
    if (abortRequested && current && ftp && ftp->currentId() == 0)
        failCommand(tr("Operation aborted by user"));
}

void FtpCommander::setTimingForTesting(int inactivityMilliseconds, int retryDelayMilliseconds)
{
    silenceBound = inactivityMilliseconds;
    retryTimer.setInterval(retryDelayMilliseconds);
}

void FtpCommander::resetRun()
{
    running = false;
    autoConnect = true;
    loginId = -1;
    timer.stop();
    runFinished = false;
    success = true;
    abortRequested = false;
    stopAfterPlacing = false;
    stopHold.release();
    heldStopThrough = false;
    connecting = false;
    current = nullptr;
    connectionFailed = false;
    loginRefused = false;
    passwordDropped = false;
    setupFailed = false;
    answerTooLong = false;
    serverSilent = false;
    serverUnreached = false;
    fellSilent = false;
    timedOut = false;
    stepOfSilence = Step::None;
    silenceKind = ServerSilenceWatch::Silence::None;
    folderOfSilence.clear();
    rawReply = RawReply::None;
    refusalText.clear();
    refusalReplyCode = 0;
    refusedFolderPath.clear();
    retryTimer.stop();
    placing = Placing::None;
    oldFileAside = false;
}

bool FtpCommander::startNextCommand()
{
    if (queue.empty())
        return false;
    current = queue.front().get();
    // Whatever upload comes next, the old file left aside goes back first.
    if (!leftAside.isEmpty() && current->kind == FtpCommanderItem::Put
        && current->remotePath != leftAside) {
        auto putBack = std::make_unique<FtpCommanderItem>(FtpCommanderItem::PutBack, leftAside);
        putBack->stopOnError = false;
        queue.push_front(std::move(putBack));
        current = queue.front().get();
    }
    if (current->kind == FtpCommanderItem::PutBack) {
        if (leftAside.isEmpty()) {
            finishCommand();
            return true;
        }
        current->remotePath = leftAside;
    }
    oldFileAside = putsBackFirst();
    walk.stopMaking();
    recordLoss.clear();
    executeAtomicFtpCommand();
    return true;
}

void FtpCommander::executeAtomicFtpCommand()
{
    if (!current || !ftp)
        return;
    // An upload waiting for its next try when the run was aborted: nothing
    // more goes to the server.
    if (abortRequested) {
        failCommand(tr("Operation aborted by user"));
        return;
    }
    if (current->kind != FtpCommanderItem::None) {
        const QString target = walk.target(*current);
        if (target != walk.current()) {
            const QString missing = walk.folderToMake();
            if (!missing.isEmpty())
                makeFolder(missing);
            else
                enterFolder(target);
            return;
        }
    }
    walk.stopMaking();
    placing = Placing::None;
    if (putsBackFirst()) {
        placing = Placing::PuttingBack;
        ftp->rename(current->asideFileName(), current->fileName());
        return;
    }
    if (current->kind == FtpCommanderItem::SetMode) {
        setMode(RawReply::RecordMode, current->mode, current->fileName());
        return;
    }
    if (!current->execute(ftp))
        finishCommand();
}

void FtpCommander::enterFolder(const QString &folder)
{
    const QString path = walk.enter(folder);
    if (!path.isEmpty()) {
        ftp->cd(path);
        return;
    }
    // Only a new login leads back to a login folder PWD did not name; the
    // connection sequence ends there, and the record goes on from it.
    ftp->close();
    connectToServer();
}

void FtpCommander::makeFolder(const QString &folder)
{
    // The client stands in its parent.
    ftp->mkdir(walk.make(folder));
}

bool FtpCommander::learnsModeHere() const
{
    return modesOffered && statusOffered
           && modeLearning.isUnknown(Paths::wholePath(walk.current()))
           && FtpModeLearning::isListable(current->partFileName());
}

void FtpCommander::connectToServer()
{
    connecting = true;
    placing = Placing::None;
    oldFileAside = putsBackFirst();
    walk.reset();
    ftp->setTransferMode(passive ? FtpClient::Passive : FtpClient::Active);
    ftp->connectToHost(host, port);
    loginId = ftp->login(user, password);
    rawReply = RawReply::Home;
    rawReplyId = ftp->rawCommand(QStringLiteral("PWD"));
}

void FtpCommander::setMode(RawReply purpose, int mode, const QString &name)
{
    rawReply = purpose;
    modeReplyCode = 0;
    modeReply.clear();
    rawReplyId = ftp->rawCommand(FtpCommanderItem::siteChmod(mode, name));
}

void FtpCommander::askPartStatus()
{
    rawReply = RawReply::PartStatus;
    modeReplyCode = 0;
    modeReply.clear();
    statusText.clear();
    rawReplyId = ftp->rawCommand(QStringLiteral("STAT ") + current->partFileName());
}

void FtpCommander::rawCommandReply(int code, const QString &text)
{
    // The answer a record asked for, whatever it says.
    if (current && current->kind == FtpCommanderItem::Quota && ftp->currentId() != rawReplyId)
        current->receivedData = QStringLiteral("%1 %2").arg(code).arg(text).toUtf8();
    if (ftp->currentId() != rawReplyId)
        return;
    if (rawReply == RawReply::Home) {
        takeHome(code, text);
        return;
    }
    if (rawReply == RawReply::PartStatus) {
        // A server that knows no STAT shows no mode: the published one is
        // set on every file.
        if (isUnknownCommand(code))
            statusOffered = false;
        statusText = text;
    } else if (isUnknownCommand(code) && !FtpReplyMeaning::endsSession(code, text)) {
        // A server that knows no SITE CHMOD keeps its own modes: it is not
        // asked again. One that refused a name may take the next, and one
        // whose session ended in its answer refused nothing.
        modesOffered = false;
    }
    modeReplyCode = code;
    modeReply = QStringLiteral("%1 %2").arg(code).arg(text);
}

void FtpCommander::takeHome(int code, const QString &text)
{
    if (walk.takeHome(code, text)) {
        connecting = false;
        executeAtomicFtpCommand();
        return;
    }
    // The home folder is the root, where the change ends the connection
    // sequence.
    ftp->cd(QStringLiteral("/"));
}

void FtpCommander::commandFinished(int id, bool error)
{
    if (!ftp)
        return;
    // The command's end: the server's reply came, or the connection went.
    if (running) {
        progress.stepDone();
        lookLater();
    }
    const FtpClient::Command command = ftp->currentCommand();
    if (error) {
        refusalText = ftp->refusal();
        refusalReplyCode = ftp->refusalCode();
        refusedFolderPath.clear();
        if (command == FtpClient::Mkdir && current)
            refusedFolderPath = FtpFolderWalk::shown(walk.entering());
    } else {
        // The step after a refusal went well (the folder refused was made,
        // the upload refused went through): the refusal failed nothing.
        // The steps of a failed upload's end put its own back.
        refusalText.clear();
        refusalReplyCode = 0;
        refusedFolderPath.clear();
    }

    // The new file took the target's name, or could not: the stop comes now.
    // Once it took it, the upload is done, and told so: the file in place
    // is the run's.
    if (stopAfterPlacing
        && (error || placing == Placing::RenamingIn || placing == Placing::PuttingBack)) {
        stopAfterPlacing = false;
        stopHold.release();
        abortRequested = true;
        if (!error && placing == Placing::PuttingBack) {
            leftAside.clear();
            oldFileAside = false;
        } else if (!error && current) {
            oldFileAside = false;
            finishCommand();
            return;
        }
    }
    if (abortRequested) {
        const QString text = timedOut ? tr("Operation timeout") : tr("Operation aborted by user");
        if (current)
            failCommand(text);
        else
            errorText = text;
        return;
    }
    // The removal of a failed upload's part file is done at best: whatever
    // it met, the upload's own failure is the one told.
    if (current && current->kind == FtpCommanderItem::Put && placing == Placing::RemovingPart) {
        placing = Placing::None;
        refusalText = failedUploadRefusal;
        refusalReplyCode = failedUploadCode;
        refusedFolderPath.clear();
        failCommand(failedUploadText);
        return;
    }
    // A server that went past the bounds of an answer would do it again:
    // the run ends, without a new connection or another try.
    if (error && ftp->error() == FtpClient::AnswerTooLong) {
        connectionFailed = true;
        answerTooLong = true;
        errorText = ftp->errorString();
        if (current)
            failCommand(errorText);
        return;
    }
    // A command met without a connection, or that lost it on the way,
    // connects again and runs its record once more: a failing connection
    // then ends the record as a connection error rather than as the
    // command's own. Every connection made for a record counts, whichever
    // command met the loss and however the next one found it gone: a server
    // that drops every try, or closes each connection after a command or a
    // transfer, ends the record as a lost connection after the last one,
    // and never sees the same record for ever. An answer that ended the
    // session (a 421, vsftpd's "500 OOPS:") refused nothing: it is a loss.
    const bool notConnected = ftp->error() == FtpClient::NotConnected;
    const bool sessionCommand = command != FtpClient::ConnectToHost
        && command != FtpClient::Login && command != FtpClient::SetTransferMode;
    // proftpd ends the session at a login past its limit of sessions too.
    const bool sessionEnded =
        error && (FtpReplyMeaning::endsSession(ftp->refusalCode(), ftp->refusal())
                  || (command == FtpClient::Login
                      && FtpReplyMeaning::isSessionLimit(ftp->refusalCode(), ftp->refusal())));
    const bool disconnected = notConnected
        || (sessionCommand && (sessionEnded || ftp->state() == FtpClient::Unconnected));
    if (error && current && disconnected && autoConnect) {
        if (!notConnected)
            recordLoss = ftp->errorString();
        if (oldFileAside)
            leftAside = current->remotePath;
        // A server that drops the connection at STAT is not asked again:
        // the published mode is set on every file, as where it knows none.
        if (!notConnected && placing == Placing::LookingAtMode)
            statusOffered = false;
        if (current->connections < ConnectionsPerRecord) {
            ++current->connections;
            connectToServer();
            return;
        }
        connectionFailed = true;
        failCommand(recordLoss.isEmpty() ? FtpClient::tr("Connection closed by the server")
                                         : recordLoss);
        return;
    }
    // A server that took this run's login and turns a new connection away
    // (a 421: too many sessions, the one lost still counted; a session
    // process that died) is asked again after an upload's pause, within the
    // record's connections. Its setup failing the session would fail the
    // next one the same way.
    const bool setupEndedSession =
        FtpReplyMeaning::isServerFailure(ftp->refusalCode(), ftp->refusal())
        && !FtpReplyMeaning::isSessionProcessLost(ftp->refusalCode(), ftp->refusal());
    if (error && current && sessionEnded && !setupEndedSession && loggedIn && autoConnect
        && (command == FtpClient::ConnectToHost || command == FtpClient::Login)
        && current->connections < ConnectionsPerRecord) {
        recordLoss = ftp->errorString();
        timer.stop();
        retryTimer.start();
        return;
    }
    if (error
        && (command == FtpClient::ConnectToHost || command == FtpClient::Login
            || command == FtpClient::SetTransferMode)) {
        connectionFailed = true;
        // A later connection of a run that opened a session, turned away
        // with an answer that ends the session (a 421, a session process
        // that died), was lost: no login of the user's, nor the server's
        // setup, kept it from opening. Any other failure of the server's
        // at a later login is its setup's, as at the first.
        const bool processLost =
            FtpReplyMeaning::isSessionProcessLost(ftp->refusalCode(), ftp->refusal());
        setupFailed = command != FtpClient::SetTransferMode && !(loggedIn && processLost)
                      && FtpReplyMeaning::isServerFailure(ftp->refusalCode(), ftp->refusal());
        loginRefused = command == FtpClient::Login && !setupFailed
                       && !(loggedIn && (sessionEnded || passwordDropped))
                       && !FtpReplyMeaning::isSessionLimit(ftp->refusalCode(), ftp->refusal());
        errorText = command == FtpClient::Login && ftp->error() == FtpClient::NoError
                        ? tr("Login or Password incorrect.")
                        : ftp->errorString();
        if (current) {
            current->errorText = errorText;
            finishCommand();
        }
        return;
    }
    if (command == FtpClient::Login && !error)
        loggedIn = true;
    const RawReply purpose = id == rawReplyId ? rawReply : RawReply::None;
    if (id == rawReplyId)
        rawReply = RawReply::None;
    if (!current)
        return;
    if ((current->kind == FtpCommanderItem::Put || current->kind == FtpCommanderItem::PutBack)
        && placing != Placing::None
        && (command == FtpClient::Rename || command == FtpClient::Remove
            || command == FtpClient::Cd || command == FtpClient::RawCommand)) {
        continuePlacing(error);
        return;
    }

    switch (command) {
    case FtpClient::Mkdir:
        if (error) {
            failCommand(ftp->errorString());
        } else if (modesOffered) {
            // Whatever the server's umask, a web server running as another
            // user reads the folder; a refusal leaves the server's mode.
            setMode(RawReply::FolderMode, VirtualFileSystem::PublishedFolderMode,
                    Paths::lastName(walk.entering()));
        } else {
            enterFolder(walk.entering());
        }
        return;
    case FtpClient::RawCommand:
        if (purpose == RawReply::FolderMode) {
            enterFolder(walk.entering());
        } else if (purpose == RawReply::RecordMode) {
            if (!error && modeReplyCode >= 400) {
                refusalText = modeReply;
                refusalReplyCode = modeReplyCode;
                failCommand(tr("Setting the mode failed: %1").arg(modeReply));
            } else if (error) {
                failCommand(ftp->errorString());
            } else {
                finishCommand();
            }
        } else if (current->kind == FtpCommanderItem::Quota) {
            if (error)
                failCommand(ftp->errorString());
            else
                finishCommand();
        }
        return;
    case FtpClient::Cd: {
        if (connecting) {
            connecting = false;
            executeAtomicFtpCommand();
            return;
        }
        if (!error) {
            walk.entered(walk.target(*current));
            executeAtomicFtpCommand();
            return;
        }
        // A failed change leaves the client where it stood. The folder of an
        // upload is made when missing, after those above it that are
        // missing too: the first one there is looked for upwards.
        if (current->kind == FtpCommanderItem::Put && walk.startMaking()) {
            const QString missing = walk.folderToMake();
            if (!missing.isEmpty())
                makeFolder(missing);
            else
                enterFolder(Paths::parentOf(walk.entering()));
        } else {
            if (current->kind == FtpCommanderItem::PutBack)
                leftAside.clear();
            current->errorText = ftp->errorString();
            finishCommand();
        }
        return;
    }
    case FtpClient::Put:
    case FtpClient::Remove:
    case FtpClient::List:
    case FtpClient::Get:
    case FtpClient::Rmdir:
    case FtpClient::Rename:
        if (!error) {
            if (command == FtpClient::List) {
                current->entries += FtpListingEntries::dotEntries(walk.current());
            } else if (command == FtpClient::Get) {
                current->receivedData = ftp->readAll();
            } else if (command == FtpClient::Put) {
                placePartFile();
                return;
            } else if (command == FtpClient::Rmdir) {
                // Whatever is made there later is looked at again.
                modeLearning.forget(Paths::wholePath(walk.current() + current->fileName()));
            }
            finishCommand();
        } else if (command == FtpClient::Put && current->retryCount != 3
                   && !FtpReplyMeaning::isPermanentRefusal(ftp->refusalCode(), ftp->refusal())) {
            qWarning() << "Retrying..." << current->retryCount << current->fileName();
            current->retryCount += 1;
            // The pause waits for no answer of the server's: the watch
            // starts again with the command of the next try.
            timer.stop();
            retryTimer.start();
        } else {
            qWarning() << "QFtp::Put error " << ftp->errorString();
            if (command == FtpClient::Put)
                failUpload(ftp->errorString());
            else
                failCommand(ftp->errorString());
        }
        return;
    default:
        if (error)
            errorText = ftp->errorString();
        return;
    }
}

void FtpCommander::placePartFile()
{
    // The complete part file replaces the target, with the mode a web
    // server running as another user reads: the rename keeps it. A refusal
    // leaves the server's mode.
    // The part file is the upload's own, new: it shows the mode the server
    // gives new files.
    if (learnsModeHere()) {
        placing = Placing::LookingAtMode;
        askPartStatus();
        return;
    }
    if (modesOffered && modeLearning.needsMode(Paths::wholePath(walk.current()))) {
        placing = Placing::SettingMode;
        setMode(RawReply::FileMode, VirtualFileSystem::PublishedFileMode, current->partFileName());
        return;
    }
    placing = Placing::Renaming;
    ftp->rename(current->partFileName(), current->fileName());
}

void FtpCommander::continuePlacing(bool failed)
{
    switch (placing) {
    case Placing::LookingAtMode:
        // A reply that shows no mode has the published one set on every
        // file of the folder.
        modeLearning.learn(Paths::wholePath(walk.current()),
                           FtpModeLearning::listedMode(statusText, current->partFileName()));
        placePartFile();
        return;
    case Placing::PuttingBack:
        // Back at its name, or nothing was aside, or the name holds a file
        // (the new one, in place before the loss): the upload goes on.
        leftAside.clear();
        oldFileAside = false;
        refusalText.clear();
        refusalReplyCode = 0;
        placing = Placing::None;
        if (current->kind == FtpCommanderItem::PutBack || !current->execute(ftp))
            finishCommand();
        return;
    case Placing::SettingMode:
        placing = Placing::Renaming;
        ftp->rename(current->partFileName(), current->fileName());
        return;
    case Placing::Renaming:
        if (!failed) {
            formerNamesRemoved = 0;
            removeFormerNames();
            return;
        }
        // The server refused to rename onto the target. A file there steps
        // aside; a folder stays where it is, and only a folder can be
        // entered.
        failedUploadText = ftp->errorString();
        failedUploadRefusal = refusalText;
        failedUploadCode = refusalReplyCode;
        placing = Placing::CheckingFolder;
        ftp->cd(Paths::isFromLogin(walk.current())
                    ? current->fileName()
                    : Paths::wholePath(walk.current() + current->fileName()));
        return;
    case Placing::CheckingFolder:
        if (failed) {
            // No folder: the old file steps aside, after one a run cut
            // short left there.
            refusalText = failedUploadRefusal;
            refusalReplyCode = failedUploadCode;
            placing = Placing::RemovingStaleAside;
            ftp->remove(current->asideFileName());
            return;
        }
        placing = Placing::LeavingFolder;
        // Below a login folder PWD did not name, nothing leads back up.
        if (Paths::isFromLogin(walk.current())) {
            continuePlacing(true);
            return;
        }
        ftp->cd(Paths::wholePath(walk.current()));
        return;
    case Placing::LeavingFolder:
        refusalText = failedUploadRefusal;
        refusalReplyCode = failedUploadCode;
        if (failed) {
            // The client stands in the folder: the next record moves from there.
            walk.movedInto(
                Paths::relativeForm(Paths::components(walk.current() + current->fileName())));
            placing = Placing::None;
            failCommand(failedUploadText);
            return;
        }
        failUpload(failedUploadText);
        return;
    case Placing::RemovingStaleAside:
        // A missing target steps nowhere: the rename that follows tells.
        placing = Placing::SteppingAside;
        oldFileAside = true;
        ftp->rename(current->fileName(), current->asideFileName());
        return;
    case Placing::SteppingAside:
        placing = Placing::RenamingIn;
        ftp->rename(current->partFileName(), current->fileName());
        return;
    case Placing::RenamingIn:
        oldFileAside = false;
        if (failed) {
            failUpload(ftp->errorString());
            return;
        }
        placing = Placing::RemovingAside;
        ftp->remove(current->asideFileName());
        return;
    case Placing::RemovingAside:
        // The new file is in place; an old one still aside goes with the
        // next upload of the target.
        refusalText.clear();
        refusalReplyCode = 0;
        formerNamesRemoved = 0;
        removeFormerNames();
        return;
    case Placing::RemovingFormerNames:
        // Mostly there is no such file: the refusal is no fault of the run.
        refusalText.clear();
        refusalReplyCode = 0;
        ++formerNamesRemoved;
        removeFormerNames();
        return;
    case Placing::None:
    case Placing::RemovingPart:
        return;
    }
}

void FtpCommander::removeFormerNames()
{
    const QStringList former = current->formerNames();
    if (formerNamesRemoved >= former.size()) {
        placing = Placing::None;
        finishCommand();
        return;
    }
    placing = Placing::RemovingFormerNames;
    ftp->remove(former.at(formerNamesRemoved));
}

void FtpCommander::failUpload(const QString &text)
{
    // Without the connection there is nobody to ask; the part file then
    // goes with the next upload of the target, which writes over it.
    if (ftp->state() != FtpClient::LoggedIn) {
        placing = Placing::None;
        failCommand(text);
        return;
    }
    failedUploadText = text;
    failedUploadRefusal = refusalText;
    failedUploadCode = refusalReplyCode;
    placing = Placing::RemovingPart;
    ftp->remove(current->partFileName());
}

void FtpCommander::failCommand(const QString &text)
{
    current->errorText = text;
    errorText = text;
    finishCommand();
}

void FtpCommander::finishCommand()
{
    if (!current)
        return;
    FtpCommanderItem *record = current;
    retryTimer.stop();
    placing = Placing::None;
    record->state = FtpCommanderItem::Finished;
    success = true;
    if (!record->errorText.isEmpty() && record->stopOnError) {
        errorText = record->errorText;
        success = false;
    }
    emit ftp_command_progress(record);
    // The current record is the queue head.
    if (!queue.empty() && queue.front().get() == record)
        queue.pop_front();
    current = nullptr;
    // A stop let through once a file took its place starts nothing more.
    if (!queue.empty() && success && !abortRequested)
        startNextCommand();
    else
        finishRun();
}

void FtpCommander::finishRun()
{
    if (runFinished)
        return;
    timer.stop();
    oldFileAside = false;
    emit commandFinished(QStringLiteral("????"), success);
    running = false;
    runFinished = true;
    emit finished(success);
}

void FtpCommander::done(bool)
{
    // The client also runs empty outside runs (closing the connection).
    if (running && queue.empty())
        finishRun();
}

void FtpCommander::commandStarted(int)
{
    if (!ftp || (current && ftp->error() == FtpClient::NotConnected))
        return;
    // Each command starts once the last one ended; its transfer moves from
    // nothing.
    if (running) {
        progress.stepDone();
        transferCounted = 0;
        lookLater();
    }
    const FtpClient::Command command = ftp->currentCommand();
    if ((command == FtpClient::Put || command == FtpClient::Remove)
        && ftp->state() != FtpClient::Unconnected && current) {
        emit ftp_command_progress(current);
        current->state = FtpCommanderItem::Transferring;
    }
}

void FtpCommander::dataTransferProgress(qint64 bytesDone, qint64 bytesTotal)
{
    if (running) {
        if (progress.moved(bytesDone - transferCounted))
            lookLater();
        transferCounted = qMax(transferCounted, bytesDone);
    }
    if (current
        && (current->kind == FtpCommanderItem::Put || current->kind == FtpCommanderItem::Get)) {
        current->bytesDone = bytesDone;
        emit ftp_command_progress(current);
        emit progressUpload(current->remotePath, bytesDone, bytesTotal);
    }
}

void FtpCommander::listInfo(const UrlInfo &info)
{
    if (!current)
        return;
    const QString name = info.name();
    if (name == QLatin1String(".") && current->kind == FtpCommanderItem::List)
        current->ownMode = info.permissions();
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return;
    if (current->kind == FtpCommanderItem::List)
        current->entries.append(FtpListingEntries::inFolder(info, walk.current()));
    else if (current->kind == FtpCommanderItem::Exists && !current->found)
        current->found = name == current->fileName();
}

void FtpCommander::readyRead()
{
    // A download is taken in one piece when its command has finished.
}

void FtpCommander::clearQueue()
{
    queue.clear();
    current = nullptr;
}

FtpCommander::Step FtpCommander::currentStep() const
{
    if (!ftp)
        return Step::None;
    switch (ftp->currentCommand()) {
    case FtpClient::ConnectToHost:
        return Step::Connecting;
    case FtpClient::Login:
    case FtpClient::SetTransferMode:
        return Step::LoggingIn;
    case FtpClient::Mkdir:
        return Step::MakingFolder;
    default:
        break;
    }
    if (rawReply == RawReply::FolderMode)
        return Step::MakingFolder;
    if (current && current->kind == FtpCommanderItem::Put && placing != Placing::None
        && placing != Placing::RemovingPart)
        return Step::PlacingFile;
    return Step::Record;
}

void FtpCommander::lookLater()
{
    // While the system holds bytes of the run's for the server, the watch
    // looks at their drain every QueueLookMilliseconds: the bound counts
    // from the last look that found them moving.
    const qint64 left = qMax<qint64>(1, progress.remaining());
    timer.start(int(progress.queued() > 0 ? qMin<qint64>(left, QueueLookMilliseconds) : left));
}

void FtpCommander::onTimeout()
{
    // A step that came to its end since the timer started gives the run the
    // time left from there.
    if (!progress.isOver()) {
        lookLater();
        return;
    }
    // The connection is given up: still connecting, the server never
    // answered or never greeted; later, it stopped answering. Whatever it
    // refused before is not why the run ends.
    connectionFailed = true;
    stepOfSilence = currentStep();
    silenceKind = progress.silence();
    folderOfSilence =
        stepOfSilence == Step::MakingFolder ? FtpFolderWalk::shown(walk.entering()) : QString();
    if (stepOfSilence == Step::Connecting) {
        serverSilent = true;
        serverUnreached = ftp->state() != FtpClient::Connected;
    } else {
        fellSilent = true;
    }
    timedOut = true;
    abort();
    errorText = tr("Operation timeout");
    success = false;
    // The run ends here, its record with it: the next run must not take it
    // up again. The client may still read its file until the abort reaches
    // it, so the record waits for the next run to go.
    if (current && !queue.empty() && queue.front().get() == current) {
        current->errorText = errorText;
        abandoned = std::move(queue.front());
        queue.pop_front();
    }
    current = nullptr;
    queue.clear();
    finishRun();
}

void FtpCommander::internal_stateChanged(int state)
{
    if (!ftp || ftp->currentId() != loginId)
        return;
    // A server that drops the connection in answer to the password refused
    // the login; unless it took the same password before: the connection
    // was lost, and is not made again for the record.
    autoConnect = state != FtpClient::Unconnected;
    if (state == FtpClient::Unconnected) {
        passwordDropped = loggedIn && ftp->awaitsPasswordAnswer();
        ftp->abort();
        commandFinished(loginId, true);
    }
}
