/*
 * Ties an image name to the transformation and format of its published copy, and tracks changes to
 * them through the base class's modification calls. The setters only mark a change, except
 * setTargetSize, which commits as well; after the others the caller commits. The stored format may
 * be a rule, which publishFormat resolves from the file name.
 */
#include "model/resources/imageresource.h"

#include "core/foundation/containedpath.h"
#include "model/site/webproject.h"

ImageResource::ImageResource()
{
    setKind(ImageKind);
}

ImageResource::ImageResource(const QString &imageName)
    : m_imageName(imageName)
{
    setKind(ImageKind);
}

QString ImageResource::resourcePath(const WebProject *project) const
{
    if (!project || m_imageName.isEmpty())
        return QString();
    return ContainedPath::join(project->projectContext().imagesFolder(), m_imageName);
}

void ImageResource::setImageName(const QString &imageName)
{
    // Marked without a comparison, so callers that must not cause a change have to compare the
    // names themselves.
    setModified(true);
    m_imageName = imageName;
    if (imageName.isEmpty())
        setPublishedId(QString());
}

void ImageResource::setTransformation(const ImageTransformation &transformation)
{
    // The comparison has to come before the assignment, which overwrites the old value it needs.
    if (transformation != m_transformation)
        setModified(true);
    m_transformation = transformation;
}

void ImageResource::setTargetSize(const QSize &size)
{
    ImageTransformation transformation = m_transformation;
    transformation.setSize(size);
    setTransformation(transformation);
    commitModification();
}

void ImageResource::setPreferredFormat(const QString &format)
{
    if (format == m_preferredFormat)
        return;
    setModified(true);
    m_preferredFormat = format;
}

QString ImageResource::publishFormat() const
{
    // Only "JPG_PNG" is resolved by extension; "ICO", for example, passes straight through.
    if (m_preferredFormat != QLatin1String("JPG_PNG"))
        return m_preferredFormat;
    const QString name = m_imageName.toLower();
    if (name.endsWith(QLatin1String("gif")))
        return QStringLiteral("PNG");
    if (name.endsWith(QLatin1String("jpg")) || name.endsWith(QLatin1String("jpeg")))
        return QStringLiteral("JPEG");
    if (name.endsWith(QLatin1String("png")))
        return QStringLiteral("PNG");
    return QString();
}

void ImageResource::xmlSerialize(XmlMappingContext *ctx)
{
    ResourceReference::xmlSerialize(ctx);
    mapString(ctx, QStringLiteral("ref"), &m_imageName);
    mapObject(ctx, QStringLiteral("transformation"), &m_transformation);
    // The key's spelling belongs to the stored format: changing it would lose the setting of
    // existing files.
    mapString(ctx, QStringLiteral("prefered_pub_format"), &m_preferredFormat);
}
