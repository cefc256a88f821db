/*
 * Builds a fixed 8 x 8 item, adds it to the scene when one is given, and from then on only reports
 * its component and place.
 */
#include "editor/componenthandle.h"

#include <QGraphicsScene>

ComponentHandle::ComponentHandle(QGraphicsScene *scene, WysiwygComponent *component, int kind)
    : QGraphicsRectItem(0, 0, 8, 8)
    , m_component(component)
    , m_kind(kind)
{
    if (scene)
        scene->addItem(this);
}

ComponentHandle::~ComponentHandle() = default;

WysiwygComponent *ComponentHandle::component() const
{
    return m_component;
}

int ComponentHandle::kind() const
{
    return m_kind;
}
