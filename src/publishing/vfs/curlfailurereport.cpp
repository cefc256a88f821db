#include "publishing/vfs/curlfailurereport.h"

#include "publishing/vfs/curlfailurekinds.h"
#include "publishing/vfs/ftpreplymeaning.h"
#include "publishing/vfs/servertrust.h"
#include "publishing/vfs/sshloginsetup.h"
#include "publishing/vfs/transportmessages.h"
#include "publishing/vfs/vfscurl.h"

#include <QRegularExpression>

#include <curl/curl.h>

CurlFailureReport::CurlFailureReport(const VFSConnectionInfo &info, const CurlReply &reply,
                                     const SshLoginSetup &sshLogin, bool reachedServer,
                                     bool sessionBefore, const QString &sending, bool placing)
    : m_info(info)
    , m_reply(reply)
    , m_sshLogin(sshLogin)
    , m_reachedServer(reachedServer)
    , m_sessionBefore(reachedServer || sessionBefore)
    , m_sending(sending)
    , m_placing(placing)
{
}

bool CurlFailureReport::isSftp() const
{
    return m_info.protocol == TransferProtocol::Sftp;
}

QString CurlFailureReport::shown(const QString &path) const
{
    return TransportMessages::shownPath(path, m_info.use);
}

QString CurlFailureReport::stepLost(Action action, const QString &subject) const
{
    // A connection the request made, lost before the login's end: whatever
    // the request was for, nothing of it went.
    if (!isSftp() && m_reply.greetingBegan && !m_reply.loggedIn)
        return TransportMessages::loggingIn();
    if (action == Action::MakeFolder)
        return TransportMessages::creatingFolder(subject);
    // The file an upload sends, whatever step of it went wrong, but for
    // its last: the file sent whole taking its target's place.
    if (!m_sending.isEmpty()) {
        return m_placing || m_reply.dataDone ? TransportMessages::renaming(shown(m_sending))
                                             : TransportMessages::sending(shown(m_sending));
    }
    switch (action) {
    case Action::LookUp:
        return TransportMessages::lookingFor(subject);
    case Action::Send:
        return TransportMessages::sending(shown(subject));
    case Action::MakeFolder:
        return TransportMessages::creatingFolder(subject);
    case Action::Remove:
        return TransportMessages::removing(shown(subject));
    case Action::List:
        return TransportMessages::listing(subject);
    case Action::Receive:
        return TransportMessages::receiving(subject);
    case Action::SetMode:
        return TransportMessages::settingMode(subject);
    }
    return subject;
}

CurlFailureReport::Failure CurlFailureReport::connectionFailure(
    int code, Action action, const QString &object,
    const std::function<bool()> &sessionSurvived) const
{
    const VFSConnectionInfo &info = m_info;
    const QString description = QString::fromUtf8(curl_easy_strerror(CURLcode(code)));
    const auto fail = [](int errorCode, const QString &message) {
        return Failure{errorCode, message};
    };
    // The port is another protocol's server, as its greeting told.
    if (m_reply.otherProtocol != ServerGreeting::Protocol::Unknown) {
        const int port = ServerTrust::serverPort(info);
        if (!isSftp() && m_reply.otherProtocol == ServerGreeting::Protocol::Tls)
            return fail(1, TransportMessages::implicitTls(info.host, port));
        if (!isSftp() && m_reply.otherProtocol == ServerGreeting::Protocol::Ftp)
            return fail(1, TransportMessages::plainFtpNotImplicitTls(
                               info.host, port, m_reply.otherProtocolGreeting));
        if (!isSftp() && m_reply.otherProtocol == ServerGreeting::Protocol::Http)
            return fail(1, TransportMessages::webServerNotFtp(
                               info.host, port, m_reply.otherProtocolGreeting, info.protocol));
        if (!isSftp() || m_reply.otherProtocol == ServerGreeting::Protocol::Ftp)
            return fail(1, TransportMessages::otherProtocol(info.host, port, !isSftp(),
                                                            m_reply.otherProtocolGreeting,
                                                            info.protocol));
        return fail(1, TransportMessages::notSsh(info.host, port, m_reply.otherProtocol,
                                                 m_reply.otherProtocolGreeting));
    }

    // A server that let the login in and ended the session before its
    // channel opened takes no more sessions of the account than it holds
    // (a shared host's limit): the run's lost one still counted, or
    // another program's at the run's first login. Nothing was refused.
    // (One without SFTP opens the channel, and refuses the subsystem.)
    if (isSftp() && code == CURLE_FAILED_INIT
        && m_reply.failureText.contains(QLatin1String("Unable to startup channel"))) {
        if (!m_sessionBefore)
            return fail(1, TransportMessages::sessionEndedOnceIn(info.login, info.host));
        return {1, TransportMessages::connectionLost(info.host, TransportMessages::loggingIn(),
                                                     info.use),
                true};
    }
    // libssh2 could not start an SSH session with the server, which spoke
    // no other protocol the check knows: no connection was made.
    if (isSftp() && code == CURLE_FAILED_INIT && !m_reachedServer)
        return fail(1, TransportMessages::cannotConnect(
                           info.host, m_reply.failureText.isEmpty() ? description
                                                                    : m_reply.failureText));
    // libcurl tells a later login whose connection the server closed in
    // the middle as refused: nothing refused it, the connection was lost
    // (a server that drops a refused password closes it so too, which the
    // file's new connection tells).
    if (code == CURLE_LOGIN_DENIED && isSftp() && m_sessionBefore && m_reply.closedByServer)
        return {1, TransportMessages::connectionLost(info.host, TransportMessages::loggingIn(),
                                                     info.use),
                true};
    if (code == CURLE_LOGIN_DENIED && isSftp()) {
        QString message = TransportMessages::sshLoginRefused(
            info.login, info.host, m_sshLogin.offeredMethods(), m_sshLogin.tried());
        if (m_sshLogin.triedRsaWithSha1Only())
            message += QLatin1Char(' ') + TransportMessages::rsaSignedWithSha1Only();
        if (!m_sshLogin.keyFileProblem().isEmpty())
            message += QLatin1Char(' ') + m_sshLogin.keyFileProblem();
        return fail(3, message);
    }
    const bool encrypted = info.protocol == TransferProtocol::ExplicitFtps
                           || info.protocol == TransferProtocol::ImplicitFtps;
    // A server that took a session of the run's before, and whose new
    // session's process died at the greeting or the login, refused nothing:
    // the connection was lost (below), and a new one may pass.
    const bool processLost =
        !isSftp() && m_sessionBefore
        && FtpReplyMeaning::isSessionProcessLost(int(m_reply.code), m_reply.lastLine);
    // A server that cannot open a session because of its own setup says so
    // in its greeting or in answer to the login, which the library reads
    // as a strange greeting or a refused login: no login of the user's is
    // at fault.
    if (!isSftp() && !processLost
        && (code == CURLE_WEIRD_SERVER_REPLY || code == CURLE_LOGIN_DENIED)
        && FtpReplyMeaning::isServerFailure(int(m_reply.code), m_reply.lastLine))
        return fail(VirtualFileSystem::ServerSetupFailed,
                    TransportMessages::serverSetupFailed(info.host, m_reply.lastLine.simplified()));
    // A server that still counts the session the run just lost (a NAT
    // forgot its connection) against its limit ends the new one at the
    // login: nothing was refused, and a new connection passes once the
    // server let the lost session go. At the run's first login the
    // account's other sessions (another program's) hold it. The library
    // reads the limit told in a 421 as a time-out.
    if ((code == CURLE_LOGIN_DENIED || code == CURLE_OPERATION_TIMEDOUT) && !isSftp()
        && FtpReplyMeaning::isSessionLimit(int(m_reply.code), m_reply.lastLine)) {
        if (!m_sessionBefore)
            return fail(1, TransportMessages::sessionLimitReached(info.host,
                                                                  m_reply.lastLine.simplified()));
        return {1, TransportMessages::connectionLost(info.host, TransportMessages::loggingIn(),
                                                     info.use),
                true};
    }
    if (code == CURLE_LOGIN_DENIED && !processLost)
        return fail(3, FtpReplyMeaning::loginRefused(info.login, info.host, m_reply.lastLine,
                                                     encrypted));
    // The library reads a 421 as a time-out: the server refused the session,
    // unless it took one of the run's before and ends the new one as it
    // counts those just lost (below), or let this one in and ended it on
    // the way (its idle time-out, going down): that session was lost.
    if (!m_sessionBefore && !isSftp() && m_reply.code == 421 && !m_reply.loggedIn) {
        if (!encrypted && FtpReplyMeaning::asksForEncryption(m_reply.lastLine)) {
            return fail(1, TransportMessages::encryptionRequired(info.host,
                                                                 m_reply.lastLine.simplified()));
        }
        return fail(1, TransportMessages::sessionTurnedAway(info.host,
                                                           m_reply.lastLine.simplified()));
    }
    // A server that said nothing at all never answered, nor did one that
    // never ended its greeting; one that stopped once it had, in its login
    // or in the middle of the data, was lost.
    // The library reads a 421 as a time-out too: that server spoke, and
    // ended the session.
    const bool fellSilent =
        code == CURLE_OPERATION_TIMEDOUT && (isSftp() || m_reply.code != 421);
    if (fellSilent
        && ((!m_reachedServer && !m_reply.serverSpoke)
            || (!isSftp() && m_reply.greetingBegan && !m_reply.greeted)))
        return fail(1, TransportMessages::noAnswer(info.host, ServerTrust::serverPort(info)));
    if (!m_reachedServer
        && (code == CURLE_COULDNT_CONNECT || code == CURLE_COULDNT_RESOLVE_HOST
            || code == CURLE_COULDNT_RESOLVE_PROXY)) {
        return fail(1, TransportMessages::cannotConnect(info.host, description));
    }
    if (!m_reachedServer && (code == CURLE_SSL_CONNECT_ERROR || code == CURLE_USE_SSL_FAILED)) {
        return fail(1, VFSCurl::tr("No secure connection could be made with %1 (%2): check the "
                                   "protocol and the port in the publication settings.")
                           .arg(info.host, m_reply.failureText.isEmpty() ? description
                                                                         : m_reply.failureText));
    }
    // In active mode the server opens the data connection towards this
    // computer, which a firewall, or the library itself (7.88 accepting one
    // over TLS), may fail once the server agreed to send: the passive mode
    // has this side open it.
    const QString subject = shown(m_sending.isEmpty() ? object : m_sending);
    // What the server got of a file that changed while it was sent is not
    // the file: it is sent again, as a connection lost would have it.
    if (m_reply.fileChanged)
        return {1, TransportMessages::changedWhileSent(subject, info.use), true};
    if (!isSftp() && !info.passiveMode
        && (code == CURLE_FTP_ACCEPT_FAILED || code == CURLE_FTP_ACCEPT_TIMEOUT
            || code == CURLE_FTP_PORT_FAILED
            || (CurlFailureKinds::mayHaveLostConnection(code)
                && (m_reply.lastLine.startsWith(QLatin1String("150 "))
                    || m_reply.lastLine.startsWith(QLatin1String("125 "))))))
        return fail(1, TransportMessages::activeModeFailed(info.host, subject, info.use));
    // A server that ended the session in its answer refused nothing.
    const bool sessionEnded =
        !isSftp() && FtpReplyMeaning::endsSession(int(m_reply.code), m_reply.lastLine);
    if (!CurlFailureKinds::mayHaveLostConnection(code) && !sessionEnded)
        return {};
    // An FTP server that answered with a refusal is still there; over SFTP
    // the session tells. A silent server refused nothing, whatever it
    // answered before, and its session was cut.
    if (!fellSilent && !isSftp() && m_reply.code >= 400 && !sessionEnded)
        return {};
    if (!fellSilent && isSftp() && sessionSurvived())
        return {};

    // What happened, in the words of it: a connection that fell silent was
    // not lost, it stopped moving or answering.
    const QString step = stepLost(action, object);
    if (fellSilent && m_reply.linkStopped)
        return {1,
                TransportMessages::linkStopped(info.host, step, int(m_reply.silentSeconds),
                                               info.use),
                true, false, true};
    if (fellSilent)
        return {1,
                TransportMessages::stoppedAnswering(info.host, step, int(m_reply.silentSeconds),
                                                    info.use),
                true, true, true};
    return {1, TransportMessages::connectionLost(info.host, step, info.use), true};
}

QString CurlFailureReport::refusal(int code, Action action, const QString &object) const
{
    // A server that could not find what was looked for refuses nothing.
    if (action == Action::LookUp || CurlFailureKinds::failedHere(code))
        return QString();
    // Over SFTP a failure that left the session open is the server's answer.
    const bool refused = isSftp()
                             ? (code == CURLE_REMOTE_ACCESS_DENIED
                                || code == CURLE_REMOTE_FILE_NOT_FOUND
                                || code == CURLE_REMOTE_DISK_FULL || code == CURLE_QUOTE_ERROR
                                || code == CURLE_REMOTE_FILE_EXISTS
                                || CurlFailureKinds::mayHaveLostConnection(code))
                             : m_reply.code >= 400;
    if (!refused)
        return QString();

    const QString host = m_info.host;
    const QString answer = serverAnswer(code);
    // Replies 452 and 552: no room left on the server, or none left for the account.
    const bool full = isSftp() ? code == CURLE_REMOTE_DISK_FULL
                               : m_reply.code == 452 || m_reply.code == 552;
    const QString target =
        shown(action == Action::Send && !m_sending.isEmpty() ? m_sending : object);
    // Replies 425, 426 and 522: the connection that carries the bytes was
    // refused or broken, the file itself was not.
    const bool dataConnection = !isSftp()
                                && (m_reply.code == 425 || m_reply.code == 426
                                    || m_reply.code == 522)
                                && (action == Action::Send || action == Action::Receive
                                    || action == Action::List);
    QString message;
    if (dataConnection && m_reply.code == 425 && !m_info.passiveMode) {
        message = TransportMessages::activeModeFailed(host, target, m_info.use);
    } else if (dataConnection) {
        message = TransportMessages::refusedDataConnection(host, target, answer, m_info.use);
    } else if (full && (action == Action::Send || action == Action::MakeFolder)) {
        message = TransportMessages::spaceFull(host, target, answer, m_info.use);
    } else {
        switch (action) {
        case Action::Send:
            message = TransportMessages::refusedToStore(host, target, answer);
            break;
        case Action::MakeFolder:
            message = TransportMessages::refusedFolder(host, object, answer);
            break;
        case Action::Remove:
            message = VFSCurl::tr("%1 refused to remove %2 (\"%3\").").arg(host, target, answer);
            break;
        case Action::List:
            message = VFSCurl::tr("%1 refused to list the folder %2 (\"%3\").")
                          .arg(host, object, answer);
            break;
        case Action::Receive:
            message = VFSCurl::tr("%1 refused to send %2 (\"%3\").").arg(host, object, answer);
            break;
        case Action::SetMode:
            message = VFSCurl::tr("The mode of %1 could not be set (%2).").arg(object, answer);
            break;
        case Action::LookUp:
            break;
        }
    }
    return message;
}

QString CurlFailureReport::serverAnswer(int code) const
{
    // An FTP server's own reply line; over SFTP the status it sent, as the
    // library words it, without the library's numbers.
    if (!isSftp() && !m_reply.lastLine.isEmpty())
        return m_reply.lastLine;
    static const QRegularExpression numbers(QStringLiteral("\\s*\\(-?\\d+/-?\\d+\\)$"));
    QString text = m_reply.failureText;
    text.remove(numbers);
    return text.isEmpty() ? QString::fromUtf8(curl_easy_strerror(CURLcode(code))) : text;
}

QString CurlFailureReport::details(int code) const
{
    // What the log keeps: the library's own account and the server's last word.
    QString details = QStringLiteral("libcurl #%1: %2").arg(code).arg(
        m_reply.failureText.isEmpty() ? QString::fromUtf8(curl_easy_strerror(CURLcode(code)))
                                      : m_reply.failureText);
    if (!m_reply.lastLine.isEmpty())
        details += QStringLiteral("; last reply: ") + m_reply.lastLine;
    if (code == CURLE_LOGIN_DENIED && !m_sshLogin.keyFailures().isEmpty())
        details += QStringLiteral("; ") + m_sshLogin.keyFailures();
    return details;
}
