/*
 * Converts stored rich text to the values the program works with, and back. Decoding turns the
 * bytes of a text token into characters. Tag reading consumes one tag at a given position and
 * applies it to the caller's alignment and character format. The writing side escapes a text and
 * puts it inside a font tag. No function keeps state between calls: position, alignment and format
 * belong to the caller, who carries them from tag to tag.
 */
#include "components/text/richtextmarkup.h"

#include "components/text/richtextcharformat.h"
#include "core/values/richtextstyle.h"
#include "core/foundation/graphicsutils.h"
#include "core/foundation/htmlcsshelpers.h"
#include "model/values/hyperlink.h"

#include <QFont>
#include <QRegularExpression>

namespace {

constexpr uint LastCodePoint = 0x10FFFF;

// A single surrogate half goes in as one unit, so two halves given in turn form a pair: 55357
// followed by 56832 leaves the same two units as 128512 given at once.
void appendCodePoint(QString &text, uint code)
{
    if (QChar::requiresSurrogates(code)) {
        text += QChar(QChar::highSurrogate(code));
        text += QChar(QChar::lowSurrogate(code));
    } else {
        text += QChar(ushort(code));
    }
}

} // namespace

QString RichTextMarkup::decodeText(const QByteArray &bytes)
{
    QString text;
    // No reference gives more 16-bit units than it has bytes, so the input size is an upper bound.
    text.reserve(bytes.size());
    const int n = bytes.size();
    int i = 0;
    while (i < n) {
        const char c = bytes.at(i);
        if (c != '&' || i >= n - 3) {
            text += QChar(uchar(c));
            ++i;
            continue;
        }
        const char next = bytes.at(i + 1);
        if (next == '#') {
            int j = i + 2;
            uint code = 0;
            bool digits = false;
            while (j < n && bytes.at(j) >= '0' && bytes.at(j) <= '9') {
                // Past the last code point further digits are consumed but not added. The sum thus
                // stays at 11141119 or less and cannot wrap round to a valid character.
                if (code <= LastCodePoint)
                    code = code * 10 + uint(bytes.at(j) - '0');
                digits = true;
                ++j;
            }
            // The older writers give one reference per 16-bit unit (the two
            // halves of a pair join again as they are read), the current one
            // per code point. A reference to a line break or tab is a blank;
            // one to any other control character or to no character, or one
            // without digits, stands for nothing that could be written back
            // and is dropped, so that the text reads the same once saved
            // again.
            if (code == '\t' || code == '\n' || code == '\r')
                text += QLatin1Char(' ');
            else if (digits && code >= 0x20 && code <= LastCodePoint)
                appendCodePoint(text, code);
            // "&#65;" gives "A" and "&#65x" gives "Ax". When the digits run to the end of the
            // input, j equals n and there is no ending byte to look at.
            if (j < n && bytes.at(j) != ';')
                text += QChar(uchar(bytes.at(j)));
            i = j + 1;
        } else if (next == 'n') {
            // "&nbsp;" is a blank; a reference that stops matching is
            // dropped up to and with its first wrong byte.
            static const char rest[] = "bsp;";
            int j = i + 2;
            int matched = 0;
            while (matched < 4 && j < n && bytes.at(j) == rest[matched]) {
                ++matched;
                ++j;
            }
            if (matched == 4)
                text += QLatin1Char(' ');
            else if (j < n)
                ++j;
            i = j;
        } else {
            // Other named references are not decoded: "&amp;" comes out as it was written.
            text += QLatin1Char('&');
            text += QChar(uchar(next));
            i += 2;
        }
    }
    return text;
}

// A closing division, a wrap mark and an overflow mark only move *pos, as do font and link tags
// when format is null. The plain paragraph break is not among the tags and gives false.
bool RichTextMarkup::readTag(const QString &markup, int *pos, int *alignment,
                             RichTextCharFormat *format, const RichTextLinkList *links)
{
    if (!pos || *pos < 0 || *pos >= markup.size() || markup.at(*pos) != QLatin1Char('<'))
        return false;

    static const QRegularExpression tag(QStringLiteral(
        "<font STYLE=\"([^\"]+)\">|</font>|<a href=\"([^\"]+)\">|</a>|<br w>|<div>"
        "|<div align=\"([^\"]+)\">|</div>|<end>"));
    const QRegularExpressionMatch match = tag.match(markup, *pos);
    // The search runs on beyond *pos when no tag starts there, so a match further along must be
    // turned down.
    if (!match.hasMatch() || match.capturedStart() != *pos)
        return false;
    *pos = match.capturedEnd();

    const QStringRef found = match.capturedRef(0);
    if (found.startsWith(QLatin1String("<div"))) {
        const QStringRef name = match.capturedRef(3);
        // A division without an align attribute, or with an unknown name, hands -1 to the caller
        // instead of a Qt alignment.
        int value = -1;
        if (name == QLatin1String("justify"))
            value = Qt::AlignJustify;
        else if (name == QLatin1String("left"))
            value = Qt::AlignLeft;
        else if (name == QLatin1String("center"))
            value = Qt::AlignCenter;
        else if (name == QLatin1String("right"))
            value = Qt::AlignRight;
        if (alignment)
            *alignment = value;
    } else if (found.startsWith(QLatin1String("<font ")) && format) {
        // Group 3 is only the repeated digit inside the colour's group 2, which is why the tests
        // below go from 2 to 4.
        static const QRegularExpression declaration(QStringLiteral(
            "font-size:([\\d]+)|color:#((\\d|[a-f])+)|font-family:([^;]+)[;]*"
            "|font-weight:([^;]+)[;]*|font-style:([^;]+)[;]*|text-decoration:([^;]+)[;]*"));
        const QString style = match.captured(1);
        QFont font = *format->font();
        int from = 0;
        for (;;) {
            const QRegularExpressionMatch part = declaration.match(style, from);
            if (!part.hasMatch())
                break;
            if (part.capturedLength(1) > 0) {
                // Qt takes no size of 0; a number too long to read is none.
                const int size = part.captured(1).toInt();
                if (size > 0)
                    font.setPixelSize(size);
            }
            else if (part.capturedLength(2) > 0)
                format->setColor(GraphicsUtils::colorFromHex(part.captured(2)));
            else if (part.capturedLength(4) > 0)
                font.setFamily(part.captured(4));
            else if (part.captured(5) == QLatin1String("bold"))
                font.setWeight(QFont::Bold);
            else if (part.captured(6) == QLatin1String("italic"))
                font.setItalic(true);
            else if (part.captured(7) == QLatin1String("underline"))
                font.setUnderline(true);
            // Starting one character after the last match's start makes the search advance each
            // time, so the loop ends.
            from = part.capturedStart() + 1;
        }
        format->setFont(font);
    } else if (found.startsWith(QLatin1String("</font")) && format) {
        // Family, size and colour stay as the opening tag set them: there is no stack of formats
        // to return to.
        QFont font = *format->font();
        font.setWeight(QFont::Normal);
        font.setItalic(false);
        font.setUnderline(false);
        format->setFont(font);
    } else if (found.startsWith(QLatin1String("<a ")) && format) {
        // A value that is no number reads as 0 and so means the first link. An index outside the
        // list, or of an undefined link, clears the link.
        const int index = match.captured(2).toInt();
        const bool defined = links && index >= 0 && index < links->size()
                             && links->at(index).isDefined();
        format->setLink(defined ? index : -1);
    } else if (found.startsWith(QLatin1String("</a")) && format) {
        format->setLink(-1);
    }
    return true;
}

// The text goes in as it is, so special characters must already be escaped.
QString RichTextMarkup::styledRun(const QString &text, const RichTextStyle &style)
{
    return QLatin1String("<font STYLE=\"") + style.toPlainCss() + QLatin1String("\">") + text
           + QLatin1String("</font>");
}

QString RichTextMarkup::styledText(const QString &text, const RichTextStyle &style, bool suppress)
{
    // Without the test for empty, a font tag pair around nothing would be written.
    if (text.isEmpty() || suppress)
        return QString();
    return styledRun(HtmlCssHelpers::toHtmlEntities(text, true), style);
}
