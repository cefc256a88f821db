/*
 * Draws the bright crop and holds it inside the scene while it is dragged. Each change of position
 * passes through itemChange(), which corrects the proposed position with constrainedRect() and,
 * once the item has moved, calls cropItemMoved() on the scene's first view. setCropRect() takes
 * the same path with mSettingRect on, which drops both the drag margin and the report.
 */
#include "widgets/editors/croprectitem.h"

#include "core/foundation/graphicsutils.h"
#include "widgets/editors/croppingimagewidget.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPen>

namespace {
// Keeps the white frame of a dragged crop visible at the image's edges.
constexpr int DragMargin = 3;
}

CropRectItem::CropRectItem(QGraphicsScene *scene)
{
    setFlags(ItemIsMovable | ItemSendsGeometryChanges | ItemSendsScenePositionChanges
             | ItemIsSelectable);
    setFlag(ItemIsFocusable, false);
    setCursor(Qt::SizeAllCursor);
    if (scene)
        scene->addItem(this);
}

CropRectItem::~CropRectItem() = default;

void CropRectItem::setCropRect(const QRectF &rect)
{
    mSettingRect = true;
    // The size is set before the position, because setPos() runs itemChange(), which limits the
    // position by the size that rect() has at that moment.
    setRect(0, 0, rect.width(), rect.height());
    setPos(rect.topLeft());
    mSettingRect = false;
}

QRectF CropRectItem::sceneCropRect() const
{
    return QRectF(pos(), rect().size());
}

void CropRectItem::setPixmap(const QPixmap &pixmap)
{
    mBrushPixmap = pixmap;
    update();
}

QRectF CropRectItem::constrainedRect(QPointF &position) const
{
    const QRectF size(QPointF(0, 0), rect().size());
    if (!scene())
        return size.translated(position);
    const int margin = mSettingRect ? 0 : DragMargin;
    // The margin comes off the right and bottom only: in a 200 x 100 scene a dragged crop 50 wide
    // has to stay left of 197, so its x ends at 147.
    const QRectF bounds(scene()->sceneRect().adjusted(0, 0, -margin, -margin).toRect());
    QPointF offset(0, 0);
    GraphicsUtils::keepRectInside(bounds, size.translated(position), offset);
    position += offset;
    return size.translated(position);
}

void CropRectItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF frame = rect();
    if (frame.width() <= 0 || frame.height() <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing, false);
    const QRectF inner = frame.adjusted(3, 3, -3, -3);
    // The pixmap is laid out from the scene's origin, not the item's: with the crop at (40, 30),
    // item point (3, 3) shows pixel (43, 33), in line with the darkened image below.
    painter->setBrushOrigin(-pos());
    if (inner.width() > 0 && inner.height() > 0)
        painter->fillRect(inner, QBrush(mBrushPixmap));
    QPen pen(Qt::white, 1);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(frame);
}

QVariant CropRectItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemPositionChange && scene()) {
        QPointF position = value.toPointF();
        constrainedRect(position);
        return position;
    }
    if (change == ItemPositionHasChanged && scene() && !mSettingRect) {
        // Reported once the rectangle stands where it stopped, so that the
        // view reads the new crop.
        const QList<QGraphicsView *> views = scene()->views();
        if (!views.isEmpty()) {
            if (auto *view = qobject_cast<CroppingImageWidget *>(views.first()))
                view->cropItemMoved();
        }
    }
    return QGraphicsRectItem::itemChange(change, value);
}
