#include "core/theme/colorharmony.h"

#include "core/serialization/xmlmappingcontext.h"

ColorHarmony::~ColorHarmony() = default;

void ColorHarmony::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("name"), &mName);
    mapColor(ctx, QStringLiteral("main_color"), &mMainColor);
    // An empty harmony stores its invalid main colour as an empty value,
    // which must read back as no colour rather than as white.
    if (ctx->isReading()) {
        const XmlElement stored = childElement(ctx, QStringLiteral("main_color"));
        if (!stored.isNull() && stored.attribute(QStringLiteral("val")).isEmpty())
            mMainColor = QColor();
    }
    mapObject(ctx, QStringLiteral("palette"), &mPalette);
    mapInt(ctx, QStringLiteral("rule_harmony"), &mRule);
}
