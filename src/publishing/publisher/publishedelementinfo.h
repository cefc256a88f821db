#pragma once

#include <QString>

// One queued operation of a publication: a file to send or a file to
// remove from the server.
struct PublishedElementInfo
{
    enum class Operation { None = 0, Send = 1, Remove = 2 };

    // The local file to send; for a removal, the path on the server.
    QString sourcePath;
    QString targetPath;
    // The element's name in the synchronisation status.
    QString elementName;
    // Recorded with the name once the transfer succeeded.
    QString modificationId;
    bool succeeded = false;
    Operation operation = Operation::None;
};
