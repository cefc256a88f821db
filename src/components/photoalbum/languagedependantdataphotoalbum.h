#pragma once

#include "components/photoalbum/photoalbumtextitem.h"
#include "core/serialization/xmlmappingvector.h"
#include "core/values/languagedependantdata.h"

#include <QList>

// One language's picture texts of an older album, in picture order.
class LanguageDependantDataPhotoAlbum : public LanguageDependantData
{
    QUILLORA_XML_CLASS

public:
    LanguageDependantDataPhotoAlbum();
    ~LanguageDependantDataPhotoAlbum() override;

    void appendItem(const PhotoAlbumTextItem &item) { items.append(item); }
    void clearItems() { items.clear(); }
    QList<PhotoAlbumTextItem> itemList() const;

    // The language and the items of another album record; anything else
    // changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // "lang", then "items".
    void xmlSerialize(XmlMappingContext *ctx) override;

    bool isEmpty() const override;
    // Never the same as another variant.
    int compare(const LanguageDependantData *other) const override;
    // The texts refer to nothing.
    void applyOperation(ResourceReferenceOperation *operation) override;

    XmlMappingVector<PhotoAlbumTextItem> items;
};
