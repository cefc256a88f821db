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

namespace {

// Ids and association numbers are taken from 0 through this bound.
constexpr int IdLimit = 100000;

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
{
    setAcceptDrops(true);
    connect(this, &ListLayerWidget::selectionChanged, this, &ListLayerWidget::publishSelection);
}

ListLayerWidget::~ListLayerWidget() = default;

void ListLayerWidget::setModified()
{
    emit modified();
}

void ListLayerWidget::deleteAllRows()
{
    for (ListLayerWidgetItem *row : qAsConst(topLevelItems)) {
        row->deleteDescendants();
        delete row;
    }
    topLevelItems.clear();
}

void ListLayerWidget::loadLayers(const LayerListData *layers)
{
    deleteAllRows();
    m_currentItem = nullptr;
    m_dropTarget = nullptr;

    if (layers) {
        const int count = layers->items.size();
        int index = 0;
        while (index < count) {
            auto *row = new ListLayerWidgetItem(this);
            row->setItemData(layers->items.at(index));
            topLevelItems.append(row);
            ++index;
            if (row->isFolder())
                index = row->buildChildren(layers, index);
        }
    }
    updateLayout();
}

void ListLayerWidget::updateLayout()
{
    setDropIndicator(nullptr, 0);
    for (ListLayerWidgetItem *row : qAsConst(topLevelItems)) {
        row->propagateVisible(true);
        row->propagateUnlocked(true);
        row->propagateAssociation(-1);
    }
    int height = 0;
    for (ListLayerWidgetItem *row : qAsConst(topLevelItems)) {
        row->setDepth(0);
        row->setGeometry(0, height, width(), ListLayerWidgetItem::RowHeight);
        row->show();
        height += ListLayerWidgetItem::RowHeight;
        row->layoutRow(&height);
    }
    resize(width(), height);
    publishLayers();
    emit rowsStacked();
}

void ListLayerWidget::publishLayers()
{
    LayerModel *model = layerModel();
    if (!model)
        return;
    QList<LayerModel::Layer> layers;
    const QList<ListLayerWidgetItem *> rows = allItems();
    for (const ListLayerWidgetItem *row : rows) {
        LayerModel::Layer layer;
        layer.id = row->id();
        layer.folder = row->isFolder();
        layer.hidden = row->isHiddenInTree();
        layer.locked = row->isLockedInTree();
        layer.ownAssociation = row->itemData().associated_layer;
        layer.association = row->associationNumber();
        layers.append(layer);
    }
    model->setLayers(layers);
    publishSelection();
}

void ListLayerWidget::publishSelection()
{
    if (LayerModel *model = layerModel())
        model->setSelectedLayers(selectedLayerIds());
}

void ListLayerWidget::insertTopLevelItem(int index, ListLayerWidgetItem *row)
{
    if (index < 0 || index > topLevelItems.size())
        topLevelItems.append(row);
    else
        topLevelItems.insert(index, row);
    updateLayout();
}

bool ListLayerWidget::insertItem(const QString &itemXml, int index)
{
    setDropIndicator(nullptr, 0);
    auto *row = new ListLayerWidgetItem(this);
    row->setItemData(entryFromXml(itemXml));
    if (ListLayerWidgetItem *parentRow = itemById(row->itemData().id_parent);
        parentRow && parentRow != row)
        parentRow->insertChild(index, row);
    else
        insertTopLevelItem(index, row);
    updateLayout();
    emit modified();
    return true;
}

bool ListLayerWidget::removeItem(int id)
{
    setDropIndicator(nullptr, 0);
    ListLayerWidgetItem *row = itemById(id);
    if (!row)
        return true;
    if (WysiwygScene *scene = pageScene(); scene && scene->activeLayerId() == id) {
        if (auto *pageScene = qobject_cast<WysiwygTrelmScene *>(scene))
            pageScene->setIsolatedLayer(-1);
        else
            scene->setActiveLayerId(-1);
    }
    ListLayerWidgetItem *parentRow = itemById(row->itemData().id_parent);
    if (parentRow && parentRow != row) {
        const int index = parentRow->indexOfChild(row);
        if (index >= 0)
            parentRow->takeChild(index);
    } else {
        topLevelItems.removeAll(row);
    }
    row->hide();
    row->deleteDescendants();
    delete row;
    updateLayout();
    emit modified();
    return true;
}

bool ListLayerWidget::moveItem(int id, int targetId, int dropPosition)
{
    setDropIndicator(nullptr, 0);
    ListLayerWidgetItem *row = itemById(id);
    if (!row)
        return false;
    qDebug() << "moveItem " << id << " to " << targetId << " drop_pos=" << dropPosition;

    ListLayerWidgetItem *target = itemById(targetId);
    if (!target || target == row || row->findDescendant(targetId))
        return false;

    // Where the row stands now.
    ListLayerWidgetItem *oldParent = itemById(row->itemData().id_parent);
    if (oldParent == row)
        oldParent = nullptr;
    if (oldParent) {
        const int index = oldParent->indexOfChild(row);
        if (index < 0)
            return false;
        oldParent->takeChild(index);
    } else {
        const int index = topLevelItems.indexOf(row);
        if (index < 0)
            return false;
        topLevelItems.removeAt(index);
    }

    LayerItemData moved = row->itemData();
    if (target->isFolder() && dropPosition != 0) {
        moved.id_parent = target->id();
        row->setItemData(moved);
        target->insertChild(0, row);
    } else {
        ListLayerWidgetItem *targetParent = itemById(target->itemData().id_parent);
        if (targetParent == target)
            targetParent = nullptr;
        int index = targetParent ? targetParent->indexOfChild(target)
                                 : topLevelItems.indexOf(target);
        if (!target->isFolder() && dropPosition == 2)
            ++index;
        moved.id_parent = targetParent ? targetParent->id() : -1;
        row->setItemData(moved);
        if (targetParent)
            targetParent->insertChild(index, row);
        else
            topLevelItems.insert(index, row);
    }
    updateLayout();
    emit modified();
    return true;
}

void ListLayerWidget::setItemData(int id, const QString &itemXml)
{
    ListLayerWidgetItem *row = itemById(id);
    if (!row)
        return;
    const LayerItemData changed = entryFromXml(itemXml);
    const LayerItemData &current = row->itemData();
    WysiwygScene *scene = pageScene();
    if (scene
        && (changed.hidden != current.hidden || changed.blocked != current.blocked
            || changed.associated_layer != current.associated_layer)) {
        QSet<int> ids{row->id()};
        row->collectDescendantIdSet(ids);
        const QList<WysiwygComponent *> concerned = scene->componentsWithIds(ids);
        for (WysiwygComponent *component : concerned)
            component->setSelected(false);
    }
    row->setItemData(changed);
    row->update();
    updateLayout();
    emit modified();
    if (scene) {
        scene->update();
        if (auto *view = qobject_cast<WysiwygTrelmaticView *>(scene->view()))
            view->applyLanguageVisibility();
    }
}

void ListLayerWidget::editItemProperties(ListLayerWidgetItem *row)
{
    if (!row)
        return;
    LayerProprertyDialog dialog(this, row->itemData());
    if (dialog.exec() == QDialog::Accepted) {
        row->setItemData(dialog.itemData());
        row->update();
        // A new title is a change of the page like any other.
        emit modified();
    }
}

void ListLayerWidget::clear()
{
    m_selectedAssociations.clear();
    deleteAllRows();
    updateLayout();
}

QList<ListLayerWidgetItem *> ListLayerWidget::allItems() const
{
    QList<ListLayerWidgetItem *> rows;
    for (ListLayerWidgetItem *row : topLevelItems) {
        rows.append(row);
        row->collectDescendants(rows);
    }
    return rows;
}

ListLayerWidgetItem *ListLayerWidget::itemById(int id) const
{
    for (ListLayerWidgetItem *row : topLevelItems) {
        if (row->id() == id)
            return row;
        if (ListLayerWidgetItem *inside = row->findDescendant(id))
            return inside;
    }
    return nullptr;
}

ListLayerWidgetItem *ListLayerWidget::itemAt(const QPoint &point) const
{
    for (ListLayerWidgetItem *row : topLevelItems) {
        if (!row->isHidden() && row->geometry().contains(point))
            return row;
        if (ListLayerWidgetItem *inside = row->descendantAt(point))
            return inside;
    }
    return nullptr;
}

ListLayerWidgetItem *ListLayerWidget::itemUnderCursor() const
{
    return itemAt(mapFromGlobal(QCursor::pos()));
}

int ListLayerWidget::topLevelCount() const
{
    return topLevelItems.size();
}

ListLayerWidgetItem *ListLayerWidget::topLevelItem(int index) const
{
    return topLevelItems.value(index);
}

int ListLayerWidget::indexOfTopLevelItem(const ListLayerWidgetItem *row) const
{
    return topLevelItems.indexOf(const_cast<ListLayerWidgetItem *>(row));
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

LayerModel *ListLayerWidget::layerModel() const
{
    WysiwygScene *scene = pageScene();
    return scene ? scene->layerModel() : nullptr;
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

void ListLayerWidget::setDropIndicator(ListLayerWidgetItem *row, int position)
{
    if (m_dropTarget)
        m_dropTarget->update();
    m_dropTarget = row;
    m_dropPosition = position;
    if (m_dropTarget)
        m_dropTarget->update();
}

void ListLayerWidget::collectIds(const QList<int> &ids, QList<int> &out, bool withDescendants) const
{
    for (const ListLayerWidgetItem *row : topLevelItems) {
        if (ids.contains(row->id())) {
            out.append(row->id());
            if (withDescendants)
                row->collectDescendantIds(out);
        } else if (row->isFolder()) {
            row->collectMatchingIds(ids, out, withDescendants);
        }
    }
}

QList<ListLayerWidgetItem *> ListLayerWidget::selectedItems() const
{
    QList<ListLayerWidgetItem *> rows;
    for (ListLayerWidgetItem *row : topLevelItems) {
        if (row->isSelected())
            rows.append(row);
        row->selectedDescendants(rows);
    }
    return rows;
}

QList<int> ListLayerWidget::selectedLayerIds() const
{
    QSet<int> ids;
    const QList<ListLayerWidgetItem *> rows = selectedItems();
    for (const ListLayerWidgetItem *row : rows) {
        if (row->isFolder())
            row->collectDescendantIdSet(ids);
        else
            ids.insert(row->id());
    }
    return QList<int>(ids.cbegin(), ids.cend());
}

QList<ListLayerWidgetItem *> ListLayerWidget::itemsWithAssociations(const QSet<int> &associations) const
{
    QList<ListLayerWidgetItem *> rows;
    for (ListLayerWidgetItem *row : topLevelItems) {
        if (associations.contains(row->itemData().associated_layer))
            rows.append(row);
        row->collectRowsAssociatedWith(associations, rows);
    }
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
    if (WysiwygScene *scene = pageScene()) {
        const QList<QGraphicsItem *> items = scene->items();
        for (const QGraphicsItem *item : items) {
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

void ListLayerWidget::setCurrentItem(ListLayerWidgetItem *row)
{
    if (m_currentItem == row)
        return;
    QPointer<ListLayerWidgetItem> previous = m_currentItem;
    m_currentItem = row;
    if (!row) {
        if (previous)
            previous->update();
        return;
    }
    if (row->isSelected())
        emit selectionChanged();
    else
        setItemSelected(row, true);
    if (previous)
        previous->update();
    row->update();
}

void ListLayerWidget::setItemSelected(ListLayerWidgetItem *row, bool selected)
{
    if (!row || row->isSelected() == selected)
        return;
    row->setSelected(selected);
    if (selected && !m_currentItem)
        setCurrentItem(row);
    else if (!selected && m_currentItem == row)
        m_currentItem = nullptr;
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

void ListLayerWidget::selectRangeIn(const QList<ListLayerWidgetItem *> &rows, int &state,
                                    ListLayerWidgetItem *first, ListLayerWidgetItem *last)
{
    // state: 0 before the first end row met, 1 inside the range, 2 after it.
    for (ListLayerWidgetItem *row : rows) {
        if (state == 0 && (row == first || row == last)) {
            setItemSelected(row, true);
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
    updateLayout();
}
