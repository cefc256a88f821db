#pragma once

#include "editor/panels/layeritemdata.h"

#include <QList>
#include <QSet>
#include <QWidget>

class LayerListData;
class ListLayerWidget;

// One row of the layer list: a layer or a folder of the page's layer tree,
// with the rows inside it. Besides its own entry it knows the states it
// inherits from the folders above it, worked out at every layout.
class ListLayerWidgetItem : public QWidget
{
    Q_OBJECT

public:
    static constexpr int RowHeight = 30;

    // A row of list (also its parent widget), shown at once.
    explicit ListLayerWidgetItem(ListLayerWidget *list);
    ~ListLayerWidgetItem() override;

    ListLayerWidget *listWidget() const;
    const LayerItemData &itemData() const;
    void setItemData(const LayerItemData &data);
    int id() const;
    QString title() const;
    bool isFolder() const;
    int childCount() const;
    void setDepth(int depth);

    // The entry or a folder above it is hidden / locked.
    bool isHiddenInTree() const;
    bool isLockedInTree() const;
    // The association number of the entry or of the nearest folder above
    // it that has one; -1 for none.
    int associationNumber() const;
    bool isAssociated() const;

    bool isSelected() const;
    void setSelected(bool selected);

    ListLayerWidgetItem *findDescendant(int id) const;
    // Appends the ids of every row below this one, at any depth.
    void collectDescendantIds(QSet<int> &ids) const;
    // Appends the ids of the selected rows from this one down; a selected
    // folder gives the ids below it instead of its own.
    void collectSelectedLayerIds(QSet<int> &ids) const;
    // Appends every descendant whose own association number is in the set.
    void collectRowsAssociatedWith(const QSet<int> &associations,
                                   QList<ListLayerWidgetItem *> &rows) const;
    // Makes rows of the entries from start on that lie directly in this
    // folder (with theirs, depth first); returns the first entry left.
    int buildChildren(const LayerListData *layers, int start);
    void deleteDescendants();
    // Pushes the entry's states down to its descendants and, with an offset
    // while shown and open, stacks them below it from there.
    void layoutRow(int *offset);
    void propagateVisible(bool visible);
    void propagateUnlocked(bool unlocked);
    void propagateAssociation(int association);

signals:
    void selectedChanged();

private:
    ListLayerWidget *m_listWidget;
    int m_depth = 0;
    QList<ListLayerWidgetItem *> m_children;
    bool m_visibleInTree = true;
    bool m_unlockedInTree = true;
    int m_associationNumber = -1;
    bool m_selected = false;
    LayerItemData m_data;
};
