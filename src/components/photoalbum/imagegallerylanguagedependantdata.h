#pragma once

#include "components/photoalbum/imagegallerycomment.h"
#include "core/serialization/xmlmappingvector.h"
#include "core/values/languagedependantdata.h"

// One language's picture texts of an older image gallery, in picture order.
class ImageGalleryLanguageDependantData : public LanguageDependantData
{
    QUILLORA_XML_CLASS

public:
    ImageGalleryLanguageDependantData();
    ~ImageGalleryLanguageDependantData() override;

    // The item at index (not negative), the list first grown with default
    // items when it is shorter.
    ImageGalleryComment &itemAt(int index);
    void appendItem(const ImageGalleryComment &item) { items.append(item); }

    // The language and the items of another gallery record; anything else
    // changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // "lang", then "items".
    void xmlSerialize(XmlMappingContext *ctx) override;

    // Never empty, never the same as another variant.
    bool isEmpty() const override;
    int compare(const LanguageDependantData *other) const override;
    // The texts refer to nothing.
    void applyOperation(ResourceReferenceOperation *operation) override;

    XmlMappingVector<ImageGalleryComment> items;
};
