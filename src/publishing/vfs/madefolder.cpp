#include "publishing/vfs/madefolder.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr mode_t MadeMode = S_ISVTX | S_IRWXU;
} // namespace

int MadeFolder::make(int folder, const QByteArray &name, int mode)
{
    if (::mkdirat(folder, name.constData(), MadeMode) != 0)
        return errno;
    int made;
    do
        made = ::openat(folder, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    while (made < 0 && errno == EINTR);
    if (made < 0)
        return 0;
    // The umask takes only rights away, and a folder above that passes on
    // its group adds that mark alone.
    struct stat status {};
    if (::fstat(made, &status) == 0 && status.st_uid == ::geteuid()
        && (status.st_mode & (S_ISUID | S_ISVTX | S_IRWXG | S_IRWXO)) == S_ISVTX)
        ::fchmod(made, mode_t(mode));
    ::close(made);
    return 0;
}
