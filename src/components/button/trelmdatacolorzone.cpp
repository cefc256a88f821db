/*
 * Draws a rectangular area with a background as one positioned span, wrapped in an anchor when its
 * link is defined. generateHtml builds this from the geometry, the background and the link, and
 * changes none of them. generateElement lets the base do its part before the markup is placed. For
 * a market link, libraryGroups names the script group and generateHtml sets the matching classes,
 * so both must ask the link in the same way.
 */
#include "components/button/trelmdatacolorzone.h"

#include "components/button/trelmmodulecolorzone.h"
#include "components/marketplace/marketplacefamily.h"
#include "core/values/gradientdata.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/site/platformscripts.h"
#include "model/site/resourcereferenceoperation.h"

QUILLORA_XML_CLASS_NAME(TrelmDataColorZone);

TrelmDataColorZone::TrelmDataColorZone() = default;

TrelmDataColorZone::~TrelmDataColorZone() = default;

XmlMapping *TrelmDataColorZone::copyFrom(const XmlMapping *other)
{
    const auto *source = dynamic_cast<const TrelmDataColorZone *>(other);
    if (!source || source == this)
        return this;
    static_cast<TrelmDataGeneric &>(*this) = static_cast<const TrelmDataGeneric &>(*source);
    link = source->link;
    return this;
}

// Maps the background itself instead of calling the base, so a field added to the base's mapping
// does not arrive here by itself.
void TrelmDataColorZone::mapData(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("background"), &background);
    mapObject(ctx, QStringLiteral("link"), &link);
}

WysiwygModuleGeneric *TrelmDataColorZone::createModule()
{
    return new TrelmModuleColorZone;
}

void TrelmDataColorZone::applyOperation(ResourceReferenceOperation *operation)
{
    TrelmDataGeneric::applyOperation(operation);
    operation->visitHyperLink(link, operation->ownerName());
}

bool TrelmDataColorZone::hasBackground() const
{
    return true;
}

QStringList TrelmDataColorZone::libraryGroups() const
{
    if (link.isMarketCardLink())
        return {MarketPlaceFamily::MarketGroup.toString()};
    if (link.isBlogLink())
        return {PlatformScripts::Blog.toString()};
    return QStringList();
}

QString TrelmDataColorZone::generateHtml(HTMLElementTemplateContext *context)
{
    if (!context)
        return QString();
    const int border = background.border_size;
    // By default CSS widths leave out the border, so it is taken off on both sides: a 200 px zone
    // with a 3 px border gets 194, and 194 + 3 + 3 fills the 200 again.
    const int width = geometry.size.width() - 2 * border;
    const int height = geometry.size.height() - 2 * border;
    // Kept in one flag because it decides both the opening and the closing anchor tag, which must
    // agree.
    const bool linked = link.isDefined();
    QString html;
    if (linked) {
        html += QLatin1String("<a ") + link.hrefAttribute(context)
                + QLatin1String(" style=\"cursor:pointer;\" ");
        if (link.isMarketCardLink())
            html += QLatin1String("class=\"zu-market-link zu-js-action \"");
        html += QLatin1Char('>');
    }
    html += QLatin1String("<span style=\"") + positionCss(context, geometry.z)
            + QLatin1String("width:") + QString::number(width) + QLatin1String("px;height:")
            + QString::number(height) + QLatin1String("px;") + backgroundCss(context)
            + QLatin1String("\" class=\"")
            + background.gradient.scriptParameter(geometry.size, border,
                                                  background.border_color.color())
            + QLatin1String("zu-comp \"></span>");
    if (linked)
        html += QLatin1String("</a>");
    return html;
}

void TrelmDataColorZone::generateElement(HTMLGenerationContext *context, int zIndex)
{
    if (!context)
        return;
    TrelmDataGeneric::generateElement(context, zIndex);
    appendPlacedHtml(context, zIndex);
}
