#pragma once

#include "model/legacy/webcompdata.h"

// The older record of the colour zone, a box drawn with its box style
// alone; opening its page turns it into a current colour zone.
class WebCompColorizedZoneData : public WebCompData
{
    QUILLORA_XML_CLASS

public:
    WebCompColorizedZoneData();
    ~WebCompColorizedZoneData() override;

    // Member by member, the page included; null or another class changes
    // nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // A zone at the same place with the same box style, whose colours that
    // do not resolve become transparent black; no link.
    std::unique_ptr<XmlMapping> migrateComponent(double version) override;
    // Nothing of its own: the base elements are the whole record.
    void mapData(XmlMappingContext *ctx) override;
};
