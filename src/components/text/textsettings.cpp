/*
 * Sets the starting link colours and maps each setting to its stored key.
 */
#include "components/text/textsettings.h"

TextSettings::TextSettings()
{
    normal_link_color.setColor(QColor(Qt::blue));
    // The hover colour starts as a copy of the normal one; later changes to
    // either are independent.
    over_link_color = normal_link_color;
    // Both flags start as true in the header; the copy keeps the hover default equal to the normal
    // one if that changes.
    over_link_underlined = normal_link_underlined;
}

TextSettings::~TextSettings() = default;

void TextSettings::xmlSerialize(XmlMappingContext *ctx)
{
    // The keys are the stored format: under another name, the value in pages already saved would
    // no longer be found.
    mapInt(ctx, QStringLiteral("text_margin"), &text_margin);
    mapInt(ctx, QStringLiteral("orientation"), &orientation);
    mapBool(ctx, QStringLiteral("marquee"), &marquee);
    mapInt(ctx, QStringLiteral("marquee_speed"), &marquee_speed);
    mapBool(ctx, QStringLiteral("hide_scrollbar"), &hide_scrollbar);
    mapObject(ctx, QStringLiteral("shadow"), &shadow);
    mapObject(ctx, QStringLiteral("normal_link_color"), &normal_link_color);
    mapBool(ctx, QStringLiteral("normal_link_underlined"), &normal_link_underlined);
    mapObject(ctx, QStringLiteral("over_link_color"), &over_link_color);
    mapBool(ctx, QStringLiteral("over_link_underlined"), &over_link_underlined);
    mapInt(ctx, QStringLiteral("head_tag_style"), &head_tag_style);
}
