#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "support/concurrentoperations.h"
#include "support/englishtexts.h"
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
#include <QElapsedTimer>
#include <QHash>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

using Target = PublishSite::Target;

// How long the transports wait for a silent server, where the silence is
// to end the run.
constexpr int Seconds = 2;

const QString LargeName = QStringLiteral("media/gros fichier.bin");

// SFTP requests, as the protocol numbers them.
constexpr int SftpWrite = 6;

// Notes the longest time the interface's thread went without handling its
// events, from start() on.
class EventLoopWatch : public QObject
{
public:
    void start()
    {
        connect(&m_tick, &QTimer::timeout, this, [this] {
            m_longest = qMax(m_longest, m_sinceTick.restart());
        });
        m_tick.start(10);
        m_sinceTick.start();
    }
    qint64 longest()
    {
        m_longest = qMax(m_longest, m_sinceTick.elapsed());
        return m_longest;
    }

private:
    QTimer m_tick;
    QElapsedTimer m_sinceTick;
    qint64 m_longest = 0;
};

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
// the interface. (A silence at the run's end: tst_silentrunend.)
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

private:
    // The rows of every transport; the FTPS ones with ftpsServer as their server.
    static void addTargetRows(const char *ftpsServer);
    quint16 portOf(Target target) const;
    // The web space's folder as the target's transport names it: the SFTP
    // login starts in the account's root folder, the FTP servers' login
    // is confined to it.
    static QString remoteFolderOf(Target target);
    static QString largePath(Target target) { return remoteFolderOf(target) + LargeName; }
    // The run's record for a publication onto the test's real server of target.
    PublisherInformations onServer(const PublishSite &site, Target target) const;
    // The real server of target, suspended or resumed; false for the
    // scripted targets.
    bool suspend(Target target, bool suspended);
    QString remoteFolder() const { return m_account.rootPath() + "/site/"; }
    // Runs the rows of transferWithoutEndCostsTwoBounds() at once (see
    // ConcurrentOperations).
    void runTransfersWithoutEnd(const QList<Target> &targets);

    QTemporaryDir m_dir;
    // The rows of transferWithoutEndCostsTwoBounds(), and each one's
    // failure (empty where it passed), by its target.
    QList<Target> m_transferWithoutEndTargets;
    QHash<int, QString> m_transferWithoutEndOutcomes;
    QString m_previousFolder;
    TestAccount m_account;
    TestCertificates m_certificates;
    TrustedStore m_trusted;
    VsftpdServer m_explicitTls;
    VsftpdServer m_implicitTls;
    // Behind a relay that may fall silent at a request.
    SshServer m_ssh;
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
    QVERIFY2(m_explicitTls.start(m_account, VsftpdServer::Security::ExplicitTls, &m_certificates),
             qPrintable(m_explicitTls.errorString()));
    QVERIFY2(m_implicitTls.start(m_account, VsftpdServer::Security::ImplicitTls, &m_certificates),
             qPrintable(m_implicitTls.errorString()));
    m_ssh.setRelayed(true);
    QVERIFY2(m_ssh.start(m_account), qPrintable(m_ssh.errorString()));
    m_keptAlive.setRelayed(true);
    m_keptAlive.setClientAliveInterval(1);
    QVERIFY2(m_keptAlive.start(m_account), qPrintable(m_keptAlive.errorString()));
    QFile known(WebSpaceConnection::knownHostsFile("space"));
    QVERIFY(known.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(known.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const QByteArray lines = m_ssh.knownHostsLine() + m_keptAlive.knownHostsLine();
    QCOMPARE(known.write(lines), qint64(lines.size()));
}

void TestSilentServer::cleanupTestCase()
{
    m_keptAlive.stop();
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

QString TestSilentServer::remoteFolderOf(Target target)
{
    return target == Target::Sftp ? QStringLiteral("site/") : QStringLiteral("/site/");
}

PublisherInformations TestSilentServer::onServer(const PublishSite &site, Target target) const
{
    return site.informations(target, QString(), portOf(target), m_account.name(),
                             m_account.password(), remoteFolderOf(target));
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

void TestSilentServer::uploadThatStallsEndsTheRun_data()
{
    addTargetRows("vsftpd");
}

void TestSilentServer::uploadThatStallsEndsTheRun()
{
    QFETCH(Target, target);
    const ServerSilenceSetting silence(Seconds);
    const EnglishTexts english;
    QVERIFY(english.isLoaded());
    const bool scripted = target == Target::Ftp || target == Target::FtpOptimized;
    PublishSite site;
    ScriptedFtpServer server;
    PublisherInformations info;
    if (scripted) {
        // Every upload is read as far as a megabyte.
        server.setUploadReadLimit(1 << 20);
        QVERIFY(server.listen());
        info = site.informations(target, QString(), server.port(), "user", "secret");
    } else {
        info = onServer(site, target);
        // The site as the web space holds it before.
        Publisher first(nullptr, &info);
        first.prepareRun();
        QVERIFY2(first.completeRun(), qPrintable(first.lastError()));
    }
    const QMap<QString, QByteArray> before = liveTreeOf(remoteFolder());

    auto *large = new TextFileResource(LargeName, QByteArray());
    large->sparseSize = 50 * 1024 * 1024;
    site.site.project.registerGlobalResource(large);
    QElapsedTimer clock;
    clock.start();
    std::atomic<qint64> silentAt{-1};
    std::atomic<qint64> largeSent{0};
    connect(&server, &ScriptedFtpServer::uploadReadingStopped, this, [&] {
        if (silentAt < 0)
            silentAt = clock.elapsed();
    });
    QStringList commandsBefore;
    Publisher publisher(nullptr, &info);
    // In the run's thread, at once: the server freezes with the upload under way.
    const QString largeFile = scripted ? QStringLiteral("/site/") + LargeName : largePath(target);
    connect(&publisher, &Publisher::bytesUploaded, [&](const QString &name, qint64 sent, qint64) {
        if (name != largeFile)
            return;
        largeSent = sent;
        if (!scripted && sent > (5 << 20) && silentAt < 0) {
            suspend(target, true);
            silentAt = clock.elapsed();
        }
    });
    QStringList log;
    connect(&publisher, &Publisher::consoleInformations,
            [&log](const QString &line) { log << line; });
    publisher.prepareRun();
    std::atomic<bool> done{false};
    bool result = true;
    std::thread worker([&] {
        result = publisher.completeRun();
        done = true;
    });
    const bool fellSilent = EventWait::until([&] { return silentAt >= 0; }, 60000);
    if (scripted)
        commandsBefore = server.commands();
    // A run that went on waiting is stopped, and fails the test. It meets
    // two silences: the file's, then that of its second try, on a new
    // connection.
    const bool ended = EventWait::until([&] { return done.load(); }, 8000 * Seconds + 500);
    const qint64 endedAt = clock.elapsed();
    if (!ended)
        publisher.abort();
    while (!done)
        QTest::qWait(50);
    worker.join();
    QVERIFY2(fellSilent, "the server never fell silent");
    QVERIFY2(ended, qPrintable(QStringLiteral("still running %1 ms after the silence")
                                   .arg(endedAt - silentAt)));
    qInfo("The run ended %lld ms after the server fell silent", endedAt - silentAt);
    QVERIFY(!result);
    QCOMPARE(publisher.status(), int(Publisher::Failed));
    // Tried once more on a new connection, which met the same: named as not
    // sent, with what waits for the next run. The FTP servers took nothing
    // more of the bytes on their way: the link stopped moving, as far as
    // the program can tell; the SFTP server, which answers every write,
    // stopped answering.
    const QString stopped =
        target == Target::Sftp
            ? QStringLiteral("127.0.0.1 stopped answering while sending %1: it said nothing for "
                             "%2 seconds. Once it answers again, publish again.")
            : QStringLiteral("The link to 127.0.0.1 stopped moving while sending %1: for %2 "
                             "seconds the server took nothing more of what was on its way. Check "
                             "the connection to the Internet, then publish again.");
    QVERIFY2(publisher.lastError().startsWith(
                 stopped.arg(largeFile).arg(Seconds)
                 + QStringLiteral(" Each file it happened to was tried once more, on a new "
                                  "connection, in vain. Not sent: %1.")
                       .arg(largeFile)),
             qPrintable(publisher.lastError()));
    QVERIFY(largeSent > 0);
    QVERIFY(log.contains(publisher.lastError()));

    if (scripted) {
        // The files beside the large one went where the server took them;
        // no page, which could name it, took the place of the one served.
        const QStringList after = server.commands().mid(commandsBefore.size());
        for (const QString &command : after)
            QVERIFY2(!QStringList({"RNTO index.html", "RNTO trelm_a.html", "RNTO trelm_b.html"})
                          .contains(command)
                         && !command.startsWith("RMD"),
                     qPrintable(command));
        QVERIFY2(publisher.lastError().contains(QStringLiteral("wait for the next publication")),
                 qPrintable(publisher.lastError()));
        return;
    }
    // The sessions that froze end once the server runs again, where a
    // server's own time-outs would end them: an upload under way holds its
    // file until then.
    suspend(target, false);
    m_account.endSessions();
    QCOMPARE(liveTreeOf(remoteFolder()), before);
    // The next run sends what is missing, from the live site on.
    Publisher next(nullptr, &info);
    next.prepareRun();
    QVERIFY2(next.completeRun(), qPrintable(next.lastError()));
    QCOMPARE(liveTreeOf(remoteFolder()), publishedTreeOf(site.output(), next));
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
    // for signs of life every second meanwhile (it first asks within two
    // seconds of the client's last bytes): within the bound, it asks
    // several times.
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("trickle");
    QTest::addColumn<bool>("keptAlive");
    QTest::newRow("SFTP, sshd's keep-alives, its SFTP server frozen") << 4 << 0 << true;
    QTest::newRow("SFTP, answers trickled") << 4 << 3000 << false;
}

// In the middle of the large file the SFTP server stops taking its bytes,
// while the connection goes on carrying what completes nothing: sshd's
// keep-alives, or the server's answers a byte at a time. The run gives the
// file up within twice the bound, tries it once more on a new connection,
// which meets the same, gives it up as soon, and ends failed, naming it.
void TestSilentServer::sendingWithoutProgressEndsTheRun()
{
    QFETCH(int, seconds);
    QFETCH(int, trickle);
    QFETCH(bool, keptAlive);
    const ServerSilenceSetting silence(seconds);
    SshServer &ssh = keptAlive ? m_keptAlive : m_ssh;
    PublishSite site;
    auto *large = new TextFileResource(LargeName, QByteArray());
    large->sparseSize = 50 * 1024 * 1024;
    site.site.project.registerGlobalResource(large);
    PublisherInformations info =
        site.informations(Target::Sftp, QString(), ssh.port(), m_account.name(),
                          m_account.password(), remoteFolderOf(Target::Sftp));
    // Each session that has sent 5 MB of files meets it.
    const qint64 writtenBefore = 5 << 20;
    QVERIFY(ssh.setSilentRequest(SftpWrite, writtenBefore, trickle));

    Publisher publisher(nullptr, &info);
    publisher.prepareRun();
    QElapsedTimer clock;
    clock.start();
    // When each session met it, and when the run ended: each time the
    // transport has twice the bound to give up.
    QList<qint64> metAt;
    const qint64 allowed = 2000 * seconds;
    qint64 endedAt = 0;
    bool inTime = false;
    {
        BackgroundRun run(publisher);
        inTime = EventWait::until([&] { return run.isDone() || ssh.isSilentRequestMet(); }, 60000);
        while (inTime && !run.isDone()) {
            metAt << clock.elapsed();
            QVERIFY(ssh.setSilentRequest(SftpWrite, writtenBefore, trickle));
            inTime = EventWait::until([&] { return run.isDone() || ssh.isSilentRequestMet(); },
                                     int(allowed + 1000));
            if (inTime && !run.isDone() && clock.elapsed() - metAt.constLast() > allowed)
                inTime = false;
        }
        endedAt = clock.elapsed();
    }
    QVERIFY2(!metAt.isEmpty(), "the server never stopped taking the file");
    QVERIFY2(inTime, qPrintable(QStringLiteral("still running %1 ms after the server stopped "
                                               "taking the file")
                                    .arg(endedAt - metAt.constLast())));
    for (int i = 0; i < metAt.size(); ++i) {
        const qint64 next = i + 1 < metAt.size() ? metAt.at(i + 1) : endedAt;
        qInfo("Given up %lld ms after the server stopped taking the file", next - metAt.at(i));
        QVERIFY2(next - metAt.at(i) <= allowed, qPrintable(QString::number(next - metAt.at(i))));
    }
    QCOMPARE(publisher.status(), int(Publisher::Failed));
    QVERIFY2(publisher.lastError().contains(largePath(Target::Sftp)),
             qPrintable(publisher.lastError()));
}

void TestSilentServer::transferWithoutEndCostsTwoBounds_data()
{
    QTest::addColumn<Target>("target");
    m_transferWithoutEndTargets = {Target::Ftp, Target::FtpOptimized, Target::FtpsExplicit};
    for (const Target target : qAsConst(m_transferWithoutEndTargets))
        QTest::addRow("%s, scripted", target == Target::Ftp            ? "FTP"
                                      : target == Target::FtpOptimized ? "FTP Optimized"
                                                                       : "FTPS explicit")
            << target;
    m_transferWithoutEndOutcomes.clear();
}

// The server takes every file whole, and never ends a transfer: the first
// file meets the bound, then once more on a new connection, and the run
// ends there, failed, naming it, within the two bounds. No other file is
// sent to wait the bound again: each would meet the same. The rows, each
// with a server of its own, run at once as the first of them runs.
void TestSilentServer::transferWithoutEndCostsTwoBounds()
{
    if (m_transferWithoutEndOutcomes.isEmpty())
        runTransfersWithoutEnd(m_transferWithoutEndTargets);
    QFETCH(Target, target);
    QVERIFY2(m_transferWithoutEndOutcomes.contains(int(target)), "the row was not run");
    const QString failure = m_transferWithoutEndOutcomes.value(int(target));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestSilentServer::runTransfersWithoutEnd(const QList<Target> &targets)
{
    const ServerSilenceSetting silence(Seconds);
    const EnglishTexts english;
    struct Row
    {
        Target target = Target::Ftp;
        std::unique_ptr<PublishSite> site;
        std::unique_ptr<ScriptedFtpServer> server;
        PublisherInformations info;
        std::unique_ptr<Publisher> publisher;
        // When the first file's transfer began and the run ended, from the
        // rows' start on.
        qint64 firstStoreAt = -1;
        qint64 endedAt = -1;
        int index = -1;
    };
    std::vector<std::unique_ptr<Row>> rows;
    ConcurrentOperations operations;
    const auto stores = [](const ScriptedFtpServer &server) {
        return server.commands().filter(QRegularExpression(QStringLiteral("^STOR "))).size();
    };
    for (const Target target : targets) {
        rows.push_back(std::make_unique<Row>());
        Row &row = *rows.back();
        row.target = target;
        row.site = std::make_unique<PublishSite>();
        row.server = std::make_unique<ScriptedFtpServer>();
        row.server->setTls(target == Target::FtpsExplicit ? ScriptedFtpServer::Tls::Explicit
                                                          : ScriptedFtpServer::Tls::None,
                           &m_certificates);
        row.server->setAnswers("STOR", {ScriptedFtpServer::TransferWithoutEnd});
        if (!english.isLoaded() || !row.server->listen())
            continue;
        row.info = row.site->informations(target, QString(), row.server->port(), "user", "secret");
        row.publisher = std::make_unique<Publisher>(nullptr, &row.info);
        row.publisher->prepareRun();
        Publisher *publisher = row.publisher.get();
        row.index = operations.add(
            [publisher](const ConcurrentOperations::Clock &) { publisher->completeRun(); },
            [publisher] { publisher->abort(); });
    }
    // A run that went on waiting is stopped, and fails its row.
    operations.run(60000 + 8000 * Seconds, [&] {
        for (const std::unique_ptr<Row> &row : rows) {
            if (row->index >= 0 && row->firstStoreAt < 0 && stores(*row->server) > 0)
                row->firstStoreAt = operations.elapsed();
        }
    });
    for (const std::unique_ptr<Row> &each : rows) {
        const Row &row = *each;
        QString failure;
        if (row.index < 0) {
            failure = QStringLiteral("the row's server or texts could not be made");
        } else {
            const qint64 took = operations.endedAt(row.index) - row.firstStoreAt;
            qInfo("The run ended %lld ms after the first file's transfer began", took);
            const QStringList sent =
                row.server->commands().filter(QRegularExpression(QStringLiteral("^STOR ")));
            const QString error = row.publisher->lastError();
            const QString file =
                sent.isEmpty() ? QString() : PartFileNames::targetOfMarkedPart(sent.first().mid(5));
            if (row.firstStoreAt < 0)
                failure = QStringLiteral("no file was sent: ") + error;
            else if (sent.size() != 2)
                failure = QStringLiteral("sent %1 times, not twice").arg(sent.size());
            else if (took > 2000 * Seconds + 1000)
                failure = QStringLiteral("the run ended %1 ms after the first file's transfer "
                                         "began")
                              .arg(took);
            else if (row.publisher->status() != int(Publisher::Failed))
                failure = QStringLiteral("the run did not fail");
            else if (!error.startsWith(
                         QStringLiteral("127.0.0.1 stopped answering while sending "))
                     || !error.contains(QStringLiteral("/") + file + "."))
                failure = error + QStringLiteral(" / ") + file;
        }
        m_transferWithoutEndOutcomes.insert(int(row.target), failure);
    }
}

QUILLORA_TEST_MAIN(TestSilentServer)
#include "tst_silentserver.moc"
