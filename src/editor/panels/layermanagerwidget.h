#pragma once

#include <QDockWidget>
#include <QPointer>

class LayerCompFactory;
class LayerListData;
class ListLayerWidget;
class WysiwygScene;

// The layers dock beside the page editor: the layer tree of the page being
// edited as the rows of a layer list.
class LayerManagerWidget : public QDockWidget
{
    Q_OBJECT

public:
    // Registers itself with factory, which the list reaches it through.
    LayerManagerWidget(QWidget *parent, LayerCompFactory *factory, WysiwygScene *scene);
    ~LayerManagerWidget() override;

    ListLayerWidget *listLayerWidget() const;
    // Shows the layer tree of a page.
    void loadLayers(const LayerListData *layers);

signals:
    // The layer tree of the page changed; the page needs saving.
    void modified(bool modified);

private:
    QPointer<ListLayerWidget> m_list;
    QPointer<LayerCompFactory> m_factory;
    QPointer<WysiwygScene> m_scene;
};
