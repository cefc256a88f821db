/*
 * Opens, makes, replaces and removes files by path while holding them to one folder. The folder is
 * opened once and kept as an anchor; paths written below it are resolved from that descriptor,
 * with the kernel keeping them beneath it where it can, and otherwise with a look at the real path
 * of what was opened. Each open method starts with close(), so an object can be used again, and
 * leaves either a held descriptor or a refusal with its error text. Writing goes in steps:
 * openForWriting holds the target's folder and name, createTemporary makes a file beside it, and
 * replaceWith renames that over the name.
 */
#include "core/foundation/containedfile.h"

#include "core/foundation/heldfolders.h"

#include <QFile>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

QByteArray procPath(int descriptor)
{
    return "/proc/self/fd/" + QByteArray::number(descriptor);
}

// Asked once and kept for the whole run, so that all callers take the same branch: with /proc a
// descriptor can be named and opened again, without it paths have to be resolved by name and
// compared by inode.
bool procAvailable()
{
    static const bool available = ::access("/proc/self/fd", X_OK) == 0;
    return available;
}

// An empty path means the current folder, which is what parentOf gives for a name alone. The
// result is the caller's to close, and errno is left as open set it.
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

// The root keeps its one slash: "/site//" becomes "/site", but "/" stays "/".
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

// The part after the last slash: "a/b" gives "b", "b" gives "b" and "a/" gives an empty name,
// which callers have to expect.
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
        // readlink writes no terminator, so the length bounds the text. A pipe or socket reads as
        // something like "pipe:[…]", which the leading slash test turns into an empty result.
        const ssize_t length = ::readlink(procPath(descriptor).constData(), buffer, PATH_MAX);
        return length > 0 && buffer[0] == '/' ? QByteArray(buffer, int(length)) : QByteArray();
    }
    const QByteArray resolved = realPathOf(path);
    struct stat opened;
    struct stat found;
    // The name may have been given to something else since the open, so the path counts only if it
    // still has the same device and inode.
    if (resolved.isEmpty() || ::fstat(descriptor, &opened) != 0
        || ::stat(resolved.constData(), &found) != 0 || opened.st_dev != found.st_dev
        || opened.st_ino != found.st_ino)
        return QByteArray();
    return resolved;
}

// Opens name below folder where the system can keep the whole resolution
// below it (openat2 with RESOLVE_BENEATH); -1 with errno set otherwise:
// EXDEV or ELOOP where the path would leave or takes an absolute link,
// ENOSYS where the system has no such open.
int openBeneath(int folder, const char *name, int flags)
{
#ifdef SYS_openat2
    // Remembered across calls, so a kernel without openat2 is asked about once. Threads may race
    // here at the cost of a further failing call, which is why relaxed order is enough.
    static std::atomic<bool> unsupported{false};
    if (!unsupported.load(std::memory_order_relaxed)) {
        struct open_how how = {};
        how.flags = quint64(flags);
        how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
        long descriptor;
        int tries = 0;
        // An interrupted call is repeated without limit. EAGAIN means that the kernel could not be
        // sure of the path because something was renamed meanwhile; it is given eight attempts,
        // then handed to the caller.
        do
            descriptor = ::syscall(SYS_openat2, folder, name, &how, sizeof how);
        while (descriptor < 0 && (errno == EINTR || (errno == EAGAIN && ++tries < 8)));
        if (descriptor >= 0 || errno != ENOSYS)
            return int(descriptor);
        unsupported.store(true, std::memory_order_relaxed);
    }
#else
    Q_UNUSED(folder)
    Q_UNUSED(name)
    Q_UNUSED(flags)
#endif
    errno = ENOSYS;
    return -1;
}

// The part of path below folder (both encoded, without trailing slashes),
// or empty where path is not below it.
QByteArray relativeBelow(const QByteArray &folder, const QByteArray &path)
{
    if (folder == "/")
        return path.startsWith('/') ? path.mid(1) : QByteArray();
    // The character after the folder must be a slash: below "/site", "/site/a/b" gives "a/b",
    // while "/site2/a" and "/site/" give nothing.
    if (path.size() <= folder.size() + 1 || !path.startsWith(folder) || path.at(folder.size()) != '/')
        return QByteArray();
    return path.mid(folder.size() + 1);
}

QString shown(const QByteArray &path)
{
    return QFile::decodeName(path);
}

// Device and inode together identify a file whatever name led to it; an inode number alone repeats
// between file systems.
bool sameEntry(const struct stat &one, const struct stat &other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// How deep a folder may lie below the root: past it, a climb stops.
constexpr int MaxFolderDepth = 4096;

// One hook for the whole process, called just before a name is replaced or removed; null means
// none.
std::atomic<ContainedFile::ReplacingHook> replacingHook{nullptr};

} // namespace

// What an opened folder keeps for as long as anything shares it. The destructor closes the
// descriptor, also when the Folder constructor gives up half way.
struct ContainedFile::Folder::Anchor
{
    ~Anchor()
    {
        // Those held go first: each was opened below the folder.
        held.reset();
        closeDescriptor(descriptor);
    }

    int descriptor = -1;
    // Taken when the folder was opened; isAncestorOf knows the folder by its device and inode.
    struct stat status;
    // The folders held open below it, where it holds them.
    std::unique_ptr<HeldFolders> held;
};

// m_anchor is set last, once the folder is open, its status read and its real path known. On
// failure at an earlier step it stays null, and the member functions then answer no or -1.
ContainedFile::Folder::Folder(const QString &path, Subfolders subfolders)
    : m_path(path)
{
    if (path.isEmpty())
        return;
    m_encoded = withoutTrailingSlashes(QFile::encodeName(path));
    auto anchor = std::make_shared<Anchor>();
    // O_PATH gives a descriptor to resolve from without needing read permission on the folder;
    // O_DIRECTORY makes the open fail on anything else.
    anchor->descriptor = openPath(m_encoded, O_PATH | O_DIRECTORY);
    if (anchor->descriptor < 0 || ::fstat(anchor->descriptor, &anchor->status) != 0)
        return;
    // The system tells of a held folder's moves only through /proc.
    if (subfolders == Subfolders::HeldOpen && procAvailable())
        anchor->held = std::make_unique<HeldFolders>(anchor->descriptor, anchor->status, MaxHeldFolders);
    m_resolved = openedRealPath(anchor->descriptor, m_encoded);
    if (!m_resolved.isEmpty())
        m_anchor = anchor;
}

// Climbs from descriptor, which must be a folder, until it meets the anchor: from /site/a/b it
// looks at b, a and then site. The folder itself counts as inside. The caller's descriptor stays
// open; those opened on the way are closed here.
bool ContainedFile::Folder::isAncestorOf(int descriptor) const
{
    if (!m_anchor)
        return false;
    // Each step opens the ".." of what the last one opened: a name changed
    // on the way meanwhile cannot lead the climb elsewhere.
    int current = descriptor;
    bool inside = false;
    for (int depth = 0; depth < MaxFolderDepth; ++depth) {
        struct stat status;
        if (::fstat(current, &status) != 0)
            break;
        if (sameEntry(status, m_anchor->status)) {
            inside = true;
            break;
        }
        const int parent = ::openat(current, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
        struct stat above;
        // In the root, ".." is the root itself, so an unchanged entry means there is nothing left
        // to climb.
        const bool climbed = parent >= 0 && ::fstat(parent, &above) == 0 && !sameEntry(above, status);
        if (current != descriptor)
            closeDescriptor(current);
        current = parent;
        if (!climbed)
            break;
    }
    if (current != descriptor)
        closeDescriptor(current);
    return inside;
}

// The descriptor returned stays the folder's: whoever gets it must not close it. -1 means that
// none is held for this path, or that holding is off.
int ContainedFile::Folder::heldFolder(const QByteArray &path) const
{
    return m_anchor && m_anchor->held ? m_anchor->held->find(path) : -1;
}

// True means that the folder has taken over the descriptor; on false the caller still has to close
// it.
bool ContainedFile::Folder::holdFolder(const QByteArray &path, int descriptor) const
{
    return m_anchor && m_anchor->held
           && m_anchor->held->hold(path, relativeBelow(m_encoded, path), descriptor);
}

void ContainedFile::Folder::releaseHeldFolders(const QByteArray &path) const
{
    if (m_anchor && m_anchor->held)
        m_anchor->held->release(path);
}

// Compares text only, so resolved has to be a real path, without links or "..". The slash test
// keeps "/srv/site2" out of "/srv/site".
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

// Opens path from the anchor where it is written below the folder, and as it stands otherwise.
// With beneath set to true the kernel has vouched for the place; when it stays false, the caller
// has to pass the descriptor to keepInside. Callers that give no beneath get a plain open and must
// check the result themselves.
int ContainedFile::openEntry(const QByteArray &path, int flags, bool *beneath) const
{
    if (beneath)
        *beneath = false;
    const QByteArray &folder = m_folder.m_encoded;
    // Judged by the text alone: "/site/../x" counts as below "/site" here, and it is the
    // resolution or keepInside that finds it outside.
    const bool below = m_folder.m_anchor && !path.isEmpty()
                       && (path == folder
                           || (folder == "/" ? path.startsWith('/')
                                             : path.startsWith(folder) && path.size() > folder.size()
                                                   && path.at(folder.size()) == '/'));
    if (!below)
        return openPath(path, flags);
    // "/site/a/b" leaves "/a/b", then "a/b". The leading slashes must go, because openat ignores
    // its folder for an absolute name. The folder itself leaves nothing and is opened as ".".
    QByteArray relative = path.mid(folder.size());
    while (relative.startsWith('/'))
        relative.remove(0, 1);
    const char *name = relative.isEmpty() ? "." : relative.constData();
    const int anchor = m_folder.m_anchor->descriptor;
    int descriptor;
    if (beneath) {
        // The system itself keeps the resolution below the folder: what it
        // opens lies inside, with no look at it afterwards. A link that
        // leaves, even for a moment, or an absolute one fails that; such a
        // path is opened as it is, and looked at.
        descriptor = openBeneath(anchor, name, flags | O_CLOEXEC);
        if (descriptor >= 0) {
            *beneath = true;
            return descriptor;
        }
        // These errors say that the kernel would not or could not resolve the path this way, so
        // the plain open below gets a try. Others, such as ENOENT, are final, and errno goes on to
        // the caller.
        if (errno != EXDEV && errno != ELOOP && errno != ENOSYS && errno != EINVAL
            && errno != EPERM && errno != EAGAIN)
            return -1;
    }
    do
        descriptor = ::openat(anchor, name, flags | O_CLOEXEC);
    while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

ContainedFile::~ContainedFile()
{
    close();
}

// A descriptor lent by the folder is only forgotten, since later files use it again. The real path
// is dropped too, as it described what was open.
void ContainedFile::releaseDescriptor()
{
    if (!m_descriptorHeldByFolder)
        closeDescriptor(m_descriptor);
    m_descriptor = -1;
    m_descriptorHeldByFolder = false;
    m_resolved.clear();
    m_openedAs.clear();
}

// Takes over the descriptor without closing an earlier one, so releaseDescriptor must have run.
// openedAs is the path that resolved() falls back on where there is no /proc.
void ContainedFile::hold(int descriptor, const QByteArray &openedAs, bool heldByFolder)
{
    m_descriptor = descriptor;
    m_descriptorHeldByFolder = heldByFolder;
    m_openedAs = openedAs;
}

// Worked out at first use and kept until the descriptor is released: a file opened beneath the
// folder needs no real path to be accepted, so the cost falls only on those who ask for it.
QByteArray ContainedFile::resolved() const
{
    if (m_resolved.isEmpty() && m_descriptor >= 0)
        m_resolved = openedRealPath(m_descriptor, m_openedAs);
    return m_resolved;
}

void ContainedFile::close()
{
    releaseDescriptor();
    m_resolved.clear();
    m_leaf.clear();
    m_leafExists = false;
    m_refusal = Refusal::None;
    m_error.clear();
}

// Lets go of the descriptor before recording why, so a refused object never has anything open.
void ContainedFile::refuse(Refusal refusal, const QString &error)
{
    releaseDescriptor();
    m_refusal = refusal;
    m_error = error;
}

QString ContainedFile::systemError(const QByteArray &path, int error) const
{
    return tr("\"%1\" could not be opened: %2").arg(shown(path), QString::fromLocal8Bit(std::strerror(error)));
}

// Goes through the path piece by piece, "/site", "/site/a", "/site/a/b", and returns the message
// for the first link whose target the folder does not hold, or an empty text. It makes system
// calls, so callers save errno before they ask.
QString ContainedFile::linkLeadingOut(const QByteArray &path) const
{
    // The first link on the way that leads out is the one to name: the
    // site's folder may itself be a link to where the site lies.
    QByteArray prefix;
    const QList<QByteArray> parts = path.split('/');
    for (int i = 0; i < parts.size(); ++i) {
        prefix += (i > 0 ? "/" : "") + parts.at(i);
        struct stat entry;
        // lstat looks at the link itself, where stat would follow it; missing pieces and plain
        // folders are passed over.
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

// The check by device and inode for systems without /proc. A folder can be climbed from directly;
// a file has no "..", so its containing folder is opened and climbed from instead.
bool ContainedFile::openedInside(int descriptor, const QByteArray &resolved) const
{
    struct stat opened;
    if (::fstat(descriptor, &opened) != 0)
        return false;
    if (S_ISDIR(opened.st_mode))
        return m_folder.isAncestorOf(descriptor);
    // A file is inside when it is the entry of its real path's folder, and
    // that folder is inside.
    const int folder = openPath(parentOf(resolved), O_PATH | O_DIRECTORY);
    if (folder < 0)
        return false;
    struct stat entry;
    // Links are not followed here: the entry has to be the opened file itself, not something that
    // points to it.
    const bool inside = ::fstatat(folder, nameOf(resolved).constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0
                        && sameEntry(entry, opened) && m_folder.isAncestorOf(folder);
    closeDescriptor(folder);
    return inside;
}

// Accepts an opened descriptor or disposes of it: on false it is already closed and the refusal
// recorded, so callers simply return. On true it remains the caller's, and m_resolved holds its
// real path.
bool ContainedFile::keepInside(int descriptor, const QByteArray &path)
{
    const QByteArray resolved = openedRealPath(descriptor, path);
    m_resolved = resolved;
    if (resolved.isEmpty()) {
        closeDescriptor(descriptor);
        refuse(Refusal::Unreadable, tr("\"%1\" could not be resolved").arg(shown(path)));
        return false;
    }
    // Without /proc the real path was found by name: what was opened is
    // held to the folder by device and inode as well.
    if (!m_folder.holds(resolved) || (!procAvailable() && !openedInside(descriptor, resolved))) {
        closeDescriptor(descriptor);
        refuse(Refusal::Outside, outsideError(path, resolved));
        return false;
    }
    return true;
}

// Finds the file with O_PATH, checks its place and kind, and only then opens it for reading. The
// descriptor held at the end is the readable one.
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
    bool beneath = false;
    const int found = openEntry(path, O_PATH, &beneath);
    if (found < 0) {
        // Saved at once, because linkLeadingOut makes calls that overwrite errno.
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
    if (!beneath && !keepInside(found, path))
        return false;
    struct stat status;
    if (::fstat(found, &status) != 0 || !S_ISREG(status.st_mode)) {
        closeDescriptor(found);
        refuse(Refusal::NotRegular, tr("\"%1\" is not a regular file").arg(shown(path)));
        return false;
    }
    // Opened again through what was looked at, not through the path.
    const int readable = procAvailable() ? openPath(procPath(found), O_RDONLY | O_NOCTTY)
                                         : openEntry(path, O_RDONLY | O_NOCTTY | O_NONBLOCK);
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
    hold(readable, path);
    return true;
}

// Leaves folderPath open as the held descriptor, making what is missing. openForWriting may call
// it twice, so it releases the earlier descriptor first. Folders already made stay when a later
// step fails.
bool ContainedFile::openMadeFolder(const QByteArray &folderPath)
{
    releaseDescriptor();
    // Opened and looked at by an earlier file of the folder's.
    const int held = m_folder.heldFolder(folderPath);
    if (held >= 0) {
        hold(held, folderPath, true);
        return true;
    }
    // The nearest folder there is, then each missing one made and looked at
    // in turn: a link put in the place of one is followed only inside.
    QList<QByteArray> missing;
    QByteArray existing = folderPath;
    int folder = -1;
    bool beneath = false;
    for (;;) {
        folder = openEntry(existing, O_PATH | O_DIRECTORY, &beneath);
        if (folder >= 0)
            break;
        const int error = errno;
        const QByteArray parent = parentOf(existing);
        // Only a missing folder is worth climbing from. The climb ends at an empty path or at the
        // root, whose parent is the root again.
        if (error != ENOENT || existing.isEmpty() || parent == existing) {
            refuse(error == ENOENT ? Refusal::Missing : Refusal::Unreadable,
                   systemError(existing, error));
            return false;
        }
        // Put in front, so the names end up in the order of making: with only /site there,
        // /site/a/b gives b, then a, b.
        missing.prepend(nameOf(existing));
        existing = parent;
    }
    if (!beneath && !keepInside(folder, existing))
        return false;
    for (const QByteArray &name : qAsConst(missing)) {
        // Adds the slash only where needed. An empty name comes from a doubled slash in the path;
        // it is skipped, and the next name continues after the one slash.
        existing += (existing.isEmpty() || existing.endsWith('/') ? "" : "/") + name;
        if (name.isEmpty())
            continue;
        // EEXIST is no failure: another process may have made the folder since the search, and the
        // open that follows shows what is there. The mode is narrowed by the process's umask.
        if (::mkdirat(folder, name.constData(), 0777) != 0 && errno != EEXIST) {
            const int error = errno;
            closeDescriptor(folder);
            refuse(Refusal::Unreadable, systemError(existing, error));
            return false;
        }
        const int next = ::openat(folder, name.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        // Kept before the parent is closed, since close may change errno.
        const int error = errno;
        closeDescriptor(folder);
        if (next < 0) {
            // ENOENT right after mkdirat found the name taken happens where the name is a link to
            // nothing.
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
    // What holdFolder answers decides who closes the descriptor: the folder if it took it, this
    // object if not.
    hold(folder, existing, m_folder.holdFolder(folderPath, folder));
    return true;
}

// Opens nothing for writing yet: on success the descriptor is the containing folder and m_leaf the
// name in it. Missing folders on the way are made. A path ending in a slash has no name and is
// refused before that.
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
    m_leafExists = ::fstatat(m_descriptor, name.constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0;
    // A missing name and one that is not a link are both accepted as they are, folders and devices
    // included; openedNameExists hands out the status for the caller to judge.
    if (!m_leafExists || !S_ISLNK(entry.st_mode)) {
        m_leaf = name;
        m_leafStatus = entry;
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
    // Copied, because openMadeFolder clears m_resolved when it releases the first folder.
    const QByteArray resolved = m_resolved;
    struct stat status;
    const bool regular = ::fstat(target, &status) == 0 && S_ISREG(status.st_mode);
    closeDescriptor(target);
    if (!regular) {
        refuse(Refusal::NotRegular, tr("\"%1\" is not a regular file").arg(shown(path)));
        return false;
    }
    // From here on the link's target counts: with a link /site/a to /site/b/c, the held folder
    // becomes /site/b and the name c, so a later rename replaces the file and leaves the link in
    // place.
    if (!openMadeFolder(parentOf(resolved)))
        return false;
    m_leaf = nameOf(resolved);
    m_leafExists = true;
    m_leafStatus = status;
    return true;
}

// The status is the one read by openForWriting, not a fresh one, and is left untouched where the
// name did not exist. A refusal can come after m_leafExists was set, hence the test of the
// descriptor.
bool ContainedFile::openedNameExists(struct stat *status) const
{
    if (m_leafExists && status)
        *status = m_leafStatus;
    return m_descriptor >= 0 && m_leafExists;
}

// Opened with O_RDONLY rather than O_PATH, so that the descriptor can also be used to list the
// folder. m_leaf stays empty, and openedPath thus names the folder itself.
bool ContainedFile::openFolder()
{
    close();
    const QByteArray path = withoutTrailingSlashes(QFile::encodeName(m_path));
    if (!m_folder.isValid()) {
        refuse(Refusal::Missing, tr("The site's folder \"%1\" is missing").arg(m_folder.path()));
        return false;
    }
    bool beneath = false;
    const int found = openEntry(path, O_RDONLY | O_DIRECTORY, &beneath);
    if (found < 0) {
        const int error = errno;
        const QString out = error == ENOENT ? linkLeadingOut(path) : QString();
        if (!out.isEmpty())
            refuse(Refusal::Outside, out);
        else
            refuse(error == ENOENT ? Refusal::Missing : Refusal::Unreadable, systemError(path, error));
        return false;
    }
    if (!beneath && !keepInside(found, path))
        return false;
    hold(found, path);
    return true;
}

// Also succeeds where the folder already exists, and leaves it open.
bool ContainedFile::makeFolder()
{
    close();
    if (!m_folder.isValid()) {
        refuse(Refusal::Missing, tr("The site's folder \"%1\" is missing").arg(m_folder.path()));
        return false;
    }
    return openMadeFolder(withoutTrailingSlashes(QFile::encodeName(m_path)));
}

// Removes the entry itself: a link goes and its target stays, and a folder must be empty.
// Something already gone counts as removed. No descriptor is held afterwards.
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
    // A folder removed is no more written into, nor is any below it.
    m_folder.releaseHeldFolders(path);
    bool beneath = false;
    const int folder = openEntry(parent, O_PATH | O_DIRECTORY, &beneath);
    if (folder < 0) {
        const int error = errno;
        if (error == ENOENT) {
            // Gone with its folder, unless a link on the way leads out.
            const QString out = linkLeadingOut(path);
            if (!out.isEmpty()) {
                refuse(Refusal::Outside, out);
                return false;
            }
            return true;
        }
        refuse(Refusal::Unreadable, systemError(parent, error));
        return false;
    }
    if (!beneath && !keepInside(folder, parent)) {
        // Told of the file to be removed, and of the link on its way.
        const QString out = linkLeadingOut(path);
        // keepInside spoke of the parent folder; only the text is exchanged, and the refusal stays
        // as it was recorded.
        if (!out.isEmpty())
            m_error = out;
        return false;
    }
    struct stat entry;
    bool removed = true;
    // The status tells which kind of removal to ask for, as unlinkat needs AT_REMOVEDIR for a
    // folder and fails with it on a file. ENOENT afterwards means that another process was faster.
    if (::fstatat(folder, name.constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0) {
        if (const ReplacingHook hook = replacingHook.load())
            hook(m_path);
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

// With /proc this is a path such as /proc/self/fd/7/name, which goes through the held descriptor
// even if the folder is renamed. It is good only in this process and while this object stays open;
// resolvedPath gives the real name instead.
QString ContainedFile::openedPath() const
{
    if (m_descriptor < 0)
        return QString();
    QByteArray path = procAvailable() ? procPath(m_descriptor) : resolved();
    if (!m_leaf.isEmpty())
        path += '/' + m_leaf;
    return QFile::decodeName(path);
}

QString ContainedFile::resolvedPath() const
{
    if (m_descriptor < 0)
        return QString();
    QByteArray path = resolved();
    if (!m_leaf.isEmpty())
        path += (path.endsWith('/') ? "" : "/") + m_leaf;
    return QFile::decodeName(path);
}

// Makes a new file in the held folder, so that replaceWith can rename it within one file system.
// The caller gets the descriptor to close and, in temporary, the name to pass on; the name is
// written only on success.
int ContainedFile::createTemporary(QByteArray *temporary, unsigned mode) const
{
    if (m_descriptor < 0 || m_leaf.isEmpty()) {
        errno = EBADF;
        return -1;
    }
    // Short enough for any name: the file's own part is cut where needed.
    const QByteArray prefix = '.' + m_leaf.left(200) + '.';
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QByteArray name =
            prefix + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".part";
        int descriptor;
        do
            descriptor = ::openat(m_descriptor, name.constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode_t(mode));
        while (descriptor < 0 && errno == EINTR);
        if (descriptor >= 0) {
            *temporary = name;
            return descriptor;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

bool ContainedFile::replaceWith(const QByteArray &temporary) const
{
    return replaceWith(temporary, m_leaf, m_path);
}

// The rename replaces name in one step: others see the old file or the new one, never a part. Both
// names lie in the held folder, and path serves only to inform the hook. On failure the temporary
// file remains, for removeTemporary to clear.
bool ContainedFile::replaceWith(const QByteArray &temporary, const QByteArray &name,
                                const QString &path) const
{
    if (m_descriptor < 0 || name.isEmpty() || temporary.isEmpty()) {
        errno = EBADF;
        return false;
    }
    // Read once into a local, so a hook reset by another thread cannot turn null between the test
    // and the call.
    if (const ReplacingHook hook = replacingHook.load())
        hook(path);
    return ::renameat(m_descriptor, temporary.constData(), m_descriptor, name.constData()) == 0;
}

void ContainedFile::setReplacingHook(ReplacingHook hook)
{
    replacingHook.store(hook);
}

void ContainedFile::removeTemporary(const QByteArray &temporary) const
{
    // The result is ignored, so a name that is already gone does no harm.
    if (m_descriptor >= 0 && !temporary.isEmpty())
        ::unlinkat(m_descriptor, temporary.constData(), 0);
}

// Reads from where the descriptor stands, so it is meant to be called once after openForReading;
// after openForWriting the set m_leaf makes it return false. bytes stays empty unless all was
// read.
bool ContainedFile::readAll(QByteArray *bytes, qint64 bound)
{
    bytes->clear();
    if (m_descriptor < 0 || !m_leaf.isEmpty())
        return false;
    struct stat status;
    // Turns away a large file before reading any of it. The loop checks again, since the file can
    // grow meanwhile; exactly bound bytes are still accepted.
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
    return read(Folder(folder), path, bound, bytes, error, refusal);
}

bool ContainedFile::read(const Folder &folder, const QString &path, qint64 bound,
                         QByteArray *bytes, QString *error, Refusal *refusal)
{
    ContainedFile file(folder, path);
    const bool read = file.openForReading() && file.readAll(bytes, bound);
    if (!read) {
        bytes->clear();
        if (error)
            *error = file.errorString();
    }
    // readAll sets an error text but no refusal, so a file that opened and then failed to read, or
    // was too large, is reported as Unreadable here.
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
        // A "." or ".." after a missing folder cannot be resolved by cutting the text, and a name
        // that lstat still finds is a link to nothing; both give false rather than a guess.
        if (errno != ENOENT || existing.isEmpty() || parent == existing || name == "."
            || name == ".." || ::lstat(existing.constData(), &entry) == 0)
            return false;
        existing = parent;
    }
}
