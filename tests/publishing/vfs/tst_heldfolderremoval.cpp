#include "publishing/vfs/vfslocal.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <future>
#include <thread>

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "support/testfiles.h"
#include "support/testprogram.h"

namespace {

#if defined(__x86_64__)
constexpr unsigned Architecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned Architecture = AUDIT_ARCH_AARCH64;
#else
constexpr unsigned Architecture = 0;
#endif

// Makes every removal of a file or a folder by the calling thread wait
// for the answer of whoever reads the descriptor returned (-1 where the
// system has no such filter), which lets each go on as asked.
int stopRemovalsOfThisThread()
{
    if (Architecture == 0)
        return -1;
    const auto removal = [](int number, unsigned char jump) {
        return sock_filter BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, unsigned(number), jump, 0);
    };
    std::vector<sock_filter> filter{
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, Architecture, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
    const int numbers[] = {
#ifdef SYS_unlink
        SYS_unlink,
#endif
#ifdef SYS_rmdir
        SYS_rmdir,
#endif
        SYS_unlinkat};
    const int count = int(sizeof(numbers) / sizeof(numbers[0]));
    for (int i = 0; i < count; ++i)
        filter.push_back(removal(numbers[i], (unsigned char)(count - i)));
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF));
    sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return -1;
    return int(::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER,
                         &program));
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

    std::promise<int> listening;
    std::future<int> listener = listening.get_future();
    std::atomic<bool> removed{true};
    std::atomic<bool> ended{false};
    std::thread removal([&] {
        const int descriptor = stopRemovalsOfThisThread();
        listening.set_value(descriptor);
        if (descriptor >= 0)
            removed = vfs.removeResource(site + "/old");
        ended = true;
    });
    const int notifications = listener.get();
    if (notifications < 0) {
        removal.join();
        QSKIP("No system call filter may be set here");
    }
    // The folder goes at the third removal, before it is done.
    int seen = 0;
    bool renamed = false;
    QStringList whenMoved;
    while (!ended) {
        pollfd waiting{notifications, POLLIN, 0};
        if (::poll(&waiting, 1, 100) <= 0 || !(waiting.revents & POLLIN))
            continue;
        seccomp_notif request{};
        if (::ioctl(notifications, SECCOMP_IOCTL_NOTIF_RECV, &request) != 0)
            continue;
        if (++seen == 3) {
            renamed = QDir().rename(site, moved);
            QDirIterator it(moved, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                whenMoved << it.next().mid(moved.size());
        }
        seccomp_notif_resp answer{};
        answer.id = request.id;
        answer.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
        ::ioctl(notifications, SECCOMP_IOCTL_NOTIF_SEND, &answer);
    }
    removal.join();
    ::close(notifications);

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
