#include "components/text/richtextpagehtmlwriter.h"

#include "components/text/richtextconversion.h"
#include "core/values/richtextstyle.h"
#include "components/text/trelmdatarichtext.h"
#include "model/values/hyperlink.h"
#include "model/output/htmlelementtemplatecontext.h"

namespace {

const QLatin1String RunElement("span");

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

    bool bold = false;
    bool italic = false;
    const QString family =
        RichTextStyle::cssFontFamily(attribute("f"), &bold, &italic, isInternalPreview());
    const int size = roundedFontSize(attribute("s").toDouble());
    const QString weightText = attribute("tt");
    const int weight = digitsToInt(weightText);
    if (weightText.contains(QLatin1String("italic")))
        italic = true;

    QString style = QStringLiteral("font-family:") + family + QStringLiteral(";font-size:")
        + QString::number(size) + QStringLiteral("px;");
    if (weight > 0)
        style += QStringLiteral("font-weight:%1;").arg(weight);
    else if (attribute("b") != QLatin1String("0") || bold)
        style += QStringLiteral("font-weight:bold;");
    else
        style += QStringLiteral("font-weight:normal;");
    if (attribute("i") != QLatin1String("0") || italic)
        style += QStringLiteral("font-style:italic;");

    const QString shown = keepBlanks(text);
    const QString linkText = attribute("lnk");
    if (linkText.isEmpty()) {
        if (attribute("u") != QLatin1String("0"))
            style += QStringLiteral("text-decoration:underline;");
        style += QStringLiteral("color:") + attribute("c") + QLatin1Char(';');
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
    return QStringLiteral("<div align=\"") + attribute("a") + QStringLiteral("\">") + content
        + QStringLiteral("</div>");
}

QString RichTextPageHtmlWriter::emptyParagraphs(int count)
{
    bool bold = false;
    bool italic = false;
    const QString family =
        RichTextStyle::cssFontFamily(attribute("f"), &bold, &italic, isInternalPreview());
    const QString weightText = attribute("tt");
    const int weight = digitsToInt(weightText);
    if (weightText.contains(QLatin1String("italic")))
        italic = true;

    QString style = QStringLiteral("font-family:") + family + QStringLiteral(";font-size:")
        + QString::number(attribute("s").toDouble(), 'g', 6) + QStringLiteral("px;");
    if (weight > 0)
        style += QStringLiteral("font-weight:%1;").arg(weight);
    else if (attribute("b") != QLatin1String("0") || bold)
        style += QStringLiteral("font-weight:bold;");
    if (attribute("i") != QLatin1String("0") || italic)
        style += QStringLiteral("font-style:italic;");

    return QStringLiteral("<div style=\"") + style + QStringLiteral("\">&nbsp;")
        + QStringLiteral("<br />").repeated(count) + QStringLiteral("</div>");
}

QString RichTextPageHtmlWriter::attribute(const char *key) const
{
    return attributes().value(QLatin1String(key));
}

bool RichTextPageHtmlWriter::isInternalPreview() const
{
    return m_context && m_context->isInternalPreview();
}
