#include "components/text/richtextpagehtmlwriter.h"

#include "components/text/richtextconversion.h"
#include "components/text/trelmdatarichtext.h"
#include "model/values/hyperlink.h"
#include "model/output/htmlelementtemplatecontext.h"

#include <QStringBuilder>

namespace {

using Attribute = AttributedTextPieces::Attribute;

// Two blanks become "&nbsp; ", twice over, so that any run of blanks keeps
// its width in the browser; a line break typed in the text breaks the line.
void appendKeepingBlanks(QString *html, const QString &text)
{
    const bool blanks = text.contains(QLatin1String("  "));
    const bool breaks = text.contains(AttributedTextReader::lineBreak);
    if (!blanks && !breaks) {
        *html += text;
        return;
    }
    QString kept = text;
    kept.replace(QLatin1String("  "), QLatin1String("&nbsp; "));
    kept.replace(QLatin1String("  "), QLatin1String("&nbsp; "));
    kept.replace(AttributedTextReader::lineBreak, QLatin1String("<br />"));
    *html += kept;
}

// A stored attribute's value as it may stand in a double-quoted attribute
// of the page: a crafted page, or a family name typed into the font box,
// could hold a quote that would end it.
QString attributeValue(const QStringRef &value)
{
    return value.toString().toHtmlEscaped();
}

// Whether a stored value may stand as the value of one declaration of a
// style attribute: a crafted page's colour holding a semicolon, a colon, a
// quote, a back-slash, a brace or an angle bracket would add declarations
// of its own (a box over the whole page, a picture fetched from elsewhere).
bool isPlainDeclarationValue(const QStringRef &value)
{
    for (const QChar c : value) {
        if (c.unicode() < 0x20 || QStringLiteral(";:'\"\\{}<>!").contains(c))
            return false;
    }
    return true;
}

} // namespace

RichTextPageHtmlWriter::RichTextPageHtmlWriter(const HTMLElementTemplateContext *context,
                                               const QString &markup,
                                               const TrelmDataRichText *textData,
                                               AttributedTextCache *cache,
                                               RichTextFaceCache *faces)
    : AttributedTextReader(markup, cache)
    , m_context(context)
    , m_textData(textData)
    , m_faces(faces)
{
}

RichTextPageHtmlWriter::~RichTextPageHtmlWriter() = default;

void RichTextPageHtmlWriter::appendFontStyle(QString *style, const QString &size,
                                             bool normalWeight)
{
    const Font &runFont = font();
    bool italic = runFont.face.italic;
    const QStringRef weightText = attribute(AttributedTextPieces::WeightVariant);
    int weight = 0;
    if (!weightText.isEmpty()) {
        weight = digitsToInt(weightText.toString());
        if (weightText.contains(QLatin1String("italic")))
            italic = true;
    }

    *style += QLatin1String("font-family:") % runFont.face.css % QLatin1String(";font-size:") % size
        % QLatin1String("px;");
    if (weight > 0) {
        *style += QLatin1String("font-weight:") % QString::number(weight) % QLatin1Char(';');
    } else if (attribute(AttributedTextPieces::Bold) != QLatin1String("0") || runFont.face.bold) {
        *style += QLatin1String("font-weight:bold;");
    } else if (normalWeight) {
        *style += QLatin1String("font-weight:normal;");
    }
    if (attribute(AttributedTextPieces::Italic) != QLatin1String("0") || italic)
        *style += QLatin1String("font-style:italic;");
}

QString RichTextPageHtmlWriter::textRun(const QString &text)
{
    if (text.isEmpty())
        return QString();

    QString html;
    html.reserve(256 + text.size());
    const QStringRef linkText = attribute(AttributedTextPieces::Link);
    const int heading = m_textData ? m_textData->data.head_tag_style : 0;
    if (!linkText.isEmpty()) {
        m_hasLink = true;
        HyperLink link;
        link.fromUrlText(linkTextFromMarkup(linkText.toString()));
        html += QLatin1String("<a style=\"\" ") % link.hrefAttribute(m_context) % QLatin1Char('>');
    } else if (heading > 0) {
        html += QLatin1String("<h") % QString::number(heading)
            % QLatin1String(" style='margin:0px;display:inline;'>");
    }
    html += QLatin1String("<span style=\"");
    appendFontStyle(&html,
                    QString::number(roundedFontSize(attribute(AttributedTextPieces::Size).toDouble())),
                    true);
    if (linkText.isEmpty()) {
        if (attribute(AttributedTextPieces::Underline) != QLatin1String("0"))
            html += QLatin1String("text-decoration:underline;");
        const QStringRef colour = attribute(AttributedTextPieces::Colour);
        if (isPlainDeclarationValue(colour))
            html += QLatin1String("color:") % attributeValue(colour) % QLatin1Char(';');
    }
    html += QLatin1String("\" >");
    appendKeepingBlanks(&html, text);
    html += QLatin1String("</span>");
    if (!linkText.isEmpty())
        html += QLatin1String("</a>");
    else if (heading > 0)
        html += QLatin1String("</h") % QString::number(heading) % QLatin1Char('>');
    return html;
}

QString RichTextPageHtmlWriter::paragraph(const QString &content)
{
    return QLatin1String("<div align=\"") % attributeValue(attribute(AttributedTextPieces::Alignment))
        % QLatin1String("\">") % content % QLatin1String("</div>");
}

QString RichTextPageHtmlWriter::emptyParagraphs(int count)
{
    QString html;
    html.reserve(160 + 6 * count);
    html += QLatin1String("<div style=\"");
    appendFontStyle(&html,
                    QString::number(attribute(AttributedTextPieces::Size).toDouble(), 'g', 6),
                    false);
    html += QLatin1String("\">&nbsp;");
    for (int i = 0; i < count; ++i)
        html += QLatin1String("<br />");
    html += QLatin1String("</div>");
    return html;
}

const RichTextPageHtmlWriter::Font &RichTextPageHtmlWriter::font()
{
    const QStringRef name = attribute(AttributedTextPieces::Font);
    for (const Font &known : qAsConst(m_fonts)) {
        if (known.name == name)
            return known;
    }
    Font font;
    font.name = name.toString();
    font.face = m_faces ? m_faces->face(font.name, isInternalPreview())
                        : RichTextFaceCache::faceOf(font.name, isInternalPreview());
    // The family goes into the runs' style attributes.
    font.face.css = font.face.css.toHtmlEscaped();
    m_fonts.append(font);
    return m_fonts.last();
}

bool RichTextPageHtmlWriter::isInternalPreview() const
{
    return m_context && m_context->isInternalPreview();
}
