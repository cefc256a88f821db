#include "publishing/settings/publicationsettingsgeneral.h"

#include "publishing/hosting/uiwebsiteproperties.h"
#include "publishing/publisher/publisher.h"
#include "publishing/vfs/certificatetrust.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <sys/stat.h>

#include "support/messageboxanswerer.h"
#include "support/testaccount.h"
#include "support/testcertificates.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/vsftpdserver.h"

// "Test Connection" of a web space whose FTPS server shows a certificate
// this computer does not trust (its authority is in no store of the
// computer), made out to the host or, as a stock server's own is, to
// another name: the page asks whether to trust it.
class TestPublicationSettingsCertificate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void answer_data();
    void answer();

private:
    TestAccount m_account;
    TestCertificates m_certificates;
    TestCertificates m_otherNameCertificates;
    VsftpdServer m_server;
    VsftpdServer m_otherNameServer;
};

void TestPublicationSettingsCertificate::initTestCase()
{
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY(!m_account.makeFolder(QStringLiteral("site")).isEmpty());
    QVERIFY2(m_certificates.create(), qPrintable(m_certificates.errorString()));
    QVERIFY2(m_server.start(m_account, VsftpdServer::Security::ExplicitTls, &m_certificates,
                            VsftpdServer::ProtocolLog),
             qPrintable(m_server.errorString()));
    QVERIFY2(m_otherNameCertificates.create(QStringLiteral("other.example")),
             qPrintable(m_otherNameCertificates.errorString()));
    QVERIFY2(m_otherNameServer.start(m_account, VsftpdServer::Security::ExplicitTls,
                                     &m_otherNameCertificates, VsftpdServer::ProtocolLog),
             qPrintable(m_otherNameServer.errorString()));
}

void TestPublicationSettingsCertificate::cleanupTestCase()
{
    m_server.stop();
    m_otherNameServer.stop();
    m_account.remove();
}

void TestPublicationSettingsCertificate::answer_data()
{
    QTest::addColumn<QString>("space");
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<bool>("otherName");
    QTest::newRow("no") << "Refused" << false << false;
    QTest::newRow("yes") << "Accepted" << true << false;
    QTest::newRow("yes, made out to another name") << "AcceptedOtherName" << true << true;
}

void TestPublicationSettingsCertificate::answer()
{
    QFETCH(QString, space);
    QFETCH(bool, trusted);
    QFETCH(bool, otherName);
    VsftpdServer &server = otherName ? m_otherNameServer : m_server;
    CustomConnexionSettings settings;
    settings.setHostCode(QStringLiteral("custom"));
    settings.ftpSettings.vfsProtocol = 2;
    settings.ftpSettings.host = QStringLiteral("127.0.0.1");
    settings.ftpSettings.port = server.port();
    settings.ftpSettings.path = QStringLiteral("/site");
    settings.ftpSettings.login = m_account.name();
    settings.ftpSettings.password.setText(m_account.password());
    UIWebSiteProperties dialog(nullptr, space, settings, 1);
    dialog.show();
    QCoreApplication::processEvents();
    auto *page = dialog.findChild<PublicationSettingsGeneral *>(QStringLiteral("wGeneral"));
    QVERIFY(page);
    auto *button = page->findChild<QPushButton *>(QStringLiteral("pbGeneralManualConnectionTest"));
    auto *label = page->findChild<QLabel *>(QStringLiteral("lGeneralManualConnectionTest"));
    const QString file = Publisher::acceptedCertificatesFile(space);
    const QString fingerprint =
        (otherName ? m_otherNameCertificates : m_certificates).serverFingerprint();
    const QString shown =
        otherName ? QStringLiteral("The certificate of 127.0.0.1 is made out to other.example, "
                                   "not to 127.0.0.1. Its SHA-256 fingerprint is %1.")
                  : QStringLiteral("This computer does not trust the certificate of 127.0.0.1. "
                                   "Its SHA-256 fingerprint is %1.");

    MessageBoxAnswerer answerer(trusted ? QDialogButtonBox::Yes : QDialogButtonBox::No);
    server.markLog();
    button->click();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes().size(), 1, 30000);
    QCOMPARE(answerer.boxes().constFirst(),
             QStringLiteral("Untrusted certificate|Trust this certificate for this web space?|")
                 + shown.arg(fingerprint));
    // Nothing was sent before the answer.
    QVERIFY2(!server.loggedCommands().join(QLatin1Char(' ')).contains(QStringLiteral("USER")),
             qPrintable(server.loggedCommands().join(QStringLiteral(", "))));

    if (!trusted) {
        QTRY_VERIFY_WITH_TIMEOUT(!button->isChecked(), 30000);
        QVERIFY2(label->text().contains(QStringLiteral("is not trusted")), qPrintable(label->text()));
        QVERIFY(!QFileInfo::exists(file));
        return;
    }
    // Trusted: recorded for the web space, and the test runs again and
    // gets through.
    QTRY_VERIFY_WITH_TIMEOUT(
        label->text().contains(QStringLiteral("test Connection/publication success")), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!button->isChecked(), 30000);
    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(CertificateTrust(file).acceptedFingerprint(QStringLiteral("127.0.0.1"),
                                                        server.port()),
             fingerprint);
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &status), 0);
    QCOMPARE(status.st_mode & 07777, mode_t(0600));
}

QUILLORA_TEST_MAIN(TestPublicationSettingsCertificate)
#include "tst_publicationsettingscertificate.moc"
