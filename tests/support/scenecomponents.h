#pragma once

#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/wysiwygscene.h"

#include <QGraphicsItem>
#include <QList>

// The components of a scene whose data is a Data, in the scene's order of
// items.
template <class Data>
QList<WysiwygComponent *> sceneComponentsOf(WysiwygScene *scene)
{
    QList<WysiwygComponent *> found;
    const QList<QGraphicsItem *> all = scene->items();
    for (QGraphicsItem *item : all) {
        auto *component = item->type() == WysiwygComponent::Type
                              ? static_cast<WysiwygComponent *>(item)
                              : nullptr;
        if (component && dynamic_cast<Data *>(component->componentData()))
            found.append(component);
    }
    return found;
}
