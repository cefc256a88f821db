/*
 * Turns a gradient's end points from percent into scene positions and back, and paints the result
 * as a preview. The two point items hold the working state, both position and colour, and
 * updatePreview() builds the brush from them alone. setGradient() and setColors() do not refresh
 * the brush, so the caller runs updatePreview() afterwards; a drag does it by itself.
 */
#include "widgets/editors/gradienteditorscene.h"

#include "core/values/gradientdata.h"
#include "widgets/editors/gradientendpointitem.h"

#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QLinearGradient>
#include <QPen>

GradientEditorScene::GradientEditorScene(QObject *parent)
    : QGraphicsScene(parent)
{
    mPreview = addRect(QRectF(), QPen(Qt::NoPen));
    // At the origin the preview's own coordinates equal the scene's, so updatePreview() can use
    // the points' positions unchanged in the brush.
    mPreview->setPos(0, 0);
    mPreview->setZValue(0);
    mPoint1 = new GradientEndPointItem(this);
    mPoint2 = new GradientEndPointItem(this);
}

GradientEditorScene::~GradientEditorScene() = default;

void GradientEditorScene::setGradient(const GradientData *gradient)
{
    const QRectF area = sceneRect();
    mPreview->setRect(0, 0, area.width(), area.height());
    const int usableWidth = int(area.width() - 2);
    const int usableHeight = int(area.height() - 2);
    // In a scene 98 wide the usable width is 96, so 50 percent puts the centre at 48.5. The half
    // pixel matches the disc's half width of 7.5 and gives the whole position 41.
    mPoint1->setCenter(QPointF(gradient->pt1.x() * usableWidth / 100 + 0.5,
                               gradient->pt1.y() * usableHeight / 100 + 0.5));
    mPoint2->setCenter(QPointF(gradient->pt2.x() * usableWidth / 100 + 0.5,
                               gradient->pt2.y() * usableHeight / 100 + 0.5));
    setColors(gradient);
}

void GradientEditorScene::readGradient(GradientData *gradient) const
{
    const int usableWidth = int(sceneRect().width() - 2);
    const int usableHeight = int(sceneRect().height() - 2);
    if (usableWidth <= 0 || usableHeight <= 0)
        return;
    const auto toPercent = [usableWidth, usableHeight](const GradientEndPointItem *point) {
        // Takes off the half pixel that setGradient() added: a centre at 48.5 gives 48 * 100 / 96
        // = 50.
        const QPointF centre = point->center() - QPointF(0.5, 0.5);
        return QPointF(qRound(centre.x() * 100 / usableWidth),
                       qRound(centre.y() * 100 / usableHeight));
    };
    gradient->pt1 = toPercent(mPoint1);
    gradient->pt2 = toPercent(mPoint2);
}

void GradientEditorScene::setColors(const GradientData *gradient)
{
    mPoint1->setColor(gradient->col1);
    mPoint2->setColor(gradient->col2);
}

void GradientEditorScene::updatePreview()
{
    const int half = int(mPoint1->rect().width() / 2);
    QLinearGradient gradient(mPoint1->pos() + QPointF(half, half),
                             mPoint2->pos() + QPointF(half, half));
    gradient.setColorAt(0, mPoint1->color());
    gradient.setColorAt(1, mPoint2->color());
    mPreview->setBrush(gradient);
}

void GradientEditorScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // The base class moves the dragged point first; the preview and the listeners then read its
    // new position.
    QGraphicsScene::mouseMoveEvent(event);
    if (event->buttons() & Qt::LeftButton) {
        updatePreview();
        emit changed();
    }
}
