/*
 * Ties each shadow field to its XML name; a renamed key no longer matches data stored under the
 * old one.
 */
#include "widgets/dropshadowvalue.h"

void DropShadowValue::xmlSerialize(XmlMappingContext *ctx)
{
    mapBool(ctx, QStringLiteral("enabled"), &enabled);
    mapInt(ctx, QStringLiteral("rot"), &rot);
    mapInt(ctx, QStringLiteral("offset"), &offset);
    mapInt(ctx, QStringLiteral("strentgh"), &strength);
    mapObject(ctx, QStringLiteral("color"), &color);
}
