/*
 * Stores a component's geometry through one member list used for both reading and writing, and
 * turns the component by shifting pos as its bounding box changes extent, since size stays
 * unrotated while pos belongs to the turned box.
 */
#include "core/serialization/wysiwygcomponentgeometricdata.h"

#include <QPolygonF>
#include <QTransform>


#include <QRectF>
#include <QSizeF>

WysiwygComponentGeometricData::~WysiwygComponentGeometricData() = default;

void WysiwygComponentGeometricData::xmlSerialize(XmlMappingContext *ctx)
{
    mapPoint(ctx, QStringLiteral("pos"), &pos);
    mapSize(ctx, QStringLiteral("size"), &size);
    mapInt(ctx, QStringLiteral("rot"), &rot);
    mapInt(ctx, QStringLiteral("z"), &z);
    mapBool(ctx, QStringLiteral("kp_ratio"), &kp_ratio);
    mapSize(ctx, QStringLiteral("size_kp_ratio"), &size_kp_ratio);
    mapInt(ctx, QStringLiteral("layer"), &layer);
}

QRectF WysiwygComponentGeometricData::rotatedBoundingBox(const QSizeF &size, int angle)
{
    QTransform rotation;
    rotation.rotate(angle);
    // The turn is about the origin, so the box may start at negative coordinates; setRotation uses
    // only its width and height.
    return rotation.map(QPolygonF(QRectF(QPointF(0, 0), size))).boundingRect();
}

void WysiwygComponentGeometricData::setRotation(int angle)
{
    // Any whole number of turns, negative ones included, comes to 0..359.
    const int newAngle = ((angle % 360) + 360) % 360;
    const QSizeF unrotated(size.width(), size.height());
    // Both boxes are measured before rot is overwritten, as the old one needs the old angle.
    const QRectF oldBox = rotatedBoundingBox(unrotated, rot);
    const QRectF newBox = rotatedBoundingBox(unrotated, newAngle);
    // Half of the change in extent keeps the centre. A 100 x 50 component at 0,0 turned from 0 to
    // 90 degrees gets a 50 x 100 box: dw is 50, dh is -50, pos becomes 25,-25 and the centre stays
    // at 50,25.
    const double dw = oldBox.width() - newBox.width();
    const double dh = oldBox.height() - newBox.height();
    pos = QPoint(qRound(pos.x() + dw * 0.5), qRound(pos.y() + dh * 0.5));
    rot = newAngle;
}

bool WysiwygComponentGeometricData::operator==(const WysiwygComponentGeometricData &other) const
{
    return kp_ratio == other.kp_ratio && pos == other.pos && size == other.size
        && rot == other.rot && z == other.z && size_kp_ratio == other.size_kp_ratio
        && layer == other.layer;
}

bool WysiwygComponentGeometricData::operator!=(const WysiwygComponentGeometricData &other) const
{
    return !(*this == other);
}
