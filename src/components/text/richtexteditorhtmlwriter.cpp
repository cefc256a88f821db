/*
 * Produces Qt rich-text HTML piece by piece: a document head, styled runs, paragraphs around
 * finished content, empty paragraphs and the closing tags. The methods override those of
 * AttributedTextReader and read the current attributes through value(), family() and pointSize(),
 * so a piece depends on the attributes in force when it is asked for. In textRun() the style is
 * put together as plain text and escaped once, on entering its attribute.
 */
#include "components/text/richtexteditorhtmlwriter.h"

#include "components/text/richtextconversion.h"
#include "core/values/richtextstyle.h"

#include <QUrl>

namespace {

const QString ParagraphStyle = QStringLiteral(
        "margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "
        "-qt-block-indent:0; text-indent:0px;");

// Makes a stored value safe inside a double-quoted attribute.
QString attributeValue(const QString &value)
{
    return value.toHtmlEscaped();
}

// The same inside an attribute quoted with apostrophes.
QString apostropheQuotedValue(const QString &value)
{
    // toHtmlEscaped() leaves apostrophes alone, so they are replaced here. The replacement must
    // come second: done first, the "&" of "&#39;" would itself be escaped to "&amp;#39;".
    return attributeValue(value).replace(QLatin1Char('\''), QLatin1String("&#39;"));
}

// A run's characters as Qt's rich text reads them: a line break is Qt's own
// break element, which the document holds as U+2028 (the reference alone
// would be read as white space).
QString runText(const QString &text)
{
    if (!text.contains(AttributedTextReader::lineBreak))
        return text;
    QString broken = text;
    broken.replace(AttributedTextReader::lineBreak, QLatin1String("<br />"));
    return broken;
}

} // namespace

RichTextEditorHtmlWriter::RichTextEditorHtmlWriter(const QString &markup)
    : AttributedTextReader(markup)
{
}

RichTextEditorHtmlWriter::~RichTextEditorHtmlWriter() = default;

QString RichTextEditorHtmlWriter::documentStart()
{
    return QStringLiteral(
            "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
            "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
            "<html><head><meta name=\"qrichtext\" content=\"1\" />\n"
            "</head>\n"
            "<body style=\"font-family:'Arial'; font-size:13pt;font-weight:400; "
            "font-style:normal;\">\n");
}

QString RichTextEditorHtmlWriter::documentEnd()
{
    return QStringLiteral("</body></html>");
}

QString RichTextEditorHtmlWriter::textRun(const QString &text)
{
    if (text.isEmpty())
        return QString();

    QString style = QStringLiteral("font-family:'")
        + RichTextStyle::installedFamily(family()) + QStringLiteral("';");
    style += QStringLiteral("font-size:") + pointSize() + QStringLiteral("pt;");
    const QString weight = value(AttributedTextPieces::WeightVariant);
    const int numericWeight = digitsToInt(weight);
    // A positive numeric weight wins over the bold flag: 300 writes font-weight:300 even when Bold
    // is set. Only without one does the flag count, and as anything but "0" means set, an empty
    // value gives bold too.
    if (numericWeight > 0)
        style += QStringLiteral("font-weight:%1;").arg(numericWeight);
    else if (value(AttributedTextPieces::Bold) != QLatin1String("0"))
        style += QStringLiteral("font-weight:bold;");
    if (value(AttributedTextPieces::Italic) != QLatin1String("0"))
        style += QStringLiteral("font-style:italic;");

    // The title keeps the weight text as stored, even when it gave no number above.
    const QString title = weight.isEmpty()
        ? QString()
        : QStringLiteral("title=\"") + attributeValue(weight) + QStringLiteral("\" ");
    const QString link = value(AttributedTextPieces::Link);
    // Underline and colour are written for plain runs only; a link's style carries neither.
    if (link.isEmpty()) {
        if (value(AttributedTextPieces::Underline) != QLatin1String("0"))
            style += QStringLiteral("text-decoration:underline;");
        style += QStringLiteral("color:") + value(AttributedTextPieces::Colour) + QLatin1Char(';');
        return QStringLiteral("<span style=\"") + attributeValue(style) + QStringLiteral("\" ")
            + title + QLatin1Char('>') + runText(text) + QStringLiteral("</span>");
    }
    return QStringLiteral("<a style=\"") + attributeValue(style) + QStringLiteral("\" href=\"")
        + attributeValue(link) + QStringLiteral("\" ") + title + QLatin1Char('>') + runText(text)
        + QStringLiteral("</a>");
}

QString RichTextEditorHtmlWriter::paragraph(const QString &content)
{
    if (content.isEmpty())
        return QString();
    // align is quoted with apostrophes, hence the other escaping function.
    return QStringLiteral("<p style=\"") + ParagraphStyle + QStringLiteral("\" align='")
        + apostropheQuotedValue(value(AttributedTextPieces::Alignment)) + QStringLiteral("'>") + content
        + QStringLiteral("</p>\n");
}

QString RichTextEditorHtmlWriter::emptyParagraphs(int count)
{
    // The family goes straight into a finished attribute here, so it is escaped by itself.
    const QString empty = QStringLiteral("<p style=\"-qt-paragraph-type:empty; ") + ParagraphStyle
        + QStringLiteral("font-family:'") + attributeValue(family()) + QStringLiteral("';font-size:")
        + pointSize() + QStringLiteral("pt;\" ></p>\n");
    // A count of zero or less gives an empty string.
    return empty.repeated(count);
}

QString RichTextEditorHtmlWriter::value(Attribute key) const
{
    return attribute(key).toString();
}

QString RichTextEditorHtmlWriter::family() const
{
    // The stored name is percent-encoded: "Open%20Sans" becomes "Open Sans".
    return QUrl::fromPercentEncoding(value(AttributedTextPieces::Font).toLatin1());
}

QString RichTextEditorHtmlWriter::pointSize() const
{
    // Text that is no number is scaled as 0. The 'g' format keeps up to six significant digits and
    // drops trailing zeros, so 9.75 stays "9.75" and 12.0 becomes "12".
    return QString::number(scaleFontSize(value(AttributedTextPieces::Size).toDouble(), FontSizeUnit::Points), 'g', 6);
}
