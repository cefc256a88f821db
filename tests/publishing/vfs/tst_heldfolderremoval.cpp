#include "publishing/vfs/vfslocal.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <future>
#include <thread>

#include <sys/syscall.h>

#include "support/heldsystemcalls.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

namespace {

// Every removal of a file or a folder.
std::vector<int> removals()
{
    return {
#ifdef SYS_unlink
        SYS_unlink,
#endif
#ifdef SYS_rmdir
        SYS_rmdir,
#endif
        SYS_unlinkat};
}

} // namespace

// A folder of the site removed from the folder held, while the folder
// held is moved away from its name: what the removal had not reached
// yet stays in the folder where it went.
class TestHeldFolderRemoval : public QObject
{
    Q_OBJECT

private slots:
    void folderMovedDuringRemovalKeepsTheRest();
};

void TestHeldFolderRemoval::folderMovedDuringRemovalKeepsTheRest()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString site = dir.filePath("site");
    const QString moved = dir.filePath("site-moved");
    QVERIFY(QDir().mkpath(site + "/old/deeper"));
    for (int i = 0; i < 10; ++i) {
        QVERIFY(TestFiles::writeText(site + QStringLiteral("/old/file%1.html").arg(i), "x"));
        QVERIFY(TestFiles::writeText(site + QStringLiteral("/old/deeper/file%1.html").arg(i), "x"));
    }
    VFSLocal vfs;
    VFSConnectionInfo info{QString(), QString()};
    info.setPath(site);
    QVERIFY(vfs.connectTo(info));

    HeldSystemCalls held;
    std::promise<bool> holding;
    std::future<bool> holds = holding.get_future();
    std::atomic<bool> removed{true};
    std::atomic<bool> ended{false};
    std::thread removal([&] {
        const bool filtered = held.holdThisThread(removals());
        holding.set_value(filtered);
        if (filtered)
            removed = vfs.removeResource(site + "/old");
        ended = true;
    });
    if (!holds.get()) {
        removal.join();
        QSKIP("No system call filter may be set here");
    }
    // The folder goes at the third removal, before it is done.
    int seen = 0;
    bool renamed = false;
    QStringList whenMoved;
    held.letEachGoOn([&] { return ended.load(); }, [&](int) {
        if (++seen != 3)
            return;
        renamed = QDir().rename(site, moved);
        QDirIterator it(moved, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            whenMoved << it.next().mid(moved.size());
    });
    removal.join();

    QVERIFY(seen >= 3);
    QVERIFY(renamed);
    QVERIFY(!removed);
    QVERIFY(vfs.hasConnectionError());
    QVERIFY2(vfs.errorString().startsWith(
                 QStringLiteral("The publication folder %1 was moved or removed").arg(site)),
             qPrintable(vfs.errorString()));
    // The removal asked for when the folder went was on its way: at most
    // that one entry went after.
    QStringList left;
    QDirIterator it(moved, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        left << it.next().mid(moved.size());
    for (const QString &entry : qAsConst(left))
        QVERIFY2(whenMoved.contains(entry), qPrintable(entry));
    QVERIFY2(left.size() >= whenMoved.size() - 1,
             qPrintable(QStringLiteral("%1 of %2 left").arg(left.size()).arg(whenMoved.size())));
    QVERIFY(!QFileInfo::exists(site));
}

QUILLORA_TEST_MAIN(TestHeldFolderRemoval)
#include "tst_heldfolderremoval.moc"
