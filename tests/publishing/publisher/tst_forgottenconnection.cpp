#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "support/ownnetwork.h"
#include "support/serversilencesetting.h"
#include "support/sshserver.h"
#include "support/testaccount.h"
#include "support/testcertificates.h"
#include "support/testprogram.h"
#include "support/trustedstore.h"
#include "support/vsftpdserver.h"

#include "model/settings/usersettings.h"
#include "publishing/publisher/publisher.h"
#include "publishing/publisher/webspaceconnection.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

using Target = PublishSite::Target;

// How long the transports wait for a silent server here.
constexpr int Seconds = 2;

const QString LargeName = QStringLiteral("media/large.bin");
constexpr qint64 LargeSize = qint64(50) << 20;

// Whether another process holds a write lock on the file, as vsftpd's
// session does on the file it receives.
bool lockedByAnother(const QString &path)
{
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (file < 0)
        return false;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    const bool locked = ::fcntl(file, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(file);
    return locked;
}

// The files below folder that an upload cut short left under a part name.
QStringList partFilesBelow(const QString &folder)
{
    QStringList parts;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (path.contains(QLatin1String(".quillora-part")))
            parts << path;
    }
    return parts;
}

} // namespace

// The connections of a publication are dropped for good in the middle of a
// 50 MB upload, as by a NAT that forgets them (nftables in the test's own
// network namespace, whose link carries 100 Mbit/s): the client hears
// nothing more, and stock vsftpd's session goes on waiting for the rest of
// the file, holding the lock that lock_upload_files (on as it comes) takes
// on the file it receives, for ten minutes. The next publication, at once,
// completes the site exactly, with nothing left beside it. Over FTP, FTP
// Optimized and FTPS to vsftpd, and over SFTP to sshd.
class TestForgottenConnection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void nextRunCompletesTheSite_data();
    void nextRunCompletesTheSite();

private:
    quint16 portOf(Target target) const;
    QString remoteFolder() const { return m_account.rootPath() + QStringLiteral("/site/"); }

    QTemporaryDir m_dir;
    QString m_previousFolder;
    TestAccount m_account;
    TestCertificates m_certificates;
    TrustedStore m_trusted;
    VsftpdServer m_ftp;
    VsftpdServer m_ftps;
    SshServer m_ssh;
};

void TestForgottenConnection::initTestCase()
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
    QVERIFY2(m_ftp.start(m_account), qPrintable(m_ftp.errorString()));
    QVERIFY2(m_ftps.start(m_account, VsftpdServer::Security::ExplicitTls, &m_certificates),
             qPrintable(m_ftps.errorString()));
    QVERIFY2(m_ssh.start(m_account), qPrintable(m_ssh.errorString()));
    QVERIFY(m_ssh.recordHostKey(WebSpaceConnection::knownHostsFile("space")));
}

void TestForgottenConnection::cleanupTestCase()
{
    m_ssh.stop();
    m_ftps.stop();
    m_ftp.stop();
    m_account.endSessions();
    m_account.remove();
    if (!m_previousFolder.isNull())
        QDir::setCurrent(m_previousFolder);
}

void TestForgottenConnection::init()
{
    QDir(remoteFolder()).removeRecursively();
    QVERIFY(!m_account.makeFolder("site").isEmpty());
}

void TestForgottenConnection::cleanup()
{
    // The sessions that wait on the forgotten connections go.
    m_account.endSessions();
}

quint16 TestForgottenConnection::portOf(Target target) const
{
    return target == Target::FtpsExplicit ? m_ftps.port()
           : target == Target::Sftp       ? m_ssh.port()
                                          : m_ftp.port();
}

void TestForgottenConnection::nextRunCompletesTheSite_data()
{
    QTest::addColumn<Target>("target");
    QTest::newRow("FTP, vsftpd") << Target::Ftp;
    QTest::newRow("FTP Optimized, vsftpd") << Target::FtpOptimized;
    QTest::newRow("FTPS explicit, vsftpd") << Target::FtpsExplicit;
    QTest::newRow("SFTP, sshd") << Target::Sftp;
}

void TestForgottenConnection::nextRunCompletesTheSite()
{
    QFETCH(Target, target);
    const ServerSilenceSetting silence(Seconds);
    PublishSite site;
    auto *large = new TextFileResource(LargeName, QByteArray());
    large->sparseSize = LargeSize;
    site.site.project.registerGlobalResource(large);
    // SFTP logins start in the account's root, the FTP ones are confined to it.
    PublisherInformations info =
        site.informations(target, QString(), portOf(target), m_account.name(),
                          m_account.password(),
                          target == Target::Sftp ? QStringLiteral("site/")
                                                 : QStringLiteral("/site/"));
    const QString largeTarget = (target == Target::Sftp ? QStringLiteral("site/")
                                                        : QStringLiteral("/site/"))
                                + LargeName;

    // A link of 100 Mbit/s: the large file takes seconds.
    OwnNetwork network;
    QVERIFY2(network.limitRate(100), qPrintable(network.errorString()));
    std::atomic<int> forgotten{0};
    QString networkError;
    Publisher first(nullptr, &info);
    // In the run's thread, in the middle of the large file.
    connect(&first, &Publisher::bytesUploaded, [&](const QString &name, qint64 sent, qint64) {
        if (name == largeTarget && sent > (5 << 20) && forgotten == 0) {
            forgotten = network.forgetOpenConnections();
            if (forgotten < 0)
                networkError = network.errorString();
        }
    });
    first.prepareRun();
    std::atomic<bool> done{false};
    std::thread worker([&] {
        first.completeRun();
        done = true;
    });
    const bool ended = QTest::qWaitFor([&] { return done.load(); }, 120000);
    if (!ended)
        first.abort();
    worker.join();
    QVERIFY2(forgotten > 0, qPrintable(networkError.isEmpty()
                                           ? QStringLiteral("the connections were never dropped")
                                           : networkError));
    QVERIFY2(ended, "the run went on waiting on the forgotten connections");
    qInfo("The first run ended as %d: %s", first.status(), qPrintable(first.lastError()));
    // The session of the forgotten connections still holds the file it
    // was receiving.
    if (target != Target::Sftp) {
        const QStringList parts = partFilesBelow(remoteFolder());
        QVERIFY2(std::any_of(parts.cbegin(), parts.cend(), lockedByAnother),
                 qPrintable(QStringLiteral("no part file held: ") + parts.join(", ")));
    }

    Publisher next(nullptr, &info);
    next.prepareRun();
    QVERIFY2(next.completeRun(), qPrintable(next.lastError()));
    QCOMPARE(treeOf(remoteFolder()), publishedTreeOf(site.output(), next));
}

QUILLORA_TEST_MAIN(TestForgottenConnection)
#include "tst_forgottenconnection.moc"
