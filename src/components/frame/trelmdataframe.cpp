#include "components/frame/trelmdataframe.h"

#include "components/frame/trelmmoduleframe.h"
#include "model/output/htmlelementtemplatecontext.h"

QUILLORA_XML_CLASS_NAME(TrelmDataFrame);

TrelmDataFrame::TrelmDataFrame()
{
    geometry.size = QSize(100, 100);
}

TrelmDataFrame::~TrelmDataFrame() = default;

XmlMapping *TrelmDataFrame::copyFrom(const XmlMapping *other)
{
    const auto *source = dynamic_cast<const TrelmDataFrame *>(other);
    if (!source || source == this)
        return this;
    static_cast<TrelmDataGeneric &>(*this) = static_cast<const TrelmDataGeneric &>(*source);
    frame_data.link = source->frame_data.link;
    comp_desc = source->comp_desc;
    enabled_preview = source->enabled_preview;
    return this;
}

WysiwygModuleGeneric *TrelmDataFrame::createModule()
{
    return new TrelmModuleFrame();
}

void TrelmDataFrame::mapData(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("comp_desc"), &comp_desc);
    mapObject(ctx, QStringLiteral("frame_data"), &frame_data);
    mapBool(ctx, QStringLiteral("enabled_preview"), &enabled_preview);
}

void TrelmDataFrame::applyOperation(ResourceReferenceOperation *operation)
{
    TrelmDataGeneric::applyOperation(operation);
    frame_data.applyOperation(operation);
}

bool TrelmDataFrame::isEmbeddedObject() const
{
    return true;
}

bool TrelmDataFrame::hasContent() const
{
    return frame_data.link.isDefined();
}

bool TrelmDataFrame::hasLink() const
{
    return hasContent();
}

bool TrelmDataFrame::isPreviewEnabled() const
{
    return frame_data.link.isWebLink() && enabled_preview;
}

QString TrelmDataFrame::frameName() const
{
    QString name = (comp_desc.isEmpty() ? unid : comp_desc).trimmed();
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    name.replace(QLatin1Char('#'), QLatin1Char('_'));
    // Through 8-bit text: what Latin-1 cannot hold becomes "?", and the name
    // ends at a NUL character.
    const QByteArray bytes = name.toLatin1();
    return QStringLiteral("frm-") + QString::fromLatin1(bytes.constData());
}

QString TrelmDataFrame::generateHtml(HTMLElementTemplateContext *context)
{
    const bool linked = frame_data.link.isDefined();
    const QString url = linked ? frame_data.link.genericWebUrl(context) : QString();
    const QRect box = rect();

    // The name and the address are escaped: a title may hold a quotation
    // mark, and an address an ampersand.
    QString html = QStringLiteral("<iframe class=\"zu-comp\" ");
    html += QStringLiteral("style=\"");
    html += sizeCss(context, geometry.z);
    html += QStringLiteral("\" ");
    html += QStringLiteral(" name=\"");
    html += frameName().toHtmlEscaped();
    html += QStringLiteral("\" ");
    // What the frame shows, for those who do not see it: the user's title
    // of the frame, else its address.
    const QString title = comp_desc.simplified().isEmpty() ? url : comp_desc.simplified();
    if (!title.isEmpty())
        html += QStringLiteral("title=\"") + title.toHtmlEscaped() + QStringLiteral("\" ");
    html += QStringLiteral("frameborder=\"0\" width=\"");
    html += QString::number(box.width());
    html += QStringLiteral("\" height=\"");
    html += QString::number(box.height());
    html += QStringLiteral("\" ");
    if (linked) {
        html += QStringLiteral("src=\"");
        html += url.toHtmlEscaped();
        html += QStringLiteral("\" ");
    }
    html += QStringLiteral("scrolling=\"auto\"></iframe>");
    return html;
}

void TrelmDataFrame::generateElement(HTMLGenerationContext *context, int zIndex)
{
    appendPlacedHtml(context, zIndex);
}
