#pragma once

#include "components/photoalbum/photoalbumimagelist.h"
#include "model/legacy/webcompdata.h"

// The older record of a photo album, with its picture texts per language.
// Opening its page turns it into a current album with the same pictures;
// the older gallery and slide-show records convert through it.
class WebCompPhotoAlbumData : public WebCompData
{
    QUILLORA_XML_CLASS

public:
    WebCompPhotoAlbumData();
    ~WebCompPhotoAlbumData() override;

    // Member by member; null or another class changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // An album at the same place and size with the same pictures, picture
    // settings and texts; the presentation mode and the comment switches
    // have no counterpart.
    std::unique_ptr<XmlMapping> migrateComponent(double version) override;
    const char *languageDataClassName() const override;
    // "img_collection" to "b_fill_img_name_to_comments".
    void mapData(XmlMappingContext *ctx) override;

    PhotoAlbumImageList img_collection;
    int album_photo_mode = 0;
    int images_max_resolution = 600;
    int custom_image_compression = -1;
    bool random_diaporama_startup = false;
    bool b_add_img_number_to_comments = false;
    bool b_fill_img_name_to_comments = false;
};
