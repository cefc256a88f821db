#include "publishing/publisher/lostconnectionretry.h"
#include "publishing/vfs/serversilence.h"
#include "publishing/vfs/vfscurl.h"
#include "publishing/vfs/vfsftp.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <utility>

#include "support/ownnetwork.h"
#include "support/proftpdserver.h"
#include "support/pureftpdserver.h"
#include "support/scriptedftpserver.h"
#include "support/serversilencesetting.h"
#include "support/testaccount.h"
#include "support/testcertificates.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/trustedstore.h"
#include "support/vsftpdserver.h"

// What FTP, FTPS and SFTP do where the server limits the sessions it
// takes, of an account or from an address, against real servers on
// 127.0.0.1 and a scripted one: a lost session the server still counts
// meets the limit on the file's new connections, which wait as after any
// loss; the limit met at the run's first login says the server is busy;
// a server that takes one SFTP session at a time gets its files replaced
// in steps.
class TestFtpSessionLimits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void lostSessionCountedAWhile_data();
    void lostSessionCountedAWhile();
    void lostSessionHeldByServer_data();
    void lostSessionHeldByServer();
    void sessionLimitAtTheFirstLogin_data();
    void sessionLimitAtTheFirstLogin();
    void oneSftpSessionAtATime();

private:
    TestAccount m_account;
    TestCertificates m_certificates;
    // The test's authority, as a user trusts their server's (FTPS).
    TrustedStore m_trusted;
    VsftpdServer m_vsftpd;
    ProftpdServer m_proftpd;
    PureFtpdServer m_pureFtpd;
};

void TestFtpSessionLimits::initTestCase()
{
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_certificates.create(), qPrintable(m_certificates.errorString()));
    QVERIFY2(m_trusted.install(m_certificates.caFile()), qPrintable(m_trusted.errorString()));
}

void TestFtpSessionLimits::cleanupTestCase()
{
    m_account.remove();
}

void TestFtpSessionLimits::cleanup()
{
    m_vsftpd.stop();
    m_vsftpd.setMoreSettings(QByteArray());
    m_proftpd.stop();
    m_pureFtpd.stop();
}

void TestFtpSessionLimits::lostSessionCountedAWhile_data()
{
    QTest::addColumn<int>("protocol");
    QTest::newRow("FTP Optimized") << int(TransferProtocol::CurlFtp);
    QTest::newRow("FTPS") << int(TransferProtocol::ExplicitFtps);
}

// A server that lost the run's session counts it as open for a while, and
// ends each new session at its login meanwhile, as vsftpd's limit of
// sessions from one address does ("421 There are too many connections
// from your internet address.") until the lost one's process is gone.
// Over libcurl the file's first new connection goes at once, the next
// ones a while later, as the own client's tries: one comes once the
// server takes it, and the file is sent.
void TestFtpSessionLimits::lostSessionCountedAWhile()
{
    QFETCH(int, protocol);

    // The pause before a later new connection, twice the while the server
    // counts the lost session: four at once would all meet it.
    qputenv("QUILLORA_FTP_RETRY_MILLISECONDS", "3000");
    const auto restore = qScopeGuard([] { qunsetenv("QUILLORA_FTP_RETRY_MILLISECONDS"); });
    constexpr int CountedMilliseconds = 1500;
    ScriptedFtpServer server;
    if (TransferProtocol(protocol) == TransferProtocol::ExplicitFtps)
        server.setTls(ScriptedFtpServer::Tls::Explicit, &m_certificates);
    const QByteArray taken = "230 Login successful.";
    server.setAnswers(
        "PASS", {taken, "421 There are too many connections from your internet address."});
    QVERIFY(server.listen());
    QTemporaryDir local;
    QVERIFY(local.isValid());
    const QString source = local.filePath(QStringLiteral("b.html"));
    {
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("<p>b</p>") == 8);
    }
    VFSConnectionInfo info(QStringLiteral("user"), QStringLiteral("secret"));
    info.setProtocol(TransferProtocol(protocol));
    info.setHost(QStringLiteral("127.0.0.1"), server.port());
    VFSCurl vfs;
    QVERIFY(vfs.connectTo(info));
    const auto logins = [&server] {
        return server.commands().filter(QRegularExpression(QStringLiteral("^PASS "))).size();
    };
    // The transport runs in a thread of its own, as a publication's does,
    // while this one answers for the scripted server; from its first
    // refusal, the server counts the lost session that long.
    bool forgetting = false;
    const auto inWorker = [&](const std::function<void()> &work) {
        const std::unique_ptr<QThread> worker(QThread::create(work));
        worker->start();
        const bool ended = QTest::qWaitFor(
            [&] {
                if (logins() >= 2 && !std::exchange(forgetting, true))
                    QTimer::singleShot(CountedMilliseconds, &server,
                                       [&server, taken] { server.setAnswers("PASS", {taken}); });
                return worker->isFinished();
            },
            60000);
        if (!ended)
            worker->wait();
        return ended;
    };
    bool firstSent = false;
    QVERIFY(inWorker([&] { firstSent = vfs.putData("<p>a</p>", QStringLiteral("a.html"), true); }));
    QVERIFY2(firstSent, qPrintable(vfs.errorString()));
    server.dropConnection();

    LostConnectionRetry retry;
    retry.start();
    LostConnectionRetry::Outcome ended = LostConnectionRetry::Outcome::Failed;
    QVERIFY(inWorker([&] {
        ended = retry.send(vfs, source, QStringLiteral("b.html"), [] { return false; },
                           [](const QString &) {});
    }));
    QVERIFY2(ended == LostConnectionRetry::Outcome::Sent,
             qPrintable(QString::number(int(ended)) + QLatin1Char(' ') + vfs.errorString() + ' '
                        + server.commands().join(QLatin1Char(','))));
    QCOMPARE(server.uploaded(), QByteArray("<p>b</p>"));
}

void TestFtpSessionLimits::lostSessionHeldByServer_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("protocol");
    for (const char *server : {"proftpd", "vsftpd"}) {
        const QByteArray name = QByteArray(server) + ", ";
        QTest::newRow(name + "FTP") << server << int(TransferProtocol::Ftp);
        QTest::newRow(name + "FTP Optimized") << server << int(TransferProtocol::CurlFtp);
        QTest::newRow(name + "FTPS") << server << int(TransferProtocol::ExplicitFtps);
    }
    QTest::newRow("proftpd, SFTP") << "proftpd" << int(TransferProtocol::Sftp);
}

// The server limits the sessions of an account (proftpd's
// MaxClientsPerUser, as shared hosts have it) or of an address (vsftpd's
// max_per_ip), and holds the run's session after the connection was lost
// on the way (a NAT forgot it) until it has been idle a while: the file's
// new connections meet the limit meanwhile, at the login (proftpd's "530
// Sorry, the maximum number of clients", after the password it took) or
// as the greeting (vsftpd's "421 There are too many connections from your
// internet address."), or over SFTP by ending the session it let in before
// its channel opens. Nothing was refused: the file waits, as after any
// loss, and is sent once the server let the lost session go.
void TestFtpSessionLimits::lostSessionHeldByServer()
{
    QFETCH(QString, server);
    QFETCH(int, protocol);
    if (!OwnNetwork::isOwn())
        QSKIP("Runs in a network namespace of its own only (tests/support/ownnetwork.sh)");
    const bool proftpd = server == QLatin1String("proftpd");
    const QString missing = proftpd ? ProftpdServer::missing() : QString();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    const ServerSilenceSetting silence(2);
    qputenv("QUILLORA_FTP_RETRY_MILLISECONDS", "2000");
    const auto restore = qScopeGuard([] { qunsetenv("QUILLORA_FTP_RETRY_MILLISECONDS"); });
    const bool tls = TransferProtocol(protocol) == TransferProtocol::ExplicitFtps;
    const bool sftp = TransferProtocol(protocol) == TransferProtocol::Sftp;
    QString folder;
    quint16 port = 0;
    if (proftpd) {
        QVERIFY(QDir(m_account.rootPath() + QStringLiteral("/home")).removeRecursively());
        folder = m_account.makeFolder(QStringLiteral("home"));
        QVERIFY(!folder.isEmpty());
        m_proftpd.setSessionLimits(1, 5);
        QVERIFY2(m_proftpd.start(m_account, folder, 100,
                                 tls    ? ProftpdServer::Security::ExplicitTls
                                 : sftp ? ProftpdServer::Security::Sftp
                                        : ProftpdServer::Security::Plain,
                                 &m_certificates),
                 qPrintable(m_proftpd.errorString()));
        m_proftpd.setSessionLimits(0, 0);
        port = m_proftpd.port();
    } else {
        QVERIFY(QDir(m_account.rootPath() + QStringLiteral("/site")).removeRecursively());
        folder = m_account.makeFolder(QStringLiteral("site"));
        QVERIFY(!folder.isEmpty());
        m_vsftpd.setMoreSettings("max_per_ip=1\nidle_session_timeout=5\n");
        QVERIFY2(m_vsftpd.start(m_account,
                                tls ? VsftpdServer::Security::ExplicitTls
                                    : VsftpdServer::Security::Plain,
                                &m_certificates),
                 qPrintable(m_vsftpd.errorString()));
        port = m_vsftpd.port();
    }
    const QString below = proftpd ? QString() : QStringLiteral("site/");
    QTemporaryDir local;
    QVERIFY(local.isValid());
    const QString source = local.filePath(QStringLiteral("b.html"));
    {
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("<p>b</p>") == 8);
    }
    VFSConnectionInfo info(m_account.name(), m_account.password());
    info.setProtocol(TransferProtocol(protocol));
    info.setHost(QStringLiteral("127.0.0.1"), port);
    if (sftp) {
        info.setKnownHostsFile(local.filePath(QStringLiteral("known_hosts")));
        QVERIFY(m_proftpd.recordHostKey(info.knownHostsFile));
    }
    std::unique_ptr<VirtualFileSystem> vfs;
    if (TransferProtocol(protocol) == TransferProtocol::Ftp)
        vfs = std::make_unique<VFSFTP>();
    else
        vfs = std::make_unique<VFSCurl>();
    QVERIFY(vfs->connectTo(info));
    // vsftpd counts the connection its start was looked for by until that
    // one's process is gone.
    QTRY_VERIFY2_WITH_TIMEOUT(vfs->putData("<p>a</p>", below + QStringLiteral("a.html"), true),
                              qPrintable(vfs->errorString()), 30000);
    OwnNetwork network;
    QVERIFY2(network.forgetOpenConnections() > 0, qPrintable(network.errorString()));

    LostConnectionRetry retry;
    retry.start();
    QStringList logged;
    const LostConnectionRetry::Outcome ended =
        retry.send(*vfs, source, below + QStringLiteral("b.html"), [] { return false; },
                   [&logged](const QString &line) { logged << line; });
    QVERIFY2(ended == LostConnectionRetry::Outcome::Sent,
             qPrintable(QString::number(int(ended)) + QLatin1Char(' ') + vfs->errorString() + '\n'
                        + logged.join(QLatin1Char('\n'))));
    QCOMPARE(TestFiles::readText(folder + QStringLiteral("/b.html")), QByteArray("<p>b</p>"));
    // Over libcurl the file's first new connection, at once, met the limit.
    if (TransferProtocol(protocol) != TransferProtocol::Ftp)
        QVERIFY2(logged.filter(QStringLiteral("is sent once more")).size() >= 2,
                 qPrintable(logged.join(QLatin1Char('\n'))));
}

void TestFtpSessionLimits::sessionLimitAtTheFirstLogin_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("protocol");
    // What the run is told, as a pattern.
    QTest::addColumn<QString>("message");
    const QString limit = QStringLiteral(
        "^127\\.0\\.0\\.1 holds as many sessions as it takes \\(\"%1\"\\): close the other "
        "programs connected to it with this login, or publish again in a few minutes\\.$");
    const QString proftpd = limit.arg(QStringLiteral(
        "530 Sorry, the maximum number of clients \\(1\\) for this user are already "
        "connected\\."));
    QTest::newRow("proftpd, FTP") << "proftpd" << int(TransferProtocol::Ftp) << proftpd;
    QTest::newRow("proftpd, FTP Optimized") << "proftpd" << int(TransferProtocol::CurlFtp)
                                            << proftpd;
    // pure-ftpd ends the session in its answer to the password it took.
    const QString pureFtpd = limit.arg(
        QStringLiteral("421 I can't accept more than 1 connections as the same user"));
    QTest::newRow("pure-ftpd, FTP") << "pure-ftpd" << int(TransferProtocol::Ftp) << pureFtpd;
    QTest::newRow("pure-ftpd, FTP Optimized")
        << "pure-ftpd" << int(TransferProtocol::CurlFtp) << pureFtpd;
    // pure-ftpd turns the connection away in its greeting past its limit of
    // one address's sessions or of all.
    const struct {
        const char *server;
        const char *answer;
    } pureFtpdGreetings[] = {
        {"pure-ftpd, per address", "421 Too many connections \\(1\\) from this IP"},
        {"pure-ftpd, clients", "421 1 users \\(the maximum\\) are already logged in, sorry"}};
    for (const auto &limited : pureFtpdGreetings) {
        const QByteArray name = QByteArray(limited.server) + ", ";
        const QString told = limit.arg(QLatin1String(limited.answer));
        QTest::newRow(name + "FTP") << limited.server << int(TransferProtocol::Ftp) << told;
        QTest::newRow(name + "FTP Optimized")
            << limited.server << int(TransferProtocol::CurlFtp) << told;
    }
    // vsftpd turns the connection away in its greeting, past its limit of
    // one address's sessions or of all.
    const struct {
        const char *server;
        const char *answer;
    } vsftpd[] = {
        {"vsftpd, max_per_ip", "421 There are too many connections from your internet address\\."},
        {"vsftpd, max_clients", "421 There are too many connected users, please try later\\."}};
    for (const auto &limited : vsftpd) {
        const QByteArray name = QByteArray(limited.server) + ", ";
        const QString told = limit.arg(QLatin1String(limited.answer));
        QTest::newRow(name + "FTP") << limited.server << int(TransferProtocol::Ftp) << told;
        QTest::newRow(name + "FTP Optimized")
            << limited.server << int(TransferProtocol::CurlFtp) << told;
    }
    // Over SFTP the server ends the session it let in, without a word.
    QTest::newRow("proftpd, SFTP") << "proftpd" << int(TransferProtocol::Sftp)
                          << QStringLiteral(
                                 "^127\\.0\\.0\\.1 let user %1 in, then ended the session before "
                                 "anything could be sent: it may take only so many sessions of "
                                 "an account at once\\. Close the other programs connected to it "
                                 "with this login, or publish again in a few minutes\\.$");
}

// The owner's other program holds the one session the server lets the
// account have (proftpd's MaxClientsPerUser, pure-ftpd's per-user limit):
// the run's first login meets the limit, after the password it took. The run is told the server is busy with the account's other
// sessions, in the server's words where it has any, never to check a
// password that is right, nor the host and the port.
void TestFtpSessionLimits::sessionLimitAtTheFirstLogin()
{
    QFETCH(QString, server);
    QFETCH(int, protocol);
    QFETCH(QString, message);
    const bool proftpd = server == QLatin1String("proftpd");
    const bool vsftpd = server.startsWith(QLatin1String("vsftpd"));
    const QString missing = proftpd ? ProftpdServer::missing()
                            : vsftpd ? QString()
                                     : PureFtpdServer::missing();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    // vsftpd confines the login to the account's root, which holds the site.
    const QString below = vsftpd ? QStringLiteral("site/") : QString();
    const QString folderName = vsftpd ? QStringLiteral("site") : QStringLiteral("home");
    QVERIFY(QDir(m_account.rootPath() + QLatin1Char('/') + folderName).removeRecursively());
    const QString home = m_account.makeFolder(folderName);
    QVERIFY(!home.isEmpty());
    const bool sftp = TransferProtocol(protocol) == TransferProtocol::Sftp;
    quint16 port = 0;
    if (vsftpd) {
        m_vsftpd.setMoreSettings(server.endsWith(QLatin1String("max_per_ip")) ? "max_per_ip=1\n"
                                                                             : "max_clients=1\n");
        QVERIFY2(m_vsftpd.start(m_account, VsftpdServer::Security::Plain),
                 qPrintable(m_vsftpd.errorString()));
        port = m_vsftpd.port();
    } else if (proftpd) {
        m_proftpd.setSessionLimits(1, 0);
        QVERIFY2(m_proftpd.start(m_account, home, 100,
                                 sftp ? ProftpdServer::Security::Sftp
                                      : ProftpdServer::Security::Plain),
                 qPrintable(m_proftpd.errorString()));
        m_proftpd.setSessionLimits(0, 0);
        port = m_proftpd.port();
    } else {
        if (server.endsWith(QLatin1String("per address")))
            m_pureFtpd.setConnectionLimits(1, 0);
        else if (server.endsWith(QLatin1String("clients")))
            m_pureFtpd.setConnectionLimits(0, 1);
        else
            m_pureFtpd.setSessionLimit(1);
        QVERIFY2(m_pureFtpd.start(m_account, home, 100), qPrintable(m_pureFtpd.errorString()));
        m_pureFtpd.setSessionLimit(0);
        m_pureFtpd.setConnectionLimits(0, 0);
        port = m_pureFtpd.port();
    }
    QTemporaryDir local;
    QVERIFY(local.isValid());
    VFSConnectionInfo info(m_account.name(), m_account.password());
    info.setProtocol(TransferProtocol(protocol));
    info.setHost(QStringLiteral("127.0.0.1"), port);
    if (sftp) {
        info.setKnownHostsFile(local.filePath(QStringLiteral("known_hosts")));
        QVERIFY(m_proftpd.recordHostKey(info.knownHostsFile));
    }
    // The other program, logged in and idle.
    VFSCurl other;
    VFSConnectionInfo otherInfo = info;
    if (!sftp)
        otherInfo.setProtocol(TransferProtocol::CurlFtp);
    QVERIFY(other.connectTo(otherInfo));
    // vsftpd counts the connection its start was looked for by until that
    // one's process is gone.
    QTRY_VERIFY2_WITH_TIMEOUT(other.putData("<p>a</p>", below + QStringLiteral("a.html"), true),
                              qPrintable(other.errorString()), 30000);

    std::unique_ptr<VirtualFileSystem> vfs;
    if (TransferProtocol(protocol) == TransferProtocol::Ftp)
        vfs = std::make_unique<VFSFTP>();
    else
        vfs = std::make_unique<VFSCurl>();
    QVERIFY(vfs->connectTo(info));
    QVERIFY(!vfs->putData("<p>b</p>", below + QStringLiteral("b.html"), true));
    QVERIFY(vfs->hasConnectionError());
    QVERIFY(vfs->errorCode() != VirtualFileSystem::BadCredentials);
    const QString told = vfs->errorString();
    const QString pattern = message.contains(QLatin1String("%1"))
                                ? message.arg(QRegularExpression::escape(m_account.name()))
                                : message;
    QVERIFY2(QRegularExpression(pattern).match(told).hasMatch(), qPrintable(told));
    QVERIFY(!QFile::exists(home + QStringLiteral("/b.html")));
}

// proftpd's SFTP takes one session of the account at a time, as a shared
// host may have it: the session of the replacing rename is let in, then
// ended before its channel opens. The connection replaces its files in
// steps, as on a server without the rename, and every file is sent; it
// reads where a link leads from the folder's listing.
void TestFtpSessionLimits::oneSftpSessionAtATime()
{
    const QString missing = ProftpdServer::missing();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    QVERIFY(QDir(m_account.rootPath() + QStringLiteral("/home")).removeRecursively());
    const QString home = m_account.makeFolder(QStringLiteral("home"));
    QVERIFY(!home.isEmpty());
    ProftpdServer server;
    server.setSessionLimits(1, 0);
    QVERIFY2(server.start(m_account, home, 100, ProftpdServer::Security::Sftp),
             qPrintable(server.errorString()));
    QTemporaryDir local;
    QVERIFY(local.isValid());
    const QString knownHosts = local.filePath(QStringLiteral("known_hosts"));
    QVERIFY(server.recordHostKey(knownHosts));
    VFSConnectionInfo info(m_account.name(), m_account.password());
    info.setProtocol(TransferProtocol::Sftp);
    info.setHost(QStringLiteral("127.0.0.1"), server.port());
    info.setKnownHostsFile(knownHosts);
    VFSCurl vfs;
    QVERIFY(vfs.connectTo(info));
    // A file sent, then replaced.
    for (const QByteArray &content : {QByteArray("<p>a</p>"), QByteArray("<p>b</p>")}) {
        QVERIFY2(vfs.putData(content, QStringLiteral("a.html"), true),
                 qPrintable(vfs.errorString() + QLatin1Char(' ') + vfs.errorDetails()));
        QCOMPARE(TestFiles::readText(home + QStringLiteral("/a.html")), content);
    }
    // Where a published link leads, as the repair of modes looks: a
    // folder others may not enter, which the owner is told of.
    const QString shared = m_account.makeFolder(QStringLiteral("home/shared"));
    QVERIFY(!shared.isEmpty());
    QVERIFY(QFile::setPermissions(shared,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                      | QFileDevice::ExeGroup));
    QVERIFY(QFile::link(QStringLiteral("shared"), home + QStringLiteral("/linked")));
    QCOMPARE(vfs.followedMode(QStringLiteral("linked/")), 0750);
    QVERIFY2(!vfs.hasConnectionError(), qPrintable(vfs.errorString()));
}

QUILLORA_TEST_MAIN(TestFtpSessionLimits)
#include "tst_ftpsessionlimits.moc"
