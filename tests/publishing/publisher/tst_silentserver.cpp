#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "support/concurrentoperations.h"
#include "support/englishtexts.h"
#include "support/eventloopwatch.h"
#include "support/scriptedftpserver.h"
#include "support/serversilencesetting.h"
#include "support/sshserver.h"
#include "support/testaccount.h"
#include "support/testcertificates.h"
#include "support/testprogram.h"
#include "support/trustedstore.h"
#include "support/vsftpdserver.h"

#include "model/settings/usersettings.h"
#include "publishing/publisher/publisher.h"
#include "publishing/publisher/publisherthread.h"
#include "publishing/publisher/uipublisher.h"
#include "publishing/publisher/webspaceconnection.h"
#include "publishing/vfs/partfilenames.h"

#include <QDialogButtonBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QHash>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Target = PublishSite::Target;

// How long the transports wait for a silent server, where the silence is
// to end the run.
constexpr int Seconds = 2;
// The same where sshd asks for signs of life every second: it first asks
// within two seconds of the client's last bytes, and within this bound
// several times.
constexpr int KeptAliveSeconds = 4;

const QString LargeName = QStringLiteral("media/gros fichier.bin");

// SFTP requests, as the protocol numbers them.
constexpr int SftpWrite = 6;
constexpr int SftpExtended = 200;

// The part files below folder, by their names: those an upload left
// beside its target.
QStringList partFilesIn(const QString &folder)
{
    QStringList names;
    QDirIterator parts(folder, {QStringLiteral("*.quillora-part")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (parts.hasNext())
        names << QFileInfo(parts.next()).fileName();
    return names;
}

// How long each of two tries waited for the server, which fell silent at
// silentAt: the first to the client leaving (after its silence, before the
// next), the last to the run's end at endedAt; a negative first where the
// first try's connection stayed open.
std::pair<qint64, qint64> waitsOfTwoTries(const QList<qint64> &silentAt,
                                          const QList<qint64> &leftAt, qint64 endedAt)
{
    const auto firstLeft = std::find_if(leftAt.cbegin(), leftAt.cend(),
                                        [&](qint64 left) { return left >= silentAt.first(); });
    const bool left = firstLeft != leftAt.cend() && *firstLeft <= silentAt.last();
    return {left ? *firstLeft - silentAt.first() : -1, endedAt - silentAt.last()};
}

// The rows of sendingWithoutProgressEndsTheRun().
struct NoProgress
{
    const char *name;
    int trickle;
    bool keptAlive;
};
constexpr NoProgress NoProgressRows[] = {
    {"SFTP, sshd's keep-alives, its SFTP server frozen", 0, true},
    {"SFTP, answers trickled", 3000, false}};

} // namespace

// Publications to a server that falls silent in the middle of an upload or
// after its data, over every transport: the program's own FTP client and
// libcurl's FTP talking to a scripted server that stops reading or never
// ends the transfer, vsftpd with TLS and OpenSSH's SFTP frozen. A run ends
// by itself within four times the bound of a silent server for each silence
// it meets, the file tried once more on a new connection, saying that the
// link stopped moving and which file it did not send; the live site keeps
// every page it had, and the next run completes it. The same when the connection goes on carrying
// keep-alives or a trickle. An aborted run's dialog closes without holding
// the interface. The rows that wait out a bound run at once, each with its
// servers and a folder of its own. (A silence at the run's end:
// tst_silentrunend.)
class TestSilentServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void uploadThatStallsEndsTheRun_data();
    void uploadThatStallsEndsTheRun();
    void abortedRunAfterTheDataHoldsNothing_data();
    void abortedRunAfterTheDataHoldsNothing();
    void sendingWithoutProgressEndsTheRun_data();
    void sendingWithoutProgressEndsTheRun();
    void transferWithoutEndCostsTwoBounds_data();
    void transferWithoutEndCostsTwoBounds();
    void unansweredRenameCostsTwoBounds();

private:
    struct PublicationRow;
    struct StallRow;
    struct TransferRow;
    struct RenameRow;
    struct NoProgressRow;

    // The rows of every transport; the FTPS ones with ftpsServer as their server.
    static void addTargetRows(const char *ftpsServer);
    quint16 portOf(Target target) const;
    // The web space's folder (as "site/") as the target's transport names
    // it: the SFTP login starts in the account's root folder, the FTP
    // servers' login is confined to it.
    static QString remoteFolderOf(Target target, const QString &folder = QStringLiteral("site/"));
    static QString largePath(Target target, const QString &folder = QStringLiteral("site/"))
    {
        return remoteFolderOf(target, folder) + LargeName;
    }
    // The run's record for a publication onto the test's real server of
    // target, into the account's folder.
    PublisherInformations onServer(const PublishSite &site, Target target,
                                   const QString &folder = QStringLiteral("site/")) const;
    // The real server of target, suspended or resumed; false for the
    // scripted targets.
    bool suspend(Target target, bool suspended);
    QString remoteFolder(const QString &folder = QStringLiteral("site/")) const
    {
        return m_account.rootPath() + QLatin1Char('/') + folder;
    }
    // A new folder of the account's, for a row of its own ("site3/"); empty
    // where it could not be made.
    QString makeRowFolder();
    // Fails the row of the test function that runs where it failed in the
    // rows run at once.
    void verifyOutcome(const QString &key);

    // Runs at once the rows that wait out the bound of Seconds: those of
    // uploadThatStallsEndsTheRun(), transferWithoutEndCostsTwoBounds() and
    // unansweredRenameCostsTwoBounds(), each with its servers and its
    // folder (see ConcurrentOperations). The sessions the frozen servers
    // held end once every run did; the next publications follow, at once,
    // with the rows of sendingWithoutProgressEndsTheRun().
    void runRowsOfTheBound();
    void prepareStall(StallRow &row);
    QString judgeStall(StallRow &row, qint64 endedAt) const;
    QString judgeTransfer(const TransferRow &row, qint64 endedAt) const;
    // relayClockAtStart: the rows' start on the clock of the relay's notes.
    QString judgeRename(const RenameRow &row, qint64 endedAt, qint64 relayClockAtStart) const;
    // Runs the rows of sendingWithoutProgressEndsTheRun() at once.
    void runRowsWithoutProgress();
    // Adds those rows to operations, which must run with KeptAliveSeconds
    // as the bound; answers what each round of the events does for them,
    // and what judges them once every operation ended.
    std::pair<std::function<void()>, std::function<void()>>
    addRowsWithoutProgress(ConcurrentOperations &operations);

    QTemporaryDir m_dir;
    // Each row's failure (empty where it passed), by its function and
    // target, once the rows that run at once ran.
    QHash<QString, QString> m_outcomes;
    bool m_ranRowsOfTheBound = false;
    int m_folders = 0;
    QString m_previousFolder;
    TestAccount m_account;
    TestCertificates m_certificates;
    TrustedStore m_trusted;
    VsftpdServer m_explicitTls;
    VsftpdServer m_implicitTls;
    // Behind a relay that may fall silent at a request.
    SshServer m_ssh;
    // The same, for the rows that run while m_ssh is frozen or busy.
    SshServer m_otherRelay;
    // The same, asking for signs of life every second.
    SshServer m_keptAlive;
};

void TestSilentServer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_previousFolder =
        enterPublishingInstallation(m_dir.path(), QFINDTESTDATA("../data/publisher.xml"));
    QVERIFY(!m_previousFolder.isNull());
    QVERIFY(QDir().mkpath(UserSettings::folderPath("space")));
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_certificates.create(), qPrintable(m_certificates.errorString()));
    QVERIFY2(m_trusted.install(m_certificates.caFile()), qPrintable(m_trusted.errorString()));
    // The run reports an upload's bytes a few times a second: unbounded,
    // vsftpd took the large file whole between two reports, and the rows
    // that suspend it once 5 MB went found it done. At this rate the file
    // takes seconds, the reports land while it goes.
    for (VsftpdServer *server : {&m_explicitTls, &m_implicitTls})
        server->setMoreSettings("local_max_rate=10000000\n");
    QVERIFY2(m_explicitTls.start(m_account, VsftpdServer::Security::ExplicitTls, &m_certificates),
             qPrintable(m_explicitTls.errorString()));
    QVERIFY2(m_implicitTls.start(m_account, VsftpdServer::Security::ImplicitTls, &m_certificates),
             qPrintable(m_implicitTls.errorString()));
    m_ssh.setRelayed(true);
    QVERIFY2(m_ssh.start(m_account), qPrintable(m_ssh.errorString()));
    m_otherRelay.setRelayed(true);
    QVERIFY2(m_otherRelay.start(m_account), qPrintable(m_otherRelay.errorString()));
    m_keptAlive.setRelayed(true);
    m_keptAlive.setClientAliveInterval(1);
    QVERIFY2(m_keptAlive.start(m_account), qPrintable(m_keptAlive.errorString()));
    QFile known(WebSpaceConnection::knownHostsFile("space"));
    QVERIFY(known.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(known.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const QByteArray lines = m_ssh.knownHostsLine() + m_otherRelay.knownHostsLine()
                             + m_keptAlive.knownHostsLine();
    QCOMPARE(known.write(lines), qint64(lines.size()));
}

void TestSilentServer::cleanupTestCase()
{
    m_keptAlive.stop();
    m_otherRelay.stop();
    m_ssh.stop();
    m_implicitTls.stop();
    m_explicitTls.stop();
    m_account.endSessions();
    m_account.remove();
    QDir::setCurrent(m_previousFolder);
}

void TestSilentServer::init()
{
    QDir(remoteFolder()).removeRecursively();
    QVERIFY(!m_account.makeFolder("site").isEmpty());
}

void TestSilentServer::cleanup()
{
    for (const Target target : {Target::FtpsExplicit, Target::FtpsImplicit, Target::Sftp})
        suspend(target, false);
    QVERIFY(m_ssh.setSilentRequest(0));
    QVERIFY(m_otherRelay.setSilentRequest(0));
    QVERIFY(m_keptAlive.setSilentRequest(0));
    // The sessions a frozen server held go with it.
    m_account.endSessions();
}

void TestSilentServer::addTargetRows(const char *ftpsServer)
{
    QTest::addColumn<Target>("target");
    QTest::newRow("FTP, scripted") << Target::Ftp;
    QTest::newRow("FTP Optimized, scripted") << Target::FtpOptimized;
    QTest::addRow("FTPS explicit, %s", ftpsServer) << Target::FtpsExplicit;
    QTest::addRow("FTPS implicit, %s", ftpsServer) << Target::FtpsImplicit;
    QTest::newRow("SFTP, sshd") << Target::Sftp;
}

quint16 TestSilentServer::portOf(Target target) const
{
    return target == Target::FtpsExplicit   ? m_explicitTls.port()
           : target == Target::FtpsImplicit ? m_implicitTls.port()
                                            : m_ssh.port();
}

QString TestSilentServer::remoteFolderOf(Target target, const QString &folder)
{
    return target == Target::Sftp ? folder : QLatin1Char('/') + folder;
}

PublisherInformations TestSilentServer::onServer(const PublishSite &site, Target target,
                                                 const QString &folder) const
{
    return site.informations(target, QString(), portOf(target), m_account.name(),
                             m_account.password(), remoteFolderOf(target, folder));
}

QString TestSilentServer::makeRowFolder()
{
    const QString folder = QStringLiteral("site%1").arg(++m_folders);
    QDir(remoteFolder(folder)).removeRecursively();
    return m_account.makeFolder(folder).isEmpty() ? QString() : folder + QLatin1Char('/');
}

void TestSilentServer::verifyOutcome(const QString &key)
{
    QVERIFY2(m_outcomes.contains(key), "the row was not run");
    const QString failure = m_outcomes.value(key);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

bool TestSilentServer::suspend(Target target, bool suspended)
{
    switch (target) {
    case Target::FtpsExplicit:
        m_explicitTls.setSuspended(suspended);
        return true;
    case Target::FtpsImplicit:
        m_implicitTls.setSuspended(suspended);
        return true;
    case Target::Sftp:
        m_ssh.setSuspended(suspended);
        return true;
    default:
        return false;
    }
}

// A row's publication, run at once with others: its site, its run's
// record, its run, and what went wrong in the row.
struct TestSilentServer::PublicationRow
{
    std::unique_ptr<PublishSite> site = std::make_unique<PublishSite>();
    PublisherInformations info;
    std::unique_ptr<Publisher> publisher;
    // Set by the run's thread: whether the run completed.
    bool completed = false;
    int index = -1;
    QString failure;

    // Makes the run, which watch may connect to first, and adds it to the
    // operations.
    void addRun(ConcurrentOperations &operations,
                const std::function<void(Publisher &)> &watch = {})
    {
        publisher = std::make_unique<Publisher>(nullptr, &info);
        if (watch)
            watch(*publisher);
        publisher->prepareRun();
        index = operations.add(
            [this](const ConcurrentOperations::Clock &) { completed = publisher->completeRun(); },
            [this] { publisher->abort(); });
    }
};

// A row of uploadThatStallsEndsTheRun(): its site, its scripted server or
// its folder on a real one, its runs.
struct TestSilentServer::StallRow : PublicationRow
{
    Target target = Target::Ftp;
    bool scripted = false;
    // The row's folder of the account's ("site3/"), on a real server.
    QString folder;
    std::unique_ptr<ScriptedFtpServer> server;
    // The run that makes the site as the web space holds it before.
    std::unique_ptr<Publisher> first;
    bool firstSent = false;
    QMap<QString, QByteArray> before;
    QString largeFile;
    // When the server fell silent, from the rows' start on.
    std::atomic<qint64> silentAt{-1};
    std::atomic<qint64> largeSent{0};
    // The scripted server's commands as it fell silent.
    bool commandsTaken = false;
    QStringList commandsBefore;
    // Written by the run's thread.
    QStringList log;
    // The next run, which sends what is missing.
    std::unique_ptr<Publisher> next;
};

// A row of transferWithoutEndCostsTwoBounds().
struct TestSilentServer::TransferRow : PublicationRow
{
    Target target = Target::Ftp;
    std::unique_ptr<ScriptedFtpServer> server;
    // When the first file's transfer began, from the rows' start on.
    qint64 firstStoreAt = -1;
    // When the server took each upload whole, and when each control
    // connection ended, from the rows' start on.
    QList<qint64> uploadsTakenAt;
    QList<qint64> connectionsEndedAt;
};

// The row of unansweredRenameCostsTwoBounds().
struct TestSilentServer::RenameRow : PublicationRow
{
    QString folder;
    // When the first part file was there, from the rows' start on.
    qint64 firstPartAt = -1;
};

void TestSilentServer::uploadThatStallsEndsTheRun_data()
{
    addTargetRows("vsftpd");
}

// The server freezes with the upload of the large file under way: the
// scripted one stops reading it, the real ones are suspended from the run's
// thread once 5 MB went. A run that went on waiting is stopped, and fails
// the row. It meets two silences: the file's, then that of its second try,
// on a new connection. The rows run at once (see runRowsOfTheBound()).
void TestSilentServer::uploadThatStallsEndsTheRun()
{
    if (!m_ranRowsOfTheBound)
        runRowsOfTheBound();
    QFETCH(Target, target);
    verifyOutcome(QStringLiteral("stall/%1").arg(int(target)));
}

void TestSilentServer::prepareStall(StallRow &row)
{
    const Target target = row.target;
    row.scripted = target == Target::Ftp || target == Target::FtpOptimized;
    if (row.scripted) {
        row.server = std::make_unique<ScriptedFtpServer>();
        // Every upload is read as far as a megabyte.
        row.server->setUploadReadLimit(1 << 20);
        if (!row.server->listen()) {
            row.failure = QStringLiteral("the scripted server does not listen");
            return;
        }
        row.info = row.site->informations(target, QString(), row.server->port(), "user", "secret");
        row.largeFile = QStringLiteral("/site/") + LargeName;
    } else {
        row.folder = makeRowFolder();
        if (row.folder.isEmpty()) {
            row.failure = QStringLiteral("the row's folder could not be made");
            return;
        }
        row.info = onServer(*row.site, target, row.folder);
        row.largeFile = largePath(target, row.folder);
        row.first = std::make_unique<Publisher>(nullptr, &row.info);
        row.first->prepareRun();
    }
}

void TestSilentServer::runRowsOfTheBound()
{
    m_ranRowsOfTheBound = true;
    const ServerSilenceSetting silence(Seconds);
    const EnglishTexts english;
    if (!english.isLoaded())
        QFAIL("the English texts are not loaded");
    const QList<Target> stallTargets{Target::Ftp, Target::FtpOptimized, Target::FtpsExplicit,
                                     Target::FtpsImplicit, Target::Sftp};
    std::vector<std::unique_ptr<StallRow>> stalls;
    // The site as each real server's folder holds it before, all at once.
    {
        ConcurrentOperations firsts;
        for (const Target target : stallTargets) {
            stalls.push_back(std::make_unique<StallRow>());
            StallRow *row = stalls.back().get();
            row->target = target;
            prepareStall(*row);
            if (row->first)
                firsts.add([row](const ConcurrentOperations::Clock &) {
                    row->firstSent = row->first->completeRun();
                }, [row] { row->first->abort(); });
        }
        firsts.run(60000);
    }
    ConcurrentOperations operations;
    for (const std::unique_ptr<StallRow> &each : stalls) {
        StallRow *row = each.get();
        if (row->first && row->failure.isEmpty() && !row->firstSent)
            row->failure = QStringLiteral("the publication before: ") + row->first->lastError();
        if (!row->failure.isEmpty())
            continue;
        if (!row->scripted)
            row->before = liveTreeOf(remoteFolder(row->folder));
        auto *large = new TextFileResource(LargeName, QByteArray());
        large->sparseSize = 50 * 1024 * 1024;
        row->site->site.project.registerGlobalResource(large);
        if (row->scripted) {
            connect(row->server.get(), &ScriptedFtpServer::uploadReadingStopped, this,
                    [row, &operations] {
                        if (row->silentAt < 0)
                            row->silentAt = operations.elapsed();
                    });
        }
        row->addRun(operations, [this, row, &operations](Publisher &publisher) {
            // In the run's thread, at once: the server freezes with the
            // upload under way.
            onUploadProgress(publisher, [this, row, &operations](const QString &name, qint64 sent,
                                                                 qint64) {
                if (name != row->largeFile)
                    return;
                row->largeSent = sent;
                if (!row->scripted && sent > (5 << 20) && row->silentAt < 0) {
                    suspend(row->target, true);
                    row->silentAt = operations.elapsed();
                }
            });
            connect(&publisher, &Publisher::consoleInformations,
                    [row](const QString &line) { row->log << line; });
        });
    }

    // The server takes every file whole, and never ends a transfer.
    const QList<Target> transferTargets{Target::Ftp, Target::FtpOptimized, Target::FtpsExplicit};
    std::vector<std::unique_ptr<TransferRow>> transfers;
    for (const Target target : transferTargets) {
        transfers.push_back(std::make_unique<TransferRow>());
        TransferRow &row = *transfers.back();
        row.target = target;
        row.server = std::make_unique<ScriptedFtpServer>();
        row.server->setTls(target == Target::FtpsExplicit ? ScriptedFtpServer::Tls::Explicit
                                                          : ScriptedFtpServer::Tls::None,
                           &m_certificates);
        row.server->setAnswers("STOR", {ScriptedFtpServer::TransferWithoutEnd});
        if (!row.server->listen()) {
            row.failure = QStringLiteral("the row's server does not listen");
            continue;
        }
        row.info = row.site->informations(target, QString(), row.server->port(), "user", "secret");
        TransferRow *watched = &row;
        connect(row.server.get(), &ScriptedFtpServer::uploadReceived, this,
                [watched, &operations] { watched->uploadsTakenAt << operations.elapsed(); });
        connect(row.server.get(), &ScriptedFtpServer::controlConnectionEnded, this,
                [watched, &operations] { watched->connectionsEndedAt << operations.elapsed(); });
        row.addRun(operations);
    }

    // Over SFTP the server never answers the replacing rename.
    RenameRow rename;
    rename.folder = makeRowFolder();
    rename.info = rename.site->informations(Target::Sftp, QString(), m_otherRelay.port(),
                                            m_account.name(), m_account.password(), rename.folder);
    if (rename.folder.isEmpty())
        rename.failure = QStringLiteral("the row's folder could not be made");
    else if (!m_otherRelay.setSilentRequest(SftpExtended))
        rename.failure = QStringLiteral("the silent request could not be set");
    if (rename.failure.isEmpty())
        rename.addRun(operations);
    const QString renameFolder = remoteFolder(rename.folder);

    const auto stores = [](const ScriptedFtpServer &server) {
        return server.commands().filter(QRegularExpression(QStringLiteral("^STOR "))).size();
    };
    // A run that went on waiting is stopped, and fails its row.
    operations.run(60000 + 8000 * Seconds + 500, [&] {
        for (const std::unique_ptr<StallRow> &row : stalls) {
            if (row->scripted && row->index >= 0 && !row->commandsTaken && row->silentAt >= 0) {
                row->commandsBefore = row->server->commands();
                row->commandsTaken = true;
            }
        }
        for (const std::unique_ptr<TransferRow> &row : transfers) {
            if (row->index >= 0 && row->firstStoreAt < 0 && stores(*row->server) > 0)
                row->firstStoreAt = operations.elapsed();
        }
        if (rename.index >= 0 && rename.firstPartAt < 0
            && (operations.endedAt(rename.index) >= 0 || !partFilesIn(renameFolder).isEmpty()))
            rename.firstPartAt = operations.elapsed();
    });

    for (const std::unique_ptr<StallRow> &row : stalls) {
        if (row->failure.isEmpty())
            row->failure = judgeStall(*row, operations.endedAt(row->index));
    }
    for (const std::unique_ptr<TransferRow> &row : transfers) {
        if (row->failure.isEmpty())
            row->failure = judgeTransfer(*row, operations.endedAt(row->index));
        m_outcomes.insert(QStringLiteral("transfer/%1").arg(int(row->target)), row->failure);
    }
    if (rename.failure.isEmpty()) {
        QElapsedTimer now;
        now.start();
        rename.failure = judgeRename(rename, operations.endedAt(rename.index),
                                     now.msecsSinceReference() - operations.elapsed());
    }
    m_outcomes.insert(QStringLiteral("rename"), rename.failure);

    // The sessions that froze end once the servers run again, where a
    // server's own time-outs would end them: an upload under way holds its
    // file until then.
    for (const Target target : {Target::FtpsExplicit, Target::FtpsImplicit, Target::Sftp})
        suspend(target, false);
    m_otherRelay.setSilentRequest(0);
    m_account.endSessions();
    // The live site keeps every page it had; the next runs send what is
    // missing, from the live site on, all at once, and meanwhile the rows
    // of sendingWithoutProgressEndsTheRun() run with their own bound,
    // which a run that meets no silence does not see.
    const ServerSilenceSetting keptAlive(KeptAliveSeconds);
    ConcurrentOperations nexts;
    for (const std::unique_ptr<StallRow> &each : stalls) {
        StallRow *row = each.get();
        if (row->scripted || !row->failure.isEmpty())
            continue;
        row->next = std::make_unique<Publisher>(nullptr, &row->info);
        row->next->prepareRun();
        const QString live = remoteFolder(row->folder);
        nexts.add(
            [row, live](const ConcurrentOperations::Clock &) {
                if (liveTreeOf(live) != row->before)
                    row->failure = QStringLiteral("the live site changed");
                else if (!row->next->completeRun())
                    row->failure = QStringLiteral("the next run: ") + row->next->lastError();
                else if (liveTreeOf(live) != publishedTreeOf(row->site->output(), *row->next))
                    row->failure =
                        QStringLiteral("the next run left the live site other than published");
            },
            [row] { row->next->abort(); });
    }
    const auto [eachRound, judgeWithoutProgress] = addRowsWithoutProgress(nexts);
    nexts.run(60000 + 4000 * KeptAliveSeconds + 1000, eachRound);
    judgeWithoutProgress();
    for (const std::unique_ptr<StallRow> &row : stalls)
        m_outcomes.insert(QStringLiteral("stall/%1").arg(int(row->target)), row->failure);
}

QString TestSilentServer::judgeStall(StallRow &row, qint64 endedAt) const
{
    if (row.silentAt < 0)
        return QStringLiteral("the server never fell silent");
    const qint64 took = endedAt - row.silentAt;
    if (took > 8000 * Seconds + 500)
        return QStringLiteral("still running %1 ms after the silence").arg(took);
    qInfo("%s: the run ended %lld ms after the server fell silent",
          qPrintable(row.largeFile), took);
    const Publisher &publisher = *row.publisher;
    if (row.completed || publisher.status() != int(Publisher::Failed))
        return QStringLiteral("the run did not fail: ") + publisher.lastError();
    // Tried once more on a new connection, which met the same: named as not
    // sent, with what waits for the next run. The FTP servers took nothing
    // more of the bytes on their way: the link stopped moving, as far as
    // the program can tell; the SFTP server, which answers every write,
    // stopped answering.
    const QString stopped =
        row.target == Target::Sftp
            ? QStringLiteral("127.0.0.1 stopped answering while sending %1: it said nothing for "
                             "%2 seconds. Once it answers again, publish again.")
            : QStringLiteral("The link to 127.0.0.1 stopped moving while sending %1: for %2 "
                             "seconds the server took nothing more of what was on its way. Check "
                             "the connection to the Internet, then publish again.");
    if (!publisher.lastError().startsWith(
            stopped.arg(row.largeFile).arg(Seconds)
            + (row.target == Target::Ftp
                   ? QStringLiteral(" %1 was sent again on new connections, in vain. Not sent: %1.")
                   : QStringLiteral(" %1 was sent again on a new connection, in vain. Not sent: "
                                    "%1."))
                  .arg(row.largeFile)))
        return QStringLiteral("said \"%1\"").arg(publisher.lastError());
    if (row.largeSent <= 0)
        return QStringLiteral("nothing of the large file was sent");
    if (!row.log.contains(publisher.lastError()))
        return QStringLiteral("the console did not show the failure");
    if (!row.scripted)
        return QString();
    // The files beside the large one went where the server took them; no
    // page, which could name it, took the place of the one served.
    const QStringList after = row.server->commands().mid(row.commandsBefore.size());
    for (const QString &command : after) {
        if (QStringList({"RNTO index.html", "RNTO trelm_a.html", "RNTO trelm_b.html"})
                .contains(command)
            || command.startsWith("RMD"))
            return QStringLiteral("after the silence: ") + command;
    }
    if (!publisher.lastError().contains(QStringLiteral("wait for the next publication")))
        return QStringLiteral("said \"%1\"").arg(publisher.lastError());
    return QString();
}
void TestSilentServer::abortedRunAfterTheDataHoldsNothing_data()
{
    addTargetRows("scripted");
}

// The server takes the whole file, then says nothing more: a scripted FTP
// or FTPS server never ends the transfer, the SFTP server never answers
// the file's close. The owner aborts and closes the dialog, which goes as
// the main window's does: the interface handles its events all along.
void TestSilentServer::abortedRunAfterTheDataHoldsNothing()
{
    QFETCH(Target, target);
    // Longer than the test lasts: only the abort ends the wait.
    const ServerSilenceSetting silence(30);
    PublishSite site;
    const qint64 size = 8 * 1024 * 1024;
    auto *large = new TextFileResource(LargeName, QByteArray());
    large->sparseSize = size;
    site.site.project.registerGlobalResource(large);
    ScriptedFtpServer server;
    PublisherInformations info;
    bool silent = false;
    if (target == Target::Sftp) {
        // The close of the file that follows its last byte.
        QVERIFY(m_ssh.setSilentRequest(4, size));
        info = onServer(site, target);
    } else {
        using Tls = ScriptedFtpServer::Tls;
        server.setTls(target == Target::FtpsExplicit   ? Tls::Explicit
                      : target == Target::FtpsImplicit ? Tls::Implicit
                                                       : Tls::None,
                      &m_certificates);
        server.setAnswers("STOR", {ScriptedFtpServer::TransferWithoutEnd});
        connect(&server, &ScriptedFtpServer::uploadReceived, this, [&silent] { silent = true; });
        QVERIFY(server.listen());
        info = site.informations(target, QString(), server.port(), "user", "secret");
    }

    auto dialog = std::make_unique<UIPublisher>(nullptr, &info);
    dialog->show();
    QVERIFY(EventWait::until(
        [&] { return target == Target::Sftp ? m_ssh.isSilentRequestMet() : silent; }, 60000));
    // The transport waits for the server's answer to the data.
    QTest::qWait(300);
    QPushButton *close = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close);
    QVERIFY(!close->isEnabled());

    EventLoopWatch watch;
    watch.start();
    QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Abort),
                      Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(close->isEnabled(), 20000);
    QCOMPARE(dialog->publisherThread()->publisherStatus(), int(Publisher::Aborted));
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QElapsedTimer deleting;
    deleting.start();
    dialog.reset();
    const qint64 deleted = deleting.elapsed();
    QTest::qWait(50);
    qInfo("The interface went %lld ms at most without its events (%lld ms to delete the dialog)",
          watch.longest(), deleted);
    QVERIFY2(watch.longest() <= 200,
             qPrintable(QStringLiteral("the interface was held %1 ms (%2 ms to delete the dialog)")
                            .arg(watch.longest())
                            .arg(deleted)));
}


void TestSilentServer::sendingWithoutProgressEndsTheRun_data()
{
    // The bound of a silent server, the milliseconds between two bytes of
    // a trickle (none: the SFTP server is frozen), and whether sshd asks
    // for signs of life every second meanwhile.
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("trickle");
    QTest::addColumn<bool>("keptAlive");
    for (const NoProgress &row : NoProgressRows)
        QTest::newRow(row.name) << KeptAliveSeconds << row.trickle << row.keptAlive;
}

// A row of sendingWithoutProgressEndsTheRun().
struct TestSilentServer::NoProgressRow : PublicationRow
{
    QByteArray name;
    int trickle = 0;
    SshServer *ssh = nullptr;
    QString folder;
    // When each session met the silence, from the rows' start on.
    QList<qint64> metAt;
};

// In the middle of the large file the SFTP server stops taking its bytes,
// while the connection goes on carrying what completes nothing: sshd's
// keep-alives, or the server's answers a byte at a time. The run gives the
// file up within twice the bound, tries it once more on a new connection,
// which meets the same, gives it up as soon, and ends failed, naming it.
// The rows, each with a server and a folder of its own, run at once with
// the next publications of uploadThatStallsEndsTheRun(), or by themselves.
void TestSilentServer::sendingWithoutProgressEndsTheRun()
{
    if (!m_outcomes.contains(QStringLiteral("no progress")))
        runRowsWithoutProgress();
    verifyOutcome(QStringLiteral("no progress/") + QString::fromLatin1(QTest::currentDataTag()));
}

void TestSilentServer::runRowsWithoutProgress()
{
    const ServerSilenceSetting silence(KeptAliveSeconds);
    ConcurrentOperations operations;
    const auto [eachRound, judge] = addRowsWithoutProgress(operations);
    operations.run(60000 + 4000 * KeptAliveSeconds + 1000, eachRound);
    judge();
}

std::pair<std::function<void()>, std::function<void()>>
TestSilentServer::addRowsWithoutProgress(ConcurrentOperations &operations)
{
    m_outcomes.insert(QStringLiteral("no progress"), QString());
    // Each session that has sent 5 MB of files meets it.
    const qint64 writtenBefore = 5 << 20;
    // Each time the transport has twice the bound to give up.
    const qint64 allowed = 2000 * KeptAliveSeconds;
    const auto rows = std::make_shared<std::vector<std::unique_ptr<NoProgressRow>>>();
    for (const NoProgress &data : NoProgressRows) {
        rows->push_back(std::make_unique<NoProgressRow>());
        NoProgressRow &row = *rows->back();
        row.name = data.name;
        row.trickle = data.trickle;
        row.ssh = data.keptAlive ? &m_keptAlive : &m_otherRelay;
        row.folder = makeRowFolder();
        if (row.folder.isEmpty()) {
            row.failure = QStringLiteral("the row's folder could not be made");
            continue;
        }
        auto *large = new TextFileResource(LargeName, QByteArray());
        large->sparseSize = 50 * 1024 * 1024;
        row.site->site.project.registerGlobalResource(large);
        row.info = row.site->informations(Target::Sftp, QString(), row.ssh->port(),
                                          m_account.name(), m_account.password(),
                                          remoteFolderOf(Target::Sftp, row.folder));
        if (!row.ssh->setSilentRequest(SftpWrite, writtenBefore, row.trickle)) {
            row.failure = QStringLiteral("the silent request could not be set");
            continue;
        }
        row.addRun(operations);
    }
    // A run still going twice the bound after a session met the silence is
    // stopped.
    const auto eachRound = [rows, &operations, writtenBefore, allowed] {
        for (const std::unique_ptr<NoProgressRow> &row : *rows) {
            if (row->index < 0 || operations.endedAt(row->index) >= 0)
                continue;
            if (row->ssh->isSilentRequestMet()) {
                row->metAt << operations.elapsed();
                if (!row->ssh->setSilentRequest(SftpWrite, writtenBefore, row->trickle))
                    row->failure = QStringLiteral("the silent request could not be set again");
            } else if (!row->metAt.isEmpty()
                       && operations.elapsed() - row->metAt.constLast() > allowed + 1000) {
                row->publisher->abort();
            }
        }
    };
    const auto judge = [this, rows, &operations, allowed] {
        for (const std::unique_ptr<NoProgressRow> &each : *rows) {
            NoProgressRow &row = *each;
            if (row.failure.isEmpty() && row.metAt.isEmpty())
                row.failure = QStringLiteral("the server never stopped taking the file");
            const qint64 endedAt = row.index >= 0 ? operations.endedAt(row.index) : 0;
            for (int i = 0; row.failure.isEmpty() && i < row.metAt.size(); ++i) {
                const qint64 next = i + 1 < row.metAt.size() ? row.metAt.at(i + 1) : endedAt;
                qInfo("%s: given up %lld ms after the server stopped taking the file",
                      row.name.constData(), next - row.metAt.at(i));
                if (next - row.metAt.at(i) > allowed)
                    row.failure = QStringLiteral("still running %1 ms after the server stopped "
                                                 "taking the file")
                                      .arg(next - row.metAt.at(i));
            }
            if (row.failure.isEmpty() && row.publisher->status() != int(Publisher::Failed))
                row.failure = QStringLiteral("the run did not fail: ") + row.publisher->lastError();
            if (row.failure.isEmpty()
                && !row.publisher->lastError().contains(largePath(Target::Sftp, row.folder)))
                row.failure = QStringLiteral("said \"%1\"").arg(row.publisher->lastError());
            m_outcomes.insert(QStringLiteral("no progress/") + QString::fromLatin1(row.name),
                              row.failure);
        }
        for (const std::unique_ptr<NoProgressRow> &row : *rows)
            row->ssh->setSilentRequest(0);
    };
    return {eachRound, judge};
}

void TestSilentServer::transferWithoutEndCostsTwoBounds_data()
{
    QTest::addColumn<Target>("target");
    QTest::newRow("FTP, scripted") << Target::Ftp;
    QTest::newRow("FTP Optimized, scripted") << Target::FtpOptimized;
    QTest::newRow("FTPS explicit, scripted") << Target::FtpsExplicit;
}

// The server takes every file whole, and never ends a transfer: the first
// file meets the bound, then once more on a new connection, and the run
// ends there, failed, naming it, each try within its bound. No other file is
// sent to wait the bound again: each would meet the same. The rows, each
// with a server of its own, run at once (see runRowsOfTheBound()).
void TestSilentServer::transferWithoutEndCostsTwoBounds()
{
    if (!m_ranRowsOfTheBound)
        runRowsOfTheBound();
    QFETCH(Target, target);
    verifyOutcome(QStringLiteral("transfer/%1").arg(int(target)));
}

QString TestSilentServer::judgeTransfer(const TransferRow &row, qint64 endedAt) const
{
    const qint64 took = endedAt - row.firstStoreAt;
    const QStringList sent =
        row.server->commands().filter(QRegularExpression(QStringLiteral("^STOR ")));
    const QString error = row.publisher->lastError();
    const QString file =
        sent.isEmpty() ? QString() : PartFileNames::targetOfMarkedPart(sent.first().mid(5));
    if (row.firstStoreAt < 0)
        return QStringLiteral("no file was sent: ") + error;
    qInfo("%s: the run ended %lld ms after the first file's transfer began", qPrintable(file),
          took);
    if (sent.size() != 2)
        return QStringLiteral("sent %1 times, not twice").arg(sent.size());
    if (row.uploadsTakenAt.size() != 2)
        return QStringLiteral("the server took %1 uploads whole, not two")
            .arg(row.uploadsTakenAt.size());
    // Each try waits one bound for the transfer's end, as the server sees
    // it: from the file taken whole to the client leaving the connection,
    // and to the run's end. What comes between (a new connection, the
    // login, the file again) takes what the machine gives it.
    const auto [firstWait, lastWait] =
        waitsOfTwoTries(row.uploadsTakenAt, row.connectionsEndedAt, endedAt);
    if (firstWait < 0)
        return QStringLiteral("the first try's connection stayed open");
    qInfo("%s: the tries waited %lld and %lld ms for the transfer's end", qPrintable(file),
          firstWait, lastWait);
    if (qMax(firstWait, lastWait) > 1000 * Seconds + 1000)
        return QStringLiteral("the tries waited %1 and %2 ms for the transfer's end")
            .arg(firstWait)
            .arg(lastWait);
    if (row.publisher->status() != int(Publisher::Failed))
        return QStringLiteral("the run did not fail");
    if (!error.startsWith(QStringLiteral("127.0.0.1 stopped answering while sending "))
        || !error.contains(QStringLiteral("/") + file + "."))
        return error + QStringLiteral(" / ") + file;
    return QString();
}

// Over SFTP the server takes every file whole and never answers the
// replacing rename that puts it in its place: the first file meets the
// bound, then once more on a new connection, and the run ends there,
// failed, saying the server stopped answering while putting the file in
// its place, each try within its bound (each try makes two SSH sessions:
// the transfer's, the rename's). It runs with the rows of the same bound (see
// runRowsOfTheBound()).
void TestSilentServer::unansweredRenameCostsTwoBounds()
{
    if (!m_ranRowsOfTheBound)
        runRowsOfTheBound();
    verifyOutcome(QStringLiteral("rename"));
}

QString TestSilentServer::judgeRename(const RenameRow &row, qint64 endedAt,
                                      qint64 relayClockAtStart) const
{
    const Publisher &publisher = *row.publisher;
    // The part files sshd's renames that never came left.
    const QStringList parts = partFilesIn(remoteFolder(row.folder));
    const qint64 took = endedAt - row.firstPartAt;
    if (row.firstPartAt < 0 || took > 8000 * Seconds)
        return QStringLiteral("the run went on waiting for the server");
    qInfo("The rename's run ended %lld ms after the first file's transfer began", took);
    if (parts.size() != 2)
        return QStringLiteral("%1 part files, not 2: %2").arg(parts.size()).arg(parts.join(", "));
    // Each try waits one bound for the rename's answer: from the rename the
    // relay fell silent at to the client leaving that session, and to the
    // run's end. What comes between (the next try's two sessions, the file
    // again) takes what the machine gives it.
    QList<qint64> silentAt;
    QList<qint64> leftAt;
    for (const SshServer::SilenceNote &note : m_otherRelay.silenceNotes())
        (note.left ? leftAt : silentAt) << note.at - relayClockAtStart;
    if (silentAt.size() != 2)
        return QStringLiteral("the server fell silent at %1 renames, not two")
            .arg(silentAt.size());
    const auto [firstWait, lastWait] = waitsOfTwoTries(silentAt, leftAt, endedAt);
    if (firstWait < 0)
        return QStringLiteral("the first try's session stayed open");
    qInfo("The rename's tries waited %lld and %lld ms for its answer", firstWait, lastWait);
    if (qMax(firstWait, lastWait) > 1000 * Seconds + 1000)
        return QStringLiteral("the tries waited %1 and %2 ms for the rename's answer")
            .arg(firstWait)
            .arg(lastWait);
    if (publisher.status() != int(Publisher::Failed))
        return QStringLiteral("the run did not fail");
    const QString file = PartFileNames::targetOfMarkedPart(parts.constFirst());
    if (PartFileNames::targetOfMarkedPart(parts.constLast()) != file)
        return QStringLiteral("two files tried: ") + parts.join(", ");
    if (!publisher.lastError().startsWith(
            QStringLiteral("127.0.0.1 stopped answering while putting "))
        || !publisher.lastError().contains(QStringLiteral("/") + file + "."))
        return publisher.lastError() + QStringLiteral(" / ") + file;
    return QString();
}


QUILLORA_TEST_MAIN(TestSilentServer)
#include "tst_silentserver.moc"
