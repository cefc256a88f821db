/*
 * Stores one language's picture texts in a list that grows on demand, copies it between records
 * and maps it to XML after the base class's fields.
 */
#include "components/photoalbum/imagegallerylanguagedependantdata.h"

QUILLORA_XML_CLASS_NAME(ImageGalleryLanguageDependantData);

ImageGalleryLanguageDependantData::ImageGalleryLanguageDependantData() = default;

ImageGalleryLanguageDependantData::~ImageGalleryLanguageDependantData() = default;

ImageGalleryComment &ImageGalleryLanguageDependantData::itemAt(int index)
{
    Q_ASSERT(index >= 0);
    // Asking for index 3 of a list holding one item grows it to four; a reference obtained earlier
    // should not be used after such growth.
    if (items.size() <= index)
        items.resize(index + 1);
    return items[index];
}

XmlMapping *ImageGalleryLanguageDependantData::copyFrom(const XmlMapping *other)
{
    const auto *gallery = dynamic_cast<const ImageGalleryLanguageDependantData *>(other);
    // The cast gives null for null or another type; copying onto itself is skipped too.
    if (gallery && gallery != this) {
        setLanguage(gallery->language());
        items = gallery->items;
    }
    return this;
}

void ImageGalleryLanguageDependantData::xmlSerialize(XmlMappingContext *ctx)
{
    LanguageDependantData::xmlSerialize(ctx);
    mapObject(ctx, QStringLiteral("items"), &items);
}

bool ImageGalleryLanguageDependantData::isEmpty() const
{
    return false;
}

int ImageGalleryLanguageDependantData::compare(const LanguageDependantData *other) const
{
    Q_UNUSED(other)
    return -1;
}

void ImageGalleryLanguageDependantData::applyOperation(ResourceReferenceOperation *operation)
{
    Q_UNUSED(operation)
}
