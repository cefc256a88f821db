#pragma once

#include "publishing/vfs/urlinfo.h"

#include <QString>
#include <QVector>

// The entries of a folder's listing as the own FTP client's command runner
// (FtpCommander) hands them on: each with the folder it lies in as its
// group (a folder's own path for a folder, "a/b/" in the forms of
// FtpFolderPaths), and the "." and ".." entries of the folder listed,
// which the server's lines need not give.
class FtpListingEntries
{
public:
    // The entry of a line read in folder, named with it.
    static UrlInfo inFolder(const UrlInfo &entry, const QString &folder);
    // The "." entry of folder and, below the root, its "..".
    static QVector<UrlInfo> dotEntries(const QString &folder);
};
