#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

// The states of the page's layers that the page's components follow: which
// layers are hidden or locked (by themselves or by a folder above them), the
// association group each belongs to, and which layers the layers dock has
// selected. The dock works the states out from its tree and hands them over
// whole at every change; the scene owns the model and its components read
// it, so that neither reaches into the dock's rows.
class LayerModel : public QObject
{
    Q_OBJECT

public:
    struct Layer
    {
        int id = -1;
        bool folder = false;
        // By the layer itself or by a folder above it.
        bool hidden = false;
        bool locked = false;
        // The association number the layer itself carries; -1 for none.
        int ownAssociation = -1;
        // Its own association number or the nearest folder's above it.
        int association = -1;

        bool operator==(const Layer &other) const;
        bool operator!=(const Layer &other) const { return !(*this == other); }
    };

    explicit LayerModel(QObject *parent = nullptr);
    ~LayerModel() override;

    // Replaces every layer, in the dock's display order (of two with one id
    // the first counts). Emits changed() when anything differs.
    void setLayers(const QList<Layer> &layers);
    // The ids of the layers the dock selected (a selected folder's layers
    // among them). Emits changed() when the set differs.
    void setSelectedLayers(const QList<int> &ids);
    // No layer, nothing selected.
    void clear();

    QList<Layer> layers() const;
    bool contains(int id) const;
    // False for -1 and for an id the model does not know.
    bool isHidden(int id) const;
    // A lock on any layer of an association group locks the whole group.
    bool isLocked(int id) const;
    // The inherited association number; -1 for none or an unknown id.
    int associationOf(int id) const;
    // Whether components on the two layers go together: one layer, or two
    // known layers of one association group. False when either is -1.
    bool areLinked(int layerA, int layerB) const;
    // The layers whose own association number is in the set, in order.
    QList<int> layersWithOwnAssociation(const QSet<int> &associations) const;
    QList<int> selectedLayers() const;

    // Tells the dock that what a layer shows changed (a component on it was
    // repainted), so that its preview follows.
    void notifyContentChanged(int id);

signals:
    void changed();
    void contentChanged(int id);

private:
    const Layer *find(int id) const;

    QList<Layer> m_layers;
    QHash<int, int> m_indexById;
    QList<int> m_selected;
};
