#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "support/englishtexts.h"
#include "support/messageboxanswerer.h"
#include "support/proftpdserver.h"
#include "support/scriptedftpserver.h"
#include "support/serversilencesetting.h"
#include "support/sshserver.h"
#include "support/testaccount.h"
#include "support/testcertificates.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/vsftpdserver.h"

#include "model/settings/usersettings.h"
#include "publishing/hosting/asyncconnectiontest.h"
#include "publishing/hosting/uiwebsiteproperties.h"
#include "publishing/publisher/webspaceconnection.h"
#include "model/publication/customconnexionsettings.h"
#include "publishing/settings/publicationsettingsgeneral.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

// The connection test against real servers on 127.0.0.1: plain FTP through
// the own client, FTPS and SFTP through libcurl.
class TestAsyncConnectionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void testFilePath_data();
    void testFilePath();
    void noTransport();
    void success_data();
    void success();
    void readOnlyFolder_data();
    void readOnlyFolder();
    void untrustedServerOffered_data();
    void untrustedServerOffered();
    void connectionFailureShown_data();
    void connectionFailureShown();
    void sftpOnAnotherProtocolsPort_data();
    void sftpOnAnotherProtocolsPort();
    void silenceSpeaksOfTheTest_data();
    void silenceSpeaksOfTheTest();
    void startWhileRunningChangesNothing();
    void abortOnStoppedServer();
    void pageDestroyedMidTest();

private:
    // Settings of the web space "space" on the server of the transport
    // variant (-1 the own FTP client, 2 and 3 FTPS, 4 SFTP).
    CustomConnexionSettings settings(int variant, const QString &folder,
                                     const QString &password = QString()) const;
    // Runs a test to its end; the signals it sent, as text, in order.
    QStringList run(AsyncConnectionTest &test, const CustomConnexionSettings &settings);
    QString sitePath(const QString &relative) const
    {
        return m_account.rootPath() + QLatin1Char('/') + relative;
    }

    QTemporaryDir m_dir;
    QString m_previousFolder;
    TestAccount m_account;
    TestCertificates m_certificates;
    VsftpdServer m_ftp;
    VsftpdServer m_explicitTls;
    VsftpdServer m_implicitTls;
    SshServer m_ssh;
};

void TestAsyncConnectionTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_previousFolder =
        enterPublishingInstallation(m_dir.path(), QFINDTESTDATA("../data/publisher.xml"));
    QVERIFY(!m_previousFolder.isNull());
    // The SFTP server's key is recorded there on first use.
    QVERIFY(QDir().mkpath(UserSettings::folderPath("space")));
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_certificates.create(), qPrintable(m_certificates.errorString()));
    QVERIFY2(m_ftp.start(m_account), qPrintable(m_ftp.errorString()));
    QVERIFY2(m_explicitTls.start(m_account, VsftpdServer::Security::ExplicitTls, &m_certificates),
             qPrintable(m_explicitTls.errorString()));
    QVERIFY2(m_implicitTls.start(m_account, VsftpdServer::Security::ImplicitTls, &m_certificates),
             qPrintable(m_implicitTls.errorString()));
    QVERIFY2(m_ssh.start(m_account), qPrintable(m_ssh.errorString()));
    // The user accepted the server's key for the web space.
    QVERIFY(m_ssh.recordHostKey(WebSpaceConnection::knownHostsFile("space")));
}

void TestAsyncConnectionTest::cleanupTestCase()
{
    m_ftp.setSuspended(false);
    m_ssh.stop();
    m_implicitTls.stop();
    m_explicitTls.stop();
    m_ftp.stop();
    m_account.remove();
    QDir::setCurrent(m_previousFolder);
}

void TestAsyncConnectionTest::init()
{
    QDir(sitePath("www")).removeRecursively();
    QVERIFY(!m_account.makeFolder("www").isEmpty());
}

CustomConnexionSettings TestAsyncConnectionTest::settings(int variant, const QString &folder,
                                                          const QString &password) const
{
    CustomConnexionSettings settings;
    settings.setHostCode(QStringLiteral("custom"));
    settings.ftpSettings.vfsProtocol = TransferProtocol(variant);
    settings.ftpSettings.host = QStringLiteral("127.0.0.1");
    quint16 port = m_ftp.port();
    if (variant == 2)
        port = m_explicitTls.port();
    else if (variant == 3)
        port = m_implicitTls.port();
    else if (variant == 4)
        port = m_ssh.port();
    settings.ftpSettings.port = port;
    settings.ftpSettings.path = folder;
    settings.ftpSettings.login = m_account.name();
    settings.ftpSettings.password.setText(password.isNull() ? m_account.password() : password);
    settings.ftpSettings.passiveMode = true;
    return settings;
}

QStringList TestAsyncConnectionTest::run(AsyncConnectionTest &test,
                                         const CustomConnexionSettings &settings)
{
    QStringList events;
    connect(&test, &AsyncConnectionTest::error, this,
            [&events](const QString &text) { events << QStringLiteral("error ") + text; });
    connect(&test, &AsyncConnectionTest::clearLabel, this,
            [&events] { events << QStringLiteral("clear"); });
    connect(&test, &AsyncConnectionTest::setMovieLabel, this,
            [&events](QMovie *movie) { events << QStringLiteral("movie %1").arg(movie != nullptr); });
    connect(&test, &AsyncConnectionTest::connexionTestFinished, this,
            [&events](bool connected, bool written, const QString &details) {
                events << QStringLiteral("finished %1 %2 %3")
                              .arg(connected)
                              .arg(written)
                              .arg(details.isEmpty() ? "-" : "details");
            });
    connect(&test, &AsyncConnectionTest::setCheckedButton, this,
            [&events](bool checked) { events << QStringLiteral("checked %1").arg(checked); });
    connect(&test, &AsyncConnectionTest::setTextButton, this,
            [&events](const QString &text) { events << QStringLiteral("text ") + text; });
    QSignalSpy ended(&test, &AsyncConnectionTest::setCheckedButton);
    test.start(QStringLiteral("space"), settings);
    // Bounded well beyond the client's own 20 s for one silent step: a test
    // of several steps may take longer than one step's bound on a busy
    // machine, and a hung test is still told from a slow one.
    if (!ended.wait(120000))
        events << QStringLiteral("timeout");
    test.disconnect(this);
    return events;
}

void TestAsyncConnectionTest::testFilePath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    QTest::newRow("root") << "/" << "trelmatic.connect.test";
    QTest::newRow("empty") << "" << "trelmatic.connect.test";
    QTest::newRow("without separator") << "/www" << "/www/trelmatic.connect.test";
    QTest::newRow("with separator") << "/www/" << "/www/trelmatic.connect.test";
    QTest::newRow("relative") << "www" << "www/trelmatic.connect.test";
}

void TestAsyncConnectionTest::testFilePath()
{
    QFETCH(QString, folder);
    QFETCH(QString, path);
    QCOMPARE(AsyncConnectionTest::testFilePath(folder), path);
}

void TestAsyncConnectionTest::noTransport()
{
    // A host preset missing from the catalogue has no transport.
    CustomConnexionSettings preset = settings(-1, "/www");
    preset.setHostCode(QStringLiteral("nowhere"));
    AsyncConnectionTest test;
    const QStringList events = run(test, preset);
    QCOMPARE(events, QStringList({"text Stop Test",
                                  "error There is no possible VFS for your configuration, "
                                  "cancelled.",
                                  "checked 0", "text Test Connection"}));
}

void TestAsyncConnectionTest::success_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("folder");
    QTest::newRow("ftp, folder without separator") << -1 << "/www";
    QTest::newRow("ftp, folder with separator") << -1 << "/www/";
    QTest::newRow("sftp") << 4 << "/www";
    // Below the folder the login starts in, which is the account's root.
    QTest::newRow("ftp, relative folder") << -1 << "www/";
    QTest::newRow("sftp, relative folder") << 4 << "www/";
}

void TestAsyncConnectionTest::success()
{
    QFETCH(int, variant);
    QFETCH(QString, folder);
    AsyncConnectionTest test;
    const QStringList events = run(test, settings(variant, folder));
    // Shown busy at once by start(), again by the worker.
    QCOMPARE(events, QStringList({"text Stop Test", "clear", "movie 1", "text Stop Test", "clear",
                                  "movie 1", "clear", "finished 1 1 -", "checked 0",
                                  "text Test Connection"}));
    // The test file went and nothing stayed beside the folder either.
    QCOMPARE(QDir(sitePath("www")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
             QStringList());
    QVERIFY(!QFile::exists(sitePath("wwwtrelmatic.connect.test")));
    QVERIFY(!QFile::exists(sitePath("trelmatic.connect.test")));

    // A second test on the same object runs on a transport of its own.
    QCOMPARE(run(test, settings(variant, folder)).filter("finished"),
             QStringList({"finished 1 1 -"}));
}

void TestAsyncConnectionTest::readOnlyFolder_data()
{
    QTest::addColumn<int>("variant");
    QTest::newRow("ftp") << -1;
    QTest::newRow("ftp optimized") << 0;
    QTest::newRow("sftp") << 4;
}

void TestAsyncConnectionTest::readOnlyFolder()
{
    QFETCH(int, variant);
    QVERIFY(QFile::setPermissions(sitePath("www"), QFileDevice::ReadOwner
                                                       | QFileDevice::ExeOwner
                                                       | QFileDevice::ReadOther
                                                       | QFileDevice::ExeOther));
    AsyncConnectionTest test;
    QString details;
    connect(&test, &AsyncConnectionTest::connexionTestFinished, this,
            [&details](bool, bool, const QString &text) { details = text; });
    const QStringList events = run(test, settings(variant, "/www"));
    // Connected, but the folder takes nothing: the page's "could not be
    // written into the remote folder", with what the server answered in
    // the program's words; the library's own account is for the log.
    QCOMPARE(events.filter("finished"), QStringList({"finished 1 0 details"}));
    QVERIFY(!events.contains("timeout"));
    // The test's own file goes unnamed.
    QVERIFY2(details.startsWith(QStringLiteral("127.0.0.1 refused to store a test file (")),
             qPrintable(details));
    QVERIFY2(!details.contains(QStringLiteral("libcurl")), qPrintable(details));
}

void TestAsyncConnectionTest::untrustedServerOffered_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<int>("kind");
    const QString certificate = QStringLiteral(
        "^error The certificate of 127\\.0\\.0\\.1 is not trusted \\(.+\\)\\. Its SHA-256 "
        "fingerprint is ([0-9A-F]{2}:){31}[0-9A-F]{2}\\. ");
    QTest::newRow("explicit FTPS") << 2 << certificate << int(UntrustedServer::Kind::Certificate);
    QTest::newRow("implicit FTPS") << 3 << certificate << int(UntrustedServer::Kind::Certificate);
    QTest::newRow("SFTP, host key not recorded")
        << 4
        << QStringLiteral("^error The SSH server 127\\.0\\.0\\.1 is not known yet: its host key "
                          "has the fingerprint SHA256:[A-Za-z0-9+/]{43}\\. ")
        << int(UntrustedServer::Kind::HostKey);
}

void TestAsyncConnectionTest::untrustedServerOffered()
{
    // The test servers' certificate authority is no system one, and the
    // SSH server's key is not recorded for the web space: nothing may be
    // written through a connection to a server not known to be the host.
    QFETCH(int, variant);
    QFETCH(QString, refusal);
    QFETCH(int, kind);
    const QString knownHosts = WebSpaceConnection::knownHostsFile("space");
    const QByteArray recorded = TestFiles::readText(knownHosts);
    QFile::remove(knownHosts);
    const auto restore = qScopeGuard([&] {
        QVERIFY(TestFiles::writeText(knownHosts, recorded));
        QFile::setPermissions(knownHosts, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    });
    if (variant == 4)
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("SSH host key .* is not recorded"));
    AsyncConnectionTest test;
    QSignalSpy offered(&test, &AsyncConnectionTest::untrustedServer);
    const QStringList events = run(test, settings(variant, "/www"));
    QVERIFY2(!events.contains("finished 1 1 -"), qPrintable(events.join('|')));
    QVERIFY(!events.contains("timeout"));
    // The transport's own words show, with the fingerprint, and the page
    // is offered what it may ask about.
    const QStringList shown = events.filter(QRegularExpression("^(error|finished)"));
    QCOMPARE(shown.size(), 1);
    QVERIFY2(QRegularExpression(refusal).match(shown.constFirst()).hasMatch(),
             qPrintable(shown.constFirst()));
    QCOMPARE(offered.count(), 1);
    const auto server = offered.constFirst().constFirst().value<UntrustedServer>();
    QCOMPARE(int(server.kind), kind);
    QVERIFY(shown.constFirst().contains(server.fingerprint));
    QVERIFY(!QFileInfo::exists(knownHosts));
    QCOMPARE(QDir(sitePath("www")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
             QStringList());
}

void TestAsyncConnectionTest::connectionFailureShown_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<bool>("closedPort");
    QTest::addColumn<bool>("silentServer");
    QTest::newRow("ftp") << -1 << false << false;
    QTest::newRow("sftp") << 4 << false << false;
    QTest::newRow("ftp, nobody listening") << -1 << true << false;
    QTest::newRow("sftp, nobody listening") << 4 << true << false;
    // A host that does not answer, not a folder that may be wrong.
    QTest::newRow("ftp, server that never greets") << -1 << false << true;
}

// What kept the test from the server shows in the transport's own words.
void TestAsyncConnectionTest::connectionFailureShown()
{
    QFETCH(int, variant);
    QFETCH(bool, closedPort);
    QFETCH(bool, silentServer);
    AsyncConnectionTest test;
    CustomConnexionSettings tried = settings(variant, "/www", m_account.password() + "-x");
    // A second of silence is enough to meet it.
    std::optional<ServerSilenceSetting> shortSilence;
    if (silentServer)
        shortSilence.emplace(1);
    m_ftp.setSuspended(silentServer);
    const auto resume = qScopeGuard([this] { m_ftp.setSuspended(false); });
    // The SSH server offers passwords only, which the message names.
    QString expected =
        (variant == 4
             ? QStringLiteral("error Login refused for user %1 on host 127.0.0.1, which offered "
                              "password (tried: the password): check the login and the password "
                              "in the publication settings, or add one of your SSH public keys "
                              "to the keys the server accepts for the login.")
             : QStringLiteral("error Login refused for user %1 on host 127.0.0.1 (\"530 Login "
                              "incorrect.\"): check the login and the password in the "
                              "publication settings."))
            .arg(m_account.name());
    if (silentServer) {
        expected = QStringLiteral("error 127.0.0.1 does not answer on port %1: check the host name "
                                  "and the port in the publication settings, and that the server "
                                  "is running.")
                       .arg(m_ftp.port());
    }
    if (closedPort) {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        tried.ftpSettings.port = closed.serverPort();
        closed.close();
        expected = QStringLiteral("error Cannot connect to 127.0.0.1 (");
    }
    const QStringList events = run(test, tried);
    const QStringList shown = events.filter(QRegularExpression("^(error|finished)"));
    QCOMPARE(shown.size(), 1);
    QVERIFY2(closedPort ? shown.constFirst().startsWith(expected) : shown.constFirst() == expected,
             qPrintable(shown.constFirst()));
    QCOMPARE(events.mid(events.size() - 2), QStringList({"checked 0", "text Test Connection"}));
}

void TestAsyncConnectionTest::silenceSpeaksOfTheTest_data()
{
    QTest::addColumn<int>("variant");
    // The command the server falls silent at, and the step the test says
    // it fell silent at.
    QTest::addColumn<QByteArray>("verb");
    QTest::addColumn<QString>("step");
    QTest::newRow("ftp, the test file") << -1 << QByteArray("STOR") << "sending a test file";
    QTest::newRow("ftp optimized, the test file")
        << 0 << QByteArray("STOR") << "sending a test file";
    QTest::newRow("ftp optimized, the test file's removal")
        << 0 << QByteArray("DELE") << "removing a test file";
    QTest::newRow("ftp optimized, the login") << 0 << QByteArray("PASS") << "logging in";
}

// A server that falls silent in the middle of the test: the test tells at
// which step, names no file of its own and says to test again, not to
// publish.
void TestAsyncConnectionTest::silenceSpeaksOfTheTest()
{
    QFETCH(int, variant);
    QFETCH(QByteArray, verb);
    QFETCH(QString, step);
    const ServerSilenceSetting silence(1);
    // The texts as a user who chose English reads them.
    const EnglishTexts english;
    QVERIFY(english.isLoaded());
    ScriptedFtpServer server;
    server.setAnswers(verb, {ScriptedFtpServer::Silence});
    QVERIFY(server.listen());
    CustomConnexionSettings tried = settings(variant, "/www");
    tried.ftpSettings.port = server.port();
    AsyncConnectionTest test;
    QString told;
    connect(&test, &AsyncConnectionTest::error, this, [&told](const QString &text) { told = text; });
    connect(&test, &AsyncConnectionTest::connexionTestFinished, this,
            [&told](bool, bool, const QString &details) { told = details; });
    QSignalSpy ended(&test, &AsyncConnectionTest::setCheckedButton);
    test.start(QStringLiteral("space"), tried);
    // Each step waits the second at most; the server answers from this thread.
    QVERIFY(QTest::qWaitFor([&] { return !ended.isEmpty(); }, 30000));
    QCOMPARE(told, QStringLiteral("127.0.0.1 stopped answering while %1: it said nothing for 1 "
                                  "second. Once it answers again, test the connection again.")
                       .arg(step));
}

void TestAsyncConnectionTest::sftpOnAnotherProtocolsPort_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("greeting");
    QTest::newRow("vsftpd") << "vsftpd" << "220 ";
    QTest::newRow("implicit TLS") << "implicit tls" << "500 OOPS: ";
    QTest::newRow("proftpd") << "proftpd" << "220 ";
}

// SFTP pointed at an FTP server's port: the test names the protocol the
// server spoke, and does not take the port for a working connection.
void TestAsyncConnectionTest::sftpOnAnotherProtocolsPort()
{
    QFETCH(QString, server);
    QFETCH(QString, greeting);
    ProftpdServer proftpd;
    CustomConnexionSettings tried = settings(4, "/www");
    if (server == QLatin1String("vsftpd")) {
        tried.ftpSettings.port = m_ftp.port();
    } else if (server == QLatin1String("implicit tls")) {
        tried.ftpSettings.port = m_implicitTls.port();
    } else {
        if (!ProftpdServer::missing().isEmpty())
            QSKIP(qPrintable(ProftpdServer::missing()));
        QVERIFY2(proftpd.start(m_account, sitePath("www"), 10), qPrintable(proftpd.errorString()));
        tried.ftpSettings.port = proftpd.port();
    }
    AsyncConnectionTest test;
    const QStringList shown = run(test, tried).filter(QRegularExpression("^(error|finished)"));
    QCOMPARE(shown.size(), 1);
    const QString expected =
        QStringLiteral("error 127.0.0.1 answers on port %1 as an FTP server (\"%2")
            .arg(tried.ftpSettings.port)
            .arg(greeting);
    QVERIFY2(shown.constFirst().startsWith(expected), qPrintable(shown.constFirst()));
    QVERIFY2(shown.constFirst().contains(QStringLiteral("not as an SSH server")),
             qPrintable(shown.constFirst()));
}

void TestAsyncConnectionTest::startWhileRunningChangesNothing()
{
    m_ftp.setSuspended(true);
    const auto resume = qScopeGuard([this] { m_ftp.setSuspended(false); });
    AsyncConnectionTest test;
    QSignalSpy animated(&test, &AsyncConnectionTest::setMovieLabel);
    test.start(QStringLiteral("space"), settings(-1, "/www"));
    // The button turns at once in start(), and again in the worker once it
    // runs: wait for the worker's own signals, which come before it blocks
    // on the silent server, so that none of them is taken for the second
    // start's.
    QTRY_COMPARE(animated.count(), 2);
    QVERIFY(test.isRunning());
    QSignalSpy anything(&test, &AsyncConnectionTest::setTextButton);
    QSignalSpy errors(&test, &AsyncConnectionTest::error);
    test.start(QStringLiteral("other"), settings(4, "/elsewhere"));
    QCOMPARE(anything.count(), 0);
    QCOMPARE(errors.count(), 0);
    test.abort();
    QTRY_VERIFY_WITH_TIMEOUT(test.isFinished(), 10000);
}

void TestAsyncConnectionTest::abortOnStoppedServer()
{
    m_ftp.setSuspended(true);
    const auto resume = qScopeGuard([this] { m_ftp.setSuspended(false); });
    AsyncConnectionTest test;
    QStringList events;
    connect(&test, &AsyncConnectionTest::error, this,
            [&events](const QString &text) { events << QStringLiteral("error ") + text; });
    connect(&test, &AsyncConnectionTest::connexionTestFinished, this,
            [&events] { events << QStringLiteral("finished"); });
    connect(&test, &AsyncConnectionTest::setTextButton, this,
            [&events](const QString &text) { events << QStringLiteral("text ") + text; });
    QSignalSpy ended(&test, &AsyncConnectionTest::setCheckedButton);
    QSignalSpy animated(&test, &AsyncConnectionTest::setMovieLabel);
    test.start(QStringLiteral("space"), settings(-1, "/www"));
    // The worker shows itself busy, then waits for the server's greeting
    // for the full time a user's run waits.
    QTRY_COMPARE(animated.count(), 2);
    QVERIFY(test.isRunning());
    test.abort();
    QCOMPARE(events.last(), QStringLiteral("error Abort by user"));
    QVERIFY(ended.wait(10000));
    QCOMPARE(ended.first().first().toBool(), false);
    QCOMPARE(events.last(), QStringLiteral("text Test Connection"));
    QVERIFY(!events.contains("finished"));
}

void TestAsyncConnectionTest::pageDestroyedMidTest()
{
    m_ftp.setSuspended(true);
    const auto resume = qScopeGuard([this] { m_ftp.setSuspended(false); });
    auto dialog = std::make_unique<UIWebSiteProperties>(nullptr, QStringLiteral("space"),
                                                        settings(-1, "/www"), 1);
    dialog->show();
    QCoreApplication::processEvents();
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    auto *page = dialog->findChild<PublicationSettingsGeneral *>(QStringLiteral("wGeneral"));
    QVERIFY(page);
    auto *button = page->findChild<QPushButton *>(QStringLiteral("pbGeneralManualConnectionTest"));
    auto *test = page->findChild<AsyncConnectionTest *>();
    QVERIFY(button && test);
    QSignalSpy animated(test, &AsyncConnectionTest::setMovieLabel);
    button->click();
    QCOMPARE(answerer.boxes(), QStringList());
    QTRY_VERIFY(test->isRunning());
    QTRY_COMPARE(button->text(), QStringLiteral("Stop Test"));
    // The worker's own signals have come: it waits for the silent server.
    QTRY_COMPARE(animated.count(), 2);

    QElapsedTimer clock;
    clock.start();
    dialog.reset();
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
}

QUILLORA_TEST_MAIN(TestAsyncConnectionTest)
#include "tst_asyncconnectiontest.moc"
