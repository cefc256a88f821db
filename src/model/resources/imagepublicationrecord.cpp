/*
 * Keeps one source image with the settings, format and file name of its published copy, and
 * answers where either can be found. Setters that affect the copy compare first and call
 * setModified only on a difference. setReference and setTargetSize also commit, while after
 * setTransformation and setPublishFormat the caller has to. The modification id that results ends
 * up in the published address.
 */
#include "model/resources/imagepublicationrecord.h"

#include "core/foundation/containedpath.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/site/webproject.h"

ImagePublicationRecord::ImagePublicationRecord()
{
    setKind(ImagePublicationKind);
}

ImagePublicationRecord::ImagePublicationRecord(const QString &reference)
    : ImagePublicationRecord()
{
    // Assigned directly, so that building a record does not mark it changed as setReference would.
    m_reference = reference;
}

ImagePublicationRecord::~ImagePublicationRecord() = default;

QString ImagePublicationRecord::publishedUrl(const HTMLElementTemplateContext *context) const
{
    if (m_reference.isEmpty())
        return QString();
    if (!context)
        return m_reference;
    if (context->isInternalPreview())
        return resourcePathFor(context);
    // The id in the query changes the address when the record changes, so a browser does not go on
    // showing its cached older copy.
    return encodeUrlPath(m_publishedImage) + QStringLiteral("?v=") + modificationId();
}

QString ImagePublicationRecord::resourcePath(const WebProject *project) const
{
    if (!project || m_reference.isEmpty())
        return QString();
    return ContainedPath::join(project->projectContext().imagesFolder(), m_reference);
}

void ImagePublicationRecord::setReference(const QString &reference)
{
    // An equal name keeps the current id; clear() on a record without a reference therefore does
    // nothing.
    if (reference == m_reference)
        return;
    setModified(true);
    m_reference = reference;
    commitModification();
}

void ImagePublicationRecord::setTransformation(const ImageCropSettings &transformation)
{
    if (m_transformation != transformation)
        setModified(true);
    m_transformation = transformation;
}

void ImagePublicationRecord::setTargetSize(const QSize &size)
{
    // Edits a copy, because setTransformation can detect the change only while the member still
    // holds the old settings.
    ImageCropSettings changed = m_transformation;
    changed.setSize(size);
    setTransformation(changed);
    commitModification();
}

QString ImagePublicationRecord::publishFormat() const
{
    // Any other stored value, the empty one included, is returned as it is. "JPG_PNG" goes by the
    // lower-cased name: "Scan.JPG" gives "JPEG", "logo.gif" gives "PNG" and "a.webp" an empty
    // text.
    if (m_publishFormat != QLatin1String("JPG_PNG"))
        return m_publishFormat;
    const QString name = m_reference.toLower();
    if (name.endsWith(QLatin1String("gif")))
        return QStringLiteral("PNG");
    if (name.endsWith(QLatin1String("jpg")) || name.endsWith(QLatin1String("jpeg")))
        return QStringLiteral("JPEG");
    if (name.endsWith(QLatin1String("png")))
        return QStringLiteral("PNG");
    return QString();
}

void ImagePublicationRecord::setPublishFormat(const QString &format)
{
    if (format == m_publishFormat)
        return;
    setModified(true);
    m_publishFormat = format;
}

bool ImagePublicationRecord::refersToSameImage(const ImagePublicationRecord &other) const
{
    // Settings, format and published name are left out, so two differently cropped copies of one
    // source still match.
    return kind() == other.kind() && m_reference == other.m_reference;
}

void ImagePublicationRecord::xmlSerialize(XmlMappingContext *ctx)
{
    ResourceReference::xmlSerialize(ctx);
    mapString(ctx, QStringLiteral("ref"), &m_reference);
    mapObject(ctx, QStringLiteral("tr"), &m_transformation);
    mapString(ctx, QStringLiteral("pub_format"), &m_publishFormat);
    mapString(ctx, QStringLiteral("pub_img"), &m_publishedImage);
}
