#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "support/scriptedftpserver.h"
#include "support/sshserver.h"
#include "support/testaccount.h"
#include "support/testprogram.h"

#include "model/settings/usersettings.h"
#include "publishing/publisher/publisher.h"
#include "publishing/publisher/webspaceconnection.h"
#include "publishing/vfs/serversilence.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QString lastName(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

// A server that renames onto free names only has the old file step aside
// while the new one takes its place. The owner stops the run at that very
// moment, as the old file goes aside: the new one must still take the
// target's name, or the live site lacks the file until the next run.
class TestStopWhilePlacing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void stopAsTheOldFileStepsAside_data();
    void stopAsTheOldFileStepsAside();
    void stopAsTheOldFileStepsAsideOverSftp();

private:
    QTemporaryDir m_dir;
    QString m_previousFolder;
    TestAccount m_account;
};

void TestStopWhilePlacing::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_previousFolder =
        enterPublishingInstallation(m_dir.path(), QFINDTESTDATA("../data/publisher.xml"));
    QVERIFY(!m_previousFolder.isNull());
    QVERIFY(QDir().mkpath(UserSettings::folderPath("space")));
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
}

void TestStopWhilePlacing::cleanupTestCase()
{
    m_account.endSessions();
    m_account.remove();
    if (!m_previousFolder.isNull())
        QDir::setCurrent(m_previousFolder);
}

void TestStopWhilePlacing::stopAsTheOldFileStepsAside_data()
{
    QTest::addColumn<PublishSite::Target>("target");
    // Whether the server answers the old file's rename; silent, it holds
    // the stop no longer than a moment.
    QTest::addColumn<bool>("answered");
    // The milliseconds the server takes to answer each command of a rename,
    // as one far away.
    QTest::addColumn<int>("renameDelay");
    QTest::newRow("FTP") << PublishSite::Target::Ftp << true << 0;
    QTest::newRow("FTP Optimized") << PublishSite::Target::FtpOptimized << true << 0;
    QTest::newRow("FTP, far away") << PublishSite::Target::Ftp << true << 150;
    QTest::newRow("FTP Optimized, far away") << PublishSite::Target::FtpOptimized << true << 150;
    // Each step of the renames takes longer than a moment, and the server
    // answers every one.
    QTest::newRow("FTP, slow") << PublishSite::Target::Ftp << true << 700;
    QTest::newRow("FTP Optimized, slow") << PublishSite::Target::FtpOptimized << true << 700;
    QTest::newRow("FTP, silent") << PublishSite::Target::Ftp << false << 0;
    QTest::newRow("FTP Optimized, silent") << PublishSite::Target::FtpOptimized << false << 0;
}

void TestStopWhilePlacing::stopAsTheOldFileStepsAside()
{
    QFETCH(PublishSite::Target, target);
    QFETCH(bool, answered);
    QFETCH(int, renameDelay);

    PublishSite site;
    ScriptedFtpServer server;
    QVERIFY(server.listen());
    PublisherInformations info =
        site.informations(target, QString(), server.port(), QStringLiteral("user"),
                          QStringLiteral("secret"));
    auto publisher = std::make_unique<Publisher>(nullptr, &info);
    Publisher &run = *publisher;

    // The first file put in place is refused its target's name, which a
    // file holds; once the old file stepped aside, the name is free.
    enum class Step { Sending, Refused, SteppingAside, Stopped };
    Step step = Step::Sending;
    QString placed;
    QStringList afterTheStop;
    QElapsedTimer stopClock;
    connect(&server, &ScriptedFtpServer::commandReceived, this, [&](const QString &line) {
        const QString verb = line.section(QLatin1Char(' '), 0, 0);
        const QByteArray argument = line.section(QLatin1Char(' '), 1).toUtf8();
        const QString name = lastName(QString::fromUtf8(argument));
        switch (step) {
        case Step::Sending:
            if (verb == QLatin1String("RNTO")) {
                placed = name;
                server.setAnswers("RNTO", argument,
                                  {"553 Rename failed: the file exists.", "250 OK."});
                step = Step::Refused;
            }
            return;
        case Step::Refused:
            // Not a folder, and a file of some size.
            if (name == placed && verb == QLatin1String("CWD"))
                server.setAnswers("CWD", argument, {"550 Not a directory."});
            else if (name == placed && verb == QLatin1String("SIZE"))
                server.setAnswers("SIZE", argument, {"213 5"});
            else if (name == placed && verb == QLatin1String("RNFR"))
                step = Step::SteppingAside;
            return;
        case Step::SteppingAside:
            if (verb == QLatin1String("RNTO")) {
                server.setAnswerDelay("RNFR", renameDelay);
                server.setAnswerDelay("RNTO", renameDelay);
                if (!answered)
                    server.setAnswers("RNTO", argument, {ScriptedFtpServer::Silence});
                stopClock.start();
                run.abort();
                step = Step::Stopped;
            }
            return;
        case Step::Stopped:
            afterTheStop << line;
            return;
        }
    });
    const QSignalSpy ended(&server, &ScriptedFtpServer::controlConnectionEnded);
    // What the run records of each file: one told sent is known to hold the
    // new version, one told unsent is sent again by the next run.
    QStringList toldSent;
    connect(&run, &Publisher::transfertFinished, this,
            [&](const QString &path, bool succeeded) {
                if (succeeded)
                    toldSent << lastName(path);
            },
            Qt::DirectConnection);
    run.prepareRun();
    {
        BackgroundRun background(run);
        QVERIFY2(background.waitForEnd(60000), "the run never ended");
    }
    // Never the silence's bound, which the server could hold it for.
    QVERIFY2(stopClock.elapsed() < ServerSilence::Seconds * 1000 / 2,
             qPrintable(QString::number(stopClock.elapsed())));
    QVERIFY2(step == Step::Stopped, qPrintable(server.commands().join(QLatin1Char(','))));
    QCOMPARE(run.status(), int(Publisher::Aborted));
    if (!answered)
        return;
    // The run's dialog goes once the run ended, and the transport with it:
    // the new file took the target's name by then, once, with nothing sent
    // after it.
    publisher.reset();
    QTRY_VERIFY_WITH_TIMEOUT(ended.count() == server.connectionCount(), 20000);
    const QRegularExpression intoPlace(QStringLiteral("^RNTO (.*/)?")
                                       + QRegularExpression::escape(placed) + '$');
    QVERIFY2(afterTheStop.filter(intoPlace).size() == 1,
             qPrintable(server.commands().join(QLatin1Char(','))));
    QVERIFY2(afterTheStop.filter(QRegularExpression(QStringLiteral("^STOR "))).isEmpty(),
             qPrintable(server.commands().join(QLatin1Char(','))));
    // The file in place is the run's: the next run neither sends it again
    // nor takes the server's copy for the old one.
    QVERIFY2(toldSent.contains(placed), qPrintable(toldSent.join(QLatin1Char(','))));
}

// OpenSSH without its replacing rename, behind a relay that trickles the
// renames of the second publication, the first of which steps an old file
// aside: the stop asked then comes once the new file took its name, and
// the run knows the file sent.
void TestStopWhilePlacing::stopAsTheOldFileStepsAsideOverSftp()
{
    // The SFTP request of a rename, as the protocol numbers it.
    constexpr int SftpRename = 18;
    SshServer ssh;
    ssh.setRelayed(true);
    QVERIFY2(ssh.start(m_account, SshServer::Confinement::NotConfined, {"posix-rename"}),
             qPrintable(ssh.errorString()));
    QVERIFY(ssh.recordHostKey(WebSpaceConnection::knownHostsFile("space")));
    QVERIFY(!m_account.makeFolder(QStringLiteral("site")).isEmpty());
    const QString deep = m_account.rootPath() + QStringLiteral("/site/x/y/deep.html");

    PublishSite site;
    PublisherInformations info =
        site.informations(PublishSite::Target::Sftp, QString(), ssh.port(), m_account.name(),
                          m_account.password(), QStringLiteral("site/"));
    {
        Publisher first(nullptr, &info);
        first.prepareRun();
        BackgroundRun background(first);
        QVERIFY2(background.waitForEnd(120000), "the first run never ended");
        QVERIFY2(first.status() == Publisher::Published, qPrintable(first.lastError()));
    }
    m_account.endSessions();

    // Every file the second run sends replaces one: each steps aside.
    site.deepFile->edit("new deep page");
    QVERIFY(ssh.setSilentRequest(SftpRename, 0, 2));
    Publisher run(nullptr, &info);
    QStringList toldSent;
    connect(&run, &Publisher::transfertFinished, this,
            [&](const QString &path, bool succeeded) {
                if (succeeded)
                    toldSent << lastName(path);
            },
            Qt::DirectConnection);
    run.prepareRun();
    {
        BackgroundRun background(run);
        QTRY_VERIFY_WITH_TIMEOUT(ssh.isSilentRequestMet() || background.isDone(), 60000);
        run.abort();
        QVERIFY2(background.waitForEnd(60000), "the run never ended");
    }
    QVERIFY(ssh.setSilentRequest(0));
    m_account.endSessions();
    QCOMPARE(run.status(), int(Publisher::Aborted));
    QFile placed(deep);
    QVERIFY2(placed.open(QIODevice::ReadOnly), qPrintable(deep));
    QCOMPARE(placed.readAll(), QByteArray("new deep page"));
    QVERIFY2(toldSent.contains(QStringLiteral("deep.html")),
             qPrintable(toldSent.join(QLatin1Char(','))));
}

QUILLORA_TEST_MAIN(TestStopWhilePlacing)
#include "tst_stopwhileplacing.moc"
