#include "editor/panels/listlayerwidgetitem.h"

#include "editor/panels/layerlistdata.h"
#include "editor/panels/listlayerwidget.h"

ListLayerWidgetItem::ListLayerWidgetItem(ListLayerWidget *list)
    : QWidget(list)
    , m_listWidget(list)
{
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    connect(this, &ListLayerWidgetItem::selectedChanged, list, &ListLayerWidget::selectionChanged);
    show();
}

ListLayerWidgetItem::~ListLayerWidgetItem() = default;

ListLayerWidget *ListLayerWidgetItem::listWidget() const
{
    return m_listWidget;
}

const LayerItemData &ListLayerWidgetItem::itemData() const
{
    return m_data;
}

void ListLayerWidgetItem::setItemData(const LayerItemData &data)
{
    m_data.copyFrom(&data);
}

int ListLayerWidgetItem::id() const
{
    return m_data.id;
}

QString ListLayerWidgetItem::title() const
{
    return m_data.title;
}

bool ListLayerWidgetItem::isFolder() const
{
    return m_data.folder;
}

int ListLayerWidgetItem::childCount() const
{
    return m_children.size();
}

void ListLayerWidgetItem::setDepth(int depth)
{
    m_depth = depth;
}

bool ListLayerWidgetItem::isHiddenInTree() const
{
    return !m_visibleInTree;
}

bool ListLayerWidgetItem::isLockedInTree() const
{
    return !m_unlockedInTree;
}

int ListLayerWidgetItem::associationNumber() const
{
    return m_associationNumber;
}

bool ListLayerWidgetItem::isAssociated() const
{
    return m_associationNumber != -1;
}

bool ListLayerWidgetItem::isSelected() const
{
    return m_selected;
}

void ListLayerWidgetItem::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
    emit selectedChanged();
}

void ListLayerWidgetItem::collectDescendantIds(QSet<int> &ids) const
{
    for (const ListLayerWidgetItem *child : m_children) {
        ids.insert(child->id());
        child->collectDescendantIds(ids);
    }
}

void ListLayerWidgetItem::collectSelectedLayerIds(QSet<int> &ids) const
{
    if (m_selected) {
        if (isFolder())
            collectDescendantIds(ids);
        else
            ids.insert(id());
    }
    for (const ListLayerWidgetItem *child : m_children)
        child->collectSelectedLayerIds(ids);
}

ListLayerWidgetItem *ListLayerWidgetItem::findDescendant(int id) const
{
    for (ListLayerWidgetItem *child : m_children) {
        if (child->id() == id)
            return child;
        if (ListLayerWidgetItem *inside = child->findDescendant(id))
            return inside;
    }
    return nullptr;
}

void ListLayerWidgetItem::collectRowsAssociatedWith(const QSet<int> &associations,
                                                    QList<ListLayerWidgetItem *> &rows) const
{
    for (ListLayerWidgetItem *child : m_children) {
        if (associations.contains(child->m_data.associated_layer))
            rows.append(child);
        child->collectRowsAssociatedWith(associations, rows);
    }
}

int ListLayerWidgetItem::buildChildren(const LayerListData *layers, int start)
{
    int index = start;
    while (index < layers->items.size() && layers->items.at(index).id_parent == m_data.id) {
        auto *child = new ListLayerWidgetItem(m_listWidget);
        child->setItemData(layers->items.at(index));
        m_children.append(child);
        ++index;
        if (child->isFolder())
            index = child->buildChildren(layers, index);
    }
    return index;
}

void ListLayerWidgetItem::deleteDescendants()
{
    for (ListLayerWidgetItem *child : qAsConst(m_children))
        child->deleteDescendants();
    qDeleteAll(m_children);
    m_children.clear();
}

void ListLayerWidgetItem::layoutRow(int *offset)
{
    if (m_data.hidden)
        propagateVisible(false);
    if (m_data.blocked)
        propagateUnlocked(false);
    if (m_data.associated_layer != -1)
        propagateAssociation(m_data.associated_layer);

    const bool stacked = offset && m_visibleInTree && m_data.opened;
    for (ListLayerWidgetItem *child : qAsConst(m_children)) {
        child->m_depth = m_depth + 1;
        if (stacked) {
            child->setGeometry(0, *offset, width(), RowHeight);
            child->show();
            *offset += RowHeight;
            child->layoutRow(offset);
        } else {
            child->hide();
            child->layoutRow(nullptr);
        }
    }
}

void ListLayerWidgetItem::propagateVisible(bool visible)
{
    if (m_visibleInTree != visible) {
        m_visibleInTree = visible;
        update();
    }
    for (ListLayerWidgetItem *child : qAsConst(m_children))
        child->propagateVisible(visible);
}

void ListLayerWidgetItem::propagateUnlocked(bool unlocked)
{
    if (m_unlockedInTree != unlocked) {
        m_unlockedInTree = unlocked;
        update();
    }
    for (ListLayerWidgetItem *child : qAsConst(m_children))
        child->propagateUnlocked(unlocked);
}

void ListLayerWidgetItem::propagateAssociation(int association)
{
    if (m_associationNumber != association) {
        m_associationNumber = association;
        update();
    }
    for (ListLayerWidgetItem *child : qAsConst(m_children))
        child->propagateAssociation(association);
}
