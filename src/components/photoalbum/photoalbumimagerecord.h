#pragma once

#include "components/photoalbum/photoalbumimagetexts.h"
#include "core/serialization/xmlmapping.h"
#include "model/values/hyperlink.h"
#include "model/resources/imagepublicationrecord.h"

#include <QMap>
#include <QRectF>
#include <QString>

class ResourceReferenceOperation;
class TrelmDataPhotoAlbum;

// One picture of a photo album: the name of its file in the site's images
// folder (its identity in the album), the three images published from it
// (large, thumbnail, slide show), the link it opens, and, while the album
// is edited, its texts per language. A value: the images list and the
// properties dialog work on copies.
class PhotoAlbumImageRecord : public XmlMapping
{
public:
    PhotoAlbumImageRecord();
    ~PhotoAlbumImageRecord() override;

    // "img_name", "big_img", "th_img", "sl_img", "has_custom_tooltip",
    // "img_link". Reading also takes the thumbnail element of older files.
    void xmlSerialize(XmlMappingContext *ctx) override;

    QString imageName() const { return img_name; }
    // The published images follow at the next publication set-up.
    void setImageName(const QString &name) { img_name = name; }

    // The texts held for the language (the empty code stands for "#");
    // empty texts when none are held.
    PhotoAlbumImageTexts texts(const QString &language) const;
    void setTexts(const QString &language, const PhotoAlbumImageTexts &texts);

    int thumbnailRotation() const;
    // In percent of the turned picture; no area for no crop.
    QRectF thumbnailCrop() const;
    void setThumbnailCrop(const QRectF &crop);
    // Turns the three published images together by angle degrees, a
    // positive angle clockwise; the thumbnail's crop is dropped and chosen
    // again at the next set-up.
    void rotate(int angle);

    // Sets up the three published images in folder for the album's gallery
    // type and settings: which of them are published, their names, crops,
    // sizes and quality. A changed source or transformation gets a new
    // modification id; a new name alone does not.
    void preparePublication(const QString &folder, const TrelmDataPhotoAlbum *album);
    // The picture's part of an operation pass over the album.
    void applyOperation(const QString &folder, ResourceReferenceOperation *operation,
                        const TrelmDataPhotoAlbum *album);

    // The centred square of the picture, in whole percent of its width and
    // height once turned by rotation degrees; the whole picture when the
    // file cannot be measured.
    static QRectF defaultCrop(const QString &path, int rotation);

    ImagePublicationRecord big_img;
    ImagePublicationRecord th_img;
    ImagePublicationRecord sl_img;
    QString img_name;
    HyperLink img_link;
    bool has_custom_tooltip = false;
    // Not stored: the record's index in its list, set at every operation
    // pass over the album.
    int position = 0;

private:
    QMap<QString, PhotoAlbumImageTexts> m_texts;
};
