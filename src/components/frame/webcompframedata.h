#pragma once

#include "model/legacy/webcompdata.h"
#include "model/legacy/framelinkdata.h"

// The older record of the frame component; opening its page turns it into
// current frame data.
class WebCompFrameData : public WebCompData
{
    QUILLORA_XML_CLASS

public:
    WebCompFrameData();
    ~WebCompFrameData() override;

    // Member by member, the page and per-language records included; null
    // or another class changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // A frame at the same place and size, with the same link, without the
    // box style.
    std::unique_ptr<XmlMapping> migrateComponent(double version) override;
    // The base's references, then the frame's link.
    void applyOperation(ResourceReferenceOperation *operation) override;
    // "frame_data".
    void mapData(XmlMappingContext *ctx) override;

    FrameLinkData frame_data;
};
