#include "components/embedded/trelmdatahtml.h"

#include "components/embedded/trelmmodulehtml.h"
#include "core/foundation/htmlcsshelpers.h"
#include "model/values/hyperlink.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/site/pagecontentcode.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/webproject.h"

#include <QBrush>
#include <QColor>
#include <QRegularExpression>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

QUILLORA_XML_CLASS_NAME(TrelmDataHtml);

namespace {

// What Qt's rich-text export writes into its documents.
const QString RichTextMark = QStringLiteral("<meta name=\"qrichtext");
const QString StartComment = QStringLiteral("<!-- ********* CUSTOM HTML CODE (start) *******-->");
const QString EndComment = QStringLiteral("<!-- ********* CUSTOM HTML CODE (end) *******-->");
const QString DebugText = QStringLiteral("DEBUG MODE<br />HTML code desactivated");
// The debug text shows only in a block larger than this both ways.
constexpr int DebugTextMinimum = 80;

bool hasSolidColour(const QTextCharFormat &format, Qt::GlobalColor colour)
{
    const QBrush brush = format.foreground();
    return brush.style() == Qt::SolidPattern && brush.color() == QColor(colour);
}

// Code saved as rich text marks with colours what is to be escaped; any
// other code is taken exactly as it was typed.
QString plainCode(const QString &code)
{
    if (!code.contains(RichTextMark))
        return code;
    QTextDocument document;
    document.setHtml(code);
    const QString text = document.toPlainText();

    QString out;
    out.reserve(text.size());
    QTextCursor cursor(&document);
    for (int i = 0; i < text.size(); ++i) {
        // The format before position i + 1 is that of character i.
        cursor.setPosition(i + 1);
        const QTextCharFormat format = cursor.charFormat();
        const QString character(text.at(i));
        if (hasSolidColour(format, Qt::darkGreen))
            out += HtmlCssHelpers::escapeJavaScriptString(character);
        else if (hasSolidColour(format, Qt::darkRed))
            out += TrelmDataHtml::encodeNonAscii(character);
        else
            out += character;
    }
    return out;
}

// The address of a site file for a page of context, percent-encoded as
// file links are.
QString fileAddress(const QString &name, const HTMLElementTemplateContext *context)
{
    if (context->isInternalPreview()) {
        // The editor's rendering is based in the site's files folder.
        return QString::fromLatin1(QUrl::toPercentEncoding(name, QByteArray("/")));
    }
    HyperLink link;
    link.setTypeValue(HyperLink::FileLink);
    link.setUrl(name);
    return link.webUrl(context->isPreview(), nullptr, QString(), QString());
}

} // namespace

TrelmDataHtml::TrelmDataHtml()
{
    geometry.size = QSize(100, 100);
}

TrelmDataHtml::~TrelmDataHtml() = default;

XmlMapping *TrelmDataHtml::copyFrom(const XmlMapping *other)
{
    const auto *source = dynamic_cast<const TrelmDataHtml *>(other);
    if (!source || source == this)
        return this;
    static_cast<TrelmDataGeneric &>(*this) = static_cast<const TrelmDataGeneric &>(*source);
    html_data = source->html_data;
    html_desc = source->html_desc;
    enabled_preview = source->enabled_preview;
    return this;
}

WysiwygModuleGeneric *TrelmDataHtml::createModule()
{
    return new TrelmModuleHtml();
}

void TrelmDataHtml::mapData(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("html_data"), &html_data);
    mapString(ctx, QStringLiteral("html_desc"), &html_desc);
    mapBool(ctx, QStringLiteral("enabled_preview"), &enabled_preview);
}

void TrelmDataHtml::applyOperation(ResourceReferenceOperation *operation)
{
    TrelmDataGeneric::applyOperation(operation);
    html_data.applyOperation(operation);
}

bool TrelmDataHtml::isEmbeddedObject() const
{
    return true;
}

bool TrelmDataHtml::hasContent() const
{
    return html_data.isActive();
}

QString TrelmDataHtml::encodeNonAscii(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() <= 127) {
            out += c;
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            // One reference to the whole character: browsers read a
            // reference to half a pair as a replacement character.
            out += QStringLiteral("&#%1;").arg(QChar::surrogateToUcs4(c, text.at(i + 1)));
            ++i;
        } else {
            out += QStringLiteral("&#%1;").arg(c.unicode());
        }
    }
    return out;
}

QString TrelmDataHtml::generatedCode(HTMLElementTemplateContext *context) const
{
    if (!html_data.isActive() || !context)
        return QString();
    QString code = plainCode(html_data.code());
    code.remove(HtmlCodeData::invalidFileMarker, Qt::CaseSensitive);

    static const QRegularExpression markers(HtmlCodeData::fileMarkerPattern);
    QString out;
    int done = 0;
    QRegularExpressionMatchIterator found = markers.globalMatch(code);
    while (found.hasNext()) {
        const QRegularExpressionMatch marker = found.next();
        out += code.midRef(done, marker.capturedStart() - done);
        out += fileAddress(marker.captured(1), context);
        done = marker.capturedEnd();
    }
    out += code.midRef(done);
    return out;
}

QString TrelmDataHtml::shownCode(HTMLElementTemplateContext *context) const
{
    QString code = generatedCode(context);
    context->replacePlaceholders(code);
    WebProject *project = context->project();
    if (project && project->generalSettings()->debug_disable_html) {
        const QSize size = rect().size();
        return size.width() > DebugTextMinimum && size.height() > DebugTextMinimum ? DebugText
                                                                                  : QString();
    }
    return code;
}

bool TrelmDataHtml::codeWaitsForTheRuntime(HTMLElementTemplateContext *context) const
{
    return context && html_data.isActive() && !context->isInternalPreview()
           && context->scriptsMayWait() && PageContentCode::runsWhileRead(shownCode(context));
}

QString TrelmDataHtml::generateHtml(HTMLElementTemplateContext *context)
{
    if (!context)
        return QString();
    if (context->isInternalPreview() && !enabled_preview)
        return QString();
    if (!html_data.isActive())
        return QString();
    QString body = shownCode(context);
    if (codeWaitsForTheRuntime(context)) {
        // A browser that runs no script (turned off, a blocker) shows the
        // code's markup as it was written; where scripts run, the copy is
        // text. Code that holds a noscript element of its own would end
        // the copy early: it has none.
        const QString copy = body.contains(QLatin1String("noscript"), Qt::CaseInsensitive)
                                 ? QString()
                                 : PageContentCode::copyStart() + body
                                       + QStringLiteral("</noscript>");
        body = QStringLiteral("<div data-zu-code=\"") + HtmlCssHelpers::toHtmlEntities(body, false)
               + QStringLiteral("\"></div>") + copy;
    }

    QString html = QStringLiteral("<div class=\"zu-comp\" style=\"");
    html += sizeCss(context, geometry.z);
    html += QStringLiteral("\">");
    html += QStringLiteral("\n\n") + StartComment + QLatin1Char('\n');
    html += body;
    html += QLatin1Char('\n') + EndComment + QStringLiteral("\n\n");
    html += QStringLiteral("</div>");
    return html;
}

void TrelmDataHtml::generateElement(HTMLGenerationContext *context, int zIndex)
{
    appendPlacedHtml(context, zIndex);
}
