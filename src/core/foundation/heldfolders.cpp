#include "core/foundation/heldfolders.h"

#include <QList>
#include <QMutexLocker>

#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace {

// Whether the system tells of every move of a folder of a file system of
// kind (statfs): those this machine alone changes, unlike a network share
// or a file system of a program of its own.
bool toldOfEveryChange(__fsword_t kind)
{
    switch (kind) {
    case 0xEF53: // ext2, ext3, ext4
    case 0x58465342: // XFS
    case 0x9123683E: // Btrfs
    case 0x01021994: // tmpfs
    case 0xF2F52010: // F2FS
    case 0x2FC12FC1: // ZFS
    case 0x794C7630: // overlay
        return true;
    default:
        return false;
    }
}

bool isSameEntry(const struct stat &one, const struct stat &other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

} // namespace

HeldFolders::HeldFolders(int anchor, const struct stat &anchorStatus, int bound)
    : m_anchor(anchor)
    , m_anchorStatus(anchorStatus)
    , m_bound(bound)
{
}

HeldFolders::~HeldFolders()
{
    for (const int folder : qAsConst(m_held))
        ::close(folder);
    for (const int folder : qAsConst(m_letGo))
        ::close(folder);
    if (m_changes >= 0)
        ::close(m_changes);
    if (m_mounts >= 0)
        ::close(m_mounts);
}

void HeldFolders::letGo(int descriptor)
{
    m_letGo.append(descriptor);
}

int HeldFolders::find(const QByteArray &path)
{
    const QMutexLocker locker(&m_mutex);
    const int held = m_held.value(path, -1);
    if (held < 0 || !unchanged())
        return -1;
    // A folder removed while open, or replaced by another renamed over it,
    // tells of it only by having no name left.
    struct stat status;
    if (::fstat(held, &status) == 0 && status.st_nlink > 0)
        return held;
    letGo(held);
    m_held.remove(path);
    return -1;
}

bool HeldFolders::hold(const QByteArray &path, const QByteArray &relative, int descriptor)
{
    const QMutexLocker locker(&m_mutex);
    // Another writer may have held the same folder meanwhile.
    if (relative.isEmpty() || m_held.size() + m_letGo.size() >= m_bound || m_held.contains(path)
        || !unchanged() || !watch(descriptor, relative))
        return false;
    m_held.insert(path, descriptor);
    return true;
}

void HeldFolders::release(const QByteArray &path)
{
    const QMutexLocker locker(&m_mutex);
    for (auto it = m_held.begin(); it != m_held.end();) {
        const QByteArray &held = it.key();
        if (held == path || (held.startsWith(path) && held.at(path.size()) == '/')) {
            letGo(it.value());
            it = m_held.erase(it);
        } else {
            ++it;
        }
    }
}

bool HeldFolders::unchanged()
{
    if (m_changes < 0)
        return true;
    bool changed = false;
    for (;;) {
        alignas(struct inotify_event) char buffer[4096];
        const ssize_t got = ::read(m_changes, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        // Any word (a move, a removal, a watch lost, too many to tell), or
        // none to be had: nothing held is trusted.
        if (got != 0 && !(got < 0 && errno == EAGAIN))
            changed = true;
        if (got <= 0)
            break;
    }
    // A mount made or undone since the last look, anywhere: the table tells
    // of it once to each look.
    struct pollfd mounts = {m_mounts, POLLPRI, 0};
    int polled;
    do
        polled = ::poll(&mounts, 1, 0);
    while (polled < 0 && errno == EINTR);
    if (polled != 0 && (polled < 0 || (mounts.revents & (POLLPRI | POLLERR | POLLNVAL)) != 0))
        changed = true;
    if (!changed)
        return true;
    for (const int folder : qAsConst(m_held))
        letGo(folder);
    m_held.clear();
    return false;
}

bool HeldFolders::watch(int descriptor, const QByteArray &relative)
{
    struct statfs system;
    if (::fstatfs(descriptor, &system) != 0 || !toldOfEveryChange(system.f_type))
        return false;
    // The table of mounts first: a mount made from now on is told.
    if (m_mounts < 0)
        m_mounts = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    if (m_mounts >= 0 && m_changes < 0)
        m_changes = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_changes < 0)
        return false;
    QList<QByteArray> parts = relative.split('/');
    int current = descriptor;
    bool named = true;
    // From the folder up: each is watched first and then compared with what
    // its part of the path names, so that a change between the two is told.
    while (named && !parts.isEmpty()) {
        const QByteArray part = parts.join('/');
        const QByteArray name = parts.takeLast();
        const QByteArray opened = "/proc/self/fd/" + QByteArray::number(current);
        struct stat status;
        struct stat entry;
        named = !name.isEmpty() && name != "." && name != ".."
                && ::inotify_add_watch(m_changes, opened.constData(),
                                       IN_MOVE_SELF | IN_DELETE_SELF | IN_ONLYDIR)
                       >= 0
                && ::fstat(current, &status) == 0
                && ::fstatat(m_anchor, part.constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0
                && isSameEntry(entry, status);
        const int parent = named ? ::openat(current, "..", O_PATH | O_DIRECTORY | O_CLOEXEC) : -1;
        if (current != descriptor)
            ::close(current);
        current = parent;
        named = named && current >= 0;
    }
    struct stat top;
    named = named && ::fstat(current, &top) == 0 && isSameEntry(top, m_anchorStatus);
    if (current >= 0 && current != descriptor)
        ::close(current);
    return named;
}
