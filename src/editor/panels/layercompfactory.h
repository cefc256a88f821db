#pragma once

#include <QObject>
#include <QPointer>
#include <QUndoStack>

class LayerManagerWidget;
class LayerModel;
class WysiwygComponent;

// What the main window hands the layers dock and the page scene to reach
// each other; it answers questions about the layer tree of the page being
// edited (hidden, locked, linked) from the layer states of the dock's scene.
class LayerCompFactory : public QObject
{
    Q_OBJECT

public:
    explicit LayerCompFactory(QObject *parent = nullptr);
    ~LayerCompFactory() override;

    // False for -1 and for an id no row has.
    bool isLayerHidden(int layerId) const;
    // A lock on any layer of an association group locks the whole group.
    bool isLayerLocked(int layerId) const;
    // Whether two components are selected and moved together.
    bool areLinked(const WysiwygComponent *a, const WysiwygComponent *b) const;

    // The page scene's undo stack; set by the main window.
    QPointer<QUndoStack> undoStack;
    // The layers dock; it registers itself here.
    QPointer<LayerManagerWidget> layerManager;

private:
    const LayerModel *model() const;
};
