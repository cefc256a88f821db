#pragma once

#include "model/values/hyperlink.h"
#include "model/legacy/webcompdata.h"
#include "components/image/imagewithrollover.h"

// The older record of an image placed on a page, with its tooltip per
// language. Opening its page turns it into a current image component that
// refers to the same picture files.
class WebCompImageData : public WebCompData
{
    QUILLORA_XML_CLASS

public:
    WebCompImageData();
    ~WebCompImageData() override;

    // Member by member; null or another class changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // An image component at the same place and size with the same pictures,
    // link, box style and tooltips. Its keep-ratio reference size is the
    // picture file's own size when the open site's picture can be read.
    std::unique_ptr<XmlMapping> migrateComponent(double version) override;
    // Besides the base's walk: the pictures ("img" first), then the link.
    void applyOperation(ResourceReferenceOperation *operation) override;
    const char *languageDataClassName() const override;
    // "link", "roll_over", "freezed_ratio", "display_as_anim_gif".
    void mapData(XmlMappingContext *ctx) override;

    HyperLink link;
    ImageWithRollover roll_over;
    bool freezed_ratio = true;
    bool display_as_anim_gif = false;
};
