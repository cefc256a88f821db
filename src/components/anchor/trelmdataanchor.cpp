#include "components/anchor/trelmdataanchor.h"

#include "components/anchor/trelmmoduleanchor.h"
#include "model/values/hyperlink.h"

QUILLORA_XML_CLASS_NAME(TrelmDataAnchor);

TrelmDataAnchor::TrelmDataAnchor()
{
    geometry.size = QSize(100, 30);
}

TrelmDataAnchor::~TrelmDataAnchor() = default;

XmlMapping *TrelmDataAnchor::copyFrom(const XmlMapping *other)
{
    const auto *source = dynamic_cast<const TrelmDataAnchor *>(other);
    if (!source || source == this)
        return this;
    static_cast<TrelmDataGeneric &>(*this) = static_cast<const TrelmDataGeneric &>(*source);
    anchor_name = source->anchor_name;
    return this;
}

WysiwygModuleGeneric *TrelmDataAnchor::createModule()
{
    return new TrelmModuleAnchor();
}

void TrelmDataAnchor::mapData(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("anchor_name"), &anchor_name);
}

bool TrelmDataAnchor::hasContent() const
{
    return !anchor_name.isEmpty();
}

QString TrelmDataAnchor::generateHtml(HTMLElementTemplateContext *context)
{
    if (!context)
        return QString();
    QString html = QStringLiteral("<div class=\"zu-comp\" style=\"");
    html += sizeCss(context, geometry.z);
    html += QStringLiteral("\">");
    if (!anchor_name.isEmpty()) {
        // Names of older pages never went through the name check: escaped.
        // The target is the element of that id, which links to the name
        // ("#anchor-" and the name) reach as they reached a named anchor.
        html += QStringLiteral("<a id=\"");
        html += (HyperLink::anchorPrefix() + anchor_name).toHtmlEscaped();
        html += QStringLiteral("\">&nbsp;</a>");
    }
    html += QStringLiteral("</div>");
    return html;
}

void TrelmDataAnchor::generateElement(HTMLGenerationContext *context, int zIndex)
{
    appendPlacedHtml(context, zIndex);
}
