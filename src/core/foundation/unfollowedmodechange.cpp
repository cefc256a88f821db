#include "core/foundation/unfollowedmodechange.h"

#include <QByteArray>
#include <QFile>
#include <QScopeGuard>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int openedAsItself(const QByteArray &name, int flags)
{
    int descriptor;
    do
        descriptor = ::open(name.constData(), flags | O_NOFOLLOW | O_CLOEXEC);
    while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

// Closed as the change ends, keeping the reason it failed for.
void closeKeepingErrno(int descriptor)
{
    const int reason = errno;
    ::close(descriptor);
    errno = reason;
}

bool procAvailable()
{
    static const bool available = ::access("/proc/self/fd", X_OK) == 0;
    return available;
}

} // namespace

UnfollowedModeChange::Outcome UnfollowedModeChange::apply(const QString &path, int mode)
{
    const QByteArray name = QFile::encodeName(path);
    // Opened as a path only: neither a device nor a pipe is opened for its
    // own sake, and a link is opened as itself.
    const int entry = openedAsItself(name, O_PATH);
    if (entry < 0)
        return Outcome::Failed;
    const auto closeEntry = qScopeGuard([entry] { closeKeepingErrno(entry); });
    struct stat opened {};
    if (::fstat(entry, &opened) != 0)
        return Outcome::Failed;
    if (S_ISLNK(opened.st_mode))
        return Outcome::LeftAsLink;
    // Its mode is theirs too; what is changed is what was opened, whatever
    // names it gets meanwhile.
    if (S_ISREG(opened.st_mode) && opened.st_nlink > 1)
        return Outcome::LeftAsShared;
    // The mode of a descriptor opened as a path is changed through the
    // system's own view of it, which leads to what was opened.
    if (procAvailable()) {
        const QByteArray held = "/proc/self/fd/" + QByteArray::number(entry);
        return ::chmod(held.constData(), mode_t(mode)) == 0 ? Outcome::Changed : Outcome::Failed;
    }
    // Without that view, a folder or a file is opened again to be read,
    // still as itself, and changed only where it is what was looked at.
    if (!S_ISDIR(opened.st_mode) && !S_ISREG(opened.st_mode)) {
        errno = EOPNOTSUPP;
        return Outcome::Failed;
    }
    const int kind = S_ISDIR(opened.st_mode) ? O_DIRECTORY : 0;
    const int readable = openedAsItself(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | kind);
    if (readable < 0)
        return errno == ELOOP ? Outcome::LeftAsLink : Outcome::Failed;
    const auto closeReadable = qScopeGuard([readable] { closeKeepingErrno(readable); });
    struct stat again {};
    if (::fstat(readable, &again) != 0)
        return Outcome::Failed;
    if (again.st_dev != opened.st_dev || again.st_ino != opened.st_ino) {
        // Another entry was put at the name meanwhile.
        errno = EAGAIN;
        return Outcome::Failed;
    }
    return ::fchmod(readable, mode_t(mode)) == 0 ? Outcome::Changed : Outcome::Failed;
}
