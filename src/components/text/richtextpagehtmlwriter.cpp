#include "components/text/richtextpagehtmlwriter.h"

#include "components/text/richtextconversion.h"
#include "core/values/richtextstyle.h"
#include "components/text/trelmdatarichtext.h"
#include "model/values/hyperlink.h"
#include "model/output/htmlelementtemplatecontext.h"

namespace {

const QLatin1String RunElement("span");

// The attributes a run is written with, made once: every run of every
// page asks for them.
const QString FontKey = QStringLiteral("f");
const QString SizeKey = QStringLiteral("s");
const QString WeightKey = QStringLiteral("tt");
const QString BoldKey = QStringLiteral("b");
const QString ItalicKey = QStringLiteral("i");
const QString LinkKey = QStringLiteral("lnk");
const QString UnderlineKey = QStringLiteral("u");
const QString ColourKey = QStringLiteral("c");
const QString AlignmentKey = QStringLiteral("a");

// Two blanks become "&nbsp; ", twice over, so that any run of blanks keeps
// its width in the browser.
QString keepBlanks(QString text)
{
    text.replace(QLatin1String("  "), QLatin1String("&nbsp; "));
    text.replace(QLatin1String("  "), QLatin1String("&nbsp; "));
    return text;
}

} // namespace

RichTextPageHtmlWriter::RichTextPageHtmlWriter(const HTMLElementTemplateContext *context,
                                               const QString &markup,
                                               const TrelmDataRichText *textData)
    : AttributedTextReader(markup)
    , m_context(context)
    , m_textData(textData)
{
}

RichTextPageHtmlWriter::~RichTextPageHtmlWriter() = default;

QString RichTextPageHtmlWriter::textRun(const QString &text)
{
    if (text.isEmpty())
        return QString();

    const Font &runFont = font();
    bool bold = runFont.bold;
    bool italic = runFont.italic;
    const QString &family = runFont.css;
    const int size = roundedFontSize(attribute(SizeKey).toDouble());
    const QString weightText = attribute(WeightKey);
    const int weight = digitsToInt(weightText);
    if (weightText.contains(QLatin1String("italic")))
        italic = true;

    QString style = QStringLiteral("font-family:") + family + QStringLiteral(";font-size:")
        + QString::number(size) + QStringLiteral("px;");
    if (weight > 0)
        style += QStringLiteral("font-weight:%1;").arg(weight);
    else if (attribute(BoldKey) != QLatin1String("0") || bold)
        style += QStringLiteral("font-weight:bold;");
    else
        style += QStringLiteral("font-weight:normal;");
    if (attribute(ItalicKey) != QLatin1String("0") || italic)
        style += QStringLiteral("font-style:italic;");

    const QString shown = keepBlanks(text);
    const QString linkText = attribute(LinkKey);
    if (linkText.isEmpty()) {
        if (attribute(UnderlineKey) != QLatin1String("0"))
            style += QStringLiteral("text-decoration:underline;");
        style += QStringLiteral("color:") + attribute(ColourKey) + QLatin1Char(';');
        const int heading = m_textData ? m_textData->data.head_tag_style : 0;
        QString html;
        if (heading > 0)
            html += QStringLiteral("<h%1 style='margin:0px;display:inline;'>").arg(heading);
        html += QLatin1Char('<') + RunElement + QStringLiteral(" style=\"") + style
            + QStringLiteral("\" >") + shown + QStringLiteral("</") + RunElement
            + QLatin1Char('>');
        if (heading > 0)
            html += QStringLiteral("</h%1>").arg(heading);
        return html;
    }

    m_hasLink = true;
    HyperLink link;
    link.fromUrlText(linkTextFromMarkup(linkText));
    return QStringLiteral("<a style=\"\" ") + link.hrefAttribute(m_context) + QLatin1Char('>')
        + QLatin1Char('<') + RunElement + QStringLiteral(" style=\"") + style
        + QStringLiteral("\" >") + shown + QStringLiteral("</") + RunElement
        + QStringLiteral("></a>");
}

QString RichTextPageHtmlWriter::paragraph(const QString &content)
{
    return QStringLiteral("<div align=\"") + attribute(AlignmentKey) + QStringLiteral("\">") + content
        + QStringLiteral("</div>");
}

QString RichTextPageHtmlWriter::emptyParagraphs(int count)
{
    const Font &runFont = font();
    bool bold = runFont.bold;
    bool italic = runFont.italic;
    const QString &family = runFont.css;
    const QString weightText = attribute(WeightKey);
    const int weight = digitsToInt(weightText);
    if (weightText.contains(QLatin1String("italic")))
        italic = true;

    QString style = QStringLiteral("font-family:") + family + QStringLiteral(";font-size:")
        + QString::number(attribute(SizeKey).toDouble(), 'g', 6) + QStringLiteral("px;");
    if (weight > 0)
        style += QStringLiteral("font-weight:%1;").arg(weight);
    else if (attribute(BoldKey) != QLatin1String("0") || bold)
        style += QStringLiteral("font-weight:bold;");
    if (attribute(ItalicKey) != QLatin1String("0") || italic)
        style += QStringLiteral("font-style:italic;");

    return QStringLiteral("<div style=\"") + style + QStringLiteral("\">&nbsp;")
        + QStringLiteral("<br />").repeated(count) + QStringLiteral("</div>");
}

QString RichTextPageHtmlWriter::attribute(const QString &key) const
{
    return attributes().value(key);
}

const RichTextPageHtmlWriter::Font &RichTextPageHtmlWriter::font()
{
    const QString name = attribute(FontKey);
    const auto known = m_fonts.constFind(name);
    if (known != m_fonts.cend())
        return *known;
    Font font;
    font.css = RichTextStyle::cssFontFamily(name, &font.bold, &font.italic, isInternalPreview());
    return *m_fonts.insert(name, font);
}

bool RichTextPageHtmlWriter::isInternalPreview() const
{
    return m_context && m_context->isInternalPreview();
}
