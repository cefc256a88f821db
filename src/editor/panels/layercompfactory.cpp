/*
 * Answers layer questions by going from the registered dock to its scene and on to the scene's
 * layer model at each call, so a changed scene is seen at once. When a link in that chain is null,
 * no layer counts as hidden or locked.
 */
#include "editor/panels/layercompfactory.h"

#include "editor/panels/layermanagerwidget.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/layermodel.h"
#include "editor/scene/wysiwygscene.h"

LayerCompFactory::LayerCompFactory(QObject *parent)
    : QObject(parent)
{
}

LayerCompFactory::~LayerCompFactory() = default;

bool LayerCompFactory::isLayerHidden(int layerId) const
{
    const LayerModel *layers = model();
    return layers && layers->isHidden(layerId);
}

bool LayerCompFactory::isLayerLocked(int layerId) const
{
    const LayerModel *layers = model();
    return layers && layers->isLocked(layerId);
}

// An active layer in the scene switches linking off. Otherwise the model decides; without one,
// only components on the same layer are linked, and two with layer -1 are not.
bool LayerCompFactory::areLinked(const WysiwygComponent *a, const WysiwygComponent *b) const
{
    if (!a || !b)
        return false;
    const auto *scene = qobject_cast<const WysiwygScene *>(a->itemScene());
    if (scene && scene->activeLayerId() != -1)
        return false;
    if (const LayerModel *layers = model())
        return layers->areLinked(a->layerId(), b->layerId());
    return a->layerId() != -1 && a->layerId() == b->layerId();
}

const LayerModel *LayerCompFactory::model() const
{
    const WysiwygScene *scene = layerManager ? layerManager->pageScene() : nullptr;
    return scene ? scene->layerModel() : nullptr;
}
