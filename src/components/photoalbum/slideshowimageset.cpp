/*
 * Holds the ordered images of a slideshow and its time setting, offers lookups by index and by
 * name, and applies size changes and site operations to the whole list.
 */
#include "components/photoalbum/slideshowimageset.h"

#include "model/resources/imagetransformation.h"
#include "model/site/resourcereferenceoperation.h"

SlideshowImageSet::SlideshowImageSet() = default;

SlideshowImageSet::~SlideshowImageSet() = default;

// Zero and negative times become 1.
void SlideshowImageSet::setSlideshowTime(int time)
{
    m_slideshowTime = qMax(1, time);
}

// An index out of range gives a null string, so callers need no check of their own.
QString SlideshowImageSet::imageName(int index) const
{
    return index >= 0 && index < images.size() ? images.at(index).imageName() : QString();
}

QStringList SlideshowImageSet::imageNames() const
{
    QStringList names;
    for (const ImageResource &image : images)
        names << image.imageName();
    return names;
}

// The comparison is case-sensitive and the first match wins when a name occurs twice; -1 means not
// found.
int SlideshowImageSet::indexOfImage(const QString &name) const
{
    for (int i = 0; i < images.size(); ++i) {
        if (images.at(i).imageName() == name)
            return i;
    }
    return -1;
}

void SlideshowImageSet::setImagesSize(const QSize &size, bool keepRatio)
{
    for (ImageResource &image : images) {
        image.setTargetSize(size);
        // Changed on a copy and set back, which leaves the transformation's other settings, such
        // as its rotation, as they were.
        ImageTransformation transformation = image.transformation();
        transformation.setKeepRatio(keepRatio);
        transformation.setLimitMaxIsRealSize(false);
        image.setTransformation(transformation);
    }
}

void SlideshowImageSet::applyOperation(ResourceReferenceOperation *operation)
{
    if (!operation)
        return;
    // Visited by reference, so that the operation works on the stored images and not on copies.
    for (ImageResource &image : images)
        operation->visitImage(image, operation->ownerName());
}

void SlideshowImageSet::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("images"), &images);
    mapInt(ctx, QStringLiteral("slideshow_time"), &m_slideshowTime);
}
