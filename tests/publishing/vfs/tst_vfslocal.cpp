#include "publishing/vfs/filecopier.h"
#include "publishing/vfs/vfslocal.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <future>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include "support/heldsystemcalls.h"
#include "support/othersreading.h"
#include "support/smallfilesystem.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

class TestVfsLocal : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void putFileCopyPaths_data();
    void putFileCopyPaths();
    void putFileOntoExistingTarget_data();
    void putFileOntoExistingTarget();
    void putFileMissingSource();
    void putDataEmpty();
    void phpUploadClearsFormerLeftovers();
    void putDataOntoFolderKeepsIt();
    void putDataShortWriteKeepsOldFile();
    void abortDuringLargeCopy();
    void failedWriteNamesTarget_data();
    void failedWriteNamesTarget();
    void refusedBytesNameTheTarget_data();
    void refusedBytesNameTheTarget();
    void folderNamedAcrossALink_data();
    void folderNamedAcrossALink();
    void heldFolderLetGoAcrossRuns();
    void manyFoldersHoldFewDescriptors();
    void folderMovedDuringLargeCopy_data();
    void folderMovedDuringLargeCopy();
    void relativeFolderHeldUnderEitherName();

    void getData();
    void createDirectory();
    void list_data();
    void list();
    void listOfAFile();
    void removeResourceTree();
    void removeResourceLinks_data();
    void removeResourceLinks();
    void removeResourceMissing();
    void removeEmptyFolder_data();
    void removeEmptyFolder();

    void connectionMarks();
    void publishedModesUnderOwnerOnlyUmask_data();
    void publishedModesUnderOwnerOnlyUmask();

private:
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    QStringList partFiles() const;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestVfsLocal::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QStringList TestVfsLocal::partFiles() const
{
    QStringList found;
    QDirIterator it(m_dir->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (file.endsWith(QLatin1String(".quillora-part")))
            found << file;
    }
    return found;
}

void TestVfsLocal::putFileCopyPaths_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("throughCopier");
    // Whether the transport is connected to the site's folder, and reaches
    // the target through the folder it holds.
    QTest::addColumn<bool>("held");

    for (const bool held : {false, true}) {
        const char *folder = held ? ", the folder held" : "";
        QTest::addRow("100 KiB, copied at once%s", folder) << 102400 << false << held;
        QTest::addRow("one byte more, through the copier%s", folder) << 102401 << true << held;
        QTest::addRow("empty file%s", folder) << 0 << false << held;
    }
}

void TestVfsLocal::putFileCopyPaths()
{
    QFETCH(int, size);
    QFETCH(bool, throughCopier);
    QFETCH(bool, held);

    QByteArray content(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        content[i] = char(i % 253);
    const QString source = path("source.bin");
    QVERIFY(TestFiles::writeText(source, content));
    const QString target = path("site/a/b/copy.bin");

    VFSLocal vfs;
    if (held) {
        VFSConnectionInfo info{QString(), QString()};
        info.setPath(path("site"));
        QVERIFY(vfs.connectTo(info));
    }
    auto *copier = vfs.findChild<FileCopier *>();
    QVERIFY(copier);
    QSignalSpy copies(copier, &FileCopier::done);
    QSignalSpy progress(&vfs, &VirtualFileSystem::progressUpload);

    QVERIFY2(vfs.putFile(source, target, true), qPrintable(vfs.errorString()));
    QCOMPARE(vfs.errorCode(), -1);
    QCOMPARE(TestFiles::readText(target), content);
    // The copier's end is told through this thread's events, which may
    // come after the upload's.
    if (throughCopier)
        QVERIFY(!copies.isEmpty() || copies.wait(60000));
    QCOMPARE(copies.size(), throughCopier ? 1 : 0);
    QVERIFY(partFiles().isEmpty());

    QVERIFY(!progress.isEmpty());
    if (!throughCopier)
        QCOMPARE(progress.size(), 1);
    for (const QList<QVariant> &report : qAsConst(progress)) {
        QCOMPARE(report.at(0).toString(), target);
        QCOMPARE(report.at(2).toLongLong(), qint64(size));
    }
    QCOMPARE(progress.constLast().at(1).toLongLong(), qint64(size));
}

void TestVfsLocal::phpUploadClearsFormerLeftovers()
{
    // What a cut run left: today's part file, and an earlier version's part
    // and aside files, which a server that runs PHP would serve as text.
    const QString folder = path("site/zu_protected/");
    for (const char *name : {"gate-digest.quillora-part.php", "gate-digest.php.quillora-part",
                             "gate-digest.php.quillora-old"})
        QVERIFY(TestFiles::writeText(folder + QLatin1String(name), "$2y$ left"));
    VFSLocal vfs;
    QVERIFY2(vfs.putData("new", folder + QStringLiteral("gate-digest.php"), true),
             qPrintable(vfs.errorString()));
    QCOMPARE(TestFiles::readText(folder + QStringLiteral("gate-digest.php")), QByteArray("new"));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"gate-digest.php"});
}

void TestVfsLocal::putFileOntoExistingTarget_data()
{
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("kept without overwrite") << false;
    QTest::newRow("replaced with overwrite") << true;
}

void TestVfsLocal::putFileOntoExistingTarget()
{
    QFETCH(bool, overwrite);

    const QString source = path("source.txt");
    const QString target = path("site/index.html");
    QVERIFY(TestFiles::writeText(source, "new"));
    QVERIFY(QDir().mkpath(path("site")));
    QVERIFY(TestFiles::writeText(target, "old"));

    VFSLocal vfs;
    QCOMPARE(vfs.putFile(source, target, overwrite), overwrite);
    if (overwrite) {
        QCOMPARE(TestFiles::readText(target), QByteArray("new"));
    } else {
        QCOMPARE(vfs.errorCode(), 1);
        QCOMPARE(vfs.errorString(),
                 QStringLiteral("Target exists, and want not to force: %1").arg(target));
        QCOMPARE(TestFiles::readText(target), QByteArray("old"));
    }
    QVERIFY(partFiles().isEmpty());
}

void TestVfsLocal::putFileMissingSource()
{
    VFSLocal vfs;
    QVERIFY(!vfs.putFile(path("missing.txt"), path("site/x.txt"), true));
    QCOMPARE(vfs.errorString(), QStringLiteral("Source %1 not exists").arg(path("missing.txt")));
    QVERIFY(!QFile::exists(path("site/x.txt")));
}

void TestVfsLocal::putDataEmpty()
{
    VFSLocal vfs;
    QSignalSpy progress(&vfs, &VirtualFileSystem::progressUpload);
    const QString target = path("site/empty.txt");
    QVERIFY(vfs.putData(QByteArray(), target, false));
    QVERIFY(QFileInfo(target).isFile());
    QCOMPARE(QFileInfo(target).size(), qint64(0));
    QCOMPARE(progress.size(), 1);
    QCOMPARE(progress.constFirst(), (QList<QVariant>{target, qint64(0), qint64(0)}));
}

void TestVfsLocal::putDataOntoFolderKeepsIt()
{
    const QString target = path("site/page");
    QVERIFY(QDir().mkpath(target));
    QVERIFY(TestFiles::writeText(target + "/inside.txt", "kept"));

    VFSLocal vfs;
    QVERIFY(!vfs.putData("bytes", target, true));
    QCOMPARE(vfs.errorString(), QStringLiteral("Can't delete target: %1").arg(target));
    QCOMPARE(TestFiles::readText(target + "/inside.txt"), QByteArray("kept"));
    QVERIFY(partFiles().isEmpty());
}

void TestVfsLocal::putDataShortWriteKeepsOldFile()
{
    const QString target = path("site/page.html");
    QVERIFY(QDir().mkpath(path("site")));
    QVERIFY(TestFiles::writeText(target, "old page"));

    // A file size limit makes the disk refuse part of the bytes, as a full disk would.
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    VFSLocal vfs;
    const bool written = vfs.putData(QByteArray(64 * 1024, 'x'), target, true);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!written);
    QCOMPARE(vfs.errorCode(), 1);
    // Room is left on the disk: the file system's own reason is told.
    QVERIFY2(vfs.errorString().startsWith(
                 QStringLiteral("%1 could not be written (").arg(QDir::toNativeSeparators(target))),
             qPrintable(vfs.errorString()));
    QVERIFY(!vfs.errorDetails().isEmpty());
    QCOMPARE(TestFiles::readText(target), QByteArray("old page"));
    QVERIFY(partFiles().isEmpty());
}

void TestVfsLocal::abortDuringLargeCopy()
{
    const QString source = path("large.bin");
    QVERIFY(TestFiles::writeText(source, QByteArray(4 * 1024 * 1024, 'x')));
    const QString target = path("site/large.bin");
    QVERIFY(QDir().mkpath(path("site")));
    QVERIFY(TestFiles::writeText(target, "old"));

    // The copy's last step is held until the abort, queued to the run, is
    // on its way: the wait for the copier delivers it, however soon the
    // copy would end.
    HeldSystemCalls held;
    std::promise<bool> holding;
    std::future<bool> holds = holding.get_future();
    std::atomic<bool> ended{false};
    std::atomic<VFSLocal *> running{nullptr};
    bool sent = true;
    int code = -1;
    QString error;
    bool aborted = false;
    bool connected = true;
    std::thread run([&] {
        const bool filtered = held.holdThisThread({SYS_fchmod});
        holding.set_value(filtered);
        QEventLoop events;
        VFSLocal vfs;
        if (filtered && vfs.connectTo(VFSConnectionInfo(QString(), QString()))) {
            running = &vfs;
            sent = vfs.putFile(source, target, true);
            running = nullptr;
            code = vfs.errorCode();
            error = vfs.errorString();
            aborted = vfs.isAborted();
            connected = vfs.isConnected();
        }
        ended = true;
    });
    if (!holds.get()) {
        run.join();
        QSKIP("No system call filter may be set here");
    }
    bool reached = false;
    held.letEachGoOn([&] { return ended.load(); }, [&](int) {
        VFSLocal *const vfs = running.load();
        if (reached || !vfs)
            return;
        reached = true;
        QMetaObject::invokeMethod(vfs, [vfs] { vfs->abort(); }, Qt::QueuedConnection);
    });
    run.join();

    QVERIFY(reached);
    QVERIFY(!sent);
    QCOMPARE(code, 1);
    QCOMPARE(error, QStringLiteral("An error occurred while copying file: large.bin"));
    QVERIFY(aborted);
    QVERIFY(!connected);
    QCOMPARE(TestFiles::readText(target), QByteArray("old"));
    QVERIFY(partFiles().isEmpty());
}

namespace {
enum class Disk { Full, ReadOnly };
enum class WriteKind { Data, SmallFile, LargeFile };
} // namespace

void TestVfsLocal::failedWriteNamesTarget_data()
{
    QTest::addColumn<int>("disk");
    QTest::addColumn<int>("write");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("size");
    // What a full disk leaves free: room for part of the file, or none.
    QTest::addColumn<int>("leftFree");
    // Whether the transport is connected to the site's folder, which it
    // then holds and reaches the target through: the failure names the
    // target's path all the same.
    QTest::addColumn<bool>("held");
    const int small = 50 * 1024;
    const int large = 300 * 1024;
    const struct
    {
        const char *name;
        Disk disk;
        WriteKind write;
        const char *target;
        int size;
        int leftFree;
    } rows[] = {
        {"full, data", Disk::Full, WriteKind::Data, "site/page.html", large, 16 * 1024},
        {"full, data onto no room", Disk::Full, WriteKind::Data, "site/page.html", small, 0},
        {"full, small file", Disk::Full, WriteKind::SmallFile, "site/page.html", small, 16 * 1024},
        {"full, large file", Disk::Full, WriteKind::LargeFile, "site/page.html", large, 64 * 1024},
        {"read-only, data", Disk::ReadOnly, WriteKind::Data, "site/page.html", small, 0},
        {"read-only, small file", Disk::ReadOnly, WriteKind::SmallFile, "site/page.html", small, 0},
        {"read-only, large file", Disk::ReadOnly, WriteKind::LargeFile, "site/page.html", large, 0},
        {"read-only, folder to make", Disk::ReadOnly, WriteKind::Data, "site/new/page.html", small,
         0},
        // Reached through a folder of the site's opened on its own.
        {"full, data in a sub-folder", Disk::Full, WriteKind::Data, "site/sub/page.html", large,
         16 * 1024},
        {"full, large file in a sub-folder", Disk::Full, WriteKind::LargeFile,
         "site/sub/page.html", large, 64 * 1024},
        {"read-only, data in a sub-folder", Disk::ReadOnly, WriteKind::Data, "site/sub/page.html",
         small, 0},
    };
    for (const bool held : {false, true}) {
        for (const auto &row : rows)
            QTest::addRow("%s%s", row.name, held ? ", the folder held" : "")
                << int(row.disk) << int(row.write) << row.target << row.size << row.leftFree
                << held;
    }
}

// A publication onto a full or a read-only disk: the failure names the
// target and says which it met, the old file stays and no part file is
// left. The disk is a small memory file system mounted for the test.
void TestVfsLocal::failedWriteNamesTarget()
{
    QFETCH(int, disk);
    QFETCH(int, write);
    QFETCH(QString, target);
    QFETCH(int, size);
    QFETCH(int, leftFree);
    QFETCH(bool, held);
    SmallFileSystem space(1 << 20);
    QVERIFY2(space.mount(), qPrintable(space.errorString()));
    const QString site = space.path() + QStringLiteral("site");
    const QString full = space.path() + target;
    // The folder the failure names: the target's, where it is there.
    const QString named = target.startsWith(QLatin1String("site/sub/")) ? site + "/sub" : site;
    QVERIFY(QDir().mkpath(named));
    const QString old = named + QStringLiteral("/page.html");
    QVERIFY(TestFiles::writeText(old, "old page"));
    const QByteArray content(size, 'n');
    const QString source = path("source.html");
    QVERIFY(TestFiles::writeText(source, content));
    if (Disk(disk) == Disk::Full)
        QVERIFY2(space.fill(leftFree), qPrintable(space.errorString()));
    else
        QVERIFY2(space.setReadOnly(true), qPrintable(space.errorString()));

    VFSLocal vfs;
    if (held) {
        VFSConnectionInfo info{QString(), QString()};
        info.setPath(site);
        QVERIFY(vfs.connectTo(info));
    }
    const bool written = WriteKind(write) == WriteKind::Data ? vfs.putData(content, full, true)
                                                     : vfs.putFile(source, full, true);
    const QString text = vfs.errorString();
    const QString details = vfs.errorDetails();
    QVERIFY(space.setReadOnly(false));
    QVERIFY(space.release());

    QVERIFY(!written);
    QCOMPARE(vfs.errorCode(), 1);
    if (Disk(disk) == Disk::Full) {
        QCOMPARE(text, QStringLiteral("The disk holding %1 is full: %2 could not be written. Free "
                                      "some room on it, then publish again.")
                           .arg(named, full));
    } else {
        QCOMPARE(text, QStringLiteral("The folder %1 takes no writes (%2): %3 could not be "
                                      "written. Choose a folder you may write in as the "
                                      "publication folder, then publish again.")
                           .arg(named, qt_error_string(EROFS), full));
    }
    // The log shows the details beside the text: neither names the path
    // the target was reached at.
    QVERIFY2(!details.contains(QLatin1String("/proc/")), qPrintable(details));
    QCOMPARE(TestFiles::readText(old), QByteArray("old page"));
    QCOMPARE(QDir(named).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"page.html"});
}

void TestVfsLocal::refusedBytesNameTheTarget_data()
{
    QTest::addColumn<int>("write");
    QTest::newRow("data") << int(WriteKind::Data);
    QTest::newRow("small file") << int(WriteKind::SmallFile);
    QTest::newRow("large file") << int(WriteKind::LargeFile);
}

// A disk with room that still refuses the bytes for a reason of its own
// (here a file size limit), below the folder held: the failure tells the
// system's reason, and names the target by its path, in the text and in
// the details the log shows.
void TestVfsLocal::refusedBytesNameTheTarget()
{
    QFETCH(int, write);
    const QString site = path("site");
    QVERIFY(QDir().mkpath(site));
    const QString target = path("site/page.html");
    QVERIFY(TestFiles::writeText(target, "old page"));
    const int size = WriteKind(write) == WriteKind::LargeFile ? 300 * 1024 : 50 * 1024;
    const QByteArray content(size, 'n');
    const QString source = path("source.html");
    QVERIFY(TestFiles::writeText(source, content));

    VFSLocal vfs;
    VFSConnectionInfo info{QString(), QString()};
    info.setPath(site);
    QVERIFY(vfs.connectTo(info));
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    const auto restore = qScopeGuard([&] {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    });
    rlimit small = saved;
    small.rlim_cur = 16 * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = WriteKind(write) == WriteKind::Data ? vfs.putData(content, target, true)
                                                             : vfs.putFile(source, target, true);
    setrlimit(RLIMIT_FSIZE, &saved);

    QVERIFY(!written);
    QCOMPARE(vfs.errorCode(), 1);
    const QString text = vfs.errorString();
    QVERIFY2(text.startsWith(QStringLiteral("%1 could not be written (").arg(target)),
             qPrintable(text));
    QVERIFY2(!text.contains(QLatin1String("/proc/")), qPrintable(text));
    QVERIFY2(!vfs.errorDetails().contains(QLatin1String("/proc/")),
             qPrintable(vfs.errorDetails()));
    QCOMPARE(TestFiles::readText(target), QByteArray("old page"));
    QVERIFY(partFiles().isEmpty());
}

void TestVfsLocal::folderNamedAcrossALink_data()
{
    // What is at the name read by its letters, "sites/../www" as "www".
    QTest::addColumn<bool>("otherFolder");
    // Whether the folder is there, or made by the run.
    QTest::addColumn<bool>("there");
    QTest::newRow("nothing there") << false << true;
    QTest::newRow("another folder there") << true << true;
    QTest::newRow("folder to make, nothing there") << false << false;
    QTest::newRow("folder to make, another folder there") << true << false;
}

// A folder named with a ".." after a link ("sites/../www", where sites
// leads to real/sites) is the one the system finds, real/www: every
// operation of the run goes there, and nothing is made or written at the
// name read by its letters; a listing names what it found below the name
// the run gave.
void TestVfsLocal::folderNamedAcrossALink()
{
    QFETCH(bool, otherFolder);
    QFETCH(bool, there);
    QVERIFY(QDir().mkpath(path("real/sites")));
    if (there)
        QVERIFY(QDir().mkpath(path("real/www")));
    QVERIFY(QFile::link(path("real/sites"), path("sites")));
    if (otherFolder)
        QVERIFY(QDir().mkpath(path("www")));
    const QString source = path("source.png");
    QVERIFY(TestFiles::writeText(source, "image"));
    const QString folder = path("sites/../www/");

    VFSLocal vfs;
    VFSConnectionInfo info{QString(), QString()};
    info.setPath(folder);
    QVERIFY(vfs.connectTo(info));
    QVERIFY2(vfs.putData("page", folder + "page.html", true), qPrintable(vfs.errorString()));
    QVERIFY2(vfs.putFile(source, folder + "images/image.png", true),
             qPrintable(vfs.errorString()));
    QVERIFY2(vfs.createDirectory(folder + "made"), qPrintable(vfs.errorString()));
    QVERIFY(vfs.resourceExists(folder + "page.html"));
    QCOMPARE(vfs.getData(folder + "page.html"), QByteArray("page"));
    QStringList listed;
    for (const VirtualFile &entry : vfs.list(folder))
        listed << entry.name();
    listed.sort();
    QCOMPARE(listed, (QStringList{path("sites/../www/images/"), path("sites/../www/made/"),
                                  path("sites/../www/page.html")}));
    QVERIFY2(vfs.removeResource(folder + "images/image.png"), qPrintable(vfs.errorString()));
    QVERIFY2(vfs.removeEmptyFolder(folder + "images"), qPrintable(vfs.errorString()));
    QVERIFY(!vfs.hasConnectionError());

    QCOMPARE(TestFiles::readText(path("real/www/page.html")), QByteArray("page"));
    QVERIFY(QFileInfo(path("real/www/made")).isDir());
    QVERIFY(!QFileInfo::exists(path("real/www/images")));
    QCOMPARE(QFileInfo::exists(path("www")), otherFolder);
    if (otherFolder)
        QVERIFY(QDir(path("www")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

namespace {
int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System
                                                                | QDir::NoDotAndDotDot)
                   .size());
}
} // namespace

// Publishing many times in one program run, into folders held one after
// the other, some runs aborted in a copy, some finding their folder
// moved: every folder is let go, by the next run or with its transport.
void TestVfsLocal::heldFolderLetGoAcrossRuns()
{
    if (!QFileInfo(QStringLiteral("/proc/self/fd")).isDir())
        QSKIP("The system shows no descriptors of the process");
    const QString source = path("large.bin");
    QVERIFY(TestFiles::writeText(source, QByteArray(300 * 1024, 'x')));
    VFSConnectionInfo info{QString(), QString()};
    {
        // A first run opens what every run shares (the system's libraries).
        VFSLocal first;
        info.setPath(path("first"));
        QVERIFY(first.connectTo(info));
        QVERIFY(first.putFile(source, path("first/large.bin"), true));
    }
    const int before = openDescriptors();
    VFSLocal kept;
    for (int run = 0; run < 200; ++run) {
        const QString folder = path(QStringLiteral("site%1").arg(run % 3));
        info.setPath(folder);
        // A run's own transport, as each publication makes one, and one
        // that is connected anew for each run.
        VFSLocal vfs;
        QVERIFY(vfs.connectTo(info));
        QVERIFY2(vfs.putData("page", folder + "/page.html", true), qPrintable(vfs.errorString()));
        QVERIFY(kept.connectTo(info));
        QVERIFY2(kept.putData("kept", folder + "/kept.html", true), qPrintable(kept.errorString()));
        if (run % 50 == 10) {
            // Moved away during the run: the folder is lost.
            QVERIFY(QDir().rename(folder, folder + "-moved"));
            QVERIFY(!vfs.putData("page", folder + "/other.html", true));
            QVERIFY(vfs.hasConnectionError());
            QVERIFY(QDir(folder + "-moved").removeRecursively());
        } else if (run % 50 == 20) {
            QMetaObject::invokeMethod(&vfs, [&vfs] { vfs.abort(); }, Qt::QueuedConnection);
            QVERIFY(!vfs.putFile(source, folder + "/large.bin", true));
            QVERIFY(vfs.isAborted());
        }
    }
    info.setPath(QString());
    QVERIFY(kept.connectTo(info));
    QCOMPARE(openDescriptors(), before);
}

// A site of a thousand folders, and one of a hundred folders one in the
// other: a run writes into each, gives each its mode, lists and removes
// some, with the process allowed a few descriptors more than it holds
// when the run begins. Each operation is done, and once the connection is
// let go so is every descriptor it opened.
void TestVfsLocal::manyFoldersHoldFewDescriptors()
{
    if (!QFileInfo(QStringLiteral("/proc/self/fd")).isDir())
        QSKIP("The system shows no descriptors of the process");
    const QString site = path("site");
    QString deep = site;
    for (int depth = 0; depth < 100; ++depth)
        deep += QStringLiteral("/d%1").arg(depth);
    VFSConnectionInfo info{QString(), QString()};
    info.setPath(site);
    {
        // What every run shares (the system's libraries) is opened first.
        VFSLocal first;
        QVERIFY(first.connectTo(info));
        QVERIFY(first.putData("first", site + "/first.html", true));
    }
    const int before = openDescriptors();
    struct rlimit saved {};
    QCOMPARE(getrlimit(RLIMIT_NOFILE, &saved), 0);
    const auto restore = qScopeGuard([&saved] { setrlimit(RLIMIT_NOFILE, &saved); });
    // The folder held, the folders kept for the next paths, and a few
    // opened for the moment of a walk or a write.
    struct rlimit few = saved;
    few.rlim_cur = rlim_t(before + 1 + HeldPublicationFolder::MaxReachedFolders + 8);
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &few), 0);
    {
        VFSLocal vfs;
        QVERIFY(vfs.connectTo(info));
        for (int folder = 0; folder < 1000; ++folder) {
            const QString page = site + QStringLiteral("/f%1/g%2/page.html").arg(folder % 100).arg(folder);
            QVERIFY2(vfs.putData("page", page, true), qPrintable(vfs.errorString()));
            QVERIFY2(vfs.setPublishedMode(page), qPrintable(vfs.errorString()));
        }
        QVERIFY2(vfs.putData("deep", deep + "/page.html", true), qPrintable(vfs.errorString()));
        QVERIFY2(vfs.setPublishedMode(deep + "/"), qPrintable(vfs.errorString()));
        QCOMPARE(vfs.list(site + "/f7/").size(), 10);
        QVERIFY2(vfs.removeResource(site + "/f3"), qPrintable(vfs.errorString()));
        QVERIFY2(vfs.removeResource(site + "/d0/d1"), qPrintable(vfs.errorString()));
        QCOMPARE(vfs.getData(site + "/f99/g999/page.html"), QByteArray("page"));
        QVERIFY(openDescriptors() <= before + 1 + HeldPublicationFolder::MaxReachedFolders);
    }
    QCOMPARE(openDescriptors(), before);
    QCOMPARE(TestFiles::readText(site + "/f99/g999/page.html"), QByteArray("page"));
    QVERIFY(!QFileInfo::exists(site + "/f3"));
    QVERIFY(!QFileInfo::exists(site + "/d0/d1"));
    QVERIFY(QFileInfo(site + "/d0").isDir());
}

namespace {
// What becomes of the folder held while a large file is copied into it.
enum class Taken { Renamed, RenamedAndRemade, Removed };
} // namespace

void TestVfsLocal::folderMovedDuringLargeCopy_data()
{
    QTest::addColumn<int>("taken");
    QTest::newRow("renamed") << int(Taken::Renamed);
    QTest::newRow("renamed, a new folder at its name") << int(Taken::RenamedAndRemade);
    QTest::newRow("removed") << int(Taken::Removed);
}

// The folder held is moved or removed while a large file is copied into
// it (at the copy's first report of progress, which comes before the file
// takes the target's place): the file does not take its place in the
// folder where it went, no part of it is left there, and the failure
// tells that the folder was lost.
void TestVfsLocal::folderMovedDuringLargeCopy()
{
    QFETCH(int, taken);
    const QString site = path("site");
    QVERIFY(QDir().mkpath(site));
    QVERIFY(TestFiles::writeText(path("site/large.bin"), "old"));
    const QString source = path("large.bin");
    QVERIFY(TestFiles::writeText(source, QByteArray(300 * 1024, 'x')));
    const QString moved = path("site-old");

    VFSLocal vfs;
    VFSConnectionInfo info{QString(), QString()};
    info.setPath(site);
    QVERIFY(vfs.connectTo(info));
    bool done = false;
    connect(&vfs, &VFSLocal::progressUpload, this, [&] {
        if (done)
            return;
        done = true;
        if (Taken(taken) == Taken::Removed) {
            QVERIFY(QDir(site).removeRecursively());
            return;
        }
        QVERIFY(QDir().rename(site, moved));
        if (Taken(taken) == Taken::RenamedAndRemade)
            QVERIFY(QDir().mkdir(site));
    });
    const bool written = vfs.putFile(source, path("site/large.bin"), true);
    QVERIFY(done);
    QVERIFY(!written);
    QVERIFY(vfs.hasConnectionError());
    QVERIFY2(vfs.errorString().startsWith(
                 QStringLiteral("The publication folder %1 was moved or removed").arg(site)),
             qPrintable(vfs.errorString()));
    if (Taken(taken) != Taken::Removed) {
        QCOMPARE(QDir(moved).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"large.bin"});
        QCOMPARE(TestFiles::readText(moved + "/large.bin"), QByteArray("old"));
    }
    QCOMPARE(QFileInfo::exists(site), Taken(taken) == Taken::RenamedAndRemade);
    if (QFileInfo::exists(site))
        QVERIFY(QDir(site).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// A folder named relative to the current folder is the same folder under
// its absolute name, which listings give: once it was moved and another
// folder made at its name, an operation asked by the absolute name leaves
// the new folder alone, as one asked by the relative name does.
void TestVfsLocal::relativeFolderHeldUnderEitherName()
{
    const QString previous = QDir::currentPath();
    const auto restore = qScopeGuard([&previous] { QDir::setCurrent(previous); });
    QVERIFY(QDir::setCurrent(m_dir->path()));
    VFSLocal vfs;
    VFSConnectionInfo info{QString(), QString()};
    info.setPath(QStringLiteral("site/"));
    QVERIFY(vfs.connectTo(info));
    QVERIFY2(vfs.putData("page", QStringLiteral("site/page.html"), true),
             qPrintable(vfs.errorString()));
    QString listed;
    for (const VirtualFile &entry : vfs.list(QStringLiteral("site/")))
        listed = entry.name();
    QCOMPARE(listed, path("site/page.html"));

    QVERIFY(QDir().rename(path("site"), path("site-old")));
    QVERIFY(QDir().mkdir(path("site")));
    QVERIFY(TestFiles::writeText(path("site/page.html"), "new"));
    QCOMPARE(::chmod(QFile::encodeName(path("site/page.html")).constData(), 0600), 0);
    QVERIFY(!vfs.setPublishedMode(listed));
    QVERIFY(vfs.hasConnectionError());
    QVERIFY(!vfs.removeResource(listed));
    QVERIFY2(vfs.errorString().startsWith(
                 QStringLiteral("The publication folder site was moved or removed")),
             qPrintable(vfs.errorString()));
    QCOMPARE(TestFiles::readText(path("site/page.html")), QByteArray("new"));
    QCOMPARE(int(OthersReading::modeOf(path("site/page.html"))), 0600);
}

void TestVfsLocal::getData()
{
    QVERIFY(TestFiles::writeText(path("a.txt"), "content"));
    VFSLocal vfs;
    QCOMPARE(vfs.getData(path("a.txt")), QByteArray("content"));
    QCOMPARE(vfs.errorCode(), -1);

    QVERIFY(vfs.getData(path("missing.txt")).isEmpty());
    QCOMPARE(vfs.errorCode(), 1);
    QVERIFY(!vfs.errorString().isEmpty());
}

void TestVfsLocal::createDirectory()
{
    VFSLocal vfs;
    QVERIFY(vfs.createDirectory(path("a/b/c")));
    QVERIFY(QFileInfo(path("a/b/c")).isDir());
    QVERIFY(vfs.createDirectory(path("a/b")));

    QVERIFY(TestFiles::writeText(path("file"), "x"));
    QVERIFY(!vfs.createDirectory(path("file/sub")));
    QCOMPARE(vfs.errorString(), QStringLiteral("Can't create folder: %1").arg(path("file/sub")));
}

void TestVfsLocal::list_data()
{
    // Whether the transport is connected to the site's folder, and lists
    // it through the folder it holds: the entries are named by its path.
    QTest::addColumn<bool>("held");
    QTest::newRow("by its path") << false;
    QTest::newRow("the folder held") << true;
}

void TestVfsLocal::list()
{
    QFETCH(bool, held);
    QVERIFY(QDir().mkpath(path("site/images")));
    QVERIFY(TestFiles::writeText(path("site/index.html"), "12345"));
    QVERIFY(TestFiles::writeText(path("site/.htaccess"), "x"));

    VFSLocal vfs;
    if (held) {
        VFSConnectionInfo info{QString(), QString()};
        info.setPath(path("site"));
        QVERIFY(vfs.connectTo(info));
    }
    const VirtualFileList entries = vfs.list(path("site"));
    QCOMPARE(vfs.errorCode(), -1);
    QMap<QString, VirtualFile> byName;
    for (const VirtualFile &entry : entries)
        byName.insert(entry.name(), entry);
    QCOMPARE(byName.keys(), (QStringList{path("site/.htaccess"), path("site/images/"),
                                         path("site/index.html")}));
    const VirtualFile folder = byName.value(path("site/images/"));
    QVERIFY(folder.isDir());
    QVERIFY(!folder.isFile());
    const VirtualFile page = byName.value(path("site/index.html"));
    QVERIFY(page.isFile());
    QCOMPARE(page.size(), qint64(5));
    QVERIFY(page.isReadable());
}

void TestVfsLocal::listOfAFile()
{
    QVERIFY(TestFiles::writeText(path("file.txt"), "x"));
    VFSLocal vfs;
    QVERIFY(vfs.listRemote(path("file.txt")).isEmpty());
    QCOMPARE(vfs.errorString(), QStringLiteral("Folder don't exists: %1").arg(path("file.txt")));
}

void TestVfsLocal::removeResourceTree()
{
    QVERIFY(QDir().mkpath(path("site/a/b")));
    QVERIFY(TestFiles::writeText(path("site/a/b/c.txt"), "x"));
    QVERIFY(TestFiles::writeText(path("site/a/.hidden"), "x"));

    VFSLocal vfs;
    QVERIFY(vfs.removeResource(path("site/a/")));
    QVERIFY(!QFileInfo::exists(path("site/a")));
    QVERIFY(QFileInfo(path("site")).isDir());
}

void TestVfsLocal::removeResourceLinks_data()
{
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("gone");

    QTest::newRow("folder holding a link") << "site/a/" << "site/a";
    QTest::newRow("link to a folder, as a folder") << "site/a/link/" << "site/a/link";
    QTest::newRow("link to a folder, as a file") << "site/a/link" << "site/a/link";
}

void TestVfsLocal::removeResourceLinks()
{
    QFETCH(QString, removed);
    QFETCH(QString, gone);

    QVERIFY(QDir().mkpath(path("outside")));
    QVERIFY(TestFiles::writeText(path("outside/precious.txt"), "keep me"));
    QVERIFY(QDir().mkpath(path("site/a")));
    QVERIFY(QFile::link(path("outside"), path("site/a/link")));

    VFSLocal vfs;
    QVERIFY2(vfs.removeResource(path(removed)), qPrintable(vfs.errorString()));
    QVERIFY(!QFileInfo(path(gone)).isSymLink());
    QVERIFY(!QFileInfo::exists(path(gone)));
    QCOMPARE(TestFiles::readText(path("outside/precious.txt")), QByteArray("keep me"));
}

void TestVfsLocal::removeResourceMissing()
{
    VFSLocal vfs;
    QVERIFY(!vfs.removeResource(path("missing/")));
    QCOMPARE(vfs.errorString(), QStringLiteral("Resource not exists: %1").arg(path("missing/")));
}

void TestVfsLocal::removeEmptyFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("removed");

    QTest::newRow("empty folder") << "site/empty/" << true;
    QTest::newRow("folder with a file") << "site/full/" << false;
    QTest::newRow("link to an empty folder") << "site/link/" << false;
}

void TestVfsLocal::removeEmptyFolder()
{
    QFETCH(QString, folder);
    QFETCH(bool, removed);

    QVERIFY(QDir().mkpath(path("site/empty")));
    QVERIFY(QDir().mkpath(path("site/full")));
    QVERIFY(TestFiles::writeText(path("site/full/page.html"), "x"));
    QVERIFY(QDir().mkpath(path("elsewhere")));
    QVERIFY(QFile::link(path("elsewhere"), path("site/link")));

    VFSLocal vfs;
    QCOMPARE(vfs.removeEmptyFolder(path(folder)), removed);
    QCOMPARE(QFileInfo::exists(path(folder)), !removed);
    if (!removed)
        QCOMPARE(vfs.errorString(), QStringLiteral("Can't remove folder: %1").arg(path(folder)));
    QVERIFY(QFileInfo(path("elsewhere")).isDir());
    QCOMPARE(TestFiles::readText(path("site/full/page.html")), QByteArray("x"));
}

void TestVfsLocal::connectionMarks()
{
    VFSLocal vfs;
    VFSConnectionInfo info{QString(), QString()};
    info.setPath(path("does/not/exist"));
    QVERIFY(vfs.connectTo(info));
    vfs.disconnect();
    QVERIFY(vfs.isConnected());
    QVERIFY(vfs.reconnect());
}

void TestVfsLocal::publishedModesUnderOwnerOnlyUmask_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("putData") << "data";
    QTest::newRow("putFile, copied at once") << "small";
    // Through the copier's thread.
    QTest::newRow("putFile, large") << "large";
}

// A program started with a umask of 077 still publishes what a web server
// running as another user reads: files 644, the folders it makes 755. A
// folder that was there keeps its mode until it is put right.
void TestVfsLocal::publishedModesUnderOwnerOnlyUmask()
{
    QFETCH(QString, how);
    const QString source = path("source.bin");
    QVERIFY(TestFiles::writeText(source, QByteArray(how == QLatin1String("large") ? 300000 : 10, 'x')));
    QVERIFY(QDir().mkpath(path("site/kept")));
    QCOMPARE(::chmod(QFile::encodeName(path("site/kept")).constData(), 0700), 0);
    const mode_t previous = ::umask(077);
    const auto restore = qScopeGuard([previous] { ::umask(previous); });

    VFSLocal vfs;
    QVERIFY(vfs.connectTo(VFSConnectionInfo(QString(), QString())));
    const QString target = path("site/a/b/page.html");
    const bool sent = how == QLatin1String("data") ? vfs.putData("page", target, true)
                                                   : vfs.putFile(source, target, true);
    QVERIFY2(sent, qPrintable(vfs.errorString()));
    QVERIFY(vfs.putData("kept", path("site/kept/page.html"), true));
    QCOMPARE(int(OthersReading::modeOf(target)), 0644);
    QCOMPARE(int(OthersReading::modeOf(path("site/a"))), 0755);
    QCOMPARE(int(OthersReading::modeOf(path("site/a/b"))), 0755);
    QCOMPARE(int(OthersReading::modeOf(path("site/kept/page.html"))), 0644);
    QCOMPARE(int(OthersReading::modeOf(path("site/kept"))), 0700);
    // The listing shows the modes; the folder is put right.
    int listed = -1;
    for (const VirtualFile &entry : vfs.list(path("site")))
        if (entry.name().endsWith(QLatin1String("/kept/")))
            listed = entry.permissions() & 0777;
    QCOMPARE(listed, 0700);
    QVERIFY2(vfs.setPublishedMode(path("site/kept/")), qPrintable(vfs.errorString()));
    QCOMPARE(int(OthersReading::modeOf(path("site/kept"))), 0755);
    QVERIFY(!vfs.setPublishedMode(path("site/missing.html")));
    QCOMPARE(vfs.errorCode(), 1);
}

static int run_tst_vfslocal(int argc, char *argv[])
{
    // The full and the read-only disks are small file systems mounted for the test.
    if (!SmallFileSystem::inOwnMountNamespace())
        return SmallFileSystem::runInOwnMountNamespace(argc, argv);
    QCoreApplication app(argc, argv);
    TestVfsLocal test;
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_vfslocal)
#include "tst_vfslocal.moc"
