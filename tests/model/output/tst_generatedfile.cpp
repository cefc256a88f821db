#include "model/output/generatedfile.h"
#include "model/output/replacedfilereleaser.h"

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

#include <sys/stat.h>
#include <unistd.h>

// Files of the generated site appear whole under their name or not at all,
// and leave nothing behind them.
class TestGeneratedFile : public QObject
{
    Q_OBJECT

private slots:
    void replacesTheFileWhole();
    void cancelledOrDroppedKeepsTheOldFile_data();
    void cancelledOrDroppedKeepsTheOldFile();
    void newFileShowsOnlyOnceCommitted_data();
    void newFileShowsOnlyOnceCommitted();
    void missingFolderOrFolderTargetFails();
    void failedWriteKeepsTheOldFile();
    void permissionsFollowTheUmask_data();
    void permissionsFollowTheUmask();
    void linkAtTheTargetIsReplacedNotFollowed();
    void otherNameOfTheOldFileKeepsItsContent();
    void folderPutAtTheTargetAfterOpenStays_data();
    void folderPutAtTheTargetAfterOpenStays();
    void replacedFileGoesToTheReleaser();
    void releaserRemovesEveryFileHandedOver();
    void releaserFinishesOnceEveryFileIsRemoved_data();
    void releaserFinishesOnceEveryFileIsRemoved();
    void readerOfTheOldFileKeepsReadingIt();
    void readersDuringReplacementsReadWholeFiles();

private:
    // Names in folder other than the targets: left-over temporary files.
    static QStringList strays(const QString &folder, const QStringList &targets)
    {
        QStringList names =
            QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString &target : targets)
            names.removeAll(target);
        return names;
    }
};

void TestGeneratedFile::replacesTheFileWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("page.html");
    QVERIFY(TestFiles::writeText(path, "old"));
    GeneratedFile file(path);
    QVERIFY(file.open());
    QVERIFY(file.write("new "));
    // Until the commit the old file is what a reader gets.
    QCOMPARE(TestFiles::readText(path), QByteArray("old"));
    QVERIFY(file.write("page"));
    QVERIFY(file.commit());
    QCOMPARE(TestFiles::readText(path), QByteArray("new page"));
    QCOMPARE(strays(dir.path(), {"page.html"}), QStringList());

    // In one call, with the folder made on the way.
    QVERIFY(GeneratedFile::writeAll(dir.filePath("a/b/c.css"), "body{}"));
    QCOMPARE(TestFiles::readText(dir.filePath("a/b/c.css")), QByteArray("body{}"));
}

void TestGeneratedFile::cancelledOrDroppedKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("cancelled") << true;
    QTest::newRow("dropped without commit") << false;
}

void TestGeneratedFile::cancelledOrDroppedKeepsTheOldFile()
{
    QFETCH(bool, cancel);
    QTemporaryDir dir;
    const QString path = dir.filePath("page.html");
    QVERIFY(TestFiles::writeText(path, "old"));
    {
        GeneratedFile file(path);
        QVERIFY(file.open());
        QVERIFY(file.write("half"));
        if (cancel) {
            file.cancel();
            QVERIFY(!file.commit());
        }
    }
    QCOMPARE(TestFiles::readText(path), QByteArray("old"));
    QCOMPARE(strays(dir.path(), {"page.html"}), QStringList());
}

void TestGeneratedFile::newFileShowsOnlyOnceCommitted_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<QByteArray>("result");
    QTest::newRow("committed") << "commit" << QByteArray("new page");
    QTest::newRow("cancelled") << "cancel" << QByteArray();
    QTest::newRow("dropped without commit") << "drop" << QByteArray();
    // Another writer made the target meanwhile: the commit replaces it.
    QTest::newRow("target made after the opening") << "made" << QByteArray("new page");
}

void TestGeneratedFile::newFileShowsOnlyOnceCommitted()
{
    QFETCH(QString, end);
    QFETCH(QByteArray, result);
    QTemporaryDir dir;
    const QString path = dir.filePath("page.html");
    {
        GeneratedFile file(path);
        QVERIFY(file.open());
        QVERIFY(file.write("new "));
        // Nothing of it in the folder yet, under any name.
        QCOMPARE(strays(dir.path(), {}), QStringList());
        QVERIFY(file.write("page"));
        if (end == "made")
            QVERIFY(TestFiles::writeText(path, "other writer's"));
        if (end == "commit" || end == "made")
            QVERIFY(file.commit());
        else if (end == "cancel")
            file.cancel();
    }
    if (result.isEmpty()) {
        QCOMPARE(strays(dir.path(), {}), QStringList());
    } else {
        QCOMPARE(TestFiles::readText(path), result);
        QCOMPARE(strays(dir.path(), {"page.html"}), QStringList());
    }
}

void TestGeneratedFile::missingFolderOrFolderTargetFails()
{
    QTemporaryDir dir;
    GeneratedFile inMissingFolder(dir.filePath("missing/page.html"));
    QVERIFY(!inMissingFolder.open());
    QVERIFY(!inMissingFolder.commit());
    QVERIFY(QDir().mkpath(dir.filePath("folder")));
    GeneratedFile onFolder(dir.filePath("folder"));
    QVERIFY(!onFolder.open());
    GeneratedFile unnamed{QString()};
    QVERIFY(!unnamed.open());
    QCOMPARE(strays(dir.path(), {}), QStringList());
}

void TestGeneratedFile::failedWriteKeepsTheOldFile()
{
    SmallFileSystem disk(1 << 20);
    QVERIFY2(disk.mount(), qPrintable(disk.errorString()));
    const QString path = disk.path() + QStringLiteral("page.html");
    QVERIFY(TestFiles::writeText(path, "old page"));
    // The disk fills up while the new page is written.
    QVERIFY(disk.fill());
    GeneratedFile file(path);
    QVERIFY(file.open());
    QVERIFY(!file.write(QByteArray(64 << 10, 'n')));
    QVERIFY(!file.write("more"));
    QVERIFY(!file.commit());
    QCOMPARE(TestFiles::readText(path), QByteArray("old page"));
    QVERIFY(disk.release());
    QCOMPARE(strays(disk.path(), {"page.html", SmallFileSystem::fillerName()}), QStringList());
}

void TestGeneratedFile::permissionsFollowTheUmask_data()
{
    QTest::addColumn<QString>("oldMode");
    QTest::addColumn<bool>("ownerOnly");
    QTest::addColumn<QString>("mode");
    QTest::newRow("new file") << QString() << false << "644";
    // A file made owner-only by hand, replaced by the run.
    QTest::newRow("over an owner-only file") << "600" << false << "644";
    QTest::newRow("secret, new") << QString() << true << "600";
    QTest::newRow("secret over a readable file") << "644" << true << "600";
}

void TestGeneratedFile::permissionsFollowTheUmask()
{
    // A web server reading the output must be able to read it as a file
    // created the ordinary way, whatever mode the file it replaces had; a
    // secret is its owner's alone.
    QFETCH(QString, oldMode);
    QFETCH(bool, ownerOnly);
    QFETCH(QString, mode);
    QTemporaryDir dir;
    const QString path = dir.filePath("page.html");
    if (!oldMode.isEmpty()) {
        QVERIFY(TestFiles::writeText(path, "old"));
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(oldMode.toUInt(nullptr, 8))), 0);
    }
    const mode_t previous = ::umask(022);
    const bool written = GeneratedFile::writeAll(path, "x", ownerOnly);
    ::umask(previous);
    QVERIFY(written);
    QCOMPARE(TestFiles::readText(path), QByteArray("x"));
    QCOMPARE(TestFiles::modeOf(path), mode);
}

void TestGeneratedFile::linkAtTheTargetIsReplacedNotFollowed()
{
    // Writing through a link could change a file outside the output.
    QTemporaryDir dir;
    const QString outside = dir.filePath("outside.txt");
    QVERIFY(TestFiles::writeText(outside, "kept"));
    QVERIFY(QDir().mkpath(dir.filePath("output")));
    const QString path = dir.filePath("output/page.html");
    QVERIFY(QFile::link(outside, path));
    QVERIFY(GeneratedFile::writeAll(path, "new"));
    QVERIFY(!QFileInfo(path).isSymLink());
    QCOMPARE(TestFiles::readText(path), QByteArray("new"));
    QCOMPARE(TestFiles::readText(outside), QByteArray("kept"));
    QCOMPARE(strays(dir.filePath("output"), {"page.html"}), QStringList());
}

void TestGeneratedFile::otherNameOfTheOldFileKeepsItsContent()
{
    // A copy made as a hard link (a backup, a user's own copy) keeps the
    // old page: the new one is never written through the old file.
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath("output")));
    const QString path = dir.filePath("output/page.html");
    const QString copy = dir.filePath("copy.html");
    QVERIFY(TestFiles::writeText(path, "old page"));
    QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(copy).constData()), 0);
    QVERIFY(GeneratedFile::writeAll(path, "new"));
    QCOMPARE(TestFiles::readText(path), QByteArray("new"));
    QCOMPARE(TestFiles::readText(copy), QByteArray("old page"));
    QCOMPARE(strays(dir.filePath("output"), {"page.html"}), QStringList());
}

void TestGeneratedFile::folderPutAtTheTargetAfterOpenStays_data()
{
    QTest::addColumn<bool>("releaser");
    QTest::newRow("removed in place") << false;
    QTest::newRow("handed to a releaser") << true;
}

void TestGeneratedFile::folderPutAtTheTargetAfterOpenStays()
{
    QFETCH(bool, releaser);
    QTemporaryDir dir;
    const QString path = dir.filePath("page");
    ReplacedFileReleaser replaced;
    GeneratedFile file(path);
    QVERIFY(file.open());
    QVERIFY(file.write("new"));
    QVERIFY(QDir().mkpath(dir.filePath("page/inside")));
    QVERIFY(!file.commit(releaser ? &replaced : nullptr));
    replaced.finish();
    QVERIFY(QFileInfo(dir.filePath("page/inside")).isDir());
    QCOMPARE(strays(dir.path(), {}), QStringList());
    QCOMPARE(replaced.releasedCount(), 0);
}

void TestGeneratedFile::replacedFileGoesToTheReleaser()
{
    // The old page leaves its name at once, a reader that has it open reads
    // it to its end, and the releaser removes it.
    QTemporaryDir dir;
    const QString path = dir.filePath("page.html");
    QVERIFY(TestFiles::writeText(path, "old page"));
    QFile reader(path);
    QVERIFY(reader.open(QIODevice::ReadOnly));
    ReplacedFileReleaser replaced;
    GeneratedFile file(path);
    QVERIFY(file.open());
    QVERIFY(file.write("new page"));
    QVERIFY(file.commit(&replaced));
    QCOMPARE(TestFiles::readText(path), QByteArray("new page"));
    replaced.finish();
    QCOMPARE(replaced.releasedCount(), 1);
    QCOMPARE(strays(dir.path(), {"page.html"}), QStringList());
    QCOMPARE(reader.readAll(), QByteArray("old page"));
}

void TestGeneratedFile::releaserRemovesEveryFileHandedOver()
{
    // Four writers replace their pages over and over through one releaser;
    // what is still queued when it goes is removed too.
    QTemporaryDir dir;
    constexpr int Writers = 4;
    constexpr int Rounds = 100;
    std::atomic<int> failures{0};
    {
        ReplacedFileReleaser replaced;
        std::vector<std::thread> writers;
        for (int w = 0; w < Writers; ++w) {
            writers.emplace_back([&, w] {
                const QString path = dir.filePath(QStringLiteral("page%1.html").arg(w));
                for (int round = 0; round <= Rounds; ++round) {
                    GeneratedFile file(path);
                    if (!file.open() || !file.write(QByteArray::number(round))
                        || !file.commit(&replaced))
                        ++failures;
                }
            });
        }
        for (std::thread &writer : writers)
            writer.join();
        const QString left = dir.filePath(".left.html.x.part");
        QVERIFY(TestFiles::writeText(left, "old"));
        replaced.release(QFile::encodeName(left));
    }
    QCOMPARE(failures.load(), 0);
    const QStringList pages{"page0.html", "page1.html", "page2.html", "page3.html"};
    QCOMPARE(strays(dir.path(), pages), QStringList());
    for (const QString &page : pages)
        QCOMPARE(TestFiles::readText(dir.filePath(page)), QByteArray::number(Rounds));
}

void TestGeneratedFile::releaserFinishesOnceEveryFileIsRemoved_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("threads");
    QTest::newRow("one file") << 1 << 8;
    QTest::newRow("too few to wake a thread for") << 31 << 8;
    QTest::newRow("many files, one thread") << 200 << 1;
    QTest::newRow("many files, many threads") << 1000 << 8;
}

void TestGeneratedFile::releaserFinishesOnceEveryFileIsRemoved()
{
    // finish() returns only once no file handed over is left, however the
    // threads shared them; the releaser then takes more files.
    QFETCH(int, files);
    QFETCH(int, threads);
    QTemporaryDir dir;
    ReplacedFileReleaser replaced(threads);
    for (int round = 1; round <= 2; ++round) {
        for (int i = 0; i < files; ++i) {
            const QString path = dir.filePath(QStringLiteral(".page%1.html.x.part").arg(i));
            QVERIFY(TestFiles::writeText(path, "old"));
            replaced.release(QFile::encodeName(path));
        }
        replaced.finish();
        QCOMPARE(strays(dir.path(), {}), QStringList());
        QCOMPARE(replaced.releasedCount(), files * round);
    }
}

void TestGeneratedFile::readerOfTheOldFileKeepsReadingIt()
{
    // The preview server may be sending the old page while it is replaced.
    QTemporaryDir dir;
    const QString path = dir.filePath("page.html");
    QVERIFY(TestFiles::writeText(path, "old page"));
    QFile reader(path);
    QVERIFY(reader.open(QIODevice::ReadOnly));
    QCOMPARE(reader.read(4), QByteArray("old "));
    QVERIFY(GeneratedFile::writeAll(path, "new page"));
    QCOMPARE(reader.readAll(), QByteArray("page"));
    QCOMPARE(TestFiles::readText(path), QByteArray("new page"));
    QCOMPARE(strays(dir.path(), {"page.html"}), QStringList());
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

void TestGeneratedFile::readersDuringReplacementsReadWholeFiles()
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
    // At least 600 rounds, and on until the readers read a few pages: on a
    // loaded machine they may start late.
    int round = 0;
    while (written && (round < 600 || reads.load() < 20) && round < 100000) {
        ++round;
        for (int i = 0; i < names.size() && written; ++i)
            written = GeneratedFile::writeAll(dir.filePath(names.at(i)), roundPage(round, char('a' + i)));
    }
    done = true;
    first.join();
    second.join();
    QVERIFY(written);
    QVERIFY(reads.load() >= 20);
    QVERIFY2(broken.load() == 0, firstBroken.constData());
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(TestFiles::readText(dir.filePath(names.at(i))), roundPage(round, char('a' + i)));
    QCOMPARE(strays(dir.path(), names), QStringList());
}

// The full disk is a small file system of the test's own, which only a
// process in a mount namespace of its own may mount.
static int run_tst_generatedfile(int argc, char *argv[])
{
    if (!SmallFileSystem::inOwnMountNamespace())
        return SmallFileSystem::runInOwnMountNamespace(argc, argv);
    QCoreApplication app(argc, argv);
    TestGeneratedFile test;
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_generatedfile)
#include "tst_generatedfile.moc"
