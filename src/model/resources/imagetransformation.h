#pragma once

#include "core/serialization/xmlmapping.h"

#include <QRectF>
#include <QSize>
#include <QString>

// How the published copy of an image is made: crop, size, rotation, quality.
class ImageTransformation : public XmlMapping
{
public:
    ImageTransformation() = default;

    QRectF crop() const { return m_crop; }
    void setCrop(const QRectF &crop) { m_crop = crop; }
    QSize size() const { return m_size; }
    void setSize(const QSize &size) { m_size = size; }
    bool keepRatio() const { return m_keepRatio; }
    void setKeepRatio(bool keep) { m_keepRatio = keep; }
    bool limitMaxIsRealSize() const { return m_limitMaxIsRealSize; }
    void setLimitMaxIsRealSize(bool limit) { m_limitMaxIsRealSize = limit; }
    // When either of two transformations has one, it replaces size, keep
    // ratio and limit in their comparison.
    QString discriminant() const { return m_discriminant; }
    void setDiscriminant(const QString &discriminant) { m_discriminant = discriminant; }
    int rotation() const { return m_rotation; }
    // Modulo 360, keeping the sign.
    void setRotation(int degrees) { m_rotation = degrees % 360; }
    int quality() const { return m_quality; }
    void setQuality(int quality) { m_quality = quality; }

    // Crops compared to a hundredth of a pixel.
    using XmlMapping::operator==;
    using XmlMapping::operator!=;
    bool operator==(const ImageTransformation &other) const;
    bool operator!=(const ImageTransformation &other) const { return !(*this == other); }

    // One line for diagnostic dumps.
    QString describe() const;

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    QRectF m_crop;
    QSize m_size = QSize(-1, -1);
    bool m_keepRatio = false;
    bool m_limitMaxIsRealSize = true;
    QString m_discriminant;
    int m_rotation = 0;
    int m_quality = -1;
};
