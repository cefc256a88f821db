#pragma once

#include <QByteArray>
#include <QString>

// The question libcurl sends an SFTP server for the room left in a file
// system (OpenSSH's statvfs), and what its answer says. The library hands
// the answer over as header lines, "f_bavail: 1234" and the like.
class SftpSpaceAnswer
{
public:
    // The longest answer read: a statvfs answer is a dozen short lines.
    static constexpr int MaximumBytes = 4096;

    // The command that asks for the file system of folder, as libcurl's
    // SFTP quote commands take it ("." for the login's folder).
    static QByteArray command(const QString &folder);
    // The bytes the login may still store, from the answer's free blocks
    // and block size; -1 when the answer does not tell.
    static qint64 bytesAvailable(const QByteArray &answer);
};
