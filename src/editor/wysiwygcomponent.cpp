#include "editor/wysiwygcomponent.h"

#include "editor/wysiwygmodulegeneric.h"

#include <QGraphicsScene>
#include <QPolygonF>
#include <QTransform>

WysiwygComponent::WysiwygComponent(QGraphicsScene *scene)
{
    if (scene)
        scene->addItem(this);
}

WysiwygComponent::~WysiwygComponent() = default;

void WysiwygComponent::attachModule(WysiwygModuleGeneric *module, bool editable, bool isNew)
{
    Q_UNUSED(isNew)
    m_module.reset(module);
    m_editable = editable;
}

WysiwygDataGeneric *WysiwygComponent::componentData() const
{
    return m_module ? m_module->data() : nullptr;
}

QRectF WysiwygComponent::rotatedBoundingBox(const QSizeF &size, int angle)
{
    QTransform rotation;
    rotation.rotate(angle);
    return rotation.map(QPolygonF(QRectF(QPointF(0, 0), size))).boundingRect();
}
