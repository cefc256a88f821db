#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "support/scriptedftpserver.h"
#include "support/serversilencesetting.h"
#include "support/testaccount.h"
#include "support/testcertificates.h"
#include "support/testprogram.h"
#include "support/trustedstore.h"
#include "support/vsftpdserver.h"

#include "model/settings/usersettings.h"
#include "publishing/publisher/publisher.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <optional>

#include <unistd.h>

// Stock vsftpd confined to a login folder that goes away once the
// publication's first session has begun sending: that session is cut, and
// every later one fails at the login for the server's own setup ("500
// OOPS: cannot change directory:"). The run is never said published; over
// plain FTP it says why in the server's words, for the server's
// administrator. Over FTP, FTP Optimized and FTPS.
class TestSetupFailedPartWay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void loginFolderGoneDuringRun_data();
    void loginFolderGoneDuringRun();
    void laterSessionsEndedEveryTime_data();
    void laterSessionsEndedEveryTime();
    void laterSessionsEndedAtTheEnd_data();
    void laterSessionsEndedAtTheEnd();

private:
    QTemporaryDir m_dir;
    QString m_previousFolder;
    TestAccount m_account;
    TestCertificates m_certificates;
    TrustedStore m_trusted;
    VsftpdServer m_vsftpd;
};

void TestSetupFailedPartWay::initTestCase()
{
    // The FTP client's pause before a new try, as short as it may be.
    qputenv("QUILLORA_FTP_RETRY_MILLISECONDS", "0");
    QVERIFY(m_dir.isValid());
    m_previousFolder =
        enterPublishingInstallation(m_dir.path(), QFINDTESTDATA("../data/publisher.xml"));
    QVERIFY(!m_previousFolder.isNull());
    QVERIFY(QDir().mkpath(UserSettings::folderPath("space")));
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_certificates.create(), qPrintable(m_certificates.errorString()));
    QVERIFY2(m_trusted.install(m_certificates.caFile()), qPrintable(m_trusted.errorString()));
}

void TestSetupFailedPartWay::cleanupTestCase()
{
    m_account.endSessions();
    m_account.remove();
    if (!m_previousFolder.isNull())
        QDir::setCurrent(m_previousFolder);
    qunsetenv("QUILLORA_FTP_RETRY_MILLISECONDS");
}

void TestSetupFailedPartWay::cleanup()
{
    m_vsftpd.stop();
    m_account.endSessions();
    QDir(m_account.rootPath() + QStringLiteral("/home")).removeRecursively();
}

void TestSetupFailedPartWay::loginFolderGoneDuringRun_data()
{
    QTest::addColumn<PublishSite::Target>("target");
    // The server's words come through: vsftpd writes them in the clear
    // into its TLS session.
    QTest::addColumn<bool>("toldInItsWords");
    // The folder goes once every file was sent, as the run reads its
    // folders back: what the end meets is the server's setup too.
    QTest::addColumn<bool>("atTheEnd");
    QTest::newRow("FTP") << PublishSite::Target::Ftp << true << false;
    QTest::newRow("FTP Optimized") << PublishSite::Target::FtpOptimized << true << false;
    QTest::newRow("FTPS") << PublishSite::Target::FtpsExplicit << false << false;
    QTest::newRow("FTP, at the end") << PublishSite::Target::Ftp << true << true;
    QTest::newRow("FTP Optimized, at the end")
        << PublishSite::Target::FtpOptimized << true << true;
}

void TestSetupFailedPartWay::loginFolderGoneDuringRun()
{
    QFETCH(PublishSite::Target, target);
    QFETCH(bool, toldInItsWords);
    QFETCH(bool, atTheEnd);

    const QString login = m_account.makeFolder(QStringLiteral("home/login"));
    QVERIFY(!login.isEmpty());
    QVERIFY(!m_account.makeFolder(QStringLiteral("home/login/site")).isEmpty());
    // vsftpd confines no one to a folder they may write.
    QCOMPARE(::chown(QFile::encodeName(login).constData(), 0, 0), 0);
    const bool tls = target == PublishSite::Target::FtpsExplicit;
    QVERIFY2(m_vsftpd.start(m_account,
                            tls ? VsftpdServer::Security::ExplicitTls
                                : VsftpdServer::Security::Plain,
                            &m_certificates, VsftpdServer::LoginBelowHome),
             qPrintable(m_vsftpd.errorString()));

    PublishSite site;
    PublisherInformations info = site.informations(target, QString(), m_vsftpd.port(),
                                                   m_account.name(), m_account.password(),
                                                   QStringLiteral("/site/"));
    Publisher run(nullptr, &info);
    std::atomic<bool> gone{false};
    const auto takeTheFolder = [&] {
        if (gone.exchange(true))
            return;
        // The folder goes, and the session that stood in it.
        QDir().rename(login, login + QStringLiteral(".gone"));
        m_account.endSessions();
    };
    // As the second file starts, once the session sent the first; or once
    // the last was sent.
    std::atomic<int> started{0};
    connect(&run, &Publisher::transfertStarted, [&](const QString &) {
        if (++started == 2 && !atTheEnd)
            takeTheFolder();
    });
    connect(&run, &Publisher::stepStarted, [&](int step, const QString &) {
        if (step == Publisher::ReadingBack && atTheEnd)
            takeTheFolder();
    });
    run.prepareRun();
    BackgroundRun background(run);
    QVERIFY2(background.waitForEnd(120000), "the run never ended");
    QVERIFY2(gone.load(),
             qPrintable(QString::number(run.status()) + QLatin1Char(' ') + run.lastError()));
    QVERIFY2(run.status() == Publisher::Failed,
             qPrintable(QString::number(run.status()) + QLatin1Char(' ') + run.lastError()));
    if (!toldInItsWords)
        return;
    const QRegularExpression setup(QStringLiteral(
        "127\\.0\\.0\\.1 refused to open a session because of its own setup \\(\"500 OOPS: "
        "cannot change directory:\\S+/home/login\"\\): the administrator of 127\\.0\\.0\\.1 "
        "must correct the server's configuration\\."));
    // libcurl's transport may first meet the cut session as a connection
    // lost (making a folder), as vsftpd's parent process tells the death of
    // the session's one: the new connection the publisher makes for that
    // file meets the setup, which is what the run tells.
    QVERIFY2(setup.match(run.lastError()).hasMatch(), qPrintable(run.lastError()));
}

void TestSetupFailedPartWay::laterSessionsEndedEveryTime_data()
{
    QTest::addColumn<PublishSite::Target>("target");
    // The answer to every login after the first.
    QTest::addColumn<QByteArray>("answer");
    // What the run's message starts with, as a pattern.
    QTest::addColumn<QString>("message");
    // The logins the run may send, its first one among them.
    QTest::addColumn<int>("mostLogins");
    constexpr int Files = 40;
    const QString lost = QStringLiteral("^The connection to 127\\.0\\.0\\.1 was lost while ");
    const struct {
        PublishSite::Target target;
        const char *name;
    } targets[] = {{PublishSite::Target::Ftp, "FTP"},
                   {PublishSite::Target::FtpOptimized, "FTP Optimized"},
                   {PublishSite::Target::FtpsExplicit, "FTPS"}};
    for (const auto &target : targets) {
        const QByteArray name = QByteArray(target.name) + ", ";
        // Told as a connection lost, never as a login, the server's setup
        // or a server that fell silent.
        QTest::newRow(name + "child died")
            << target.target << QByteArray("500 OOPS: child died") << lost << Files / 2;
        QTest::newRow(name + "too many sessions")
            << target.target
            << QByteArray("421 There are too many connections from your internet address.")
            << lost << Files / 2;
        // A password changed, or an account locked, once the run began: the
        // refusal is the run's end and what it tells, never a loss to
        // publish again for, and the password goes once more only (an
        // account that allows few wrong logins is locked by more).
        QTest::newRow(name + "login refused")
            << target.target << QByteArray("530 Login incorrect.")
            << QStringLiteral("^Login refused for user user on host 127\\.0\\.0\\.1 "
                              "\\(\"530 Login incorrect\\.\"\\): check the login and the "
                              "password")
            << 2;
        // Silent at every later login: each silence waits out its bound,
        // the own client's two of them, libcurl's one.
        QTest::newRow(name + "silent")
            << target.target << ScriptedFtpServer::Silence
            << QStringLiteral("^(127\\.0\\.0\\.1 stopped answering while logging in|"
                              "The connection to 127\\.0\\.0\\.1 was lost while )")
            << 3;
        // Dropped with no answer to every later password, as a server that
        // drops a refused one does: the run took the password, so the
        // connection was lost, and the password goes to such a server
        // twice more at most, on the file's connection and on one more.
        QTest::newRow(name + "dropped at the password")
            << target.target << ScriptedFtpServer::Close << lost << 3;
    }
}

// A server that takes the run's first session, ends it after a few
// commands, and ends every later one at its login as a session lost,
// refuses it, or falls silent in it: the run ends, failed, having asked
// for a few connections, never one or more for each file of a large site.
void TestSetupFailedPartWay::laterSessionsEndedEveryTime()
{
    QFETCH(PublishSite::Target, target);
    QFETCH(QByteArray, answer);
    QFETCH(QString, message);
    QFETCH(int, mostLogins);
    constexpr int Files = 40;
    // A second of silence is enough to meet it.
    std::optional<ServerSilenceSetting> shortSilence;
    if (answer == ScriptedFtpServer::Silence)
        shortSilence.emplace(1);
    PublishSite site;
    for (int i = 0; i < Files; ++i) {
        site.site.project.registerGlobalResource(new TextFileResource(
            QStringLiteral("media/f%1.txt").arg(i), QByteArray::number(i)));
    }
    ScriptedFtpServer server;
    if (target == PublishSite::Target::FtpsExplicit)
        server.setTls(ScriptedFtpServer::Tls::Explicit, &m_certificates);
    server.setAnswers("PWD", {"257 \"/\" is the current directory"});
    server.setAnswers("PASS", {"230 Login successful.", answer});
    server.setCommandsPerConnection(20);
    QVERIFY(server.listen());
    PublisherInformations info = site.informations(target, QString(), server.port(),
                                                   QStringLiteral("user"), QStringLiteral("secret"),
                                                   QStringLiteral("/site/"));
    Publisher run(nullptr, &info);
    run.prepareRun();
    {
        BackgroundRun background(run);
        QVERIFY2(background.waitForEnd(120000), "the run never ended");
    }
    QVERIFY2(run.status() == Publisher::Failed,
             qPrintable(QString::number(run.status()) + QLatin1Char(' ') + run.lastError()));
    QVERIFY2(server.connectionCount() < Files / 2,
             qPrintable(QString::number(server.connectionCount())));
    const int logins =
        server.commands().filter(QRegularExpression(QStringLiteral("^PASS "))).size();
    QVERIFY2(logins <= mostLogins, qPrintable(QString::number(logins)));
    QVERIFY2(QRegularExpression(message).match(run.lastError()).hasMatch(),
             qPrintable(run.lastError()));
}

void TestSetupFailedPartWay::laterSessionsEndedAtTheEnd_data()
{
    QTest::addColumn<PublishSite::Target>("target");
    // The answer to every login after the first.
    QTest::addColumn<QByteArray>("answer");
    // The logins the run may send, its first one among them.
    QTest::addColumn<int>("mostLogins");
    // What the run's message must not say, as a pattern.
    QTest::addColumn<QString>("notTold");
    // Dropped at the password it took before: a loss, never told as a
    // wrong password, and the password goes twice more at most.
    const QString wrongPassword = QStringLiteral("[Pp]assword incorrect|check the login");
    QTest::newRow("FTP, dropped at the password")
        << PublishSite::Target::Ftp << ScriptedFtpServer::Close << 3 << wrongPassword;
    QTest::newRow("FTP Optimized, dropped at the password")
        << PublishSite::Target::FtpOptimized << ScriptedFtpServer::Close << 3 << wrongPassword;
    // Refused: sent once more only.
    QTest::newRow("FTP, login refused")
        << PublishSite::Target::Ftp << QByteArray("530 Login incorrect.") << 2 << QString();
    QTest::newRow("FTP Optimized, login refused")
        << PublishSite::Target::FtpOptimized << QByteArray("530 Login incorrect.") << 2
        << QString();
}

// The first session ends as the run reads its folders back, every file
// sent; every later login is dropped, turned away or refused. The end's new
// connection meets it: the password goes no more often than at a file's.
void TestSetupFailedPartWay::laterSessionsEndedAtTheEnd()
{
    QFETCH(PublishSite::Target, target);
    QFETCH(QByteArray, answer);
    QFETCH(int, mostLogins);
    QFETCH(QString, notTold);
    PublishSite site;
    ScriptedFtpServer server;
    server.setAnswers("PWD", {"257 \"/\" is the current directory"});
    server.setAnswers("PASS", {"230 Login successful.", answer});
    QVERIFY(server.listen());
    PublisherInformations info = site.informations(target, QString(), server.port(),
                                                   QStringLiteral("user"), QStringLiteral("secret"),
                                                   QStringLiteral("/site/"));
    Publisher run(nullptr, &info);
    std::atomic<bool> atTheEnd{false};
    connect(&run, &Publisher::stepStarted, this,
            [&](int step, const QString &) {
                if (step == Publisher::ReadingBack)
                    atTheEnd = true;
            },
            Qt::DirectConnection);
    bool cut = false;
    connect(&server, &ScriptedFtpServer::commandReceived, this, [&](const QString &) {
        if (atTheEnd && !cut) {
            cut = true;
            server.dropConnection();
        }
    });
    run.prepareRun();
    {
        BackgroundRun background(run);
        QVERIFY2(background.waitForEnd(120000), "the run never ended");
    }
    QVERIFY(cut);
    const int logins =
        server.commands().filter(QRegularExpression(QStringLiteral("^PASS "))).size();
    QVERIFY2(run.status() == Publisher::Failed,
             qPrintable(QString::number(run.status()) + QLatin1Char(' ') + run.lastError()));
    QVERIFY2(logins <= mostLogins, qPrintable(QString::number(logins) + QLatin1Char(' ')
                                              + server.commands().join(QLatin1Char(','))));
    if (!notTold.isEmpty())
        QVERIFY2(!QRegularExpression(notTold).match(run.lastError()).hasMatch(),
                 qPrintable(run.lastError()));
}

QUILLORA_TEST_MAIN(TestSetupFailedPartWay)
#include "tst_setupfailedpartway.moc"
