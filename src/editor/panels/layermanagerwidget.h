#pragma once

#include <QDockWidget>
#include <QMap>
#include <QPointer>

class LayerCompFactory;
class LayerListData;
class LayerWidgetScrollArea;
class QLabel;
class ListLayerWidget;
class ListLayerWidgetItem;
class QAction;
class WysiwygComponent;
class WysiwygScene;

// The layers dock beside the page editor: the layer tree of the page being
// edited as the rows of a layer list, under a row of buttons that create,
// lock, isolate, associate and remove layers and move components between
// them.
class LayerManagerWidget : public QDockWidget
{
    Q_OBJECT

public:
    // The kinds of the dock's actions; LayerActionCount yields no action.
    enum LayerActionKind {
        Rename = 0,
        NewLayer = 1,
        PutInLayer = 2,
        Lock = 3,
        Isolate = 4,
        Associate = 5,
        Ungroup = 6,
        Remove = 7,
        LayerActionCount = 8
    };

    // Registers itself with factory, which the list reaches it through.
    LayerManagerWidget(QWidget *parent, LayerCompFactory *factory, WysiwygScene *scene);
    ~LayerManagerWidget() override;

    ListLayerWidget *listLayerWidget() const;
    WysiwygScene *pageScene() const;
    // The action of that kind, created on first request; null for
    // LayerActionCount and beyond.
    QAction *action(int kind);
    // Puts the components on the layer as one undo step.
    void moveComponentsToLayer(const QList<WysiwygComponent *> &components, int layerId);
    // Writes the page's layer tree into layers, in display order.
    void saveLayers(LayerListData *layers) const;
    // Shows the layer tree of a page.
    void loadLayers(const LayerListData *layers);
    void editLayer(ListLayerWidgetItem *row);

signals:
    // The layer tree of the page changed; the page needs saving.
    void modified(bool modified);

public slots:
    void renameLayer();
    void createNewLayer();
    void createNewFolder();
    void putInCurrentLayer();
    void removeSelectedElements();
    void unGroupSelectedElements();
    void isolateSelectedLayer();
    void lockSelectedElement();
    void associateSelectedElement();
    void setModified(bool b);
    void setModified();
    void onSceneSelectionHasChanged();
    void selectionChanged();
    void updateActions();
    void retranslateUi();
    void onProjectClosed();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The note that takes the list's place while the page has no layer.
    void updateEmptyNote();
    void createEntry(const QString &title, bool folder);
    void setActiveLayer(int layerId);
    int activeLayer() const;

    QPointer<LayerWidgetScrollArea> m_scrollArea;
    QLabel *m_emptyNote = nullptr;
    QMap<int, QAction *> m_actions;
    QPointer<LayerCompFactory> m_factory;
    QPointer<WysiwygScene> m_scene;
};
