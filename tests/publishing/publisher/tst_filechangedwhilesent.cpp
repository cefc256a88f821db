#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "support/englishtexts.h"
#include "support/loggeduploads.h"
#include "support/ownnetwork.h"
#include "support/sshserver.h"
#include "support/testaccount.h"
#include "support/testcertificates.h"
#include "support/testprogram.h"
#include "support/trustedstore.h"
#include "support/vsftpdserver.h"

#include "model/settings/usersettings.h"
#include "publishing/publisher/publisher.h"
#include "publishing/publisher/webspaceconnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// The names of this file's own: the test sources of a folder are compiled
// together.
namespace ChangedWhileSent {

using Target = PublishSite::Target;

const QString ChangingFileName = QStringLiteral("media/large.bin");
constexpr qint64 LargeBytes = qint64(8) << 20;

} // namespace ChangedWhileSent

using namespace ChangedWhileSent;

// A file of the site that shrinks or grows while it is sent, over every
// transport (a link of 40 Mbit/s, in the test's network namespace): the run
// completes with the site exact, the server holding the file as it is now,
// never one cut at the size it had when its upload began. A transport that
// finds the file changed gives up what the server got and sends it again,
// once, and the log tells why; the own FTP client sends it to its end as it
// is.
class TestFileChangedWhileSent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void fileIsSentAsItIsNow_data();
    void fileIsSentAsItIsNow();

private:
    QString remoteFolder() const { return m_account.rootPath() + QStringLiteral("/site/"); }

    QTemporaryDir m_dir;
    QString m_previousFolder;
    TestAccount m_account;
    TestCertificates m_certificates;
    TrustedStore m_trusted;
    VsftpdServer m_plain;
    VsftpdServer m_explicitTls;
    SshServer m_ssh;
};

void TestFileChangedWhileSent::initTestCase()
{
    if (!OwnNetwork::isOwn())
        QSKIP("Runs in a network namespace of its own only (tests/support/ownnetwork.sh)");
    QVERIFY(m_dir.isValid());
    m_previousFolder =
        enterPublishingInstallation(m_dir.path(), QFINDTESTDATA("../data/publisher.xml"));
    QVERIFY(!m_previousFolder.isNull());
    QVERIFY(QDir().mkpath(UserSettings::folderPath("space")));
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_certificates.create(), qPrintable(m_certificates.errorString()));
    QVERIFY2(m_trusted.install(m_certificates.caFile()), qPrintable(m_trusted.errorString()));
    QVERIFY2(m_plain.start(m_account, VsftpdServer::Security::Plain, nullptr,
                           VsftpdServer::ProtocolLog),
             qPrintable(m_plain.errorString()));
    QVERIFY2(m_explicitTls.start(m_account, VsftpdServer::Security::ExplicitTls, &m_certificates,
                                 VsftpdServer::ProtocolLog),
             qPrintable(m_explicitTls.errorString()));
    m_ssh.setTransfersLogged(true);
    QVERIFY2(m_ssh.start(m_account), qPrintable(m_ssh.errorString()));
    QVERIFY(m_ssh.recordHostKey(WebSpaceConnection::knownHostsFile("space")));
}

void TestFileChangedWhileSent::cleanupTestCase()
{
    m_ssh.stop();
    m_explicitTls.stop();
    m_plain.stop();
    m_account.endSessions();
    m_account.remove();
    if (!m_previousFolder.isNull())
        QDir::setCurrent(m_previousFolder);
}

void TestFileChangedWhileSent::init()
{
    QDir(remoteFolder()).removeRecursively();
    QVERIFY(!m_account.makeFolder("site").isEmpty());
}

void TestFileChangedWhileSent::fileIsSentAsItIsNow_data()
{
    QTest::addColumn<Target>("target");
    // The file's size once the first megabyte was sent.
    QTest::addColumn<qint64>("changedBytes");
    QTest::newRow("FTP, the file shrinks") << Target::Ftp << (LargeBytes / 4);
    QTest::newRow("FTP, the file grows") << Target::Ftp << (LargeBytes * 3 / 2);
    QTest::newRow("SFTP, the file shrinks") << Target::Sftp << (LargeBytes / 4);
    QTest::newRow("SFTP, the file grows") << Target::Sftp << (LargeBytes * 3 / 2);
    QTest::newRow("FTP Optimized, the file shrinks") << Target::FtpOptimized << (LargeBytes / 4);
    QTest::newRow("FTP Optimized, the file grows") << Target::FtpOptimized << (LargeBytes * 3 / 2);
    QTest::newRow("FTPS explicit, the file shrinks") << Target::FtpsExplicit << (LargeBytes / 4);
    QTest::newRow("FTPS explicit, the file grows") << Target::FtpsExplicit << (LargeBytes * 3 / 2);
}

void TestFileChangedWhileSent::fileIsSentAsItIsNow()
{
    QFETCH(Target, target);
    QFETCH(qint64, changedBytes);
    const EnglishTexts english;
    QVERIFY(english.isLoaded());
    const bool sftp = target == Target::Sftp;
    VsftpdServer &server = target == Target::FtpsExplicit ? m_explicitTls : m_plain;
    server.markLog();
    const int transferLogStart = m_ssh.transferLog().size();
    PublishSite site;
    auto *large = new TextFileResource(ChangingFileName, QByteArray());
    large->sparseSize = LargeBytes;
    site.site.project.registerGlobalResource(large);
    const QString folder = sftp ? QStringLiteral("site/") : QStringLiteral("/site/");
    PublisherInformations info =
        site.informations(target, QString(), sftp ? m_ssh.port() : server.port(),
                          m_account.name(), m_account.password(), folder);
    const QString largeTarget = folder + ChangingFileName;
    OwnNetwork network;
    QVERIFY2(network.limitRate(40), qPrintable(network.errorString()));

    Publisher publisher(nullptr, &info);
    // In the run's thread, once the first try sent a megabyte: the link
    // takes more than a second for the rest.
    bool changed = false;
    onUploadProgress(publisher, [&](const QString &name, qint64 sent, qint64) {
        if (name != largeTarget || changed || sent < (1 << 20))
            return;
        QFile file(site.output() + ChangingFileName);
        changed = file.resize(changedBytes);
    });
    QStringList log;
    connect(&publisher, &Publisher::consoleInformations,
            [&log](const QString &line) { log << line; });
    publisher.prepareRun();
    {
        BackgroundRun run(publisher);
        QVERIFY2(run.waitForEnd(120000), "the run went on");
        QVERIFY2(run.result(), qPrintable(publisher.lastError()));
    }
    QVERIFY(changed);
    QCOMPARE(publisher.status(), int(Publisher::Published));
    QCOMPARE(QFileInfo(remoteFolder() + ChangingFileName).size(), changedBytes);
    QCOMPARE(liveTreeOf(remoteFolder()), publishedTreeOf(site.output(), publisher));
    // Sent to its end as it is, or given up once and sent again, saying why.
    const int sent =
        (sftp ? LoggedUploads::ofSftpLog(m_ssh.transferLog().mid(transferLogStart))
              : LoggedUploads::ofFtpCommands(server.loggedCommands()))
            .of(QFileInfo(ChangingFileName).fileName());
    QVERIFY2(sent == 1 || sent == 2, qPrintable(QString::number(sent)));
    if (sent == 2)
        QVERIFY2(log.contains(largeTarget
                              + QStringLiteral(" changed on this computer while it was sent, so "
                                               "the server does not hold it as it is: publish "
                                               "again once it no longer changes.")),
                 qPrintable(log.join('\n')));
}

QUILLORA_TEST_MAIN(TestFileChangedWhileSent)
#include "tst_filechangedwhilesent.moc"
