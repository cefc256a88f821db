#pragma once

#include <QRectF>
#include <QSizeF>

#include "core/serialization/xmlmapping.h"

#include <QMetaType>
#include <QPoint>
#include <QSize>

// Where a page component lies, how large it is, how far it is turned, how it
// stacks and which layer holds it. An ordinary copyable value, also passed
// through signals.
class WysiwygComponentGeometricData : public XmlMapping
{
public:
    // The bounding box of a size x size box turned by angle degrees about
    // its centre, placed so that the turned box starts at its origin's turn.
    static QRectF rotatedBoundingBox(const QSizeF &size, int angle);

    WysiwygComponentGeometricData() = default;
    WysiwygComponentGeometricData(const WysiwygComponentGeometricData &) = default;
    WysiwygComponentGeometricData &operator=(const WysiwygComponentGeometricData &) = default;
    ~WysiwygComponentGeometricData() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    // Turns the component to an absolute angle in degrees, keeping the
    // centre of its bounding box where it is.
    void setRotation(int angle);

    // Field by field; the comparison of the stored forms stays available
    // through the base.
    bool operator==(const WysiwygComponentGeometricData &other) const;
    bool operator!=(const WysiwygComponentGeometricData &other) const;
    using XmlMapping::operator==;
    using XmlMapping::operator!=;

    // While kp_ratio is set, resizing keeps the proportions of size_kp_ratio.
    QSize size_kp_ratio{100, 100};
    bool kp_ratio = false;
    // Top-left corner of the bounding box after rotation.
    QPoint pos{0, 0};
    // Size before rotation.
    QSize size;
    // Degrees, clockwise on screen.
    int rot = 0;
    int z = 0;
    // Layer of the layers panel holding the component; -1 for none.
    int layer = -1;
};

Q_DECLARE_METATYPE(WysiwygComponentGeometricData)
