#pragma once

#include <QString>
#include <QStringList>

class QColor;

// Builders of the texts that go unchanged into generated pages and scripts:
// colour texts, HTML-safe texts, JavaScript string literals and JSON members.
// Every member is reentrant.
class HtmlCssHelpers
{
public:
    HtmlCssHelpers() = delete;

    // "#rrggbb" for an opaque colour, "rgba(r,g,b,a)" otherwise, empty when invalid.
    static QString rgbaText(const QColor &colour);

    // True for "&", "<", ">", the quotation mark and every code above 125.
    static bool needsEntity(int character);
    // Line feeds and characters that need it become numeric references;
    // spaces become "&nbsp;" when spaceAsNbsp is set.
    static QString toHtmlEntities(const QString &text, bool spaceAsNbsp);
    // Escaped text with visible line breaks and runs of spaces.
    static QString textToHtml(const QString &text);
    // Every printable character as a numeric reference, spaces as "&nbsp;".
    static QString toAllEntities(const QString &text);
    // Reads back what toHtmlEntities writes; other named references pass unchanged.
    static QString decodeHtmlEntities(const QString &text);

    // The body of a JavaScript string literal, safe between either kind of
    // quotes and inside an inline script element.
    static QString escapeJavaScriptString(const QString &text);

    // One JSON member each, "key":value, without white space. The key is
    // inserted unchanged.
    static QString appendJsonString(const QString &key, const QString &value);
    static QString appendJsonBool(const QString &key, bool value);
    static QString appendJsonInt(const QString &key, int value);
    static QString appendJsonColor(const QString &key, const QColor &colour);
    // The value is a script array of apostrophe-quoted strings: ['a','b'].
    static QString appendJsonStringList(const QString &key, const QStringList &items);

    // Appends the item unless the list holds it already; true when appended.
    static bool appendUnique(QStringList &list, const QString &item);
    // The items of from, in order and with repeats, that remove does not hold.
    static QStringList listDifference(const QStringList &from, const QStringList &remove);
};
