/*
 * Holds a picture's two texts for one language, joins them, and maps them to XML.
 */
#include "components/photoalbum/imagegallerycomment.h"

ImageGalleryComment::ImageGalleryComment() = default;

ImageGalleryComment::~ImageGalleryComment() = default;

void ImageGalleryComment::setDescription(const QString &text)
{
    m_description = text;
    // Cleared even when the text is empty; setComment() leaves the flag alone.
    m_firstInit = false;
}

QString ImageGalleryComment::joinedText() const
{
    if (!m_description.isEmpty() && !m_comment.isEmpty())
        return m_description + QLatin1Char('\n') + m_comment;
    // At least one text is empty here, so no stray line feed appears.
    return m_description + m_comment;
}

void ImageGalleryComment::xmlSerialize(XmlMappingContext *ctx)
{
    mapBool(ctx, QStringLiteral("first_init"), &m_firstInit);
    mapString(ctx, QStringLiteral("comment"), &m_comment);
    mapString(ctx, QStringLiteral("description"), &m_description);
}
