/*
 * Boils two kinds of server log down to one list of bare file names, which of() then compares and
 * counts the same way.
 */
#include "support/loggeduploads.h"

#include "publishing/vfs/partfilenames.h"

#include <QFileInfo>
#include <QRegularExpression>

LoggedUploads LoggedUploads::ofFtpCommands(const QStringList &commands)
{
    LoggedUploads uploads;
    for (const QString &command : commands) {
        if (command.startsWith(QLatin1String("STOR ")))
            uploads.m_received << QFileInfo(command.mid(5)).fileName();
    }
    return uploads;
}

LoggedUploads LoggedUploads::ofSftpLog(const QByteArray &log)
{
    // Flags such as "WRITE,CREATE" or "READ,WRITE" match, while a file opened with "READ" alone is
    // passed over.
    static const QRegularExpression opened(QStringLiteral("open \"([^\"]*)\" flags [A-Z,]*WRITE"));
    LoggedUploads uploads;
    for (auto it = opened.globalMatch(QString::fromUtf8(log)); it.hasNext();)
        uploads.m_received << QFileInfo(it.next().captured(1)).fileName();
    return uploads;
}

int LoggedUploads::of(const QString &name) const
{
    int count = 0;
    for (const QString &file : m_received) {
        const QString target = PartFileNames::targetOfMarkedPart(file);
        // An empty target means the file's own name is compared.
        count += (target.isEmpty() ? file : target) == name ? 1 : 0;
    }
    return count;
}
