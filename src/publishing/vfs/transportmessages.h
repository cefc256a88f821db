#pragma once

#include "publishing/vfs/servergreeting.h"
#include "publishing/vfs/serversilencewatch.h"
#include "publishing/vfs/vfsconnectioninfo.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What a failed transfer tells the user, in the same words over every
// transport: what happened, what to do, and the server's own answer where
// it gave one. What to do again is the connection's use's: publish, test
// the connection, or try again.
class TransportMessages
{
    Q_DECLARE_TR_FUNCTIONS(TransportMessages)

public:
    using Use = VFSConnectionInfo::Use;

    // "publish again", "test the connection again", "try again".
    static QString again(Use use);
    // A file of the transport's as the failures name it: a connection
    // test's is "a test file", whatever its name.
    static QString shownPath(const QString &path, Use use);

    // answer is the server's reply, quoted when not empty.
    static QString loginRefused(const QString &login, const QString &host,
                                const QString &answer = QString());
    // A server that could not open a session because of its own setup, as
    // its answer said (see FtpReplyMeaning::isServerFailure()): only its
    // administrator can mend it.
    static QString serverSetupFailed(const QString &host, const QString &answer);
    // A server that took the password and holds as many sessions as it
    // takes, of the account's, the address's or all (see
    // FtpReplyMeaning::isSessionLimit()), as its answer said: others must
    // end first.
    static QString sessionLimitReached(const QString &host, const QString &answer);
    // The same over SFTP, where the server ends the session it let in
    // before its channel opens, without a word.
    static QString sessionEndedOnceIn(const QString &login, const QString &host);
    // A server that greeted the connection with a 421 that names no limit
    // of sessions (unavailable, going down, timed out): it was reached, and
    // turned the session away in its answer's words.
    static QString sessionTurnedAway(const QString &host, const QString &answer);
    // A server that takes no login over plain FTP, as its answer said.
    static QString encryptionRequired(const QString &host, const QString &answer);
    // A server that took the connection but never greeted it, or a host
    // that never answered it.
    static QString noAnswer(const QString &host, int port);
    // A server that greeted the connection in another protocol than the
    // transport's, FTP or SSH (see ServerGreeting); greeting is its first
    // line, fit to show. An SSH server is named as no server of the
    // protocol chosen, FTP or FTPS with explicit or implicit TLS.
    static QString otherProtocol(const QString &host, int port, bool spokeSsh,
                                 const QString &greeting,
                                 TransferProtocol chosen = TransferProtocol::Ftp);
    // A port given for SFTP that answered as no SSH server does: in TLS,
    // as a web server, or with bytes no SSH server sends (protocol, see
    // ServerGreeting); greeting is what it sent first, fit to show.
    static QString notSsh(const QString &host, int port, ServerGreeting::Protocol protocol,
                          const QString &greeting);
    // A port given for FTP (or FTPS, chosen) where a web server answered
    // (greeting, fit to show), once spoken to: it never greeted.
    static QString webServerNotFtp(const QString &host, int port, const QString &greeting,
                                   TransferProtocol chosen = TransferProtocol::Ftp);
    // A port given for plain FTP or FTPS with explicit TLS whose server
    // waits for a TLS handshake instead of greeting.
    static QString implicitTls(const QString &host, int port);
    // A port given for FTPS with implicit TLS whose server greeted in plain
    // FTP (greeting, fit to show) instead of answering the handshake.
    static QString plainFtpNotImplicitTls(const QString &host, int port, const QString &greeting);
    // The data connection that a server opens towards this computer in
    // active mode did not come; the passive mode avoids it.
    static QString activeModeFailed(const QString &host, const QString &path, Use use);
    // An SSH server refused every way tried: offered lists the methods it
    // offered, tried what this side tried, as SshLoginSetup words them.
    static QString sshLoginRefused(const QString &login, const QString &host,
                                   const QString &offered, const QStringList &tried);
    // To follow sshLoginRefused() when an RSA key was tried.
    static QString rsaSignedWithSha1Only();
    static QString cannotConnect(const QString &host, const QString &reason);
    // The server sent more than an answer may hold; reason says which bound
    // it went past, in one of the forms below.
    static QString answerTooLong(const QString &host, const QString &reason);
    static QString lineTooLong(int kilobytes);
    static QString replyTooLong(int lines, int kilobytes);
    // The amount is the library's to know.
    static QString replyWithoutEnd();
    static QString listingTooLong(int lines, int megabytes, int lineKilobytes);
    static QString fileTooLarge(int megabytes);
    // underWay says what was being done, as sending() and the others below
    // do: the step the connection was lost at.
    static QString connectionLost(const QString &host, const QString &underWay, Use use);
    // The file at path changed on this computer while it was sent.
    static QString changedWhileSent(const QString &path, Use use);
    // The server answered nothing for seconds while the transport did what
    // underWay says, with nothing of the transport's still on its way.
    static QString stoppedAnswering(const QString &host, const QString &underWay, int seconds,
                                    Use use);
    // The bytes on their way to the server stopped moving for seconds while
    // the transport did what underWay says: the link, or the server's
    // reading, stopped.
    static QString linkStopped(const QString &host, const QString &underWay, int seconds,
                               Use use);
    // One of the three above: the connection lost, or fallen silent for
    // seconds as silence says.
    static QString connectionEnded(const QString &host, const QString &underWay,
                                   ServerSilenceWatch::Silence silence, int seconds, Use use);
    static QString connecting();
    static QString loggingIn();
    static QString sending(const QString &path);
    // A file sent whole taking the place of the one it replaces.
    static QString renaming(const QString &path);
    static QString lookingFor(const QString &path);
    static QString listing(const QString &folder);
    static QString receiving(const QString &path);
    static QString removing(const QString &path);
    static QString creatingFolder(const QString &folder);
    static QString settingMode(const QString &path);
    static QString refusedToStore(const QString &host, const QString &path, const QString &answer);
    static QString refusedFolder(const QString &host, const QString &folder,
                                 const QString &answer);
    // No room left on the server, or none left for the account.
    static QString spaceFull(const QString &host, const QString &path, const QString &answer,
                             Use use);
    // Over SFTP, a file sent whole that the server removed before it took
    // its place, as a server does with one past the account's quota; with
    // the room the file system has left (negative: not told).
    static QString removedOnceSent(const QString &host, const QString &path,
                                   qint64 kilobytesLeft, Use use);
    // The same as spaceFull, found by asking the server how much room is left.
    static QString spaceFullLeft(const QString &host, const QString &path, qint64 kilobytesLeft,
                                 Use use);
    // The same, the account's quota leaving less room than the file needs.
    static QString quotaFull(const QString &host, const QString &path, qint64 bytesNeeded,
                             qint64 bytesLeft, Use use);
    // The connection that carries the bytes was refused or broken.
    static QString refusedDataConnection(const QString &host, const QString &path,
                                         const QString &answer, Use use);
};
