/*
 * Maps the sound player's settings, with the volume ahead of the bar.
 */
#include "components/media/webcompflashsoundoptions.h"

WebCompFlashSoundOptions::WebCompFlashSoundOptions() = default;

WebCompFlashSoundOptions::~WebCompFlashSoundOptions() = default;

// The video options list these keys again instead of calling this method, so a setting added here
// has to be added there too.
void WebCompFlashSoundOptions::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("file"), &file);
    mapBool(ctx, QStringLiteral("option_autoplay"), &option_autoplay);
    mapBool(ctx, QStringLiteral("option_loop"), &option_loop);
    mapInt(ctx, QStringLiteral("default_volume"), &default_volume);
    mapObject(ctx, QStringLiteral("navbar_graphic"), &navbar_graphic);
}
