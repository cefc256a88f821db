/*
 * Maps a gallery picture to XML: its two images as nested objects, then the long-description
 * switch and the default description, through pointers to its fields.
 */
#include "components/photoalbum/imagegalleryitem.h"

ImageGalleryItem::ImageGalleryItem() = default;

ImageGalleryItem::~ImageGalleryItem() = default;

void ImageGalleryItem::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("thumbnail_image"), &m_thumbnailImage);
    mapObject(ctx, QStringLiteral("big_image"), &m_bigImage);
    mapBool(ctx, QStringLiteral("enable_long_desc"), &m_enableLongDesc);
    mapString(ctx, QStringLiteral("default_description"), &m_defaultDescription);
}
