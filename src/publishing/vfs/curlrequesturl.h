#pragma once

#include "publishing/vfs/vfsconnectioninfo.h"

#include <QString>
#include <QUrl>

// The address libcurl is given for a path of the libcurl transport: the
// record's protocol, host, port and login, and the path as the library
// reads it. A relative path, or one from "~/" on, lies below the folder the
// login starts in; an absolute one is read from the server's root.
class CurlRequestUrl
{
public:
    static QUrl of(const VFSConnectionInfo &info, const QString &path);
};
