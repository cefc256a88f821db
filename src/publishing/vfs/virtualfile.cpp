/*
 * Passes the constructor arguments unchanged, in the same order, to the UrlInfo base, which holds
 * all the data of an entry since VirtualFile adds no field.
 */
#include "publishing/vfs/virtualfile.h"

VirtualFile::VirtualFile() = default;

VirtualFile::VirtualFile(const QString &name, int permissions, const QString &owner,
                         const QString &group, qint64 size, const QDateTime &lastModified,
                         const QDateTime &lastRead, bool isDir, bool isFile, bool isSymLink,
                         bool isWritable, bool isReadable, bool isExecutable)
    : UrlInfo(name, permissions, owner, group, size, lastModified, lastRead, isDir, isFile,
              isSymLink, isWritable, isReadable, isExecutable)
{
}

// Differs from the constructor above only in handing UrlInfo a QUrl instead of a name. The six
// flags are plain bools, so two swapped here would still compile.
VirtualFile::VirtualFile(const QUrl &url, int permissions, const QString &owner,
                         const QString &group, qint64 size, const QDateTime &lastModified,
                         const QDateTime &lastRead, bool isDir, bool isFile, bool isSymLink,
                         bool isWritable, bool isReadable, bool isExecutable)
    : UrlInfo(url, permissions, owner, group, size, lastModified, lastRead, isDir, isFile,
              isSymLink, isWritable, isReadable, isExecutable)
{
}
