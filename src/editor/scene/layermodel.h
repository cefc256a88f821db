#pragma once

#include "model/site/layeritemdata.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

class LayerListData;

// The layer tree of the page being edited and the states its components
// follow: the entries (layers and folders) in their tree, as the page stores
// them; which layers are hidden or locked (by themselves or by a folder above
// them); the association group each belongs to; and which layers the layers
// dock has selected. It is the one place these are written: the layers dock
// shows the tree and changes it through the model, whoever else changes it
// is shown there too, the scene owns the model and its components read it.
//
// An entry is reached through its key, which stays the entry's while it
// exists, wherever it moves; ids may repeat in an older page, keys never do.
// What is asked or changed by id concerns the first entry with that id in
// display order (a folder, then the entries inside it).
class LayerModel : public QObject
{
    Q_OBJECT

public:
    // Where a moved entry goes beside its target.
    enum class Place { Above = 0, Into = 1, Below = 2 };

    // The worked-out states of one entry.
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

    // Replaces the tree by the one of the flat entry list: a folder holds
    // the entries that follow it as long as they name it as their folder.
    // Nothing is selected afterwards.
    void load(const LayerListData &entries);
    // Writes the entries into entries, in display order.
    void save(LayerListData *entries) const;
    // No entry, nothing selected.
    void clear();

    QList<int> topLevelKeys() const;
    QList<int> childKeys(int key) const;
    // The key of the entry holding it; -1 at the top level and for an
    // unknown key.
    int parentKey(int key) const;
    // Every key, in display order.
    QList<int> keys() const;
    // The first entry with that id in display order; -1 for none.
    int keyOf(int id) const;
    bool hasKey(int key) const;
    // An entry of id -1 for an unknown key.
    LayerItemData entry(int key) const;
    // Those of a shown, unlocked and free layer for an unknown key.
    Layer state(int key) const;
    // Whether key lies inside the entry of ancestorKey, at any depth.
    bool isInside(int key, int ancestorKey) const;

    // The edits of the tree. Each tells treeChanged(), changed() when a
    // state the components read differs, and statesEdited() with the layers
    // whose states differ.
    //
    // A new entry inside the entry its id_parent names (at the top level
    // when none has that id), at index among the entries there (-1 or past
    // the end appends). Returns its key.
    int insertEntry(const LayerItemData &entry, int index);
    // Removes the entry with that id and every entry inside it; false when
    // no entry has that id.
    bool removeEntry(int id);
    // Moves the entry of id above or below the target, or into a target
    // folder as its first entry (below a folder is into it too; into a
    // layer is above it), and names its new folder in its id_parent. False
    // when nothing moved: an unknown id or target, or a target that is the
    // entry itself or lies inside it.
    bool moveEntry(int id, int targetId, Place place);
    // Replaces every field of the entry; it stays where it is in the tree.
    void setEntry(int key, const LayerItemData &entry);

    // The states of every entry, in display order.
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

    // The ids of the layers the dock selected (a selected folder's layers
    // among them). Tells changed() when the set differs.
    void setSelectedLayers(const QList<int> &ids);
    QList<int> selectedLayers() const;

    // Tells the dock that what a layer shows changed (a component on it was
    // repainted), so that its preview follows.
    void notifyContentChanged(int id);

signals:
    // A state the components read changed: hidden, locked, association, or
    // the selected layers.
    void changed();
    // The tree or one of its entries changed.
    void treeChanged();
    // An edit, not a load, changed whether these layers are hidden, locked
    // or associated: the components on them are to leave the selection.
    void statesEdited(const QList<int> &ids);
    void contentChanged(int id);

private:
    struct Node
    {
        LayerItemData entry;
        int parent = -1;
        QList<int> children;
    };
    // What a component on a layer follows, compared before and after an
    // edit.
    struct Followed
    {
        bool hidden = false;
        bool locked = false;
        int association = -1;
        bool operator!=(const Followed &other) const;
    };

    const Layer *find(int id) const;
    QList<int> &siblingsOf(int parentKey);
    int addNode(const LayerItemData &entry, int parentKey);
    void removeNode(int key);
    void appendInOrder(int key, QList<int> &order) const;
    QHash<int, Followed> followedStates() const;
    // Works the states out again and tells what changed; edited tells the
    // layers whose states differ too.
    void settle(bool edited);

    QHash<int, Node> m_nodes;
    QList<int> m_topLevel;
    int m_nextKey = 0;

    // Worked out by settle(), in display order.
    QList<int> m_order;
    QList<Layer> m_layers;
    QHash<int, int> m_indexById;
    QHash<int, int> m_indexByKey;

    QList<int> m_selected;
};
