/*
 * Turns the items selected in Qt into the list of components that editing works on, and a given
 * list back into a Qt selection. workOut() widens the selection to whole layers while no layer is
 * active and the extension is not suspended; components() keeps its result until forget() is
 * called or one of those two states differs. select() compares against that list first, so that
 * selecting the same components again only refreshes handles and does not announce a change.
 */
#include "editor/scene/sceneselection.h"

#include "core/serialization/wysiwygcomponentgeometricdata.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/layermodel.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/view/wysiwygview.h"

#include <QGraphicsItem>

#include <algorithm>
#include <tuple>

namespace {

// Ascending z, then y, then x of the geometries.
bool byStacking(const WysiwygComponent *a, const WysiwygComponent *b)
{
    const WysiwygComponentGeometricData &ga = a->geometry();
    const WysiwygComponentGeometricData &gb = b->geometry();
    return std::make_tuple(ga.z, ga.pos.y(), ga.pos.x()) < std::make_tuple(gb.z, gb.pos.y(), gb.pos.x());
}

} // namespace

SceneSelection::SceneSelection(WysiwygScene &scene)
    : m_scene(scene)
{
}

QList<WysiwygComponent *> SceneSelection::components()
{
    // These two states are compared on each call, so a change of either needs no forget(). Other
    // changes go unnoticed here until forget() is called.
    if (m_known && m_activeLayer == m_scene.activeLayerId()
        && m_plain == m_scene.layerExtensionSuspended())
        return m_components;
    m_components = workOut();
    m_members = QSet<const WysiwygComponent *>(m_components.cbegin(), m_components.cend());
    m_activeLayer = m_scene.activeLayerId();
    m_plain = m_scene.layerExtensionSuspended();
    m_known = true;
    return m_components;
}

bool SceneSelection::isInMultiSelection(const WysiwygComponent *component)
{
    // Called for its effect: it brings m_components and m_members up to date before they are read.
    components();
    return m_components.size() >= 2 && m_members.contains(component);
}

void SceneSelection::forget()
{
    if (!m_known)
        return;
    m_known = false;
    // Emptied as well as marked unknown, so that no pointer to a component that may be deleted
    // later stays behind.
    m_components.clear();
    m_members.clear();
}

QList<WysiwygComponent *> SceneSelection::workOut() const
{
    QList<WysiwygComponent *> plain;
    const QList<QGraphicsItem *> selected = m_scene.selectedItems();
    for (QGraphicsItem *item : selected) {
        WysiwygComponent *component = qgraphicsitem_cast<WysiwygComponent *>(item);
        if (component && component->isEditable())
            plain.append(component);
    }

    QList<WysiwygComponent *> result;
    const LayerModel *layerModel = m_scene.layerModel();
    if (m_scene.activeLayerId() == -1 && !m_scene.layerExtensionSuspended()) {
        QSet<int> associations;
        QSet<int> layers;
        for (WysiwygComponent *component : qAsConst(plain)) {
            const int layer = component->layerId();
            if (layer == -1 || !layerModel->contains(layer)) {
                // On no layer, or on a layer the panel does not know: the
                // component stands for itself.
                result.append(component);
                continue;
            }
            // Its own layer always comes along, also when the association
            // is inherited from a folder.
            layers.insert(layer);
            if (layerModel->associationOf(layer) != -1)
                associations.insert(layerModel->associationOf(layer));
        }
        // A component on layer 3 with association 7 brings in layer 3 itself and the layers that
        // carry 7 as their own association.
        if (!associations.isEmpty()) {
            const QList<int> associated = layerModel->layersWithOwnAssociation(associations);
            for (int id : associated)
                layers.insert(id);
        }
        // Components on a known layer were not added one by one above; they enter the result only
        // through this lookup by layer.
        if (!layers.isEmpty())
            result += m_scene.componentsWithIds(layers);
    }
    // Covers the case where a layer is active or the extension is suspended: the selection then
    // stands as Qt has it, without the items that are not editable.
    if (result.isEmpty())
        result = plain;
    return result;
}

void SceneSelection::select(const QList<WysiwygComponent *> &items)
{
    QList<WysiwygComponent *> current = components();
    QList<WysiwygComponent *> given = items;
    // Nulls have to go before the sort and the loops below, which dereference each entry.
    given.removeAll(nullptr);
    // A step over the selection hands it back in its own order: sorting
    // thousands of components is spared then.
    bool same = current == given;
    if (!same) {
        std::sort(given.begin(), given.end(), byStacking);
        // Lists of different length cannot match, so the second sort is spared. Sorting current
        // leaves m_components alone, as it is a copy.
        if (current.size() == given.size()) {
            std::sort(current.begin(), current.end(), byStacking);
            same = current == given;
        }
    }

    // A single component in the middle of a resize or rotation keeps its handles as they are.
    if (same && given.size() == 1 && (given.first()->isResizing() || given.first()->isRotating()))
        return;
    if (same) {
        // Only selected components show handles and buttons.
        for (WysiwygComponent *component : qAsConst(given))
            component->hideHandlesAndButtons();
        if (given.size() == 1)
            given.first()->updateHandles();
        return;
    }
    const QList<QGraphicsItem *> all = m_scene.items();
    for (QGraphicsItem *item : all) {
        if (WysiwygComponent *component = qgraphicsitem_cast<WysiwygComponent *>(item))
            component->hideHandlesAndButtons();
    }

    // Qt signals a change for the clearing and for each item selected. The updates are held back
    // meanwhile and released before the one selectionChange() at the end.
    m_scene.setSelectionUpdatesSuspended(true);
    m_scene.clearSelection();
    for (WysiwygComponent *item : qAsConst(given)) {
        if (item->scene() == &m_scene && item->isEditable())
            item->setSelected(true);
    }
    m_scene.setSelectionUpdatesSuspended(false);

    WysiwygView *view = m_scene.view();
    if (view && !given.isEmpty()) {
        // The list is sorted by now, so the view scrolls to the component lowest in z, and among
        // equals to the topmost one.
        view->ensureVisible(given.first(), 50, 50);
        view->viewport()->update();
        if (given.size() == 1)
            given.first()->updateHandles();
    }
    m_scene.selectionChange(true);
}
