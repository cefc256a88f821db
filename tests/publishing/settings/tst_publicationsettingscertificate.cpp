#include "publishing/settings/publicationsettingsgeneral.h"

#include "publishing/hosting/uiwebsiteproperties.h"
#include "publishing/publisher/webspaceconnection.h"
#include "publishing/vfs/certificatetrust.h"
#include "widgets/styled/stylizedmessagebox.h"

#include "model/settings/applicationsettings.h"

#include <QApplication>
#include <QTemporaryDir>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <sys/stat.h>
#include <sys/types.h>

#include "support/messageboxanswerer.h"
#include "support/fixedwidthtext.h"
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
    void forgetAccepted_data();
    void forgetAccepted();

private:
    // The publication settings of the account on server, by explicit FTPS.
    CustomConnexionSettings settingsFor(const VsftpdServer &server) const;

    // The web spaces' settings folders, the test's own.
    QTemporaryDir m_data;
    TestAccount m_account;
    TestCertificates m_certificates;
    TestCertificates m_otherNameCertificates;
    VsftpdServer m_server;
    VsftpdServer m_otherNameServer;
};

void TestPublicationSettingsCertificate::initTestCase()
{
    QVERIFY(m_data.isValid());
    ApplicationSettings::instance().setCustomDataFolder(m_data.path());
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
    settings.ftpSettings.vfsProtocol = TransferProtocol::ExplicitFtps;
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
    const QString file = WebSpaceConnection::acceptedCertificatesFile(space);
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
// fingerprint whole on a line of its own; the question wraps the long name
// within the screen.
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

    // What the labels of the question show, read while it is up, and
    // whether it stands within the screen.
    QStringList shown;
    bool fixedPitch = false;
    QRect frame;
    QRect screen;
    MessageBoxAnswerer answerer(QDialogButtonBox::No);
    answerer.setBeforeAnswer([&] {
        auto *box = qobject_cast<StylizedMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (const char *name : {"text", "fixedWidthText"}) {
            if (const auto *label = box->findChild<QLabel *>(QLatin1String(name)))
                shown << shownText(label);
        }
        if (const auto *fixed = box->findChild<QLabel *>(QStringLiteral("fixedWidthText")))
            fixedPitch = showsFixedWidth(fixed->font(), shownText(fixed));
        frame = box->frameGeometry();
        screen = box->screen()->availableGeometry();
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
    // The long name wraps: the question is no wider than the screen (where
    // it stands is the window manager's).
    QVERIFY2(frame.width() <= screen.width(),
             qPrintable(QStringLiteral("%1 px wide on a %2 px screen")
                            .arg(frame.width())
                            .arg(screen.width())));

    // Refused: the page says why, quoting the names as they stand too.
    QTRY_VERIFY_WITH_TIMEOUT(!button->isChecked(), 30000);
    const QString refusal = shownText(label);
    QVERIFY2(refusal.contains(QStringLiteral("is made out to ") + markup + QStringLiteral(", evil")),
             qPrintable(refusal));
    QVERIFY2(refusal.contains(hostile.serverFingerprint()), qPrintable(refusal));
    QVERIFY(!QFileInfo::exists(
        WebSpaceConnection::acceptedCertificatesFile(QStringLiteral("Hostile"))));
}

void TestPublicationSettingsCertificate::forgetAccepted_data()
{
    // What stands in the records' place, the answer to "Forget?", what the
    // row says before and after, and the boxes shown (the question, then
    // what could not be forgotten).
    QTest::addColumn<QString>("records");
    QTest::addColumn<bool>("forget");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("boxes");
    const QString some = QStringLiteral(
        "Accepted for this web space: 1 certificate(s), 1 SSH host key(s).");
    const QString none =
        QStringLiteral("No certificate or SSH host key was accepted for this web space.");
    const QString unsound = QStringLiteral("<file> is not read as a record of the servers you "
                                           "trust: it is a %1. Remove it; the program then asks "
                                           "again about each server.");
    QTest::newRow("forgotten") << "accepted" << true << some << none << 1;
    QTest::newRow("kept") << "accepted" << false << some << some << 1;
    QTest::newRow("a pipe") << "pipe" << true << unsound.arg("pipe") << none << 1;
    // A folder may hold the user's files: it is left, and the user told.
    QTest::newRow("a folder") << "folder" << true << unsound.arg("folder")
                              << unsound.arg("folder") << 2;
}

// The General page of a web space tells what was accepted for it and
// forgets it: the server is then asked about again.
void TestPublicationSettingsCertificate::forgetAccepted()
{
    QFETCH(QString, records);
    QFETCH(bool, forget);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, boxes);
    const QString space = QStringLiteral("Forget") + QString::fromLatin1(QTest::currentDataTag())
                                                         .remove(QLatin1Char(' '));
    const QString certificates = WebSpaceConnection::acceptedCertificatesFile(space);
    const QString hostKeys = WebSpaceConnection::knownHostsFile(space);
    QVERIFY(QDir().mkpath(QFileInfo(certificates).path()));
    if (records == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(certificates).constData(), 0600), 0);
    } else if (records == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(certificates));
    } else {
        QVERIFY(CertificateTrust(certificates)
                    .accept(QStringLiteral("127.0.0.1"), m_server.port(),
                            m_certificates.serverFingerprint()));
        QVERIFY(TestFiles::writeText(hostKeys, "[127.0.0.1]:2222 ssh-ed25519 AAAAC3Nz\n"));
        QCOMPARE(::chmod(QFile::encodeName(hostKeys).constData(), 0600), 0);
    }
    before.replace(QStringLiteral("<file>"), certificates);
    after.replace(QStringLiteral("<file>"), certificates);

    GeneralPage opened(space, settingsFor(m_server));
    QVERIFY(opened.page);
    auto *shown = opened.page->findChild<QLabel *>(QStringLiteral("lAcceptedKeys"));
    auto *forgetButton = opened.page->findChild<QPushButton *>(QStringLiteral("pbForgetAcceptedKeys"));
    QVERIFY(shown && forgetButton);
    QCOMPARE(shown->text(), before);
    QVERIFY(forgetButton->isEnabled());

    {
        MessageBoxAnswerer answerer(forget ? QDialogButtonBox::Yes : QDialogButtonBox::No);
        QTest::mouseClick(forgetButton, Qt::LeftButton);
        QCOMPARE(answerer.boxes().size(), boxes);
    }
    const bool remains = !forget || records == QLatin1String("folder");
    QCOMPARE(shown->text(), after);
    QCOMPARE(forgetButton->isEnabled(), remains);
    QCOMPARE(QFileInfo::exists(certificates), remains);
    QCOMPARE(QFileInfo::exists(hostKeys), !forget && records == QLatin1String("accepted"));
    if (!forget || records != QLatin1String("accepted"))
        return;

    // The server is asked about again, and the row counts the answer.
    MessageBoxAnswerer answerer(QDialogButtonBox::Yes);
    opened.button->click();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes().size(), 1, 30000);
    QVERIFY2(answerer.boxes().constFirst().startsWith(QStringLiteral("Untrusted certificate|")),
             qPrintable(answerer.boxes().constFirst()));
    QTRY_VERIFY_WITH_TIMEOUT(!opened.button->isChecked(), 30000);
    QCOMPARE(shown->text(), QStringLiteral("Accepted for this web space: 1 certificate(s), 0 "
                                           "SSH host key(s)."));
}

QUILLORA_TEST_MAIN(TestPublicationSettingsCertificate)
#include "tst_publicationsettingscertificate.moc"
