#pragma once

#include <QString>

// One queued operation of a publication: a file to send (kind 1) or a file
// to remove from the server (kind 2).
struct PublishedElementInfo
{
    // The local file to send; for a removal, the path on the server.
    QString sourcePath;
    QString targetPath;
    // The element's name in the synchronisation status.
    QString elementName;
    // Recorded with the name once the transfer succeeded.
    QString modificationId;
    bool succeeded = false;
    int kind = 0;
};
