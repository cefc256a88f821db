#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The files a test's server logs it received, to count the uploads of one:
// an upload into a part file counts for the file the part is marked for.
class LoggedUploads
{
public:
    // From vsftpd's logged commands, as "STOR large.bin.0f3a9c1e.quillora-part".
    static LoggedUploads ofFtpCommands(const QStringList &commands);
    // From the log of OpenSSH's sftp-server, which names each file it opens
    // for writing by its path.
    static LoggedUploads ofSftpLog(const QByteArray &log);

    // How many uploads the file named name (no folder) had.
    int of(const QString &name) const;

private:
    QStringList m_received;
};
