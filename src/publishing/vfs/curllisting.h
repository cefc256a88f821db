#pragma once

#include "publishing/vfs/virtualfile.h"

#include <QByteArray>
#include <QString>

#include <functional>

// A folder's listing as the libcurl transport receives it ("LIST -a" over
// FTP, "ls -a" over SFTP), read line by line into the folder's entries.
class CurlListing
{
public:
    // Whether the link at path reads as a file rather than a folder.
    using LinkProbe = std::function<bool(const QString &path)>;

    // The entries listing names in the folder path (which ends with "/"),
    // each under its full path, a folder's ending with "/"; "." and "..",
    // and lines that name no entry, are left out. What a link leads to is
    // what readsAsFile finds.
    static VirtualFileList entries(const QString &path, const QByteArray &listing,
                                   const LinkProbe &readsAsFile);
    // The mode the listing gives the folder itself, on its "." line; -1
    // when no line does.
    static int folderMode(const QByteArray &listing);
};
