#include "support/storedfilekinds.h"
#include "support/testprogram.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

#include <cstdio>
#include <cstring>

namespace {

// Child mode: "--saving-child FOLDER" writes every kind of stored file of
// the folder, round after round, until it is killed. It says "ready" before
// the first round and "round N" after each.
constexpr char SavingChildFlag[] = "--saving-child";
// The number of kills; a run by hand asks for more.
constexpr char KillsVariable[] = "QUILLORA_SAVE_KILLS";
constexpr int DefaultKills = 12;

int runSavingChild(const QString &folder)
{
    const QList<StoredFileKinds::Kind> kinds =
        StoredFileKinds::kinds(StoredFileKinds::AllFamiliesOnOnePage);
    std::printf("ready\n");
    std::fflush(stdout);
    for (int round = 1;; ++round) {
        for (const StoredFileKinds::Kind &kind : kinds) {
            QString report;
            if (!kind.write(folder, round, &report)) {
                std::fprintf(stderr, "%s not written: %s\n", qPrintable(kind.name),
                             qPrintable(report));
                return 3;
            }
        }
        std::printf("round %d\n", round);
        std::fflush(stdout);
    }
}

} // namespace

// A process killed (SIGKILL) at any moment while it saves leaves every
// stored file whole: each one reads back through the program's own reader.
// The site uses every component family; the saves cover the site and its
// page, the settings, the shop settings, the publication record, a
// translation and a backup. QUILLORA_SAVE_KILLS sets the number of kills
// (the suite's run is short; a run by hand asks for 200).
class tst_KilledSaves : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void killedSavesLeaveWholeFiles();

private:
    QString brokenFiles() const;

    QTemporaryDir m_config;
    QTemporaryDir m_dir;
    QString m_folder;
    QList<StoredFileKinds::Kind> m_kinds;
    int m_roundMs = 1;
};

void tst_KilledSaves::initTestCase()
{
    QVERIFY(m_config.isValid() && m_dir.isValid());
    // The application settings point at the test's folder: the platform
    // settings that say so are the test's own, and its children's.
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    m_folder = m_dir.path() + QLatin1Char('/');
    m_kinds = StoredFileKinds::kinds(StoredFileKinds::AllFamiliesOnOnePage);
    // The files as a first run leaves them; then one round as the child
    // saves, which tells how long the kills have to hit one.
    QElapsedTimer round;
    for (int number = 0; number < 2; ++number) {
        round.start();
        for (const StoredFileKinds::Kind &kind : qAsConst(m_kinds)) {
            QString report;
            QVERIFY2(kind.write(m_folder, number, &report), qPrintable(kind.name + ": " + report));
        }
    }
    m_roundMs = int(qMax<qint64>(round.elapsed(), 1));
    QCOMPARE(brokenFiles(), QString());
}

QString tst_KilledSaves::brokenFiles() const
{
    QStringList broken;
    for (const StoredFileKinds::Kind &kind : m_kinds) {
        const QString problem = kind.check(m_folder);
        if (!problem.isEmpty())
            broken << kind.name + QStringLiteral(": ") + problem;
    }
    return broken.join(QLatin1Char('\n'));
}

void tst_KilledSaves::killedSavesLeaveWholeFiles()
{
    bool set = false;
    const int kills = qEnvironmentVariableIntValue(KillsVariable, &set);
    const int count = set && kills > 0 ? kills : DefaultKills;

    QRandomGenerator random(QRandomGenerator::global()->generate());
    int rounds = 0;
    int broken = 0;
    QStringList problems;
    QElapsedTimer wall;
    wall.start();
    for (int kill = 0; kill < count; ++kill) {
        QProcess child;
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    TestProgram::childArguments({QString::fromLatin1(SavingChildFlag), m_folder}));
        QVERIFY(child.waitForStarted());
        QByteArray output;
        while (!output.contains("ready\n") && child.waitForReadyRead(30000))
            output += child.readAllStandardOutput();
        QVERIFY2(output.contains("ready\n"), child.readAllStandardError().constData());

        // Anywhere within the first two rounds of saves.
        QTest::qWait(int(random.bounded(2 * m_roundMs)));
        child.kill();
        QVERIFY(child.waitForFinished(30000));
        output += child.readAllStandardOutput();
        QVERIFY2(child.exitStatus() == QProcess::CrashExit,
                 child.readAllStandardError().constData());
        rounds += output.count("round ");

        const QString problem = brokenFiles();
        if (!problem.isEmpty()) {
            ++broken;
            problems << QStringLiteral("kill %1: %2").arg(kill).arg(problem);
        }
    }
    qInfo("%d kills during saves (rounds of %d ms, %d finished between the kills), "
          "%d left a broken file, in %lld ms",
          count, m_roundMs, rounds, broken, wall.elapsed());
    QVERIFY2(broken == 0, qPrintable(problems.join(QLatin1Char('\n'))));
}

static int run_tst_killedsaves(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc > 2 && std::strcmp(argv[1], SavingChildFlag) == 0)
        return runSavingChild(QString::fromLocal8Bit(argv[2]));
    tst_KilledSaves test;
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_killedsaves)
#include "tst_killedsaves.moc"
