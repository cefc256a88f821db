/*
 * Reads texts back from generated HTML, from a published script's message table and from
 * translation sources, so that tests can compare what a site shows with what it was made from.
 */
#include "support/publishedmessages.h"

#include "support/testfiles.h"
#include "support/translationsource.h"

#include <QRegularExpression>
#include <QScriptEngine>

namespace PublishedMessages {

QString shownText(QString html)
{
    static const QRegularExpression reference(QStringLiteral("&#(x?)([0-9A-Fa-f]+);"));
    QString text;
    int from = 0;
    for (QRegularExpressionMatchIterator it = reference.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        text += html.mid(from, match.capturedStart() - from);
        // The captured "x" selects base 16, so "&#65;" and "&#x41;" both give "A".
        const uint code = match.captured(2).toUInt(nullptr, match.captured(1).isEmpty() ? 10 : 16);
        text += QString::fromUcs4(&code, 1);
        from = match.capturedEnd();
    }
    text += html.mid(from);
    // The ampersand comes last: "&amp;lt;" has to end as "&lt;", and read first it would go on to
    // become "<".
    return text.replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&#39;"), QLatin1String("'"))
        .replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

// The table must be a global array whose rows start with key and text. If the script defines no
// such table, its length reads as 0 and the map is empty; of two rows with the same key the last
// one stays.
QMap<QString, QString> scriptRows(const QString &path, const QString &tableName)
{
    QScriptEngine engine;
    engine.evaluate(QString::fromUtf8(TestFiles::readText(path)));
    const QScriptValue table = engine.globalObject().property(tableName);
    QMap<QString, QString> rows;
    const int count = table.property(QStringLiteral("length")).toInt32();
    for (int i = 0; i < count; ++i)
        rows.insert(table.property(i).property(0).toString(), table.property(i).property(1).toString());
    return rows;
}

QMap<QString, QString> translations(const QString &path, const QString &context)
{
    QMap<QString, QString> texts;
    for (const TranslationSource::Message &message : TranslationSource::read(path)) {
        if (context.isEmpty())
            texts.insert(message.key(), message.translation);
        else if (message.context == context)
            texts.insert(message.source, message.translation);
    }
    return texts;
}

} // namespace PublishedMessages
