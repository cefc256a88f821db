#pragma once

#include "core/serialization/xmlmapping.h"
#include "model/resources/imageresource.h"

#include <QString>

// One picture of an older image gallery: its thumbnail and large image.
// Kept only as an item of a list, so it has no class name of its own.
class ImageGalleryItem : public XmlMapping
{
public:
    ImageGalleryItem();
    ~ImageGalleryItem() override;

    const ImageResource &thumbnailImage() const { return m_thumbnailImage; }
    void setThumbnailImage(const ImageResource &image) { m_thumbnailImage = image; }
    const ImageResource &bigImage() const { return m_bigImage; }
    void setBigImage(const ImageResource &image) { m_bigImage = image; }
    bool isLongDescriptionEnabled() const { return m_enableLongDesc; }
    void setLongDescriptionEnabled(bool enabled) { m_enableLongDesc = enabled; }
    QString defaultDescription() const { return m_defaultDescription; }
    void setDefaultDescription(const QString &text) { m_defaultDescription = text; }

    // "thumbnail_image", "big_image", "enable_long_desc",
    // "default_description".
    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    ImageResource m_thumbnailImage;
    ImageResource m_bigImage;
    bool m_enableLongDesc = true;
    QString m_defaultDescription;
};
