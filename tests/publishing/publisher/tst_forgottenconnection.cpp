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

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>


namespace {

using Target = PublishSite::Target;

// How long the transports wait for a silent server here.
constexpr int ForgettingBound = 2;

const QString ForgottenFileName = QStringLiteral("media/large.bin");
constexpr qint64 LargeSize = qint64(50) << 20;

// The write locks the account's processes hold (/proc/locks): vsftpd's
// session holds one on the file it receives.
int writeLocksOf(uint uid)
{
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return -1;
    int held = 0;
    // "1: POSIX  ADVISORY  WRITE 4242 08:01:1234 0 EOF"
    for (const QByteArray &line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 5 || fields.at(3) != "WRITE")
            continue;
        const QFileInfo process(QStringLiteral("/proc/") + QString::fromLatin1(fields.at(4)));
        if (process.exists() && process.ownerId() == uid)
            ++held;
    }
    return held;
}

} // namespace

// The connections of a publication are dropped for good in the middle of a
// 50 MB upload, as by a NAT that forgets them (nftables in the test's own
// network namespace, whose link carries 100 Mbit/s): the client hears
// nothing more, and stock vsftpd's session goes on waiting for the rest of
// the file, holding the lock that lock_upload_files (on as it comes) takes
// on the file it receives, for ten minutes. The run sends the file once
// more on a new connection; dropped there too, it goes on with the files
// that need no page, fails naming the file and leaves the pages as they
// are. The next publication, at once, completes the site exactly, with
// nothing left beside it. Over FTP, FTP Optimized and FTPS to vsftpd, and
// over SFTP to sshd.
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
    // How many of the large file's tries lose their connection.
    QTest::addColumn<int>("drops");
    const QList<QPair<const char *, Target>> targets{{"FTP, vsftpd", Target::Ftp},
                                                     {"FTP Optimized, vsftpd", Target::FtpOptimized},
                                                     {"FTPS explicit, vsftpd", Target::FtpsExplicit},
                                                     {"SFTP, sshd", Target::Sftp}};
    for (const auto &target : targets) {
        QTest::addRow("%s, dropped once", target.first) << target.second << 1;
        QTest::addRow("%s, dropped on the new connection too", target.first) << target.second << 2;
    }
}

void TestForgottenConnection::nextRunCompletesTheSite()
{
    QFETCH(Target, target);
    QFETCH(int, drops);
    const ServerSilenceSetting silence(ForgettingBound);
    PublishSite site;
    auto *large = new TextFileResource(ForgottenFileName, QByteArray());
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
                                + ForgottenFileName;

    // A link of 100 Mbit/s: the large file takes seconds.
    OwnNetwork network;
    QVERIFY2(network.limitRate(100), qPrintable(network.errorString()));
    std::atomic<int> dropped{0};
    QString networkError;
    Publisher first(nullptr, &info);
    // In the run's thread, in the middle of the large file, once in each
    // try (whose bytes count from naught again).
    int tries = 0;
    qint64 lastSent = -1;
    onUploadProgress(first, [&](const QString &name, qint64 sent, qint64) {
        if (name != largeTarget)
            return;
        if (sent < lastSent || lastSent < 0)
            ++tries;
        lastSent = sent;
        if (sent > (5 << 20) && dropped < tries && dropped < drops && networkError.isEmpty()) {
            if (network.forgetOpenConnections() > 0)
                ++dropped;
            else
                networkError = network.errorString();
        }
    });
    first.prepareRun();
    bool ended = false;
    {
        BackgroundRun run(first);
        ended = run.waitForEnd(120000);
    }
    QVERIFY2(dropped == drops, qPrintable(networkError.isEmpty()
                                              ? QStringLiteral("the connections were dropped %1 "
                                                               "time(s)")
                                                    .arg(dropped.load())
                                              : networkError));
    QVERIFY2(ended, "the run went on waiting on the forgotten connections");
    // The sessions of the forgotten connections still hold the file they
    // were receiving.
    if (target != Target::Sftp)
        QVERIFY(writeLocksOf(m_account.uid()) >= drops);
    if (drops == 1) {
        // The file went once more, on a new connection: the run completed
        // the site, and removed what the lost upload left.
        QVERIFY2(first.status() == Publisher::Published, qPrintable(first.lastError()));
        QCOMPARE(treeOf(remoteFolder()), publishedTreeOf(site.output(), first));
    } else {
        QCOMPARE(first.status(), int(Publisher::Failed));
        QVERIFY2(first.lastError().contains(QStringLiteral("Not sent: ") + largeTarget + "."),
                 qPrintable(first.lastError()));
        // No page went: none names a file the server lacks.
        const QMap<QString, QByteArray> held = treeOf(remoteFolder());
        for (const char *page : {"index.html", "trelm_a.html", "trelm_b.html"})
            QVERIFY2(!held.contains(QLatin1String(page)), page);
        QVERIFY(!held.contains(ForgottenFileName));
        // The files no page is needed for went where the server answered.
        QVERIFY2(held.contains(QStringLiteral("x/old.html")), qPrintable(first.lastError()));
    }

    Publisher next(nullptr, &info);
    next.prepareRun();
    QVERIFY2(next.completeRun(), qPrintable(next.lastError()));
    QCOMPARE(treeOf(remoteFolder()), publishedTreeOf(site.output(), next));
}

QUILLORA_TEST_MAIN(TestForgottenConnection)
#include "tst_forgottenconnection.moc"
