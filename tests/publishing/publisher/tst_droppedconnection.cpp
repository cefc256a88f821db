#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "support/loggeduploads.h"
#include "support/ownnetwork.h"
#include "support/scriptedftpserver.h"
#include "support/sshserver.h"
#include "support/testaccount.h"
#include "support/testcertificates.h"
#include "support/testprogram.h"
#include "support/trustedstore.h"
#include "support/vsftpdserver.h"
#include "testpaths.h"

#include "model/settings/usersettings.h"
#include "publishing/publisher/publisher.h"
#include "publishing/publisher/webspaceconnection.h"

#include <QFileSystemWatcher>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <map>
#include <memory>
#include <vector>

namespace {

const QString DroppedFileName = QStringLiteral("media/slow.bin");
// A second and a half over the slow link.
constexpr int SlowLinkBytesPerSecond = 8 * 1024;
constexpr int DroppedFileSize = 12 * 1024;
// The drops that stand for every try of the file.
constexpr int EveryTry = 1000;
// The tries of a file lost at every one, at most: the own client's five
// connections, on its first connection and on the one the publisher makes
// (libcurl's transports make five in all).
constexpr int MostTries = 10;

} // namespace

// The rows of droppedUpload(), in a namespace of their own: the class keeps
// one, and the test sources of a folder are compiled together.
namespace DroppedUploads {

// Set in the process of one row of droppedUpload(), to its name.
constexpr char DroppedRowVariable[] = "QUILLORA_DROPPED_ROW";

// A row of droppedUpload(): how many of the file's tries lose their
// connection, and whether the first run publishes the site all the same.
struct DroppedUploadRow
{
    QByteArray name;
    PublishSite::Target target;
    int drops;
    bool published;
};

// Each transport makes a few new connections for a file lost on the way
// while the server answers: the own client by itself, the publisher over
// libcurl's (FTP Optimized, FTPS, SFTP). Lost at every try, the file is
// told once those are used.
const std::vector<DroppedUploadRow> &droppedUploadRows()
{
    static const std::vector<DroppedUploadRow> table = [] {
        const std::pair<const char *, PublishSite::Target> targets[] = {
            {"FTP", PublishSite::Target::Ftp},
            {"FTP Optimized", PublishSite::Target::FtpOptimized},
            {"FTPS", PublishSite::Target::FtpsExplicit},
            {"SFTP", PublishSite::Target::Sftp}};
        std::vector<DroppedUploadRow> made;
        for (const auto &[name, target] : targets) {
            const QByteArray row = QByteArray(name) + ", dropped ";
            made.push_back({row + "once", target, 1, true});
            made.push_back({row + "twice", target, 2, true});
            made.push_back({row + "every time", target, EveryTry, false});
        }
        return made;
    }();
    return table;
}

const DroppedUploadRow *droppedUploadRowNamed(const QByteArray &name)
{
    for (const DroppedUploadRow &row : droppedUploadRows()) {
        if (row.name == name)
            return &row;
    }
    return nullptr;
}

} // namespace DroppedUploads

// Stock vsftpd ends the sessions of a publication in the middle of an
// upload over a slow link (8 KB/s, in the test's own network namespace), as
// a server that kicks its sessions, or a link that changed its address, has
// the connections reset: once, or on the new connection too. The run ends,
// the file arrives whole where a new connection takes it, a file lost
// twice is told by its name, and the next publication leaves the site
// exact, with nothing beside it. Over FTP, FTP Optimized and FTPS, and
// over SFTP to sshd, whose sessions go the same way. The
// rows of the slow link only wait: each runs in a process and network
// namespace of its own, with its own account and server, all at once; this
// process starts them and reads what they found. (One row runs alone in a
// process started with QUILLORA_DROPPED_ROW set to its name, asked for that
// row.) And a scripted server that drops the connection at the removal of
// a file the site no longer has.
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
    bool isRowProcess() const { return m_row != nullptr; }
    void startRows();
    void setUpRow();
    void runRow();
    QString remoteFolder() const { return m_account.rootPath() + QStringLiteral("/site/"); }

    // The row of droppedUpload() this process runs; none where it starts
    // the rows.
    const DroppedUploads::DroppedUploadRow *m_row = nullptr;
    // The rows' processes, by row, and the files they write what they say to.
    struct RowProcess
    {
        std::unique_ptr<QProcess> process;
        QString log;
    };
    std::map<QByteArray, RowProcess> m_rows;
    QTemporaryDir m_dir;
    QString m_previousFolder;
    TestAccount m_account;
    TestCertificates m_certificates;
    TrustedStore m_trusted;
    VsftpdServer m_ftp;
    VsftpdServer m_ftps;
    SshServer m_ssh;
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
    QVERIFY2(m_certificates.create(), qPrintable(m_certificates.errorString()));
    QVERIFY2(m_trusted.install(m_certificates.caFile()), qPrintable(m_trusted.errorString()));
    if (qEnvironmentVariableIsSet(DroppedUploads::DroppedRowVariable)) {
        m_row = DroppedUploads::droppedUploadRowNamed(qgetenv(DroppedUploads::DroppedRowVariable));
        QVERIFY2(m_row, qgetenv(DroppedUploads::DroppedRowVariable).constData());
        setUpRow();
    } else {
        startRows();
    }
}

void TestDroppedConnection::cleanupTestCase()
{
    for (auto &row : m_rows) {
        if (row.second.process->state() != QProcess::NotRunning) {
            row.second.process->kill();
            row.second.process->waitForFinished(10000);
        }
    }
    if (isRowProcess()) {
        m_ssh.stop();
        m_ftps.stop();
        m_ftp.stop();
        m_account.endSessions();
        m_account.remove();
    }
    if (!m_previousFolder.isNull())
        QDir::setCurrent(m_previousFolder);
}

void TestDroppedConnection::init()
{
    if (!isRowProcess())
        return;
    QDir(remoteFolder()).removeRecursively();
    QVERIFY(!m_account.makeFolder("site").isEmpty());
    m_ftp.markLog();
    m_ftps.markLog();
}

void TestDroppedConnection::startRows()
{
    // Each row's process in a network namespace of its own, as this one is:
    // its slow link is its own.
    const QString ownNetwork =
        QString::fromUtf8(TestPaths::SourceDir) + QStringLiteral("/tests/support/ownnetwork.sh");
    for (const DroppedUploads::DroppedUploadRow &row : DroppedUploads::droppedUploadRows()) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(DroppedUploads::DroppedRowVariable),
                           QString::fromUtf8(row.name));
        process->setProcessEnvironment(environment);
        // Not read while the others run: written to a file.
        const QString log = m_dir.filePath(QStringLiteral("row%1.log").arg(m_rows.size()));
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->setStandardOutputFile(log);
        process->start(ownNetwork,
                       QStringList{QCoreApplication::applicationFilePath()}
                           + TestProgram::childArguments(
                               {QStringLiteral("droppedUpload:") + QString::fromUtf8(row.name)}));
        QVERIFY2(process->waitForStarted(10000), qPrintable(process->errorString()));
        m_rows.emplace(row.name, RowProcess{std::move(process), log});
    }
}

void TestDroppedConnection::setUpRow()
{
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    switch (m_row->target) {
    case PublishSite::Target::FtpsExplicit:
        QVERIFY2(m_ftps.start(m_account, VsftpdServer::Security::ExplicitTls, &m_certificates,
                              VsftpdServer::ProtocolLog),
                 qPrintable(m_ftps.errorString()));
        break;
    case PublishSite::Target::Sftp: {
        // Its log names each file as it is opened for writing: the file's
        // tries. Made beforehand, for the sessions to append to and the
        // row to watch.
        m_ssh.setTransfersLogged(true);
        QVERIFY2(m_ssh.start(m_account), qPrintable(m_ssh.errorString()));
        QVERIFY(m_ssh.recordHostKey(WebSpaceConnection::knownHostsFile("space")));
        QFile log(m_ssh.transferLogFile());
        QVERIFY(log.open(QIODevice::Append));
        QVERIFY(log.setPermissions(QFileDevice::Permissions(0x6666)));
        break;
    }
    default:
        QVERIFY2(m_ftp.start(m_account, VsftpdServer::Security::Plain, nullptr,
                             VsftpdServer::ProtocolLog),
                 qPrintable(m_ftp.errorString()));
        break;
    }
}

void TestDroppedConnection::droppedUpload_data()
{
    QTest::addColumn<QByteArray>("row");
    for (const DroppedUploads::DroppedUploadRow &row : DroppedUploads::droppedUploadRows())
        QTest::newRow(row.name.constData()) << row.name;
}

void TestDroppedConnection::droppedUpload()
{
    QFETCH(QByteArray, row);
    if (isRowProcess()) {
        runRow();
        return;
    }
    // The row's own process tells.
    const auto found = m_rows.find(row);
    QVERIFY(found != m_rows.end());
    QProcess &process = *found->second.process;
    const bool ended = process.waitForFinished(280000);
    QString log;
    QFile file(found->second.log);
    if (file.open(QIODevice::ReadOnly))
        log = QString::fromUtf8(file.readAll());
    QVERIFY2(ended, qPrintable(QStringLiteral("still running:\n") + log));
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             qPrintable(log));
}

void TestDroppedConnection::runRow()
{
    const PublishSite::Target target = m_row->target;
    const int drops = m_row->drops;
    const bool published = m_row->published;
    PublishSite site;
    site.site.project.registerGlobalResource(
        new TextFileResource(DroppedFileName, QByteArray(DroppedFileSize, 'x')));
    const bool sftp = target == PublishSite::Target::Sftp;
    const VsftpdServer &server = target == PublishSite::Target::FtpsExplicit ? m_ftps : m_ftp;
    // The SFTP login starts in the account's root, the FTP ones are
    // confined to it.
    const QString folder = sftp ? QStringLiteral("site/") : QStringLiteral("/site/");
    PublisherInformations info = site.informations(target, QString(),
                                                   sftp ? m_ssh.port() : server.port(),
                                                   m_account.name(), m_account.password(), folder);
    const QString droppedTarget = folder + DroppedFileName;

    bool ended = false;
    Publisher first(nullptr, &info);
    std::atomic<int> dropped{0};
    {
        OwnNetwork network;
        QVERIFY2(network.limitBytesPerSecond(SlowLinkBytesPerSecond),
                 qPrintable(network.errorString()));
        // In the run's thread, as the file's bytes start on their way in
        // a try the server took the file's STOR of. Over SFTP the bytes
        // are told once the server took them: in this thread, as the
        // server opens the file of a try.
        const auto tries = [&] {
            if (sftp)
                return LoggedUploads::ofSftpLog(m_ssh.transferLog()).of(QStringLiteral("slow.bin"));
            return server.loggedCommands()
                .filter(QRegularExpression(QStringLiteral("^STOR .*slow\\.bin")))
                .size();
        };
        const auto dropTry = [&] {
            if (dropped < drops && dropped < tries()) {
                ++dropped;
                m_account.endSessions();
            }
        };
        QFileSystemWatcher opened;
        if (sftp) {
            QVERIFY(opened.addPath(m_ssh.transferLogFile()));
            connect(&opened, &QFileSystemWatcher::fileChanged, this, dropTry);
        } else {
            connect(&first, &Publisher::bytesUploaded,
                    [&](const QString &name, qint64 sent, qint64) {
                        if (name == droppedTarget && sent > 0)
                            dropTry();
                    });
        }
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
    // sshd logs no upload's size: the tree tells the file whole.
    const auto arrivedWhole = [&] {
        if (sftp)
            return true;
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
