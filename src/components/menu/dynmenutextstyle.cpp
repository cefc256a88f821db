/*
 * Maps the three looks of one menu level to XML, each as an object under its own key.
 */
#include "components/menu/dynmenutextstyle.h"

DynMenuTextStyle::DynMenuTextStyle() = default;

DynMenuTextStyle::~DynMenuTextStyle() = default;

void DynMenuTextStyle::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("text_style"), &text_style);
    mapObject(ctx, QStringLiteral("over_style"), &over_style);
    mapObject(ctx, QStringLiteral("active_style"), &active_style);
}
