#pragma once

#include <QGraphicsRectItem>
#include <QPointF>
#include <QPolygonF>

class QGraphicsScene;
class WysiwygComponent;

// One of the eight resize and rotation handles of a selected component: an
// 8 x 8 item of the component's scene (not a child of the component item),
// placed and shown by the component. Dragging it resizes the component, or
// turns it about its centre while the scene's rotation mode is on; every
// step is pushed as a command that merges with the previous one.
class ComponentHandle : public QGraphicsRectItem
{
public:
    enum { Type = QGraphicsItem::UserType + 2 };

    // kind: the handle's place, 0 top-left, then clockwise to 7 left.
    ComponentHandle(QGraphicsScene *scene, WysiwygComponent *component, int kind);
    ~ComponentHandle() override;

    int type() const override { return Type; }

    WysiwygComponent *component() const;
    int kind() const;
    bool isPressed() const;
    bool rotationMode() const;
    void setRotationMode(bool on);
    // Takes the scene's resize or rotation cursor for this kind, turned
    // with the component; the cursor made last is kept while neither
    // changed.
    void updateCursor();
    // Resizes or turns the component for the handle at p (scene
    // coordinates).
    void dragTo(const QPointF &p);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void resizeTo(const QPointF &p);
    void rotateTo(const QPointF &p);

    WysiwygComponent *m_component;
    int m_kind;
    QPointF m_pressPoint;
    QPolygonF m_cornersAtPress;
    QPointF m_componentPosAtPress;
    bool m_pressed = false;
    bool m_rotating = false;
    bool m_rotationMode = false;
    int m_rotationAtPress = 0;
    QPointF m_rotationCentre;
    // What the cursor set last was made of: the image's cache key (0 for
    // none) and the component's rotation.
    qint64 m_cursorImageKey = 0;
    int m_cursorRotation = 0;
};
