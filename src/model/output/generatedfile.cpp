#include "model/output/generatedfile.h"

#include "core/foundation/containedfile.h"
#include "core/foundation/filesystemutil.h"
#include "model/output/replacedfilereleaser.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

GeneratedFile::GeneratedFile(const QString &path)
    : m_path(path)
{
}

GeneratedFile::GeneratedFile(const QString &path, const QString &siteFolder)
    : GeneratedFile(path, ContainedFile::Folder(siteFolder))
{
    m_siteFolderGiven = !siteFolder.isEmpty();
}

GeneratedFile::GeneratedFile(const QString &path, const ContainedFile::Folder &siteFolder)
    : m_path(path)
    , m_siteFolder(siteFolder)
    , m_siteFolderGiven(true)
{
}

GeneratedFile::~GeneratedFile()
{
    cancel();
}

int GeneratedFile::base() const
{
    return m_folder ? m_folder->descriptor() : AT_FDCWD;
}

QByteArray GeneratedFile::temporaryName() const
{
    const int slash = m_target.lastIndexOf('/');
    return (slash < 0 ? QByteArray() : m_target.left(slash + 1)) + '.' + m_target.mid(slash + 1)
           + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".part";
}

bool GeneratedFile::open()
{
    cancel();
    m_failed = false;
    if (m_path.isEmpty())
        return false;
    m_error.clear();
    m_folder.reset();
    m_target = QFile::encodeName(m_path);
    if (m_siteFolderGiven) {
        m_folder = std::make_unique<ContainedFile>(m_siteFolder, m_path);
        if (!m_folder->openForWriting()) {
            m_error = m_folder->errorString();
            return false;
        }
        m_target = m_folder->openedName();
    }
    struct stat target;
    // The folder's writer looked at the name already.
    const bool targetExists = m_folder ? m_folder->openedNameExists(&target)
                                       : ::fstatat(base(), m_target.constData(), &target, 0) == 0;
    const bool targetMissing = !targetExists && (m_folder || errno == ENOENT);
    if (targetExists && S_ISDIR(target.st_mode))
        return false;
#ifdef O_TMPFILE
    // A new file is written without a name and linked under the target's
    // once complete: one change of the folder instead of a creation and a
    // rename, which the file system makes the page threads take in turns.
    if (targetMissing && unnamedFilesLinkable()) {
        const int slash = m_target.lastIndexOf('/');
        const QByteArray folder = slash < 0 ? QByteArray(".") : m_target.left(qMax(slash, 1));
        const int descriptor =
            ::openat(base(), folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            m_descriptor = descriptor;
            m_unnamed = true;
            return true;
        }
        // A file system without unnamed files takes a named one.
    }
#else
    Q_UNUSED(targetMissing)
#endif
    return openNamed();
}

bool GeneratedFile::unnamedFilesLinkable()
{
    // An unnamed file is linked through its descriptor's entry in /proc.
    static const bool linkable = ::access("/proc/self/fd", X_OK) == 0;
    return linkable;
}

bool GeneratedFile::openNamed()
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QByteArray name = temporaryName();
        const int descriptor = ::openat(base(), name.constData(),
                                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            m_temporary = name;
            m_descriptor = descriptor;
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    return false;
}

bool GeneratedFile::restrictToOwner()
{
    if (m_descriptor < 0 || m_failed)
        return false;
    // Before anything is written: no byte of the secret is ever in a file
    // that others may read.
    if (::fchmod(m_descriptor, S_IRUSR | S_IWUSR) != 0) {
        m_failed = true;
        return false;
    }
    return true;
}

bool GeneratedFile::write(const QByteArray &bytes)
{
    if (m_descriptor < 0 || m_failed)
        return false;
    if (FileSystemUtil::writeWhole(m_descriptor, bytes.constData(), bytes.size()))
        return true;
    m_failed = true;
    return false;
}

bool GeneratedFile::commit(ReplacedFileReleaser *releaser)
{
    if (m_descriptor < 0)
        return false;
    m_releaser = releaser;
    if (m_unnamed)
        return commitUnnamed();
    const int descriptor = m_descriptor;
    m_descriptor = -1;
    if (::close(descriptor) != 0)
        m_failed = true;
    if (m_failed || !replaceTarget()) {
        cancel();
        return false;
    }
    m_temporary.clear();
    return true;
}

bool GeneratedFile::commitUnnamed()
{
    if (m_failed) {
        cancel();
        return false;
    }
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_descriptor);
    if (::linkat(AT_FDCWD, self.constData(), base(), m_target.constData(), AT_SYMLINK_FOLLOW) == 0) {
        const int descriptor = m_descriptor;
        m_descriptor = -1;
        m_unnamed = false;
        if (::close(descriptor) == 0)
            return true;
        // Linked by this run a moment ago: what may not be whole goes.
        ::unlinkat(base(), m_target.constData(), 0);
        return false;
    }
    if (errno != EEXIST) {
        cancel();
        return false;
    }
    // The target came into being since the file was opened: the file takes
    // a hidden name beside it, then the target's place as any other.
    for (int attempt = 0; attempt < 8 && m_temporary.isEmpty(); ++attempt) {
        const QByteArray name = temporaryName();
        if (::linkat(AT_FDCWD, self.constData(), base(), name.constData(), AT_SYMLINK_FOLLOW) == 0)
            m_temporary = name;
        else if (errno != EEXIST)
            break;
    }
    m_unnamed = false;
    if (m_temporary.isEmpty()) {
        cancel();
        return false;
    }
    return commit(m_releaser);
}

bool GeneratedFile::replaceTarget()
{
    const char *temporary = m_temporary.constData();
    const char *target = m_target.constData();
#ifdef RENAME_EXCHANGE
    // Swapping the two names and then taking the old file away under the
    // temporary one replaces the target in one step, as rename() does. On
    // ext4, rename() over an existing file also starts writing the new one
    // out at once (its guard for programs that replace files without
    // syncing them); over a whole site that makes a regeneration several
    // times slower, and the output needs no such guard.
    const int folderDescriptor = base();
    if (::renameat2(folderDescriptor, temporary, folderDescriptor, target, RENAME_EXCHANGE) == 0) {
        struct stat replaced;
        const bool folder = ::fstatat(folderDescriptor, temporary, &replaced, AT_SYMLINK_NOFOLLOW) == 0
                            && S_ISDIR(replaced.st_mode);
        if (!folder && m_releaser) {
            // The old file lies under the temporary name: it is no part of
            // the site any more, and the releaser removes it.
            m_releaser->release(releasedName());
            return true;
        }
        if (!folder && ::unlinkat(folderDescriptor, temporary, 0) == 0)
            return true;
        // The target was a folder (or became one since open()): as with
        // rename(), it stays and the new file is dropped.
        ::renameat2(folderDescriptor, temporary, folderDescriptor, target, RENAME_EXCHANGE);
        return false;
    }
    // No target yet, or a file system that cannot swap names: rename()
    // does the same then.
#endif
    return ::renameat(base(), temporary, base(), target) == 0;
}

QByteArray GeneratedFile::releasedName() const
{
    if (!m_folder)
        return m_temporary;
    // The releaser works after the folder is let go of, by the path of the
    // folder the file was asked in, or for a link resolved at the name the
    // folder looked at; the name is a hidden one of this run's own.
    const QByteArray asked = QFile::encodeName(m_path);
    const QByteArray path = asked.mid(asked.lastIndexOf('/') + 1) == m_target
                                ? asked
                                : QFile::encodeName(m_folder->resolvedPath());
    return path.left(path.lastIndexOf('/') + 1) + m_temporary;
}

void GeneratedFile::cancel()
{
    // An unnamed file goes with its descriptor.
    m_unnamed = false;
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
    if (m_temporary.isEmpty())
        return;
    ::unlinkat(base(), m_temporary.constData(), 0);
    m_temporary.clear();
}

bool GeneratedFile::writeAll(const QString &path, const QByteArray &bytes, bool ownerOnly)
{
    if (!FileSystemUtil::createPathForFile(path))
        return false;
    GeneratedFile file(path);
    return file.open() && (!ownerOnly || file.restrictToOwner()) && file.write(bytes)
           && file.commit();
}

bool GeneratedFile::writeAll(const QString &path, const ContainedFile::Folder &siteFolder,
                             const QByteArray &bytes, bool ownerOnly, QString *error)
{
    GeneratedFile file(path, siteFolder);
    const bool written = file.open() && (!ownerOnly || file.restrictToOwner())
                         && file.write(bytes) && file.commit();
    if (!written && error)
        *error = file.errorString();
    return written;
}
