/*
 * Turns plain values into the texts a generated page is made of: colours, lengths, escaped text,
 * script literals and style declarations. The methods share no state and need no order of calls;
 * the random generator behind versionedIncludeTag() is the one outside source that changes a
 * result. Text passes through one of two escapers, toHtmlEntities() for markup or
 * escapeJavaScriptString() for scripts, and most of the other text and JSON builders rest on them.
 * The style builders close their declarations with a semicolon, so callers can join the results
 * directly.
 */
#include "core/foundation/htmlcsshelpers.h"

#include "core/foundation/graphicsutils.h"

#include <QColor>
#include <QPoint>
#include <QRandomGenerator>
#include <QRect>
#include <QSize>

#include <cmath>

namespace {

constexpr ushort LineFeed = 10;
constexpr ushort Space = 32;
// The end of Unicode. It bounds what isTypedCharacter() accepts and also stops the number in
// decodeHtmlEntities() from growing without limit.
constexpr uint LastCodePoint = 0x10FFFF;

// Writes the number in decimal. The caller passes a whole code point, never half of a pair:
// U+1F600 becomes the reference 128512.
void appendReference(QString &out, uint code)
{
    out += QLatin1String("&#");
    out += QString::number(code);
    out += QLatin1Char(';');
}

void appendUnicodeEscape(QString &out, ushort unit)
{
    out += QLatin1String("\\u");
    out += QString::number(unit, 16).rightJustified(4, QLatin1Char('0'));
}

// A colour's channel, 0 to 255, in decimal.
void appendChannel(QString &text, int value)
{
    // Digits are written from the left: 205 gives 205 / 100 = 2, then 20 % 10 = 0, then 205 % 10 =
    // 5.
    if (value >= 100)
        text += QLatin1Char(char('0' + value / 100));
    // The test is on the whole value and not on the tens digit, so the inner zero of 205 is kept
    // while 7 stays a single digit.
    if (value >= 10)
        text += QLatin1Char(char('0' + value / 10 % 10));
    text += QLatin1Char(char('0' + value % 10));
}

QString px(int value)
{
    return QString::number(value) + QLatin1String("px");
}

// The shadow value shared by the box and text forms: "dx dy blur colour;".
QString shadowValue(int angle, int distance, int blur, const QColor &colour)
{
    // Degrees to radians. With angle 90 and distance 5 the offsets are 0 and 5, which is downwards
    // because y grows down a page; with angle 180, dx is floor(-4.5) = -5.
    const double radians = angle * 6.283185307179586 / 360.0;
    // Halves go towards positive infinity.
    const int dx = int(std::floor(std::cos(radians) * distance + 0.5));
    const int dy = int(std::floor(std::sin(radians) * distance + 0.5));
    return px(dx) + QLatin1Char(' ') + px(dy) + QLatin1Char(' ') + px(blur) + QLatin1Char(' ')
           + HtmlCssHelpers::rgbaText(colour) + QLatin1Char(';');
}

// Neither part is escaped here: the value must already be finished script text, with its quotes if
// it is a string.
QString jsonMember(const QString &key, const QString &value)
{
    return QLatin1Char('"') + key + QLatin1String("\":") + value;
}

} // namespace

QString HtmlCssHelpers::rgbaText(const QColor &colour)
{
    if (!colour.isValid())
        return QString();
    // A colour may be kept in another model, such as HSV. Both the hexadecimal and the decimal
    // form are read from this one RGB copy.
    const QColor rgb = colour.toRgb();
    if (rgb.alphaF() >= 1.0)
        return QLatin1Char('#') + GraphicsUtils::colorToHex(rgb, false);
    // Every box of every page has one or two: written straight into one
    // text, as "rgba(%1,%2,%3,%4)" with the numbers would be.
    QString text;
    // Enough for an 8-bit alpha at its longest: 17 characters up to the last comma with three
    // channels of 255, 6 for "0.0039" (1 of 255) and the closing parenthesis.
    text.reserve(24);
    text += QLatin1String("rgba(");
    appendChannel(text, rgb.red());
    text += QLatin1Char(',');
    appendChannel(text, rgb.green());
    text += QLatin1Char(',');
    appendChannel(text, rgb.blue());
    text += QLatin1Char(',');
    // Two significant digits, with a point whatever the locale: an alpha of 128 of 255 is 0.50196
    // and is written "0.5".
    text += QString::number(rgb.alphaF(), 'g', 2);
    text += QLatin1Char(')');
    return text;
}

// The apostrophe is not among these, so text from toHtmlEntities() fits between double quotation
// marks; textToHtml() replaces apostrophes itself. The tilde, code 126, does count.
bool HtmlCssHelpers::needsEntity(int character)
{
    return character > '}' || character == '&' || character == '<' || character == '>'
           || character == '"';
}

bool HtmlCssHelpers::isTypedCharacter(uint codePoint)
{
    // The range comes first because Qt reports a number beyond Unicode as unassigned, not as a
    // control character, and the category test below would let it through.
    if (codePoint > LastCodePoint || QChar::isSurrogate(codePoint) || QChar::isNonCharacter(codePoint))
        return false;
    // Controls are U+0000 to U+001F and U+007F to U+009F. Format characters such as the joiner
    // U+200D have another category and pass, as do unassigned code points.
    return QChar::category(codePoint) != QChar::Other_Control;
}

// The index must lie within the text. Half of a pair is returned as it stands, so callers that
// must not write one ask isTypedCharacter() afterwards.
uint HtmlCssHelpers::codePointAt(const QString &text, int index, int *length)
{
    const QChar unit = text.at(index);
    if (unit.isHighSurrogate() && index + 1 < text.size() && text.at(index + 1).isLowSurrogate()) {
        *length = 2;
        return QChar::surrogateToUcs4(unit, text.at(index + 1));
    }
    *length = 1;
    return unit.unicode();
}

QString HtmlCssHelpers::toHtmlEntities(const QString &text, bool spaceAsNbsp)
{
    // Most texts a page writes change nothing: they are handed back as
    // they are, and a copy is made from the first character that changes.
    int first = 0;
    // This scan has to stop at whatever the loop further down would change or drop. Line feeds
    // stop it as codes below the blank, and surrogates because needsEntity() holds for codes above
    // 125.
    while (first < text.size()) {
        const ushort code = text.at(first).unicode();
        if ((code < Space && code != '\t' && code != '\r') || (spaceAsNbsp && code == Space)
            || needsEntity(code))
            break;
        ++first;
    }
    if (first == text.size())
        return text;
    QString out;
    out.reserve(text.size() + 8);
    out.append(text.constData(), first);
    for (int i = first; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const ushort code = c.unicode();
        // Asked before the control characters: a line feed is below the blank too and would
        // otherwise be dropped with them.
        if (code == LineFeed) {
            out += QLatin1String("&#10;");
        } else if (code < Space && code != '\t' && code != '\r') {
            continue;
        } else if (spaceAsNbsp && code == Space) {
            out += QLatin1String("&nbsp;");
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            // Browsers read a reference to a lone surrogate as U+FFFD: a pair
            // is written as one reference to the whole code point.
            appendReference(out, QChar::surrogateToUcs4(c, text.at(i + 1)));
            ++i;
        } else if (c.isSurrogate()) {
            // Half of a pair is no character at all: a browser would show
            // a reference to it as U+FFFD.
            continue;
        } else if (needsEntity(code)) {
            // Surrogates were dealt with above, so this unit is a whole character and its number
            // can be written directly.
            appendReference(out, code);
        } else {
            out += c;
        }
    }
    return out;
}

QString HtmlCssHelpers::textToHtml(const QString &text)
{
    // Escaping goes first, since it would also escape the markup put in by the next steps. Blanks
    // are left plain here for the last step to find.
    QString out = toHtmlEntities(text, false);
    // needsEntity() leaves apostrophes alone, so they are still in the text at this point.
    out.replace(QLatin1Char('\''), QLatin1String("&#39;"));
    // Only real line feeds match. If the text itself spelled out such a reference, its ampersand
    // was already escaped and the sequence no longer occurs.
    out.replace(QLatin1String("&#10;"), QLatin1String("<br />"));
    // Pairs are replaced from left to right, so no two plain blanks stay side by side: three
    // blanks become a blank, a no-break space and a blank. Lines can still wrap at the plain ones.
    out.replace(QLatin1String("  "), QLatin1String(" &nbsp;"));
    return out;
}

QString HtmlCssHelpers::toAttributeText(const QString &text)
{
    QString line = text;
    // The pair goes first, so that a Windows line break becomes one blank and not two.
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return toHtmlEntities(line, false);
}

// Tab and carriage return are dropped here, whereas toHtmlEntities() keeps them:
// isTypedCharacter() refuses both, and only the line feed has a case of its own.
QString HtmlCssHelpers::toAllEntities(const QString &text)
{
    QString out;
    int length = 1;
    for (int i = 0; i < text.size(); i += length) {
        const uint code = codePointAt(text, i, &length);
        // Line feed is asked about before isTypedCharacter(), which would refuse it.
        if (code == LineFeed)
            out += QLatin1String("&#10;");
        else if (code == Space)
            out += QLatin1String("&nbsp;");
        else if (isTypedCharacter(code))
            appendReference(out, code);
    }
    return out;
}

QString HtmlCssHelpers::decodeHtmlEntities(const QString &text)
{
    QString out;
    out.reserve(text.size());
    const int n = text.size();
    int i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        // The shortest reference, such as "&#1;", has four characters, so an ampersand among the
        // last three cannot start one. The same test keeps the look at i + 1 inside the text.
        if (c != QLatin1Char('&') || i >= n - 3) {
            out += c;
            ++i;
            continue;
        }
        const QChar d = text.at(i + 1);
        if (d == QLatin1Char('#')) {
            int j = i + 2;
            quint64 value = 0;
            while (j < n && text.at(j) >= QLatin1Char('0') && text.at(j) <= QLatin1Char('9')) {
                // Once past the last code point the value stops growing, at 11141119 at most, so a
                // long row of digits cannot overflow it. The digits are still stepped over, to
                // find where the number ends.
                if (value <= LastCodePoint)
                    value = value * 10 + (text.at(j).unicode() - '0');
                ++j;
            }
            if (j == i + 2 || value > LastCodePoint) {
                // No digits or no such character: keep the text as it stands.
                out += QStringView(text).mid(i, j - i);
                i = j;
                continue;
            }
            // Beyond U+FFFF one QChar is too small: 128512 is stored as the pair D83D DE00.
            if (QChar::requiresSurrogates(uint(value))) {
                out += QChar(QChar::highSurrogate(uint(value)));
                out += QChar(QChar::lowSurrogate(uint(value)));
            } else {
                out += QChar(ushort(value));
            }
            // The semicolon is dropped, but another character that ended the digits belongs to the
            // text and is kept: "&#65 b" is read as "A b".
            if (j < n && text.at(j) != QLatin1Char(';'))
                out += text.at(j);
            i = j + 1;
        } else if (d == QLatin1Char('n') && QStringView(text).mid(i + 2, 4) == QLatin1String("bsp;")) {
            // A plain blank and not U+00A0, since a plain blank is what toHtmlEntities() wrote
            // this way.
            out += QLatin1Char(' ');
            i += 6;
        } else {
            out += c;
            out += d;
            i += 2;
        }
    }
    return out;
}

QString HtmlCssHelpers::escapeJavaScriptString(const QString &text)
{
    // As toHtmlEntities(): a text that changes nothing is handed back.
    const auto kept = [](uint code) {
        // Angle brackets are escaped so that "</script>" never ends an
        // inline script.
        return code >= 32 && code <= 126 && code != '"' && code != '\'' && code != '\\'
               && code != '<' && code != '>';
    };
    // Finds the length of the unchanged start. Both halves of a surrogate pair lie above 126, so
    // the scan stops before a pair and never inside one.
    int first = 0;
    while (first < text.size() && kept(text.at(first).unicode()))
        ++first;
    if (first == text.size())
        return text;
    QString out;
    out.reserve(text.size() + 8);
    out.append(text.constData(), first);
    int length = 1;
    for (int i = first; i < text.size(); i += length) {
        const uint code = codePointAt(text, i, &length);
        // Line feed and tab are handled before isTypedCharacter(), which refuses control
        // characters and would have them left out.
        if (code == LineFeed) {
            out += QLatin1String("\\n");
        } else if (code == '\t') {
            out += QLatin1String("\\t");
        } else if (!isTypedCharacter(code)) {
            continue;
        } else if (kept(code)) {
            // Kept codes lie between 32 and 126, so nothing is lost in the narrowing.
            out += QChar(ushort(code));
        } else if (length == 2) {
            appendUnicodeEscape(out, text.at(i).unicode());
            appendUnicodeEscape(out, text.at(i + 1).unicode());
        } else {
            appendUnicodeEscape(out, ushort(code));
        }
    }
    return out;
}

QString HtmlCssHelpers::escapeJavaScriptStringInAttribute(const QString &text)
{
    // The order mirrors the browser, which decodes the attribute before it runs the script. After
    // the first step the text is printable ASCII without quotes or angle brackets, so the second
    // has just ampersands and tildes left to change.
    return toHtmlEntities(escapeJavaScriptString(text), false);
}

QString HtmlCssHelpers::appendJsonString(const QString &key, const QString &value)
{
    return jsonMember(key, QLatin1Char('"') + escapeJavaScriptString(value) + QLatin1Char('"'));
}

QString HtmlCssHelpers::appendJsonBool(const QString &key, bool value)
{
    return jsonMember(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

QString HtmlCssHelpers::appendJsonInt(const QString &key, int value)
{
    return jsonMember(key, QString::number(value));
}

QString HtmlCssHelpers::appendJsonColor(const QString &key, const QColor &colour)
{
    // An invalid colour gives an empty string between the quotes, so the member is still well
    // formed.
    return jsonMember(key, QLatin1Char('"') + rgbaText(colour) + QLatin1Char('"'));
}

QString HtmlCssHelpers::appendJsonStringList(const QString &key, const QStringList &items)
{
    QStringList escaped;
    escaped.reserve(items.size());
    for (const QString &item : items)
        escaped << escapeJavaScriptString(item);
    QString joined = escaped.join(QLatin1String("','"));
    // An empty list has nothing to put between apostrophes and gives "[]".
    if (!joined.isEmpty())
        joined = QLatin1Char('\'') + joined + QLatin1Char('\'');
    return jsonMember(key, QLatin1Char('[') + joined + QLatin1Char(']'));
}

bool HtmlCssHelpers::appendUnique(QStringList &list, const QString &item)
{
    // Letter case counts, so "a.js" and "A.js" are two items. The list is searched from its start
    // at each call, which suits short lists.
    if (list.contains(item, Qt::CaseSensitive))
        return false;
    list.append(item);
    return true;
}

QStringList HtmlCssHelpers::listDifference(const QStringList &from, const QStringList &remove)
{
    QStringList result;
    for (const QString &item : from) {
        if (!remove.contains(item, Qt::CaseSensitive))
            result << item;
    }
    return result;
}

QString HtmlCssHelpers::borderCss(int width, const QColor &colour)
{
    if (width <= 0)
        return QStringLiteral("border:0px;");
    return QLatin1String("border:") + px(width) + QLatin1String(" solid ") + rgbaText(colour)
           + QLatin1Char(';');
}

QString HtmlCssHelpers::boxShadowCss(bool enabled, int angle, int distance, int blur,
                                     const QColor &colour)
{
    if (!enabled)
        return QString();
    // The value brings its own semicolon, which is what separates the three declarations below.
    const QString value = shadowValue(angle, distance, blur, colour);
    return QLatin1String("-webkit-box-shadow:") + value + QLatin1String("-moz-box-shadow:") + value
           + QLatin1String("box-shadow:") + value;
}

QString HtmlCssHelpers::textShadowCss(bool enabled, int angle, int distance, int blur,
                                      const QColor &colour)
{
    if (!enabled)
        return QString();
    return QLatin1String("text-shadow:") + shadowValue(angle, distance, blur, colour);
}

QString HtmlCssHelpers::borderRadiusCss(int topLeft, int topRight, int bottomRight,
                                        int bottomLeft, const QSize *limit)
{
    // Asked before the limit is applied: a box one pixel wide caps its radii at 0 and still gets
    // declarations of "0px", not an empty text.
    if (topLeft <= 0 && topRight <= 0 && bottomRight <= 0 && bottomLeft <= 0)
        return QString();
    if (limit) {
        // Beyond half the smaller side, two corners would overlap. A box of 101 x 40 allows
        // min(50, 20) = 20, so a radius of 30 becomes 20.
        const int maximum = qMin(limit->width() / 2, limit->height() / 2);
        topLeft = qMin(topLeft, maximum);
        topRight = qMin(topRight, maximum);
        bottomRight = qMin(bottomRight, maximum);
        bottomLeft = qMin(bottomLeft, maximum);
    }

    // Compared after the cap, so corners of 30 and 40 that were both cut to 20 take the short
    // form.
    if (topLeft == topRight && topLeft == bottomRight && topLeft == bottomLeft) {
        const QString value = px(topLeft) + QLatin1Char(';');
        return QLatin1String("-moz-border-radius:") + value + QLatin1String("border-radius:")
               + value + QLatin1String("-webkit-border-radius:") + value;
    }

    // The shorthand lists the corners clockwise from the top left, the same order as the
    // parameters.
    const QString corners = px(topLeft) + QLatin1Char(' ') + px(topRight) + QLatin1Char(' ')
                            + px(bottomRight) + QLatin1Char(' ') + px(bottomLeft)
                            + QLatin1Char(';');
    return QLatin1String("-moz-border-radius:") + corners + QLatin1String("border-radius:")
           + corners + QLatin1String("-webkit-border-top-left-radius:") + px(topLeft)
           + QLatin1String(";-webkit-border-top-right-radius:") + px(topRight)
           + QLatin1String(";-webkit-border-bottom-right-radius:") + px(bottomRight)
           + QLatin1String(";-webkit-border-bottom-left-radius:") + px(bottomLeft)
           + QLatin1Char(';');
}

QString HtmlCssHelpers::borderRadiusCss(int radius, const QSize *limit)
{
    return borderRadiusCss(radius, radius, radius, radius, limit);
}

QString HtmlCssHelpers::borderRadiusCss(const QList<int> &radii, const QSize *limit)
{
    if (radii.isEmpty())
        return QString();
    if (radii.size() == 4)
        return borderRadiusCss(radii.at(0), radii.at(1), radii.at(2), radii.at(3), limit);
    return borderRadiusCss(radii.first(), limit);
}

QString HtmlCssHelpers::absolutePositionCss(const QRect &box)
{
    return QLatin1String("left:") + px(box.left()) + QLatin1String(";top:") + px(box.top())
           + QLatin1String(";width:") + px(box.width()) + QLatin1String(";height:")
           + px(box.height()) + QLatin1Char(';');
}

QString HtmlCssHelpers::leftTopCss(const QPoint &point)
{
    return QLatin1String("left:") + px(point.x()) + QLatin1String(";top:") + px(point.y())
           + QLatin1Char(';');
}

QString HtmlCssHelpers::clipRectCss(const QRect &box)
{
    return QLatin1String("clip:rect(") + px(box.top()) + QLatin1Char(' ') + px(box.width())
           + QLatin1Char(' ') + px(box.height()) + QLatin1Char(' ') + px(box.left())
           + QLatin1String(");");
}

QString HtmlCssHelpers::userSelectNoneCss()
{
    return QStringLiteral("user-select:none;-webkit-user-select:none;");
}

QString HtmlCssHelpers::versionedIncludeTag(const QString &path)
{
    QString pattern;
    // The ending is matched with its letter case: a path in ".JS" gets no element.
    if (path.endsWith(QLatin1String(".js"), Qt::CaseSensitive))
        pattern = QStringLiteral("<script type=\"text/javascript\" src=\"%1?v=%2\"></script>\n");
    else if (path.endsWith(QLatin1String(".css"), Qt::CaseSensitive))
        pattern = QStringLiteral("<link type=\"text/css\" rel=\"stylesheet\" href=\"%1?v=%2\"/>\n");
    else
        return QString();
    // The number runs from 0 to 999 and is padded to four digits, so 7 is written "0007". Two
    // calls for the same path may by chance give the same version.
    const QString version = QString::number(QRandomGenerator::global()->bounded(1000))
                                .rightJustified(4, QLatin1Char('0'));
    // Both markers are filled in one pass, so a "%2" inside the path stays as it is.
    return pattern.arg(path, version);
}
