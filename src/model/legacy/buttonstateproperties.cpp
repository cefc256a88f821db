#include "model/legacy/buttonstateproperties.h"

ButtonStateProperties::ButtonStateProperties(bool personalized)
    : personalized_bg(personalized)
    , personalized_picto(personalized)
    , personalized_text(personalized)
{
}

ButtonStateProperties::~ButtonStateProperties() = default;

void ButtonStateProperties::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("bg"), &bg);
    mapObject(ctx, QStringLiteral("picto"), &picto);
    mapInt(ctx, QStringLiteral("picto_percent_size"), &picto_percent_size);
    mapObject(ctx, QStringLiteral("border_color"), &border_color);
    mapObject(ctx, QStringLiteral("inner_border_color"), &inner_border_color);
    mapObject(ctx, QStringLiteral("bg_3d_color"), &bg_3d_color);
    mapObject(ctx, QStringLiteral("font_color"), &font_color);
    mapBool(ctx, QStringLiteral("chain_colors"), &chain_colors);
    mapBool(ctx, QStringLiteral("font_shadow"), &font_shadow);
    mapBool(ctx, QStringLiteral("font_underline"), &font_underline);
    mapBool(ctx, QStringLiteral("personalized_bg"), &personalized_bg);
    mapBool(ctx, QStringLiteral("personalized_picto"), &personalized_picto);
    mapBool(ctx, QStringLiteral("personalized_text"), &personalized_text);
}
