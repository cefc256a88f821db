#pragma once

#include <QGraphicsRectItem>

class QGraphicsScene;
class WysiwygComponent;

// One of the eight resize and rotation handles of a selected component: an
// 8 x 8 item of the component's scene (not a child of the component item),
// placed and shown by the component.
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

private:
    WysiwygComponent *m_component;
    int m_kind;
};
