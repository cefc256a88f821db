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
#include "testpaths.h"

#include "model/settings/usersettings.h"
#include "publishing/publisher/publisher.h"
#include "publishing/publisher/webspaceconnection.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <memory>

// The names of this file's own, in a namespace of theirs: the test sources
// of a folder are compiled together.
namespace SlowLink {

using Target = PublishSite::Target;

// Set in the process of one row, to its name.
constexpr char RowVariable[] = "QUILLORA_SLOW_LINK_ROW";

// The user's bound of a silent server, which the rows leave unset.
constexpr int UserBound = 20;

const QString LargeFileName = QStringLiteral("media/large.bin");

// One row: a transport over a link of a rate, publishing a site that holds
// a large file; a link that stops for good once the server holds a third of
// the file, one that stalls there for a few seconds and goes on, or one
// that carries to the end. Below a kilobyte a second, the
// site was published before over a fast link, and the large file is added:
// the link carries the file and what a publication says around it.
struct Row
{
    QByteArray name;
    Target target;
    int bytesPerSecond;
    qint64 largeBytes;
    bool stops;
    // The seconds the link stalls for, within the bound; 0 for none.
    int stallSeconds = 0;
};

// A stall as a busy mobile cell has it: long enough for TCP to wait for
// its next resend seconds more once the link goes on, shorter than the bound.
constexpr int StallSeconds = 6;

// The system takes the large file whole into its send buffer where it fits
// (2 MB), and the link then carries it at its rate: at 600 B/s and at 8, 30
// and 40 KB/s it is sized to drain for 30 seconds once the program has
// handed its last byte, half as long again as the bound, which a transport
// that counts only what it handed gives up on. At 200 KB/s it is the 4 MB
// file the fault was found with, 20 seconds on the link.
qint64 largeBytesAt(int bytesPerSecond)
{
    return bytesPerSecond >= 200 * 1024 ? qint64(4) << 20 : qint64(30) * bytesPerSecond;
}

// The rate as the rows name it: "600 B/s", "8 KB/s".
QByteArray rateName(int bytesPerSecond)
{
    return bytesPerSecond % 1024 == 0 ? QByteArray::number(bytesPerSecond / 1024) + " KB/s"
                                      : QByteArray::number(bytesPerSecond) + " B/s";
}

const std::vector<Row> &rows()
{
    static const std::vector<Row> table = [] {
        const std::pair<const char *, Target> targets[] = {
            {"FTP", Target::Ftp},
            {"FTP Optimized", Target::FtpOptimized},
            {"FTPS explicit", Target::FtpsExplicit},
            {"SFTP", Target::Sftp}};
        std::vector<Row> made;
        // 600 B/s: a phone's 2G uplink at the edge of its cell.
        for (const auto &[name, target] : targets) {
            for (const int rate : {600, 8 * 1024, 30 * 1024, 40 * 1024, 200 * 1024})
                made.push_back({QByteArray(name) + ", " + rateName(rate), target, rate,
                                largeBytesAt(rate), false});
            made.push_back({QByteArray(name) + ", 30 KB/s, link stopped mid-file", target,
                            30 * 1024, largeBytesAt(30 * 1024), true});
            made.push_back({QByteArray(name) + ", 8 KB/s, link stalled mid-file", target,
                            8 * 1024, largeBytesAt(8 * 1024), false, StallSeconds});
        }
        return made;
    }();
    return table;
}

const Row *rowNamed(const QByteArray &name)
{
    for (const Row &row : rows()) {
        if (name == row.name)
            return &row;
    }
    return nullptr;
}

// The remote folder as the target's login names it: the SFTP login starts
// in the account's root, the FTP ones are confined to it.
QString remoteFolderOf(Target target)
{
    return target == Target::Sftp ? QStringLiteral("site/") : QStringLiteral("/site/");
}

} // namespace SlowLink

using namespace SlowLink;

// A publication over a slow but steady link, as an owner's uplink on a
// rural line, a busy mobile network or a phone's 2G at the edge of its cell
// carries it (tc in a network namespace of the row's own: 600 B/s, 8, 30,
// 40 and 200 KB/s), over "FTP", "FTP Optimized", FTPS and SFTP, with the
// user's bound of a silent server: the last bytes of the large file take
// longer than the bound to reach the server once the program handed them
// to the system, and every row completes the site all the same, each file
// sent once, as the servers' logs tell, where the link stalls for a few
// seconds in the middle of the file, too. A link that stops for good in
// the middle of the file ends the run within twice the bound (the file's
// silence, then its new connection that never gets through), failed,
// naming the file. The rows only wait:
// each runs in a process and network namespace of its own, with its own
// servers, all at once; this process starts them and reads what they
// found. (One row runs alone in a process started with QUILLORA_SLOW_LINK_ROW
// set to its name, asked for that row.)
class TestSlowLinkPublication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void publishes_data();
    void publishes();

private:
    bool isRowProcess() const { return m_row != nullptr; }
    void startRows();
    void setUpRow();
    void runRow();
    // How many times the server's log tells that the file named so was
    // received.
    int uploadsOf(const QString &name) const;
    QString remoteFolder() const { return m_account.rootPath() + QStringLiteral("/site/"); }

    // The row this process runs; none where it starts the rows.
    const Row *m_row = nullptr;
    QTemporaryDir m_dir;
    // The rows' processes, by row, and the files they write what they say to.
    struct RowProcess
    {
        std::unique_ptr<QProcess> process;
        QString log;
    };
    std::map<QByteArray, RowProcess> m_rows;
    QElapsedTimer m_started;

    QString m_previousFolder;
    TestAccount m_account;
    TestCertificates m_certificates;
    TrustedStore m_trusted;
    VsftpdServer m_ftp;
    SshServer m_ssh;
};

void TestSlowLinkPublication::initTestCase()
{
    if (!OwnNetwork::isOwn())
        QSKIP("Runs in a network namespace of its own only (tests/support/ownnetwork.sh)");
    QVERIFY(m_dir.isValid());
    if (qEnvironmentVariableIsSet(RowVariable)) {
        m_row = rowNamed(qgetenv(RowVariable));
        QVERIFY2(m_row, qgetenv(RowVariable).constData());
        setUpRow();
    } else {
        startRows();
    }
}

void TestSlowLinkPublication::cleanupTestCase()
{
    for (auto &row : m_rows) {
        if (row.second.process->state() != QProcess::NotRunning) {
            row.second.process->kill();
            row.second.process->waitForFinished(10000);
        }
    }
    if (!isRowProcess())
        return;
    m_ssh.stop();
    m_ftp.stop();
    m_account.endSessions();
    m_account.remove();
    if (!m_previousFolder.isNull())
        QDir::setCurrent(m_previousFolder);
}

void TestSlowLinkPublication::startRows()
{
    // Each row's process in a network namespace of its own, as this one is.
    const QString ownNetwork =
        QString::fromUtf8(TestPaths::SourceDir) + QStringLiteral("/tests/support/ownnetwork.sh");
    m_started.start();
    for (const Row &row : rows()) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(RowVariable), QString::fromUtf8(row.name));
        // The user's bound, whatever the test's environment says.
        environment.remove(QStringLiteral("QUILLORA_SERVER_SILENCE_SECONDS"));
        process->setProcessEnvironment(environment);
        // Not read while the others run: written to a file.
        const QString log = m_dir.filePath(QString::number(m_rows.size()) + QStringLiteral(".log"));
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->setStandardOutputFile(log);
        process->start(ownNetwork,
                       QStringList{QCoreApplication::applicationFilePath()}
                           + TestProgram::childArguments(
                               {QStringLiteral("publishes:") + QString::fromUtf8(row.name)}));
        QVERIFY2(process->waitForStarted(10000), qPrintable(process->errorString()));
        m_rows.emplace(row.name, RowProcess{std::move(process), log});
    }
}

void TestSlowLinkPublication::publishes_data()
{
    QTest::addColumn<QByteArray>("row");
    for (const Row &row : rows())
        QTest::newRow(row.name.constData()) << row.name;
}

void TestSlowLinkPublication::publishes()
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
    // What the row measured.
    static const QRegularExpression measured(QStringLiteral("^QINFO  : [^)]*\\) (.*)$"),
                                             QRegularExpression::MultilineOption);
    for (auto it = measured.globalMatch(log); it.hasNext();)
        qInfo("%s", qPrintable(it.next().captured(1)));
    qInfo("The row's process ended %lld s after the rows started",
          m_started.elapsed() / 1000);
    QVERIFY2(ended, qPrintable(QStringLiteral("still running:\n") + log));
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             qPrintable(log));
}

void TestSlowLinkPublication::setUpRow()
{
    m_previousFolder =
        enterPublishingInstallation(m_dir.path(), QFINDTESTDATA("../data/publisher.xml"));
    QVERIFY(!m_previousFolder.isNull());
    QVERIFY(QDir().mkpath(UserSettings::folderPath("space")));
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY(!m_account.makeFolder("site").isEmpty());
    switch (m_row->target) {
    case Target::FtpsExplicit:
        QVERIFY2(m_certificates.create(), qPrintable(m_certificates.errorString()));
        QVERIFY2(m_trusted.install(m_certificates.caFile()), qPrintable(m_trusted.errorString()));
        QVERIFY2(m_ftp.start(m_account, VsftpdServer::Security::ExplicitTls, &m_certificates,
                             VsftpdServer::ProtocolLog),
                 qPrintable(m_ftp.errorString()));
        break;
    case Target::Sftp:
        m_ssh.setTransfersLogged(true);
        QVERIFY2(m_ssh.start(m_account), qPrintable(m_ssh.errorString()));
        QVERIFY(m_ssh.recordHostKey(WebSpaceConnection::knownHostsFile("space")));
        break;
    default:
        QVERIFY2(m_ftp.start(m_account, VsftpdServer::Security::Plain, nullptr,
                             VsftpdServer::ProtocolLog),
                 qPrintable(m_ftp.errorString()));
        break;
    }
}

int TestSlowLinkPublication::uploadsOf(const QString &name) const
{
    const LoggedUploads uploads = m_row->target == Target::Sftp
                                      ? LoggedUploads::ofSftpLog(m_ssh.transferLog())
                                      : LoggedUploads::ofFtpCommands(m_ftp.loggedCommands());
    return uploads.of(name);
}

void TestSlowLinkPublication::runRow()
{
    const Row &row = *m_row;
    const EnglishTexts english;
    QVERIFY(english.isLoaded());
    QVERIFY(!qEnvironmentVariableIsSet("QUILLORA_SERVER_SILENCE_SECONDS"));
    PublishSite site;
    auto *large = new TextFileResource(LargeFileName, QByteArray());
    large->sparseSize = row.largeBytes;
    const bool addsLargeFile = row.bytesPerSecond < 1024;
    if (!addsLargeFile)
        site.site.project.registerGlobalResource(large);
    const quint16 port = row.target == Target::Sftp ? m_ssh.port() : m_ftp.port();
    PublisherInformations info =
        site.informations(row.target, QString(), port, m_account.name(), m_account.password(),
                          remoteFolderOf(row.target));
    const QString largeTarget = remoteFolderOf(row.target) + LargeFileName;
    if (addsLargeFile) {
        Publisher first(nullptr, &info);
        first.prepareRun();
        BackgroundRun firstRun(first);
        QVERIFY2(firstRun.waitForEnd(60000), "the first run went on");
        QVERIFY2(firstRun.result(), qPrintable(first.lastError()));
        site.site.project.registerGlobalResource(large);
    }

    OwnNetwork network;
    QVERIFY2(network.limitBytesPerSecond(row.bytesPerSecond),
             qPrintable(network.errorString()));
    Publisher publisher(nullptr, &info);
    publisher.prepareRun();
    QElapsedTimer clock;
    clock.start();
    BackgroundRun run(publisher);
    // Once the server holds a third of the file, the link stops, for good
    // or for a stall.
    const QString partFolder = remoteFolder() + QStringLiteral("media/");
    const auto receivedThird = [&] {
        const QFileInfoList parts =
            QDir(partFolder).entryInfoList({QStringLiteral("*.quillora-part")}, QDir::Files);
        for (const QFileInfo &part : parts) {
            if (part.size() > row.largeBytes / 3)
                return true;
        }
        return false;
    };
    if (row.stallSeconds > 0) {
        QVERIFY2(QTest::qWaitFor([&] { return receivedThird() || run.isDone(); }, 120000),
                 "the server never held a third of the file");
        QVERIFY2(!run.isDone(), qPrintable(publisher.lastError()));
        QVERIFY2(network.stopCarrying(), qPrintable(network.errorString()));
        // The stall itself: the link carries nothing for that long.
        QTest::qWait(row.stallSeconds * 1000);
        QVERIFY2(network.carryAgain(), qPrintable(network.errorString()));
    }
    if (!row.stops) {
        // The link carries the site at its rate, and a little more: a
        // transport that gives the file up sends it twice.
        QVERIFY2(run.waitForEnd(200000), "the run went on");
        qInfo("The run took %lld s", clock.elapsed() / 1000);
        QVERIFY2(run.result(), qPrintable(publisher.lastError()));
        QCOMPARE(publisher.status(), int(Publisher::Published));
        const QMap<QString, QByteArray> published = publishedTreeOf(site.output(), publisher);
        QCOMPARE(liveTreeOf(remoteFolder()), published);
        QMap<QString, int> sent;
        QMap<QString, int> expected;
        for (auto it = published.cbegin(); it != published.cend(); ++it) {
            const QString name = QFileInfo(it.key()).fileName();
            expected[name] += 1;
            sent[name] = uploadsOf(name);
        }
        QCOMPARE(sent, expected);
        return;
    }

    QVERIFY2(QTest::qWaitFor([&] { return receivedThird() || run.isDone(); }, 120000),
             "the server never held a third of the file");
    QVERIFY2(!run.isDone(), qPrintable(publisher.lastError()));
    QVERIFY2(network.stopCarrying(), qPrintable(network.errorString()));
    const qint64 stoppedAt = clock.elapsed();
    const bool ended = run.waitForEnd(2000 * UserBound + 20000);
    const qint64 took = clock.elapsed() - stoppedAt;
    qInfo("The run ended %lld ms after the link stopped", took);
    QVERIFY2(ended, "the run went on after the link stopped");
    QVERIFY2(took <= 2000 * UserBound + 2000, qPrintable(QString::number(took)));
    QCOMPARE(publisher.status(), int(Publisher::Failed));
    // Over SFTP each write waits for the server's answer, and the link may
    // stop once the server took every byte sent, its answers on their way
    // back: this side then has nothing on its way and waits for an answer.
    const bool told =
        publisher.lastError().contains(QStringLiteral("stopped moving while sending ")
                                       + largeTarget)
        || (row.target == Target::Sftp
            && publisher.lastError().contains(QStringLiteral("stopped answering while sending ")
                                              + largeTarget));
    QVERIFY2(told, qPrintable(publisher.lastError()));
    QVERIFY2(publisher.lastError().contains(QStringLiteral("Not sent: ") + largeTarget + "."),
             qPrintable(publisher.lastError()));
}

QUILLORA_TEST_MAIN(TestSlowLinkPublication)
#include "tst_slowlinkpublication.moc"
