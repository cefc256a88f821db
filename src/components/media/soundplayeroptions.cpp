/*
 * Holds the sound player's settings as one nested value that TrelmDataSound maps, walks and reads
 * when it writes the page.
 */
#include "components/media/soundplayeroptions.h"

#include "model/site/resourcereferenceoperation.h"

SoundPlayerOptions::SoundPlayerOptions() = default;

SoundPlayerOptions::~SoundPlayerOptions() = default;

void SoundPlayerOptions::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("file"), &file);
    mapBool(ctx, QStringLiteral("option_autoplay"), &option_autoplay);
    mapBool(ctx, QStringLiteral("option_loop"), &option_loop);
    mapInt(ctx, QStringLiteral("default_volume"), &default_volume);
    mapObject(ctx, QStringLiteral("navbar_graphic"), &navbar_graphic);
}

void SoundPlayerOptions::applyOperation(ResourceReferenceOperation *operation)
{
    // A null operation is ignored. The owner's name goes along with the link, and the other fields
    // hold no link to visit.
    if (operation)
        operation->visitHyperLink(file, operation->ownerName());
}
