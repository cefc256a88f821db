#pragma once

#include "components/photoalbum/photoalbumimagetexts.h"
#include "core/serialization/xmlmappingvector.h"
#include "model/site/trelmlanguagedatageneric.h"

#include <QList>

// One language's texts of a photo album: a comment and a tooltip per
// picture, item k belonging to picture k of the album's image list. A list
// shorter than the image list leaves the last pictures without texts.
class TrelmLanguageDataPhotoAlbum : public TrelmLanguageDataGeneric
{
    QUILLORA_XML_CLASS

public:
    TrelmLanguageDataPhotoAlbum();
    ~TrelmLanguageDataPhotoAlbum() override;

    // The language and a copy of the items of another album record; any
    // other source changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // "lang", then "items".
    void xmlSerialize(XmlMappingContext *ctx) override;
    // Hands the operation to a copy of every item, numbered by position for
    // the site search; the stored items never change.
    void applyOperation(ResourceReferenceOperation *operation) override;
    // Each picture's blank comment and tooltip take the source's for the
    // picture at the same place.
    bool takeMissingTexts(const TrelmLanguageDataGeneric &source) override;

    // A copy of the items, in picture order.
    QList<PhotoAlbumImageTexts> imageTexts() const;
    void appendImageTexts(const PhotoAlbumImageTexts &texts);
    void clearImageTexts() { items.clear(); }

    XmlMappingVector<PhotoAlbumImageTexts> items;
};
