/*
 * Turns a failed transfer into a translated text for the user: the methods are static and keep
 * nothing between calls, so a result depends on the arguments and on the translation in force at
 * that moment. Some return whole sentences, others lower-case fragments made to stand inside one.
 * A caller builds a fragment first, such as what was under way or which bound was passed, and
 * hands it to the method that sets it in its sentence. The closing advice comes from the
 * connection's use in the methods that take one, and is fixed text in the others. One method picks
 * among three of the sentences from the kind of silence observed.
 */
#include "publishing/vfs/transportmessages.h"

// The phrase has no capital and no full stop because the sentences set it after "then", a comma or
// a colon: "..., then publish again." A translation has to fit all those places.
QString TransportMessages::again(Use use)
{
    switch (use) {
    case Use::ConnectionTest:
        return tr("test the connection again");
    case Use::FolderChoice:
        return tr("try again");
    case Use::Publication:
        // Publication leaves the switch for the return below it, which also gives a value outside
        // the enumeration a phrase. With no default label, a compiler that checks switches can
        // point out a use added later without a case.
        break;
    }
    return tr("publish again");
}

// No method here calls this one: the sentences show the path they are given as it is. So the
// replacement has to be made before the path is handed to them, or a connection test shows the
// real name.
QString TransportMessages::shownPath(const QString &path, Use use)
{
    return use == Use::ConnectionTest ? tr("a test file") : path;
}

QString TransportMessages::loginRefused(const QString &login, const QString &host,
                                       const QString &answer)
{
    // Without an answer a sentence of its own is used, so that the user never sees an empty pair
    // of quotes in brackets.
    if (answer.isEmpty()) {
        return tr("Login refused for user %1 on host %2: check the login and the password in the "
                  "publication settings.")
            .arg(login, host);
    }
    return tr("Login refused for user %1 on host %2 (\"%3\"): check the login and the password "
              "in the publication settings.")
        .arg(login, host, answer);
}

QString TransportMessages::serverSetupFailed(const QString &host, const QString &answer)
{
    // The marker %1 stands twice in the text, and arg() replaces each occurrence of a marker, so
    // the host is passed once. A translation may repeat or reorder the markers in the same way.
    return tr("%1 refused to open a session because of its own setup (\"%2\"): the "
              "administrator of %1 must correct the server's configuration.")
        .arg(host, answer);
}

QString TransportMessages::sessionLimitReached(const QString &host, const QString &answer)
{
    return tr("%1 holds as many sessions as it takes (\"%2\"): close the other programs "
              "connected to it with this login, or publish again in a few minutes.")
        .arg(host, answer);
}

QString TransportMessages::sessionTurnedAway(const QString &host, const QString &answer)
{
    return tr("%1 turned the session away (\"%2\"): publish again in a while, and ask the "
              "server's administrator if it goes on.")
        .arg(host, answer);
}

QString TransportMessages::sessionEndedOnceIn(const QString &login, const QString &host)
{
    // The host fills %1 and the login %2, the reverse of the parameter order. Both are strings, so
    // swapping them would compile and name the user as the server. There is no answer to quote,
    // hence the cautious "may".
    return tr("%1 let user %2 in, then ended the session before anything could be sent: it may "
              "take only so many sessions of an account at once. Close the other programs "
              "connected to it with this login, or publish again in a few minutes.")
        .arg(host, login);
}

QString TransportMessages::encryptionRequired(const QString &host, const QString &answer)
{
    return tr("%1 takes logins over an encrypted connection (TLS) only (\"%2\"): choose \"FTPS "
              "Explicit (TLS)\" as the protocol in the publication settings.")
        .arg(host, answer);
}

QString TransportMessages::noAnswer(const QString &host, int port)
{
    // The port needs an arg() call of its own: arg(host, port) would compile too, but take the
    // number as the width to pad the host to, and leave %2 in the text.
    return tr("%1 does not answer on port %2: check the host name and the port in the "
              "publication settings, and that the server is running.")
        .arg(host)
        .arg(port);
}

// The order of the tests matters: both FTPS cases come before the plain spokeSsh one, which would
// otherwise catch them and speak of an FTP server. When spokeSsh is false, chosen plays no part:
// the last sentence says FTP server, not SSH server.
QString TransportMessages::otherProtocol(const QString &host, int port, bool spokeSsh,
                                         const QString &greeting, TransferProtocol chosen)
{
    if (spokeSsh && chosen == TransferProtocol::ImplicitFtps) {
        // The form of arg() that takes several values accepts strings only, so the port goes
        // through QString::number(). It fills the markers in one pass: a "%1" inside the server's
        // greeting stays as text and is not replaced in turn.
        return tr("%1 answers on port %2 as an SSH server (\"%3\"), not as an FTPS server with "
                  "implicit TLS: choose \"SFTP\" as the protocol in the publication settings, or "
                  "the port of its FTPS server with implicit TLS (most often 990).")
            .arg(host, QString::number(port), greeting);
    }
    if (spokeSsh && chosen == TransferProtocol::ExplicitFtps) {
        return tr("%1 answers on port %2 as an SSH server (\"%3\"), not as an FTPS server: "
                  "choose \"SFTP\" as the protocol in the publication settings, or the port of its "
                  "FTPS server (most often 21).")
            .arg(host, QString::number(port), greeting);
    }
    if (spokeSsh) {
        return tr("%1 answers on port %2 as an SSH server (\"%3\"), not as an FTP server: choose "
                  "\"SFTP\" as the protocol in the publication settings, or the port of its FTP "
                  "server.")
            .arg(host, QString::number(port), greeting);
    }
    return tr("%1 answers on port %2 as an FTP server (\"%3\"), not as an SSH server: choose an "
              "FTP protocol in the publication settings, or the port of its SSH server (most "
              "often 22).")
        .arg(host, QString::number(port), greeting);
}

QString TransportMessages::notSsh(const QString &host, int port,
                                  ServerGreeting::Protocol protocol, const QString &greeting)
{
    switch (protocol) {
    // What a TLS server sends is binary, not a line to read, so this sentence quotes nothing and
    // greeting goes unused. The two other cases quote it.
    case ServerGreeting::Protocol::Tls:
        return tr("%1 answers on port %2 in TLS, as an FTPS server with implicit TLS or a web "
                  "server over HTTPS does, not as an SSH server: choose the protocol of that "
                  "port in the publication settings, or the port of its SSH server (most often "
                  "22).")
            .arg(host, QString::number(port));
    case ServerGreeting::Protocol::Http:
        return tr("%1 answers on port %2 as a web server (\"%3\"), not as an SSH server: "
                  "choose the port of its SSH server (most often 22) in the publication "
                  "settings.")
            .arg(host, QString::number(port), greeting);
    // Takes each protocol value other than Tls and Http, so a value added to
    // ServerGreeting::Protocol gets this general wording until it has a case of its own.
    default:
        return tr("%1 does not answer on port %2 as an SSH server does (\"%3\"): check the "
                  "protocol and the port in the publication settings (an SSH server's port is "
                  "most often 22).")
            .arg(host, QString::number(port), greeting);
    }
}

QString TransportMessages::implicitTls(const QString &host, int port)
{
    return tr("%1 answers on port %2 in TLS, as an FTPS server with implicit TLS does, and does "
              "not greet as an FTP server: choose \"FTPS Implicit (TLS)\" as the protocol in "
              "the publication settings, or the port of its FTP server (most often 21).")
        .arg(host, QString::number(port));
}

QString TransportMessages::plainFtpNotImplicitTls(const QString &host, int port,
                                                  const QString &greeting)
{
    return tr("%1 answers on port %2 as an FTP server without TLS (\"%3\"), not as an FTPS "
              "server with implicit TLS: choose \"FTPS Explicit (TLS)\" as the protocol in the "
              "publication settings, or the port of its FTPS server with implicit TLS (most "
              "often 990).")
        .arg(host, QString::number(port), greeting);
}

// The three sentences differ in the kind of server named and the usual port: 990 for FTPS with
// implicit TLS, 21 for explicit TLS and for plain FTP. The last return serves any other value of
// chosen, the default Ftp included.
QString TransportMessages::webServerNotFtp(const QString &host, int port, const QString &greeting,
                                           TransferProtocol chosen)
{
    if (chosen == TransferProtocol::ImplicitFtps)
        return tr("%1 answers on port %2 as a web server (\"%3\"), not as an FTPS server with "
                  "implicit TLS: choose the port of its FTPS server with implicit TLS (most often "
                  "990) in the publication settings.")
            .arg(host, QString::number(port), greeting);
    if (chosen == TransferProtocol::ExplicitFtps)
        return tr("%1 answers on port %2 as a web server (\"%3\"), not as an FTPS server: choose "
                  "the port of its FTPS server (most often 21) in the publication settings.")
            .arg(host, QString::number(port), greeting);
    return tr("%1 answers on port %2 as a web server (\"%3\"), not as an FTP server: choose the "
              "port of its FTP server (most often 21) in the publication settings.")
        .arg(host, QString::number(port), greeting);
}

QString TransportMessages::activeModeFailed(const QString &host, const QString &path, Use use)
{
    return tr("%1 could not open the data connection for %2 to this computer (active mode): "
              "tick \"Passive mode\" in the publication settings, then %3.")
        .arg(host, path, again(use));
}

// Takes two lists in different shapes: offered is one string with commas, as
// SshLoginSetup::offeredMethods() gives it, and tried holds phrases already worded for the user.
// Either may be empty, and then gets words of its own so that the sentence stays whole.
QString TransportMessages::sshLoginRefused(const QString &login, const QString &host,
                                          const QString &offered, const QStringList &tried)
{
    // Splitting and joining only puts a space after each comma: "publickey,password" becomes
    // "publickey, password". Empty parts are dropped, so a doubled or trailing comma leaves no gap
    // in the list.
    const QString methods = offered.isEmpty()
                                ? tr("no method it named")
                                : offered.split(QLatin1Char(','), Qt::SkipEmptyParts)
                                      .join(QStringLiteral(", "));
    const QString ways = tried.isEmpty() ? tr("nothing") : tried.join(QStringLiteral(", "));
    return tr("Login refused for user %1 on host %2, which offered %3 (tried: %4): check the "
              "login and the password in the publication settings, or add one of your SSH "
              "public keys to the keys the server accepts for the login.")
        .arg(login, host, methods, ways);
}

QString TransportMessages::rsaSignedWithSha1Only()
{
    return tr("This computer signs with RSA keys in SHA-1 only, which current servers refuse: "
              "use an Ed25519 or ECDSA key instead.");
}

QString TransportMessages::cannotConnect(const QString &host, const QString &reason)
{
    return tr("Cannot connect to %1 (%2): check the host name and the port in the publication "
              "settings.")
        .arg(host, reason);
}

// The reason stands in brackets in mid-sentence, so it has to be a fragment like those of the
// methods below: lineTooLong(64) gives "(a line of its answer went past 64 KB)".
QString TransportMessages::answerTooLong(const QString &host, const QString &reason)
{
    return tr("%1 sent more than a server's answer may hold (%2): check the host name and the "
              "port in the publication settings, and if they are right, tell your provider that "
              "the server answers without end.")
        .arg(host, reason);
}

QString TransportMessages::lineTooLong(int kilobytes)
{
    return tr("a line of its answer went past %1 KB").arg(kilobytes);
}

// The bounds are parameters: the figures shown are those the caller passes, so they have to be the
// limits it really applies. Each number has its own arg() call, since a second integer in the same
// call would be read as a field width.
QString TransportMessages::replyTooLong(int lines, int kilobytes)
{
    return tr("its answer went past %1 lines or %2 KB").arg(lines).arg(kilobytes);
}

QString TransportMessages::replyWithoutEnd()
{
    return tr("its answer went on without end");
}

QString TransportMessages::listingTooLong(int lines, int megabytes, int lineKilobytes)
{
    return tr("the listing went past %1 lines, %2 MB or a line of %3 KB")
        .arg(lines)
        .arg(megabytes)
        .arg(lineKilobytes);
}

QString TransportMessages::fileTooLarge(int megabytes)
{
    return tr("the file went past %1 MB").arg(megabytes);
}

// The text of underWay follows "while", so it has to be a phrase such as sending() or loggingIn()
// returns: "was lost while sending index.html: publish again once the server answers."
QString TransportMessages::connectionLost(const QString &host, const QString &underWay, Use use)
{
    return tr("The connection to %1 was lost while %2: %3 once the server answers.")
        .arg(host, underWay, again(use));
}

QString TransportMessages::changedWhileSent(const QString &path, Use use)
{
    return tr("%1 changed on this computer while it was sent, so the server does not hold it as "
              "it is: %2 once it no longer changes.")
        .arg(path, again(use));
}

QString TransportMessages::stoppedAnswering(const QString &host, const QString &underWay,
                                            int seconds, Use use)
{
    // tr() itself puts the third argument, seconds, in place of %n and lets a translation choose
    // its singular or plural form. The empty string is the disambiguation, there only to reach
    // that argument. The numbered markers are left for arg(), so %n takes no number among them.
    return tr("%1 stopped answering while %2: it said nothing for %n second(s). Once it answers "
              "again, %3.",
              "", seconds)
        .arg(host, underWay, again(use));
}

QString TransportMessages::linkStopped(const QString &host, const QString &underWay, int seconds,
                                       Use use)
{
    // The count goes through %n here too, apart from the three numbered markers. The advice
    // differs from that of stoppedAnswering(): here bytes were still waiting to leave, so the user
    // is sent to check the Internet connection first.
    return tr("The link to %1 stopped moving while %2: for %n second(s) the server took nothing "
              "more of what was on its way. Check the connection to the Internet, then %3.",
              "", seconds)
        .arg(host, underWay, again(use));
}

// Lets a caller report any end of a connection without choosing the sentence: Silence::Link with
// 30 seconds gives the stopped link, Silence::Answer the silent server. With Silence::None the
// connection was simply lost, and seconds is not used.
QString TransportMessages::connectionEnded(const QString &host, const QString &underWay,
                                           ServerSilenceWatch::Silence silence, int seconds,
                                           Use use)
{
    switch (silence) {
    case ServerSilenceWatch::Silence::Link:
        return linkStopped(host, underWay, seconds, use);
    case ServerSilenceWatch::Silence::Answer:
        return stoppedAnswering(host, underWay, seconds, use);
    case ServerSilenceWatch::Silence::None:
        break;
    }
    return connectionLost(host, underWay, use);
}

// From here to settingMode() come the fragments meant for underWay. Each begins in lower case with
// a verb in "-ing" and has no full stop, because it is set after "while" in the sentences above.
QString TransportMessages::connecting()
{
    return tr("connecting");
}

QString TransportMessages::loggingIn()
{
    return tr("logging in");
}

QString TransportMessages::renaming(const QString &path)
{
    return tr("putting %1 in its place").arg(path);
}

QString TransportMessages::sending(const QString &path)
{
    return tr("sending %1").arg(path);
}

QString TransportMessages::lookingFor(const QString &path)
{
    return tr("looking for %1").arg(path);
}

QString TransportMessages::listing(const QString &folder)
{
    return tr("listing %1").arg(folder);
}

QString TransportMessages::receiving(const QString &path)
{
    return tr("receiving %1").arg(path);
}

QString TransportMessages::removing(const QString &path)
{
    return tr("removing %1").arg(path);
}

QString TransportMessages::creatingFolder(const QString &folder)
{
    return tr("creating the folder %1").arg(folder);
}

QString TransportMessages::settingMode(const QString &path)
{
    return tr("setting the mode of %1").arg(path);
}

QString TransportMessages::refusedToStore(const QString &host, const QString &path,
                                          const QString &answer)
{
    return tr("%1 refused to store %2 (\"%3\"): check that the remote folder in the publication "
              "settings is right and that your login may write in it.")
        .arg(host, path, answer);
}

QString TransportMessages::refusedFolder(const QString &host, const QString &folder,
                                         const QString &answer)
{
    return tr("%1 refused to create the folder %2 (\"%3\"): check the remote folder in the "
              "publication settings and that your login may write in it.")
        .arg(host, folder, answer);
}

QString TransportMessages::spaceFull(const QString &host, const QString &path,
                                     const QString &answer, Use use)
{
    return tr("The web space on %1 is full: it refused to store %2 (\"%3\"). Remove files you no "
              "longer need from it, or ask your provider for more room, then %4.")
        .arg(host, path, answer, again(use));
}

// A negative kilobytesLeft means the room is not known, and the sentence then leaves it out. Zero
// is a real figure and is shown as "0 KB left free". The markers are not numbered alike: %3 is the
// advice in the first sentence and the room left in the second, where the advice moves to %4.
QString TransportMessages::removedOnceSent(const QString &host, const QString &path,
                                          qint64 kilobytesLeft, Use use)
{
    if (kilobytesLeft < 0)
        return tr("The web space on %1 removed %2 once it was sent whole, as a server does with a "
                  "file that passes the account's quota: the quota may be full. Remove files you "
                  "no longer need from it, or ask your provider for more room, then %3.")
            .arg(host, path, again(use));
    return tr("The web space on %1 removed %2 once it was sent whole, as a server does with a "
              "file that passes the account's quota, though its disk has %3 KB left free: the "
              "quota may be full. Remove files you no longer need from it, or ask your provider "
              "for more room, then %4.")
        .arg(host, path)
        .arg(kilobytesLeft)
        .arg(again(use));
}

QString TransportMessages::spaceFullLeft(const QString &host, const QString &path,
                                        qint64 kilobytesLeft, Use use)
{
    return tr("The web space on %1 is full: %2 could not be stored whole, with %3 KB left free. "
              "Remove files you no longer need from it, or ask your provider for more room, then "
              "%4.")
        .arg(host, path)
        .arg(kilobytesLeft)
        .arg(again(use));
}

// With 10300 bytes needed and 10250 left, the sentence says 11 KB needed, (10300 + 1023) / 1024,
// and 10 KB left, 10250 / 1024. Rounded the same way, both would read 10 KB and the refusal would
// make no sense. Whenever more bytes are needed than left, the first figure comes out larger.
QString TransportMessages::quotaFull(const QString &host, const QString &path,
                                     qint64 bytesNeeded, qint64 bytesLeft, Use use)
{
    // Whole kilobytes, the needed ones rounded up: a file never seems to fit.
    return tr("The web space on %1 is full: %2 needs %3 KB, and the account's quota leaves %4 KB. "
              "Remove files you no longer need from it, or ask your provider for more room, then "
              "%5.")
        .arg(host, path)
        .arg((bytesNeeded + 1023) / 1024)
        .arg(bytesLeft / 1024)
        .arg(again(use));
}

QString TransportMessages::refusedDataConnection(const QString &host, const QString &path,
                                                 const QString &answer, Use use)
{
    // The advice comes right after the colon and the rest of the sentence goes on from it:
    // "publish again, and if the refusal comes back, ...". The passive mode is to be switched, not
    // ticked as in activeModeFailed(), because this method is not told which mode was in use.
    return tr("%1 refused the data connection for %2 (\"%3\"): %4, and if the refusal comes "
              "back, switch the passive mode in the publication settings or ask your provider.")
        .arg(host, path, answer, again(use));
}
