/*
 * Mounts a tmpfs of a fixed size and lets a test fill it, free it again or turn it read-only,
 * through the system's own mount calls. mount() comes first: the other methods work on whatever
 * lies at the mount point. The static part starts the program again under unshare, and an
 * environment variable tells the second process that it already has its namespace.
 */
#include "smallfilesystem.h"

#include "testprogram.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

const char NamespaceVariable[] = "QUILLORA_OWN_MOUNT_NAMESPACE";
constexpr qint64 PageSize = 4096;
constexpr unsigned long MountFlags = MS_NOSUID | MS_NODEV;

std::string ownProgram()
{
    char path[4096];
    // readlink() writes no terminating zero, so the length it returns bounds the string; a failure
    // gives an empty one.
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return std::string(path, length > 0 ? size_t(length) : 0);
}

} // namespace

SmallFileSystem::SmallFileSystem(qint64 size)
    : m_size(size)
{
}

SmallFileSystem::SmallFileSystem(qint64 size, const QString &mountPoint)
    : m_mountPoint(mountPoint)
    , m_size(size)
{
}

QString SmallFileSystem::mountPoint() const
{
    return m_mountPoint.isEmpty() ? m_folder.path() : m_mountPoint;
}

SmallFileSystem::~SmallFileSystem()
{
    // A lazy unmount succeeds even with files still open. It runs before the members are
    // destroyed, so m_folder then removes a plain empty folder.
    if (m_mounted)
        ::umount2(QFile::encodeName(mountPoint()).constData(), MNT_DETACH);
}

bool SmallFileSystem::mount()
{
    if (m_mountPoint.isEmpty() && !m_folder.isValid()) {
        m_error = QStringLiteral("no temporary folder for the mount point");
        return false;
    }
    const QByteArray options = "size=" + QByteArray::number(m_size) + ",mode=0755";
    if (::mount("tmpfs", QFile::encodeName(mountPoint()).constData(), "tmpfs", MountFlags,
                options.constData())
        != 0) {
        m_error = QStringLiteral("cannot mount a tmpfs on %1: %2")
                      .arg(mountPoint(), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    m_mounted = true;
    return true;
}

QString SmallFileSystem::path() const
{
    return mountPoint() + QLatin1Char('/');
}

bool SmallFileSystem::fill(qint64 leftFree)
{
    QFile filler(path() + fillerName());
    // Append lets a second fill() go on after the first; Unbuffered makes each write meet the full
    // disk at once.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        m_error = filler.errorString();
        return false;
    }
    const QByteArray block(64 * 1024, 'f');
    while (filler.write(block) > 0) {
    }
    // With a filler of 2097152 bytes and leftFree 10000, two whole pages (8192) are given back and
    // 2088960 bytes kept. Asking for more than the filler holds empties it.
    const qint64 keep = qMax<qint64>(0, filler.size() - leftFree / PageSize * PageSize);
    if (!filler.resize(keep)) {
        m_error = filler.errorString();
        return false;
    }
    return true;
}

bool SmallFileSystem::release()
{
    const QString filler = path() + fillerName();
    // No filler counts as success, so release() may come without a fill().
    return !QFile::exists(filler) || QFile::remove(filler);
}

bool SmallFileSystem::setReadOnly(bool readOnly)
{
    // A remount sets the flags anew, so those of the first mount are given again.
    const unsigned long flags = MS_REMOUNT | MountFlags | (readOnly ? MS_RDONLY : 0);
    if (::mount(nullptr, QFile::encodeName(mountPoint()).constData(), nullptr, flags, nullptr)
        != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}

qint64 SmallFileSystem::freeBytes() const
{
    struct statvfs info;
    if (::statvfs(QFile::encodeName(mountPoint()).constData(), &info) != 0)
        return -1;
    return qint64(info.f_bavail) * qint64(info.f_frsize);
}

bool SmallFileSystem::inOwnMountNamespace()
{
    return qgetenv(NamespaceVariable) == "1";
}

int SmallFileSystem::runInOwnMountNamespace(int argc, char *argv[])
{
    const std::string program = ownProgram();
    const QByteArray className = TestProgram::currentClass().toLocal8Bit();
    // What follows "--" is for the program, not for unshare: the class name first, then the
    // arguments this process got.
    std::vector<std::string> words{"unshare", "--mount"};
    // An unprivileged user becomes root of a user namespace of its own,
    // which may mount in the new mount namespace.
    if (::geteuid() != 0)
        words.emplace_back("--map-root-user");
    words.insert(words.end(), {"--", program, className.constData()});
    for (int i = 1; i < argc; ++i)
        words.emplace_back(argv[i]);
    std::vector<char *> arguments;
    // These pointers lead into words, which must not change from here until the spawn.
    for (std::string &word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    ::setenv(NamespaceVariable, "1", 1);
    // The variable is set just around the spawn: the child inherits it through environ, and this
    // process does not take itself for the one in the namespace.
    pid_t pid = 0;
    const int started = ::posix_spawnp(&pid, "unshare", nullptr, nullptr, arguments.data(), environ);
    ::unsetenv(NamespaceVariable);
    // posix_spawnp() returns the error number itself and need not set errno.
    if (started != 0) {
        std::fprintf(stderr, "cannot start unshare: %s\n", std::strerror(started));
        return 1;
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal has no exit status and counts as 1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
