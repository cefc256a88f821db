/*
 * Turns a laid-out QTextDocument into the stored tag markup and back, and rescales font sizes
 * inside stored text. Writing walks blocks and fragments and gives each fragment one tag, followed
 * by its escaped characters; loading hands the markup to RichTextEditorHtmlWriter and sets the
 * resulting HTML. Attribute values stand unquoted and end at a blank, which is why links, font
 * families and weights are encoded or filtered first. The functions that rewrite sizes in text
 * share one replace routine and differ in pattern, factor and rounding.
 */
#include "components/text/richtextconversion.h"

#include "components/text/attributedtextreader.h"
#include "components/text/richtexteditorhtmlwriter.h"
#include "core/values/richtextstyle.h"
#include "core/foundation/graphicsutils.h"
#include "core/foundation/htmlcsshelpers.h"
#include "model/values/hyperlink.h"
#include "core/foundation/textutils.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSize>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>
#include <QUrl>

#include <cmath>

namespace {

QString alignmentName(int alignment)
{
    // No alignment set counts as left. The first flag found in this order decides, and a value
    // with none of them gives an empty name, for which appendTag leaves the attribute out.
    if (alignment == 0)
        alignment = Qt::AlignLeft;
    if (alignment & Qt::AlignLeft)
        return QStringLiteral("left");
    if (alignment & Qt::AlignRight)
        return QStringLiteral("right");
    if (alignment & Qt::AlignHCenter)
        return QStringLiteral("center");
    if (alignment & Qt::AlignJustify)
        return QStringLiteral("justify");
    return QString();
}

// The weight variant chosen for a run ("400", "700italic", "regular").
// Anything else in the tool-tip property (a title pasted with HTML) is no
// weight and could hold blanks or ">" that would break the tag.
QString weightText(const QString &toolTip)
{
    static const QRegularExpression variant(QStringLiteral("^[0-9]*(regular|italic)?$"));
    return variant.match(toolTip).hasMatch() ? toolTip : QString();
}

void appendAttribute(QString &markup, const char *key, const QString &value)
{
    markup += QLatin1String(key);
    markup += QLatin1Char('=');
    markup += value;
    markup += QLatin1Char(' ');
}

// Each character as typed, one reference per code point beyond what a run
// holds as it stands: the reference to a half of a surrogate pair reads as
// U+FFFD in a browser. A tab keeps the words apart as a blank; only the
// characters no one types are left out.
void appendCharacters(QString &markup, const QString &text)
{
    int length = 1;
    for (int i = 0; i < text.size(); i += length) {
        // codePointAt reports through length how far to advance, so a surrogate pair is taken as
        // one character; the step also happens on continue.
        const uint code = HtmlCssHelpers::codePointAt(text, i, &length);
        if (code == ' ' || code == '\t')
            markup += QLatin1Char(' ');
        else if (!HtmlCssHelpers::isTypedCharacter(code))
            continue;
        else if (code == '=' || HtmlCssHelpers::needsEntity(int(code)))
            markup += QLatin1String("&#") + QString::number(code) + QLatin1Char(';');
        else
            markup += QChar(ushort(code));
    }
}

void appendTag(QString &markup, const QTextBlockFormat &blockFormat,
               const QTextCharFormat &format, int y)
{
    markup += QLatin1Char('<');
    const int alignment = blockFormat.hasProperty(QTextFormat::BlockAlignment)
        ? blockFormat.intProperty(QTextFormat::BlockAlignment)
        : 0;
    const QString align = alignmentName(alignment);
    if (!align.isEmpty())
        appendAttribute(markup, "a", align);

    const QFont font = format.font();
    appendAttribute(markup, "f",
                    QString::fromLatin1(QUrl::toPercentEncoding(
                            RichTextStyle::stripFontVariant(font.family()))));
    // The point size is stored in pixels, 12 points as 16, and the C locale is passed so that the
    // user's language does not affect the number.
    appendAttribute(markup, "s",
                    TextUtils::formatNumber(scaleFontSize(font.pointSizeF(), FontSizeUnit::Pixels),
                                            2, QLocale::c()));
    QString colour = QStringLiteral("#000000");
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        colour = QLatin1Char('#') + GraphicsUtils::colorToHex(format.foreground().color(), false);
    appendAttribute(markup, "c", colour);
    appendAttribute(markup, "y", QString::number(y));
    appendAttribute(markup, "b", font.weight() > QFont::Normal ? QStringLiteral("1") : QStringLiteral("0"));
    appendAttribute(markup, "i",
                    font.style() != QFont::StyleNormal ? QStringLiteral("1") : QStringLiteral("0"));
    appendAttribute(markup, "u", font.underline() ? QStringLiteral("1") : QStringLiteral("0"));
    // Times 8, the normal weight 50 becomes 400 and bold 75 becomes 600.
    appendAttribute(markup, "w", QString::number(font.weight() * 8));
    appendAttribute(markup, "tt", weightText(format.toolTip()));

    const QString href = format.anchorHref();
    if (!href.isEmpty()) {
        HyperLink link;
        // The href is decoded, parsed by HyperLink and encoded again, so that blanks and ">" in
        // the link do not end the tag.
        link.fromUrlText(linkTextFromMarkup(href));
        appendAttribute(markup, "lnk", linkTextToMarkup(link.toUrlText(nullptr)));
    }
    markup += QLatin1Char('>');
}

} // namespace

QString markupFromDocument(const QTextDocument &document)
{
    QString markup = AttributedTextReader::currentMarker;
    // a is the top of the current paragraph relative to the first block, -1 before any block; b is
    // the first block's own top. With blocks at 4, 20 and 36, b is 4 and a runs 0, 16, 32, with a
    // separator before the second and third. Blocks that all lie at 0 get no separator.
    int a = -1;
    int b = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const qreal y = block.layout() ? block.layout()->position().y() : 0.0;
        if (a == -1) {
            a = 0;
            b = int(y);
        } else if (y > a) {
            a = int(y - b);
            markup += AttributedTextReader::paragraphSeparator;
        }
        const QTextBlockFormat blockFormat = block.blockFormat();
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            appendTag(markup, blockFormat, fragment.charFormat(), a);
            appendCharacters(markup, fragment.text());
        }
    }
    return markup;
}

void loadMarkupIntoDocument(QTextDocument *document, const QString &markup)
{
    if (!document)
        return;
    RichTextEditorHtmlWriter writer(markup);
    writer.parse();
    // The former state is put back rather than cleared, so a caller that had already blocked the
    // signals keeps them blocked.
    const bool blocked = document->blockSignals(true);
    document->setHtml(writer.output());
    document->blockSignals(blocked);
}

void fitDocumentPageSize(QTextDocument *document, const QSize &box, int margin, int mode)
{
    if (!document)
        return;
    // A 200 x 100 box with margin 5 leaves 190 x 90. Modes -1 and 0 fix the width and leave the
    // height open; other modes read pageCount() under the page size the document has at the call,
    // and keep that size below two pages.
    const int m = qRound(2.0 * margin);
    const QSizeF available(box.width() - m, box.height() - m);
    if (mode == -1 || mode == 0) {
        document->setPageSize(QSizeF(available.width(), -1));
    } else if (document->pageCount() >= 2) {
        document->setPageSize(QSizeF(-1, available.height()));
    }
}

double scaleFontSize(double size, FontSizeUnit to)
{
    return to == FontSizeUnit::Points ? size * 3 * 0.25 : size * 4 / 3;
}

int roundedFontSize(double size)
{
    constexpr double Largest = 1000000.0;
    // NaN compares false with both bounds, so clamping would not turn it into 0 and it is handled
    // first; infinities end at the bounds.
    if (std::isnan(size))
        return 0;
    return qRound(qBound(-Largest, size, Largest));
}

namespace {

// Replaces every match of pattern (taken lazily, left to right) by what
// replacement makes of its first capture.
template<typename Replacement>
QString replaceCaptures(const QString &text, const QRegularExpression &pattern,
                        Replacement replacement)
{
    QString result;
    int position = 0;
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // position is the end of the last match: text between matches is copied as it stands and
        // the rest follows after the loop, so text without a match comes back whole.
        result += text.midRef(position, match.capturedStart() - position);
        result += replacement(match.captured(1));
        position = match.capturedEnd();
    }
    result += text.midRef(position);
    return result;
}

QString scaledNumber(double value, FontSizeUnit to)
{
    // Rounded to a whole number first, so the decimals are always "00": 10 points make 13.33
    // pixels and are written "13.00".
    return QString::number(roundedFontSize(scaleFontSize(value, to)), 'f', 2);
}

} // namespace

QString scaleSizeAttributes(const QString &text, FontSizeUnit to)
{
    static const QRegularExpression size(QStringLiteral("s=(\\d+\\.*\\d*) "),
                                         QRegularExpression::InvertedGreedinessOption);
    return replaceCaptures(text, size, [to](const QString &value) {
        return QStringLiteral("s=") + scaledNumber(value.toDouble(), to) + QLatin1Char(' ');
    });
}

QString scalePointSizes(const QString &text, FontSizeUnit to)
{
    // The capture includes "pt", so two characters are cut before the number is read; "9pt" scaled
    // to pixels becomes "12.00pt".
    static const QRegularExpression size(QStringLiteral("font-size:(\\d+\\.*\\d*pt);"),
                                         QRegularExpression::InvertedGreedinessOption);
    return replaceCaptures(text, size, [to](const QString &value) {
        return QStringLiteral("font-size:") + scaledNumber(value.left(value.size() - 2).toDouble(), to)
               + QStringLiteral("pt;");
    });
}

QString rewriteFontSizesAsPoints(const QString &text, const QString &unit, double factor)
{
    // Built on each call because the pattern depends on unit; escape() makes the unit match
    // literally.
    const QRegularExpression size(QStringLiteral("font-size:(\\d+\\.*\\d*")
                                      + QRegularExpression::escape(unit) + QStringLiteral(");"),
                                  QRegularExpression::InvertedGreedinessOption);
    return replaceCaptures(text, size, [&unit, factor](const QString &value) {
        // Exponent notation ("1.2e+02") is no CSS length: large sizes would
        // be lost.
        QString number = QString::number(value.left(value.size() - unit.size()).toDouble() * factor,
                                         'f', 2);
        // Two decimals are always present, so the loop stops at the decimal point at the latest:
        // "100.00" becomes "100." and then "100", never "1".
        while (number.endsWith(QLatin1Char('0')))
            number.chop(1);
        if (number.endsWith(QLatin1Char('.')))
            number.chop(1);
        return QStringLiteral("font-size:") + number + QStringLiteral("pt;");
    });
}

int digitsToInt(const QString &text)
{
    QString digits;
    // Digits from separate places join up: "12a3" gives 123.
    for (const QChar c : text) {
        if (c.isNumber())
            digits += c;
    }
    bool ok = false;
    const int value = digits.toInt(&ok, 10);
    return ok ? value : 0;
}

namespace {

QString decodeTagBreakers(QString text)
{
    text.replace(QLatin1String("%20"), QLatin1String(" "));
    text.replace(QLatin1String("%3E"), QLatin1String(">"));
    return text;
}

} // namespace

QString linkTextFromMarkup(const QString &value)
{
    // Most values hold neither escape, and read as they stand whatever link
    // they are.
    if (!value.contains(QLatin1String("%20")) && !value.contains(QLatin1String("%3E")))
        return value;
    // Splits at the first "|", which stays with the query. Only the head decides whether this is a
    // web link; the query is decoded in both cases, so "x%20y|a%3Eb" reads as "x y|a>b" when the
    // head is no web address.
    const int bar = value.indexOf(QLatin1Char('|'));
    const QString head = bar < 0 ? value : value.left(bar);
    const QString query = bar < 0 ? QString() : value.mid(bar);
    HyperLink headLink;
    headLink.fromUrlText(head);
    // A web address keeps its own percent-encoding, where "%20" is part of
    // the address.
    const QString readHead =
        headLink.linkType() == HyperLink::WebLink ? head : decodeTagBreakers(head);
    return readHead + decodeTagBreakers(query);
}

QString linkTextToMarkup(const QString &linkText)
{
    QString value = linkText;
    value.replace(QLatin1Char(' '), QLatin1String("%20"));
    value.replace(QLatin1Char('>'), QLatin1String("%3E"));
    return value;
}
