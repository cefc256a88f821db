/*
 * Maps the five shadow settings to stored keys and passes them unchanged to a CSS helper, the text
 * or the box one.
 */
#include "core/values/dropshadowvalue.h"

#include "core/foundation/htmlcsshelpers.h"

DropShadowValue::DropShadowValue() = default;

DropShadowValue::~DropShadowValue() = default;

void DropShadowValue::xmlSerialize(XmlMappingContext *ctx)
{
    mapBool(ctx, QStringLiteral("enabled"), &mEnabled);
    mapInt(ctx, QStringLiteral("rot"), &mAngle);
    mapInt(ctx, QStringLiteral("offset"), &mOffset);
    // The key must stay spelt exactly like this to match stored values.
    mapInt(ctx, QStringLiteral("strentgh"), &mStrength);
    mapColor(ctx, QStringLiteral("color"), &mColor);
}

QString DropShadowValue::cssText(bool text) const
{
    if (text)
        return HtmlCssHelpers::textShadowCss(mEnabled, mAngle, mOffset, mStrength, mColor);
    return HtmlCssHelpers::boxShadowCss(mEnabled, mAngle, mOffset, mStrength, mColor);
}
