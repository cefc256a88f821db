#pragma once

#include "components/photoalbum/photoalbumimagerecord.h"
#include "core/serialization/xmlmappingvector.h"

#include <QList>
#include <QString>
#include <QStringList>

class HTMLGenerationContext;

// The pictures of a photo album in gallery order, stored as "images". A
// picture's file name is its identity: names differing in letter case are
// different pictures.
class PhotoAlbumImageList : public XmlMapping
{
public:
    PhotoAlbumImageList();
    ~PhotoAlbumImageList() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    int count() const { return m_images.count(); }
    void clear() { m_images.clear(); }
    // Appends a copy, whatever its name.
    void append(const PhotoAlbumImageRecord &record) { m_images.append(record); }
    // Appends a new record of that picture; false, and nothing changed,
    // when the picture is listed already.
    bool addImage(const QString &name);
    bool contains(const QString &name) const;
    QStringList imageNames() const;
    QList<PhotoAlbumImageRecord> images() const;
    // The record at index, which must be valid.
    PhotoAlbumImageRecord &at(int index) { return m_images[index]; }
    const PhotoAlbumImageRecord &at(int index) const { return m_images.at(index); }

    // Numbers every record by its position and hands it the operation.
    void applyToImages(const QString &folder, ResourceReferenceOperation *operation,
                       const TrelmDataPhotoAlbum *album);
    // Offers every record's large image, thumbnail and slide-show image to
    // the context's run, which builds those that changed, and the 2x copy
    // of each thumbnail whose source holds it (see ImageDensityVariants).
    void queueImages(HTMLGenerationContext *context);

private:
    XmlMappingVector<PhotoAlbumImageRecord> m_images;
};
