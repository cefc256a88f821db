#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "support/scriptedftpserver.h"
#include "support/testprogram.h"

#include "model/settings/usersettings.h"
#include "publishing/publisher/publisher.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

namespace {

QString placedName(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

// A server that renames onto free names only has the old file step aside
// while the new one takes its place. The connection is lost right then, the
// old file aside and the new one not yet in place, and every new connection
// the run makes is lost in its turn before the new file is placed: the run
// ends failed, but the file's name must hold the old file or the new one,
// or the live site lacks the page until the next run.
class TestLostWhilePlacing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void everyNewConnectionLost_data();
    void everyNewConnectionLost();
    void putBackLostTillTheNextFile_data();
    void putBackLostTillTheNextFile();
    void stopAsTheOldFileGoesBack_data();
    void stopAsTheOldFileGoesBack();
    void onlyFileLostAsideTillTheEnd_data();
    void onlyFileLostAsideTillTheEnd();

private:
    QTemporaryDir m_dir;
    QString m_previousFolder;
};

void TestLostWhilePlacing::initTestCase()
{
    // The pause before a new connection, as short as it may be.
    qputenv("QUILLORA_FTP_RETRY_MILLISECONDS", "0");
    QVERIFY(m_dir.isValid());
    m_previousFolder =
        enterPublishingInstallation(m_dir.path(), QFINDTESTDATA("../data/publisher.xml"));
    QVERIFY(!m_previousFolder.isNull());
    QVERIFY(QDir().mkpath(UserSettings::folderPath("space")));
}

void TestLostWhilePlacing::cleanupTestCase()
{
    if (!m_previousFolder.isNull())
        QDir::setCurrent(m_previousFolder);
    qunsetenv("QUILLORA_FTP_RETRY_MILLISECONDS");
}

void TestLostWhilePlacing::everyNewConnectionLost_data()
{
    QTest::addColumn<PublishSite::Target>("target");
    QTest::newRow("FTP") << PublishSite::Target::Ftp;
    QTest::newRow("FTP Optimized") << PublishSite::Target::FtpOptimized;
}

void TestLostWhilePlacing::everyNewConnectionLost()
{
    QFETCH(PublishSite::Target, target);

    PublishSite site;
    ScriptedFtpServer server;
    QVERIFY(server.listen());
    PublisherInformations info =
        site.informations(target, QString(), server.port(), QStringLiteral("user"),
                          QStringLiteral("secret"));
    Publisher run(nullptr, &info);

    // The first file put in place is refused its target's name, which a
    // file holds; the server renames onto free names only. What the name
    // holds follows the renames the server took.
    enum class Step { Sending, Refused, SteppingAside, Aside, Lost };
    Step step = Step::Sending;
    QString placed;
    QString aside;
    bool held = true;
    QString renamedFrom;
    // What a look at the target's size names, answered as the name holds.
    QByteArray sizeLook;
    const auto hold = [&](bool holds) {
        held = holds;
        if (!sizeLook.isEmpty())
            server.setAnswers("SIZE", sizeLook, {holds ? "213 5" : "550 No such file."});
    };
    connect(&server, &ScriptedFtpServer::commandReceived, this, [&](const QString &line) {
        const QString verb = line.section(QLatin1Char(' '), 0, 0);
        const QByteArray argument = line.section(QLatin1Char(' '), 1).toUtf8();
        const QString name = placedName(QString::fromUtf8(argument));
        if (verb == QLatin1String("RNFR"))
            renamedFrom = name;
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
                sizeLook = argument;
            else if (name == placed && verb == QLatin1String("RNFR"))
                step = Step::SteppingAside;
            if (!sizeLook.isEmpty())
                hold(true);
            return;
        case Step::SteppingAside:
            if (verb == QLatin1String("RNTO")) {
                aside = name;
                hold(false);
                step = Step::Aside;
            }
            return;
        case Step::Aside:
            // The new file's rename into place: the connection goes, and
            // every later upload loses its own.
            if (verb == QLatin1String("RNFR")) {
                server.setAnswers("RNFR", argument, {ScriptedFtpServer::Close});
                server.setAnswers("STOR", {ScriptedFtpServer::Close});
                step = Step::Lost;
            }
            return;
        case Step::Lost:
            if (verb == QLatin1String("RNTO") && name == placed
                && (renamedFrom == aside || renamedFrom.contains(placed)))
                hold(true);
            else if (verb == QLatin1String("RNFR") && name == placed)
                hold(false);
            return;
        }
    });
    run.prepareRun();
    {
        BackgroundRun background(run);
        QVERIFY2(background.waitForEnd(120000), "the run never ended");
    }
    QVERIFY2(step == Step::Lost, qPrintable(server.commands().join(QLatin1Char(','))));
    QVERIFY2(run.status() == Publisher::Failed,
             qPrintable(QString::number(run.status()) + QLatin1Char(' ') + run.lastError()));
    QVERIFY2(held, qPrintable(server.commands().join(QLatin1Char(','))));
}

void TestLostWhilePlacing::putBackLostTillTheNextFile_data()
{
    everyNewConnectionLost_data();
}

// The same loss as the old file stands aside; then the connection is lost
// each time the old file is renamed back, for as long as the run is on that
// file. The link holds again for the files that follow, which go through:
// the old file left aside must be back at its name (or the new one in its
// place) by the run's end, whichever upload or step puts it back.
void TestLostWhilePlacing::putBackLostTillTheNextFile()
{
    QFETCH(PublishSite::Target, target);

    PublishSite site;
    ScriptedFtpServer server;
    QVERIFY(server.listen());
    PublisherInformations info =
        site.informations(target, QString(), server.port(), QStringLiteral("user"),
                          QStringLiteral("secret"));
    Publisher run(nullptr, &info);

    enum class Step { Sending, Refused, SteppingAside, Aside, Lost };
    Step step = Step::Sending;
    QString placed;
    QString aside;
    bool held = true;
    QString renamedFrom;
    QByteArray sizeLook;
    QByteArray asideArgument;
    int putBacksLost = 0;
    // The file the run is on, from the sending thread.
    QMutex onMutex;
    QString onFile;
    QStringList sentAfter;
    connect(&run, &Publisher::transfertStarted, this,
            [&](const QString &path) {
                const QMutexLocker locker(&onMutex);
                onFile = placedName(path);
            },
            Qt::DirectConnection);
    connect(&run, &Publisher::transfertFinished, this,
            [&](const QString &path, bool succeeded) {
                const QMutexLocker locker(&onMutex);
                if (succeeded && !placed.isEmpty() && placedName(path) != placed)
                    sentAfter << placedName(path);
            },
            Qt::DirectConnection);
    const auto onThePlacedFile = [&] {
        const QMutexLocker locker(&onMutex);
        return onFile == placed;
    };
    const auto hold = [&](bool holds) {
        held = holds;
        if (!sizeLook.isEmpty())
            server.setAnswers("SIZE", sizeLook, {holds ? "213 5" : "550 No such file."});
    };
    connect(&server, &ScriptedFtpServer::commandReceived, this, [&](const QString &line) {
        const QString verb = line.section(QLatin1Char(' '), 0, 0);
        const QByteArray argument = line.section(QLatin1Char(' '), 1).toUtf8();
        const QString name = placedName(QString::fromUtf8(argument));
        if (verb == QLatin1String("RNFR"))
            renamedFrom = name;
        switch (step) {
        case Step::Sending:
            if (verb == QLatin1String("RNTO")) {
                const QMutexLocker locker(&onMutex);
                placed = name;
                server.setAnswers("RNTO", argument,
                                  {"553 Rename failed: the file exists.", "250 OK."});
                step = Step::Refused;
            }
            return;
        case Step::Refused:
            if (name == placed && verb == QLatin1String("CWD"))
                server.setAnswers("CWD", argument, {"550 Not a directory."});
            else if (name == placed && verb == QLatin1String("SIZE"))
                sizeLook = argument;
            else if (name == placed && verb == QLatin1String("RNFR"))
                step = Step::SteppingAside;
            if (!sizeLook.isEmpty())
                hold(true);
            return;
        case Step::SteppingAside:
            if (verb == QLatin1String("RNTO")) {
                aside = name;
                hold(false);
                step = Step::Aside;
            }
            return;
        case Step::Aside:
            // The new file's rename into place: the connection goes.
            if (verb == QLatin1String("RNFR")) {
                server.setAnswers("RNFR", argument, {ScriptedFtpServer::Close});
                step = Step::Lost;
            }
            return;
        case Step::Lost:
            // The old file's rename back is lost while the run is on its
            // file, and taken once it is on another.
            if (verb == QLatin1String("RNFR") && name == aside) {
                asideArgument = argument;
                if (onThePlacedFile()) {
                    ++putBacksLost;
                    server.setAnswers("RNFR", argument, {ScriptedFtpServer::Close});
                } else {
                    server.setAnswers("RNFR", argument, {"350 Ready for the new name."});
                }
            }
            if (verb == QLatin1String("RNTO") && name == placed
                && (renamedFrom == aside || renamedFrom.contains(placed)))
                hold(true);
            else if (verb == QLatin1String("RNFR") && name == placed)
                hold(false);
            return;
        }
    });
    run.prepareRun();
    {
        BackgroundRun background(run);
        QVERIFY2(background.waitForEnd(120000), "the run never ended");
    }
    QVERIFY2(step == Step::Lost, qPrintable(server.commands().join(QLatin1Char(','))));
    QVERIFY2(putBacksLost > 0, qPrintable(server.commands().join(QLatin1Char(','))));
    // The link held again: files after the lost one went through.
    QVERIFY2(!sentAfter.isEmpty(), qPrintable(server.commands().join(QLatin1Char(','))));
    QVERIFY2(held, qPrintable(placed + QLatin1String(" is empty at the end; sent after it: ")
                              + sentAfter.join(QLatin1Char(',')) + QLatin1String("; ")
                              + server.commands().join(QLatin1Char(','))));
}

void TestLostWhilePlacing::stopAsTheOldFileGoesBack_data()
{
    QTest::addColumn<PublishSite::Target>("target");
    // The stop comes as the new connection logs in, before the rename back.
    QTest::addColumn<bool>("atTheLogin");
    QTest::newRow("FTP") << PublishSite::Target::Ftp << false;
    QTest::newRow("FTP Optimized") << PublishSite::Target::FtpOptimized << false;
    QTest::newRow("FTP, at the login") << PublishSite::Target::Ftp << true;
    QTest::newRow("FTP Optimized, at the login") << PublishSite::Target::FtpOptimized << true;
}

// The same loss as the old file stands aside; the new connection renames the
// old file back, on a server slow to answer, and the user stops the run
// right then, or as the new connection logs in: the stop must not leave the
// name empty, as it does not while the old file steps aside.
void TestLostWhilePlacing::stopAsTheOldFileGoesBack()
{
    QFETCH(PublishSite::Target, target);
    QFETCH(bool, atTheLogin);

    PublishSite site;
    ScriptedFtpServer server;
    QVERIFY(server.listen());
    PublisherInformations info =
        site.informations(target, QString(), server.port(), QStringLiteral("user"),
                          QStringLiteral("secret"));
    Publisher run(nullptr, &info);

    enum class Step { Sending, Refused, SteppingAside, Aside, Lost, Stopped };
    Step step = Step::Sending;
    QString placed;
    QString aside;
    bool held = true;
    QString renamedFrom;
    QByteArray sizeLook;
    const auto hold = [&](bool holds) {
        held = holds;
        if (!sizeLook.isEmpty())
            server.setAnswers("SIZE", sizeLook, {holds ? "213 5" : "550 No such file."});
    };
    connect(&server, &ScriptedFtpServer::commandReceived, this, [&](const QString &line) {
        const QString verb = line.section(QLatin1Char(' '), 0, 0);
        const QByteArray argument = line.section(QLatin1Char(' '), 1).toUtf8();
        const QString name = placedName(QString::fromUtf8(argument));
        if (verb == QLatin1String("RNFR"))
            renamedFrom = name;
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
            if (name == placed && verb == QLatin1String("CWD"))
                server.setAnswers("CWD", argument, {"550 Not a directory."});
            else if (name == placed && verb == QLatin1String("SIZE"))
                sizeLook = argument;
            else if (name == placed && verb == QLatin1String("RNFR"))
                step = Step::SteppingAside;
            if (!sizeLook.isEmpty())
                hold(true);
            return;
        case Step::SteppingAside:
            if (verb == QLatin1String("RNTO")) {
                aside = name;
                hold(false);
                step = Step::Aside;
            }
            return;
        case Step::Aside:
            // The new file's rename into place: the connection goes, and
            // the server is slow to answer renames from then on.
            if (verb == QLatin1String("RNFR")) {
                server.setAnswers("RNFR", argument, {ScriptedFtpServer::Close});
                server.setAnswerDelay("RNFR", 2000);
                step = Step::Lost;
            }
            return;
        case Step::Lost:
        case Step::Stopped:
            if (step == Step::Lost
                && (atTheLogin ? verb == QLatin1String("USER")
                               : verb == QLatin1String("RNFR") && name == aside)) {
                step = Step::Stopped;
                run.abort();
            }
            if (verb == QLatin1String("RNTO") && name == placed
                && (renamedFrom == aside || renamedFrom.contains(placed)))
                hold(true);
            else if (verb == QLatin1String("RNFR") && name == placed)
                hold(false);
            return;
        }
    });
    run.prepareRun();
    {
        BackgroundRun background(run);
        QVERIFY2(background.waitForEnd(120000), "the run never ended");
    }
    QVERIFY2(step == Step::Stopped, qPrintable(server.commands().join(QLatin1Char(','))));
    QCOMPARE(run.status(), int(Publisher::Aborted));
    QVERIFY2(held, qPrintable(placed + QLatin1String(" is empty at the end: ")
                              + server.commands().join(QLatin1Char(','))));
}

void TestLostWhilePlacing::onlyFileLostAsideTillTheEnd_data()
{
    QTest::addColumn<PublishSite::Target>("target");
    // So many connections are lost at the file's renames or uploads, the
    // first as the old file stands aside, the next at its put back, and the
    // user stops the run as the last is told; the link holds from then on.
    // None: every one is lost, and nobody stops.
    QTest::addColumn<int>("lossesBeforeStop");
    QTest::newRow("FTP") << PublishSite::Target::Ftp << 0;
    QTest::newRow("FTP Optimized") << PublishSite::Target::FtpOptimized << 0;
    QTest::newRow("FTP, stopped as the first loss is told") << PublishSite::Target::Ftp << 1;
    QTest::newRow("FTP Optimized, stopped as the first loss is told")
        << PublishSite::Target::FtpOptimized << 1;
    QTest::newRow("FTP, stopped as a put back is lost") << PublishSite::Target::Ftp << 2;
    QTest::newRow("FTP Optimized, stopped as a put back is lost")
        << PublishSite::Target::FtpOptimized << 2;
    QTest::newRow("FTP, stopped as a new connection is lost") << PublishSite::Target::Ftp << 3;
    QTest::newRow("FTP Optimized, stopped as a new connection is lost")
        << PublishSite::Target::FtpOptimized << 3;
}

// A second publication sends one changed file, whose old version steps
// aside; the connection is lost then, and on every new connection while the
// run is on the file. The link holds again for the run's end, which lists
// the folders: no later upload comes to put the old file back, and the end
// must. A stop as a new connection's put back is lost leaves no end, and
// must not leave the name empty either, over a link that holds again.
void TestLostWhilePlacing::onlyFileLostAsideTillTheEnd()
{
    QFETCH(PublishSite::Target, target);
    QFETCH(int, lossesBeforeStop);
    const bool stops = lossesBeforeStop > 0;

    PublishSite site;
    ScriptedFtpServer server;
    server.setListsWhatItKeeps(true);
    QVERIFY(server.listen());
    PublisherInformations info =
        site.informations(target, QString(), server.port(), QStringLiteral("user"),
                          QStringLiteral("secret"));
    {
        Publisher first(nullptr, &info);
        first.prepareRun();
        BackgroundRun background(first);
        QVERIFY2(background.waitForEnd(120000), "the first run never ended");
        QVERIFY2(first.status() == Publisher::Published, qPrintable(first.lastError()));
    }
    site.deepFile->edit("new deep page");
    const QString placed = QStringLiteral("deep.html");

    Publisher run(nullptr, &info);
    // The pause before a further new connection is long: the stop comes
    // within it, and must end it.
    if (stops)
        qputenv("QUILLORA_FTP_RETRY_MILLISECONDS", "30000");
    const auto pauseAgain = qScopeGuard([] { qputenv("QUILLORA_FTP_RETRY_MILLISECONDS", "0"); });
    std::atomic<int> losses{0};
    std::atomic<bool> stopped{false};
    QElapsedTimer sinceTheStop;
    // The run tells of the loss after the put back's: the user stops then,
    // before the run goes on.
    connect(&run, &Publisher::consoleInformations, this,
            [&](const QString &) {
                if (stops && losses >= lossesBeforeStop && !stopped.exchange(true)) {
                    sinceTheStop.start();
                    run.abort();
                }
            },
            Qt::DirectConnection);
    enum class Step { Sending, Refused, SteppingAside, Aside, Lost };
    Step step = Step::Sending;
    QString aside;
    bool held = true;
    // The old file removed while it stood aside, the name empty: the
    // only copy of the page gone.
    bool onlyCopyRemoved = false;
    QString renamedFrom;
    QByteArray sizeLook;
    QMutex onMutex;
    QString onFile;
    QStringList sent;
    connect(&run, &Publisher::transfertStarted, this,
            [&](const QString &path) {
                // Only the run's first sending of the file meets the losses.
                const QMutexLocker locker(&onMutex);
                onFile = sent.contains(placedName(path)) ? QString() : placedName(path);
                sent << placedName(path);
            },
            Qt::DirectConnection);
    connect(&run, &Publisher::transfertFinished, this,
            [&](const QString &) {
                const QMutexLocker locker(&onMutex);
                onFile.clear();
            },
            Qt::DirectConnection);
    const auto onThePlacedFile = [&] {
        const QMutexLocker locker(&onMutex);
        return onFile == placed;
    };
    const auto hold = [&](bool holds) {
        held = holds;
        if (!sizeLook.isEmpty())
            server.setAnswers("SIZE", sizeLook, {holds ? "213 5" : "550 No such file."});
    };
    connect(&server, &ScriptedFtpServer::commandReceived, this, [&](const QString &line) {
        const QString verb = line.section(QLatin1Char(' '), 0, 0);
        const QByteArray argument = line.section(QLatin1Char(' '), 1).toUtf8();
        const QString name = placedName(QString::fromUtf8(argument));
        if (verb == QLatin1String("RNFR"))
            renamedFrom = name;
        switch (step) {
        case Step::Sending:
            if (verb == QLatin1String("RNTO") && name == placed) {
                server.setAnswers("RNTO", argument,
                                  {"553 Rename failed: the file exists.", "250 OK."});
                step = Step::Refused;
            }
            return;
        case Step::Refused:
            if (name == placed && verb == QLatin1String("CWD"))
                server.setAnswers("CWD", argument, {"550 Not a directory."});
            else if (name == placed && verb == QLatin1String("SIZE"))
                sizeLook = argument;
            else if (name == placed && verb == QLatin1String("RNFR"))
                step = Step::SteppingAside;
            if (!sizeLook.isEmpty())
                hold(true);
            return;
        case Step::SteppingAside:
            if (verb == QLatin1String("RNTO")) {
                aside = name;
                hold(false);
                step = Step::Aside;
            }
            return;
        case Step::Aside:
            if (verb == QLatin1String("RNFR")) {
                server.setAnswers("RNFR", argument, {ScriptedFtpServer::Close});
                ++losses;
                step = Step::Lost;
            }
            return;
        case Step::Lost:
            // While the run is on the file, each connection is lost at its
            // first rename or upload; not after.
            if ((verb == QLatin1String("RNFR") || verb == QLatin1String("STOR"))
                && onThePlacedFile() && (!stops || losses < lossesBeforeStop)) {
                ++losses;
                server.dropConnection();
            }
            if (verb == QLatin1String("DELE") && name == aside && !held)
                onlyCopyRemoved = true;
            if (verb == QLatin1String("RNTO") && name == placed
                && (renamedFrom == aside || renamedFrom.contains(placed)))
                hold(true);
            else if (verb == QLatin1String("RNFR") && name == placed)
                hold(false);
            return;
        }
    });
    run.prepareRun();
    {
        BackgroundRun background(run);
        QVERIFY2(background.waitForEnd(120000), "the run never ended");
    }
    QVERIFY2(step == Step::Lost, qPrintable(server.commands().join(QLatin1Char(','))));
    QCOMPARE(stopped.load(), stops);
    QVERIFY2(!stopped || run.status() == Publisher::Aborted,
             qPrintable(QString::number(run.status()) + QLatin1Char(' ') + run.lastError()
                        + QLatin1String(": ")
                        + server.commands()
                              .mid(server.commands().lastIndexOf(QStringLiteral("RNTO ") + aside))
                              .join(QLatin1Char(','))));
    QVERIFY2(!sent.isEmpty() && sent.count(placed) == sent.size(),
             qPrintable(sent.join(QLatin1Char(','))));
    // The commands from the old file's step aside on.
    const QStringList commands = server.commands();
    const QString trace =
        commands.mid(commands.lastIndexOf(QStringLiteral("RNTO ") + aside)).join(QLatin1Char(','));
    QVERIFY2(!onlyCopyRemoved,
             qPrintable(QLatin1String("the old file was removed aside: ") + trace));
    QVERIFY2(held, qPrintable(placed + QLatin1String(" is empty at the end (")
                              + QString::number(run.status()) + QLatin1Char(' ')
                              + run.lastError() + QLatin1String("): ") + trace));
    // The stop ends the pause before a new connection: the run ended long
    // before it would have passed.
    QVERIFY2(!stopped || sinceTheStop.elapsed() < 30000,
             qPrintable(QString::number(sinceTheStop.elapsed())));
}

QUILLORA_TEST_MAIN(TestLostWhilePlacing)
#include "tst_lostwhileplacing.moc"
