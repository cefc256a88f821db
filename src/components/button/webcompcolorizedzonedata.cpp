/*
 * Holds the older colour zone, which adds no fields to its base, and builds the current zone from
 * it. Migration therefore consists of the base's helpers and one clean-up of the colours.
 */
#include "components/button/webcompcolorizedzonedata.h"

#include "components/button/trelmdatacolorzone.h"

QUILLORA_XML_CLASS_NAME(WebCompColorizedZoneData);

WebCompColorizedZoneData::WebCompColorizedZoneData() = default;

WebCompColorizedZoneData::~WebCompColorizedZoneData() = default;

XmlMapping *WebCompColorizedZoneData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompColorizedZoneData *>(other))
        copyBase(*source);
    return this;
}

std::unique_ptr<XmlMapping> WebCompColorizedZoneData::migrateComponent(double version)
{
    std::unique_ptr<XmlMapping> created =
        createMigrationTarget(version, TrelmDataColorZone::registeredName);
    auto *zone = dynamic_cast<TrelmDataColorZone *>(created.get());
    if (!zone)
        return nullptr;
    migrateGeometry(zone, DefaultKeepRatioSize);
    migrateHiddenLanguages(zone);
    migrateBackground(zone);
    // This has to follow migrateBackground(), which brings in the box style whose colours are put
    // in order here.
    zone->background.normaliseColours();
    return created;
}

void WebCompColorizedZoneData::mapData(XmlMappingContext *ctx)
{
    Q_UNUSED(ctx)
}
