/*
 * Maps the five lightbox settings to named XML entries, so renaming a key here cuts the setting
 * off from values already stored under it.
 */
#include "model/site/fancyboxsettings.h"

FancyBoxSettings::FancyBoxSettings() = default;

FancyBoxSettings::~FancyBoxSettings() = default;

void FancyBoxSettings::xmlSerialize(XmlMappingContext *ctx)
{
    mapInt(ctx, QStringLiteral("sizemax_images"), &sizemax_images);
    mapString(ctx, QStringLiteral("transitionIn"), &transitionIn);
    mapString(ctx, QStringLiteral("transitionOut"), &transitionOut);
    mapString(ctx, QStringLiteral("title_position"), &title_position);
    mapBool(ctx, QStringLiteral("cyclic_mode"), &cyclic_mode);
}
