#include "editor/panels/layercompfactory.h"

#include "editor/panels/layermanagerwidget.h"
#include "editor/panels/listlayerwidget.h"
#include "editor/panels/listlayerwidgetitem.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/wysiwygscene.h"

#include <algorithm>

LayerCompFactory::LayerCompFactory(QObject *parent)
    : QObject(parent)
{
}

LayerCompFactory::~LayerCompFactory() = default;

bool LayerCompFactory::isLayerHidden(int layerId) const
{
    const ListLayerWidget *rows = list();
    const ListLayerWidgetItem *row = rows ? rows->itemById(layerId) : nullptr;
    return row && row->isHiddenInTree();
}

bool LayerCompFactory::isLayerLocked(int layerId) const
{
    const ListLayerWidget *rows = list();
    const ListLayerWidgetItem *row = rows ? rows->itemById(layerId) : nullptr;
    if (!row)
        return false;
    const int association = row->associationNumber();
    if (association == -1 || row->isLockedInTree())
        return row->isLockedInTree();
    const QList<ListLayerWidgetItem *> associated = rows->itemsWithAssociations({association});
    return std::any_of(associated.cbegin(), associated.cend(),
                       [](const ListLayerWidgetItem *other) { return other->isLockedInTree(); });
}

bool LayerCompFactory::areLinked(const WysiwygComponent *a, const WysiwygComponent *b) const
{
    if (!a || !b)
        return false;
    const auto *scene = qobject_cast<const WysiwygScene *>(a->itemScene());
    if (scene && scene->activeLayerId != -1)
        return false;
    if (a->layerId() == -1 || b->layerId() == -1)
        return false;
    if (a->layerId() == b->layerId())
        return true;
    const ListLayerWidget *rows = list();
    const ListLayerWidgetItem *rowA = rows ? rows->itemById(a->layerId()) : nullptr;
    const ListLayerWidgetItem *rowB = rows ? rows->itemById(b->layerId()) : nullptr;
    return rowA && rowB && rowA->associationNumber() != -1
        && rowA->associationNumber() == rowB->associationNumber();
}

ListLayerWidget *LayerCompFactory::list() const
{
    return layerManager ? layerManager->listLayerWidget() : nullptr;
}
