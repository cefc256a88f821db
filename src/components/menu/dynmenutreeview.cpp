/*
 * Lets the user edit a menu's entries as a tree and reports edits as XML. setEditedData() must
 * come first; setXmlValue() then parses the text into the menu's own entry tree, builds the items,
 * loads the labels and refreshes, in that order, because labels find their items by position and
 * the shown text comes from the labels. In the other direction notifyChange() collects the items
 * into a temporary tree and the language records, then emits. A completed drop calls
 * notifyChange() itself, whereas addEntry() and removeCurrentEntry() do not.
 */
#include "components/menu/dynmenutreeview.h"

#include "components/menu/dynmenuitem.h"
#include "components/menu/dynmenutreeitem.h"
#include "components/menu/trelmdatadynmenu.h"
#include "components/menu/trelmlanguagedatadynmenu.h"
#include "core/serialization/xmlmapping.h"
#include "model/site/webproject.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUuid>

namespace {

// The mark of a drag started by a menu tree; its value names the drag.
const char *const DragMarkFormat = "application/x-quillora-dynmenu-entry";

} // namespace

DynMenuTreeView::DynMenuTreeView(QWidget *parent)
    : QTreeWidget(parent)
{
}

DynMenuTreeView::~DynMenuTreeView() = default;

void DynMenuTreeView::setEditedData(TrelmDataDynMenu *data, const QString &language,
                                    const QStringList &languages)
{
    m_data = data;
    m_menuTree = data ? &data->menu_data : nullptr;
    m_currentLanguage = language;
    m_otherLanguages = languages;
    m_otherLanguages.removeAll(language);
}

void DynMenuTreeView::setXmlValue(const QString &xml)
{
    if (xml.isEmpty() || !m_data || !m_menuTree)
        return;
    m_menuTree->clear();
    m_menuTree->fromXmlString(xml, XmlMapping::dumpTag);
    // Without a current project the parsed tree is kept, but no items are built from it and the
    // view stays as it was.
    if (!WebProject::current())
        return;
    attachMenuData(m_menuTree);
    loadLanguageLabels(m_data->languageData(m_currentLanguage));
    for (const QString &language : qAsConst(m_otherLanguages))
        loadLanguageLabels(m_data->languageData(language));
    refreshAllItems();
}

void DynMenuTreeView::notifyChange()
{
    DynMenuItem tree;
    fillMenuData(tree);
    if (m_data) {
        const QStringList languages = QStringList(m_otherLanguages) << m_currentLanguage;
        for (const QString &language : languages) {
            TrelmLanguageDataDynMenu *record = m_data->languageData(language);
            if (!record)
                continue;
            // Labels are appended and later read back by position, so the old list has to go
            // first; otherwise the new labels would land behind it and no longer line up with the
            // entries.
            record->clearLabels();
            for (const DynMenuTreeItem *entry : rootEntries())
                entry->storeLabels(record);
        }
    }
    emit valueXmlChanged(tree.toXmlString(XmlMapping::dumpTag, true));
}

DynMenuTreeItem *DynMenuTreeView::addEntry()
{
    auto *current = dynamic_cast<DynMenuTreeItem *>(currentItem());
    if (!current)
        return nullptr;
    // Numbers the existing children 0 to n-1 first, so the new entry's number is the highest: with
    // two children it gets 3 - 1 = 2, and the sort below leaves it last.
    current->renumberChildren();
    auto *entry = new DynMenuTreeItem(current);
    entry->setOrder(current->childCount() - 1);
    DynMenuLabel label = entry->labelFor(m_currentLanguage);
    label.setLabel(tr("new menu"));
    entry->setLabelFor(label, m_currentLanguage);
    entry->refresh();
    current->refresh();
    sortItems(0, Qt::AscendingOrder);
    scrollToItem(entry);
    return current;
}

bool DynMenuTreeView::removeCurrentEntry()
{
    auto *entry = dynamic_cast<DynMenuTreeItem *>(currentItem());
    if (!entry || entry == m_rootItem)
        return false;
    if (entry->childCount() > 0) {
        const int answer = StylizedMessageBox::warning(
            nullptr, QString(), tr("Do you want to remove no empty element"), QString(),
            QString(), QDialogButtonBox::Yes | QDialogButtonBox::Cancel,
            QDialogButtonBox::Cancel);
        if (answer != QDialogButtonBox::Yes)
            return false;
    }
    auto *parent = dynamic_cast<DynMenuTreeItem *>(entry->parent());
    if (!parent)
        return false;
    const int index = parent->indexOfChild(entry);
    QTreeWidgetItem *next = nullptr;
    // The previous sibling becomes current, or the following one when the first is removed. Of
    // three entries, removing index 2 selects index 1, and removing index 0 also selects index 1;
    // an only child leaves nothing current.
    if (index > 0)
        next = parent->child(index - 1);
    else if (parent->childCount() > 1)
        next = parent->child(1);
    setCurrentItem(next);
    // takeChild() detaches the entry and hands over its ownership, so the delete frees it together
    // with its sub-entries. The index is asked for again because changing the current item emits
    // signals, and connected code may have run since.
    delete parent->takeChild(parent->indexOfChild(entry));
    parent->renumberChildren();
    // A parent left without sub-entries may now lead nowhere.
    parent->refresh();
    return true;
}

void DynMenuTreeView::expandCurrentItem()
{
    sortItems(0, Qt::AscendingOrder);
    QTreeWidgetItem *current = currentItem();
    // scrollToItem() opens the collapsed parents of the item it shows, and that is what expands
    // the current one.
    if (current && current->childCount() > 0)
        scrollToItem(current->child(current->childCount() - 1));
}

bool DynMenuTreeView::canDropOn(const QTreeWidgetItem *target) const
{
    if (!target || m_draggedEntries.isEmpty())
        return false;
    // Dropping a direct child of "ROOT" on "ROOT" passes these tests and moves it to the front.
    // With ROOT > A > B > C, C may go to "ROOT" but not to A or B.
    for (const QTreeWidgetItem *dragged : m_draggedEntries) {
        const auto *entry = dynamic_cast<const DynMenuTreeItem *>(dragged);
        if (!entry || entry == m_rootItem || entry == target)
            return false;
        // Under its own parent or another ancestor below "ROOT".
        if (entry->parent() && entry->parent() != m_rootItem
            && static_cast<const DynMenuTreeItem *>(entry->parent())->isAncestorOrSelf(target))
            return false;
        // Into its own subtree.
        const auto *inside = dynamic_cast<const DynMenuTreeItem *>(target);
        if (inside && inside->isAncestorOrSelf(entry))
            return false;
    }
    return true;
}

void DynMenuTreeView::buildItems(const DynMenuItem &tree)
{
    clear();
    m_rootItem = nullptr;
    m_draggedEntries.clear();
    m_rootItem = new DynMenuTreeItem(this);
    const auto &entries = tree.children();
    for (int index = 0; index < entries.size(); ++index) {
        auto *entry = new DynMenuTreeItem(m_rootItem);
        entry->buildFromNode(entries.at(index));
        entry->setOrder(index);
    }
    sortItems(0, Qt::AscendingOrder);
    expandAll();
}

void DynMenuTreeView::attachMenuData(DynMenuItem *tree)
{
    m_menuTree = tree;
    if (tree)
        buildItems(*tree);
}

void DynMenuTreeView::fillMenuData(DynMenuItem &tree) const
{
    tree.clear();
    for (const DynMenuTreeItem *entry : rootEntries()) {
        DynMenuNode &node = tree.appendChild(DynMenuNode());
        entry->fillNode(node);
    }
}

void DynMenuTreeView::loadLanguageLabels(const TrelmLanguageDataDynMenu *record)
{
    if (!record || !m_rootItem || m_rootItem->childCount() == 0)
        return;
    // One cursor runs across the top-level entries, so the second entry continues after the last
    // label taken by the first one's descendants.
    int cursor = 0;
    for (DynMenuTreeItem *entry : rootEntries())
        entry->loadLabels(record, cursor);
}

void DynMenuTreeView::refreshAllItems()
{
    for (DynMenuTreeItem *entry : rootEntries())
        entry->refreshTree();
}

QList<DynMenuTreeItem *> DynMenuTreeView::rootEntries() const
{
    QList<DynMenuTreeItem *> entries;
    if (!m_rootItem)
        return entries;
    for (int index = 0; index < m_rootItem->childCount(); ++index) {
        if (DynMenuTreeItem *entry = m_rootItem->childEntry(index))
            entries.append(entry);
    }
    return entries;
}

QMimeData *DynMenuTreeView::startEntryDrag(QTreeWidgetItem *item)
{
    m_draggedEntries.clear();
    if (item)
        m_draggedEntries.append(item);
    // A fresh mark for each drag lets the drop handlers tell this drag from one started by another
    // menu tree, which uses the same format name.
    m_dragMark = QUuid::createUuid().toByteArray();
    auto *data = new QMimeData;
    data->setText(item ? item->data(0, Qt::DisplayRole).toString() : QString());
    data->setData(QLatin1String(DragMarkFormat), m_dragMark);
    return data;
}

void DynMenuTreeView::endEntryDrag()
{
    m_draggedEntries.clear();
    m_dragMark.clear();
}

bool DynMenuTreeView::isOwnDrag(const QMimeData *data) const
{
    // A missing format yields an empty array, which would equal an empty mark; the isEmpty() test
    // keeps foreign data from matching while no drag is running.
    return data && !m_dragMark.isEmpty() && data->data(QLatin1String(DragMarkFormat)) == m_dragMark;
}

void DynMenuTreeView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressPoint = event->pos();
    QTreeWidget::mousePressEvent(event);
}

void DynMenuTreeView::mouseMoveEvent(QMouseEvent *event)
{
    // The base handler is not called from here, so a drag begun by this method goes through
    // startEntryDrag() and carries the mark.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if ((event->pos() - m_pressPoint).manhattanLength() < QApplication::startDragDistance())
        return;
    QTreeWidgetItem *item = itemAt(event->pos());
    if (!item)
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(startEntryDrag(item));
    // exec() returns only when the drag is over, and a drop on this tree runs dropEvent() inside
    // it, so the drag's records may be cleared only afterwards.
    drag->exec(Qt::MoveAction);
    endEntryDrag();
}

void DynMenuTreeView::keyPressEvent(QKeyEvent *event)
{
    QTreeWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Delete) {
        event->accept();
        emit sig_keyDelete();
    } else if (event->key() == Qt::Key_Return) {
        event->accept();
        emit sig_keyReturn();
    }
}

void DynMenuTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    // Only entries of this tree move; anything dragged in from elsewhere
    // changes nothing.
    if (!isOwnDrag(event->mimeData())) {
        event->ignore();
        return;
    }
    QTreeWidget::dragEnterEvent(event);
    event->accept();
}

void DynMenuTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    QTreeWidget::dragMoveEvent(event);
    // The base class has already answered the event by its own rules, so the answer is set again
    // here by the rules of this tree.
    if (isOwnDrag(event->mimeData()) && canDropOn(itemAt(event->pos())))
        event->acceptProposedAction();
    else
        event->ignore();
}

void DynMenuTreeView::dragLeaveEvent(QDragLeaveEvent *event)
{
    // The dragged entry stays recorded until its drag ends: the pointer may
    // come back.
    QTreeWidget::dragLeaveEvent(event);
}

void DynMenuTreeView::dropEvent(QDropEvent *event)
{
    QTreeWidgetItem *target = itemAt(event->pos());
    if (!isOwnDrag(event->mimeData()) || !canDropOn(target) || m_draggedEntries.isEmpty()) {
        event->ignore();
        return;
    }
    auto *entry = dynamic_cast<DynMenuTreeItem *>(m_draggedEntries.first());
    auto *into = dynamic_cast<DynMenuTreeItem *>(target);
    if (!entry || !into)
        return;
    // insertChild() does not accept an item that still has a parent, so the entry is detached
    // first.
    if (QTreeWidgetItem *parent = entry->parent())
        parent->takeChild(parent->indexOfChild(entry));
    else
        takeTopLevelItem(indexOfTopLevelItem(entry));
    // This number stays below those of the new siblings until renumbering: siblings 0 and 1 become
    // 1 and 2, and the moved entry gets 0.
    entry->setOrder(-100);
    into->insertChild(0, entry);
    into->renumberChildren();
    // The moved entry is no drag any more: a second drop of the same drag
    // would find it elsewhere.
    m_draggedEntries.clear();
    event->setDropAction(Qt::MoveAction);
    event->accept();
    notifyChange();
}
