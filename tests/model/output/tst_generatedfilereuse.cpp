#include "model/output/generatedfile.h"
#include "model/output/replacedfilepool.h"

#include "support/smallfilesystem.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Files a run replaced are written over as the run's next files of their
// folder: the replacement stays all or nothing, and nothing that still
// holds an old file (a reader, another name, a link) sees it change.
class tst_GeneratedFileReuse : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void replacedFileIsWrittenOverNext();
    void replacedFileWaitsBehindOthersOfItsFolder();
    void readerOfTheReplacedFileKeepsReadingIt();
    void readersDuringReplacementsReadWholeFiles();
    void openerOfTheKeptFilesDoesNotStopTheRun();
    void otherNameOfTheReplacedFileKeepsItsContent();
    void linkAtTheTargetIsReplacedNotWrittenThrough();
    void writtenOverFileGetsTheModeOfANewFile();
    void folderPutAtTheTargetStays();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();

private:
    static bool writeFile(const QString &path, const QByteArray &bytes, ReplacedFilePool *pool)
    {
        GeneratedFile file(path, pool);
        return file.open() && file.write(bytes) && file.commit();
    }
    static ino_t inodeOf(const QString &path)
    {
        struct stat status;
        return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
    }
    // Names in folder other than the targets: kept or left-over files.
    static QStringList strays(const QString &folder, const QStringList &targets)
    {
        QStringList names =
            QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString &target : targets)
            names.removeAll(target);
        return names;
    }

    mode_t m_umask = 0;
};

void tst_GeneratedFileReuse::init()
{
    // A common umask: a new file is readable by all.
    m_umask = ::umask(022);
}

void tst_GeneratedFileReuse::cleanup()
{
    ::umask(m_umask);
}

void tst_GeneratedFileReuse::replacedFileIsWrittenOverNext()
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a.html");
    const QString b = dir.filePath("b.html");
    QVERIFY(TestFiles::writeText(a, "the old page a, longer than the pages after it"));
    QVERIFY(TestFiles::writeText(b, "old b"));
    const ino_t oldA = inodeOf(a);
    const ino_t oldB = inodeOf(b);
    ReplacedFilePool pool(0);

    QVERIFY(writeFile(a, "new a", &pool));
    QCOMPARE(TestFiles::readText(a), QByteArray("new a"));
    // The old page a waits under a hidden name.
    QCOMPARE(strays(dir.path(), {"a.html", "b.html"}).size(), 1);

    QVERIFY(writeFile(b, "new b", &pool));
    QCOMPARE(inodeOf(b), oldA);
    // Nothing of the longer page it held stays.
    QCOMPARE(TestFiles::readText(b), QByteArray("new b"));
    QCOMPARE(TestFiles::readText(a), QByteArray("new a"));
    const QStringList kept = strays(dir.path(), {"a.html", "b.html"});
    QCOMPARE(kept.size(), 1);
    QCOMPARE(inodeOf(dir.filePath(kept.first())), oldB);

    // A file of another folder is never written over with it.
    QVERIFY(QDir().mkpath(dir.filePath("sub")));
    QVERIFY(TestFiles::writeText(dir.filePath("sub/c.html"), "old c"));
    QVERIFY(writeFile(dir.filePath("sub/c.html"), "new c", &pool));
    QVERIFY(inodeOf(dir.filePath("sub/c.html")) != oldB);
    QCOMPARE(strays(dir.path(), {"a.html", "b.html"}), kept);

    pool.clear();
    QCOMPARE(strays(dir.path(), {"a.html", "b.html"}), QStringList());
    QCOMPARE(strays(dir.filePath("sub"), {"c.html"}), QStringList());
}

void tst_GeneratedFileReuse::replacedFileWaitsBehindOthersOfItsFolder()
{
    // A reader that found a page's name just before it was replaced opens
    // the old file a moment later: the old file is not written over before
    // several other pages of its folder were.
    QTemporaryDir dir;
    const int depth = ReplacedFilePool::DefaultReuseDepth;
    QVector<ino_t> oldInodes;
    for (int i = 0; i <= depth + 1; ++i) {
        const QString page = dir.filePath(QStringLiteral("page%1.html").arg(i));
        QVERIFY(TestFiles::writeText(page, "old"));
        oldInodes.append(inodeOf(page));
    }
    ReplacedFilePool pool;
    for (int i = 0; i <= depth + 1; ++i) {
        const QString page = dir.filePath(QStringLiteral("page%1.html").arg(i));
        QVERIFY(writeFile(page, "new", &pool));
        if (i <= depth)
            QVERIFY2(!oldInodes.contains(inodeOf(page)), qPrintable(page));
        else
            QCOMPARE(inodeOf(page), oldInodes.first());
        QCOMPARE(TestFiles::readText(page), QByteArray("new"));
    }
}

void tst_GeneratedFileReuse::readerOfTheReplacedFileKeepsReadingIt()
{
    // The preview server may be sending the old page a while the run
    // replaces a, then b.
    QTemporaryDir dir;
    const QString a = dir.filePath("a.html");
    const QString b = dir.filePath("b.html");
    QVERIFY(TestFiles::writeText(a, "old page a"));
    QVERIFY(TestFiles::writeText(b, "old b"));
    const ino_t oldA = inodeOf(a);
    QFile reader(a);
    QVERIFY(reader.open(QIODevice::ReadOnly));
    QCOMPARE(reader.read(4), QByteArray("old "));
    {
        ReplacedFilePool pool(0);
        QVERIFY(writeFile(a, "new a", &pool));
        QVERIFY(writeFile(b, "new page b", &pool));
        QVERIFY(inodeOf(b) != oldA);
        QCOMPARE(TestFiles::readText(b), QByteArray("new page b"));
    }
    QCOMPARE(reader.readAll(), QByteArray("page a"));
    QCOMPARE(strays(dir.path(), {"a.html", "b.html"}), QStringList());
}

// A page of a round: its length and every byte tell the round, its last
// bytes the page, so that a reader sees whether it read one file whole.
static QByteArray roundPage(int round, char page)
{
    QByteArray bytes(4096 * (1 + round % 7), char('A' + round % 26));
    bytes.append(page);
    return bytes;
}

static bool isWholePage(const QByteArray &bytes, char page)
{
    if (bytes.size() < 2 || bytes.back() != page || (bytes.size() - 1) % 4096 != 0)
        return false;
    const char filler = bytes.front();
    return filler >= 'A' && filler <= 'Z'
        && std::all_of(bytes.cbegin(), bytes.cend() - 1, [filler](char c) { return c == filler; });
}

void tst_GeneratedFileReuse::readersDuringReplacementsReadWholeFiles()
{
    // Visitors of the preview open pages while a run replaces them, one
    // after another in one folder, and read them slowly: each gets an old or
    // a new page, never a mix of two.
    QTemporaryDir dir;
    const QStringList names{"a.html", "b.html", "c.html"};
    for (int i = 0; i < names.size(); ++i)
        QVERIFY(TestFiles::writeText(dir.filePath(names.at(i)), roundPage(0, char('a' + i))));
    std::atomic<bool> done{false};
    std::atomic<int> reads{0};
    std::atomic<int> broken{0};
    QByteArray firstBroken;
    const auto read = [&](int reader) {
        for (int n = reader; !done.load(); ++n) {
            const int index = n % names.size();
            QFile file(dir.filePath(names.at(index)));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            QByteArray bytes = file.read(1000);
            std::this_thread::yield();
            bytes += file.readAll();
            if (!isWholePage(bytes, char('a' + index)) && broken.fetch_add(1) == 0)
                firstBroken = bytes.left(8) + "..." + bytes.right(8)
                    + " of " + QByteArray::number(bytes.size());
            ++reads;
        }
    };
    std::thread first(read, 0);
    std::thread second(read, 1);
    bool written = true;
    int reused = 0;
    {
        // The run's own wait: a reader held up inside its open() for less
        // than the writes of that many pages still reads one whole page.
        // Handed out at once, a file meets a reader descheduled there
        // for a single page's write, which a loaded machine makes happen.
        ReplacedFilePool pool;
        QSet<ino_t> seen;
        for (int round = 1; round <= 600 && written; ++round) {
            for (int i = 0; i < names.size() && written; ++i) {
                const QString page = dir.filePath(names.at(i));
                written = writeFile(page, roundPage(round, char('a' + i)), &pool);
                // A file that held a page before.
                const ino_t inode = inodeOf(page);
                if (seen.contains(inode))
                    ++reused;
                seen.insert(inode);
            }
        }
    }
    done = true;
    first.join();
    second.join();
    QVERIFY(written);
    QVERIFY(reads.load() > 0);
    // Most pages were written over an older one.
    QVERIFY2(reused > 900, qPrintable(QString::number(reused)));
    QVERIFY2(broken.load() == 0, firstBroken.constData());
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(TestFiles::readText(dir.filePath(names.at(i))), roundPage(600, char('a' + i)));
    QCOMPARE(strays(dir.path(), names), QStringList());
}

void tst_GeneratedFileReuse::openerOfTheKeptFilesDoesNotStopTheRun()
{
    // A program that looks into every file of the output as it appears (a
    // search indexer, a backup) opens the kept files under their hidden
    // names too, at any moment of their reuse: the run goes on, and every
    // page ends whole.
    QTemporaryDir dir;
    const QStringList names{"a.html", "b.html", "c.html"};
    for (const QString &name : names)
        QVERIFY(TestFiles::writeText(dir.filePath(name), "old"));
    std::atomic<bool> done{false};
    std::atomic<int> opened{0};
    std::thread opener([&] {
        const QByteArray folder = QFile::encodeName(dir.path()) + '/';
        while (!done.load()) {
            const QStringList kept = strays(dir.path(), names);
            for (const QString &name : kept) {
                const int descriptor =
                    ::open((folder + QFile::encodeName(name)).constData(), O_RDONLY | O_CLOEXEC);
                if (descriptor >= 0) {
                    ++opened;
                    ::close(descriptor);
                }
            }
        }
    });
    bool written = true;
    {
        ReplacedFilePool pool(0);
        for (int round = 1; round <= 2000 && written; ++round) {
            for (int i = 0; i < names.size() && written; ++i)
                written = writeFile(dir.filePath(names.at(i)), roundPage(round, char('a' + i)), &pool);
        }
    }
    done = true;
    opener.join();
    QVERIFY(written);
    QVERIFY(opened.load() > 0);
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(TestFiles::readText(dir.filePath(names.at(i))), roundPage(2000, char('a' + i)));
    QCOMPARE(strays(dir.path(), names), QStringList());
}

void tst_GeneratedFileReuse::otherNameOfTheReplacedFileKeepsItsContent()
{
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath("output")));
    const QString a = dir.filePath("output/a.html");
    const QString b = dir.filePath("output/b.html");
    const QString copy = dir.filePath("copy.html");
    QVERIFY(TestFiles::writeText(a, "old a"));
    QVERIFY(TestFiles::writeText(b, "old b"));
    QCOMPARE(::link(QFile::encodeName(a).constData(), QFile::encodeName(copy).constData()), 0);
    {
        ReplacedFilePool pool(0);
        QVERIFY(writeFile(a, "new a", &pool));
        QVERIFY(writeFile(b, "new b", &pool));
    }
    QCOMPARE(TestFiles::readText(copy), QByteArray("old a"));
    QCOMPARE(TestFiles::readText(b), QByteArray("new b"));
    QCOMPARE(strays(dir.filePath("output"), {"a.html", "b.html"}), QStringList());
}

void tst_GeneratedFileReuse::linkAtTheTargetIsReplacedNotWrittenThrough()
{
    // Writing through a link could change a file outside the output.
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath("output")));
    const QString outside = dir.filePath("outside.txt");
    const QString a = dir.filePath("output/a.html");
    const QString b = dir.filePath("output/b.html");
    QVERIFY(TestFiles::writeText(outside, "kept"));
    QVERIFY(TestFiles::writeText(dir.filePath("output/first.html"), "old first"));
    QVERIFY(QFile::link(outside, a));
    QVERIFY(TestFiles::writeText(b, "old b"));
    {
        ReplacedFilePool pool(0);
        // A file of the folder made first: the pool knows what a new one is.
        QVERIFY(writeFile(dir.filePath("output/first.html"), "first", &pool));
        QVERIFY(writeFile(a, "new a", &pool));
        QVERIFY(!QFileInfo(a).isSymLink());
        QVERIFY(writeFile(b, "new b", &pool));
    }
    QCOMPARE(TestFiles::readText(outside), QByteArray("kept"));
    QCOMPARE(TestFiles::readText(a), QByteArray("new a"));
    QCOMPARE(TestFiles::readText(b), QByteArray("new b"));
    QCOMPARE(strays(dir.filePath("output"), {"first.html", "a.html", "b.html"}), QStringList());
}

void tst_GeneratedFileReuse::writtenOverFileGetsTheModeOfANewFile()
{
    // A web server reading the output reads every file the run writes.
    QTemporaryDir dir;
    const QString a = dir.filePath("a.html");
    const QString b = dir.filePath("b.html");
    const QString c = dir.filePath("c.html");
    for (const QString &path : {a, b, c})
        QVERIFY(TestFiles::writeText(path, "old"));
    QVERIFY(QFile::setPermissions(b, QFile::ReadOwner | QFile::WriteOwner));
    ReplacedFilePool pool(0);
    QVERIFY(writeFile(a, "new a", &pool));
    QVERIFY(writeFile(b, "new b", &pool));
    QVERIFY(writeFile(c, "new c", &pool));
    QCOMPARE(TestFiles::modeOf(b), QStringLiteral("644"));
    QCOMPARE(TestFiles::modeOf(c), QStringLiteral("644"));
    pool.clear();
    QCOMPARE(strays(dir.path(), {"a.html", "b.html", "c.html"}), QStringList());
}

void tst_GeneratedFileReuse::folderPutAtTheTargetStays()
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a.html");
    const QString page = dir.filePath("page");
    QVERIFY(TestFiles::writeText(a, "old a"));
    ReplacedFilePool pool(0);
    QVERIFY(writeFile(a, "new a", &pool));
    GeneratedFile file(page, &pool);
    QVERIFY(file.open());
    QVERIFY(file.write("new"));
    QVERIFY(QDir().mkpath(dir.filePath("page/inside")));
    QVERIFY(!file.commit());
    QVERIFY(QFileInfo(dir.filePath("page/inside")).isDir());
    pool.clear();
    QCOMPARE(strays(dir.path(), {"a.html"}), QStringList());
}

void tst_GeneratedFileReuse::failedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("writtenOver");
    QTest::newRow("new temporary file") << false;
    QTest::newRow("replaced file written over") << true;
}

void tst_GeneratedFileReuse::failedWriteKeepsTheOldFile()
{
    QFETCH(bool, writtenOver);
    SmallFileSystem disk(1 << 20);
    QVERIFY2(disk.mount(), qPrintable(disk.errorString()));
    const QString a = disk.path() + QStringLiteral("a.html");
    const QString b = disk.path() + QStringLiteral("b.html");
    const QStringList targets{"a.html", "b.html", SmallFileSystem::fillerName()};
    QVERIFY(TestFiles::writeText(a, QByteArray(3000, 'a')));
    QVERIFY(TestFiles::writeText(b, "old b"));
    ReplacedFilePool pool(0);
    QVERIFY(writeFile(a, "new a", writtenOver ? &pool : nullptr));
    const QStringList kept = strays(disk.path(), targets);
    QCOMPARE(kept.size(), writtenOver ? 1 : 0);

    // The disk fills up: more than the old page a held does not fit.
    QVERIFY(disk.fill());
    GeneratedFile file(b, writtenOver ? &pool : nullptr);
    QVERIFY(file.open());
    if (writtenOver)
        QCOMPARE(strays(disk.path(), targets), kept);
    QVERIFY(!file.write(QByteArray(64 << 10, 'b')));
    QVERIFY(!file.commit());
    QCOMPARE(TestFiles::readText(b), QByteArray("old b"));
    QCOMPARE(TestFiles::readText(a), QByteArray("new a"));
    QVERIFY(disk.release());
    pool.clear();
    QCOMPARE(strays(disk.path(), targets), QStringList());
}

static int run_tst_generatedfilereuse(int argc, char *argv[])
{
    if (!SmallFileSystem::inOwnMountNamespace())
        return SmallFileSystem::runInOwnMountNamespace(argc, argv);
    QCoreApplication app(argc, argv);
    tst_GeneratedFileReuse test;
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_generatedfilereuse)
#include "tst_generatedfilereuse.moc"
