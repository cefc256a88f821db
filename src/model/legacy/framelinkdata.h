#pragma once

#include "model/values/hyperlink.h"
#include "core/serialization/xmlmapping.h"

class ResourceReferenceOperation;

// The address a frame shows, stored as its one element "link" under
// "frame_data" by the frame component and by the older frame record.
class FrameLinkData : public XmlMapping
{
public:
    FrameLinkData();
    ~FrameLinkData() override;

    void xmlSerialize(XmlMappingContext *ctx) override;
    // Lets the site's operations on pages and files reach the address.
    void applyOperation(ResourceReferenceOperation *operation);

    HyperLink link;
};
