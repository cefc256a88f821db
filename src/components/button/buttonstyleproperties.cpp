#include "components/button/buttonstyleproperties.h"

#include "core/serialization/xmlmappingcontext.h"

ButtonStyleProperties::ButtonStyleProperties() = default;

ButtonStyleProperties::~ButtonStyleProperties() = default;

void ButtonStyleProperties::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("text_style"), &text_style);
    // The plain colour form has no "no colour": written, an invalid colour
    // would read back as black. Left out, it reads back invalid.
    if (ctx->isReading() || color_bg.isValid())
        mapColor(ctx, QStringLiteral("color_bg"), &color_bg);
    mapObject(ctx, QStringLiteral("over_style"), &over_style);
    mapObject(ctx, QStringLiteral("active_style"), &active_style);
    // Full opacity is the default and is left out.
    if (ctx->isReading() || m_opacity < 100)
        mapInt(ctx, QStringLiteral("opacity"), &m_opacity);
}
