#include "publishing/publisher/lostconnectionretry.h"
#include "publishing/vfs/serversilence.h"
#include "publishing/vfs/vfscurl.h"
#include "publishing/vfs/vfsftp.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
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

// What plain FTP tells when the server does not take the login, over the
// own client ("FTP") and libcurl's ("FTP Optimized"), against real servers
// on 127.0.0.1: servers that take logins over TLS only, as each says in its
// own words, a wrong password, and a listener that never greets; and over
// FTPS too, a server that cannot open a session for its own setup.
class TestFtpLoginFailures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void refusedLoginSaysWhatToDo_data();
    void refusedLoginSaysWhatToDo();
    void serverSetupFailureNamesWhoMustAct_data();
    void serverSetupFailureNamesWhoMustAct();
    void greetingTurningAwayIsNoWrongHost_data();
    void greetingTurningAwayIsNoWrongHost();
    void sessionEndedOnceInIsLost_data();
    void sessionEndedOnceInIsLost();
    void sessionEndedAfterFailedLookIsLost_data();
    void sessionEndedAfterFailedLookIsLost();
    void stockRefusalsAreLogins_data();
    void stockRefusalsAreLogins();
    void laterLoginEndedBySession_data();
    void laterLoginEndedBySession();
    void lostAfterARecoveredLoss();

private:
    TestAccount m_account;
    TestCertificates m_certificates;
    // The test's authority, as a user trusts their server's (FTPS).
    TrustedStore m_trusted;
    VsftpdServer m_vsftpd;
    ProftpdServer m_proftpd;
    PureFtpdServer m_pureFtpd;
};

void TestFtpLoginFailures::initTestCase()
{
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_certificates.create(), qPrintable(m_certificates.errorString()));
    QVERIFY2(m_trusted.install(m_certificates.caFile()), qPrintable(m_trusted.errorString()));
}

void TestFtpLoginFailures::cleanupTestCase()
{
    m_account.remove();
}

void TestFtpLoginFailures::cleanup()
{
    m_vsftpd.setSuspended(false);
    m_vsftpd.stop();
    m_vsftpd.setMoreSettings(QByteArray());
    m_proftpd.stop();
    m_pureFtpd.stop();
}

void TestFtpLoginFailures::refusedLoginSaysWhatToDo_data()
{
    QTest::addColumn<QString>("server");
    // vsftpd with TLS as it comes, or plain; -1 the own client, 0 libcurl's.
    QTest::addColumn<bool>("tls");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<bool>("wrongPassword");
    QTest::addColumn<bool>("silent");
    // What the message reads, as a pattern.
    QTest::addColumn<QString>("message");

    const QString encryption = QStringLiteral(
        "^127\\.0\\.0\\.1 takes logins over an encrypted connection \\(TLS\\) only \\(\"%1\"\\): "
        "choose \"FTPS Explicit \\(TLS\\)\" as the protocol in the publication settings\\.$");
    for (const int protocol : {-1, 0}) {
        const QByteArray client = protocol == -1 ? "FTP, " : "FTP Optimized, ";
        QTest::newRow(client + "vsftpd requiring TLS")
            << "vsftpd" << true << protocol << false << false
            << encryption.arg("530 Non-anonymous sessions must use encryption\\.");
        QTest::newRow(client + "proftpd requiring TLS")
            << "proftpd" << true << protocol << false << false
            << encryption.arg("550 SSL/TLS required on the control channel");
        QTest::newRow(client + "pure-ftpd requiring TLS")
            << "pure-ftpd" << true << protocol << false << false
            << encryption.arg("421 .*TLS.*");
        QTest::newRow(client + "wrong password")
            << "vsftpd" << false << protocol << true << false
            << "^Login refused for user \\S+ on host 127\\.0\\.0\\.1 \\(\"530 Login incorrect\\.\"\\): "
               "check the login and the password in the publication settings\\.$";
        QTest::newRow(client + "listener that never greets")
            << "vsftpd" << false << protocol << false << true
            << "^127\\.0\\.0\\.1 does not answer on port \\d+: check the host name and the port in "
               "the publication settings, and that the server is running\\.$";
    }
}

void TestFtpLoginFailures::refusedLoginSaysWhatToDo()
{
    QFETCH(QString, server);
    QFETCH(bool, tls);
    QFETCH(int, protocol);
    QFETCH(bool, wrongPassword);
    QFETCH(bool, silent);
    QFETCH(QString, message);

    quint16 port = 0;
    if (server == QLatin1String("vsftpd")) {
        QVERIFY2(m_vsftpd.start(m_account,
                                tls ? VsftpdServer::Security::ExplicitTls
                                    : VsftpdServer::Security::Plain,
                                &m_certificates),
                 qPrintable(m_vsftpd.errorString()));
        port = m_vsftpd.port();
        m_vsftpd.setSuspended(silent);
    } else {
        const QString missing = server == QLatin1String("proftpd") ? ProftpdServer::missing()
                                                                   : PureFtpdServer::missing();
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        QVERIFY(QDir(m_account.rootPath() + QStringLiteral("/home")).removeRecursively());
        const QString home = m_account.makeFolder(QStringLiteral("home"));
        QVERIFY(!home.isEmpty());
        if (server == QLatin1String("proftpd")) {
            QVERIFY2(m_proftpd.start(m_account, home, 100, ProftpdServer::Security::ExplicitTls,
                                     &m_certificates),
                     qPrintable(m_proftpd.errorString()));
            port = m_proftpd.port();
        } else {
            QVERIFY2(m_pureFtpd.start(m_account, home, 100, PureFtpdServer::Security::ExplicitTls,
                                      &m_certificates),
                     qPrintable(m_pureFtpd.errorString()));
            port = m_pureFtpd.port();
        }
    }

    VFSConnectionInfo info(m_account.name(),
                           m_account.password() + (wrongPassword ? "-wrong" : ""));
    info.setProtocol(TransferProtocol(protocol));
    info.setHost(QStringLiteral("127.0.0.1"), port);
    // A second of silence is enough to meet it.
    std::optional<ServerSilenceSetting> shortSilence;
    if (silent)
        shortSilence.emplace(1);
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<VirtualFileSystem> vfs;
    if (protocol == -1)
        vfs = std::make_unique<VFSFTP>();
    else
        vfs = std::make_unique<VFSCurl>();
    QVERIFY(vfs->connectTo(info));
    QVERIFY(!vfs->putData("x", QStringLiteral("x.html"), true));
    QVERIFY(vfs->hasConnectionError());
    QVERIFY2(QRegularExpression(message).match(vfs->errorString()).hasMatch(),
             qPrintable(vfs->errorString()));
    // The transport waited as long as it was told, not its usual time.
    if (silent)
        QVERIFY2(clock.elapsed() < ServerSilence::Seconds * 1000,
                 qPrintable(QString::number(clock.elapsed())));
}

namespace {

// Where the server that fails its session stands.
enum class SetupFault {
    // vsftpd confined to a root folder the login may write, which it
    // refuses to run in.
    WritableRoot,
    // vsftpd confined to a login folder that does not exist.
    MissingLoginFolder,
    // A scripted server answering "500 OOPS: …" at its greeting, USER or PASS.
    Greeting,
    User,
    Password,
    // vsftpd as it comes, given a wrong password: no fault of the server's.
    WrongPassword,
};

} // namespace

Q_DECLARE_METATYPE(SetupFault)
Q_DECLARE_METATYPE(LostConnectionRetry::Outcome)

void TestFtpLoginFailures::serverSetupFailureNamesWhoMustAct_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<SetupFault>("fault");
    // What the message reads, as a pattern.
    QTest::addColumn<QString>("message");

    const QString setup = QStringLiteral(
        "^127\\.0\\.0\\.1 refused to open a session because of its own setup \\(\"%1\"\\): "
        "the administrator of 127\\.0\\.0\\.1 must correct the server's configuration\\.$");
    const struct {
        int protocol;
        const char *name;
    } transports[] = {{int(TransferProtocol::Ftp), "FTP"},
                      {int(TransferProtocol::CurlFtp), "FTP Optimized"},
                      {int(TransferProtocol::ExplicitFtps), "FTPS"}};
    for (const auto &transport : transports) {
        const QByteArray client = QByteArray(transport.name) + ", ";
        QTest::newRow(client + "vsftpd with a writable root")
            << transport.protocol << SetupFault::WritableRoot
            << setup.arg(QStringLiteral(
                   "500 OOPS: vsftpd: refusing to run with writable root inside chroot\\(\\)"));
        QTest::newRow(client + "vsftpd without the login folder")
            << transport.protocol << SetupFault::MissingLoginFolder
            << setup.arg(QStringLiteral("500 OOPS: cannot change directory:/\\S+/home/login"));
        QTest::newRow(client + "OOPS for a greeting")
            << transport.protocol << SetupFault::Greeting
            << setup.arg(QStringLiteral("500 OOPS: vsftpd: both local and anonymous access disabled!"));
        QTest::newRow(client + "OOPS at USER")
            << transport.protocol << SetupFault::User
            << setup.arg(QStringLiteral(
                   "500 OOPS: could not read chroot\\(\\) list file:/etc/vsftpd\\.chroot_list"));
        QTest::newRow(client + "OOPS at PASS")
            << transport.protocol << SetupFault::Password
            << setup.arg(QStringLiteral("500 OOPS: child died"));
    }
    // Over plain FTP, refusedLoginSaysWhatToDo() has a wrong password's rows.
    QTest::newRow("FTPS, wrong password")
        << int(TransferProtocol::ExplicitFtps) << SetupFault::WrongPassword
        << "^Login refused for user \\S+ on host 127\\.0\\.0\\.1 \\(\"530 Login incorrect\\.\"\\): "
           "check the login and the password in the publication settings\\.$";
}

void TestFtpLoginFailures::greetingTurningAwayIsNoWrongHost_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QByteArray>("greeting");
    const struct {
        int protocol;
        const char *name;
    } transports[] = {{int(TransferProtocol::Ftp), "FTP"},
                      {int(TransferProtocol::CurlFtp), "FTP Optimized"}};
    for (const auto &transport : transports) {
        const QByteArray client = QByteArray(transport.name) + ", ";
        QTest::newRow(client + "service not available")
            << transport.protocol
            << QByteArray("421 Service not available, closing control connection.");
        QTest::newRow(client + "shutting down")
            << transport.protocol << QByteArray("421 Server is going down for maintenance.");
        QTest::newRow(client + "time-out") << transport.protocol << QByteArray("421 Timeout.");
    }
}

// A server that answers the connection with a 421 greeting which names no
// limit of sessions (unavailable, going down, timed out) was reached: the
// owner is not sent to check the host name and the port, nor told that
// his other programs hold the sessions; the server's words are told.
void TestFtpLoginFailures::greetingTurningAwayIsNoWrongHost()
{
    QFETCH(int, protocol);
    QFETCH(QByteArray, greeting);

    ScriptedFtpServer scripted;
    scripted.setGreeting(greeting);
    QVERIFY(scripted.listen());
    VFSConnectionInfo info(QStringLiteral("user"), QStringLiteral("secret"));
    info.setProtocol(TransferProtocol(protocol));
    info.setHost(QStringLiteral("127.0.0.1"), scripted.port());
    // The transport runs in a thread of its own, as a publication's does,
    // while this one answers for the scripted server.
    bool sent = true;
    bool connectionError = false;
    QString text;
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        std::unique_ptr<VirtualFileSystem> vfs;
        if (TransferProtocol(protocol) == TransferProtocol::Ftp)
            vfs = std::make_unique<VFSFTP>();
        else
            vfs = std::make_unique<VFSCurl>();
        if (vfs->connectTo(info)) {
            sent = vfs->putData("x", QStringLiteral("x.html"), true);
            connectionError = vfs->hasConnectionError();
            text = vfs->errorString();
        }
    }));
    worker->start();
    const bool ended = QTest::qWaitFor([&] { return worker->isFinished(); }, 60000);
    if (!ended)
        worker->wait();
    QVERIFY(ended);
    QVERIFY(!sent);
    QVERIFY(connectionError);
    QCOMPARE(text, QStringLiteral("127.0.0.1 turned the session away (\"%1\"): publish again "
                                  "in a while, and ask the server's administrator if it goes on.")
                       .arg(QString::fromUtf8(greeting)));
}

void TestFtpLoginFailures::sessionEndedOnceInIsLost_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QByteArray>("verb");
    QTest::addColumn<QByteArray>("ending");
    const struct {
        int protocol;
        const char *name;
    } transports[] = {{int(TransferProtocol::Ftp), "FTP"},
                      {int(TransferProtocol::CurlFtp), "FTP Optimized"}};
    for (const auto &transport : transports) {
        for (const QByteArray &verb : {QByteArray("PWD"), QByteArray("STOR")}) {
            for (const QByteArray &ending :
                 {QByteArray("421 Timeout."),
                  QByteArray("421 Server is going down for maintenance.")}) {
                QTest::addRow("%s, %s answered %s", transport.name, verb.constData(),
                              ending.constData())
                    << transport.protocol << verb << ending;
            }
        }
    }
}

// A server that greeted and let the login in, then ended the session with
// a 421 in the middle of the run's first connection (its idle time-out, or
// going down while the run goes on), turned nothing away: the connection
// was lost, and the run's retry takes a new one.
void TestFtpLoginFailures::sessionEndedOnceInIsLost()
{
    QFETCH(int, protocol);
    QFETCH(QByteArray, verb);
    QFETCH(QByteArray, ending);

    ScriptedFtpServer scripted;
    QVERIFY(scripted.listen());
    scripted.setAnswers(verb, {ending});
    VFSConnectionInfo info(QStringLiteral("user"), QStringLiteral("secret"));
    info.setProtocol(TransferProtocol(protocol));
    info.setHost(QStringLiteral("127.0.0.1"), scripted.port());
    bool sent = true;
    bool lost = false;
    QString text;
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        std::unique_ptr<VirtualFileSystem> vfs;
        if (TransferProtocol(protocol) == TransferProtocol::Ftp)
            vfs = std::make_unique<VFSFTP>();
        else
            vfs = std::make_unique<VFSCurl>();
        if (vfs->connectTo(info)) {
            sent = vfs->putData("x", QStringLiteral("x.html"), true);
            lost = vfs->lostConnection();
            text = vfs->errorString();
        }
    }));
    worker->start();
    const bool ended = QTest::qWaitFor([&] { return worker->isFinished(); }, 60000);
    if (!ended)
        worker->wait();
    QVERIFY(ended);
    QVERIFY(!sent);
    QVERIFY2(lost, qPrintable(text));
    QVERIFY2(!text.contains(QLatin1String("turned the session away")), qPrintable(text));
    QVERIFY2(!text.contains(QLatin1String("host name")), qPrintable(text));
}

void TestFtpLoginFailures::sessionEndedAfterFailedLookIsLost_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QByteArray>("ending");
    const struct {
        int protocol;
        const char *name;
    } transports[] = {{int(TransferProtocol::Ftp), "FTP"},
                      {int(TransferProtocol::CurlFtp), "FTP Optimized"}};
    for (const auto &transport : transports) {
        for (const QByteArray &ending :
             {QByteArray("421 Timeout."), QByteArray("421 Server is going down for maintenance.")})
            QTest::addRow("%s, STOR answered %s", transport.name, ending.constData())
                << transport.protocol << ending;
    }
}

// The run's first request looks for a file the web space does not hold yet
// (a first publication): the server logged the session in and answered,
// and the connection stays open for the next request. A 421 that ends that
// session on the next one (going down while the run goes on) turned nothing
// away either: the connection was lost.
void TestFtpLoginFailures::sessionEndedAfterFailedLookIsLost()
{
    QFETCH(int, protocol);
    QFETCH(QByteArray, ending);

    ScriptedFtpServer scripted;
    QVERIFY(scripted.listen());
    scripted.setAnswers("SIZE", {"550 missing.html: No such file or directory."});
    scripted.setAnswers("MDTM", {"550 missing.html: No such file or directory."});
    scripted.setAnswers("STOR", {ending});
    VFSConnectionInfo info(QStringLiteral("user"), QStringLiteral("secret"));
    info.setProtocol(TransferProtocol(protocol));
    info.setHost(QStringLiteral("127.0.0.1"), scripted.port());
    bool looked = true;
    bool lookFailedOnConnection = false;
    bool sent = true;
    bool lost = false;
    int connectionsAtLook = 0;
    QString text;
    std::atomic<int> connections{0};
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        std::unique_ptr<VirtualFileSystem> vfs;
        if (TransferProtocol(protocol) == TransferProtocol::Ftp)
            vfs = std::make_unique<VFSFTP>();
        else
            vfs = std::make_unique<VFSCurl>();
        if (vfs->connectTo(info)) {
            looked = vfs->resourceExists(QStringLiteral("missing.html"));
            lookFailedOnConnection = vfs->hasConnectionError();
            connectionsAtLook = connections;
            sent = vfs->putData("x", QStringLiteral("x.html"), true);
            lost = vfs->lostConnection();
            text = vfs->errorString();
        }
    }));
    connect(&scripted, &ScriptedFtpServer::commandReceived, this, [&](const QString &line) {
        if (line.startsWith(QLatin1String("USER ")))
            ++connections;
    });
    worker->start();
    const bool ended = QTest::qWaitFor([&] { return worker->isFinished(); }, 60000);
    if (!ended)
        worker->wait();
    QVERIFY(ended);
    QVERIFY(!looked);
    QVERIFY(!lookFailedOnConnection);
    QCOMPARE(connectionsAtLook, 1);
    QVERIFY(!sent);
    QVERIFY2(lost, qPrintable(text));
    QVERIFY2(!text.contains(QLatin1String("turned the session away")), qPrintable(text));
}

// A server that cannot open a session because of its own setup, as vsftpd
// says in its "500 OOPS:" before or in answer to the login, is told as
// the server's fault for its administrator to mend, in the server's words,
// over every FTP transport; a wrong password still as a refused login.
void TestFtpLoginFailures::serverSetupFailureNamesWhoMustAct()
{
    QFETCH(int, protocol);
    QFETCH(SetupFault, fault);
    QFETCH(QString, message);

    const bool tls = TransferProtocol(protocol) == TransferProtocol::ExplicitFtps;
    quint16 port = 0;
    ScriptedFtpServer scripted;
    if (fault == SetupFault::Greeting || fault == SetupFault::User
        || fault == SetupFault::Password) {
        if (tls)
            scripted.setTls(ScriptedFtpServer::Tls::Explicit, &m_certificates);
        if (fault == SetupFault::Greeting)
            scripted.setGreeting("500 OOPS: vsftpd: both local and anonymous access disabled!");
        else if (fault == SetupFault::User)
            scripted.setAnswers(
                "USER", {"500 OOPS: could not read chroot() list file:/etc/vsftpd.chroot_list"});
        else
            scripted.setAnswers("PASS", {"500 OOPS: child died"});
        QVERIFY(scripted.listen());
        port = scripted.port();
    } else {
        QVERIFY(QDir(m_account.rootPath() + QStringLiteral("/home")).removeRecursively());
        VsftpdServer::Options options = VsftpdServer::LoginBelowHome;
        if (fault == SetupFault::WritableRoot)
            QVERIFY(!m_account.makeFolder(QStringLiteral("home/login")).isEmpty());
        else if (fault == SetupFault::WrongPassword)
            options = VsftpdServer::NoOption;
        QVERIFY2(m_vsftpd.start(m_account,
                                tls ? VsftpdServer::Security::ExplicitTls
                                    : VsftpdServer::Security::Plain,
                                &m_certificates, options),
                 qPrintable(m_vsftpd.errorString()));
        port = m_vsftpd.port();
    }

    VFSConnectionInfo info(m_account.name(),
                           m_account.password()
                               + (fault == SetupFault::WrongPassword ? "-wrong" : ""));
    info.setProtocol(TransferProtocol(protocol));
    info.setHost(QStringLiteral("127.0.0.1"), port);
    // The transport runs in a thread of its own, as a publication's does,
    // while this one answers for the scripted server.
    bool sent = true;
    bool connectionError = false;
    QString text;
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        std::unique_ptr<VirtualFileSystem> vfs;
        if (TransferProtocol(protocol) == TransferProtocol::Ftp)
            vfs = std::make_unique<VFSFTP>();
        else
            vfs = std::make_unique<VFSCurl>();
        if (vfs->connectTo(info)) {
            sent = vfs->putData("x", QStringLiteral("x.html"), true);
            connectionError = vfs->hasConnectionError();
            text = vfs->errorString();
        }
    }));
    worker->start();
    const bool ended = QTest::qWaitFor([&] { return worker->isFinished(); }, 60000);
    if (!ended)
        worker->wait();
    QVERIFY(ended);
    QVERIFY(!sent);
    QVERIFY(connectionError);
    // vsftpd writes its "500 OOPS:" in the clear into the TLS session, where
    // the library meets a broken record instead of a reply.
    if (tls && (fault == SetupFault::WritableRoot || fault == SetupFault::MissingLoginFolder))
        QEXPECT_FAIL("", "vsftpd's words do not come through its TLS session", Continue);
    QVERIFY2(QRegularExpression(message).match(text).hasMatch(), qPrintable(text));
}

void TestFtpLoginFailures::stockRefusalsAreLogins_data()
{
    QTest::addColumn<int>("protocol");
    // Added to vsftpd's settings; "%1" stands for a file that names the
    // test's account, "%1.others" for one that names another.
    QTest::addColumn<QString>("settings");
    QTest::addColumn<bool>("wrongPassword");
    // The account is locked (its password disabled).
    QTest::addColumn<bool>("locked");
    // What the message reads, as a pattern.
    QTest::addColumn<QString>("message");

    const QString refused = QStringLiteral(
        "^Login refused for user \\S+ on host 127\\.0\\.0\\.1 \\(\"%1\"\\): check the login and "
        "the password in the publication settings\\.$");
    const struct {
        int protocol;
        const char *name;
    } transports[] = {{int(TransferProtocol::Ftp), "FTP"},
                      {int(TransferProtocol::CurlFtp), "FTP Optimized"}};
    for (const auto &transport : transports) {
        const QByteArray client = QByteArray(transport.name) + ", ";
        QTest::newRow(client + "account on the deny list")
            << transport.protocol
            << QStringLiteral("userlist_enable=YES\nuserlist_deny=YES\nuserlist_file=%1\n") << false
            << false << refused.arg(QStringLiteral("530 Permission denied\\."));
        QTest::newRow(client + "account off the allow list")
            << transport.protocol
            << QStringLiteral("userlist_enable=YES\nuserlist_deny=NO\nuserlist_file=%1.others\n")
            << false << false << refused.arg(QStringLiteral("530 Permission denied\\."));
        QTest::newRow(client + "list of accounts unreadable")
            << transport.protocol
            << QStringLiteral("userlist_enable=YES\nuserlist_deny=NO\nuserlist_file=%1.missing\n")
            << false << false
            << "^127\\.0\\.0\\.1 refused to open a session because of its own setup \\(\"500 "
               "OOPS: cannot read user list file:\\S+\"\\): the administrator of 127\\.0\\.0\\.1 "
               "must correct the server's configuration\\.$";
        QTest::newRow(client + "one failed login allowed")
            << transport.protocol << QStringLiteral("max_login_fails=1\n") << true << false
            << refused.arg(QStringLiteral("530 Login incorrect\\."));
        QTest::newRow(client + "locked account")
            << transport.protocol << QString() << false << true
            << refused.arg(QStringLiteral("530 Login incorrect\\."));
    }
}

// Stock vsftpd turning a login away by its settings or the account's
// state, as it comes: each is a refused login for the user to check, in
// the server's words, and never the server's setup failing; but for a
// list of accounts it cannot read, which is.
void TestFtpLoginFailures::stockRefusalsAreLogins()
{
    QFETCH(int, protocol);
    QFETCH(QString, settings);
    QFETCH(bool, wrongPassword);
    QFETCH(bool, locked);
    QFETCH(QString, message);

    QTemporaryDir lists;
    QVERIFY(lists.isValid());
    const QString names = lists.filePath(QStringLiteral("users"));
    {
        QFile file(names);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray line = m_account.name().toUtf8() + '\n';
        QVERIFY(file.write(line) == line.size());
    }
    {
        QFile file(names + QStringLiteral(".others"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("nobody\n") == 7);
    }
    m_vsftpd.setMoreSettings(settings.arg(names).toUtf8());
    QVERIFY2(m_vsftpd.start(m_account), qPrintable(m_vsftpd.errorString()));
    if (locked)
        QCOMPARE(QProcess::execute(QStringLiteral("usermod"), {QStringLiteral("-L"), m_account.name()}), 0);
    const auto unlock = qScopeGuard([&] {
        if (locked)
            QProcess::execute(QStringLiteral("usermod"), {QStringLiteral("-U"), m_account.name()});
    });

    VFSConnectionInfo info(m_account.name(),
                           m_account.password() + (wrongPassword ? "-wrong" : ""));
    info.setProtocol(TransferProtocol(protocol));
    info.setHost(QStringLiteral("127.0.0.1"), m_vsftpd.port());
    std::unique_ptr<VirtualFileSystem> vfs;
    if (TransferProtocol(protocol) == TransferProtocol::Ftp)
        vfs = std::make_unique<VFSFTP>();
    else
        vfs = std::make_unique<VFSCurl>();
    QVERIFY(vfs->connectTo(info));
    QVERIFY(!vfs->putData("x", QStringLiteral("x.html"), true));
    QVERIFY(vfs->hasConnectionError());
    // Nothing to send again on a new connection.
    QVERIFY(!vfs->lostConnection());
    QVERIFY2(QRegularExpression(message).match(vfs->errorString()).hasMatch(),
             qPrintable(vfs->errorString()));
}

void TestFtpLoginFailures::laterLoginEndedBySession_data()
{
    QTest::addColumn<int>("protocol");
    // The answer to the logins of the connections after the first: that
    // many times in a row, or from then on (0).
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("times");
    // The file's end, as the publisher meets it.
    QTest::addColumn<LostConnectionRetry::Outcome>("outcome");
    // What a failure's message reads, as a pattern.
    QTest::addColumn<QString>("message");

    const QString setup = QStringLiteral(
        "^127\\.0\\.0\\.1 refused to open a session because of its own setup \\(\"%1\"\\): "
        "the administrator of 127\\.0\\.0\\.1 must correct the server's configuration\\.$");
    const QString lost = QStringLiteral("^The connection to 127\\.0\\.0\\.1 was lost while ");
    const struct {
        int protocol;
        const char *name;
    } transports[] = {{int(TransferProtocol::Ftp), "FTP"},
                      {int(TransferProtocol::CurlFtp), "FTP Optimized"},
                      {int(TransferProtocol::ExplicitFtps), "FTPS"}};
    for (const auto &transport : transports) {
        const QByteArray client = QByteArray(transport.name) + ", ";
        // The session's process died (vsftpd's child, or its link to the
        // privileged one): a new connection takes the file.
        QTest::newRow(client + "child died once")
            << transport.protocol << QByteArray("500 OOPS: child died") << 1
            << LostConnectionRetry::Outcome::Sent << QString();
        QTest::newRow(client + "privileged process lost once")
            << transport.protocol << QByteArray("500 OOPS: priv_sock_get_cmd") << 1
            << LostConnectionRetry::Outcome::Sent << QString();
        // Two deaths in a row, the second on the publisher's new connection:
        // still a session lost, never the server's setup.
        QTest::newRow(client + "child died twice")
            << transport.protocol << QByteArray("500 OOPS: child died") << 2
            << LostConnectionRetry::Outcome::Sent << QString();
        QTest::newRow(client + "too many sessions once")
            << transport.protocol
            << QByteArray("421 There are too many connections from your internet address.")
            << 1 << LostConnectionRetry::Outcome::Sent << QString();
        // Every time: lost, as the publisher tells the files it could not
        // send, and not tried for ever; the publisher's new connection knows
        // the run's session before it as well.
        QTest::newRow(client + "child died every time")
            << transport.protocol << QByteArray("500 OOPS: child died") << 0
            << LostConnectionRetry::Outcome::Lost << lost;
        // A server that counts the sessions lost as open for a while, for
        // good: no refused login.
        QTest::newRow(client + "too many sessions every time")
            << transport.protocol
            << QByteArray("421 There are too many connections from your internet address.")
            << 0 << LostConnectionRetry::Outcome::Lost << lost;
        // A password changed, or an account locked, between two sessions: a
        // refused login, never a loss to send again on a new connection.
        QTest::newRow(client + "login refused later")
            << transport.protocol << QByteArray("530 Login incorrect.") << 0
            << LostConnectionRetry::Outcome::Failed
            << QStringLiteral("^Login refused for user user on host 127\\.0\\.0\\.1 "
                              "\\(\"530 Login incorrect\\.\"\\): check the login and the "
                              "password");
        // Closed with no answer to the password the first session took:
        // lost, not refused; a new connection takes the file, and a server
        // that closes every one so (as some drop a refused password) gets
        // the password twice more, never without end.
        QTest::newRow(client + "dropped at the password once")
            << transport.protocol << ScriptedFtpServer::Close << 1
            << LostConnectionRetry::Outcome::Sent << QString();
        QTest::newRow(client + "dropped at every later password")
            << transport.protocol << ScriptedFtpServer::Close << 0
            << LostConnectionRetry::Outcome::LostForGood << lost;
        // A server that falls silent at every later login: two silences,
        // as the own client meets them, never one more for the file.
        QTest::newRow(client + "silent at every later login")
            << transport.protocol << ScriptedFtpServer::Silence << 0
            << LostConnectionRetry::Outcome::LostForGood
            << QStringLiteral("^127\\.0\\.0\\.1 stopped answering while logging in");
        // The login's folder went away between two sessions: the server's
        // setup fails from then on, and the file is not sent.
        QTest::newRow(client + "login folder gone")
            << transport.protocol << QByteArray("500 OOPS: cannot change directory:/srv/login")
            << 0 << LostConnectionRetry::Outcome::Failed
            << setup.arg(QStringLiteral("500 OOPS: cannot change directory:/srv/login"));
    }
}

// A server that took a run's first session and ends a later one in answer
// to its login, as vsftpd does with its "500 OOPS:", is told by what it
// said: a session process that died refused nothing, the file goes on a
// new connection as the publisher sends one that was lost, and is lost
// where that fails too; a setup that fails the session from then on is
// the administrator's to mend. Neither is tried for ever.
void TestFtpLoginFailures::laterLoginEndedBySession()
{
    QFETCH(int, protocol);
    QFETCH(QByteArray, answer);
    QFETCH(int, times);
    QFETCH(LostConnectionRetry::Outcome, outcome);
    QFETCH(QString, message);

    // A second of silence is enough to meet it.
    std::optional<ServerSilenceSetting> shortSilence;
    if (answer == ScriptedFtpServer::Silence)
        shortSilence.emplace(1);
    // The own client's pause before a new connection, as short as it may be.
    qputenv("QUILLORA_FTP_RETRY_MILLISECONDS", "0");
    const auto restore = qScopeGuard([] { qunsetenv("QUILLORA_FTP_RETRY_MILLISECONDS"); });
    ScriptedFtpServer server;
    if (TransferProtocol(protocol) == TransferProtocol::ExplicitFtps)
        server.setTls(ScriptedFtpServer::Tls::Explicit, &m_certificates);
    const QByteArray taken = "230 Login successful.";
    QList<QByteArray> logins{taken};
    for (int time = 0; time < std::max(times, 1); ++time)
        logins << answer;
    if (times > 0)
        logins << taken;
    server.setAnswers("PASS", logins);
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
    std::unique_ptr<VirtualFileSystem> vfs;
    if (TransferProtocol(protocol) == TransferProtocol::Ftp)
        vfs = std::make_unique<VFSFTP>();
    else
        vfs = std::make_unique<VFSCurl>();
    QVERIFY(vfs->connectTo(info));
    // The transport runs in a thread of its own, as a publication's does,
    // while this one answers for the scripted server.
    const auto inWorker = [](const std::function<void()> &work) {
        const std::unique_ptr<QThread> worker(QThread::create(work));
        worker->start();
        const bool ended = QTest::qWaitFor([&] { return worker->isFinished(); }, 60000);
        if (!ended)
            worker->wait();
        return ended;
    };
    bool firstSent = false;
    QVERIFY(inWorker([&] { firstSent = vfs->putData("<p>a</p>", QStringLiteral("a.html"), true); }));
    QVERIFY2(firstSent, qPrintable(vfs->errorString()));
    // The server ends the idle session: the next file needs a new one.
    server.dropConnection();

    LostConnectionRetry retry;
    retry.start();
    LostConnectionRetry::Outcome ended = LostConnectionRetry::Outcome::Sent;
    QString text;
    QStringList logged;
    QVERIFY(inWorker([&] {
        ended = retry.send(*vfs, source, QStringLiteral("b.html"), [] { return false; },
                           [&logged](const QString &line) { logged << line; });
        text = vfs->errorString();
    }));
    // The first connection, and those of the file's two tries at most.
    QVERIFY2(server.connectionCount() <= 11, qPrintable(QString::number(server.connectionCount())));
    QVERIFY2(ended == outcome, qPrintable(QString::number(int(ended)) + QLatin1Char(' ') + text));
    // A refusal or a setup that fails every session is not asked again:
    // the first connection and the file's, one login each (an account that
    // allows few wrong logins is locked by a refused password sent twice).
    if (outcome == LostConnectionRetry::Outcome::Failed) {
        QVERIFY2(server.connectionCount() <= 2, qPrintable(QString::number(server.connectionCount())));
        QCOMPARE(server.commands().filter(QRegularExpression(QStringLiteral("^PASS "))).size(), 2);
    }
    if (answer == ScriptedFtpServer::Close)
        QVERIFY2(server.commands().filter(QRegularExpression(QStringLiteral("^PASS "))).size() <= 3,
                 qPrintable(server.commands().join(QLatin1Char(','))));
    // Each silence waits out its bound: the first connection, and the two
    // that fell silent.
    if (answer == ScriptedFtpServer::Silence)
        QVERIFY2(server.connectionCount() <= 3, qPrintable(QString::number(server.connectionCount())));
    if (outcome == LostConnectionRetry::Outcome::Sent) {
        QCOMPARE(server.uploaded(), QByteArray("<p>b</p>"));
        return;
    }
    QVERIFY(vfs->hasConnectionError());
    QVERIFY2(QRegularExpression(message).match(text).hasMatch(), qPrintable(text));
    if (outcome == LostConnectionRetry::Outcome::Failed)
        return;
    // The end of the run tells the file's new connections as they went:
    // over libcurl as many as were made, the own client's each made again
    // by itself as well (in the program's English plurals, or their
    // sources).
    const int tries = logged.filter(QStringLiteral("b.html is sent once more")).size();
    const QString told = TransferProtocol(protocol) == TransferProtocol::Ftp
                             ? QStringLiteral("new connections")
                         : tries == 1
                             ? QStringLiteral("(a new connection|1 new connection\\(s\\))")
                             : QStringLiteral("%1 new connection(s|\\(s\\))").arg(tries);
    QVERIFY2(QRegularExpression(QStringLiteral(" b\\.html was sent again on %1, in vain\\. Not "
                                               "sent: b\\.html\\.")
                                    .arg(told))
                 .match(retry.notice())
                 .hasMatch(),
             qPrintable(QString::number(tries) + QLatin1Char(' ') + retry.notice()));
}

// A file whose connection was lost went on a new one; a later file is lost
// on each of its new connections. The run's end tells the loss of the
// file it names as not sent, not the first file's, which was sent.
void TestFtpLoginFailures::lostAfterARecoveredLoss()
{
    qputenv("QUILLORA_FTP_RETRY_MILLISECONDS", "0");
    const auto restore = qScopeGuard([] { qunsetenv("QUILLORA_FTP_RETRY_MILLISECONDS"); });
    ScriptedFtpServer server;
    // a.html's upload, then its new connection's; every one after it.
    server.setAnswers("STOR", {ScriptedFtpServer::Close, ScriptedFtpServer::Transfer,
                               ScriptedFtpServer::Close});
    QVERIFY(server.listen());
    QTemporaryDir local;
    QVERIFY(local.isValid());
    for (const QString &name : {QStringLiteral("a.html"), QStringLiteral("b.html")}) {
        QFile file(local.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("<p>" + name.toLatin1() + "</p>") > 0);
    }
    VFSConnectionInfo info(QStringLiteral("user"), QStringLiteral("secret"));
    info.setProtocol(TransferProtocol::CurlFtp);
    info.setHost(QStringLiteral("127.0.0.1"), server.port());
    VFSCurl vfs;
    QVERIFY(vfs.connectTo(info));
    LostConnectionRetry retry;
    retry.start();
    LostConnectionRetry::Outcome first = LostConnectionRetry::Outcome::Failed;
    LostConnectionRetry::Outcome second = LostConnectionRetry::Outcome::Sent;
    // In a thread of its own, as a publication's, while this one answers
    // for the scripted server.
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        const auto send = [&](const QString &name) {
            return retry.send(vfs, local.filePath(name), name, [] { return false; },
                              [](const QString &) {});
        };
        first = send(QStringLiteral("a.html"));
        second = send(QStringLiteral("b.html"));
    }));
    worker->start();
    const bool ended = QTest::qWaitFor([&] { return worker->isFinished(); }, 60000);
    if (!ended)
        worker->wait();
    QVERIFY(ended);
    QVERIFY2(first == LostConnectionRetry::Outcome::Sent,
             qPrintable(QString::number(int(first)) + QLatin1Char(' ')
                        + server.commands().join(QLatin1Char(','))));
    QVERIFY2(second == LostConnectionRetry::Outcome::Lost, qPrintable(QString::number(int(second))));
    QCOMPARE(retry.lost(), QStringList{QStringLiteral("b.html")});
    QVERIFY2(retry.notice().startsWith(
                 QStringLiteral("The connection to 127.0.0.1 was lost while sending b.html")),
             qPrintable(retry.notice()));
}

QUILLORA_TEST_MAIN(TestFtpLoginFailures)
#include "tst_ftploginfailures.moc"
