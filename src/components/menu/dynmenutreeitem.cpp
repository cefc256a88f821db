/*
 * Keeps one menu entry as a tree item and converts it to and from the stored menu. buildFromNode()
 * and fillNode() carry the structure and links, while storeLabels() and loadLabels() carry the
 * texts as a flat list per language. The two are tied together by position: both label walks visit
 * an item before its children, in child order, so the same tree shape must be in place when labels
 * are read back. Sorting follows m_order, and refresh() turns the stored data into what the user
 * sees.
 */
#include "components/menu/dynmenutreeitem.h"

#include "components/menu/dynmenunode.h"
#include "components/menu/dynmenutreeview.h"
#include "components/menu/trelmlanguagedatadynmenu.h"

#include <QApplication>
#include <QBrush>
#include <QCoreApplication>
#include <QFont>
#include <QIcon>
#include <QStyle>
#include <QTreeWidget>

namespace {

QIcon folderIcon(const QTreeWidget *view)
{
    QStyle *style = view ? view->style() : QApplication::style();
    return style->standardIcon(QStyle::SP_DirIcon);
}

} // namespace

DynMenuTreeItem::DynMenuTreeItem(QTreeWidget *view)
    : QTreeWidgetItem(0)
{
    // The 0 given to the base class is the item type, not a parent, so the item enters the view
    // here; with a null view it stays outside any tree.
    if (view)
        view->insertTopLevelItem(0, this);
    setIcon(0, QIcon());
    setText(0, QStringLiteral("ROOT"));
}

DynMenuTreeItem::DynMenuTreeItem(DynMenuTreeItem *parent)
    : QTreeWidgetItem(parent, 0)
{
    if (QTreeWidget *view = treeWidget())
        setIcon(0, folderIcon(view));
}

DynMenuTreeItem::~DynMenuTreeItem() = default;

bool DynMenuTreeItem::operator<(const QTreeWidgetItem &other) const
{
    const auto *entry = dynamic_cast<const DynMenuTreeItem *>(&other);
    return entry ? m_order < entry->m_order : QTreeWidgetItem::operator<(other);
}

void DynMenuTreeItem::setNodeData(const DynMenuNodeData &data)
{
    m_nodeData.setLink(data.link());
}

DynMenuLabel DynMenuTreeItem::labelFor(const QString &language) const
{
    return m_labels.value(languageKey(language));
}

void DynMenuTreeItem::setLabelFor(const DynMenuLabel &label, const QString &language)
{
    m_labels.insert(languageKey(language), label);
}

QString DynMenuTreeItem::languageKey(const QString &language)
{
    return language.isEmpty() ? QStringLiteral("#") : language;
}

QString DynMenuTreeItem::displayText() const
{
    const auto *view = qobject_cast<const DynMenuTreeView *>(treeWidget());
    // Without a DynMenuTreeView the empty code is used, which languageKey() turns into "#", so the
    // label stored under that key is returned.
    return labelFor(view ? view->currentLanguage() : QString()).label();
}

bool DynMenuTreeItem::isRoot() const
{
    const auto *view = qobject_cast<const DynMenuTreeView *>(treeWidget());
    return view && view->rootItem() == this;
}

void DynMenuTreeItem::refresh()
{
    if (isRoot())
        return;
    setData(0, Qt::DisplayRole, displayText());
    setData(0, Qt::BackgroundRole, QBrush());
    // An entry without link and sub-entries does nothing on the published
    // page (one whose page was deleted and that was kept): it shows so.
    const bool leadsNowhere = childCount() == 0 && !m_nodeData.link().isDefined();
    QFont shown = font(0);
    shown.setItalic(leadsNowhere);
    setFont(0, shown);
    setToolTip(0, leadsNowhere ? QCoreApplication::translate(
                                     "DynMenuTreeItem", "This entry leads nowhere: give it a link "
                                                        "or sub-entries.")
                               : QString());
}

void DynMenuTreeItem::refreshTree()
{
    refresh();
    for (int index = 0; index < childCount(); ++index) {
        if (DynMenuTreeItem *entry = childEntry(index))
            entry->refreshTree();
    }
}

void DynMenuTreeItem::renumberChildren()
{
    for (int index = 0; index < childCount(); ++index) {
        if (DynMenuTreeItem *entry = childEntry(index)) {
            entry->setOrder(index);
            entry->refresh();
        }
    }
}

bool DynMenuTreeItem::isAncestorOrSelf(const QTreeWidgetItem *other) const
{
    const auto *view = qobject_cast<const DynMenuTreeView *>(treeWidget());
    const QTreeWidgetItem *root = view ? view->rootItem() : nullptr;
    // The walk stops before the root item, so for ROOT > A > B, asking B about A gives true and
    // asking B about ROOT gives false. DynMenuTreeView::canDropOn() relies on this to let a deep
    // entry be dropped on "ROOT".
    for (const QTreeWidgetItem *walk = this; walk && walk != root; walk = walk->parent()) {
        if (walk == other)
            return true;
    }
    return false;
}

void DynMenuTreeItem::buildFromNode(const DynMenuNode &node)
{
    setNodeData(node.nodeData());
    const auto &children = node.children();
    for (int index = 0; index < children.size(); ++index) {
        auto *child = new DynMenuTreeItem(this);
        child->buildFromNode(children.at(index));
        child->setOrder(index);
    }
}

void DynMenuTreeItem::fillNode(DynMenuNode &node) const
{
    node.nodeData().setLink(m_nodeData.link());
    for (int index = 0; index < childCount(); ++index) {
        if (const DynMenuTreeItem *entry = childEntry(index)) {
            // The new child is filled completely before the next one is appended, so the reference
            // is not used across a later append.
            DynMenuNode &child = node.appendChild(DynMenuNode());
            entry->fillNode(child);
        }
    }
}

void DynMenuTreeItem::storeLabels(TrelmLanguageDataDynMenu *record) const
{
    if (!record)
        return;
    record->appendLabel(labelFor(record->lang));
    for (int index = 0; index < childCount(); ++index) {
        if (const DynMenuTreeItem *entry = childEntry(index))
            entry->storeLabels(record);
    }
}

// The cursor is shared by reference through the whole walk. With labels a, b, c and an entry X
// that has a child Y and a following sibling Z, X takes a, Y takes b and Z takes c; given only a
// and b, Z is left as it was.
void DynMenuTreeItem::loadLabels(const TrelmLanguageDataDynMenu *record, int &cursor)
{
    if (!record || cursor >= record->labels().size())
        return;
    setLabelFor(record->labels().at(cursor), record->lang);
    ++cursor;
    for (int index = 0; index < childCount(); ++index) {
        if (DynMenuTreeItem *entry = childEntry(index))
            entry->loadLabels(record, cursor);
    }
}

DynMenuTreeItem *DynMenuTreeItem::childEntry(int index) const
{
    return dynamic_cast<DynMenuTreeItem *>(child(index));
}
