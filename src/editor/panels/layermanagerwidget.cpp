#include "editor/panels/layermanagerwidget.h"

#include "editor/panels/layercompfactory.h"
#include "editor/panels/listlayerwidget.h"
#include "editor/scene/wysiwygscene.h"

LayerManagerWidget::LayerManagerWidget(QWidget *parent, LayerCompFactory *factory,
                                       WysiwygScene *scene)
    : QDockWidget(parent)
    , m_factory(factory)
    , m_scene(scene)
{
    setObjectName(QStringLiteral("layer_manager"));
    auto *list = new ListLayerWidget(this);
    list->factory = factory;
    m_list = list;
    setWidget(list);
    if (factory)
        factory->layerManager = this;
}

LayerManagerWidget::~LayerManagerWidget() = default;

ListLayerWidget *LayerManagerWidget::listLayerWidget() const
{
    return m_list;
}

void LayerManagerWidget::loadLayers(const LayerListData *layers)
{
    if (m_list)
        m_list->loadLayers(layers);
}
