/*
 * Finds the room left by matching each line against two servers' quota wordings and keeping the
 * smallest result, so the tightest of several limits counts. The overload for a reply's text only
 * splits it into lines and hands them to the other.
 */
#include "publishing/vfs/ftpquotastatement.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

double unitFactor(const QString &unit)
{
    if (unit == QLatin1String("Gb"))
        return 1024.0 * 1024 * 1024;
    if (unit == QLatin1String("Mb"))
        return 1024.0 * 1024;
    if (unit == QLatin1String("Kb"))
        return 1024.0;
    // Reached for "bytes", the one other unit the pattern lets through.
    return 1.0;
}

// The room one line states as left, or -1.
qint64 lineRoomLeft(const QString &text)
{
    static const QRegularExpression pureFtpd(
        QStringLiteral("(\\d+) Kbytes used \\(\\d+%\\) - authorized: (\\d+) Kb"));
    static const QRegularExpression proftpdStatement(
        QStringLiteral("(Uploaded|Transferred) (bytes|Kb|Mb|Gb):\\s*([0-9.]+)/([0-9.]+)"));
    double used = 0;
    double limit = 0;
    QRegularExpressionMatch match = pureFtpd.match(text);
    if (match.hasMatch()) {
        used = match.captured(1).toDouble() * 1024;
        limit = match.captured(2).toDouble() * 1024;
    } else if ((match = proftpdStatement.match(text)).hasMatch()) {
        const double factor = unitFactor(match.captured(2));
        used = match.captured(3).toDouble() * factor;
        limit = match.captured(4).toDouble() * factor;
    }
    // A line that matches neither pattern leaves limit at 0 and ends here.
    if (limit <= 0)
        return -1;
    // Use past the limit gives 0, since a negative result would read as no limit stated. 586 of
    // 1024 Kb used leaves 438 * 1024 = 448512 bytes.
    return qMax<qint64>(0, qint64(limit - used));
}

} // namespace

qint64 FtpQuotaStatement::roomLeft(const QList<QByteArray> &lines)
{
    qint64 least = -1;
    for (const QByteArray &line : lines) {
        const qint64 left = lineRoomLeft(QString::fromLatin1(line));
        if (left >= 0 && (least < 0 || left < least))
            least = left;
    }
    return least;
}

qint64 FtpQuotaStatement::roomLeft(const QString &reply)
{
    QList<QByteArray> lines;
    const QStringList texts = reply.split(QLatin1Char('\n'));
    for (const QString &text : texts)
        lines.append(text.toLatin1());
    return roomLeft(lines);
}
