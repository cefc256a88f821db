#pragma once

#include <QFont>
#include <QGraphicsRectItem>
#include <QStaticText>

class QGraphicsView;

// The banner laid over the top of the page editor's visible area while the
// page is marked as under construction: a strip as wide as the view, tiled
// with a background image, with a bold centred caption.
class UnderConstructionItem : public QGraphicsRectItem
{
public:
    explicit UnderConstructionItem(QGraphicsItem *parent = nullptr);
    ~UnderConstructionItem() override;

    // Fits the strip to the view's visible top edge and width, and takes the
    // caption. Called by the view before it paints.
    void updateForView(QGraphicsView *view, const QString &caption);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    static QString backgroundImagePath();
    // Key of the background scaled to a strip of the given height.
    static QString backgroundCacheKey(qreal height);

private:
    QFont font;
    QStaticText staticText;
    int margin = 3;
    int extraHeight = 1;
};
