#include "publishing/vfs/heldpublicationfolder.h"

#include "publishing/vfs/madefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QStringList>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Where the system names what a process holds open: a path through it
// reaches what is held, whatever its name has become.
QString heldPrefix()
{
    return QStringLiteral("/proc/self/fd/");
}

// Whether c, just before a path, makes that text part of a longer name.
bool continuesName(QChar c)
{
    return !c.isSpace() && !QStringLiteral("\"'`([<{=:,").contains(c);
}

// Whether c, just after a path, ends it.
bool endsName(QChar c)
{
    return c.isSpace() || QStringLiteral("/:),").contains(c);
}

// text with held, where it begins a path that ends as held itself or goes
// on below it, put as folder; root, where folder is the root folder "/",
// whose own name the path below it begins with.
QString namedByFolder(const QString &text, const QString &held, const QString &folder, bool root)
{
    QString result;
    int copied = 0;
    for (int at = text.indexOf(held); at >= 0; at = text.indexOf(held, at + 1)) {
        int end = at + held.size();
        // Another descriptor ("…/55" where "…/5" is held), or the text of
        // such a path inside another path: a part of a name, or one of the
        // owner's paths, which are named as they are.
        const bool ended = end == text.size() || endsName(text.at(end));
        if (!ended || (at > 0 && continuesName(text.at(at - 1))))
            continue;
        // The folder itself is reached as "…/N/.", a file below it as "…/N/name".
        bool itself = end == text.size() || text.at(end) != QLatin1Char('/');
        if (text.midRef(end, 2) == QLatin1String("/.")
            && (end + 2 == text.size() || endsName(text.at(end + 2)))) {
            itself = true;
            end += 2;
        }
        result += text.midRef(copied, at - copied);
        result += root && !itself ? QString() : folder;
        copied = end;
        at = end - 1;
    }
    result += text.midRef(copied);
    return result;
}

bool procAvailable()
{
    static const bool available = ::access("/proc/self/fd", X_OK) == 0;
    return available;
}

// The links a path reached below the folder may pass, as the system
// bounds them.
constexpr int MaxLinks = 40;

enum class Step { Opened, Missing, OthersLink, Failed };

int openPath(int folder, const char *name, int flags)
{
    int descriptor;
    do
        descriptor = ::openat(folder, name, flags | O_CLOEXEC);
    while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

// Whether an entry of owner in folder (a folder, or a link) is trusted,
// the folder being so or not: in a trusted folder, one the account running
// the program or root made, one of the folder's owner, who may rename
// whatever it holds, and any in a folder none but its owner may write
// into, which only he or root put there (root unpacking or copying links
// keeps the accounts they name). Nothing in a folder that is not trusted
// is: whoever may write into a shared folder can put there a folder of
// his own, its owner, holding links of his own.
bool trustedEntry(uid_t owner, int folder, bool folderTrusted)
{
    if (!folderTrusted)
        return false;
    if (owner == ::geteuid() || owner == 0)
        return true;
    struct stat holding {};
    return ::fstat(folder, &holding) == 0
           && (holding.st_uid == owner || (holding.st_mode & (S_IWGRP | S_IWOTH)) == 0);
}

// Whether a link of owner in folder is followed: a trusted one, and
// wherever it lies the account's own and the system's (root's).
bool followedLink(uid_t owner, int folder, bool folderTrusted)
{
    return owner == ::geteuid() || owner == 0 || trustedEntry(owner, folder, folderTrusted);
}

// path with name below it.
QString joinedPath(const QString &path, const QByteArray &name)
{
    const QString below = QFile::decodeName(name);
    return path.endsWith(QLatin1Char('/')) ? path + below : path + QLatin1Char('/') + below;
}

// The folder name leads to from folder, opened to be reached through
// (O_PATH), and whether it is trusted (trustedEntry(), folderTrusted
// telling whether folder is): a link there is followed only where
// followedLink() says so, and its target, read from the link opened, is
// walked the same way, one name at a time, from the root folder or folder,
// trusted as the link is, at most links more in all. folderPath names
// folder; where the walk stops on a link's way (a link not followed, a
// name that cannot be opened), stoppedAt names that name by the path that
// leads to it, which is not the name walked: that one is the link followed.
Step enterFolder(int folder, bool folderTrusted, const QByteArray &name, const QString &folderPath,
                 int *links, int *opened, bool *openedTrusted, QString *stoppedAt)
{
    *opened = -1;
    *openedTrusted = false;
    if (name == "." || name == "..") {
        // The folder itself, or the one the walk entered it from.
        *opened = openPath(folder, name.constData(), O_PATH | O_DIRECTORY);
        *openedTrusted = folderTrusted;
        return *opened >= 0 ? Step::Opened : Step::Failed;
    }
    // Asked for a folder first, which has the system mount one that is
    // mounted on demand (a home folder) as a plain look at the name does
    // not; a link or a file is then looked at as itself.
    int entry = openPath(folder, name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW);
    if (entry < 0 && (errno == ENOTDIR || errno == ELOOP))
        entry = openPath(folder, name.constData(), O_PATH | O_NOFOLLOW);
    if (entry < 0)
        return errno == ENOENT ? Step::Missing : Step::Failed;
    struct stat status {};
    if (::fstat(entry, &status) != 0) {
        ::close(entry);
        return Step::Failed;
    }
    if (S_ISDIR(status.st_mode)) {
        *opened = entry;
        *openedTrusted = trustedEntry(status.st_uid, folder, folderTrusted);
        return Step::Opened;
    }
    if (!S_ISLNK(status.st_mode)) {
        ::close(entry);
        errno = ENOTDIR;
        return Step::Failed;
    }
    if (!followedLink(status.st_uid, folder, folderTrusted)) {
        ::close(entry);
        *stoppedAt = joinedPath(folderPath, name);
        return Step::OthersLink;
    }
    if (--*links < 0) {
        ::close(entry);
        errno = ELOOP;
        return Step::Failed;
    }
    // Read from the link opened, so that it is the one looked at.
    QByteArray target(4096, Qt::Uninitialized);
    const ssize_t length = ::readlinkat(entry, "", target.data(), size_t(target.size()));
    ::close(entry);
    if (length <= 0 || length >= target.size()) {
        errno = ENAMETOOLONG;
        return Step::Failed;
    }
    target.truncate(int(length));
    bool currentTrusted = trustedEntry(status.st_uid, folder, folderTrusted);
    int current = target.startsWith('/') ? openPath(AT_FDCWD, "/", O_PATH | O_DIRECTORY)
                                         : openPath(folder, ".", O_PATH | O_DIRECTORY);
    if (current < 0)
        return Step::Failed;
    QString currentPath = target.startsWith('/') ? QStringLiteral("/") : folderPath;
    const QList<QByteArray> parts = target.split('/');
    for (const QByteArray &part : parts) {
        if (part.isEmpty())
            continue;
        int next = -1;
        bool nextTrusted = false;
        const Step step = enterFolder(current, currentTrusted, part, currentPath, links, &next,
                                      &nextTrusted, stoppedAt);
        ::close(current);
        if (step != Step::Opened) {
            // A link that leads to nothing leads to no folder to make.
            const int reason = step == Step::Missing ? ENOENT : errno;
            if (stoppedAt->isEmpty())
                *stoppedAt = joinedPath(currentPath, part);
            errno = reason;
            return step == Step::Missing ? Step::Failed : step;
        }
        current = next;
        currentTrusted = nextTrusted;
        currentPath = joinedPath(currentPath, part);
    }
    *opened = current;
    *openedTrusted = currentTrusted;
    return Step::Opened;
}

} // namespace

HeldPublicationFolder::~HeldPublicationFolder()
{
    release();
}

void HeldPublicationFolder::release()
{
    {
        QMutexLocker locker(&m_reachedMutex);
        for (const ReachedFolder &folder : m_reached)
            ::close(folder.descriptor);
        m_reached.clear();
    }
    m_refusal.clear();
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
    m_status = {};
    m_resolved.clear();
    m_lost = false;
}

void HeldPublicationFolder::reset(const QString &path)
{
    release();
    m_name = path.isEmpty() ? QString() : tidied(path);
    m_path = path.isEmpty() ? QString() : absolute(path);
    if (!m_path.isEmpty())
        hold();
}

bool HeldPublicationFolder::hold(bool makeFolders, int mode)
{
    // Walked from the root folder as the folders below it are: a link at
    // its name, or on its way, that another account put in a shared
    // folder in the place of one leads nowhere. The owner's own links lead
    // where he made them lead.
    const QStringList names = m_path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    int missing = -1;
    int descriptor = openWay(names, Way::ToFolder, makeFolders, mode, &missing);
    if (descriptor < 0)
        return false;
    // At the lowest number free, as the folder opened by its name was,
    // whatever number the depth of its way left it at.
    const int lowest = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    if (lowest >= 0 && lowest < descriptor) {
        ::close(descriptor);
        descriptor = lowest;
    } else if (lowest >= 0) {
        ::close(lowest);
    }
    if (missing >= 0 || ::fstat(descriptor, &m_status) != 0) {
        ::close(descriptor);
        m_status = {};
        return false;
    }
    m_descriptor = descriptor;
    // Where there is no /proc to reach through the descriptor, the folder
    // is reached by the path the system followed to it, which holds no
    // link nor "..": the files' own writers clean the paths they are given
    // by their letters, and would take a ".." after a link elsewhere.
    if (!procAvailable())
        m_resolved = QFileInfo(m_path).canonicalFilePath();
    return true;
}

bool HeldPublicationFolder::covers(const QString &path) const
{
    if (m_path.isEmpty() || path.isEmpty())
        return false;
    const QString clean = absolute(path);
    if (m_path == QLatin1String("/"))
        return clean.startsWith(QLatin1Char('/'));
    return clean == m_path
           || (clean.size() > m_path.size() && clean.startsWith(m_path)
               && clean.at(m_path.size()) == QLatin1Char('/'));
}

QString HeldPublicationFolder::reach(const QString &path, bool makeFolders, int mode)
{
    m_missedReason = 0;
    if (!covers(path))
        return path;
    if (m_lost)
        return QString();
    const QByteArray name = QFile::encodeName(m_path);
    if (m_descriptor < 0) {
        // A folder still missing is reached by its path; one whose way
        // holds another's link is not reached at all.
        if (!hold(makeFolders, mode))
            return m_refusal.isEmpty() ? path : QString();
    } else {
        // Held open, the folder keeps its inode, which no other can take
        // meanwhile.
        struct stat named;
        if (::stat(name.constData(), &named) != 0 || named.st_dev != m_status.st_dev
            || named.st_ino != m_status.st_ino) {
            m_lost = true;
            return QString();
        }
    }
    const QString clean = absolute(path);
    QString below = clean.mid(m_path == QLatin1String("/") ? 0 : m_path.size());
    if (below == QLatin1String("/"))
        below.clear();
    const QStringList names = below.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // The folders on the way, the last name's own excluded: what is done
    // at it (written, removed, given a mode) never follows a link there.
    int missing = -1;
    int reachedFolder = -1;
    int rest = 0;
    if (names.size() > 1) {
        const int opened =
            openWay(names.mid(0, names.size() - 1), Way::Below, makeFolders, mode, &missing);
        if (opened < 0)
            return QString();
        rest = missing >= 0 ? missing : names.size() - 1;
        struct stat status {};
        if (::fstat(opened, &status) == 0 && status.st_dev == m_status.st_dev
            && status.st_ino == m_status.st_ino) {
            // The folder held itself, reached by its own descriptor.
            ::close(opened);
            reachedFolder = m_descriptor;
        } else {
            reachedFolder = keepReached(opened, pathOf(names.mid(0, rest)));
        }
    }
    // Without /proc the folder is looked at, then reached by the path
    // that led to it when it was held, looked at as well.
    if (!procAvailable()) {
        if (m_resolved.isEmpty() || m_resolved == m_path)
            return path;
        struct stat resolved;
        if (::stat(QFile::encodeName(m_resolved).constData(), &resolved) != 0
            || resolved.st_dev != m_status.st_dev || resolved.st_ino != m_status.st_ino) {
            m_lost = true;
            return QString();
        }
        QString reached = m_resolved == QLatin1String("/") ? QString() : m_resolved;
        reached += below;
        if (reached.isEmpty())
            reached = QStringLiteral("/");
        if (path.endsWith(QLatin1Char('/')) && !reached.endsWith(QLatin1Char('/')))
            reached += QLatin1Char('/');
        return reached;
    }
    QString reached;
    if (reachedFolder >= 0) {
        reached = heldPrefix() + QString::number(reachedFolder) + QLatin1Char('/')
                  + names.mid(rest).join(QLatin1Char('/'));
    } else {
        // The folder itself as "…/.", which is not the link /proc shows it as.
        reached = heldPrefix() + QString::number(m_descriptor)
                  + (below.isEmpty() ? QStringLiteral("/.") : below);
    }
    if (path.endsWith(QLatin1Char('/')) && !below.isEmpty())
        reached += QLatin1Char('/');
    return reached;
}

QString HeldPublicationFolder::pathOf(const QStringList &names) const
{
    if (names.isEmpty())
        return m_path;
    return (m_path == QLatin1String("/") ? QString() : m_path) + QLatin1Char('/')
           + names.join(QLatin1Char('/'));
}

QString HeldPublicationFolder::wayPathOf(const QStringList &names, Way way) const
{
    if (way == Way::Below)
        return pathOf(names);
    return QLatin1Char('/') + names.join(QLatin1Char('/'));
}

int HeldPublicationFolder::openWay(const QStringList &names, Way way, bool makeFolders, int mode,
                                   int *missing)
{
    *missing = -1;
    m_refusal.clear();
    int current = way == Way::Below ? openPath(m_descriptor, ".", O_PATH | O_DIRECTORY)
                                    : openPath(AT_FDCWD, "/", O_PATH | O_DIRECTORY);
    if (current < 0)
        return -1;
    // The root folder is trusted; below the folder held, as below any
    // folder that is not, only the account's own links and root's are
    // followed.
    bool trusted = way == Way::ToFolder;
    int links = MaxLinks;
    for (int at = 0; at < names.size(); ++at) {
        const QByteArray name = QFile::encodeName(names.at(at));
        const QString named = wayPathOf(names.mid(0, at + 1), way);
        const QString above = wayPathOf(names.mid(0, at), way);
        QString stoppedAt;
        int next = -1;
        bool nextTrusted = false;
        Step step =
            enterFolder(current, trusted, name, above, &links, &next, &nextTrusted, &stoppedAt);
        int missedReason = ENOENT;
        if (step == Step::Missing && makeFolders) {
            // Made in the folder opened; only what was made here takes the
            // mode.
            const int madeReason = MadeFolder::make(current, name, mode);
            if (madeReason != 0)
                missedReason = madeReason;
            step =
                enterFolder(current, trusted, name, above, &links, &next, &nextTrusted, &stoppedAt);
        }
        if (step == Step::Missing) {
            *missing = at;
            m_missedReason = missedReason;
            return current;
        }
        ::close(current);
        if (step == Step::OthersLink) {
            m_refusal = way == Way::Below
                            ? tr("%1 is a link that another account made inside the publication "
                                 "folder: the run follows only your own links there, and wrote "
                                 "nothing through it. Remove the link, or make your own in its "
                                 "place, then publish again.")
                                  .arg(QDir::toNativeSeparators(stoppedAt))
                            : tr("%1 is a link that another account made on the way to the "
                                 "publication folder %2, where someone who may write into a "
                                 "shared folder on that way could have put it: the run follows "
                                 "there only your own links and root's, and wrote nothing "
                                 "through it. Remove the link, or make your own in its place, "
                                 "then publish again.")
                                  .arg(QDir::toNativeSeparators(stoppedAt),
                                       QDir::toNativeSeparators(m_name));
            return -1;
        }
        if (step != Step::Opened) {
            const int reason = errno;
            m_refusal = tr("%1 could not be opened (%2).")
                            .arg(QDir::toNativeSeparators(stoppedAt.isEmpty() ? named : stoppedAt),
                                 qt_error_string(reason));
            return -1;
        }
        current = next;
        trusted = nextTrusted;
    }
    return current;
}

int HeldPublicationFolder::keepReached(int descriptor, const QString &path)
{
    struct stat status {};
    ::fstat(descriptor, &status);
    QMutexLocker locker(&m_reachedMutex);
    const auto known = std::find_if(m_reached.begin(), m_reached.end(),
                                    [&status](const ReachedFolder &folder) {
                                        return folder.device == status.st_dev
                                               && folder.inode == status.st_ino;
                                    });
    ReachedFolder kept;
    if (known != m_reached.end()) {
        // Held already: the paths reached through it stay as they were.
        ::close(descriptor);
        kept = *known;
        m_reached.erase(known);
    } else {
        kept = {descriptor, status.st_dev, status.st_ino, path};
        if (int(m_reached.size()) >= MaxReachedFolders) {
            ::close(m_reached.front().descriptor);
            m_reached.erase(m_reached.begin());
        }
    }
    kept.path = path;
    m_reached.push_back(kept);
    return kept.descriptor;
}

QString HeldPublicationFolder::lostText() const
{
    return tr("The publication folder %1 was moved or removed while publishing, or something else "
              "was put in its place: the run stopped and wrote nothing more, neither into the "
              "folder where it went nor at its name. Publish again to publish the whole site into "
              "the folder now at %1.")
        .arg(QDir::toNativeSeparators(m_name));
}

QString HeldPublicationFolder::named(const QString &text) const
{
    // Asked first, as an abort's text comes from the interface's thread.
    if (m_descriptor < 0)
        return text;
    const QString folder = QDir::toNativeSeparators(m_path);
    // Without /proc, paths below the folder are reached by the one the
    // system followed to it (never the root: the folder "/" is reached
    // by its name).
    if (!m_resolved.isEmpty() && m_resolved != m_path && m_resolved != QLatin1String("/"))
        return namedByFolder(text, m_resolved, folder, false);
    if (!text.contains(heldPrefix()))
        return text;
    QString result = text;
    {
        QMutexLocker locker(&m_reachedMutex);
        for (const ReachedFolder &reached : m_reached)
            result = namedByFolder(result, heldPrefix() + QString::number(reached.descriptor),
                                   QDir::toNativeSeparators(reached.path), false);
    }
    return namedByFolder(result, heldPrefix() + QString::number(m_descriptor), folder,
                         m_path == QLatin1String("/"));
}

QString HeldPublicationFolder::tidied(const QString &path)
{
    QStringList parts;
    const QStringList split = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : split) {
        if (part != QLatin1String("."))
            parts.append(part);
    }
    const QString joined = parts.join(QLatin1Char('/'));
    if (path.startsWith(QLatin1Char('/')))
        return QLatin1Char('/') + joined;
    return joined.isEmpty() ? QStringLiteral(".") : joined;
}

QString HeldPublicationFolder::absolute(const QString &path)
{
    const QString tidy = tidied(path);
    if (tidy.startsWith(QLatin1Char('/')))
        return tidy;
    return tidied(QDir::currentPath() + QLatin1Char('/') + tidy);
}
