/*
 * Shows the tree of a LayerModel as a flat stack of row widgets, one for each model key, and turns
 * edits into calls on that model. When the model reports treeChanged, showTree() drops, creates
 * and restacks rows and publishes the selection, reusing the rows whose key is still there. Rows
 * are stored by key, while callers and the scene name layers by id, so lookups by id go through
 * the model first. The selection is read from the rows, and m_selectedAssociations is a summary of
 * it that has to be rebuilt when it changes.
 */
#include "editor/panels/listlayerwidget.h"

#include "editor/view/wysiwygtrelmaticview.h"
#include "editor/scene/wysiwygtrelmscene.h"
#include "editor/panels/layercompfactory.h"
#include "model/site/layeritemdata.h"
#include "model/site/layerlistdata.h"
#include "editor/panels/layermanagerwidget.h"
#include "editor/panels/layerproprertydialog.h"
#include "editor/panels/listlayerwidgetitem.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/layermodel.h"
#include "editor/scene/wysiwygscene.h"

#include <QCursor>
#include <QDebug>
#include <QGraphicsItem>
#include <QMap>

#include <algorithm>

namespace {

// Ids and association numbers are taken from 0 through this bound.
constexpr int IdLimit = 100000;

// Returns the lowest number not in used: {0, 1, 3} gives 2 and an empty set gives 0. The highest
// number tried is 99999, and -1 means that none is left. A -1 inside used has no effect.
int smallestFree(const QSet<int> &used)
{
    for (int candidate = 0; candidate < IdLimit; ++candidate) {
        if (!used.contains(candidate))
            return candidate;
    }
    return -1;
}

LayerItemData entryFromXml(const QString &itemXml)
{
    LayerItemData entry;
    entry.fromXmlString(itemXml, QStringLiteral("dump"));
    return entry;
}

} // namespace

ListLayerWidget::ListLayerWidget(QWidget *parent)
    : QWidget(parent)
    , m_ownModel(new LayerModel(this))
{
    setAcceptDrops(true);
    connect(this, &ListLayerWidget::selectionChanged, this, &ListLayerWidget::publishSelection);
    // m_model is still null here, so this call passes the equality check and connects the list to
    // its own model.
    setLayerModel(nullptr);
}

ListLayerWidget::~ListLayerWidget()
{
    // The list's own model is a child and is deleted only by the base class, after this destructor
    // has run. Its destroyed() signal would otherwise reach the lambda when the members it uses
    // are gone.
    for (const QMetaObject::Connection &connection : qAsConst(m_modelConnections))
        disconnect(connection);
}

// Switches the list to model, or to its own model when null is passed. The old connections go
// first, so that the previous model can no longer change the rows. Passing the model already shown
// does nothing and keeps the rows.
void ListLayerWidget::setLayerModel(LayerModel *model)
{
    LayerModel *shown = model ? model : m_ownModel;
    if (shown == m_model)
        return;
    for (const QMetaObject::Connection &connection : qAsConst(m_modelConnections))
        disconnect(connection);
    m_modelConnections.clear();
    // The keys of one model name nothing in another.
    dropRows({});
    m_model = shown;
    m_modelConnections << connect(shown, &LayerModel::treeChanged, this, &ListLayerWidget::showTree)
                       << connect(shown, &LayerModel::statesEdited, this,
                                  &ListLayerWidget::followStates)
                       << connect(shown, &LayerModel::contentChanged, this,
                                  &ListLayerWidget::updateItem)
                       // A model that goes leaves the list its own.
                       << connect(shown, &QObject::destroyed, this,
                                  [this] { setLayerModel(nullptr); });
    showTree();
}

// Falls back to the list's own model while m_model is null, for instance when a shared model has
// just been deleted, so callers need no null check.
LayerModel *ListLayerWidget::layerModel() const
{
    return m_model ? m_model.data() : m_ownModel;
}

void ListLayerWidget::setModified()
{
    emit modified();
}

// Removes each row whose key is not in kept; an empty set removes them all. The current row and
// the drop target are cleared by hand, because the deferred deletion leaves the widget alive for a
// while and the pointers would go on naming it.
void ListLayerWidget::dropRows(const QSet<int> &kept)
{
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        if (kept.contains(it.key())) {
            ++it;
            continue;
        }
        ListLayerWidgetItem *row = it.value();
        it = m_rows.erase(it);
        if (m_currentItem == row)
            m_currentItem = nullptr;
        if (m_dropTarget == row)
            m_dropTarget = nullptr;
        row->hide();
        // Later: the row may be handling the event that removed its entry.
        row->deleteLater();
    }
}

// Brings the rows in line with the model. Rows of vanished keys go before new ones are made, and
// the associations, the layout and the published selection come last because they read the
// finished set of rows.
void ListLayerWidget::showTree()
{
    const QList<int> keys = layerModel()->keys();
    dropRows(QSet<int>(keys.cbegin(), keys.cend()));
    for (ListLayerWidgetItem *row : qAsConst(m_rows))
        row->update();
    for (const int key : keys) {
        if (!m_rows.contains(key))
            m_rows.insert(key, new ListLayerWidgetItem(this, key));
    }
    rebuildSelectedAssociations();
    updateLayout();
    publishSelection();
}

void ListLayerWidget::followStates(const QList<int> &ids)
{
    WysiwygScene *scene = pageScene();
    // The ids mean the same layers only if the scene works on the model shown here; a list showing
    // another model leaves the scene alone.
    if (!scene || scene->layerModel() != layerModel())
        return;
    const QList<WysiwygComponent *> concerned =
        scene->componentsWithIds(QSet<int>(ids.cbegin(), ids.cend()));
    for (WysiwygComponent *component : concerned)
        component->setSelected(false);
    scene->update();
    if (auto *view = qobject_cast<WysiwygTrelmaticView *>(scene->view()))
        view->applyLanguageVisibility();
}

void ListLayerWidget::loadLayers(const LayerListData *layers)
{
    // A null pointer loads an empty list. Loading does not emit modified(), unlike the editing
    // methods below.
    layerModel()->load(layers ? *layers : LayerListData());
}

void ListLayerWidget::updateLayout()
{
    // The rows are about to move, so a drop mark set for the old layout is taken away.
    setDropIndicator(nullptr, 0);
    int height = 0;
    stackRows(layerModel()->topLevelKeys(), 0, &height);
    resize(width(), height);
    emit rowsStacked();
}

// Places the rows depth first and advances offset by one RowHeight for each row shown. An open
// folder A with child B, followed by C, puts them at 0, 1 and 2 row heights. If A is closed, B is
// visited with a null offset, which hides it and everything below it, and C moves up to 1.
void ListLayerWidget::stackRows(const QList<int> &keys, int depth, int *offset)
{
    // A row hidden by the eye still lists its rows; only a closed or
    // unlisted folder hides them.
    for (const int key : keys) {
        ListLayerWidgetItem *row = m_rows.value(key);
        if (!row)
            continue;
        row->setDepth(depth);
        if (offset) {
            row->setGeometry(0, *offset, width(), ListLayerWidgetItem::RowHeight);
            row->show();
            *offset += ListLayerWidgetItem::RowHeight;
        } else {
            row->setGeometry(0, row->y(), width(), ListLayerWidgetItem::RowHeight);
            row->hide();
        }
        row->layoutAreas();
        stackRows(layerModel()->childKeys(key), depth + 1,
                  offset && row->isOpened() ? offset : nullptr);
    }
}

void ListLayerWidget::publishSelection()
{
    layerModel()->setSelectedLayers(selectedLayerIds());
}

bool ListLayerWidget::insertItem(const QString &itemXml, int index)
{
    setDropIndicator(nullptr, 0);
    // Only the model is changed here; the row widget is made in showTree() once the model reports
    // the new tree.
    layerModel()->insertEntry(entryFromXml(itemXml), index);
    emit modified();
    return true;
}

bool ListLayerWidget::removeItem(int id)
{
    setDropIndicator(nullptr, 0);
    // An unknown id counts as removed already: the result is true, but modified() is not sent.
    if (layerModel()->keyOf(id) == -1)
        return true;
    // The scene lets go of the layer before its entry disappears, so it is not left with an active
    // id that the model no longer has.
    if (WysiwygScene *scene = pageScene(); scene && scene->activeLayerId() == id) {
        if (auto *pageScene = qobject_cast<WysiwygTrelmScene *>(scene))
            pageScene->setIsolatedLayer(-1);
        else
            scene->setActiveLayerId(-1);
    }
    layerModel()->removeEntry(id);
    emit modified();
    return true;
}

bool ListLayerWidget::moveItem(int id, int targetId, int dropPosition)
{
    setDropIndicator(nullptr, 0);
    qDebug() << "moveItem " << id << " to " << targetId << " drop_pos=" << dropPosition;
    // The position is forced into 0 to 2 before the cast to Place, so 7 becomes 2 and -1 becomes
    // 0. A move the model refuses returns false without marking the page as modified.
    if (!layerModel()->moveEntry(id, targetId, LayerModel::Place(qBound(0, dropPosition, 2))))
        return false;
    emit modified();
    return true;
}

void ListLayerWidget::setItemData(int id, const QString &itemXml)
{
    if (ListLayerWidgetItem *row = itemById(id))
        changeEntry(row, entryFromXml(itemXml));
}

void ListLayerWidget::changeEntry(const ListLayerWidgetItem *row, const LayerItemData &entry)
{
    if (!row)
        return;
    // The entry is addressed by the row's key, so the id inside the new data plays no part in
    // finding it.
    layerModel()->setEntry(row->key(), entry);
    emit modified();
}

void ListLayerWidget::editItemProperties(ListLayerWidgetItem *row)
{
    if (!row)
        return;
    // exec() runs its own event loop, in which the row can be deleted. The guarded pointer then
    // turns null and the dialog's result is dropped.
    const QPointer<ListLayerWidgetItem> edited(row);
    LayerProprertyDialog dialog(this, row->itemData());
    // A new title is a change of the page like any other.
    if (dialog.exec() == QDialog::Accepted && edited)
        changeEntry(edited, dialog.itemData());
}

void ListLayerWidget::clear()
{
    m_selectedAssociations.clear();
    layerModel()->clear();
}

// Keeps the order of keys and leaves out those that have no row, so the result can be shorter than
// the input.
QList<ListLayerWidgetItem *> ListLayerWidget::rowsOf(const QList<int> &keys) const
{
    QList<ListLayerWidgetItem *> rows;
    for (const int key : keys) {
        if (ListLayerWidgetItem *row = m_rows.value(key))
            rows.append(row);
    }
    return rows;
}

QList<ListLayerWidgetItem *> ListLayerWidget::allItems() const
{
    return rowsOf(layerModel()->keys());
}

ListLayerWidgetItem *ListLayerWidget::itemById(int id) const
{
    // An unknown id gives key -1, which finds no row, so the result is null.
    return itemByKey(layerModel()->keyOf(id));
}

ListLayerWidgetItem *ListLayerWidget::itemByKey(int key) const
{
    return m_rows.value(key);
}

ListLayerWidgetItem *ListLayerWidget::itemAt(const QPoint &point) const
{
    const QList<ListLayerWidgetItem *> rows = allItems();
    for (ListLayerWidgetItem *row : rows) {
        // Hidden rows keep a geometry from stackRows() that can overlap the visible ones, so they
        // have to be left out of the hit test.
        if (!row->isHidden() && row->geometry().contains(point))
            return row;
    }
    return nullptr;
}

ListLayerWidgetItem *ListLayerWidget::itemUnderCursor() const
{
    return itemAt(mapFromGlobal(QCursor::pos()));
}

int ListLayerWidget::topLevelCount() const
{
    return layerModel()->topLevelKeys().size();
}

ListLayerWidgetItem *ListLayerWidget::topLevelItem(int index) const
{
    // An index out of range becomes key -1 and so yields null.
    return itemByKey(layerModel()->topLevelKeys().value(index, -1));
}

int ListLayerWidget::indexOfTopLevelItem(const ListLayerWidgetItem *row) const
{
    // A row nested in a folder is not among the top-level keys and gives -1, as null does.
    return row ? layerModel()->topLevelKeys().indexOf(row->key()) : -1;
}

void ListLayerWidget::updateItem(int id)
{
    if (ListLayerWidgetItem *row = itemById(id))
        row->update();
}

LayerManagerWidget *ListLayerWidget::layerManager() const
{
    return factory ? factory->layerManager.data() : nullptr;
}

WysiwygScene *ListLayerWidget::pageScene() const
{
    LayerManagerWidget *dock = layerManager();
    return dock ? dock->pageScene() : nullptr;
}

bool ListLayerWidget::hasDropIndicator() const
{
    return !m_dropTarget.isNull();
}

ListLayerWidgetItem *ListLayerWidget::dropTarget() const
{
    return m_dropTarget;
}

int ListLayerWidget::dropPosition() const
{
    return m_dropPosition;
}

// Repaints both the row that loses the mark and the one that gains it. update() only schedules
// painting, so the old row is drawn after the members below have changed.
void ListLayerWidget::setDropIndicator(ListLayerWidgetItem *row, int position)
{
    if (m_dropTarget)
        m_dropTarget->update();
    m_dropTarget = row;
    m_dropPosition = position;
    if (m_dropTarget)
        m_dropTarget->update();
}

// Collects those of ids that exist in the tree, in tree order and not in the order of ids. The
// search stops at a match: with folder 1 holding 2 and 3, asking for 1 and 3 gives only 1, or 1,
// 2, 3 when withDescendants is set. No branch is therefore collected twice.
void ListLayerWidget::collectIds(const QList<int> &ids, QList<int> &out, bool withDescendants) const
{
    collectIdsIn(layerModel()->topLevelKeys(), ids, out, withDescendants);
}

void ListLayerWidget::collectIdsIn(const QList<int> &keys, const QList<int> &ids, QList<int> &out,
                                   bool withDescendants) const
{
    const LayerModel *model = layerModel();
    for (const int key : keys) {
        const LayerItemData entry = model->entry(key);
        if (ids.contains(entry.id)) {
            out.append(entry.id);
            if (withDescendants)
                appendIdsBelow(key, out);
        } else if (entry.folder) {
            collectIdsIn(model->childKeys(key), ids, out, withDescendants);
        }
    }
}

// Goes depth first and puts each folder's id before the ids of its contents; key itself is not
// added.
void ListLayerWidget::appendIdsBelow(int key, QList<int> &out) const
{
    const LayerModel *model = layerModel();
    for (const int child : model->childKeys(key)) {
        out.append(model->entry(child).id);
        appendIdsBelow(child, out);
    }
}

QList<ListLayerWidgetItem *> ListLayerWidget::selectedItems() const
{
    QList<ListLayerWidgetItem *> rows = allItems();
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [](const ListLayerWidgetItem *row) { return !row->isSelected(); }),
               rows.end());
    return rows;
}

// A selected folder stands for everything below it, while its own id is left out. With folder 5
// holding 6 and 7, selecting 5 and 7 gives 6 and 7 once each, thanks to the set. The order of the
// result is not defined.
QList<int> ListLayerWidget::selectedLayerIds() const
{
    QSet<int> ids;
    const QList<ListLayerWidgetItem *> rows = selectedItems();
    for (const ListLayerWidgetItem *row : rows) {
        if (row->isFolder()) {
            QList<int> below;
            appendIdsBelow(row->key(), below);
            ids.unite(QSet<int>(below.cbegin(), below.cend()));
        } else {
            ids.insert(row->id());
        }
    }
    return QList<int>(ids.cbegin(), ids.cend());
}

QList<ListLayerWidgetItem *> ListLayerWidget::itemsWithAssociations(const QSet<int> &associations) const
{
    QList<ListLayerWidgetItem *> rows = allItems();
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [&associations](const ListLayerWidgetItem *row) {
                                  return !associations.contains(row->itemData().associated_layer);
                              }),
               rows.end());
    return rows;
}

QList<int> ListLayerWidget::idsWithAssociations(const QSet<int> &associations) const
{
    QList<int> ids;
    const QList<ListLayerWidgetItem *> rows = itemsWithAssociations(associations);
    for (const ListLayerWidgetItem *row : rows)
        ids.append(row->id());
    return ids;
}

// The map sorts the rows by id, so nonFolderIds() is ascending whatever the order in the tree. If
// two rows share an id, the later one wins.
QList<ListLayerWidgetItem *> ListLayerWidget::nonFolderItems() const
{
    QMap<int, ListLayerWidgetItem *> byId;
    const QList<ListLayerWidgetItem *> rows = allItems();
    for (ListLayerWidgetItem *row : rows) {
        if (!row->isFolder())
            byId.insert(row->id(), row);
    }
    return byId.values();
}

QList<int> ListLayerWidget::nonFolderIds() const
{
    QList<int> ids;
    const QList<ListLayerWidgetItem *> rows = nonFolderItems();
    for (const ListLayerWidgetItem *row : rows)
        ids.append(row->id());
    return ids;
}

int ListLayerWidget::newItemId() const
{
    QSet<int> used;
    const QList<ListLayerWidgetItem *> rows = allItems();
    for (const ListLayerWidgetItem *row : rows)
        used.insert(row->id());
    // Ids of editable components in the scene count as taken even when no row has them. Otherwise
    // a new layer could take over components that still carry the id of a removed one.
    if (WysiwygScene *scene = pageScene()) {
        const QList<QGraphicsItem *> items = scene->items();
        for (const QGraphicsItem *item : items) {
            // The type check is what makes the static_cast below valid.
            if (item->type() != WysiwygComponent::Type)
                continue;
            const auto *component = static_cast<const WysiwygComponent *>(item);
            if (component->isEditable())
                used.insert(component->layerId());
        }
    }
    return smallestFree(used);
}

int ListLayerWidget::newAssociationNumber() const
{
    // Rows without an association add -1, which smallestFree() never tries.
    QSet<int> used;
    const QList<ListLayerWidgetItem *> rows = allItems();
    for (const ListLayerWidgetItem *row : rows)
        used.insert(row->itemData().associated_layer);
    return smallestFree(used);
}

ListLayerWidgetItem *ListLayerWidget::currentItem() const
{
    return m_currentItem;
}

// Makes row current and selects it if needed. A null row only clears the current one and leaves
// the selection as it is.
void ListLayerWidget::setCurrentItem(ListLayerWidgetItem *row)
{
    if (m_currentItem == row)
        return;
    QPointer<ListLayerWidgetItem> previous = m_currentItem;
    // Set before the selection changes: setItemSelected() calls back here when there is no current
    // row, and the value already in place stops that.
    m_currentItem = row;
    if (!row) {
        if (previous)
            previous->update();
        return;
    }
    // setItemSelected() would return at once for a row already selected, so the signal is sent
    // directly, and it also publishes the selection.
    if (row->isSelected())
        emit selectionChanged();
    else
        setItemSelected(row, true);
    if (previous)
        previous->update();
    row->update();
}

// Changes one row's selection and keeps the current row and the associations in step. The first
// row selected becomes current, and deselecting the current row leaves none.
void ListLayerWidget::setItemSelected(ListLayerWidgetItem *row, bool selected)
{
    if (!row || row->isSelected() == selected)
        return;
    row->setSelected(selected);
    if (selected && !m_currentItem)
        setCurrentItem(row);
    else if (!selected && m_currentItem == row)
        m_currentItem = nullptr;
    // Rebuilt before the repaints below, so that rows sharing the association are drawn from the
    // new set.
    rebuildSelectedAssociations();
    const int association = row->itemData().associated_layer;
    if (association != -1) {
        const QList<ListLayerWidgetItem *> associated = itemsWithAssociations({association});
        for (ListLayerWidgetItem *other : associated)
            other->update();
    }
    row->update();
}

void ListLayerWidget::selectRange(const QList<ListLayerWidgetItem *> &rows, int &state,
                                  ListLayerWidgetItem *first, ListLayerWidgetItem *last)
{
    selectRangeIn(rows, state, first, last);
}

// Selects from one end row to the other and deselects the rest, whichever end comes first. For
// rows A to D with first = C and last = A, A sets state 1, B is selected, C sets state 2 and D is
// deselected. state is a reference, so a range can begin inside one folder and end outside it; the
// caller starts it at 0. Children of closed folders are walked too.
void ListLayerWidget::selectRangeIn(const QList<ListLayerWidgetItem *> &rows, int &state,
                                    ListLayerWidgetItem *first, ListLayerWidgetItem *last)
{
    // state: 0 before the first end row met, 1 inside the range, 2 after it.
    for (ListLayerWidgetItem *row : rows) {
        if (state == 0 && (row == first || row == last)) {
            setItemSelected(row, true);
            // With one row as both ends the range is complete at once; state 1 would go on
            // selecting the rows after it.
            state = (first == last) ? 2 : 1;
        } else if (state == 1) {
            setItemSelected(row, true);
            if (row == first || row == last)
                state = 2;
        } else {
            setItemSelected(row, false);
        }
        QList<ListLayerWidgetItem *> children;
        for (int i = 0; i < row->childCount(); ++i)
            children.append(row->child(i));
        selectRangeIn(children, state, first, last);
    }
}

// A null row clears the whole selection. The row passed in is left as it is and does not get
// selected here.
void ListLayerWidget::clearSelectionExcept(ListLayerWidgetItem *row)
{
    const QList<ListLayerWidgetItem *> rows = allItems();
    for (ListLayerWidgetItem *other : rows) {
        if (other != row)
            setItemSelected(other, false);
    }
}

void ListLayerWidget::rebuildSelectedAssociations()
{
    // Built anew instead of removing single numbers, because several selected rows can share one:
    // deselecting the first must not drop the number while the second is still selected.
    m_selectedAssociations.clear();
    const QList<ListLayerWidgetItem *> rows = selectedItems();
    for (const ListLayerWidgetItem *row : rows) {
        if (row->itemData().associated_layer != -1)
            m_selectedAssociations.insert(row->itemData().associated_layer);
    }
}

const QSet<int> &ListLayerWidget::selectedAssociations() const
{
    return m_selectedAssociations;
}

void ListLayerWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The rows take their width from the list, so they are laid out again. updateLayout() resizes
    // the list itself and can lead back here once more; the chain ends because a resize to an
    // unchanged size sends no event.
    updateLayout();
}
