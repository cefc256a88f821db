/*
 * Stores the reference as one string that doubles as the record's name; setting an equal value, or
 * clearing an empty one, commits nothing.
 */
#include "widgets/imagepublicationrecord.h"

ImagePublicationRecord::ImagePublicationRecord()
{
    setKind(ImagePublicationKind);
}

void ImagePublicationRecord::setReference(const QString &reference)
{
    if (reference == m_reference)
        return;
    m_reference = reference;
    setModified(true);
    commitModification();
}

void ImagePublicationRecord::xmlSerialize(XmlMappingContext *ctx)
{
    ResourceReference::xmlSerialize(ctx);
    mapString(ctx, QStringLiteral("ref"), &m_reference);
}
