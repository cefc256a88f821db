/*
 * Stores the player's settings under fixed keys, settles the kind of video once a record has been
 * read, and hands the file link to reference operations.
 */
#include "components/media/videoplayeroptions.h"

#include "core/serialization/xmlmappingcontext.h"
#include "model/site/resourcereferenceoperation.h"

VideoPlayerOptions::VideoPlayerOptions() = default;

VideoPlayerOptions::~VideoPlayerOptions() = default;

void VideoPlayerOptions::xmlSerialize(XmlMappingContext *ctx)
{
    mapInt(ctx, QStringLiteral("type"), &type);
    mapString(ctx, QStringLiteral("online_code"), &online_code);
    mapObject(ctx, QStringLiteral("file"), &file);
    mapBool(ctx, QStringLiteral("option_autoplay"), &option_autoplay);
    mapBool(ctx, QStringLiteral("option_loop"), &option_loop);
    mapObject(ctx, QStringLiteral("navbar_graphic"), &navbar_graphic);
    mapInt(ctx, QStringLiteral("default_volume"), &default_volume);
    // Has to follow the maps above, because it tests the values just read. A record with type 0, a
    // defined file and an empty online_code ends as type 1; one that also has a code keeps its
    // stored type.
    if (ctx && ctx->isReading() && file.isDefined() && online_code.isEmpty())
        type = FlashVideo;
}

void VideoPlayerOptions::applyOperation(ResourceReferenceOperation *operation)
{
    if (operation)
        operation->visitHyperLink(file, operation->ownerName());
}
