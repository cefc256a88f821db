/*
 * Drops a dot and eight lowercase hex digits only where ".quillora-part" follows; the lookahead
 * leaves that suffix in place.
 */
#include "uploadmarks.h"

#include <QRegularExpression>

QString UploadMarks::removed(QString text)
{
    static const QRegularExpression mark(QStringLiteral("\\.[0-9a-f]{8}(?=\\.quillora-part)"));
    return text.remove(mark);
}

QStringList UploadMarks::removed(const QStringList &lines)
{
    QStringList unmarked;
    for (const QString &line : lines)
        unmarked << removed(line);
    return unmarked;
}
