/*
 * Stores one state's look under four fixed element names. The constructor sets the two colours,
 * while both flags take their false defaults from the class.
 */
#include "components/media/textlinkstyle.h"

TextLinkStyle::TextLinkStyle()
    : color_text(QColor(Qt::black))
    , color_bg(QColor(0, 0, 0, 0))
{
}

TextLinkStyle::~TextLinkStyle() = default;

void TextLinkStyle::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("color_text"), &color_text);
    mapObject(ctx, QStringLiteral("color_bg"), &color_bg);
    mapBool(ctx, QStringLiteral("underline"), &underline);
    mapBool(ctx, QStringLiteral("enabled"), &enabled);
}
