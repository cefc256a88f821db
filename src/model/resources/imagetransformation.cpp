/*
 * Compares, prints and stores the settings by which an image's copy is made. Equality tolerates
 * tiny crop differences and lets a discriminant stand in for the size fields. Writing leaves out
 * several values that equal their defaults, while reading asks for every key.
 */
#include "model/resources/imagetransformation.h"

#include "core/serialization/xmlmappingcontext.h"

namespace {

// Null only when both sides are 0; a crop of width 0 and height 5 counts as set.
bool isNullCrop(const QRectF &crop)
{
    return crop.width() == 0 && crop.height() == 0;
}

// Crops read from files may hold any number: they are compared within the
// range an int can count in hundredths.
int hundredths(qreal value)
{
    // The bounds lie inside the int range, so rounding cannot overflow: 12.341 and 12.344 both
    // give 1234, and 3e7 is held at 2000000000.
    return qRound(qBound(-2e9, value * 100, 2e9));
}

} // namespace

bool ImageTransformation::operator==(const ImageTransformation &other) const
{
    // Needed besides the rounded test: a crop 0.001 wide and high rounds to 0 but is not the same
    // as no crop.
    if (isNullCrop(m_crop) != isNullCrop(other.m_crop))
        return false;
    if (hundredths(m_crop.x()) != hundredths(other.m_crop.x())
        || hundredths(m_crop.y()) != hundredths(other.m_crop.y())
        || hundredths(m_crop.width()) != hundredths(other.m_crop.width())
        || hundredths(m_crop.height()) != hundredths(other.m_crop.height()))
        return false;
    if (m_rotation != other.m_rotation || m_quality != other.m_quality)
        return false;
    // One discriminant is enough to decide: "a" against an empty one is unequal even when the
    // sizes agree.
    if (!m_discriminant.isEmpty() || !other.m_discriminant.isEmpty())
        return m_discriminant == other.m_discriminant;
    return m_size == other.m_size && m_keepRatio == other.m_keepRatio
        && m_limitMaxIsRealSize == other.m_limitMaxIsRealSize;
}

QString ImageTransformation::describe() const
{
    // Crop and quality do not appear in the text, so equal texts do not prove equal
    // transformations.
    QString text = QStringLiteral("(%1x%2) ").arg(m_size.width()).arg(m_size.height());
    if (m_keepRatio)
        text += QStringLiteral("keepRatio ");
    if (!m_limitMaxIsRealSize)
        text += QStringLiteral("noLimiteIsMaxSize ");
    if (!m_discriminant.isEmpty())
        text += m_discriminant + QLatin1Char(' ');
    if (m_rotation != 0)
        text += QStringLiteral("rot=%1 ").arg(m_rotation);
    return text;
}

void ImageTransformation::xmlSerialize(XmlMappingContext *ctx)
{
    const bool reading = ctx->isReading();
    if (reading || !m_discriminant.isEmpty())
        mapString(ctx, QStringLiteral("discriminant"), &m_discriminant);
    if (reading || (m_crop.width() > 0 && m_crop.height() > 0))
        mapRectF(ctx, QStringLiteral("crop"), &m_crop);
    mapSize(ctx, QStringLiteral("size"), &m_size);
    mapBool(ctx, QStringLiteral("keep_ratio"), &m_keepRatio);
    mapBool(ctx, QStringLiteral("limit_max_is_real_size"), &m_limitMaxIsRealSize);
    if (reading || m_rotation != 0)
        mapInt(ctx, QStringLiteral("rotation"), &m_rotation);
    if (reading || m_quality != -1)
        mapInt(ctx, QStringLiteral("quality"), &m_quality);
}
