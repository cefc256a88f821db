/*
 * Maps a frame's link to XML and passes it to reference operations.
 */
#include "model/legacy/framelinkdata.h"

#include "model/site/resourcereferenceoperation.h"

FrameLinkData::FrameLinkData() = default;

FrameLinkData::~FrameLinkData() = default;

void FrameLinkData::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("link"), &link);
}

void FrameLinkData::applyOperation(ResourceReferenceOperation *operation)
{
    // A null operation is ignored; otherwise its own owner name goes along with the link.
    if (operation)
        operation->visitHyperLink(link, operation->ownerName());
}
