#include "core/foundation/filesystemutil.h"

#include "core/foundation/storedfilewriter.h"
#include "core/language/languagesupport.h"
#include "core/foundation/textutils.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

#include <algorithm>

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool readWholeFile(const QString &path, QByteArray &contents)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    contents = file.readAll();
    return true;
}

bool isDotEntry(const QString &name)
{
    return name == QLatin1String(".") || name == QLatin1String("..");
}

// The entries of the folder open at descriptor but "." and "..", each
// with its mode (a link's own where statFlags say AT_SYMLINK_NOFOLLOW),
// listed from that folder whatever its path leads to meanwhile. An entry
// gone before it is looked at is left out. False, with errno set, when the
// folder could not be listed.
using ListedEntries = QList<QPair<QByteArray, mode_t>>;
bool listOpenedFolder(int descriptor, int statFlags, ListedEntries *listed)
{
    const int own = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    DIR *entries = own >= 0 ? ::fdopendir(own) : nullptr;
    if (!entries) {
        const int error = errno;
        if (own >= 0)
            ::close(own);
        errno = error;
        return false;
    }
    while (const struct dirent *entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        struct stat status;
        if (name != "." && name != ".."
            && ::fstatat(descriptor, entry->d_name, &status, statFlags) == 0)
            listed->append({name, status.st_mode});
    }
    ::closedir(entries);
    return true;
}

// Removes the entry at path itself: a link goes as a link, a folder only
// when empty. True when it is gone, or was not there; false with errno set.
bool removeEntryItself(const QByteArray &path)
{
    struct stat entry;
    if (::lstat(path.constData(), &entry) != 0)
        return errno == ENOENT;
    return (S_ISDIR(entry.st_mode) ? ::rmdir(path.constData()) : ::unlink(path.constData())) == 0
           || errno == ENOENT;
}

// The absolute path with every existing leading part resolved through links,
// so that two spellings of one place compare equal even before it exists.
QString resolvedPath(const QString &path)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString existing = absolute;
    QString rest;
    while (!existing.isEmpty() && !QFileInfo::exists(existing)) {
        const int slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash < 0)
            return absolute;
        rest.prepend(existing.mid(slash));
        existing.truncate(slash);
    }
    QString canonical = existing.isEmpty() ? QStringLiteral("/")
                                           : QFileInfo(existing).canonicalFilePath();
    if (canonical.endsWith(QLatin1Char('/')) && !rest.isEmpty())
        canonical.chop(1);
    return canonical + rest;
}

// Where a tree is copied to: a folder of a site, held to it, when site is
// given; what could not be copied is told in messages, when given.
struct CopyTarget
{
    const ContainedFile::Folder *site = nullptr;
    QStringList *messages = nullptr;

    void tell(const QString &message) const
    {
        if (messages)
            messages->append(message);
    }
};

// Makes a link at target with the same link text as the link at source, so
// that a copied tree keeps its links without anything being read through them.
bool copySymbolicLink(const QString &source, const QString &target, const CopyTarget &to)
{
    const QByteArray encodedSource = QFile::encodeName(source);
    QByteArray linkText(4096, Qt::Uninitialized);
    const ssize_t length = ::readlink(encodedSource.constData(), linkText.data(),
                                      size_t(linkText.size()));
    if (length < 0 || length >= linkText.size())
        return false;
    linkText.truncate(int(length));

    if (to.site) {
        // Made in its folder opened inside the site; what was at its name
        // goes as an entry, a link as a link.
        ContainedFile folder(*to.site, QFileInfo(target).path());
        const QByteArray name = QFile::encodeName(QFileInfo(target).fileName());
        struct stat entry;
        if (!folder.openFolder()) {
            to.tell(folder.errorString());
            return false;
        }
        if (::fstatat(folder.descriptor(), name.constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0
            && !S_ISDIR(entry.st_mode))
            ::unlinkat(folder.descriptor(), name.constData(), 0);
        return ::symlinkat(linkText.constData(), folder.descriptor(), name.constData()) == 0;
    }
    const QFileInfo existing(target);
    if ((existing.exists() || existing.isSymLink()) && !existing.isDir())
        QFile::remove(target);
    return ::symlink(linkText.constData(), QFile::encodeName(target).constData()) == 0;
}

// Makes the folder at path, inside the site where the copy goes to one.
bool makeCopiedFolder(const QString &path, const CopyTarget &to)
{
    if (!to.site) {
        if (!QFileInfo(path).isDir())
            QDir().mkdir(path);
        return true;
    }
    ContainedFile folder(*to.site, path);
    if (folder.makeFolder())
        return true;
    to.tell(folder.errorString());
    return false;
}

bool copyTree(const QString &source, const QString &target, const QRegExp &folderWildcard,
              const CopyTarget &to)
{
    if (to.site) {
        if (!makeCopiedFolder(target, to))
            return false;
    } else if (!QFileInfo(target).exists()) {
        FileSystemUtil::createPathForFile(target + QLatin1Char('/'));
    }

    // Dot files are ordinary files here (".htaccess"), so hidden entries are copied.
    const QFileInfoList entries = QDir(source).entryInfoList(
        {QStringLiteral("*")}, QDir::Dirs | QDir::Files | QDir::Hidden,
        QDir::DirsFirst | QDir::Name);
    bool ok = true;
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (isDotEntry(name))
            continue;
        const QString targetPath = target + QLatin1Char('/') + name;
        if (entry.isSymLink()) {
            if (entry.isDir() && !folderWildcard.isEmpty() && !folderWildcard.exactMatch(name))
                continue;
            if (!copySymbolicLink(entry.filePath(), targetPath, to))
                ok = false;
        } else if (entry.isDir()) {
            if (!folderWildcard.isEmpty() && !folderWildcard.exactMatch(name))
                continue;
            // A folder of the site's that leads out of it is not entered.
            if (!makeCopiedFolder(targetPath, to)) {
                ok = false;
                continue;
            }
            if (!copyTree(entry.filePath(), targetPath, folderWildcard, to))
                ok = false;
        } else if (entry.isFile()) {
            QString error;
            if (!FileSystemUtil::copyFile(entry.filePath(), targetPath, to.site, &error)) {
                to.tell(error.isEmpty() ? QStringLiteral("\"%1\" could not be copied").arg(targetPath)
                                        : error);
                ok = false;
            }
        }
    }
    return ok;
}

} // namespace

QString FileSystemUtil::sizeToText(qint64 bytes)
{
    const bool french = LanguageSupport::currentLanguage() == QLatin1String("fr");
    constexpr qint64 kilo = 1024;
    constexpr qint64 mega = kilo * 1024;
    constexpr qint64 giga = mega * 1024;

    if (bytes <= kilo)
        return QString::number(bytes) + (french ? QLatin1String(" octets") : QLatin1String(" B"));

    auto scaled = [](qint64 value, qint64 divisor) {
        return QString::number(double(value) / double(divisor), 'f', 2);
    };
    if (bytes <= mega)
        return scaled(bytes, kilo) + (french ? QLatin1String(" Ko") : QLatin1String(" kB"));
    if (bytes <= giga)
        return scaled(bytes, mega) + (french ? QLatin1String(" Mo") : QLatin1String(" MB"));
    return scaled(bytes, giga) + (french ? QLatin1String(" Go") : QLatin1String(" GB"));
}

QString FileSystemUtil::withTrailingSlash(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

QString FileSystemUtil::reachedPath(const QString &path)
{
    if (path.isEmpty())
        return QString();
    QStringList missing;
    // Not made absolute by QFileInfo, which cleans a ".." by its letters.
    QString at = QDir::isAbsolutePath(path) ? path : QDir::currentPath() + QLatin1Char('/') + path;
    while (!QFileInfo::exists(at)) {
        const QFileInfo info(at);
        if (info.path() == at)
            return QString();
        missing.prepend(info.fileName());
        at = info.path();
    }
    const QString real = QFileInfo(at).canonicalFilePath();
    if (real.isEmpty() || missing.isEmpty())
        return real;
    return QDir::cleanPath(real + QLatin1Char('/') + missing.join(QLatin1Char('/')));
}

QString FileSystemUtil::withoutTrailingSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

bool FileSystemUtil::createPathForFile(const QString &path)
{
    const int lastSlash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = lastSlash < 0 ? path : path.left(lastSlash + 1);
    if (QFileInfo(folder).isDir())
        return true;

    QDir dir;
    for (int slash = folder.indexOf(QLatin1Char('/')); slash >= 0;
         slash = folder.indexOf(QLatin1Char('/'), slash + 1)) {
        const QString prefix = folder.left(slash);
        if (!prefix.isEmpty() && !QFileInfo(prefix).isDir())
            dir.mkdir(prefix); // a failure shows later, when the caller writes
    }
    return true;
}

bool FileSystemUtil::createOwnerOnlyFolder(const QString &folder)
{
    const QString path = withoutTrailingSlash(QDir::cleanPath(folder));
    if (path.isEmpty())
        return false;
    const QByteArray name = QFile::encodeName(path);
    if (!QFileInfo(path).isDir()) {
        createPathForFile(QFileInfo(path).path() + QLatin1Char('/'));
        // Made owner-only from the start, whatever the umask allows.
        if (::mkdir(name.constData(), S_IRWXU) != 0 && errno != EEXIST)
            return false;
    }
    if (!QFileInfo(path).isDir())
        return false;
    struct stat status;
    if (::stat(name.constData(), &status) == 0 && (status.st_mode & 07777) == S_IRWXU)
        return true;
    if (::chmod(name.constData(), S_IRWXU) != 0)
        qWarning().noquote() << QStringLiteral("could not make the folder %1 readable by its owner only: %2")
                                    .arg(QDir::toNativeSeparators(path), qt_error_string(errno));
    return true;
}

bool FileSystemUtil::equalFiles(const QString &firstPath, const QString &secondPath)
{
    QByteArray first;
    if (!readWholeFile(firstPath, first)) {
        qDebug() << "FileSystemUtil::equalFiles(error):" << firstPath;
        return false;
    }
    QByteArray second;
    if (!readWholeFile(secondPath, second)) {
        qDebug() << "FileSystemUtil::equalFiles(error):" << secondPath;
        return false;
    }
    return first == second;
}

bool FileSystemUtil::fileChecksum(const QString &path, quint16 &checksum)
{
    QByteArray contents;
    if (!readWholeFile(path, contents))
        return false;
    checksum = qChecksum(contents.constData(), uint(contents.size()));
    return true;
}

bool FileSystemUtil::writeWhole(int descriptor, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

void FileSystemUtil::keepOwnership(int descriptor, const struct stat &replaced)
{
    // A new file takes its writer's own group: the other account of a
    // shared site, or the web server reading through the group, would lose
    // the file it had.
    struct stat made;
    if (::fstat(descriptor, &made) != 0
        || (made.st_uid == replaced.st_uid && made.st_gid == replaced.st_gid))
        return;
    if (::fchown(descriptor, replaced.st_uid, replaced.st_gid) != 0 && made.st_gid != replaced.st_gid)
        ::fchown(descriptor, uid_t(-1), replaced.st_gid);
}

bool FileSystemUtil::copyFile(const QString &sourcePath, const QString &targetPath,
                              const ContainedFile::Folder *siteFolder, QString *error)
{
    QString target = targetPath;
    if (target.endsWith(QLatin1Char('/')))
        target += QFileInfo(sourcePath).fileName();

    // A site's writer makes the folders there.
    if (!siteFolder)
        createPathForFile(target);

    const QFileInfo sourceInfo(sourcePath);
    const QFileInfo targetInfo(target);
    if (targetInfo.exists()) {
        // A copy onto itself would otherwise truncate the file it reads.
        const QString canonicalSource = sourceInfo.canonicalFilePath();
        if (!canonicalSource.isEmpty() && canonicalSource == targetInfo.canonicalFilePath())
            return true;
        if (!targetInfo.isWritable())
            return false;
    }

    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        if (error)
            *error = source.errorString();
        return false;
    }

    // Written under a temporary name and renamed at the end, so that a failed
    // copy leaves the old target as it was.
    const std::unique_ptr<StoredFileWriter> writer = StoredFileWriter::make(target, siteFolder);
    StoredFileWriter &output = *writer;
    const auto failed = [&output, error] {
        if (error)
            *error = output.errorString();
        return false;
    };
    if (!output.open(QIODevice::WriteOnly))
        return failed();

    constexpr qint64 chunkSize = 256 * 1024;
    QByteArray buffer(int(chunkSize), Qt::Uninitialized);
    for (;;) {
        const qint64 read = source.read(buffer.data(), chunkSize);
        if (read < 0) {
            output.cancelWriting();
            if (error)
                *error = source.errorString();
            return false;
        }
        if (read == 0)
            break;
        if (output.write(buffer.constData(), read) != read) {
            output.cancelWriting();
            return failed();
        }
    }
    if (!output.commit())
        return failed();
    // A site's file keeps the mode it was made with: its name may lead
    // elsewhere by now.
    if (!siteFolder)
        QFile::setPermissions(target, source.permissions());
    return true;
}

QString FileSystemUtil::uniqueFileName(const QString &folder, const QString &prefix,
                                      const QString &extension, const QStringList &furtherNames)
{
    QStringList taken;
    const QStringList present = QDir(folder).entryList(
        {QStringLiteral("*.") + extension}, QDir::Files, QDir::Unsorted);
    for (const QString &name : present)
        if (name.startsWith(prefix, Qt::CaseInsensitive))
            taken.append(name);
    for (const QString &name : furtherNames)
        if (name.startsWith(prefix))
            taken.append(name);

    // The listing sees files only, and a file system that ignores letter case
    // finds a listed name under another spelling: whatever is already there
    // under the candidate's name is taken as well.
    const QDir dir(folder);
    for (;;) {
        const QString candidate = TextUtils::uniqueName(taken, prefix, extension);
        if (!dir.exists() || !QFileInfo(dir.filePath(candidate)).exists())
            return candidate;
        taken.append(candidate);
    }
}

QStringList FileSystemUtil::imageNameFilters()
{
    static QMutex mutex;
    static QStringList cache;

    QMutexLocker locker(&mutex);
    if (cache.isEmpty()) {
        QStringList patterns;
        const QList<QByteArray> formats = QImageReader::supportedImageFormats();
        for (const QByteArray &format : formats)
            patterns.append(QStringLiteral("*.%1").arg(QString::fromLatin1(format).toLower()));
        patterns.removeDuplicates();
        std::sort(patterns.begin(), patterns.end());
        cache = patterns;
    }
    return cache;
}

bool FileSystemUtil::copyDirectory(const QString &sourceFolder, const QString &targetFolder,
                                   const QString &folderWildcard,
                                   const ContainedFile::Folder *siteFolder, QStringList *messages)
{
    const QRegExp wildcard(folderWildcard, Qt::CaseSensitive, QRegExp::Wildcard);
    const QString source = QDir::cleanPath(sourceFolder);
    const QString target = QDir::cleanPath(targetFolder);

    // A copy into its own sub-folder would copy the copy again, level after level.
    const QString resolvedSource = resolvedPath(source);
    if (resolvedPath(target).startsWith(resolvedSource + QLatin1Char('/')))
        return false;

    return copyTree(source, target, wildcard, CopyTarget{siteFolder, messages});
}

int FileSystemUtil::removeFiles(const QString &folder, const QString &nameFilter, bool recursive)
{
    const QString clean = QDir::cleanPath(folder);
    const QFileInfoList entries = QDir(clean).entryInfoList(
        {nameFilter}, QDir::Dirs | QDir::Files, QDir::Name | QDir::IgnoreCase);
    int removed = 0;
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (isDotEntry(name))
            continue;
        const QString path = clean + QLatin1Char('/') + name;
        if (entry.isDir()) {
            if (recursive && !entry.isSymLink())
                removed += removeFiles(path, nameFilter, true);
        } else if (QFile::remove(path)) {
            ++removed;
        }
    }
    return removed;
}

int FileSystemUtil::removeFiles(const ContainedFile::Folder &siteFolder, const QString &folder,
                                const QString &nameFilter, QString *error)
{
    const QString clean = QDir::cleanPath(folder);
    ContainedFile listed(siteFolder, clean);
    if (!listed.openFolder()) {
        if (listed.refusal() != ContainedFile::Refusal::Missing && error)
            *error = listed.errorString();
        return 0;
    }
    // Matched as a folder's listing matches its name filters.
    const QRegularExpression pattern(QRegularExpression::wildcardToRegularExpression(nameFilter),
                                     QRegularExpression::CaseInsensitiveOption);
    ListedEntries entries;
    if (!listOpenedFolder(listed.descriptor(), 0, &entries)) {
        if (error)
            *error = QStringLiteral("\"%1\" could not be listed: %2").arg(clean, qt_error_string(errno));
        return 0;
    }
    QStringList names;
    for (const auto &entry : qAsConst(entries)) {
        const QString name = QFile::decodeName(entry.first);
        // Hidden entries, folders and what is no regular file stay, as a
        // listing of files leaves them out.
        if (!name.startsWith(QLatin1Char('.')) && pattern.match(name).hasMatch()
            && S_ISREG(entry.second))
            names.append(name);
    }
    int removed = 0;
    for (const QString &name : qAsConst(names)) {
        ContainedFile file(siteFolder, clean + QLatin1Char('/') + name);
        if (file.remove())
            ++removed;
        else if (error && error->isEmpty())
            *error = file.errorString();
    }
    return removed;
}

bool FileSystemUtil::removeDirectory(const QString &folder, bool recursive, QStringList *messages)
{
    // Checked without a trailing "/", which would look through the link.
    const QString cleanFolder = QDir::cleanPath(folder);
    if (QFileInfo(cleanFolder).isSymLink()) {
        // A link to a folder goes as a link; what it points at stays.
        QFile link(cleanFolder);
        if (link.remove())
            return true;
        if (messages)
            messages->append(QStringLiteral("Failed to remove directory: %1 (%2)")
                                 .arg(folder, link.errorString()));
        return false;
    }
    if (!QDir(folder).exists())
        return true;

    // System entries are listed too, so that a dangling link, which is
    // neither file nor folder, goes like any other link.
    bool ok = true;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        {QStringLiteral("*")},
        QDir::Dirs | QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDir::DirsFirst | QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir() && !entry.isSymLink()) {
            if (recursive && !removeDirectory(entry.absoluteFilePath(), true, messages))
                ok = false;
        } else if (entry.isFile() || entry.isSymLink()) {
            QFile file(entry.absoluteFilePath());
            if (!file.remove()) {
                ok = false;
                if (messages)
                    messages->append(QStringLiteral("Failed to remove file: %1 (%2)")
                                         .arg(entry.absoluteFilePath(), file.errorString()));
            }
        } else {
            ok = false;
        }
    }

    QFile asFile(folder);
    if (!asFile.remove() && !QDir().rmdir(folder)) {
        ok = false;
        if (messages)
            messages->append(QStringLiteral("Failed to remove directory: %1 (%2)")
                                 .arg(folder, asFile.errorString()));
    }
    return ok;
}

bool FileSystemUtil::removeDirectory(const ContainedFile::Folder &siteFolder, const QString &folder,
                                     bool recursive, QStringList *messages)
{
    const QString clean = QDir::cleanPath(folder);
    const QString own = QDir::cleanPath(siteFolder.path());
    const auto removed = [&](const QString &path) {
        if (path == own) {
            // The folder itself, by the path it was given.
            if (removeEntryItself(QFile::encodeName(path)))
                return true;
            if (messages)
                messages->append(QStringLiteral("Failed to remove directory: %1 (%2)")
                                     .arg(path, qt_error_string(errno)));
            return false;
        }
        ContainedFile entry(siteFolder, path);
        if (entry.remove())
            return true;
        if (messages)
            messages->append(entry.errorString());
        return false;
    };
    // A link to a folder goes as a link; what it leads to stays.
    struct stat status;
    if (::lstat(QFile::encodeName(clean).constData(), &status) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(status.st_mode))
        return S_ISLNK(status.st_mode) && removed(clean);

    ContainedFile listed(siteFolder, clean);
    if (!listed.openFolder()) {
        if (listed.refusal() == ContainedFile::Refusal::Missing)
            return true;
        if (messages)
            messages->append(listed.errorString());
        return false;
    }
    ListedEntries found;
    if (!listOpenedFolder(listed.descriptor(), AT_SYMLINK_NOFOLLOW, &found)) {
        if (messages)
            messages->append(QStringLiteral("Failed to list directory: %1 (%2)")
                                 .arg(clean, qt_error_string(errno)));
        return false;
    }

    bool ok = true;
    for (const auto &entry : qAsConst(found)) {
        const QString path = clean + QLatin1Char('/') + QFile::decodeName(entry.first);
        if (S_ISDIR(entry.second)) {
            if (recursive && !removeDirectory(siteFolder, path, true, messages))
                ok = false;
        } else if (S_ISREG(entry.second) || S_ISLNK(entry.second)) {
            if (!removed(path))
                ok = false;
        } else {
            ok = false;
        }
    }
    return removed(clean) && ok;
}

int FileSystemUtil::makeWritable(const QString &folder, bool recursive, bool fix)
{
    if (!QDir(folder).exists())
        return 0;
    QString path = folder;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');

    // Only the owner gets the write permission: a data file writable by every
    // user of the machine would be open to all of them.
    int unwritable = 0;
    const QFileInfoList entries = QDir(path).entryInfoList(
        QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
        QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink())
            continue; // permissions would change on whatever the link points at
        if (entry.isDir()) {
            if (recursive)
                unwritable += makeWritable(path + entry.fileName(), true, fix);
        } else if (entry.isFile() && !entry.permissions().testFlag(QFileDevice::WriteOwner)) {
            if (!fix || !QFile::setPermissions(entry.absoluteFilePath(),
                                               entry.permissions() | QFileDevice::WriteOwner))
                ++unwritable;
        }
    }
    return unwritable;
}

int FileSystemUtil::findFiles(const QString &folder, QStringList &files, bool recursive,
                              const QRegExp &folderPattern, const QString &relativePrefix)
{
    if (!QDir(folder).exists())
        return 0;
    QString path = folder;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');

    int found = 0;
    // Dot files are ordinary files here (".htaccess" of a site), so they are listed.
    const QFileInfoList entries = QDir(path).entryInfoList(
        QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
        QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (entry.isDir()) {
            if (entry.isSymLink() || !recursive)
                continue;
            if (!folderPattern.isEmpty() && !folderPattern.exactMatch(name))
                continue;
            found += findFiles(path + name, files, true, folderPattern,
                               relativePrefix + name + QLatin1Char('/'));
        } else if (entry.isFile()) {
            files.append(relativePrefix + name);
            ++found;
        }
    }
    return found;
}

qint64 FileSystemUtil::directorySize(const QString &folder)
{
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isDir())
        return 0;
    qint64 size = 0;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir()) {
            if (!entry.isSymLink())
                size += directorySize(entry.absoluteFilePath());
        } else {
            size += entry.size();
        }
    }
    return size;
}

QFileInfoList FileSystemUtil::listFiles(const QString &folder, const QStringList &nameFilters,
                                        bool recursive)
{
    return listFiles(QDir(folder), nameFilters, recursive);
}

QFileInfoList FileSystemUtil::listFiles(const QDir &dir, const QStringList &nameFilters,
                                        bool recursive)
{
    QFileInfoList result;
    const QFileInfoList entries = dir.entryInfoList(
        QDir::AllEntries | QDir::AllDirs | QDir::NoDotAndDotDot, QDir::DirsFirst | QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir()) {
            if (recursive && !entry.isSymLink())
                result += listFiles(QDir(entry.absoluteFilePath()), nameFilters, true);
        } else if (entry.isFile()) {
            if (nameFilters.isEmpty() || QDir::match(nameFilters, entry.fileName()))
                result.append(entry);
        }
    }
    return result;
}
