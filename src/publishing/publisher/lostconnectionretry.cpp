#include "publishing/publisher/lostconnectionretry.h"

#include "publishing/publisher/unsentfilesnotice.h"

#include "core/foundation/environmentbound.h"
#include "publishing/vfs/virtualfilesystem.h"

#include <QDeadlineTimer>

namespace {

// The pause before a new connection, ended by a stop: one the transport
// holds while an old file stands aside does not wake its own wait.
bool pauseUnlessStopped(VirtualFileSystem &transport, int milliseconds,
                        const std::function<bool()> &aborted)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!aborted()) {
        const qint64 left = deadline.remainingTime();
        if (left <= 0)
            return true;
        if (!transport.waitUnlessAborted(int(qMin<qint64>(left, 100))))
            return false;
    }
    return false;
}

// A run stopped while an old file stands aside has no later upload or end
// to put it back: the stop does, so that no page is missing.
LostConnectionRetry::Outcome stoppedPuttingBack(VirtualFileSystem &transport)
{
    transport.putBackLeftAside();
    return LostConnectionRetry::Outcome::Failed;
}

} // namespace

void LostConnectionRetry::start()
{
    m_lost.clear();
    m_firstLoss.clear();
    m_triesAgain = true;
    m_newConnections = 0;
    m_left = 0;
}

QString LostConnectionRetry::notice() const
{
    return UnsentFilesNotice::notice(m_firstLoss, m_lost, m_newConnections, m_ownClient, m_left);
}

LostConnectionRetry::Outcome LostConnectionRetry::send(
    VirtualFileSystem &transport, const QString &source, const QString &target,
    const std::function<bool()> &aborted, const std::function<void(const QString &)> &log)
{
    if (transport.putFile(source, target, true))
        return Outcome::Sent;
    if (aborted())
        return stoppedPuttingBack(transport);
    if (!transport.lostConnection())
        return Outcome::Failed;
    const QString lost = transport.errorString();
    if (!m_triesAgain) {
        m_lost << target;
        return Outcome::LostForGood;
    }
    // The program's own FTP client makes its connection again for a file by
    // itself, up to its bound; for the others, a file whose new connection
    // reached the server and was broken as well (a flaky link, a server
    // that kicks its sessions) is tried on as many. A new connection that
    // falls silent ends the file: each silence waits out its bound.
    m_ownClient = transport.kind() == TransportKind::FtpClient;
    const int newConnections = m_ownClient ? 1 : 4;
    // The first new connection goes at once; a server that ended the lost
    // session may count it as open for a while (a "421 too many
    // connections"), a flaky link come back a moment later: each further
    // one waits as long as the own client waits between its tries, or
    // until the run is stopped.
    const int pause = EnvironmentBound::value("QUILLORA_FTP_RETRY_MILLISECONDS", 2000, 0, 60000);
    // A server that closes the connection at a password it took before may
    // be one that drops a refused one (a password changed meanwhile): it
    // gets the password once more, and where it closes that connection too,
    // no more in the run.
    bool atPassword = transport.lostAtPassword();
    log(lost);
    for (int connection = 1;; ++connection) {
        // A server that still holds the lost session (and its part file)
        // takes the file from a new one: every upload writes a part file of
        // its own.
        if (connection > 1 && !pauseUnlessStopped(transport, pause, aborted))
            return stoppedPuttingBack(transport);
        log(tr("%1 is sent once more, on a new connection.").arg(target));
        transport.reconnect();
        m_newConnections = connection;
        if (!aborted() && transport.putFile(source, target, true))
            return Outcome::Sent;
        // Refused this time: the server's reason is the run's. A login it
        // refuses on the new connection (a password changed, an account
        // locked meanwhile) is one too: told as a loss, it would have the
        // user publish again, and send the refused password again; and so
        // is a session its setup cannot open, which only its administrator
        // mends.
        if (aborted())
            return stoppedPuttingBack(transport);
        if (!transport.hasConnectionError()
            || transport.errorCode() == VirtualFileSystem::BadCredentials
            || transport.errorCode() == VirtualFileSystem::ServerSetupFailed)
            return Outcome::Failed;
        if (connection == newConnections || !transport.lostConnection()
            || transport.lostToSilence() || (atPassword && transport.lostAtPassword()))
            break;
        atPassword = atPassword || transport.lostAtPassword();
        log(transport.errorString());
    }
    // The end tells this file's loss: a file lost before it went on a new
    // connection, and was sent.
    m_firstLoss = lost;
    m_lost << target;
    m_triesAgain = false;
    // A new connection that reached the server and was lost again: the
    // server answers, and takes what else is left; unless it stopped
    // answering once it had the file, or closed it at the password, which
    // every file would meet.
    return transport.lostConnection() && !transport.lostToUnansweringServer()
                   && !transport.lostAtPassword()
               ? Outcome::Lost
               : Outcome::LostForGood;
}
