#include "model/output/replacedfilepool.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool removeFile(const ReplacedFilePool::File &file)
{
    if (file.descriptor >= 0)
        ::close(file.descriptor);
    return ::unlink(file.path.constData()) == 0;
}

// Whether nobody else has the file open: only then does the system grant
// a write lease, which is given back at once. 0 when so, else the errno of
// the refusal (EAGAIN: someone has it open).
int othersHoldOpen(int descriptor)
{
#ifdef F_SETLEASE
    // Another program opening the file while the lease is held breaks it,
    // and the system tells the holder with a signal: SIGIO by default,
    // which would end the program. SIGURG is ignored unless handled, and
    // the lease is given back at once anyway.
    if (::fcntl(descriptor, F_SETSIG, SIGURG) != 0)
        return errno;
    if (::fcntl(descriptor, F_SETLEASE, F_WRLCK) != 0)
        return errno;
    ::fcntl(descriptor, F_SETLEASE, F_UNLCK);
    return 0;
#else
    Q_UNUSED(descriptor)
    return EINVAL;
#endif
}

} // namespace

ReplacedFilePool::ReplacedFilePool(int reuseDepth)
    : m_reuseDepth(qBound(0, reuseDepth, FolderLimit - 1))
{
}

ReplacedFilePool::~ReplacedFilePool()
{
    clear();
}

ReplacedFilePool::File ReplacedFilePool::take(const QByteArray &folder)
{
    for (;;) {
        File file;
        {
            const QMutexLocker lock(&m_mutex);
            const auto found = m_folders.find(folder);
            if (found == m_folders.end() || found->files.size() <= m_reuseDepth)
                return File();
            // The longest kept first: a reader that found the old name just
            // before the swap has had the longest to finish opening it.
            file = found->files.takeFirst();
            --m_count;
        }
        const int refusal = othersHoldOpen(file.descriptor);
        if (refusal == 0) {
            // Written over from its start.
            if (::lseek(file.descriptor, 0, SEEK_SET) == 0)
                return file;
        } else if (refusal != EAGAIN) {
            // No leases here: nothing tells whether a reader has a kept file
            // open, so none is kept any more.
            const QMutexLocker lock(&m_mutex);
            m_folders[folder].leasesWork = false;
        }
        removeFile(file);
    }
}

void ReplacedFilePool::noteNewFile(const QByteArray &folder, int descriptor)
{
    {
        const QMutexLocker lock(&m_mutex);
        const auto found = m_folders.constFind(folder);
        if (found != m_folders.cend() && found->known)
            return;
    }
    struct stat status;
    if (::fstat(descriptor, &status) != 0)
        return;
    const QMutexLocker lock(&m_mutex);
    Folder &entry = m_folders[folder];
    if (entry.known)
        return;
    entry.known = true;
    entry.owner = status.st_uid;
    entry.group = status.st_gid;
    entry.permissions = status.st_mode & 07777;
}

bool ReplacedFilePool::keep(const QByteArray &folder, const QByteArray &path)
{
    const auto remove = [&path] { return ::unlink(path.constData()) == 0; };
    Folder expected;
    {
        const QMutexLocker lock(&m_mutex);
        const auto found = m_folders.constFind(folder);
        if (found == m_folders.cend() || !found->known || !found->leasesWork
            || found->files.size() >= FolderLimit || m_count >= PoolLimit)
            return remove();
        expected.owner = found->owner;
        expected.group = found->group;
        expected.permissions = found->permissions;
    }
    // Looked at before it is opened: a link is never followed, and nothing
    // but a plain file is opened. A file with another name elsewhere would
    // change there too; one of other owner or permissions would hand them
    // to the next file.
    struct stat named;
    if (::lstat(path.constData(), &named) != 0 || !S_ISREG(named.st_mode) || named.st_nlink != 1
        || named.st_uid != expected.owner || named.st_gid != expected.group
        || (named.st_mode & 07777) != expected.permissions)
        return remove();
    File file;
    file.path = path;
    file.descriptor =
        ::open(path.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat opened;
    if (file.descriptor < 0 || ::fstat(file.descriptor, &opened) != 0
        || opened.st_ino != named.st_ino || opened.st_dev != named.st_dev)
        return removeFile(file);
    {
        const QMutexLocker lock(&m_mutex);
        Folder &entry = m_folders[folder];
        if (entry.files.size() < FolderLimit && m_count < PoolLimit) {
            entry.files.append(file);
            ++m_count;
            return true;
        }
    }
    return removeFile(file);
}

void ReplacedFilePool::clear()
{
    QVector<File> files;
    {
        const QMutexLocker lock(&m_mutex);
        for (Folder &folder : m_folders) {
            files += folder.files;
            folder.files.clear();
        }
        m_count = 0;
    }
    for (const File &file : qAsConst(files))
        removeFile(file);
}
