#include "publishing/vfs/vfslocal.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include <sys/stat.h>
#include <sys/syscall.h>

#include "support/heldsystemcalls.h"
#include "support/othersreading.h"
#include "support/serversilencesetting.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

namespace {

// What comes to the run as a large file's copy ends: the copy's thread is
// held at the mode it gives the file it wrote, its last step before it
// tells the run, which waits for it.
enum class AtTheEnd { Nothing, AbortFromAnotherThread, AbortQueuedToTheRun, AbortedBefore };

} // namespace

Q_DECLARE_METATYPE(AtTheEnd)

class TestLargeCopyEnd : public QObject
{
    Q_OBJECT

private slots:
    void abortMeetsTheCopysEnd_data();
    void abortMeetsTheCopysEnd();
    void copyOnADiskThatTakesNothing_data();
    void copyOnADiskThatTakesNothing();
};

void TestLargeCopyEnd::abortMeetsTheCopysEnd_data()
{
    QTest::addColumn<AtTheEnd>("atTheEnd");
    QTest::newRow("nothing: the file is sent") << AtTheEnd::Nothing;
    QTest::newRow("an abort from another thread") << AtTheEnd::AbortFromAnotherThread;
    QTest::newRow("an abort the run's thread gets before the end")
        << AtTheEnd::AbortQueuedToTheRun;
    QTest::newRow("an abort before the copy began") << AtTheEnd::AbortedBefore;
}

// Whichever comes first, the run's wait ends, and the file is sent whole
// with its mode or not at all: an aborted copy leaves the old file and no
// part file.
void TestLargeCopyEnd::abortMeetsTheCopysEnd()
{
    QFETCH(AtTheEnd, atTheEnd);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString site = dir.filePath("site");
    const QString source = dir.filePath("large.bin");
    const QString target = site + "/large.bin";
    const QByteArray content(300000, 'x');
    QVERIFY(QDir().mkpath(site));
    QVERIFY(TestFiles::writeText(source, content));
    QVERIFY(TestFiles::writeText(target, "old"));
    const mode_t previous = ::umask(077);
    const auto restore = qScopeGuard([previous] { ::umask(previous); });

    HeldSystemCalls held;
    std::promise<bool> holding;
    std::future<bool> holds = holding.get_future();
    std::atomic<bool> ended{false};
    std::atomic<VFSLocal *> running{nullptr};
    std::atomic<bool> sent{false};
    std::thread run([&] {
        const bool filtered = held.holdThisThread({SYS_fchmod});
        holding.set_value(filtered);
        QEventLoop events;
        VFSLocal vfs;
        VFSConnectionInfo info{QString(), QString()};
        info.setPath(site);
        if (filtered && vfs.connectTo(info)) {
            if (atTheEnd == AtTheEnd::AbortedBefore)
                vfs.abort();
            running = &vfs;
            sent = vfs.putFile(source, target, true);
            running = nullptr;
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
        if (atTheEnd == AtTheEnd::AbortFromAnotherThread)
            vfs->abort();
        else if (atTheEnd == AtTheEnd::AbortQueuedToTheRun)
            QMetaObject::invokeMethod(vfs, [vfs] { vfs->abort(); }, Qt::QueuedConnection);
    });
    run.join();

    QVERIFY(reached);
    const QStringList left = QDir(site).entryList(QDir::Files | QDir::Hidden);
    if (atTheEnd == AtTheEnd::Nothing) {
        QVERIFY(sent);
        QCOMPARE(TestFiles::readText(target), content);
        QCOMPARE(int(OthersReading::modeOf(target)), 0644);
    } else {
        QVERIFY(!sent);
        QCOMPARE(TestFiles::readText(target), QByteArray("old"));
    }
    QCOMPARE(left, QStringList{QStringLiteral("large.bin")});
}

void TestLargeCopyEnd::copyOnADiskThatTakesNothing_data()
{
    QTest::addColumn<bool>("aborted");
    QTest::newRow("aborted meanwhile") << true;
    QTest::newRow("left to run") << false;
}

// A copy whose write the disk never answers (a stalled network mount) ends
// the upload once it wrote nothing for the silence's time, whether the user
// aborted or not: the upload fails, leaving the old file and no part file,
// and the transport goes, while the copy's thread still waits on the disk.
void TestLargeCopyEnd::copyOnADiskThatTakesNothing()
{
    QFETCH(bool, aborted);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString site = dir.filePath("site");
    const QString source = dir.filePath("large.bin");
    const QString target = site + "/large.bin";
    QVERIFY(QDir().mkpath(site));
    QVERIFY(TestFiles::writeText(source, QByteArray(300000, 'x')));
    QVERIFY(TestFiles::writeText(target, "old"));
    const ServerSilenceSetting silence(1);

    // Only the copy's writes of a whole chunk are held, not the wakes of
    // event loops.
    constexpr unsigned ChunkBytes = 256 * 1024;
    HeldSystemCalls held;
    std::promise<bool> holding;
    std::future<bool> holds = holding.get_future();
    std::promise<void> returning;
    std::future<void> returned = returning.get_future();
    std::atomic<bool> ended{false};
    std::atomic<VFSLocal *> running{nullptr};
    std::atomic<bool> sent{true};
    QString error;
    std::thread run([&] {
        const bool filtered = held.holdThisThread({SYS_write}, 2, ChunkBytes);
        holding.set_value(filtered);
        QEventLoop events;
        QPointer<FileCopier> copier;
        {
            VFSLocal vfs;
            copier = vfs.findChild<FileCopier *>();
            VFSConnectionInfo info{QString(), QString()};
            info.setPath(site);
            if (filtered && vfs.connectTo(info)) {
                running = &vfs;
                sent = vfs.putFile(source, target, true);
                running = nullptr;
                error = vfs.errorString();
            }
        }
        returning.set_value();
        // The copier the transport let go goes once its copy ends.
        while (copier) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        ended = true;
    });
    if (!holds.get()) {
        run.join();
        QSKIP("No system call filter may be set here");
    }
    bool reached = false;
    bool returnedWhileHeld = false;
    held.letEachGoOn([&] { return ended.load(); }, [&](int) {
        VFSLocal *const vfs = running.load();
        if (reached || !vfs)
            return;
        reached = true;
        if (aborted)
            vfs->abort();
        // The disk answers once the transport is gone, or after a time far
        // beyond the silence's, so that a run that waits for ever fails.
        returnedWhileHeld = returned.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    });
    run.join();

    QVERIFY(reached);
    QVERIFY(returnedWhileHeld);
    QVERIFY(!sent);
    if (!aborted)
        QVERIFY2(error.contains(QStringLiteral("took nothing")), qPrintable(error));
    QCOMPARE(TestFiles::readText(target), QByteArray("old"));
    QCOMPARE(QDir(site).entryList(QDir::Files | QDir::Hidden), QStringList{"large.bin"});
}

QUILLORA_TEST_MAIN(TestLargeCopyEnd)
#include "tst_largecopyend.moc"
