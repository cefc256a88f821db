#include "core/foundation/phpstringliteral.h"

namespace {

// text with a backslash before each of its characters that are in escaped.
QString escapedText(const QString &text, QLatin1String escaped)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (escaped.contains(c))
            result.append(QLatin1Char('\\'));
        result.append(c);
    }
    return result;
}

} // namespace

QString PhpStringLiteral::content(const QString &text)
{
    return escapedText(text, QLatin1String("\\\"$"));
}

QString PhpStringLiteral::quoted(const QString &text)
{
    return QLatin1Char('"') + content(text) + QLatin1Char('"');
}

QString PhpStringLiteral::singleQuotedContent(const QString &text)
{
    // Inside single quotes PHP reads only these two as escapes.
    return escapedText(text, QLatin1String("\\'"));
}

QString PhpStringLiteral::singleQuoted(const QString &text)
{
    return QLatin1Char('\'') + singleQuotedContent(text) + QLatin1Char('\'');
}
