#include "editor/panels/listlayerwidget.h"

#include "editor/panels/layeritemdata.h"
#include "editor/panels/layerlistdata.h"
#include "editor/panels/listlayerwidgetitem.h"

ListLayerWidget::ListLayerWidget(QWidget *parent)
    : QWidget(parent)
{
    setAcceptDrops(true);
}

ListLayerWidget::~ListLayerWidget() = default;

void ListLayerWidget::loadLayers(const LayerListData *layers)
{
    for (ListLayerWidgetItem *row : qAsConst(topLevelItems)) {
        row->deleteDescendants();
        delete row;
    }
    topLevelItems.clear();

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
    for (ListLayerWidgetItem *row : qAsConst(topLevelItems)) {
        row->propagateVisible(true);
        row->propagateUnlocked(true);
        row->propagateAssociation(-1);
    }
    int height = 0;
    for (ListLayerWidgetItem *row : qAsConst(topLevelItems)) {
        row->setDepth(0);
        row->setGeometry(0, height, width(), ListLayerWidgetItem::RowHeight);
        height += ListLayerWidgetItem::RowHeight;
        row->layoutRow(&height);
    }
    resize(width(), height);
}

void ListLayerWidget::clear()
{
    for (ListLayerWidgetItem *row : qAsConst(topLevelItems)) {
        row->deleteDescendants();
        delete row;
    }
    topLevelItems.clear();
    updateLayout();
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

void ListLayerWidget::updateItem(int id)
{
    if (ListLayerWidgetItem *row = itemById(id))
        row->update();
}

void ListLayerWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateLayout();
}

QList<int> ListLayerWidget::selectedLayerIds() const
{
    QSet<int> ids;
    for (const ListLayerWidgetItem *row : topLevelItems)
        row->collectSelectedLayerIds(ids);
    return QList<int>(ids.cbegin(), ids.cend());
}
