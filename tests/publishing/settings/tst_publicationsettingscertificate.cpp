#include "publishing/settings/publicationsettingsgeneral.h"

#include "publishing/hosting/uiwebsiteproperties.h"
#include "publishing/publisher/publisher.h"
#include "publishing/vfs/certificatetrust.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QApplication>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <sys/stat.h>

#include "support/messageboxanswerer.h"
#include "support/showntext.h"
#include "support/testaccount.h"
#include "support/testcertificates.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/trustedstore.h"
#include "support/vsftpdserver.h"

namespace {

// The publication dialog of a web space, open on its General page.
struct GeneralPage
{
    GeneralPage(const QString &space, const CustomConnexionSettings &settings)
        : dialog(nullptr, space, settings, 1)
    {
        dialog.show();
        QCoreApplication::processEvents();
        page = dialog.findChild<PublicationSettingsGeneral *>(QStringLiteral("wGeneral"));
        if (!page)
            return;
        button = page->findChild<QPushButton *>(QStringLiteral("pbGeneralManualConnectionTest"));
        label = page->findChild<QLabel *>(QStringLiteral("lGeneralManualConnectionTest"));
    }

    UIWebSiteProperties dialog;
    PublicationSettingsGeneral *page = nullptr;
    QPushButton *button = nullptr;
    QLabel *label = nullptr;
};

} // namespace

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
    void hostileNamesShownAsText();

private:
    // The publication settings of the account on server, by explicit FTPS.
    CustomConnexionSettings settingsFor(const VsftpdServer &server) const;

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

CustomConnexionSettings
TestPublicationSettingsCertificate::settingsFor(const VsftpdServer &server) const
{
    CustomConnexionSettings settings;
    settings.setHostCode(QStringLiteral("custom"));
    settings.ftpSettings.vfsProtocol = 2;
    settings.ftpSettings.host = QStringLiteral("127.0.0.1");
    settings.ftpSettings.port = server.port();
    settings.ftpSettings.path = QStringLiteral("/site");
    settings.ftpSettings.login = m_account.name();
    settings.ftpSettings.password.setText(m_account.password());
    return settings;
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
    GeneralPage opened(space, settingsFor(server));
    QVERIFY(opened.page);
    QPushButton *button = opened.button;
    QLabel *label = opened.label;
    const QString file = Publisher::acceptedCertificatesFile(space);
    const QString fingerprint =
        (otherName ? m_otherNameCertificates : m_certificates).serverFingerprint();
    const QString shown =
        otherName ? QStringLiteral("The certificate of 127.0.0.1 is made out to "
                                   "\u201cother.example\u201d, not to 127.0.0.1. Its SHA-256 "
                                   "fingerprint is:|%1")
                  : QStringLiteral("This computer does not trust the certificate of 127.0.0.1. "
                                   "Its SHA-256 fingerprint is:|%1");

    MessageBoxAnswerer answerer(trusted ? QDialogButtonBox::Yes : QDialogButtonBox::No);
    // What the server had received when the question came.
    QStringList beforeAnswer;
    answerer.setBeforeAnswer([&] { beforeAnswer = server.loggedCommands(); });
    server.markLog();
    button->click();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes().size(), 1, 30000);
    QCOMPARE(answerer.boxes().constFirst(),
             QStringLiteral("Untrusted certificate|Trust this certificate for this web space?|")
                 + shown.arg(fingerprint));
    // Nothing was sent before the answer.
    QVERIFY2(!beforeAnswer.join(QLatin1Char(' ')).contains(QStringLiteral("USER")),
             qPrintable(beforeAnswer.join(QStringLiteral(", "))));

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

// A certificate whose maker wrote into its names what the question says
// (markup that would hide the true fingerprint and show another),
// bidirectional and invisible characters, and a name far longer than any
// host's; signed by an authority this computer trusts, for other names
// than the host. The question and the page quote the names as they stand,
// less what cannot be shown, cut where too long, and show the true
// fingerprint whole on a line of its own.
void TestPublicationSettingsCertificate::hostileNamesShownAsText()
{
    const QString markup = QStringLiteral(
        "127.0.0.1 as expected.<br><br>Its SHA-256 fingerprint is "
        "<b>88:66:AA:BB</b>.<span style=\"font-size:1px;color:transparent\">");
    const QString bidirectional =
        QStringLiteral("evil\u202etxt.exe\u2066\u200bok");
    const QString longName = QString(1000, QLatin1Char('a'));
    TestCertificates hostile;
    QVERIFY2(hostile.createForNames({markup, bidirectional, longName}),
             qPrintable(hostile.errorString()));
    TrustedStore trusted;
    QVERIFY2(trusted.install(hostile.caFile()), qPrintable(trusted.errorString()));
    VsftpdServer server;
    QVERIFY2(server.start(m_account, VsftpdServer::Security::ExplicitTls, &hostile),
             qPrintable(server.errorString()));

    GeneralPage opened(QStringLiteral("Hostile"), settingsFor(server));
    QVERIFY(opened.page);
    QPushButton *button = opened.button;
    QLabel *label = opened.label;

    // What each label of the question shows, read while it is up.
    QStringList shown;
    bool fixedPitch = false;
    MessageBoxAnswerer answerer(QDialogButtonBox::No);
    answerer.setBeforeAnswer([&] {
        auto *box = qobject_cast<StylizedMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (const QString &written : {box->text(), box->fixedWidthText()}) {
            const QList<QLabel *> labels = box->findChildren<QLabel *>();
            for (const QLabel *candidate : labels) {
                if (candidate->text() == written && !written.isEmpty()) {
                    shown << shownText(candidate);
                    if (written == box->fixedWidthText())
                        fixedPitch = QFontInfo(candidate->font()).fixedPitch();
                }
            }
        }
    });
    button->click();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes().size(), 1, 30000);

    const QString shownNames = markup + QStringLiteral("\u201d, \u201c")
                               + QStringLiteral("evil\ufffdtxt.exe\ufffdok")
                               + QStringLiteral("\u201d, \u201c") + QString(253, QLatin1Char('a'))
                               + QChar(0x2026);
    QCOMPARE(shown,
             (QStringList{QStringLiteral("The certificate of 127.0.0.1 is made out to \u201c")
                              + shownNames
                              + QStringLiteral("\u201d, not to 127.0.0.1. Its SHA-256 "
                                               "fingerprint is:"),
                          hostile.serverFingerprint()}));
    QVERIFY(fixedPitch);

    // Refused: the page says why, quoting the names as they stand too.
    QTRY_VERIFY_WITH_TIMEOUT(!button->isChecked(), 30000);
    const QString refusal = shownText(label);
    QVERIFY2(refusal.contains(QStringLiteral("is made out to ") + markup + QStringLiteral(", evil")),
             qPrintable(refusal));
    QVERIFY2(refusal.contains(hostile.serverFingerprint()), qPrintable(refusal));
    QVERIFY(!QFileInfo::exists(Publisher::acceptedCertificatesFile(QStringLiteral("Hostile"))));
}

QUILLORA_TEST_MAIN(TestPublicationSettingsCertificate)
#include "tst_publicationsettingscertificate.moc"
