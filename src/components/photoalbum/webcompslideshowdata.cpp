/*
 * Converts the older slide-show record in two steps: its pictures go into a temporary
 * WebCompPhotoAlbumData, whose own migrateComponent then builds the current album.
 */
#include "components/photoalbum/webcompslideshowdata.h"

#include "components/photoalbum/webcompphotoalbumdata.h"

QUILLORA_XML_CLASS_NAME(WebCompSlideshowData);

WebCompSlideshowData::WebCompSlideshowData() = default;

WebCompSlideshowData::~WebCompSlideshowData() = default;

XmlMapping *WebCompSlideshowData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompSlideshowData *>(other)) {
        copyBase(*source);
        link = source->link;
        data = source->data;
        freezed_ratio = source->freezed_ratio;
        is_default = source->is_default;
    }
    return this;
}

std::unique_ptr<XmlMapping> WebCompSlideshowData::migrateComponent(double)
{
    WebCompPhotoAlbumData album;
    album.assign(*this);
    album.setPage(page());
    album.album_photo_mode = 1;
    // A name already in the list is not added again, so pictures a, b, a become a, b. The result
    // of addImage can be ignored because, unlike in the gallery record, no texts are matched to
    // the pictures by position here.
    for (const ImageResource &image : data.images)
        album.img_collection.addImage(image.imageName());
    return album.migrateComponent(MigrationVersion);
}

void WebCompSlideshowData::mapData(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("link"), &link);
    mapObject(ctx, QStringLiteral("data"), &data);
    mapBool(ctx, QStringLiteral("freezed_ratio"), &freezed_ratio);
    mapBool(ctx, QStringLiteral("is_default"), &is_default);
}
