#pragma once

#include "core/serialization/xmlmappingvector.h"
#include "model/values/hyperlink.h"
#include "model/legacy/webcompdata.h"
#include "model/legacy/flashvarentry.h"

// The older record of a Flash animation with its variables; opening its
// page turns it into a current Flash component.
class WebCompFlashData : public WebCompData
{
    QUILLORA_XML_CLASS

public:
    WebCompFlashData();
    ~WebCompFlashData() override;

    // Member by member, the page included; null or another class changes
    // nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // A Flash component at the same place and size with the same file and
    // variables in the same order; the box style is not carried.
    std::unique_ptr<XmlMapping> migrateComponent(double version) override;
    // The base's references, then the file.
    void applyOperation(ResourceReferenceOperation *operation) override;
    // "file", "flash_vars".
    void mapData(XmlMappingContext *ctx) override;

    HyperLink file;
    XmlMappingVector<FlashVarEntry> flash_vars;
};
