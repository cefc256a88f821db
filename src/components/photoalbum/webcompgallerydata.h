#pragma once

#include "components/photoalbum/imagegalleryitem.h"
#include "core/serialization/xmlmappingvector.h"
#include "model/legacy/webcompdata.h"

// The older record of an image gallery, with its picture comments per
// language. Opening its page turns it into a current album in gallery mode,
// through the older album record.
class WebCompGalleryData : public WebCompData
{
    QUILLORA_XML_CLASS

public:
    WebCompGalleryData();
    ~WebCompGalleryData() override;

    // Member by member; null or another class changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // Whatever version is given: an album of the large pictures, each name
    // once, with one text per kept picture and language.
    std::unique_ptr<XmlMapping> migrateComponent(double version) override;
    const char *languageDataClassName() const override;
    // "images".
    void mapData(XmlMappingContext *ctx) override;

    XmlMappingVector<ImageGalleryItem> images;
};
