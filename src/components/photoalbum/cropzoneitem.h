#pragma once

#include <QGraphicsRectItem>
#include <QPixmap>
#include <QRectF>

class QGraphicsScene;

// The thumbnail zone of the image properties dialog: a rectangle the user
// drags over the darkened picture, showing the same picture undarkened and
// in register with it. Its size is set by the dialog only; a drag never
// takes it outside the scene rectangle (the picture).
class CropZoneItem : public QGraphicsRectItem
{
public:
    explicit CropZoneItem(QGraphicsScene *scene);
    ~CropZoneItem() override;

    // The size is applied before the move, so that the move is kept inside
    // the picture with the new size.
    void setGeometry(const QRectF &zone);
    // Position and size, in pixels of the displayed picture.
    QRectF geometry() const;
    // The undarkened picture; the next setGeometry() repaints.
    void setPixmap(const QPixmap &picture);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    QPixmap mPicture;
};
