/*
 * Keeps a main picture and its roll-over picture together and passes both to reference operations
 * and storage. The order of calls matters: setImage() and setRolloverImage() replace the whole
 * resource, so setSize() belongs after them, and the main picture's transformation must be final
 * before the roll-over picture is set.
 */
#include "components/image/imagewithrollover.h"

#include "model/site/resourcereferenceoperation.h"

ImageWithRollover::ImageWithRollover() = default;

ImageWithRollover::~ImageWithRollover() = default;

void ImageWithRollover::setImage(const QString &imageName)
{
    m_image = ImageResource(imageName);
}

void ImageWithRollover::setRolloverImage(const QString &imageName)
{
    m_rolloverImage = ImageResource(imageName);
    // Copied once: a crop made on the main image later does not reach the roll-over image until
    // this runs again.
    m_rolloverImage.setTransformation(m_image.transformation());
}

void ImageWithRollover::setPreferredFormat(int which, const QString &format)
{
    if (which == 0)
        m_image.setPreferredFormat(format);
    else if (which == 1)
        m_rolloverImage.setPreferredFormat(format);
}

void ImageWithRollover::setSize(const QSize &size)
{
    m_image.setTargetSize(size);
    m_rolloverImage.setTargetSize(size);
}

bool ImageWithRollover::hasSameImage(const ImageWithRollover &other) const
{
    return m_image.imageName() == other.m_image.imageName();
}

void ImageWithRollover::collectImageReferences(ResourceReferenceOperation &operation)
{
    if (m_image.hasImage())
        operation.visitImage(m_image, operation.ownerName());
    if (m_rolloverImage.hasImage())
        operation.visitImage(m_rolloverImage, operation.ownerName());
}

void ImageWithRollover::xmlSerialize(XmlMappingContext *ctx)
{
    // These keys are the stored names, so renaming one loses its value in existing records.
    mapObject(ctx, QStringLiteral("img"), m_image);
    mapObject(ctx, QStringLiteral("img_over"), m_rolloverImage);
    mapInt(ctx, QStringLiteral("opacity"), &m_opacity);
}
