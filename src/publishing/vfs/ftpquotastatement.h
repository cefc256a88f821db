#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The room an FTP server's statements of the account's quota leave.
// pure-ftpd ends a transfer's reply with "226-586 Kbytes used (57%) -
// authorized: 1024 Kb"; proftpd's answer to SITE QUOTA holds "Uploaded
// bytes:<tab>600001.00/1048576.00" (or Kb, Mb, Gb). (proftpd's refusal of
// an upload past the quota, "quota reached: used 1093125.00 of 1048576.00
// upload bytes", counts the bytes of the upload it refused and removed:
// it tells nothing of the room left.)
class FtpQuotaStatement
{
public:
    // The least room the lines state as left, in bytes; -1 when none
    // states a limit.
    static qint64 roomLeft(const QList<QByteArray> &lines);
    // The same of a reply's text, one statement a line.
    static qint64 roomLeft(const QString &reply);
};
