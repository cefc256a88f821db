#pragma once

#include "components/photoalbum/slideshowimageset.h"
#include "model/values/hyperlink.h"
#include "model/legacy/webcompdata.h"

// The older record of a slide show. Opening its page turns it into a
// current album of the same pictures, through the older album record.
class WebCompSlideshowData : public WebCompData
{
    QUILLORA_XML_CLASS

public:
    WebCompSlideshowData();
    ~WebCompSlideshowData() override;

    // Member by member; null or another class changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // Whatever version is given: an album of the pictures, each name once,
    // in the order they first appear. Link, time and switches have no
    // counterpart.
    std::unique_ptr<XmlMapping> migrateComponent(double version) override;
    // "link", "data", "freezed_ratio", "is_default".
    void mapData(XmlMappingContext *ctx) override;

    HyperLink link;
    SlideshowImageSet data;
    bool freezed_ratio = true;
    bool is_default = true;
};
