#include "components/photoalbum/cropzoneitem.h"

#include "core/foundation/graphicsutils.h"

#include <QBrush>
#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace {

// Halves round upward, also below zero.
qreal roundHalfUp(qreal value)
{
    return std::floor(value + 0.5);
}

// The band in which the veiled picture shows between the white line and
// the bright part.
const qreal FrameBand = 3.0;

} // namespace

CropZoneItem::CropZoneItem(QGraphicsScene *scene)
{
    setFlag(QGraphicsItem::ItemIsMovable, true);
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    setFlag(QGraphicsItem::ItemSendsScenePositionChanges, true);
    setFlag(QGraphicsItem::ItemIsFocusable, false);
    setFlag(QGraphicsItem::ItemIsSelectable, true);
    setCursor(Qt::SizeAllCursor);
    if (scene)
        scene->addItem(this);
}

CropZoneItem::~CropZoneItem() = default;

void CropZoneItem::setGeometry(const QRectF &zone)
{
    setRect(0.0, 0.0, zone.width(), zone.height());
    setPos(zone.topLeft());
}

QRectF CropZoneItem::geometry() const
{
    return QRectF(pos(), rect().size());
}

void CropZoneItem::setPixmap(const QPixmap &picture)
{
    mPicture = picture;
}

void CropZoneItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                         QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    const QRectF frame = rect();
    if (frame.width() <= 0.0 || frame.height() <= 0.0)
        return;
    painter->setRenderHint(QPainter::Antialiasing, false);
    const QRectF inner = frame.adjusted(FrameBand, FrameBand, -FrameBand, -FrameBand);
    // Item coordinates are scene coordinates shifted by the position: the
    // texture is anchored on the scene origin to lie over the picture item.
    painter->setBrushOrigin(-pos());
    if (inner.width() > 0.0 && inner.height() > 0.0)
        painter->fillRect(inner, QBrush(mPicture));
    painter->setPen(QPen(Qt::white, 0));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(frame);
}

QVariant CropZoneItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    QGraphicsScene *owner = scene();
    if (change != ItemPositionChange || !owner)
        return QGraphicsRectItem::itemChange(change, value);

    QPointF position = value.toPointF();
    const QRectF candidate(position, rect().size());
    const QRectF sceneArea = owner->sceneRect();
    const QRectF bounds(roundHalfUp(sceneArea.x()), roundHalfUp(sceneArea.y()),
                        roundHalfUp(sceneArea.width()), roundHalfUp(sceneArea.height()));
    QPointF offset(0.0, 0.0);
    // A zone larger than the picture, pushed back from the right or the
    // bottom, leaves it on the other side: the second pass puts its left
    // and top edges on the picture's.
    if (!GraphicsUtils::keepRectInside(bounds, candidate, offset))
        GraphicsUtils::keepRectInside(bounds, candidate, offset);
    position += offset;
    const QRectF placed(QPointF(0.0, 0.0), rect().size());
    for (QGraphicsView *shown : owner->views())
        shown->ensureVisible(placed.translated(position), 50, 50);
    return position;
}
