#pragma once

#include "core/values/hyperlink.h"
#include "core/serialization/xmlmapping.h"

// The address a frame shows, stored as its one element "link".
class FrameLinkData : public XmlMapping
{
public:
    FrameLinkData();
    ~FrameLinkData() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    HyperLink link;
};
