#include "editor/scene/layermodel.h"

#include <algorithm>

bool LayerModel::Layer::operator==(const Layer &other) const
{
    return id == other.id && folder == other.folder && hidden == other.hidden
        && locked == other.locked && ownAssociation == other.ownAssociation
        && association == other.association;
}

LayerModel::LayerModel(QObject *parent)
    : QObject(parent)
{
}

LayerModel::~LayerModel() = default;

void LayerModel::setLayers(const QList<Layer> &layers)
{
    if (layers == m_layers)
        return;
    m_layers = layers;
    m_indexById.clear();
    for (int index = 0; index < m_layers.size(); ++index) {
        if (!m_indexById.contains(m_layers.at(index).id))
            m_indexById.insert(m_layers.at(index).id, index);
    }
    emit changed();
}

void LayerModel::setSelectedLayers(const QList<int> &ids)
{
    QList<int> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    if (sorted == m_selected)
        return;
    m_selected = sorted;
    emit changed();
}

void LayerModel::clear()
{
    setLayers({});
    setSelectedLayers({});
}

QList<LayerModel::Layer> LayerModel::layers() const
{
    return m_layers;
}

const LayerModel::Layer *LayerModel::find(int id) const
{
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

QList<int> LayerModel::selectedLayers() const
{
    return m_selected;
}

void LayerModel::notifyContentChanged(int id)
{
    emit contentChanged(id);
}
