/*
 * Reads an older counter record that converts into nothing. The base maps the shared fields and
 * then calls mapData() for the counter's own settings; copyFrom() likewise adds the one extra
 * member to copyBase().
 */
#include "model/legacy/webcompcounterdata.h"

QUILLORA_XML_CLASS_NAME(WebCompCounterData);

WebCompCounterData::WebCompCounterData()
{
    // Set before any reading, so that a stored "aspect_code" can replace it.
    counter_data.setAspectCode(QStringLiteral("A"));
}

WebCompCounterData::~WebCompCounterData() = default;

XmlMapping *WebCompCounterData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompCounterData *>(other)) {
        copyBase(*source);
        counter_data = source->counter_data;
    }
    return this;
}

std::unique_ptr<XmlMapping> WebCompCounterData::migrateComponent(double version)
{
    // Asked by name like every conversion; no class of that name exists.
    return createMigrationTarget(version, QStringLiteral("TrelmDataCounter"));
}

void WebCompCounterData::mapData(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("counter_data"), &counter_data);
}
