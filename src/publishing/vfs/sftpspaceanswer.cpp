#include "publishing/vfs/sftpspaceanswer.h"

#include "publishing/vfs/curlremotepath.h"

#include <QRegularExpression>

namespace {

qint64 field(const QString &answer, const char *name)
{
    const QRegularExpression line(QStringLiteral("(^|\\n)%1: (\\d+)").arg(QLatin1String(name)));
    const QRegularExpressionMatch match = line.match(answer);
    return match.hasMatch() ? match.captured(2).toLongLong() : -1;
}

} // namespace

QByteArray SftpSpaceAnswer::command(const QString &folder)
{
    const QString named = folder.isEmpty() ? QStringLiteral(".") : folder;
    return (QStringLiteral("statvfs ") + CurlRemotePath::sftpQuoted(named)).toUtf8();
}

qint64 SftpSpaceAnswer::bytesAvailable(const QByteArray &answer)
{
    const QString text = QString::fromLatin1(answer);
    const qint64 available = field(text, "f_bavail");
    const qint64 blockSize = field(text, "f_frsize");
    if (available < 0 || blockSize <= 0)
        return -1;
    return available * blockSize;
}
