/*
 * Maps both flags by address under their stored names, starting from false.
 */
#include "components/text/texteffectsetting.h"

TextEffectSetting::TextEffectSetting() = default;

TextEffectSetting::~TextEffectSetting() = default;

void TextEffectSetting::xmlSerialize(XmlMappingContext *ctx)
{
    mapBool(ctx, QStringLiteral("blinking"), &blinking);
    mapBool(ctx, QStringLiteral("marqueed"), &marqueed);
}
