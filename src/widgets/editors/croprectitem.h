#pragma once

#include <QGraphicsRectItem>
#include <QPixmap>

class QGraphicsScene;

// The movable crop rectangle of the cropping view: the image at full
// brightness inside a white frame, kept inside the displayed image.
class CropRectItem : public QGraphicsRectItem
{
public:
    explicit CropRectItem(QGraphicsScene *scene);
    ~CropRectItem() override;

    // Places the rectangle (scene coordinates) without reporting a move.
    void setCropRect(const QRectF &rect);
    QRectF sceneCropRect() const;
    void setPixmap(const QPixmap &pixmap);

    // Corrects position so that the rectangle stays inside the bounds and
    // returns the rectangle there. The user's drags stop 3 pixels inside
    // the right and bottom edges; the view's own placements may reach them.
    QRectF constrainedRect(QPointF &position) const;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    QPixmap mBrushPixmap;
    bool mSettingRect = false;
};
