#include "publishing/vfs/vfslocal.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <future>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include "support/heldsystemcalls.h"
#include "support/othersreading.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

namespace {

// Whatever changes a mode: held right before it, so that an entry of the
// publication folder can be swapped for a link meanwhile.
std::vector<int> modeChanges()
{
    return {
#ifdef SYS_chmod
        SYS_chmod,
#endif
#ifdef SYS_fchmodat2
        SYS_fchmodat2,
#endif
        SYS_fchmodat, SYS_fchmod};
}

enum class Operation { MakeFolder, FilesMode, FoldersMode, WriteData, CopySmallFile, CopyLargeFile };

} // namespace

Q_DECLARE_METATYPE(Operation)

// An entry of the publication folder made a link to a folder or a file
// outside it by another process that may write into the folder, at the
// moment the run uses it: what the link leads to is neither written nor
// given a mode.
class TestLinkedMeanwhile : public QObject
{
    Q_OBJECT

private slots:
    // Swapped for a link right before its mode is changed.
    void swappedForALinkRightBeforeTheMode_data();
    void swappedForALinkRightBeforeTheMode();
    // A link put at a part file's name right before the run makes it.
    void linkAtThePartFilesNameAsItIsMade_data();
    void linkAtThePartFilesNameAsItIsMade();
};

void TestLinkedMeanwhile::swappedForALinkRightBeforeTheMode_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::newRow("a folder the run made") << Operation::MakeFolder;
    QTest::newRow("a file given the published mode") << Operation::FilesMode;
    QTest::newRow("a folder given the published mode") << Operation::FoldersMode;
    QTest::newRow("the part file of a written page") << Operation::WriteData;
    QTest::newRow("the part file of a small copied file") << Operation::CopySmallFile;
    QTest::newRow("the part file of a large copied file") << Operation::CopyLargeFile;
}

void TestLinkedMeanwhile::swappedForALinkRightBeforeTheMode()
{
    QFETCH(Operation, operation);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString site = dir.filePath("site");
    const QString outside = dir.filePath("outside");
    const QString outsideFile = dir.filePath("outside.txt");
    const QString source = dir.filePath("source.txt");
    QVERIFY(QDir().mkpath(site + "/kept"));
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(TestFiles::writeText(site + "/page.html", "page"));
    QVERIFY(TestFiles::writeText(outsideFile, "secret"));
    QVERIFY(TestFiles::writeText(
        source, QByteArray(operation == Operation::CopyLargeFile ? 300000 : 10, 'x')));
    QCOMPARE(::chmod(QFile::encodeName(outside).constData(), 0700), 0);
    QCOMPARE(::chmod(QFile::encodeName(outsideFile).constData(), 0600), 0);
    QCOMPARE(::chmod(QFile::encodeName(site + "/kept").constData(), 0700), 0);
    QCOMPARE(::chmod(QFile::encodeName(site + "/page.html").constData(), 0600), 0);
    // Made as an owner-only umask makes them, so that the mode changes.
    const mode_t previous = ::umask(077);
    const auto restore = qScopeGuard([previous] { ::umask(previous); });

    HeldSystemCalls held;
    std::promise<bool> holding;
    std::future<bool> holds = holding.get_future();
    std::atomic<bool> ended{false};
    std::thread run([&] {
        const bool filtered = held.holdThisThread(modeChanges());
        holding.set_value(filtered);
        // Made here, so that a large file's copy, which runs on a thread
        // of its own, is held as well, and reports to this one.
        QEventLoop events;
        VFSLocal vfs;
        VFSConnectionInfo info{QString(), QString()};
        info.setPath(site);
        if (filtered && vfs.connectTo(info)) {
            switch (operation) {
            case Operation::MakeFolder:
                vfs.createDirectory(site + "/new");
                break;
            case Operation::FilesMode:
                vfs.setPublishedMode(site + "/page.html");
                break;
            case Operation::FoldersMode:
                vfs.setPublishedMode(site + "/kept/");
                break;
            case Operation::WriteData:
                vfs.putData("new page", site + "/written.html", true);
                break;
            case Operation::CopySmallFile:
            case Operation::CopyLargeFile:
                vfs.putFile(source, site + "/copied.txt", true);
                break;
            }
        }
        ended = true;
    });
    if (!holds.get()) {
        run.join();
        QSKIP("No system call filter may be set here");
    }
    // The entry whose mode is changed: the folder made, the one asked, or
    // the part file (once it is there: a large file's copy is written into
    // a temporary file first).
    const auto entryChanged = [&]() -> QString {
        switch (operation) {
        case Operation::MakeFolder:
            return site + "/new";
        case Operation::FilesMode:
            return site + "/page.html";
        case Operation::FoldersMode:
            return site + "/kept";
        case Operation::WriteData:
            return site + "/written.html.quillora-part";
        case Operation::CopySmallFile:
        case Operation::CopyLargeFile:
            break;
        }
        return site + "/copied.txt.quillora-part";
    };
    const bool toFolder = operation == Operation::MakeFolder
                          || operation == Operation::FoldersMode;
    QString swapped;
    held.letEachGoOn([&] { return ended.load(); }, [&](int) {
        const QFileInfo entry(entryChanged());
        if (!swapped.isEmpty() || !entry.exists() || entry.isSymLink())
            return;
        swapped = entry.filePath();
        if (!QDir().rename(swapped, swapped + "-aside")
            || !QFile::link(toFolder ? outside : outsideFile, swapped))
            swapped = "(not swapped)";
    });
    run.join();

    QVERIFY2(!swapped.isEmpty() && swapped != QLatin1String("(not swapped)"),
             qPrintable(swapped));
    QCOMPARE(int(OthersReading::modeOf(outside)), 0700);
    QCOMPARE(int(OthersReading::modeOf(outsideFile)), 0600);
    QCOMPARE(TestFiles::readText(outsideFile), QByteArray("secret"));
}

void TestLinkedMeanwhile::linkAtThePartFilesNameAsItIsMade_data()
{
    QTest::addColumn<Operation>("operation");
    // A link to a name where nothing is yet looks like no file at all.
    QTest::addColumn<bool>("toNothing");
    QTest::newRow("a written page") << Operation::WriteData << false;
    QTest::newRow("a small copied file") << Operation::CopySmallFile << false;
    QTest::newRow("a large copied file") << Operation::CopyLargeFile << false;
    QTest::newRow("a written page, link to nothing") << Operation::WriteData << true;
    QTest::newRow("a small copied file, link to nothing") << Operation::CopySmallFile << true;
    QTest::newRow("a large copied file, link to nothing") << Operation::CopyLargeFile << true;
}

void TestLinkedMeanwhile::linkAtThePartFilesNameAsItIsMade()
{
    QFETCH(Operation, operation);
    QFETCH(bool, toNothing);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString site = dir.filePath("site");
    const QString outsideFile = dir.filePath("outside.txt");
    const QString outsideName = dir.filePath("outside/new.txt");
    const QString source = dir.filePath("source.txt");
    QVERIFY(QDir().mkpath(site));
    QVERIFY(QDir().mkpath(dir.filePath("outside")));
    QVERIFY(TestFiles::writeText(outsideFile, "secret"));
    QVERIFY(TestFiles::writeText(
        source, operation == Operation::CopyLargeFile ? QByteArray(300000, 'x') : "copied"));
    QCOMPARE(::chmod(QFile::encodeName(outsideFile).constData(), 0600), 0);

    HeldSystemCalls held;
    std::promise<bool> holding;
    std::future<bool> holds = holding.get_future();
    std::atomic<bool> ended{false};
    std::atomic<bool> sent{false};
    std::thread run([&] {
        // Every opening that may make a file: the part file's is the first.
        // A large file is copied on a thread of its own, started once the
        // run made room for its part file, and which may look at the name
        // before it makes any file: its start is held instead.
        const bool filtered = operation == Operation::CopyLargeFile
                                  ? held.holdThisThread({
#ifdef SYS_clone3
                                        SYS_clone3,
#endif
                                        SYS_clone})
                                  : held.holdThisThread({SYS_openat}, 2, O_CREAT);
        holding.set_value(filtered);
        QEventLoop events;
        VFSLocal vfs;
        VFSConnectionInfo info{QString(), QString()};
        info.setPath(site);
        if (filtered && vfs.connectTo(info)) {
            sent = operation == Operation::WriteData
                       ? vfs.putData("new page", site + "/page.html", true)
                       : vfs.putFile(source, site + "/page.html", true);
        }
        ended = true;
    });
    if (!holds.get()) {
        run.join();
        QSKIP("No system call filter may be set here");
    }
    bool linked = false;
    held.letEachGoOn([&] { return ended.load(); }, [&](int) {
        if (!linked)
            linked = QFile::link(toNothing ? outsideName : outsideFile,
                                 site + "/page.html.quillora-part");
    });
    run.join();

    QVERIFY(linked);
    QVERIFY2(!sent, "the run wrote through the link");
    QVERIFY2(QDir(dir.filePath("outside")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System
                                                   | QDir::NoDotAndDotDot),
             "the run wrote beside what the link leads to");
    QCOMPARE(TestFiles::readText(outsideFile), QByteArray("secret"));
    QCOMPARE(int(OthersReading::modeOf(outsideFile)), 0600);
    QVERIFY(!QFileInfo::exists(site + "/page.html"));
}

QUILLORA_TEST_MAIN(TestLinkedMeanwhile)
#include "tst_linkedmeanwhile.moc"
