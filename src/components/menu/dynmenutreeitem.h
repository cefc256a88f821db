#pragma once

#include "components/menu/dynmenulabel.h"
#include "components/menu/dynmenunodedata.h"

#include <QMap>
#include <QTreeWidgetItem>

class DynMenuNode;
class QTreeWidget;
class TrelmLanguageDataDynMenu;

// One entry of a menu in the menu tree editor, or the editor's fixed
// "ROOT" item. It owns the entry's link and its labels in every edited
// language while the entry is edited; its order number places it among its
// siblings when the tree is sorted.
class DynMenuTreeItem : public QTreeWidgetItem
{
public:
    // The view's first top-level item: shown as "ROOT", without icon.
    explicit DynMenuTreeItem(QTreeWidget *view);
    // The last child of parent, with the folder icon of the view's style.
    explicit DynMenuTreeItem(DynMenuTreeItem *parent);
    ~DynMenuTreeItem() override;

    // Siblings sort by order number.
    bool operator<(const QTreeWidgetItem &other) const override;

    int order() const { return m_order; }
    void setOrder(int order) { m_order = order; }

    const DynMenuNodeData &nodeData() const { return m_nodeData; }
    // Copies the link.
    void setNodeData(const DynMenuNodeData &data);

    // A copy of the label stored for language; a default label without one.
    DynMenuLabel labelFor(const QString &language) const;
    void setLabelFor(const DynMenuLabel &label, const QString &language);
    // The key labels are stored under: the code, "#" for the empty code.
    static QString languageKey(const QString &language);

    // The label text in the language the view shows.
    QString displayText() const;
    // Shows displayText(); the root item keeps its text.
    void refresh();
    // refresh() of this item and of every descendant, pre-order.
    void refreshTree();
    // Order numbers 0, 1, 2 ... in child order; each child is refreshed.
    void renumberChildren();
    // Whether other is this item or one of its ancestors below the root item.
    bool isAncestorOrSelf(const QTreeWidgetItem *other) const;
    bool isRoot() const;

    // Takes the entry's link, then one child per sub-entry, recursively;
    // labels are not taken.
    void buildFromNode(const DynMenuNode &node);
    // Gives the entry this item's link and one sub-entry per child.
    void fillNode(DynMenuNode &node) const;
    // Appends this item's label of the record's language, then the
    // children's, pre-order.
    void storeLabels(TrelmLanguageDataDynMenu *record) const;
    // Takes the label at cursor under the record's language, then the
    // children take the following ones. At the end of the list it stops:
    // the rest keep the labels they had.
    void loadLabels(const TrelmLanguageDataDynMenu *record, int &cursor);

    DynMenuTreeItem *childEntry(int index) const;

private:
    int m_order = 0;
    QMap<QString, DynMenuLabel> m_labels;
    DynMenuNodeData m_nodeData;
};
