#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "support/heldsystemcalls.h"
#include "support/scriptedftpserver.h"
#include "support/testprogram.h"

#include "model/settings/usersettings.h"
#include "publishing/publisher/publisher.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <future>
#include <thread>

#include <sys/syscall.h>

namespace {

std::vector<int> renames()
{
    return {
#ifdef SYS_rename
        SYS_rename,
#endif
#ifdef SYS_renameat2
        SYS_renameat2,
#endif
        SYS_renameat};
}

} // namespace

// The owner stops a run once it has made its plan, before a file is sent:
// the run ends there, having sent nothing and asked nothing more of the
// server, whatever the link (a slow one would hold the first file's
// transfer, and the dialog with it, for minutes). Into a folder and over
// FTP Optimized, with files to send, and with nothing to send but the
// published files to look at.
class TestStopBeforeTransfers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void stopAsThePlanIsWritten_data();
    void stopAsThePlanIsWritten();
    void stopWithNothingToSend();

private:
    QTemporaryDir m_dir;
    QString m_previousFolder;
};

void TestStopBeforeTransfers::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_previousFolder =
        enterPublishingInstallation(m_dir.path(), QFINDTESTDATA("../data/publisher.xml"));
    QVERIFY(!m_previousFolder.isNull());
    QVERIFY(QDir().mkpath(UserSettings::folderPath("space")));
}

void TestStopBeforeTransfers::cleanupTestCase()
{
    if (!m_previousFolder.isNull())
        QDir::setCurrent(m_previousFolder);
}

void TestStopBeforeTransfers::stopAsThePlanIsWritten_data()
{
    QTest::addColumn<PublishSite::Target>("target");
    QTest::newRow("folder") << PublishSite::Target::Folder;
    QTest::newRow("FTP Optimized") << PublishSite::Target::FtpOptimized;
}

// The stop comes as the run writes down what it is about to send (the
// record of the web space the next run reads), the run's last step before
// its transfers.
void TestStopBeforeTransfers::stopAsThePlanIsWritten()
{
    QFETCH(PublishSite::Target, target);

    PublishSite site;
    ScriptedFtpServer server;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const bool overFtp = target != PublishSite::Target::Folder;
    if (overFtp)
        QVERIFY(server.listen());
    PublisherInformations info = site.informations(
        target, overFtp ? QString() : folder.path(), overFtp ? server.port() : 0,
        QStringLiteral("user"), QStringLiteral("secret"));
    Publisher run(nullptr, &info);
    // The run's own thread holds its renames from its preparing on; the
    // one the stop comes at is the first once the plan weighs what it sends.
    HeldSystemCalls held;
    std::promise<bool> holding;
    std::future<bool> holds = holding.get_future();
    std::atomic<bool> armed{false};
    connect(&run, &Publisher::stateChanged, &run,
            [&](int state) {
                if (state == Publisher::Preparing && !armed.exchange(true))
                    holding.set_value(held.holdThisThread(renames()));
            },
            Qt::DirectConnection);
    std::atomic<bool> stopped{false};
    std::atomic<bool> ended{false};
    std::atomic<bool> filtered{false};
    std::thread letting([&] {
        filtered = holds.get();
        if (!filtered)
            return;
        held.letEachGoOn([&] { return ended.load(); }, [&](int) {
            if (run.bytesToSend() > 0 && !stopped.exchange(true))
                run.abort();
        });
    });
    // Held calls are let go on until the run has ended, whatever the test
    // found meanwhile.
    const auto stopLetting = qScopeGuard([&] {
        if (!armed.exchange(true))
            holding.set_value(false);
        ended = true;
        letting.join();
    });
    run.prepareRun();
    {
        BackgroundRun background(run);
        QVERIFY2(background.waitForEnd(60000), "the run never ended");
    }
    QVERIFY(armed.load());
    if (!stopped.load() && !filtered.load())
        QSKIP("The system sets no call filter here");
    QVERIFY(stopped.load());
    QCOMPARE(run.status(), int(Publisher::Aborted));
    if (overFtp) {
        QVERIFY2(server.commands().filter(QRegularExpression(QStringLiteral("^STOR "))).isEmpty(),
                 qPrintable(server.commands().join(QLatin1Char(','))));
        QCOMPARE(server.connectionCount(), 0);
    } else {
        const QStringList sent = treeOf(folder.path()).keys();
        QVERIFY2(sent.isEmpty(), qPrintable(sent.join(QLatin1Char(','))));
    }
}

// Published before, unchanged since: the run has nothing to send, and
// would look at the published files' modes. The stop comes as it starts
// preparing: no connection is made.
void TestStopBeforeTransfers::stopWithNothingToSend()
{
    PublishSite site;
    ScriptedFtpServer server;
    server.setListsWhatItKeeps(true);
    QVERIFY(server.listen());
    PublisherInformations info =
        site.informations(PublishSite::Target::FtpOptimized, QString(), server.port(),
                          QStringLiteral("user"), QStringLiteral("secret"));
    {
        Publisher first(nullptr, &info);
        first.prepareRun();
        BackgroundRun background(first);
        QVERIFY2(background.waitForEnd(60000), "the first run never ended");
        QVERIFY2(first.status() == Publisher::Published, qPrintable(first.lastError()));
    }
    const int connections = server.connectionCount();
    Publisher run(nullptr, &info);
    connect(&run, &Publisher::stateChanged, &run,
            [&run](int state) {
                if (state == Publisher::Preparing)
                    run.abort();
            },
            Qt::DirectConnection);
    run.prepareRun();
    {
        BackgroundRun background(run);
        QVERIFY2(background.waitForEnd(60000), "the run never ended");
    }
    QCOMPARE(run.status(), int(Publisher::Aborted));
    QCOMPARE(server.connectionCount(), connections);
}

QUILLORA_TEST_MAIN(TestStopBeforeTransfers)
#include "tst_stopbeforetransfers.moc"
