#include "components/frame/framelinkdata.h"

FrameLinkData::FrameLinkData() = default;

FrameLinkData::~FrameLinkData() = default;

void FrameLinkData::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("link"), &link);
}
