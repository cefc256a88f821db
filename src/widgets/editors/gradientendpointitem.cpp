/*
 * Provides the handle that marks one end of the gradient and carries its colour. The position is
 * that of the bounding square's corner, and center() and setCenter() convert by half its width,
 * 7.5. Drags and setCenter() both pass through itemChange(), which rounds and limits the position,
 * so center() can differ a little from the point that was set.
 */
#include "widgets/editors/gradientendpointitem.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QPen>

GradientEndPointItem::GradientEndPointItem(QGraphicsScene *scene)
    : QGraphicsEllipseItem(0, 0, 15, 15)
{
    setBrush(QColor(150, 150, 150, 100));
    // Width 0: a cosmetic one-pixel line that does not widen the bounds.
    QPen pen(Qt::white, 0);
    pen.setCosmetic(true);
    setPen(pen);
    setZValue(10);
    // Without ItemSendsGeometryChanges, itemChange() would not be told of position changes and the
    // limits would not apply.
    setFlags(ItemIsMovable | ItemSendsGeometryChanges | ItemSendsScenePositionChanges);
    if (scene)
        scene->addItem(this);
}

GradientEndPointItem::~GradientEndPointItem() = default;

void GradientEndPointItem::setColor(const TrelmColor &colour)
{
    // The colour is not drawn by the disc, which stays grey; the scene reads it through color()
    // for the preview, so no repaint is needed here.
    mColour = colour;
    if (!mColour.isValid())
        mColour.setColor(QColor(0, 0, 0, 0));
}

QColor GradientEndPointItem::color() const
{
    return mColour.color();
}

QPointF GradientEndPointItem::center() const
{
    const qreal half = boundingRect().width() / 2;
    return pos() + QPointF(half, half);
}

void GradientEndPointItem::setCenter(const QPointF &point)
{
    const qreal half = boundingRect().width() / 2;
    setPos(point - QPointF(half, half));
}

void GradientEndPointItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                                 QWidget *widget)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    QGraphicsEllipseItem::paint(painter, option, widget);
    // The cross goes on after the disc and marks the exact point that center() reports.
    const QPointF middle = boundingRect().center();
    painter->setPen(QPen(Qt::black, 0));
    painter->drawLine(middle - QPointF(4, 0), middle + QPointF(4, 0));
    painter->drawLine(middle - QPointF(0, 4), middle + QPointF(0, 4));
}

QVariant GradientEndPointItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change != ItemPositionChange || !scene())
        return QGraphicsEllipseItem::itemChange(change, value);

    const qreal half = boundingRect().width() / 2;
    QPoint position = value.toPoint();
    const int sceneWidth = qRound(scene()->sceneRect().width());
    const int sceneHeight = qRound(scene()->sceneRect().height());
    if (position.x() < -half)
        position.setX(int(-half));
    if (position.y() < -half)
        position.setY(int(-half));
    // The limits keep the centre, not the whole disc, inside the scene. In a scene 98 wide, x = 95
    // is cut to int(88.5) = 88 and x = -9 becomes int(-7.5) = -7, so the centre runs from 0.5 to
    // 95.5.
    if (position.x() >= sceneWidth - half - 2)
        position.setX(int(sceneWidth - half - 2));
    if (position.y() >= sceneHeight - half - 2)
        position.setY(int(sceneHeight - half - 2));
    return QPointF(position);
}
