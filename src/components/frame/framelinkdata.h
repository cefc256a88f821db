#pragma once

#include "core/hyperlink.h"
#include "core/xmlmapping.h"

// The address a frame shows, stored as its one element "link".
class FrameLinkData : public XmlMapping
{
public:
    FrameLinkData();
    ~FrameLinkData() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    HyperLink link;
};
