#include "silentftpphases.h"

#include "englishtexts.h"
#include "scriptedftpserver.h"
#include "serversilencesetting.h"
#include "testfiles.h"
#include "timedoperation.h"
#include "unansweredport.h"

#include "publishing/vfs/vfscurl.h"
#include "publishing/vfs/vfsftp.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// What a transport says of a server that stopped answering while it did
// what underWay says.
QString stopped(const QString &underWay)
{
    return QStringLiteral("127.0.0.1 stopped answering while %1: it said nothing for %2 seconds. "
                          "Once it answers again, publish again.")
        .arg(underWay)
        .arg(SilentFtpPhases::Seconds);
}

// What it says of a server that stopped taking the bytes on their way to it
// while it did what underWay says.
QString linkStopped(const QString &underWay)
{
    return QStringLiteral("The link to 127.0.0.1 stopped moving while %1: for %2 seconds the "
                          "server took nothing more of what was on its way. Check the connection "
                          "to the Internet, then publish again.")
        .arg(underWay)
        .arg(SilentFtpPhases::Seconds);
}

// What it says of a server that never answered the connection on port.
QString noAnswer(quint16 port)
{
    return QStringLiteral("127.0.0.1 does not answer on port %1: check the host name and the "
                          "port in the publication settings, and that the server is running.")
        .arg(port);
}

bool isTls(TransferProtocol protocol)
{
    return protocol == TransferProtocol::ExplicitFtps || protocol == TransferProtocol::ImplicitFtps;
}

} // namespace

void SilentFtpPhases::addRows(const QList<TransferProtocol> &protocols)
{
    QTest::addColumn<TransferProtocol>("protocol");
    QTest::addColumn<QByteArray>("phase");
    for (const TransferProtocol protocol : protocols) {
        QByteArrayList phases{"connecting", "greeting", "unfinished greeting"};
        if (isTls(protocol))
            phases << "TLS handshake";
        phases << "login" << "PWD" << "listing" << "end of a listing" << "trickled listing"
               << "listing trickled by the kilobyte"
               << "MKD" << "mode change"
               << "start of the data" << "middle of the data" << "end of the data" << "rename"
               << "deletion" << "folder removal";
        if (isTls(protocol))
            phases << "TLS handshake of the data";
        // The program's own client keeps its connection until it goes.
        if (protocol != TransferProtocol::Ftp)
            phases << "QUIT";
        const char *name = protocol == TransferProtocol::Ftp            ? "FTP"
                           : protocol == TransferProtocol::CurlFtp      ? "FTP Optimized"
                           : protocol == TransferProtocol::ExplicitFtps ? "FTPS explicit"
                                                                        : "FTPS implicit";
        for (const QByteArray &phase : qAsConst(phases))
            QTest::addRow("%s, %s", name, phase.constData()) << protocol << phase;
    }
}

void SilentFtpPhases::run(const TestCertificates *certificates)
{
    QFETCH(TransferProtocol, protocol);
    QFETCH(QByteArray, phase);
    const ServerSilenceSetting silence(Seconds);
    // The texts as a user who chose English reads them.
    const EnglishTexts english;
    QVERIFY(english.isLoaded());
    QTemporaryDir local;
    QVERIFY(local.isValid());
    const QString small = local.filePath("a.txt");
    QVERIFY(TestFiles::writeText(small, "a small page"));
    // Far more than the buffers on the way hold once the server stops reading.
    const QString large = local.filePath("large.bin");
    {
        QFile file(large);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(64) << 20));
    }

    ScriptedFtpServer server;
    using Tls = ScriptedFtpServer::Tls;
    using Handshake = ScriptedFtpServer::SilentHandshake;
    const Tls tls = protocol == TransferProtocol::ExplicitFtps   ? Tls::Explicit
                    : protocol == TransferProtocol::ImplicitFtps ? Tls::Implicit
                                                                 : Tls::None;
    server.setTls(tls, certificates,
                  phase == "TLS handshake"             ? Handshake::Control
                  : phase == "TLS handshake of the data" ? Handshake::Data
                                                         : Handshake::None);
    QVERIFY(server.listen());
    const UnansweredPort unanswered;
    const quint16 port = phase == "connecting" ? unanswered.port() : server.port();
    QVERIFY(port != 0);

    const QByteArray silent = ScriptedFtpServer::Silence;
    // The command the server falls silent at, where it is one.
    QByteArray verb;
    // The login starts in a folder of its own: the client goes to no other
    // before the operation.
    server.setAnswers("PWD", {"257 \"/home\" is the current directory"});
    // The upload's folder is missing, the site's is there.
    if (phase == "MKD")
        server.setAnswers("CWD", {"550 Failed to change directory.", "250 OK."});
    const QHash<QByteArray, QByteArray> silentVerbs{
        {"login", "USER"},   {"PWD", "PWD"},           {"listing", "LIST"},
        {"MKD", "MKD"},      {"mode change", "SITE"},  {"start of the data", "STOR"},
        {"rename", "RNTO"},  {"deletion", "DELE"},     {"folder removal", "RMD"},
        {"QUIT", "QUIT"}};
    if (silentVerbs.contains(phase)) {
        verb = silentVerbs.value(phase);
        server.setAnswers(verb, {silent});
    } else if (phase == "greeting") {
        server.setGreeting(silent);
    } else if (phase == "unfinished greeting") {
        // The first line of a greeting of several, and no more.
        server.setGreeting("220-Welcome to the scripted server.");
    } else if (phase == "end of a listing") {
        verb = "LIST";
        server.setAnswers(verb, {ScriptedFtpServer::TransferWithoutEnd});
    } else if (phase == "trickled listing") {
        // A byte each time most of the bound passed, never the whole
        // listing.
        verb = "LIST";
        server.setTrickleInterval(Seconds * 750);
        server.setAnswers(verb, {ScriptedFtpServer::TrickledTransfer});
    } else if (phase == "listing trickled by the kilobyte") {
        // A kilobyte each time most of the bound passed: enough to move
        // within the bound, never enough to keep moving.
        verb = "LIST";
        server.setTrickleInterval(Seconds * 750);
        server.setTricklePiece(1024);
        server.setAnswers(verb, {ScriptedFtpServer::TrickledTransfer});
    } else if (phase == "middle of the data") {
        server.setUploadReadLimit(1 << 20);
    } else if (phase == "end of the data") {
        verb = "STOR";
        server.setAnswers(verb, {ScriptedFtpServer::TransferWithoutEnd});
    }

    VFSConnectionInfo info(QStringLiteral("user"), QStringLiteral("secret"));
    info.setProtocol(protocol);
    info.setHost(QStringLiteral("127.0.0.1"), port);
    // The look at whether a server that does not greet waits for TLS comes
    // after the bound, not with it: the scripted server takes a connection
    // at a time, and the look's would end the transport's.
    info.greetingLookMilliseconds = 8000 * Seconds;
    std::unique_ptr<VirtualFileSystem> vfs;
    if (protocol == TransferProtocol::Ftp)
        vfs = std::make_unique<VFSFTP>();
    else
        vfs = std::make_unique<VFSCurl>();
    QVERIFY(vfs->connectTo(info));

    // The operation ends in a failure, with expected as its message (none for
    // the goodbye).
    QString expected;
    std::function<bool()> operation;
    if (phase == "connecting" || phase == "greeting"
        || (phase == "TLS handshake" && tls == Tls::Implicit)) {
        expected = noAnswer(port);
        operation = [&] { return vfs->list("/site/").isEmpty(); };
    } else if (phase == "unfinished greeting") {
        // Nothing was sent, nor could be.
        expected = noAnswer(port);
        operation = [&] { return !vfs->putFile(small, "/site/a.txt", true); };
    } else if (phase == "TLS handshake" || phase == "login") {
        // Whatever the operation, it never began.
        expected = stopped("logging in");
        operation = [&] { return vfs->list("/site/").isEmpty(); };
    } else if (phase == "PWD" || phase == "listing" || phase == "end of a listing"
               || phase == "trickled listing" || phase == "listing trickled by the kilobyte") {
        expected = stopped("listing /site/");
        operation = [&] { return vfs->list("/site/").isEmpty(); };
    } else if (phase == "MKD") {
        expected = stopped("creating the folder /site/new");
        operation = [&] { return !vfs->putFile(small, "/site/new/a.txt", true); };
    } else if (phase == "rename") {
        expected = stopped("putting /site/a.txt in its place");
        operation = [&] { return !vfs->putFile(small, "/site/a.txt", true); };
    } else if (phase == "mode change") {
        expected = stopped("setting the mode of /site/a.txt");
        operation = [&] { return !vfs->setPublishedMode("/site/a.txt"); };
    } else if (phase == "middle of the data") {
        expected = linkStopped("sending /site/large.bin");
        operation = [&] { return !vfs->putFile(large, "/site/large.bin", true); };
    } else if (phase == "deletion") {
        expected = stopped("removing /site/a.txt");
        operation = [&] { return !vfs->removeResource("/site/a.txt"); };
    } else if (phase == "folder removal") {
        expected = stopped("removing /site/x");
        operation = [&] { return !vfs->removeEmptyFolder("/site/x"); };
    } else if (phase == "QUIT") {
        // The goodbye after a session that went well.
        bool found = false;
        const qint64 looked = TimedOperation::run([&] { found = vfs->resourceExists("/site/"); },
                                                  4000 * Seconds, [&] { vfs->abort(); });
        QVERIFY2(found && looked < 4000 * Seconds, qPrintable(vfs->errorString()));
        operation = [&] {
            vfs->disconnect();
            return true;
        };
    } else {
        expected = stopped("sending /site/a.txt");
        operation = [&] { return !vfs->putFile(small, "/site/a.txt", true); };
    }

    bool failed = false;
    const qint64 took =
        TimedOperation::run([&] { failed = operation(); }, 4000 * Seconds, [&] { vfs->abort(); });
    QVERIFY2(took <= 4000 * Seconds, qPrintable(QStringLiteral("%1 ms: %2")
                                                    .arg(took)
                                                    .arg(vfs->errorString())));
    QVERIFY(!vfs->isAborted());
    QVERIFY(failed);
    // A listing that trickles ends within the bound of its start, as one
    // that stopped does: its trickle is no progress.
    if (phase == "listing trickled by the kilobyte")
        QVERIFY2(took <= 1500 * Seconds, qPrintable(QString::number(took)));
    // The server fell silent there, not before.
    if (!verb.isEmpty()) {
        const QStringList commands = server.commands();
        QVERIFY2(std::any_of(commands.cbegin(), commands.cend(),
                             [&verb](const QString &command) {
                                 return command.startsWith(QString::fromLatin1(verb));
                             }),
                 qPrintable(commands.join(", ")));
    }
    if (!expected.isEmpty())
        QCOMPARE(vfs->errorString(), expected);
}
