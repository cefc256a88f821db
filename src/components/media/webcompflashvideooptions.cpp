/*
 * Maps the video player's settings, with the bar ahead of the volume.
 */
#include "components/media/webcompflashvideooptions.h"

WebCompFlashVideoOptions::WebCompFlashVideoOptions() = default;

WebCompFlashVideoOptions::~WebCompFlashVideoOptions() = default;

// Replaces the inherited mapping without calling it: the order differs, and running both would map
// each key twice.
void WebCompFlashVideoOptions::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("file"), &file);
    mapBool(ctx, QStringLiteral("option_autoplay"), &option_autoplay);
    mapBool(ctx, QStringLiteral("option_loop"), &option_loop);
    mapObject(ctx, QStringLiteral("navbar_graphic"), &navbar_graphic);
    mapInt(ctx, QStringLiteral("default_volume"), &default_volume);
}
