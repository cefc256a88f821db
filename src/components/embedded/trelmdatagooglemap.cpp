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
    // The id comes from the page file: escaped for the attribute. The
    // page's head draws the map into the box once the map service has come
    // (headScripts()); without it (no network, or its script refused) the
    // box keeps showing the address.
    const QString id = mapElementId();
    return QLatin1String("<div id=\"") + HtmlCssHelpers::toHtmlEntities(id, false)
           + QLatin1String("\" class=\"zu-comp\" data-zu-map=\"") + coordinate(latitude)
           + QLatin1Char(',') + coordinate(longitude) + QLatin1String("\" style=\"")
           + sizeCss(context, geometry.z) + backgroundCss(context) + QLatin1String("\" >")
           + addressHtml() + QLatin1String("</div>");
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

QString TrelmDataGoogleMap::headScripts()
{
    // The service calls the drawing back once it has all it needs. It is
    // asked for with the runtime, once the page has shown (a page step),
    // and holds up neither the page's showing nor its scripts.
    static const TextTemplate drawing(QStringLiteral(":/components_embedded/googlemap.js"));
    const QString address = ApplicationSettings::instance().mapServiceAddress()
                            + QStringLiteral("/maps/api/js?sensor=true&callback=ZU_drawMaps");
    return QStringLiteral("<script type=\"text/javascript\">\n")
           + drawing.filled({{QStringLiteral("SERVICE"),
                              HtmlCssHelpers::escapeJavaScriptString(address).replace(
                                  QLatin1Char('&'), QLatin1String("\\u0026"))}})
           + QStringLiteral("</script>\n");
}
