#include "support/othersreading.h"
#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "model/settings/usersettings.h"
#include "publishing/publisher/publisher.h"
#include "publishing/publisher/publisherthread.h"
#include "publishing/publisher/uipublisher.h"
#include "publishing/publisher/webspaceconnection.h"
#include "publishing/vfs/certificatetrust.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include <sys/stat.h>

#include "support/messageboxanswerer.h"
#include "support/sshserver.h"
#include "support/testaccount.h"
#include "support/testcertificates.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/vsftpdserver.h"

namespace {

using Target = PublishSite::Target;

} // namespace

// A web space whose server the transport does not trust yet, published
// from the publication dialog: an SSH server met for the first time or
// whose host key changed (OpenSSH's sshd taking keys only), an FTPS server
// whose certificate was renewed (vsftpd). The question comes from the run
// through the dialog, and is answered in the real box: no records nothing
// and sends nothing, yes records it for the web space and publishes.
class TestServerTrustQuestion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void unknownHostKeyIsAskedAbout_data();
    void unknownHostKeyIsAskedAbout();
    void changedHostKeyIsAskedAbout_data();
    void changedHostKeyIsAskedAbout();
    void renewedCertificateIsAskedAbout_data();
    void renewedCertificateIsAskedAbout();

private:
    // Makes a key pair without passphrase in the test's folder; answers the
    // public key ("ssh-ed25519 AAAA...").
    QByteArray makeKey(const QString &name);
    // The fingerprint of a public key as OpenSSH's ssh-keygen -l shows it.
    QString keygenFingerprint(const QByteArray &publicKey);
    // A publication to the SFTP server, logging in with the test's key.
    PublisherInformations sftpInformations(const PublishSite &site) const;
    // Runs the publication dialog on info, answering the question with
    // answer; the boxes it showed. Ends once the dialog's run has ended.
    QStringList publishAnswering(PublisherInformations &info,
                                 QDialogButtonBox::StandardButton answer, int *status,
                                 const std::function<void()> &whileAsked = {});
    QString sitePath() const { return m_account.rootPath() + QStringLiteral("/site/"); }

    QTemporaryDir m_dir;
    QString m_previousFolder;
    QByteArray m_savedHome;
    QByteArray m_savedAgent;
    bool m_hadAgent = false;
    TestAccount m_account;
    SshServer m_ssh;
    QString m_keyFile;
    TestCertificates m_accepted;
    TestCertificates m_renewed;
    VsftpdServer m_ftps;
};

QByteArray TestServerTrustQuestion::makeKey(const QString &name)
{
    const QString file = m_dir.filePath(name);
    QFile::remove(file);
    QFile::remove(file + QStringLiteral(".pub"));
    QProcess keygen;
    keygen.setProcessChannelMode(QProcess::MergedChannels);
    keygen.start(QStringLiteral("ssh-keygen"), {QStringLiteral("-q"), QStringLiteral("-t"),
                                                QStringLiteral("ed25519"), QStringLiteral("-N"),
                                                QString(), QStringLiteral("-f"), file});
    if (!keygen.waitForFinished(60000) || keygen.exitCode() != 0)
        return QByteArray();
    const QList<QByteArray> fields = TestFiles::readText(file + QStringLiteral(".pub")).split(' ');
    return fields.value(0) + ' ' + fields.value(1);
}

QString TestServerTrustQuestion::keygenFingerprint(const QByteArray &publicKey)
{
    const QString file = m_dir.filePath(QStringLiteral("shown.pub"));
    if (!TestFiles::writeText(file, publicKey + '\n'))
        return QString();
    QProcess keygen;
    keygen.start(QStringLiteral("ssh-keygen"),
                 {QStringLiteral("-l"), QStringLiteral("-E"), QStringLiteral("sha256"),
                  QStringLiteral("-f"), file});
    if (!keygen.waitForFinished(30000) || keygen.exitCode() != 0)
        return QString();
    // "256 SHA256:... comment (ED25519)"
    return QString::fromLatin1(keygen.readAllStandardOutput().split(' ').value(1));
}

void TestServerTrustQuestion::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_previousFolder =
        enterPublishingInstallation(m_dir.path(), QFINDTESTDATA("../data/publisher.xml"));
    QVERIFY(!m_previousFolder.isNull());
    QVERIFY(QDir().mkpath(UserSettings::folderPath("space")));
    // Neither the user's agent nor keys of their home log in: the key the
    // settings name alone.
    m_savedHome = qgetenv("HOME");
    m_hadAgent = qEnvironmentVariableIsSet("SSH_AUTH_SOCK");
    m_savedAgent = qgetenv("SSH_AUTH_SOCK");
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("home"))));
    qputenv("HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("home"))));
    qunsetenv("SSH_AUTH_SOCK");

    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    m_keyFile = m_dir.filePath(QStringLiteral("id_publisher"));
    const QByteArray publicKey = makeKey(QStringLiteral("id_publisher"));
    QVERIFY(!publicKey.isEmpty());
    m_ssh.setAcceptedKeys(publicKey + '\n');
    m_ssh.setLogged(true);
    QVERIFY2(m_ssh.start(m_account), qPrintable(m_ssh.errorString()));

    QVERIFY2(m_accepted.create(), qPrintable(m_accepted.errorString()));
    QVERIFY2(m_renewed.create(), qPrintable(m_renewed.errorString()));
    QVERIFY(m_accepted.serverFingerprint() != m_renewed.serverFingerprint());
    // The server's certificate as it is now, after its renewal.
    QVERIFY2(m_ftps.start(m_account, VsftpdServer::Security::ExplicitTls, &m_renewed,
                          VsftpdServer::ProtocolLog),
             qPrintable(m_ftps.errorString()));
}

void TestServerTrustQuestion::cleanupTestCase()
{
    m_ssh.stop();
    m_ftps.stop();
    m_account.remove();
    qputenv("HOME", m_savedHome);
    if (m_hadAgent)
        qputenv("SSH_AUTH_SOCK", m_savedAgent);
    QDir::setCurrent(m_previousFolder);
}

void TestServerTrustQuestion::init()
{
    QDir(sitePath()).removeRecursively();
    QVERIFY(!m_account.makeFolder(QStringLiteral("site")).isEmpty());
    QFile::remove(WebSpaceConnection::knownHostsFile("space"));
    QFile::remove(WebSpaceConnection::acceptedCertificatesFile("space"));
    m_ftps.markLog();
}

PublisherInformations TestServerTrustQuestion::sftpInformations(const PublishSite &site) const
{
    CustomConnexionSettings settings = PublishSite::connectionSettings(
        Target::Sftp, QString(), m_ssh.port(), m_account.name(), QString(),
        QStringLiteral("/site/"), QStringLiteral("127.0.0.1"));
    settings.ftpSettings.sshKeyFile = m_keyFile;
    return site.informations(settings);
}

QStringList TestServerTrustQuestion::publishAnswering(PublisherInformations &info,
                                                      QDialogButtonBox::StandardButton answer,
                                                      int *status,
                                                      const std::function<void()> &whileAsked)
{
    MessageBoxAnswerer answerer(answer);
    if (whileAsked)
        answerer.setBeforeAnswer(whileAsked);
    UIPublisher dialog(nullptr, &info);
    dialog.show();
    QPushButton *close = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close);
    // The question comes once the first run ended; a run after a yes ends
    // the dialog's work.
    if (!QTest::qWaitFor([&] { return !answerer.boxes().isEmpty(); }, 60000))
        return QStringList();
    const bool ended = QTest::qWaitFor(
        [&] {
            return close->isEnabled() && dialog.publisherThread()
                   && dialog.publisherThread()->isRunFinished();
        },
        60000);
    *status = ended ? dialog.publisherThread()->publisherStatus() : int(Publisher::Undecided);
    return answerer.boxes();
}

void TestServerTrustQuestion::unknownHostKeyIsAskedAbout_data()
{
    QTest::addColumn<bool>("trusted");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

void TestServerTrustQuestion::unknownHostKeyIsAskedAbout()
{
    QFETCH(bool, trusted);
    const QString knownHosts = WebSpaceConnection::knownHostsFile("space");
    const QString fingerprint = keygenFingerprint(m_ssh.publicHostKey());
    QVERIFY(fingerprint.startsWith(QStringLiteral("SHA256:")));
    PublishSite site;
    PublisherInformations info = sftpInformations(site);
    const int logged = m_ssh.log().size();
    QByteArray loggedWhenAsked;
    int status = Publisher::Undecided;
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("SSH host key .* is not recorded"));
    const QStringList boxes =
        publishAnswering(info, trusted ? QDialogButtonBox::Yes : QDialogButtonBox::No, &status,
                         [&] { loggedWhenAsked = m_ssh.log().mid(logged); });
    QCOMPARE(boxes,
             QStringList{QStringLiteral("Unknown SSH server|Trust this SSH server for this web "
                                        "space?|This computer has not met the SSH server "
                                        "127.0.0.1 before. Its ED25519 host key has the "
                                        "fingerprint:|")
                         + fingerprint});
    // Until the answer, the server saw a connection and no login: neither
    // the account's name nor a key or password reached it.
    QVERIFY2(loggedWhenAsked.contains("Connection from 127.0.0.1"), loggedWhenAsked.constData());
    QVERIFY2(!loggedWhenAsked.contains(m_account.name().toLatin1()), loggedWhenAsked.constData());
    QVERIFY2(!loggedWhenAsked.contains("Accepted") && !loggedWhenAsked.contains("Failed"),
             loggedWhenAsked.constData());

    if (!trusted) {
        QCOMPARE(status, int(Publisher::Failed));
        QVERIFY(!QFileInfo::exists(knownHosts));
        QCOMPARE(treeOf(sitePath()), (QMap<QString, QByteArray>()));
        QVERIFY(!m_ssh.log().mid(logged).contains(m_account.name().toLatin1()));
        return;
    }
    // Recorded with its port, as OpenSSH writes it, for the owner alone,
    // and published again through.
    QCOMPARE(status, int(Publisher::Published));
    QCOMPARE(TestFiles::readText(knownHosts),
             "[127.0.0.1]:" + QByteArray::number(m_ssh.port()) + ' ' + m_ssh.publicHostKey()
                 + '\n');
    QCOMPARE(OthersReading::modeOf(knownHosts), mode_t(0600));
    QCOMPARE(treeOf(sitePath()), publishedTreeOf(site.output()));
}

void TestServerTrustQuestion::changedHostKeyIsAskedAbout_data()
{
    // How the key accepted before is recorded: with the port, or as
    // earlier versions recorded it, with the address alone.
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("recorded with the port") << QByteArray("[127.0.0.1]:<port>");
    QTest::newRow("recorded without the port") << QByteArray("127.0.0.1");
}

void TestServerTrustQuestion::changedHostKeyIsAskedAbout()
{
    QFETCH(QByteArray, name);
    name.replace("<port>", QByteArray::number(m_ssh.port()));
    // The key the server had when the user accepted it; it has another now,
    // as a reinstalled server has.
    const QByteArray before = makeKey(QStringLiteral("former_host_key"));
    QVERIFY(!before.isEmpty());
    const QString knownHosts = WebSpaceConnection::knownHostsFile("space");
    QVERIFY(TestFiles::writeText(knownHosts, name + ' ' + before + '\n'));
    QCOMPARE(::chmod(QFile::encodeName(knownHosts).constData(), 0600), 0);

    PublishSite site;
    PublisherInformations info = sftpInformations(site);
    int status = Publisher::Undecided;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("SSH host key .* changed"));
    const QStringList boxes = publishAnswering(info, QDialogButtonBox::Yes, &status);
    QCOMPARE(boxes,
             QStringList{QStringLiteral("Changed host key|Trust the new host key for this web "
                                        "space?|The host key of 127.0.0.1 has changed since it "
                                        "was accepted. The fingerprint accepted then, and the "
                                        "one the server shows now:|")
                         + keygenFingerprint(before) + QLatin1Char('\n')
                         + keygenFingerprint(m_ssh.publicHostKey())});
    // The new key replaces the former record.
    QCOMPARE(status, int(Publisher::Published));
    QCOMPARE(TestFiles::readText(knownHosts),
             "[127.0.0.1]:" + QByteArray::number(m_ssh.port()) + ' ' + m_ssh.publicHostKey()
                 + '\n');
    QCOMPARE(treeOf(sitePath()), publishedTreeOf(site.output()));
}

void TestServerTrustQuestion::renewedCertificateIsAskedAbout_data()
{
    QTest::addColumn<bool>("trusted");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

void TestServerTrustQuestion::renewedCertificateIsAskedAbout()
{
    QFETCH(bool, trusted);
    // The certificate the user accepted before its renewal; no store of
    // the computer vouches for either.
    const QString file = WebSpaceConnection::acceptedCertificatesFile("space");
    QVERIFY(CertificateTrust(file).accept(QStringLiteral("127.0.0.1"), m_ftps.port(),
                                          m_accepted.serverFingerprint()));
    PublishSite site;
    PublisherInformations info = site.informations(Target::FtpsExplicit, QString(),
                                                   m_ftps.port(), m_account.name(),
                                                   m_account.password());
    QStringList commandsWhenAsked;
    int status = Publisher::Undecided;
    const QStringList boxes =
        publishAnswering(info, trusted ? QDialogButtonBox::Yes : QDialogButtonBox::No, &status,
                         [&] { commandsWhenAsked = m_ftps.loggedCommands(); });
    QCOMPARE(boxes,
             QStringList{QStringLiteral("Changed certificate|Trust the new certificate for this "
                                        "web space?|The certificate of 127.0.0.1 has changed "
                                        "since it was accepted. The SHA-256 fingerprint accepted "
                                        "then, and the one the server shows now:|")
                         + m_accepted.serverFingerprint() + QLatin1Char('\n')
                         + m_renewed.serverFingerprint()});
    // No login before the answer.
    QVERIFY2(commandsWhenAsked.filter(QRegularExpression("^(USER|PASS)")).isEmpty(),
             qPrintable(commandsWhenAsked.join(QStringLiteral(", "))));
    const QString recorded =
        CertificateTrust(file).acceptedFingerprint(QStringLiteral("127.0.0.1"), m_ftps.port());
    if (!trusted) {
        QCOMPARE(status, int(Publisher::Failed));
        QCOMPARE(recorded, m_accepted.serverFingerprint());
        QCOMPARE(treeOf(sitePath()), (QMap<QString, QByteArray>()));
        return;
    }
    QCOMPARE(status, int(Publisher::Published));
    QCOMPARE(recorded, m_renewed.serverFingerprint());
    QCOMPARE(OthersReading::modeOf(file), mode_t(0600));
    QCOMPARE(treeOf(sitePath()), publishedTreeOf(site.output()));
}

QUILLORA_TEST_MAIN(TestServerTrustQuestion)
#include "tst_servertrustquestion.moc"
