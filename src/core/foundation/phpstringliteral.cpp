#include "core/foundation/phpstringliteral.h"

QString PhpStringLiteral::content(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"') || c == QLatin1Char('$'))
            escaped.append(QLatin1Char('\\'));
        escaped.append(c);
    }
    return escaped;
}

QString PhpStringLiteral::quoted(const QString &text)
{
    return QLatin1Char('"') + content(text) + QLatin1Char('"');
}
