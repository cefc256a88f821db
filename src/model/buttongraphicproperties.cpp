/*
 * Ties each button setting to its stored name, so that one function serves reading and writing.
 */
#include "model/buttongraphicproperties.h"

ButtonGraphicProperties::ButtonGraphicProperties() = default;

ButtonGraphicProperties::~ButtonGraphicProperties() = default;

void ButtonGraphicProperties::xmlSerialize(XmlMappingContext *ctx)
{
    // Stored names are a format: this one has a hyphen, "enabled_over" an underscore.
    mapInt(ctx, QStringLiteral("text-margin"), &text_margin);
    mapInt(ctx, QStringLiteral("corner"), &corner);
    mapInt(ctx, QStringLiteral("button_style"), &button_style);
    mapObject(ctx, QStringLiteral("link"), &link);
    mapBool(ctx, QStringLiteral("enabled_over"), &enabled_over);
    mapBool(ctx, QStringLiteral("enabled_active"), &enabled_active);
}
