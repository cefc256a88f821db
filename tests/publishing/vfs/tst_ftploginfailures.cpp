#include "publishing/vfs/serversilence.h"
#include "publishing/vfs/vfscurl.h"
#include "publishing/vfs/vfsftp.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

#include "support/proftpdserver.h"
#include "support/pureftpdserver.h"
#include "support/serversilencesetting.h"
#include "support/testaccount.h"
#include "support/testcertificates.h"
#include "support/testprogram.h"
#include "support/vsftpdserver.h"

// What plain FTP tells when the server does not take the login, over the
// own client ("FTP") and libcurl's ("FTP Optimized"), against real servers
// on 127.0.0.1: servers that take logins over TLS only, as each says in its
// own words, a wrong password, and a listener that never greets.
class TestFtpLoginFailures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void refusedLoginSaysWhatToDo_data();
    void refusedLoginSaysWhatToDo();

private:
    TestAccount m_account;
    TestCertificates m_certificates;
    VsftpdServer m_vsftpd;
    ProftpdServer m_proftpd;
    PureFtpdServer m_pureFtpd;
};

void TestFtpLoginFailures::initTestCase()
{
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_certificates.create(), qPrintable(m_certificates.errorString()));
}

void TestFtpLoginFailures::cleanupTestCase()
{
    m_account.remove();
}

void TestFtpLoginFailures::cleanup()
{
    m_vsftpd.setSuspended(false);
    m_vsftpd.stop();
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

QUILLORA_TEST_MAIN(TestFtpLoginFailures)
#include "tst_ftploginfailures.moc"
