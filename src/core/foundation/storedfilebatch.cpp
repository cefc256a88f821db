#include "core/foundation/storedfilebatch.h"

#include "core/foundation/filesystemutil.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One sync of the file system that holds the folder open at descriptor;
// false when it failed.
bool syncFileSystemOf(int folder)
{
    const int descriptor = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::syncfs(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

} // namespace

StoredFileBatch::StoredFileBatch(const ContainedFile::Folder &siteFolder)
    : m_siteFolder(siteFolder)
    , m_siteFolderGiven(true)
{
}

StoredFileBatch::~StoredFileBatch()
{
    removeTemporaryFiles();
}

bool StoredFileBatch::add(const QString &path, const QByteArray &content, QString *error)
{
    const QFileInfo target(path);
    const auto failWith = [&](const QString &reason) {
        if (error)
            *error = reason + QStringLiteral(" (") + target.fileName() + QLatin1Char(')');
        return false;
    };
    auto folder = std::make_shared<ContainedFile>(
        m_siteFolderGiven ? m_siteFolder : ContainedFile::Folder(target.path()), path);
    if (!folder->openForWriting())
        return failWith(folder->errorString());
    // The new form keeps the rights of the file it replaces.
    struct stat existing;
    const bool replacing = ::fstatat(folder->descriptor(), folder->openedName().constData(),
                                     &existing, AT_SYMLINK_NOFOLLOW)
                               == 0
                           && S_ISREG(existing.st_mode);
    // A file its owner made read-only stays as it is, as a file written
    // alone does.
    if (replacing
        && ::faccessat(folder->descriptor(), folder->openedName().constData(), W_OK, 0) != 0)
        return failWith(qt_error_string(errno));
    QByteArray temporary;
    const int descriptor = folder->createTemporary(&temporary, replacing ? 0600 : 0666);
    if (descriptor < 0)
        return failWith(qt_error_string(errno));
    // A short write (disk full, size limit) is a failure of the file.
    if (replacing)
        FileSystemUtil::keepOwnership(descriptor, existing);
    bool written = FileSystemUtil::writeWhole(descriptor, content.constData(), content.size());
    int reason = errno;
    if (written && replacing && ::fchmod(descriptor, existing.st_mode & 07777) != 0) {
        written = false;
        reason = errno;
    }
    if (::close(descriptor) != 0 && written) {
        written = false;
        reason = errno;
    }
    if (!written) {
        folder->removeTemporary(temporary);
        return failWith(qt_error_string(reason));
    }
    const QByteArray name = folder->openedName();
    m_files.append({path, sharedFolder(std::move(folder)), name, temporary});
    return true;
}

std::shared_ptr<const ContainedFile>
StoredFileBatch::sharedFolder(std::shared_ptr<const ContainedFile> folder)
{
    struct stat opened;
    if (::fstat(folder->descriptor(), &opened) != 0)
        return folder;
    const QPair<quint64, quint64> key(quint64(opened.st_dev), quint64(opened.st_ino));
    const auto held = m_folders.constFind(key);
    if (held != m_folders.cend())
        return held.value();
    m_folders.insert(key, folder);
    return folder;
}

bool StoredFileBatch::commit(QStringList *failed)
{
    // Files of one file system: one sync for all of them.
    QSet<dev_t> synced;
    bool durable = true;
    for (const File &file : qAsConst(m_files)) {
        struct stat status;
        if (::fstat(file.folder->descriptor(), &status) != 0) {
            durable = false;
            break;
        }
        if (synced.contains(status.st_dev))
            continue;
        if (!syncFileSystemOf(file.folder->descriptor())) {
            durable = false;
            break;
        }
        synced.insert(status.st_dev);
    }

    bool all = true;
    for (File &file : m_files) {
        // A rename replaces the target in one step, in the folder looked at.
        if (durable && file.folder->replaceWith(file.temporary, file.name, file.target)) {
            file.temporary.clear();
            continue;
        }
        all = false;
        if (failed)
            failed->append(file.target);
    }
    removeTemporaryFiles();
    m_files.clear();
    return all;
}

void StoredFileBatch::removeTemporaryFiles()
{
    for (const File &file : qAsConst(m_files))
        file.folder->removeTemporary(file.temporary);
    m_files.clear();
    m_folders.clear();
}
