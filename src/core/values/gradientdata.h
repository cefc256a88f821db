#pragma once

#include "core/values/trelmcolor.h"
#include "core/serialization/xmlmapping.h"

#include <QPointF>
#include <QString>

class QBrush;
class QPainter;
class QRect;
class QSize;
class QSizeF;

// A two-colour linear gradient, or a plain colour while has_gradient is
// off. The end points are kept in percent of the box the gradient fills, so
// one value fits boxes of any size; every output is made for a concrete
// size.
class GradientData : public XmlMapping
{
public:
    GradientData();
    ~GradientData() override;

    // Same switch, same resolved colours, same points (within 1e-12). The
    // XmlMapping comparison (the stored forms) stays reachable through a
    // base reference.
    using XmlMapping::operator==;
    using XmlMapping::operator!=;
    bool operator==(const GradientData &other) const;
    bool operator!=(const GradientData &other) const { return !(*this == other); }

    bool hasValidColour() const;

    // The end points in pixels for a box of size. They are turned so that
    // the gradient stays perpendicular to its lines of equal colour, which a
    // box that is not square tilts.
    void endPoints(const QSizeF &size, QPointF &point1, QPointF &point2) const;
    // A gradient or solid brush for a box of size, the colours' alpha scaled
    // by opacityPercent. Always true.
    bool toBrush(const QSizeF &size, int opacityPercent, QBrush &brush) const;
    // One colour standing for the whole: the middle of the gradient.
    QColor centerColor() const;
    // CSS declarations for a box of size (WebKit and Gecko gradients, or a
    // plain colour), or with compact the parameter text of the page script.
    QString toCss(const QSize &size, bool compact) const;
    // The class names through which the page script paints the gradient;
    // ends with a space.
    QString scriptParameter(const QSize &size, int borderWidth, const QColor &borderColour) const;
    QString toText() const;
    QString sizedText(const QSize &size) const;
    bool paintRoundedRect(QPainter *painter, const QRect &rect, int opacityPercent, int radius) const;

    void xmlSerialize(XmlMappingContext *ctx) override;

    QPointF pt1 = QPointF(30, 50);
    QPointF pt2 = QPointF(70, 50);
    TrelmColor col1;
    TrelmColor col2;
    bool has_gradient = false;
};
