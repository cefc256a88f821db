/*
 * Turns a field's own maximum or its entry texts into a character limit, and writes the PHP line
 * that enforces such a limit on a posted value. List and check box limits are measured on entries
 * split at commas and trimmed.
 */
#include "components/forms/mailfieldlimits.h"

#include <QtGlobal>

namespace {

// The entries of one language's list text, as the page writes them.
QStringList entries(const QString &text)
{
    // Empty parts are skipped before the trimming, so "a,,b" gives two entries, while "a, ,b"
    // gives three with an empty one in the middle.
    QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString &part : parts)
        part = part.trimmed();
    return parts;
}

} // namespace

int MailFieldLimits::lineLimit(int maxChar)
{
    return maxChar > 0 ? maxChar : LargestMaximum;
}

int MailFieldLimits::emailLimit(int maxChar)
{
    return maxChar > 0 ? qMin(maxChar, int(AddressLength)) : int(AddressLength);
}

int MailFieldLimits::textAreaLimit(int maxChar)
{
    return maxChar > 0 ? maxChar : TextAreaLength;
}

int MailFieldLimits::listLimit(const QStringList &entryTexts)
{
    int longest = 0;
    for (const QString &text : entryTexts) {
        for (const QString &entry : entries(text))
            longest = qMax(longest, entry.size());
    }
    return longest;
}

int MailFieldLimits::checkBoxesLimit(const QStringList &entryTexts)
{
    int longest = 0;
    for (const QString &text : entryTexts) {
        const QStringList parts = entries(text);
        int joined = 0;
        for (const QString &entry : parts)
            joined += entry.size();
        // Adds the ", " between the entries: "red,blue" counts 3 + 4 + 2 = 9, the length of "red,
        // blue".
        if (!parts.isEmpty())
            joined += 2 * (parts.size() - 1);
        longest = qMax(longest, joined);
    }
    return longest;
}

QString MailFieldLimits::phpCheck(const QString &variable, int limit)
{
    // The length is tested only in the else branch, on a value already known to be text.
    return QLatin1String("if (!zuTextIsValid(") + variable
           + QLatin1String(")) $b_not_text=true; else if (!zuTextFits(") + variable
           + QLatin1Char(',') + QString::number(qMax(0, limit))
           + QLatin1String(")) $b_too_long=true;");
}

QString MailFieldLimits::tooLongError()
{
    return QStringLiteral("Error:Field too long");
}

QString MailFieldLimits::notTextError()
{
    return QStringLiteral("Error:Field not valid text");
}
