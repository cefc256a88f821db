#pragma once

#include "publishing/vfs/urlinfo.h"

#include <QList>
#include <QMetaType>

// One entry of a transport's listing. Its name is the entry's full path: the
// listed folder followed by the entry's own name, a folder's ending with "/".
class VirtualFile : public UrlInfo
{
public:
    VirtualFile();
    VirtualFile(const QString &name, int permissions, const QString &owner, const QString &group,
                qint64 size, const QDateTime &lastModified, const QDateTime &lastRead, bool isDir,
                bool isFile, bool isSymLink, bool isWritable, bool isReadable, bool isExecutable);
    VirtualFile(const QUrl &url, int permissions, const QString &owner, const QString &group,
                qint64 size, const QDateTime &lastModified, const QDateTime &lastRead, bool isDir,
                bool isFile, bool isSymLink, bool isWritable, bool isReadable, bool isExecutable);
};

// Entries in the order in which the transport produced them.
using VirtualFileList = QList<VirtualFile>;

Q_DECLARE_METATYPE(VirtualFile)
Q_DECLARE_METATYPE(VirtualFileList)
