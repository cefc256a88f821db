#pragma once

#include "model/legacy/webcompdata.h"
#include "model/legacy/counterdata.h"

// The older record of a visit counter. The program has no counter any
// more: the record is read so that its page opens, and converts into
// nothing, which drops it from the page.
class WebCompCounterData : public WebCompData
{
    QUILLORA_XML_CLASS

public:
    // Appearance "A".
    WebCompCounterData();
    ~WebCompCounterData() override;

    // Member by member, the page and per-language records included; null
    // or another class changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // Always null: no current class takes a counter.
    std::unique_ptr<XmlMapping> migrateComponent(double version) override;
    // "counter_data".
    void mapData(XmlMappingContext *ctx) override;

    CounterData counter_data;
};
