#include "core/foundation/containedfile.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray procPath(int descriptor)
{
    return "/proc/self/fd/" + QByteArray::number(descriptor);
}

bool procAvailable()
{
    static const bool available = ::access("/proc/self/fd", X_OK) == 0;
    return available;
}

int openPath(const QByteArray &path, int flags)
{
    int descriptor;
    do
        descriptor = ::open(path.isEmpty() ? "." : path.constData(), flags | O_CLOEXEC);
    while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

void closeDescriptor(int descriptor)
{
    if (descriptor >= 0)
        ::close(descriptor);
}

QByteArray withoutTrailingSlashes(QByteArray path)
{
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    return path;
}

// The folder part of path ("" for a name alone, "/" for one in the root).
QByteArray parentOf(const QByteArray &path)
{
    const int slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArray();
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray nameOf(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

QByteArray realPathOf(const QByteArray &path)
{
    char *real = ::realpath(path.isEmpty() ? "." : path.constData(), nullptr);
    if (!real)
        return QByteArray();
    const QByteArray resolved(real);
    ::free(real);
    return resolved;
}

// The real path of what descriptor has open, as the system names it; where
// it has no /proc, the path resolved now, which must still lead to what is
// open. Empty where neither tells.
QByteArray openedRealPath(int descriptor, const QByteArray &path)
{
    if (procAvailable()) {
        char buffer[PATH_MAX + 1];
        const ssize_t length = ::readlink(procPath(descriptor).constData(), buffer, PATH_MAX);
        return length > 0 && buffer[0] == '/' ? QByteArray(buffer, int(length)) : QByteArray();
    }
    const QByteArray resolved = realPathOf(path);
    struct stat opened;
    struct stat found;
    if (resolved.isEmpty() || ::fstat(descriptor, &opened) != 0
        || ::stat(resolved.constData(), &found) != 0 || opened.st_dev != found.st_dev
        || opened.st_ino != found.st_ino)
        return QByteArray();
    return resolved;
}

QString shown(const QByteArray &path)
{
    return QFile::decodeName(path);
}

} // namespace

ContainedFile::Folder::Folder(const QString &path)
    : m_path(path)
{
    if (!path.isEmpty())
        m_resolved = realPathOf(withoutTrailingSlashes(QFile::encodeName(path)));
}

bool ContainedFile::Folder::holds(const QByteArray &resolved) const
{
    if (m_resolved.isEmpty() || resolved.isEmpty())
        return false;
    if (m_resolved == "/" || resolved == m_resolved)
        return true;
    return resolved.size() > m_resolved.size() && resolved.startsWith(m_resolved)
           && resolved.at(m_resolved.size()) == '/';
}

ContainedFile::ContainedFile(const Folder &folder, const QString &path)
    : m_folder(folder)
    , m_path(path)
{
}

ContainedFile::ContainedFile(const QString &folder, const QString &path)
    : m_folder(folder)
    , m_path(path)
{
}

ContainedFile::~ContainedFile()
{
    close();
}

void ContainedFile::close()
{
    closeDescriptor(m_descriptor);
    m_descriptor = -1;
    m_resolved.clear();
    m_leaf.clear();
    m_refusal = Refusal::None;
    m_error.clear();
}

void ContainedFile::refuse(Refusal refusal, const QString &error)
{
    closeDescriptor(m_descriptor);
    m_descriptor = -1;
    m_refusal = refusal;
    m_error = error;
}

QString ContainedFile::systemError(const QByteArray &path, int error) const
{
    return tr("\"%1\" could not be opened: %2").arg(shown(path), QString::fromLocal8Bit(std::strerror(error)));
}

QString ContainedFile::linkLeadingOut(const QByteArray &path) const
{
    // The first link on the way that leads out is the one to name: the
    // site's folder may itself be a link to where the site lies.
    QByteArray prefix;
    const QList<QByteArray> parts = path.split('/');
    for (int i = 0; i < parts.size(); ++i) {
        prefix += (i > 0 ? "/" : "") + parts.at(i);
        struct stat entry;
        if (prefix.isEmpty() || ::lstat(prefix.constData(), &entry) != 0 || !S_ISLNK(entry.st_mode))
            continue;
        QByteArray target = realPathOf(prefix);
        if (target.isEmpty()) {
            // A link to nothing leads where its text says.
            char buffer[PATH_MAX + 1];
            const ssize_t length = ::readlink(prefix.constData(), buffer, PATH_MAX);
            if (length <= 0)
                continue;
            target = QByteArray(buffer, int(length));
            if (!target.startsWith('/')) {
                const QByteArray folder = realPathOf(parentOf(prefix));
                target = folder.isEmpty() ? target : folder + '/' + target;
            }
        }
        if (!m_folder.holds(target)) {
            if (prefix == path)
                return tr("\"%1\" is a link that leads out of the site's folder, to \"%2\"")
                    .arg(shown(path), shown(target));
            return tr("\"%1\" leads out of the site's folder: \"%2\" is a link to \"%3\"")
                .arg(shown(path), shown(prefix), shown(target));
        }
    }
    return QString();
}

QString ContainedFile::outsideError(const QByteArray &path, const QByteArray &resolved) const
{
    const QString link = linkLeadingOut(path);
    if (!link.isEmpty())
        return link;
    return tr("\"%1\" lies outside the site's folder, at \"%2\"").arg(shown(path), shown(resolved));
}

bool ContainedFile::keepInside(int descriptor, const QByteArray &path)
{
    const QByteArray resolved = openedRealPath(descriptor, path);
    m_resolved = resolved;
    if (resolved.isEmpty()) {
        closeDescriptor(descriptor);
        refuse(Refusal::Unreadable, tr("\"%1\" could not be resolved").arg(shown(path)));
        return false;
    }
    if (!m_folder.holds(resolved)) {
        closeDescriptor(descriptor);
        refuse(Refusal::Outside, outsideError(path, resolved));
        return false;
    }
    return true;
}

bool ContainedFile::openForReading()
{
    close();
    const QByteArray path = QFile::encodeName(m_path);
    if (!m_folder.isValid()) {
        refuse(Refusal::Missing, tr("The site's folder \"%1\" is missing").arg(m_folder.path()));
        return false;
    }
    // Looked at before it is opened to be read: a device or a pipe is
    // never opened for reading.
    const int found = openPath(path, O_PATH);
    if (found < 0) {
        const int error = errno;
        // A name whose folder leads out is outside, whether there or not.
        const QString out = error == ENOENT ? linkLeadingOut(path) : QString();
        if (!out.isEmpty()) {
            refuse(Refusal::Outside, out);
            return false;
        }
        if (error == ENOENT)
            refuse(Refusal::Missing, tr("The file %1 does not exist.").arg(shown(path)));
        else
            refuse(Refusal::Unreadable, systemError(path, error));
        return false;
    }
    if (!keepInside(found, path))
        return false;
    struct stat status;
    if (::fstat(found, &status) != 0 || !S_ISREG(status.st_mode)) {
        closeDescriptor(found);
        refuse(Refusal::NotRegular, tr("\"%1\" is not a regular file").arg(shown(path)));
        return false;
    }
    // Opened again through what was looked at, not through the path.
    const int readable = procAvailable() ? openPath(procPath(found), O_RDONLY | O_NOCTTY)
                                         : openPath(path, O_RDONLY | O_NOCTTY | O_NONBLOCK);
    const int error = errno;
    struct stat opened;
    const bool same = readable >= 0 && ::fstat(readable, &opened) == 0
                      && opened.st_dev == status.st_dev && opened.st_ino == status.st_ino;
    closeDescriptor(found);
    if (!same) {
        closeDescriptor(readable);
        refuse(Refusal::Unreadable,
               readable < 0 ? systemError(path, error)
                            : tr("\"%1\" was replaced while it was opened").arg(shown(path)));
        return false;
    }
    m_descriptor = readable;
    return true;
}

bool ContainedFile::openMadeFolder(const QByteArray &folderPath)
{
    closeDescriptor(m_descriptor);
    m_descriptor = -1;
    // The nearest folder there is, then each missing one made and looked at
    // in turn: a link put in the place of one is followed only inside.
    QList<QByteArray> missing;
    QByteArray existing = folderPath;
    int folder = -1;
    for (;;) {
        folder = openPath(existing, O_PATH | O_DIRECTORY);
        if (folder >= 0)
            break;
        const int error = errno;
        const QByteArray parent = parentOf(existing);
        if (error != ENOENT || existing.isEmpty() || parent == existing) {
            refuse(error == ENOENT ? Refusal::Missing : Refusal::Unreadable,
                   systemError(existing, error));
            return false;
        }
        missing.prepend(nameOf(existing));
        existing = parent;
    }
    if (!keepInside(folder, existing))
        return false;
    for (const QByteArray &name : qAsConst(missing)) {
        existing += (existing.isEmpty() || existing.endsWith('/') ? "" : "/") + name;
        if (name.isEmpty())
            continue;
        if (::mkdirat(folder, name.constData(), 0777) != 0 && errno != EEXIST) {
            const int error = errno;
            closeDescriptor(folder);
            refuse(Refusal::Unreadable, systemError(existing, error));
            return false;
        }
        const int next = ::openat(folder, name.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        const int error = errno;
        closeDescriptor(folder);
        if (next < 0) {
            const QString out = error == ENOENT ? linkLeadingOut(existing) : QString();
            if (!out.isEmpty())
                refuse(Refusal::Outside, out);
            else
                refuse(Refusal::Unreadable, systemError(existing, error));
            return false;
        }
        if (!keepInside(next, existing))
            return false;
        folder = next;
    }
    m_descriptor = folder;
    return true;
}

bool ContainedFile::openForWriting()
{
    close();
    const QByteArray path = QFile::encodeName(m_path);
    const QByteArray name = nameOf(path);
    if (!m_folder.isValid()) {
        refuse(Refusal::Missing, tr("The site's folder \"%1\" is missing").arg(m_folder.path()));
        return false;
    }
    if (name.isEmpty() || name == "." || name == "..") {
        refuse(Refusal::NotRegular, tr("\"%1\" is not a regular file").arg(shown(path)));
        return false;
    }
    if (!openMadeFolder(parentOf(path)))
        return false;
    struct stat entry;
    if (::fstatat(m_descriptor, name.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0
        || !S_ISLNK(entry.st_mode)) {
        m_leaf = name;
        return true;
    }
    // A link at the name: what it leads to is the file written.
    const int target = ::openat(m_descriptor, name.constData(), O_PATH | O_CLOEXEC);
    if (target < 0) {
        const QString out = linkLeadingOut(path);
        if (!out.isEmpty())
            refuse(Refusal::Outside, out);
        else
            refuse(Refusal::NotRegular, tr("\"%1\" is a link that leads to no file").arg(shown(path)));
        return false;
    }
    if (!keepInside(target, path))
        return false;
    const QByteArray resolved = openedRealPath(target, path);
    struct stat status;
    const bool regular = ::fstat(target, &status) == 0 && S_ISREG(status.st_mode);
    closeDescriptor(target);
    if (!regular) {
        refuse(Refusal::NotRegular, tr("\"%1\" is not a regular file").arg(shown(path)));
        return false;
    }
    if (!openMadeFolder(parentOf(resolved)))
        return false;
    m_leaf = nameOf(resolved);
    return true;
}

bool ContainedFile::openFolder()
{
    close();
    const QByteArray path = withoutTrailingSlashes(QFile::encodeName(m_path));
    if (!m_folder.isValid()) {
        refuse(Refusal::Missing, tr("The site's folder \"%1\" is missing").arg(m_folder.path()));
        return false;
    }
    const int found = openPath(path, O_RDONLY | O_DIRECTORY);
    if (found < 0) {
        const int error = errno;
        const QString out = error == ENOENT ? linkLeadingOut(path) : QString();
        if (!out.isEmpty())
            refuse(Refusal::Outside, out);
        else
            refuse(error == ENOENT ? Refusal::Missing : Refusal::Unreadable, systemError(path, error));
        return false;
    }
    if (!keepInside(found, path))
        return false;
    m_descriptor = found;
    return true;
}

bool ContainedFile::makeFolder()
{
    close();
    if (!m_folder.isValid()) {
        refuse(Refusal::Missing, tr("The site's folder \"%1\" is missing").arg(m_folder.path()));
        return false;
    }
    return openMadeFolder(withoutTrailingSlashes(QFile::encodeName(m_path)));
}

bool ContainedFile::remove()
{
    close();
    const QByteArray path = withoutTrailingSlashes(QFile::encodeName(m_path));
    const QByteArray name = nameOf(path);
    if (!m_folder.isValid() || name.isEmpty() || name == "." || name == "..") {
        refuse(Refusal::NotRegular, tr("\"%1\" could not be removed").arg(shown(path)));
        return false;
    }
    const QByteArray parent = parentOf(path);
    const int folder = openPath(parent, O_PATH | O_DIRECTORY);
    if (folder < 0) {
        const int error = errno;
        if (error == ENOENT) {
            // Gone with its folder, unless a link on the way leads out.
            const QString out = linkLeadingOut(parent);
            if (!out.isEmpty()) {
                refuse(Refusal::Outside, out);
                return false;
            }
            return true;
        }
        refuse(Refusal::Unreadable, systemError(parent, error));
        return false;
    }
    if (!keepInside(folder, parent))
        return false;
    struct stat entry;
    bool removed = true;
    if (::fstatat(folder, name.constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0) {
        removed = ::unlinkat(folder, name.constData(), S_ISDIR(entry.st_mode) ? AT_REMOVEDIR : 0) == 0
                  || errno == ENOENT;
    }
    const int error = errno;
    closeDescriptor(folder);
    if (!removed)
        refuse(Refusal::Unreadable, tr("\"%1\" could not be removed: %2")
                                        .arg(shown(path), QString::fromLocal8Bit(std::strerror(error))));
    return removed;
}

QString ContainedFile::openedPath() const
{
    if (m_descriptor < 0)
        return QString();
    QByteArray path = procAvailable() ? procPath(m_descriptor) : m_resolved;
    if (!m_leaf.isEmpty())
        path += '/' + m_leaf;
    return QFile::decodeName(path);
}

QString ContainedFile::resolvedPath() const
{
    if (m_descriptor < 0)
        return QString();
    QByteArray path = m_resolved;
    if (!m_leaf.isEmpty())
        path += (path.endsWith('/') ? "" : "/") + m_leaf;
    return QFile::decodeName(path);
}

bool ContainedFile::readAll(QByteArray *bytes, qint64 bound)
{
    bytes->clear();
    if (m_descriptor < 0 || !m_leaf.isEmpty())
        return false;
    struct stat status;
    if (::fstat(m_descriptor, &status) == 0 && status.st_size > bound) {
        m_error = tr("\"%1\" is larger than %2 bytes").arg(m_path).arg(bound);
        return false;
    }
    QByteArray read;
    for (;;) {
        char buffer[64 * 1024];
        const ssize_t got = ::read(m_descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            m_error = tr("\"%1\" could not be read: %2")
                          .arg(m_path, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        if (got == 0)
            break;
        if (read.size() + got > bound) {
            m_error = tr("\"%1\" is larger than %2 bytes").arg(m_path).arg(bound);
            return false;
        }
        read.append(buffer, int(got));
    }
    *bytes = read;
    return true;
}

bool ContainedFile::read(const QString &folder, const QString &path, qint64 bound,
                         QByteArray *bytes, QString *error, Refusal *refusal)
{
    ContainedFile file(folder, path);
    const bool read = file.openForReading() && file.readAll(bytes, bound);
    if (!read) {
        bytes->clear();
        if (error)
            *error = file.errorString();
    }
    if (refusal)
        *refusal = read || file.isOpen() ? (read ? Refusal::None : Refusal::Unreadable)
                                         : file.refusal();
    return read;
}

bool ContainedFile::liesInside(const QString &folder, const QString &path)
{
    const Folder bound(folder);
    if (!bound.isValid() || path.isEmpty())
        return false;
    const QByteArray encoded = QFile::encodeName(path);
    const int found = openPath(encoded, O_PATH);
    if (found >= 0) {
        struct stat status;
        const bool inside = ::fstat(found, &status) == 0 && S_ISREG(status.st_mode)
                            && bound.holds(openedRealPath(found, encoded));
        closeDescriptor(found);
        return inside;
    }
    struct stat entry;
    // A link that leads to nothing would make its target wherever it goes.
    if (errno != ENOENT || ::lstat(encoded.constData(), &entry) == 0)
        return false;
    QByteArray existing = parentOf(encoded);
    for (;;) {
        const int folderFound = openPath(existing, O_PATH | O_DIRECTORY);
        if (folderFound >= 0) {
            const bool inside = bound.holds(openedRealPath(folderFound, existing));
            closeDescriptor(folderFound);
            return inside;
        }
        const QByteArray name = nameOf(existing);
        const QByteArray parent = parentOf(existing);
        if (errno != ENOENT || existing.isEmpty() || parent == existing || name == "."
            || name == ".." || ::lstat(existing.constData(), &entry) == 0)
            return false;
        existing = parent;
    }
}
