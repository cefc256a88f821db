/*
 * Ties the harmony's name, main colour, palette and rule to their XML names through the mapping
 * context.
 */
#include "app/colorharmony.h"

ColorHarmony::~ColorHarmony() = default;

void ColorHarmony::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("name"), &mName);
    mapColor(ctx, QStringLiteral("main_color"), &mMainColor);
    mapObject(ctx, QStringLiteral("palette"), &mPalette);
    mapInt(ctx, QStringLiteral("rule_harmony"), &mRule);
}
