#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "support/ownnetwork.h"
#include "support/scriptedftpserver.h"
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

namespace {

const QString DroppedFileName = QStringLiteral("media/slow.bin");
// A second and a half over the slow link.
constexpr int SlowLinkBytesPerSecond = 8 * 1024;
constexpr int DroppedFileSize = 12 * 1024;
// The drops that stand for every try of the file.
constexpr int EveryTry = 1000;
// The tries of a file lost at every one, at most: the own client's five
// connections, on its first connection and on the one the publisher makes.
constexpr int MostTries = 10;

} // namespace

// Stock vsftpd ends the sessions of a publication in the middle of an
// upload over a slow link (8 KB/s, in the test's own network namespace), as
// a server that kicks its sessions, or a link that changed its address, has
// the connections reset: once, or on the new connection too. The run ends,
// the file arrives whole where a new connection takes it, a file lost
// twice is told by its name, and the next publication leaves the site
// exact, with nothing beside it. Over FTP, FTP Optimized and FTPS. And a
// scripted server that drops the connection at the removal of a file the
// site no longer has.
class TestDroppedConnection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void droppedUpload_data();
    void droppedUpload();
    void droppedRemoval_data();
    void droppedRemoval();

private:
    QString remoteFolder() const { return m_account.rootPath() + QStringLiteral("/site/"); }

    QTemporaryDir m_dir;
    QString m_previousFolder;
    TestAccount m_account;
    TestCertificates m_certificates;
    TrustedStore m_trusted;
    VsftpdServer m_ftp;
    VsftpdServer m_ftps;
};

void TestDroppedConnection::initTestCase()
{
    // The FTP client's pause before a new try, as short as it may be.
    qputenv("QUILLORA_FTP_RETRY_MILLISECONDS", "0");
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
    QVERIFY2(m_ftp.start(m_account, VsftpdServer::Security::Plain, nullptr,
                         VsftpdServer::ProtocolLog),
             qPrintable(m_ftp.errorString()));
    QVERIFY2(m_ftps.start(m_account, VsftpdServer::Security::ExplicitTls, &m_certificates,
                          VsftpdServer::ProtocolLog),
             qPrintable(m_ftps.errorString()));
}

void TestDroppedConnection::cleanupTestCase()
{
    m_ftps.stop();
    m_ftp.stop();
    m_account.endSessions();
    m_account.remove();
    if (!m_previousFolder.isNull())
        QDir::setCurrent(m_previousFolder);
}

void TestDroppedConnection::init()
{
    QDir(remoteFolder()).removeRecursively();
    QVERIFY(!m_account.makeFolder("site").isEmpty());
    m_ftp.markLog();
    m_ftps.markLog();
}

void TestDroppedConnection::droppedUpload_data()
{
    QTest::addColumn<PublishSite::Target>("target");
    // How many of the file's tries lose their connection.
    QTest::addColumn<int>("drops");
    // The first run publishes the site all the same.
    QTest::addColumn<bool>("published");
    // Each transport makes a few new connections for a file lost on the
    // way while the server answers: the own client by itself, the
    // publisher over libcurl's (FTP Optimized, FTPS). Lost at every try,
    // the file is told once those are used.
    const struct {
        PublishSite::Target target;
        const char *name;
    } targets[] = {{PublishSite::Target::Ftp, "FTP"},
                   {PublishSite::Target::FtpOptimized, "FTP Optimized"},
                   {PublishSite::Target::FtpsExplicit, "FTPS"}};
    for (const auto &target : targets) {
        const QByteArray name = QByteArray(target.name) + ", dropped ";
        QTest::newRow(name + "once") << target.target << 1 << true;
        QTest::newRow(name + "twice") << target.target << 2 << true;
        QTest::newRow(name + "every time") << target.target << EveryTry << false;
    }
}

void TestDroppedConnection::droppedUpload()
{
    QFETCH(PublishSite::Target, target);
    QFETCH(int, drops);
    QFETCH(bool, published);
    PublishSite site;
    site.site.project.registerGlobalResource(
        new TextFileResource(DroppedFileName, QByteArray(DroppedFileSize, 'x')));
    const VsftpdServer &server = target == PublishSite::Target::FtpsExplicit ? m_ftps : m_ftp;
    PublisherInformations info = site.informations(target, QString(), server.port(),
                                                   m_account.name(), m_account.password(),
                                                   QStringLiteral("/site/"));
    const QString droppedTarget = QStringLiteral("/site/") + DroppedFileName;

    bool ended = false;
    Publisher first(nullptr, &info);
    std::atomic<int> dropped{0};
    {
        OwnNetwork network;
        QVERIFY2(network.limitBytesPerSecond(SlowLinkBytesPerSecond),
                 qPrintable(network.errorString()));
        // In the run's thread, as the file's bytes start on their way in
        // a try the server took the file's STOR of.
        const auto tries = [&server] {
            return server.loggedCommands()
                .filter(QRegularExpression(QStringLiteral("^STOR .*slow\\.bin")))
                .size();
        };
        connect(&first, &Publisher::bytesUploaded, [&](const QString &name, qint64 sent, qint64) {
            if (name == droppedTarget && sent > 0 && dropped < drops && dropped < tries()) {
                ++dropped;
                m_account.endSessions();
            }
        });
        first.prepareRun();
        BackgroundRun run(first);
        ended = run.waitForEnd(120000);
    }
    QVERIFY2(ended, "the run never ended");
    if (drops == EveryTry)
        QVERIFY2(dropped.load() > 1 && dropped.load() <= MostTries,
                 qPrintable(QString::number(dropped.load())));
    else
        QCOMPARE(dropped.load(), drops);
    const QString wholeUpload = QStringLiteral(" %1").arg(DroppedFileSize);
    const auto arrivedWhole = [&server, &wholeUpload] {
        for (const QString &upload : server.loggedUploads()) {
            if (upload.contains(QStringLiteral("slow.bin")) && upload.endsWith(wholeUpload))
                return true;
        }
        return false;
    };
    if (published) {
        QVERIFY2(first.status() == Publisher::Published, qPrintable(first.lastError()));
        QVERIFY2(arrivedWhole(), qPrintable(server.loggedUploads().join(QLatin1Char('\n'))));
        QCOMPARE(treeOf(remoteFolder()), publishedTreeOf(site.output(), first));
    } else {
        // Told by its name, never as published.
        QCOMPARE(first.status(), int(Publisher::Failed));
        QVERIFY2(first.lastError().contains(droppedTarget), qPrintable(first.lastError()));
        QVERIFY(!treeOf(remoteFolder()).contains(DroppedFileName));
    }

    Publisher next(nullptr, &info);
    next.prepareRun();
    QVERIFY2(next.completeRun(), qPrintable(next.lastError()));
    QVERIFY2(arrivedWhole(), qPrintable(server.loggedUploads().join(QLatin1Char('\n'))));
    QCOMPARE(treeOf(remoteFolder()), publishedTreeOf(site.output(), next));
}

void TestDroppedConnection::droppedRemoval_data()
{
    QTest::addColumn<PublishSite::Target>("target");
    // The run that meets the loss publishes the site all the same.
    QTest::addColumn<bool>("published");
    // The own client makes its connection again for the removal; over
    // libcurl the removal's loss ends the run.
    QTest::newRow("FTP") << PublishSite::Target::Ftp << true;
    QTest::newRow("FTP Optimized") << PublishSite::Target::FtpOptimized << false;
    QTest::newRow("FTPS") << PublishSite::Target::FtpsExplicit << false;
}

// The server drops the connection in answer to the removal of a file the
// site no longer has: whether the file went is unknown. The run is never
// said published with the removal undone; the file stays in the record of
// the publication, and the next run removes it.
void TestDroppedConnection::droppedRemoval()
{
    QFETCH(PublishSite::Target, target);
    QFETCH(bool, published);
    ScriptedFtpServer server;
    if (target == PublishSite::Target::FtpsExplicit)
        server.setTls(ScriptedFtpServer::Tls::Explicit, &m_certificates);
    server.setAnswers("PWD", {"257 \"/\" is the current directory"});
    server.setListsWhatItKeeps(true);
    QVERIFY(server.listen());
    PublishSite site;
    PublisherInformations info = site.informations(target, QString(), server.port(),
                                                   QStringLiteral("user"), QStringLiteral("secret"),
                                                   QStringLiteral("/site/"));
    // The runs go in a thread of their own, while this one answers for the server.
    Publisher first(nullptr, &info);
    first.prepareRun();
    {
        BackgroundRun run(first);
        QVERIFY2(run.waitForEnd(60000), "the run never ended");
    }
    QVERIFY2(first.status() == Publisher::Published, qPrintable(first.lastError()));

    site.oldFile->enabled = false;
    const auto removals = [&server] {
        return server.commands().filter(QRegularExpression(QStringLiteral("^DELE (.*/)?old\\.html$")));
    };
    Publisher cut(nullptr, &info);
    // Set in this thread, before the run's removal goes.
    connect(&cut, &Publisher::stepStarted, &server, [&server](int step, const QString &) {
        if (step == Publisher::Removing)
            server.setAnswers("DELE", {ScriptedFtpServer::Close, "250 OK."});
    }, Qt::BlockingQueuedConnection);
    cut.prepareRun();
    {
        BackgroundRun run(cut);
        QVERIFY2(run.waitForEnd(60000), "the run never ended");
    }
    QVERIFY(!removals().isEmpty());
    if (published) {
        QVERIFY2(cut.status() == Publisher::Published, qPrintable(cut.lastError()));
        return;
    }
    QVERIFY2(cut.status() == Publisher::Failed,
             qPrintable(QString::number(cut.status()) + QLatin1Char(' ') + cut.lastError()));
    QVERIFY2(cut.lastError().contains(QStringLiteral("while removing /site/x/old.html")),
             qPrintable(cut.lastError()));

    const int before = removals().size();
    Publisher next(nullptr, &info);
    next.prepareRun();
    {
        BackgroundRun run(next);
        QVERIFY2(run.waitForEnd(60000), "the run never ended");
    }
    QVERIFY2(next.status() == Publisher::Published, qPrintable(next.lastError()));
    QCOMPARE(removals().size(), before + 1);
}

QUILLORA_TEST_MAIN(TestDroppedConnection)
#include "tst_droppedconnection.moc"
