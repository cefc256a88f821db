#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QColor;
class QPoint;
class QRect;
class QSize;

// Builders of the texts that go unchanged into generated pages and scripts:
// colour texts, HTML-safe texts, JavaScript string literals, JSON members and
// CSS declarations. Every member is reentrant.
class HtmlCssHelpers
{
public:
    HtmlCssHelpers() = delete;

    // "#rrggbb" for an opaque colour, "rgba(r,g,b,a)" otherwise, empty when invalid.
    static QString rgbaText(const QColor &colour);

    // True for "&", "<", ">", the quotation mark and every code above 125.
    static bool needsEntity(int character);
    // Whether a code point may stand in a text a person typed, and so in
    // every page, script, mail and record it reaches: every one but the
    // control characters (tab, line feed and carriage return among them:
    // each writer says what becomes of those), the noncharacters and a half
    // of a surrogate pair. Code points this Qt knows no character of are
    // kept: they are the characters of a newer Unicode, emoji among them.
    static bool isTypedCharacter(uint codePoint);
    // The code point that starts at index of text: a surrogate pair's
    // whole character, with *length 2, else the unit, with *length 1.
    static uint codePointAt(const QString &text, int index, int *length);
    // Line feeds and characters that need it become numeric references;
    // spaces become "&nbsp;" when spaceAsNbsp is set. Control characters
    // other than tab, line feed and carriage return have no place in a page
    // and are dropped.
    static QString toHtmlEntities(const QString &text, bool spaceAsNbsp);
    // Escaped text with visible line breaks and runs of spaces.
    static QString textToHtml(const QString &text);
    // The value of a double-quoted attribute shown to the visitor (a title,
    // an alternative text): escaped, each line break a blank.
    static QString toAttributeText(const QString &text);
    // Every typed character (isTypedCharacter) as a numeric reference to its
    // code point, spaces as "&nbsp;", line feeds as "&#10;".
    static QString toAllEntities(const QString &text);
    // Reads back what toHtmlEntities writes; other named references pass unchanged.
    static QString decodeHtmlEntities(const QString &text);

    // The body of a JavaScript string literal, safe between either kind of
    // quotes and inside an inline script element. Every typed character
    // (isTypedCharacter) stays, the joiners, marks and other format
    // characters among them; beyond printable ASCII each is a "\u" escape,
    // a character beyond U+FFFF the escapes of its surrogate pair. Line
    // feed and tab are escaped, the other control characters and a lone
    // surrogate left out.
    static QString escapeJavaScriptString(const QString &text);
    // The body of a JavaScript string literal inside a double-quoted event
    // attribute: escaped for the script, then for the attribute, so that the
    // browser's decoding of the attribute gives back the escaped literal.
    static QString escapeJavaScriptStringInAttribute(const QString &text);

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

    // CSS declarations, written "name:value;" without spaces between them.

    // "border:0px;" for no width, a solid border otherwise.
    static QString borderCss(int width, const QColor &colour);
    // The shadow offset points along the angle (0 right, 90 down); empty when disabled.
    static QString boxShadowCss(bool enabled, int angle, int distance, int blur,
                                const QColor &colour);
    static QString textShadowCss(bool enabled, int angle, int distance, int blur,
                                 const QColor &colour);
    // Empty when every radius is 0 or less. A limit caps the radii at half its
    // smaller side.
    static QString borderRadiusCss(int topLeft, int topRight, int bottomRight, int bottomLeft,
                                   const QSize *limit = nullptr);
    static QString borderRadiusCss(int radius, const QSize *limit = nullptr);
    // Four values are the four corners; any other count uses the first value.
    static QString borderRadiusCss(const QList<int> &radii, const QSize *limit = nullptr);
    // left, top, width and height; the caller writes the position property.
    static QString absolutePositionCss(const QRect &box);
    static QString leftTopCss(const QPoint &point);
    static QString clipRectCss(const QRect &box);
    static QString userSelectNoneCss();

    // The script or style sheet element for a ".js" or ".css" path, with a
    // random version parameter so that browsers load it anew; empty for any
    // other path.
    static QString versionedIncludeTag(const QString &path);
};
