#pragma once

#include "core/foundation/containedfile.h"

#include <QFileInfoList>
#include <QObject>
#include <QRegExp>
#include <QString>
#include <QStringList>

#include <sys/stat.h>

class QDir;

// Static helpers for files and paths, used from the GUI thread and from worker
// threads alike. Paths use "/" as separator; a path ending with "/" names a folder.
class FileSystemUtil : public QObject
{
    Q_OBJECT

public:
    FileSystemUtil() = delete;

    // "1024 B", "1.00 kB", "2.50 MB"... in the interface language's unit words.
    static QString sizeToText(qint64 bytes);

    // path ending with "/", added when missing.
    static QString withTrailingSlash(const QString &path);
    // path without the "/" it ends with, however many; a lone "/" stays.
    static QString withoutTrailingSlash(QString path);
    // The folder or file at path as the system reaches it: the nearest one
    // on its way that is there, every link and ".." followed as it leads,
    // and below it the names still to be made, whose ".." leads to the
    // folder above as they are made. Empty where nothing on the way is there.
    // Where a path's letters would take a ".." after a link elsewhere (a
    // browser's address, a check of the folder a run writes into), this is
    // where it leads.
    static QString reachedPath(const QString &path);

    // Creates every missing folder of path (the path itself when it ends with "/").
    static bool createPathForFile(const QString &path);
    // Creates folder (and the folders missing above it) and makes it
    // readable by its owner only (mode 0700), also when it was wider. The
    // folders above keep their mode. False when it is not a folder after all;
    // a mode that cannot be set (a file system without modes) is warned of.
    static bool createOwnerOnlyFolder(const QString &folder);

    static bool equalFiles(const QString &firstPath, const QString &secondPath);
    static bool fileChecksum(const QString &path, quint16 &checksum);
    // Writes all of size bytes at descriptor, however many calls the system
    // takes; false, with errno set (ENOSPC where it took nothing more), when
    // it refused some.
    static bool writeWhole(int descriptor, const char *data, qint64 size);
    // Gives the new file open at descriptor, made to replace the file of
    // status replaced, that file's owner and group as far as the system
    // lets this user: root keeps both, another user the group where it is
    // one of theirs. Asked before the mode is set, which a change of owner
    // may clear.
    static void keepOwnership(int descriptor, const struct stat &replaced);

    // Copies source onto target (a file, or a folder when it ends with "/"),
    // replacing an existing file; a failed copy keeps the old target. Given
    // the site's folder, target is a file of the site, written only inside
    // it (see StoredFileWriter), and error, when given, says why it was not.
    static bool copyFile(const QString &sourcePath, const QString &targetPath,
                         const ContainedFile::Folder *siteFolder = nullptr,
                         QString *error = nullptr);

    // A file name (no folder part) free in folder: prefix.extension, or
    // prefix0.extension, prefix1.extension... furtherNames count as taken too.
    static QString uniqueFileName(const QString &folder, const QString &prefix,
                                  const QString &extension,
                                  const QStringList &furtherNames = QStringList());

    static QStringList imageNameFilters();

    // Folder trees. No walk goes through a symbolic link: a linked folder is
    // never entered, so nothing outside the tree is copied, changed or removed.

    // Copies every file at every level, and the sub-folders whose names match
    // folderWildcard (all when empty). Refuses a target inside the source.
    // Given siteFolder, the target is a folder of that site: each folder and
    // file is made where it lies inside the site, never through a link that
    // leads out of it, and messages, when given, get why one was not.
    static bool copyDirectory(const QString &sourceFolder, const QString &targetFolder,
                              const QString &folderWildcard,
                              const ContainedFile::Folder *siteFolder = nullptr,
                              QStringList *messages = nullptr);
    // Removes the files matching nameFilter; recursion enters only sub-folders
    // whose names match it too. Returns the number of files removed.
    static int removeFiles(const QString &folder, const QString &nameFilter, bool recursive);
    // The same of one folder of a site, without recursion: the folder is
    // listed where it lies inside siteFolder, and each file removed there (a
    // link goes as a link). A folder that leads out of the site removes
    // nothing, and error, when given, says why.
    static int removeFiles(const ContainedFile::Folder &siteFolder, const QString &folder,
                           const QString &nameFilter, QString *error = nullptr);
    // Failure messages go to messages when given.
    static bool removeDirectory(const QString &folder, bool recursive,
                                QStringList *messages = nullptr);
    // The same of a folder of a site: each folder is listed where it lies
    // inside siteFolder and each entry removed there, so that a folder
    // exchanged for a link meanwhile leads no removal out of the site. A
    // folder that leads out of it removes nothing; messages get why. The
    // folder may be siteFolder itself (a link there goes as a link).
    static bool removeDirectory(const ContainedFile::Folder &siteFolder, const QString &folder,
                                bool recursive, QStringList *messages = nullptr);
    // Returns the number of files left without the owner's write permission.
    static int makeWritable(const QString &folder, bool recursive, bool fix);
    // Appends the files as paths relative to the top folder; an empty
    // folderPattern enters every sub-folder.
    static int findFiles(const QString &folder, QStringList &files, bool recursive,
                         const QRegExp &folderPattern = QRegExp(),
                         const QString &relativePrefix = QString());
    static qint64 directorySize(const QString &folder);
    static QFileInfoList listFiles(const QString &folder, const QStringList &nameFilters,
                                   bool recursive);
    static QFileInfoList listFiles(const QDir &dir, const QStringList &nameFilters,
                                   bool recursive);
};
