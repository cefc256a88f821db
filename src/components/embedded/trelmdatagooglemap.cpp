#include "components/embedded/trelmdatagooglemap.h"

#include "model/settings/applicationsettings.h"
#include "components/embedded/trelmmodulegooglemap.h"
#include "core/foundation/htmlcsshelpers.h"
#include "core/foundation/texttemplate.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"

QUILLORA_XML_CLASS_NAME(TrelmDataGoogleMap);

namespace {

QString coordinate(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

TrelmDataGoogleMap::TrelmDataGoogleMap()
{
    geometry.size = QSize(500, 400);
}

TrelmDataGoogleMap::~TrelmDataGoogleMap() = default;

XmlMapping *TrelmDataGoogleMap::copyFrom(const XmlMapping *other)
{
    const auto *source = dynamic_cast<const TrelmDataGoogleMap *>(other);
    if (!source || source == this)
        return this;
    static_cast<TrelmDataGeneric &>(*this) = static_cast<const TrelmDataGeneric &>(*source);
    adress = source->adress;
    longitude = source->longitude;
    latitude = source->latitude;
    return this;
}

WysiwygModuleGeneric *TrelmDataGoogleMap::createModule()
{
    return new TrelmModuleGoogleMap;
}

void TrelmDataGoogleMap::mapData(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("background"), &background);
    mapString(ctx, QStringLiteral("adress"), &adress);
    mapDouble(ctx, QStringLiteral("longitude"), &longitude);
    mapDouble(ctx, QStringLiteral("latitude"), &latitude);
}

QString TrelmDataGoogleMap::mapElementId() const
{
    return QStringLiteral("zu-gmap-") + unid;
}

QString TrelmDataGoogleMap::generateHtml(HTMLElementTemplateContext *context)
{
    if (!context)
        return QString();
    // The id comes from the page file: escaped for the script string and
    // for the attribute.
    const QString id = mapElementId();
    // jQuery 3 dropped .load(handler): the load event is bound with on().
    // Without the map service (no network, or its script refused) the box
    // keeps showing the address.
    static const TextTemplate script(QStringLiteral(":/components_embedded/googlemap.js"));
    QString html = QStringLiteral("<script type=\"text/javascript\">\n");
    html += script.filled(
        {{QStringLiteral("JQUERY"), context->isInternalPreview() ? QStringLiteral("$")
                                                                 : QStringLiteral("zuJSQuery")},
         {QStringLiteral("LATITUDE"), coordinate(latitude)},
         {QStringLiteral("LONGITUDE"), coordinate(longitude)},
         {QStringLiteral("ELEMENT_ID"), HtmlCssHelpers::escapeJavaScriptString(id)}});
    html += QLatin1String("</script>\n");
    html += QLatin1String("<div id=\"") + HtmlCssHelpers::toHtmlEntities(id, false)
            + QLatin1String("\" class=\"zu-comp\" style=\"") + sizeCss(context, geometry.z)
            + backgroundCss(context) + QLatin1String("\" >") + addressHtml()
            + QLatin1String("</div>");
    return html;
}

QString TrelmDataGoogleMap::addressHtml() const
{
    QString text = adress.trimmed().toHtmlEscaped();
    text.replace(QLatin1Char('\n'), QLatin1String("<br />"));
    return QLatin1String("<div class=\"zu-map-address\">") + text + QLatin1String("</div>");
}

void TrelmDataGoogleMap::generateElement(HTMLGenerationContext *context, int zIndex)
{
    TrelmDataGeneric::generateElement(context, zIndex);
    appendPlacedHtml(context, zIndex);
}

QString TrelmDataGoogleMap::apiScriptTag()
{
    const QString address = ApplicationSettings::instance().mapServiceAddress();
    return QStringLiteral("<script type=\"text/javascript\" src=\"")
           + HtmlCssHelpers::toHtmlEntities(address + QStringLiteral("/maps/api/js?sensor=true"),
                                            false)
           + QStringLiteral("\"></script>\n");
}
