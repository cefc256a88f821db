#include "model/legacy/buttongraphicproperties.h"

#include <QColor>

ButtonGraphicProperties::ButtonGraphicProperties() = default;

ButtonGraphicProperties::~ButtonGraphicProperties() = default;

void ButtonGraphicProperties::xmlSerialize(XmlMappingContext *ctx)
{
    mapInt(ctx, QStringLiteral("text-margin"), &text_margin);
    mapInt(ctx, QStringLiteral("corner"), &corner);
    mapInt(ctx, QStringLiteral("button_style"), &button_style);
    mapObject(ctx, QStringLiteral("link"), &link);
    mapBool(ctx, QStringLiteral("enabled_over"), &enabled_over);
    mapBool(ctx, QStringLiteral("enabled_active"), &enabled_active);
    mapObject(ctx, QStringLiteral("state_normal"), &state_normal);
    mapObject(ctx, QStringLiteral("state_over"), &state_over);
    mapObject(ctx, QStringLiteral("state_active"), &state_active);
}

void ButtonGraphicProperties::deriveStateColors(ButtonStateProperties &state, bool aqua)
{
    const QColor background = state.bg.color.color();
    if (aqua) {
        state.border_color.setColor(background.darker(100));
        QColor glare(Qt::white);
        glare.setAlphaF(0.4);
        state.inner_border_color.setColor(glare);
        state.bg_3d_color.setColor(background.lighter(150));
    } else {
        state.border_color.setColor(background.darker(150));
        state.inner_border_color.setColor(background.lighter(120));
        state.bg_3d_color.setColor(background.darker(150));
    }
}
