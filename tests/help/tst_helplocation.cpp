#include "help/helplocation.h"
#include "core/language/languagesupport.h"
#include "support/helpcollectionfixture.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QDateTime>
#include <QDir>
#include <QHelpEngineCore>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <cstring>
#include <memory>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

const char UpdatingMessage[] = "Updating documentation in data application...";

int &updatingMessages()
{
    static int count = 0;
    return count;
}

QtMessageHandler previousHandler = nullptr;

void countingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message == QLatin1String(UpdatingMessage)) {
        ++updatingMessages();
        return;
    }
    previousHandler(type, context, message);
}

bool writeHelpFile(const QString &path, const QByteArray &content,
               const QDateTime &modified = QDateTime())
{
    if (!QDir().mkpath(QFileInfo(path).path()) || !TestFiles::writeText(path, content))
        return false;
    if (!modified.isValid())
        return true;
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
           && file.setFileTime(modified, QFileDevice::FileModificationTime);
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

const QDateTime Reference(QDate(2020, 3, 1), QTime(12, 0), Qt::UTC);

const char FindManualChildFlag[] = "--find-manual-as-child";
const char HoldLockChildFlag[] = "--hold-lock-as-child";
// The page every collection of the fixture holds.
const QUrl StartPage(QStringLiteral("qthelp://org.quillora.help.en/doc/en/index.html"));

// The program's names and data location in this test and in its children.
void useTestDataLocation()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Brennmark"));
    QCoreApplication::setApplicationName(QStringLiteral("Quillora4"));
}

// What a program opening its help finds there, as the help window opens it:
// "manual" when the collection lists the manual and serves its start page,
// and the folder holds every file of the installed help, whole.
QByteArray foundHelp(const HelpLocation &location, const QString &installedFolder)
{
    if (!QFileInfo::exists(location.collectionFile))
        return "no collection";
    QHelpEngineCore engine(location.collectionFile);
    if (!engine.setupData())
        return "unreadable collection: " + engine.error().toUtf8();
    if (engine.registeredDocumentations().isEmpty())
        return "empty collection";
    if (engine.fileData(StartPage).isEmpty())
        return "no start page";
    const QFileInfoList installed = QDir(installedFolder).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &file : installed) {
        const QFileInfo read(location.generatedHelpFolder + file.fileName());
        if (!read.exists() || read.size() != file.size())
            return "missing or cut " + file.fileName().toUtf8();
    }
    return "manual";
}

// One of two programs started together: says it is ready, waits for the
// word to go, then works out where its help is and opens it.
int findManualAsChild(const QString &programFolder)
{
    useTestDataLocation();
    QFile input;
    QFile output;
    if (!input.open(stdin, QIODevice::ReadOnly) || !output.open(stdout, QIODevice::WriteOnly))
        return 2;
    output.write("ready\n");
    output.flush();
    if (input.readLine().trimmed() != "go")
        return 2;
    const HelpLocation location(programFolder);
    output.write(foundHelp(location, programFolder + QStringLiteral("/datas/doc")) + '\n');
    return 0;
}

// A program that takes the lock at lockPath and holds it until it is killed.
int holdLockAsChild(const QString &lockPath)
{
    QLockFile lock(lockPath);
    if (!lock.tryLock())
        return 2;
    QFile input;
    QFile output;
    if (!input.open(stdin, QIODevice::ReadOnly) || !output.open(stdout, QIODevice::WriteOnly))
        return 2;
    output.write("locked\n");
    output.flush();
    input.readLine();
    return 0;
}

// Reads child's output up to the end of a line, as long as it runs.
QByteArray readLine(QProcess &child)
{
    while (!child.canReadLine() && child.waitForReadyRead(60000)) {
    }
    return child.readLine().trimmed();
}

// Tells when a file has been read: when a process that opened it to read
// closes it.
class ReadWatch
{
public:
    explicit ReadWatch(const QString &path)
        : m_fd(inotify_init1(IN_CLOEXEC))
    {
        if (m_fd >= 0
            && inotify_add_watch(m_fd, QFile::encodeName(path).constData(), IN_CLOSE_NOWRITE) < 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~ReadWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ReadWatch(const ReadWatch &) = delete;
    ReadWatch &operator=(const ReadWatch &) = delete;

    bool isValid() const { return m_fd >= 0; }
    // False when no read ended within a minute.
    bool waitForRead()
    {
        pollfd watched{m_fd, POLLIN, 0};
        if (::poll(&watched, 1, 60000) != 1)
            return false;
        char events[4096];
        return ::read(m_fd, events, sizeof events) > 0;
    }

private:
    int m_fd;
};

} // namespace

class TestHelpLocation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layouts_data();
    void layouts();
    void installedHelpIsCopiedOnce();
    void copyIsRefreshedOnlyWhenOutdated_data();
    void copyIsRefreshedOnlyWhenOutdated();
    void updateBuiltBeforeTheCopyIsTaken();
    void unfinishedCopyIsDropped();
    void lockOfADeadProgramIsTakenOver();
    void programsStartingTogetherBothFindTheManual_data();
    void programsStartingTogetherBothFindTheManual();

private:
    // A fresh folder for one test.
    QString caseFolder(const QString &name) const { return m_dir.filePath(QStringLiteral("cases/") + name); }
    // An installation: the program and its "datas" folder side by side, the
    // program started from its own folder.
    QString installation(const QString &name) const
    {
        const QString folder = caseFolder(name) + QStringLiteral("/app/program");
        QDir().mkpath(folder + QStringLiteral("/datas/products"));
        QDir::setCurrent(folder);
        return folder;
    }
    QString copyFolder() const { return m_dataLocation + QStringLiteral("/doc"); }

    QTemporaryDir m_dir;
    QString m_dataLocation;
};

void TestHelpLocation::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("HOME", m_dir.filePath(QStringLiteral("home")).toLocal8Bit());
    qunsetenv("XDG_DATA_HOME");
    useTestDataLocation();
    LanguageSupport::setCurrentLanguage(QStringLiteral("fr"));

    m_dataLocation = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(m_dataLocation.startsWith(m_dir.path()));
    QVERIFY(m_dataLocation.endsWith(QLatin1String("/Brennmark/Quillora4")));
}

void TestHelpLocation::init()
{
    QVERIFY(QDir(m_dir.filePath(QStringLiteral("home"))).removeRecursively());
    updatingMessages() = 0;
    previousHandler = qInstallMessageHandler(countingHandler);
}

void TestHelpLocation::cleanup()
{
    qInstallMessageHandler(previousHandler);
}

void TestHelpLocation::layouts_data()
{
    QTest::addColumn<QString>("programFolder"); // relative to the case folder
    QTest::addColumn<QStringList>("folders");    // made in the case folder
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("generated");      // relative: to the case folder
    QTest::addColumn<QString>("sources");        // "~": the data location

    QTest::newRow("working tree")
        << "tree/build/bin" << QStringList{"tree/datas/doc", "tree/manuals"} << false
        << "tree/datas/doc/" << "tree/manuals/";
    QTest::newRow("working tree without sources")
        << "tree/build/bin" << QStringList{"tree/datas/doc"} << false
        << "tree/datas/doc/" << "tree/build/bin/dochelpx_quillora4/";
    QTest::newRow("working tree, program folder written with a slash")
        << "tree/build/bin/" << QStringList{"tree/datas/doc", "tree/manuals"} << false
        << "tree/datas/doc/" << "tree/manuals/";
    QTest::newRow("installed") << "app/program" << QStringList{"app/program/datas/doc"} << true
                               << "~/doc/" << "app/program/dochelpx_quillora4/";
    QTest::newRow("installed beside a source tree")
        << "app/program" << QStringList{"app/program/datas/doc", "manuals"} << true << "~/doc/"
        << "manuals/";
}

void TestHelpLocation::layouts()
{
    QFETCH(QString, programFolder);
    QFETCH(QStringList, folders);
    QFETCH(bool, installed);
    QFETCH(QString, generated);
    QFETCH(QString, sources);

    const QString root = caseFolder(QString::fromLatin1(QTest::currentDataTag()));
    for (const QString &folder : folders)
        QVERIFY(QDir().mkpath(root + QLatin1Char('/') + folder));
    QVERIFY(writeHelpFile(root + QLatin1Char('/') + folders.first() + QStringLiteral("/manual.qhc"),
                      "collection"));
    QVERIFY(QDir().mkpath(root + QLatin1Char('/') + programFolder));
    if (installed)
        installation(QString::fromLatin1(QTest::currentDataTag()));

    const auto resolve = [&](const QString &relative) {
        return relative.startsWith(QLatin1Char('~')) ? m_dataLocation + relative.mid(1)
                                                     : root + QLatin1Char('/') + relative;
    };

    const HelpLocation location(root + QLatin1Char('/') + programFolder);
    QCOMPARE(location.generatedHelpFolder, resolve(generated));
    QCOMPARE(location.helpSourcesFolder, resolve(sources));
    QCOMPARE(location.collectionFile, resolve(generated) + QStringLiteral("manual.qhc"));
    QCOMPARE(location.language, QStringLiteral("fr"));
    for (const QString &path : {location.generatedHelpFolder, location.helpSourcesFolder}) {
        QVERIFY(path.endsWith(QLatin1Char('/')));
        QVERIFY2(!path.contains(QLatin1String("//")), qPrintable(path));
    }
    QVERIFY(!location.collectionFile.contains(QLatin1String("//")));

    // Only an installed copy of the program keeps a copy of its help.
    QCOMPARE(QFileInfo::exists(copyFolder() + QStringLiteral("/manual.qhc")), installed);
    QCOMPARE(updatingMessages(), installed ? 1 : 0);
}

void TestHelpLocation::installedHelpIsCopiedOnce()
{
    const QString program = installation(QStringLiteral("copy"));
    const QString help = program + QStringLiteral("/datas/doc/");
    QVERIFY(writeHelpFile(help + QStringLiteral("manual.qhc"), "collection"));
    QVERIFY(writeHelpFile(help + QStringLiteral("manual.qch"), "pages"));
    QVERIFY(writeHelpFile(help + QStringLiteral("images/cover.png"), "picture"));
    QVERIFY(writeHelpFile(m_dataLocation + QStringLiteral("/settings.xml"), "kept"));

    const HelpLocation first(program);
    QCOMPARE(first.generatedHelpFolder, copyFolder() + QLatin1Char('/'));
    QCOMPARE(first.collectionFile, copyFolder() + QStringLiteral("/manual.qhc"));
    QCOMPARE(updatingMessages(), 1);
    // The top-level files only, unchanged.
    QCOMPARE(entries(copyFolder()), (QStringList{"manual.qch", "manual.qhc"}));
    QCOMPARE(TestFiles::readText(copyFolder() + QStringLiteral("/manual.qch")), QByteArray("pages"));
    QCOMPARE(TestFiles::readText(m_dataLocation + QStringLiteral("/settings.xml")), QByteArray("kept"));

    // The copy is up to date: a second look leaves it alone.
    QVERIFY(writeHelpFile(copyFolder() + QStringLiteral("/search.idx"), "index"));
    const HelpLocation second(program);
    QCOMPARE(second.generatedHelpFolder, first.generatedHelpFolder);
    QCOMPARE(updatingMessages(), 1);
    QVERIFY(QFileInfo::exists(copyFolder() + QStringLiteral("/search.idx")));
}

void TestHelpLocation::copyIsRefreshedOnlyWhenOutdated_data()
{
    QTest::addColumn<int>("installedAge"); // seconds after the copy; < -1000: no collection
    QTest::addColumn<bool>("copyExists");
    QTest::addColumn<bool>("refreshed");

    QTest::newRow("installation newer") << 3600 << true << true;
    QTest::newRow("installation one second newer") << 1 << true << true;
    QTest::newRow("same age") << 0 << true << false;
    QTest::newRow("installation older") << -3600 << true << false;
    QTest::newRow("installed collection missing") << -5000 << true << false;
    QTest::newRow("both collections missing") << -5000 << false << false;
    QTest::newRow("no copy yet") << 0 << false << true;
}

void TestHelpLocation::copyIsRefreshedOnlyWhenOutdated()
{
    QFETCH(int, installedAge);
    QFETCH(bool, copyExists);
    QFETCH(bool, refreshed);

    const QString program = installation(QString::fromLatin1(QTest::currentDataTag()));
    const QString help = program + QStringLiteral("/datas/doc/");
    QVERIFY(writeHelpFile(help + QStringLiteral("manual.qch"), "new pages"));
    if (installedAge > -1000)
        QVERIFY(writeHelpFile(help + QStringLiteral("manual.qhc"), "new collection",
                          Reference.addSecs(installedAge)));
    if (copyExists) {
        QVERIFY(writeHelpFile(copyFolder() + QStringLiteral("/manual.qhc"), "old collection", Reference));
        QVERIFY(writeHelpFile(copyFolder() + QStringLiteral("/stale.qch"), "old pages"));
    }

    const HelpLocation location(program);
    QCOMPARE(location.generatedHelpFolder, copyFolder() + QLatin1Char('/'));
    QCOMPARE(updatingMessages(), refreshed ? 1 : 0);
    if (refreshed) {
        QCOMPARE(entries(copyFolder()), (QStringList{"manual.qch", "manual.qhc"}));
        QCOMPARE(TestFiles::readText(copyFolder() + QStringLiteral("/manual.qhc")),
                 QByteArray("new collection"));
    } else if (copyExists) {
        QCOMPARE(entries(copyFolder()), (QStringList{"manual.qhc", "stale.qch"}));
    } else {
        QVERIFY(!QFileInfo::exists(copyFolder()));
    }
}

void TestHelpLocation::updateBuiltBeforeTheCopyIsTaken()
{
    // Packages keep the times their files were built at: an update may bring
    // a collection older than the day the copy was taken, yet newer than
    // the collection copied then.
    const QString program = installation(QStringLiteral("update"));
    const QString collection = program + QStringLiteral("/datas/doc/manual.qhc");
    QVERIFY(writeHelpFile(collection, "version 1", Reference));
    const HelpLocation first(program);
    QCOMPARE(TestFiles::readText(copyFolder() + QStringLiteral("/manual.qhc")), QByteArray("version 1"));

    QVERIFY(writeHelpFile(collection, "version 2", Reference.addDays(30)));
    const HelpLocation second(program);
    QCOMPARE(TestFiles::readText(copyFolder() + QStringLiteral("/manual.qhc")), QByteArray("version 2"));
    QCOMPARE(updatingMessages(), 2);
}

void TestHelpLocation::unfinishedCopyIsDropped()
{
    // A program that died while copying left its unfinished copy behind;
    // the next one makes the copy again, whole, with nothing of the old one.
    const QString program = installation(QStringLiteral("half made"));
    const QString help = program + QStringLiteral("/datas/doc/");
    QVERIFY(writeHelpFile(help + QStringLiteral("manual.qhc"), "collection", Reference));
    QVERIFY(writeHelpFile(help + QStringLiteral("manual.qch"), "pages"));
    QVERIFY(writeHelpFile(copyFolder() + QStringLiteral(".new/manual.qhc"), "half", Reference));
    QVERIFY(writeHelpFile(copyFolder() + QStringLiteral(".new/stale.qch"), "stale"));

    const HelpLocation location(program);
    QCOMPARE(location.generatedHelpFolder, copyFolder() + QLatin1Char('/'));
    QCOMPARE(entries(copyFolder()), (QStringList{"manual.qch", "manual.qhc"}));
    QCOMPARE(TestFiles::readText(copyFolder() + QStringLiteral("/manual.qhc")),
             QByteArray("collection"));
    QVERIFY(!QFileInfo::exists(copyFolder() + QStringLiteral(".new")));
}

void TestHelpLocation::lockOfADeadProgramIsTakenOver()
{
    // A program killed while it held the lock of the copy: the next program
    // takes the lock over and makes its copy; it does not wait for the lock
    // until it gives up and reads the installed help.
    const QString program = installation(QStringLiteral("dead holder"));
    QVERIFY(writeHelpFile(program + QStringLiteral("/datas/doc/manual.qhc"), "collection"));
    QVERIFY(QDir().mkpath(m_dataLocation));

    QProcess holder;
    holder.start(QCoreApplication::applicationFilePath(),
                 TestProgram::childArguments({QString::fromLatin1(HoldLockChildFlag),
                                              copyFolder() + QStringLiteral(".lock")}));
    QVERIFY(holder.waitForStarted());
    QCOMPARE(readLine(holder), QByteArray("locked"));
    holder.kill();
    QVERIFY(holder.waitForFinished());
    QVERIFY(QFileInfo::exists(copyFolder() + QStringLiteral(".lock")));

    const HelpLocation location(program);
    QCOMPARE(location.generatedHelpFolder, copyFolder() + QLatin1Char('/'));
    QCOMPARE(TestFiles::readText(copyFolder() + QStringLiteral("/manual.qhc")),
             QByteArray("collection"));
}

void TestHelpLocation::programsStartingTogetherBothFindTheManual_data()
{
    QTest::addColumn<bool>("whileCopying");

    QTest::newRow("at the same moment") << false;
    // The second one looks at the help while the first one copies it.
    QTest::newRow("while the first copies") << true;
}

void TestHelpLocation::programsStartingTogetherBothFindTheManual()
{
    // Two programs of one user, started together, each finding the copy of
    // the installed help missing: both open the manual, whole. They race
    // anew in every round, each from no copy at all.
    QFETCH(bool, whileCopying);

    const QString program = installation(QString::fromLatin1(QTest::currentDataTag()));
    const QString help = program + QStringLiteral("/datas/doc");
    QVERIFY(HelpCollectionFixture::build(help, QStringLiteral("Quillora"), {QStringLiteral("en")}));
    // Two more files of a real manual's size, as the pages of two more
    // languages would be: the copy is made in the order of the names, one
    // before the English pages and one after them.
    QVERIFY(writeHelpFile(help + QStringLiteral("/de.qch"), QByteArray(48 << 20, 'd')));
    QVERIFY(writeHelpFile(help + QStringLiteral("/fr.qch"), QByteArray(16 << 20, 'f')));
    const QStringList arguments = TestProgram::childArguments(
        {QString::fromLatin1(FindManualChildFlag), program});

    constexpr int Rounds = 5;
    for (int round = 0; round < Rounds; ++round) {
        QVERIFY(QDir(m_dataLocation).removeRecursively());
        std::array<std::unique_ptr<QProcess>, 2> programs;
        for (auto &child : programs) {
            child = std::make_unique<QProcess>();
            child->start(QCoreApplication::applicationFilePath(), arguments);
            QVERIFY(child->waitForStarted());
        }
        for (auto &child : programs)
            QCOMPARE(readLine(*child), QByteArray("ready"));
        // A write waits in the process's buffer until it is sent: both hear
        // the word at once, or the second once the first has copied the
        // English pages.
        ReadWatch englishPagesRead(help + QStringLiteral("/en.qch"));
        QVERIFY(englishPagesRead.isValid());
        for (auto &child : programs) {
            child->write("go\n");
            QVERIFY(child->waitForBytesWritten());
            if (whileCopying && child == programs.front())
                QVERIFY(englishPagesRead.waitForRead());
        }
        for (auto &child : programs) {
            const QByteArray found = readLine(*child);
            QVERIFY(child->waitForFinished(60000));
            QCOMPARE(child->exitCode(), 0);
            QVERIFY2(found == "manual",
                     qPrintable(QStringLiteral("round %1: %2").arg(round).arg(
                         QString::fromUtf8(found))));
        }
    }
}

namespace {

int runTestHelpLocation(int argc, char *argv[])
{
    if (argc > 2 && std::strcmp(argv[1], FindManualChildFlag) == 0) {
        QCoreApplication app(argc, argv);
        return findManualAsChild(QString::fromLocal8Bit(argv[2]));
    }
    if (argc > 2 && std::strcmp(argv[1], HoldLockChildFlag) == 0) {
        QCoreApplication app(argc, argv);
        return holdLockAsChild(QString::fromLocal8Bit(argv[2]));
    }
    QTEST_MAIN_IMPL(TestHelpLocation)
}

} // namespace

QUILLORA_TEST_CLASS_MAIN(runTestHelpLocation)
#include "tst_helplocation.moc"
