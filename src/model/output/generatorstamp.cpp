/*
 * Marks record ids with a program's stamp and takes the mark off again, and compares two outputs
 * of a page without regard to when they were written. Both id functions share one mark, so
 * recordIdOf undoes what stampedId made for any stamp of zero or more. The comparison cuts the
 * date comment that dateCommentAt finds out of each document and compares the bytes left.
 */
#include "model/output/generatorstamp.h"

namespace {

const QString StampMark = QStringLiteral("#g");

// Where a document's date comment ("<!-- 2026-01-31T12:00:00 ***-->\n")
// starts and the length it has; -1 without one among its first bytes.
int dateCommentAt(const QByteArray &document, int *length)
{
    // It follows the document's first lines.
    constexpr int Window = 2048;
    const QByteArray open = "<!-- ";
    for (int at = document.indexOf(open); at >= 0 && at < Window;
         at = document.indexOf(open, at + 1)) {
        const int date = at + open.size();
        // yyyy-MM-ddTHH:mm:ss
        static const char Shape[] = "dddd-dd-ddTdd:dd:dd ";
        // Checked before the loop reads a byte, so that at() stays inside a short document. The
        // size counts the closing zero, hence the minus one: 20 bytes are needed.
        bool shaped = date + int(sizeof(Shape)) - 1 <= document.size();
        for (int i = 0; shaped && Shape[i]; ++i) {
            const char c = document.at(date + i);
            shaped = Shape[i] == 'd' ? c >= '0' && c <= '9' : c == Shape[i];
        }
        if (!shaped)
            continue;
        int end = date + int(sizeof(Shape)) - 1;
        while (end < document.size() && document.at(end) == '*')
            ++end;
        if (!document.mid(end, 4).startsWith("-->"))
            continue;
        end += 3;
        if (end < document.size() && document.at(end) == '\n')
            ++end;
        *length = end - at;
        return at;
    }
    return -1;
}

} // namespace

QString GeneratorStamp::stampedId(const QString &recordId, int stamp)
{
    if (recordId.isEmpty())
        return QString();
    return recordId + StampMark + QString::number(stamp);
}

QString GeneratorStamp::recordIdOf(const QString &id)
{
    const int mark = id.lastIndexOf(StampMark);
    // The mark needs an id before it and a number after it: "p7#g14" gives "p7", while "#g14",
    // "p7#g" and "p7#gx" are returned whole.
    if (mark <= 0 || mark + StampMark.size() == id.size())
        return id;
    for (int i = mark + StampMark.size(); i < id.size(); ++i) {
        if (!id.at(i).isDigit())
            return id;
    }
    return id.left(mark);
}

QByteArray GeneratorStamp::withoutDateComment(const QByteArray &document)
{
    int length = 0;
    const int at = dateCommentAt(document, &length);
    if (at < 0)
        return document;
    QByteArray rest = document;
    return rest.remove(at, length);
}

bool GeneratorStamp::sameOutput(const QByteArray &first, const QByteArray &second)
{
    if (first == second)
        return true;
    return withoutDateComment(first) == withoutDateComment(second);
}
