#pragma once

#include "model/legacy/webcompdata.h"

#include <QString>

// The older record of a named anchor on a page; opening its page turns it
// into a current anchor of the same name.
class WebCompAnchorData : public WebCompData
{
    QUILLORA_XML_CLASS

public:
    WebCompAnchorData();
    ~WebCompAnchorData() override;

    // Member by member, the page included; null or another class changes
    // nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // An anchor at the same place and size with the same name (an empty one
    // included); the box style is not carried.
    std::unique_ptr<XmlMapping> migrateComponent(double version) override;
    // "anchor_name".
    void mapData(XmlMappingContext *ctx) override;

    QString anchor_name;
};
