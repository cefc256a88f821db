/*
 * Keeps the layer tree as nodes reached by key, and derives from it flat lists of order and states
 * that the queries read. Each edit changes the nodes first and then calls settle(), which rebuilds
 * the derived lists and emits the signals. Until settle() has run, lookups by id still answer for
 * the tree before the edit. Loading takes the same path but reports no edited states.
 */
#include "editor/scene/layermodel.h"

#include "model/site/layerlistdata.h"

#include <algorithm>
#include <functional>

// Used by settle() to compare whole lists. As id and folder count too, a new order of different
// layers also emits changed().
bool LayerModel::Layer::operator==(const Layer &other) const
{
    return id == other.id && folder == other.folder && hidden == other.hidden
        && locked == other.locked && ownAssociation == other.ownAssociation
        && association == other.association;
}

bool LayerModel::Followed::operator!=(const Followed &other) const
{
    return hidden != other.hidden || locked != other.locked || association != other.association;
}

LayerModel::LayerModel(QObject *parent)
    : QObject(parent)
{
}

LayerModel::~LayerModel() = default;

void LayerModel::load(const LayerListData &entries)
{
    // m_nextKey is not reset, so a key from before the load never reaches a new entry. The derived
    // lists stay too, because settle() compares against them.
    m_nodes.clear();
    m_topLevel.clear();
    const int count = entries.items.size();
    // The entries that follow a folder and name it lie in it, depth first.
    const std::function<int(int, int)> fill = [&](int folderKey, int index) {
        // Takes entries while they name this folder and returns the index of the first that does
        // not. With folder 5, layer 6 in 5, folder 7 in 5, layer 8 in 7 and layer 9 in 5, the
        // inner call takes 8 and returns at 9, which the loop for 5 then takes.
        const int folderId = m_nodes.value(folderKey).entry.id;
        while (index < count && entries.items.at(index).id_parent == folderId) {
            const int key = addNode(entries.items.at(index), folderKey);
            ++index;
            if (m_nodes.value(key).entry.folder)
                index = fill(key, index);
        }
        return index;
    };
    int index = 0;
    while (index < count) {
        // An entry that does not continue the folder before it lands at the top level, with its
        // id_parent kept as stored.
        const int key = addNode(entries.items.at(index), -1);
        ++index;
        if (m_nodes.value(key).entry.folder)
            index = fill(key, index);
    }
    settle(false);
    setSelectedLayers({});
}

void LayerModel::save(LayerListData *entries) const
{
    if (!entries)
        return;
    entries->clear();
    for (const int key : m_order)
        entries->items.append(m_nodes.value(key).entry);
}

void LayerModel::clear()
{
    load(LayerListData());
}

QList<int> LayerModel::topLevelKeys() const
{
    return m_topLevel;
}

QList<int> LayerModel::childKeys(int key) const
{
    return m_nodes.value(key).children;
}

int LayerModel::parentKey(int key) const
{
    return m_nodes.value(key).parent;
}

QList<int> LayerModel::keys() const
{
    return m_order;
}

int LayerModel::keyOf(int id) const
{
    // The index serves both m_order and m_layers, since settle() fills the two in the same
    // depth-first order.
    const auto found = m_indexById.constFind(id);
    return found == m_indexById.cend() ? -1 : m_order.at(found.value());
}

bool LayerModel::hasKey(int key) const
{
    return m_nodes.contains(key);
}

LayerItemData LayerModel::entry(int key) const
{
    return m_nodes.value(key).entry;
}

LayerModel::Layer LayerModel::state(int key) const
{
    const int index = m_indexByKey.value(key, -1);
    return index < 0 ? Layer() : m_layers.at(index);
}

bool LayerModel::isInside(int key, int ancestorKey) const
{
    // The climb starts at the parent, so an entry is not inside itself.
    for (int above = parentKey(key); above != -1; above = parentKey(above)) {
        if (above == ancestorKey)
            return true;
    }
    return false;
}

// Pass -1 or an existing key: operator[] would create an empty node for an unknown one. The
// reference is into the hash and must not be kept across an insertion or removal of nodes.
QList<int> &LayerModel::siblingsOf(int parentKey)
{
    return parentKey == -1 ? m_topLevel : m_nodes[parentKey].children;
}

// Appends the node as the last sibling. The caller has to run settle() afterwards.
int LayerModel::addNode(const LayerItemData &entry, int parentKey)
{
    const int key = m_nextKey++;
    Node node;
    node.entry.copyFrom(&entry);
    node.parent = parentKey;
    m_nodes.insert(key, node);
    siblingsOf(parentKey).append(key);
    return key;
}

void LayerModel::removeNode(int key)
{
    // A copy, because each recursive call takes its key out of the parent's own list. Children go
    // first, while their parent is still there for siblingsOf() to find.
    const QList<int> children = m_nodes.value(key).children;
    for (const int child : children)
        removeNode(child);
    siblingsOf(m_nodes.value(key).parent).removeAll(key);
    m_nodes.remove(key);
}

int LayerModel::insertEntry(const LayerItemData &entry, int index)
{
    // An entry of no folder goes to the top level even where an older entry
    // carries the id -1.
    const int parentKey = entry.id_parent == -1 ? -1 : keyOf(entry.id_parent);
    const int key = addNode(entry, parentKey);
    QList<int> &siblings = siblingsOf(parentKey);
    // The new entry is last at this point. With three siblings already there and index 1, it moves
    // from position 3 to 1.
    if (index >= 0 && index < siblings.size() - 1)
        siblings.move(siblings.size() - 1, index);
    settle(true);
    return key;
}

bool LayerModel::removeEntry(int id)
{
    const int key = keyOf(id);
    if (key == -1)
        return false;
    removeNode(key);
    settle(true);
    return true;
}

bool LayerModel::moveEntry(int id, int targetId, Place place)
{
    const int key = keyOf(id);
    const int target = keyOf(targetId);
    // Moving a folder into its own contents would make a cycle cut off from the top level.
    if (key == -1 || target == -1 || key == target || isInside(target, key))
        return false;

    // Taken out before the target's index is read, so the index fits the shortened list. Moving A
    // below C in A, B, C leaves B, C; C is at 1, the insertion at 2, and the result is B, C, A.
    siblingsOf(m_nodes.value(key).parent).removeAll(key);
    const Node &targetNode = m_nodes[target];
    int parent = targetNode.parent;
    int index = 0;
    if (targetNode.entry.folder && place != Place::Above) {
        parent = target;
    } else {
        index = siblingsOf(parent).indexOf(target);
        if (!targetNode.entry.folder && place == Place::Below)
            ++index;
    }
    Node &moved = m_nodes[key];
    moved.parent = parent;
    // Must follow the move, because load() rebuilds the nesting from id_parent.
    moved.entry.id_parent = parent == -1 ? -1 : m_nodes.value(parent).entry.id;
    siblingsOf(parent).insert(index, key);
    settle(true);
    return true;
}

void LayerModel::setEntry(int key, const LayerItemData &entry)
{
    if (!m_nodes.contains(key))
        return;
    // Only the entry is replaced; the node's parent and children stay, even if the new id_parent
    // differs.
    m_nodes[key].entry.copyFrom(&entry);
    settle(true);
}

void LayerModel::appendInOrder(int key, QList<int> &order) const
{
    order.append(key);
    for (const int child : m_nodes.value(key).children)
        appendInOrder(child, order);
}

QHash<int, LayerModel::Followed> LayerModel::followedStates() const
{
    QHash<int, Followed> states;
    for (auto it = m_indexById.cbegin(); it != m_indexById.cend(); ++it) {
        if (it.key() == -1)
            continue;
        const Layer &layer = m_layers.at(it.value());
        // isLocked() counts the lock of the association group. If layers 3 and 4 both carry
        // association 7, locking 3 changes the state of 4 as well, and statesEdited() names both.
        states.insert(it.key(), {layer.hidden, isLocked(it.key()), layer.association});
    }
    return states;
}

void LayerModel::settle(bool edited)
{
    // Both copies are taken before the rebuild, as followedStates() reads the very lists that are
    // cleared below.
    const QHash<int, Followed> before = edited ? followedStates() : QHash<int, Followed>();
    const QList<Layer> previous = m_layers;

    m_order.clear();
    for (const int key : qAsConst(m_topLevel))
        appendInOrder(key, m_order);
    m_layers.clear();
    m_indexById.clear();
    m_indexByKey.clear();
    // The states a folder passes down, worked out for its entries in order.
    const std::function<void(int, bool, bool, int)> work = [&](int key, bool hidden, bool locked,
                                                               int association) {
        const LayerItemData &entry = m_nodes[key].entry;
        Layer layer;
        layer.id = entry.id;
        layer.folder = entry.folder;
        layer.hidden = hidden || entry.hidden;
        layer.locked = locked || entry.blocked;
        layer.ownAssociation = entry.associated_layer;
        // The nearest number wins: in a folder with association 5, a layer with -1 gets 5 and a
        // layer with 6 keeps 6.
        layer.association = entry.associated_layer != -1 ? entry.associated_layer : association;
        m_indexByKey.insert(key, m_layers.size());
        // With repeated ids the first in display order keeps the index.
        if (!m_indexById.contains(layer.id))
            m_indexById.insert(layer.id, m_layers.size());
        m_layers.append(layer);
        for (const int child : m_nodes[key].children)
            work(child, layer.hidden, layer.locked, layer.association);
    };
    for (const int key : qAsConst(m_topLevel))
        work(key, false, false, -1);

    // Emitted only once all derived lists are complete, so that slots can query the model.
    emit treeChanged();
    if (m_layers != previous)
        emit changed();
    if (!edited)
        return;
    const QHash<int, Followed> after = followedStates();
    QSet<int> ids;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        // A removed id compares with the default state, so it is reported only if it was hidden,
        // locked or associated. The next loop treats new ids likewise.
        if (it.value() != after.value(it.key()))
            ids.insert(it.key());
    }
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()) && it.value() != Followed())
            ids.insert(it.key());
    }
    if (!ids.isEmpty()) {
        QList<int> sorted(ids.cbegin(), ids.cend());
        // A QSet has no defined order; sorting makes the emitted list predictable.
        std::sort(sorted.begin(), sorted.end());
        emit statesEdited(sorted);
    }
}

QList<LayerModel::Layer> LayerModel::layers() const
{
    return m_layers;
}

// The pointer is into m_layers and is valid only until the next settle().
const LayerModel::Layer *LayerModel::find(int id) const
{
    // -1 stands for "no layer", even where an older entry carries it.
    if (id == -1)
        return nullptr;
    const auto found = m_indexById.constFind(id);
    return found == m_indexById.cend() ? nullptr : &m_layers.at(found.value());
}

bool LayerModel::contains(int id) const
{
    return find(id) != nullptr;
}

bool LayerModel::isHidden(int id) const
{
    const Layer *layer = find(id);
    return layer && layer->hidden;
}

bool LayerModel::isLocked(int id) const
{
    const Layer *layer = find(id);
    if (!layer)
        return false;
    if (layer->locked || layer->association == -1)
        return layer->locked;
    // Group members are found by the number they carry themselves, folders included, while their
    // lock may come from a folder above.
    const int group = layer->association;
    return std::any_of(m_layers.cbegin(), m_layers.cend(), [group](const Layer &other) {
        return other.ownAssociation == group && other.locked;
    });
}

int LayerModel::associationOf(int id) const
{
    const Layer *layer = find(id);
    return layer ? layer->association : -1;
}

bool LayerModel::areLinked(int layerA, int layerB) const
{
    if (layerA == -1 || layerB == -1)
        return false;
    // Equal ids are linked without a check that the layer exists.
    if (layerA == layerB)
        return true;
    const Layer *a = find(layerA);
    const Layer *b = find(layerB);
    return a && b && a->association != -1 && a->association == b->association;
}

QList<int> LayerModel::layersWithOwnAssociation(const QSet<int> &associations) const
{
    QList<int> ids;
    for (const Layer &layer : m_layers) {
        if (associations.contains(layer.ownAssociation))
            ids.append(layer.id);
    }
    return ids;
}

void LayerModel::setSelectedLayers(const QList<int> &ids)
{
    QList<int> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    // Order and repeats do not matter: 3, 1, 3 becomes 1, 3 and equals an earlier selection of 1,
    // 3.
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    if (sorted == m_selected)
        return;
    m_selected = sorted;
    emit changed();
}

QList<int> LayerModel::selectedLayers() const
{
    return m_selected;
}

void LayerModel::notifyContentChanged(int id)
{
    emit contentChanged(id);
}
