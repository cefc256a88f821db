#include "publishing/vfs/vfslocal.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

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

// What stands once an upload gave up on a copy whose file the disk has not
// made yet: the transport, still there, or another folder, opened once the
// transport went, under the number by which the transport reached its own.
enum class AfterGivingUp { TransportKept, NumberTakenByAnotherFolder };

// The descriptor of this process that is open on folder; -1 where none is.
int descriptorOn(const QString &folder)
{
    const QByteArray wanted = QFile::encodeName(QFileInfo(folder).canonicalFilePath());
    const QStringList numbers = QDir(QStringLiteral("/proc/self/fd"))
                                    .entryList(QDir::AllEntries | QDir::System
                                               | QDir::NoDotAndDotDot);
    for (const QString &number : numbers) {
        const QByteArray link = QFile::encodeName(QStringLiteral("/proc/self/fd/") + number);
        QByteArray target(4096, '\0');
        const ssize_t length = ::readlink(link.constData(), target.data(), size_t(target.size()));
        if (length > 0 && target.left(int(length)) == wanted)
            return number.toInt();
    }
    return -1;
}

} // namespace

Q_DECLARE_METATYPE(AtTheEnd)
Q_DECLARE_METATYPE(AfterGivingUp)

class TestLargeCopyEnd : public QObject
{
    Q_OBJECT

private slots:
    void abortMeetsTheCopysEnd_data();
    void abortMeetsTheCopysEnd();
    void copyOnADiskThatTakesNothing_data();
    void copyOnADiskThatTakesNothing();
    void fileMadeAfterTheUploadGaveUp_data();
    void fileMadeAfterTheUploadGaveUp();
    void reportOfACopyGivenUp();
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
    QTest::addColumn<int>("silenceSeconds");
    QTest::newRow("aborted meanwhile") << true << 1;
    QTest::newRow("aborted meanwhile, the silence longer than the disk's hold") << true << 600;
    QTest::newRow("left to run") << false << 1;
}

// A copy whose write the disk never answers (a stalled network mount) ends
// the upload once it wrote nothing for the silence's time, whether the user
// aborted or not: the upload fails, leaving the old file and no part file,
// and the transport goes, while the copy's thread still waits on the disk.
// An abort ends the wait at once, whatever the silence's time.
void TestLargeCopyEnd::copyOnADiskThatTakesNothing()
{
    QFETCH(bool, aborted);
    QFETCH(int, silenceSeconds);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString site = dir.filePath("site");
    const QString source = dir.filePath("large.bin");
    const QString target = site + "/large.bin";
    QVERIFY(QDir().mkpath(site));
    QVERIFY(TestFiles::writeText(source, QByteArray(300000, 'x')));
    QVERIFY(TestFiles::writeText(target, "old"));
    const ServerSilenceSetting silence(silenceSeconds);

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

void TestLargeCopyEnd::fileMadeAfterTheUploadGaveUp_data()
{
    QTest::addColumn<AfterGivingUp>("after");
    QTest::newRow("the transport kept") << AfterGivingUp::TransportKept;
    QTest::newRow("its folder's number taken by another folder")
        << AfterGivingUp::NumberTakenByAnotherFolder;
}

// A disk that takes nothing more may hold the copy's very first step, the
// making of its file (a stalled network mount answers no creation), for
// longer than the upload waits. The upload fails; whenever the disk then
// makes the file, nothing of the copy is left in the publication folder,
// nor anywhere outside it.
void TestLargeCopyEnd::fileMadeAfterTheUploadGaveUp()
{
    QFETCH(AfterGivingUp, after);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString site = dir.filePath("site");
    const QString elsewhere = dir.filePath("elsewhere");
    const QString source = dir.filePath("large.bin");
    const QString target = site + "/large.bin";
    QVERIFY(QDir().mkpath(site));
    QVERIFY(QDir().mkpath(elsewhere));
    QVERIFY(TestFiles::writeText(source, QByteArray(300000, 'x')));
    QVERIFY(TestFiles::writeText(target, "old"));
    const ServerSilenceSetting silence(1);

    // Only the creations of files are held: the copy's own is the run's one.
    HeldSystemCalls held;
    std::promise<bool> holding;
    std::future<bool> holds = holding.get_future();
    std::promise<void> gaveUp;
    std::future<void> upAndGone = gaveUp.get_future();
    std::atomic<bool> ended{false};
    std::atomic<VFSLocal *> running{nullptr};
    std::atomic<bool> sent{true};
    std::atomic<int> runThread{-1};
    std::thread run([&] {
        runThread = int(::syscall(SYS_gettid));
        const bool filtered = held.holdThisThread({SYS_openat}, 2, O_CREAT);
        holding.set_value(filtered);
        QEventLoop events;
        QPointer<FileCopier> copier;
        {
            auto vfs = std::make_unique<VFSLocal>();
            copier = vfs->findChild<FileCopier *>();
            bool copyEnded = false;
            QObject::connect(copier.data(), &FileCopier::done, copier.data(),
                             [&copyEnded] { copyEnded = true; });
            VFSConnectionInfo info{QString(), QString()};
            info.setPath(site);
            bool uploaded = false;
            if (filtered && vfs->connectTo(info)) {
                running = vfs.get();
                sent = vfs->putFile(source, target, true);
                running = nullptr;
                uploaded = true;
            }
            if (after == AfterGivingUp::TransportKept) {
                gaveUp.set_value();
                while (uploaded && copier && copier->state() == FileCopier::Busy && !copyEnded)
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                vfs.reset();
            } else {
                vfs.reset();
                gaveUp.set_value();
            }
        }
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
    // Held on a thread of the copy's own, the creation is let go once the
    // upload gave up; a file the run makes on its own thread is made before
    // it waits, and comes at no such time.
    bool reached = false;
    bool gaveUpWhileHeld = false;
    int folderNumber = -1;
    std::vector<int> taken;
    held.letEachGoOnFrom([&] { return ended.load(); }, [&](int, int thread) {
        if (reached || !running.load() || thread == runThread.load())
            return;
        reached = true;
        folderNumber = descriptorOn(site);
        gaveUpWhileHeld = upAndGone.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
        if (after != AfterGivingUp::NumberTakenByAnotherFolder || folderNumber < 0)
            return;
        // Whatever the program opens next may take the number once it is
        // free: here another folder does.
        for (int tries = 0; tries < 1000; ++tries) {
            const int opened = ::open(QFile::encodeName(elsewhere).constData(),
                                      O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (opened < 0)
                break;
            taken.push_back(opened);
            if (opened == folderNumber)
                break;
        }
    });
    run.join();
    const bool tookTheNumber =
        std::find(taken.cbegin(), taken.cend(), folderNumber) != taken.cend();
    for (const int descriptor : taken)
        ::close(descriptor);

    if (reached) {
        QVERIFY(folderNumber >= 0);
        QVERIFY(gaveUpWhileHeld);
        if (after == AfterGivingUp::NumberTakenByAnotherFolder)
            QVERIFY(tookTheNumber);
        QVERIFY(!sent);
        QCOMPARE(TestFiles::readText(target), QByteArray("old"));
    }
    const QString left = QDir(site).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(' '));
    QCOMPARE(left, QStringLiteral("large.bin"));
    const QString outside =
        QDir(elsewhere).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(' '));
    QCOMPARE(outside, QString());
}

// A copy given up on, its write held past the silence's wait, reports the
// chunk it wrote once the disk answers: the transport, still there and on
// to the next file, tells that of no file.
void TestLargeCopyEnd::reportOfACopyGivenUp()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString site = dir.filePath("site");
    const QString source = dir.filePath("large.bin");
    const QString next = site + "/next.html";
    QVERIFY(QDir().mkpath(site));
    QVERIFY(TestFiles::writeText(source, QByteArray(300000, 'x')));
    const ServerSilenceSetting silence(1);

    constexpr unsigned ChunkBytes = 256 * 1024;
    HeldSystemCalls held;
    std::promise<bool> holding;
    std::future<bool> holds = holding.get_future();
    std::promise<void> gaveUp;
    std::future<void> upAndGone = gaveUp.get_future();
    std::atomic<bool> ended{false};
    std::atomic<VFSLocal *> running{nullptr};
    bool sent = true;
    bool nextSent = false;
    QList<QList<QVariant>> reportsAfter;
    std::thread run([&] {
        const bool filtered = held.holdThisThread({SYS_write}, 2, ChunkBytes);
        holding.set_value(filtered);
        QEventLoop events;
        VFSLocal vfs;
        auto *const copier = vfs.findChild<FileCopier *>();
        bool copyEnded = false;
        QObject::connect(copier, &FileCopier::done, copier, [&copyEnded] { copyEnded = true; });
        QSignalSpy reports(&vfs, &VirtualFileSystem::progressUpload);
        VFSConnectionInfo info{QString(), QString()};
        info.setPath(site);
        if (filtered && vfs.connectTo(info)) {
            running = &vfs;
            sent = vfs.putFile(source, site + "/large.bin", true);
            running = nullptr;
            const int told = reports.size();
            gaveUp.set_value();
            while (!copyEnded)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            nextSent = vfs.putData("next", next, true);
            reportsAfter = reports.mid(told);
        }
        ended = true;
    });
    if (!holds.get()) {
        run.join();
        QSKIP("No system call filter may be set here");
    }
    bool reached = false;
    bool gaveUpWhileHeld = false;
    held.letEachGoOn([&] { return ended.load(); }, [&](int) {
        if (reached || !running.load())
            return;
        reached = true;
        gaveUpWhileHeld = upAndGone.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    });
    run.join();

    QVERIFY(reached);
    QVERIFY(gaveUpWhileHeld);
    QVERIFY(!sent);
    QVERIFY(nextSent);
    QVERIFY(!reportsAfter.isEmpty());
    for (const QList<QVariant> &report : qAsConst(reportsAfter)) {
        QCOMPARE(report.at(0).toString(), next);
        QCOMPARE(report.at(2).toLongLong(), qint64(4));
    }
}

QUILLORA_TEST_MAIN(TestLargeCopyEnd)
#include "tst_largecopyend.moc"
