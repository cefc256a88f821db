#pragma once

#include "core/values/trelmcolor.h"

#include <QGraphicsEllipseItem>

class QGraphicsScene;

// One draggable end point of the gradient editor: a 15 pixel disc with a
// cross, kept inside the scene rectangle on whole pixels.
class GradientEndPointItem : public QGraphicsEllipseItem
{
public:
    explicit GradientEndPointItem(QGraphicsScene *scene);
    ~GradientEndPointItem() override;

    // A colour that does not resolve to a valid one becomes transparent
    // black.
    void setColor(const TrelmColor &colour);
    QColor color() const;

    QPointF center() const;
    void setCenter(const QPointF &point);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    TrelmColor mColour;
};
