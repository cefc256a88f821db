#pragma once

#include <QList>
#include <QPointer>
#include <QSet>
#include <QWidget>

class LayerCompFactory;
class LayerListData;
class LayerManagerWidget;
class LayerModel;
class ListLayerWidgetItem;
class WysiwygScene;

// The list of layer rows of the layers dock: one row per layer or folder of
// the page's layer tree, stacked in display order (a row, then the rows
// inside it). It keeps the selection, the current row and the drop
// indicator and performs the structural changes of the tree; every such
// change emits modified().
class ListLayerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ListLayerWidget(QWidget *parent = nullptr);
    ~ListLayerWidget() override;

    // Replaces every row by the tree of the flat entry list: a folder takes
    // the entries that follow it as long as they name it as their folder.
    void loadLayers(const LayerListData *layers);
    // Works out the rows' inherited hidden, locked and association states
    // and stacks the shown rows.
    void updateLayout();
    // index -1 appends.
    void insertTopLevelItem(int index, ListLayerWidgetItem *row);
    // A new row from an entry given as its "dump" text, under the row its
    // id_parent names (top level without one) at index (-1 appends).
    bool insertItem(const QString &itemXml, int index);
    // Removes the row and every row below it.
    bool removeItem(int id);
    // Moves a row above (0), into (1) or below (2) the target row; false
    // when nothing moved.
    bool moveItem(int id, int targetId, int dropPosition);
    // Replaces the entry of a row by one given as "dump" text.
    void setItemData(int id, const QString &itemXml);
    // Renames a row's entry in the layer property dialog.
    void editItemProperties(ListLayerWidgetItem *row);
    void clear();

    // The first row with that id in display order, or null.
    ListLayerWidgetItem *itemById(int id) const;
    // The first shown row whose geometry holds point (list coordinates).
    ListLayerWidgetItem *itemAt(const QPoint &point) const;
    ListLayerWidgetItem *itemUnderCursor() const;
    int topLevelCount() const;
    ListLayerWidgetItem *topLevelItem(int index) const;
    int indexOfTopLevelItem(const ListLayerWidgetItem *row) const;
    // Repaints the row of that layer, if any.
    void updateItem(int id);
    LayerManagerWidget *layerManager() const;
    // The page scene of the dock; null without one.
    WysiwygScene *pageScene() const;
    // The layer states of the dock's page scene, which the list keeps up to
    // date with its rows; null without a scene.
    LayerModel *layerModel() const;

    bool hasDropIndicator() const;
    ListLayerWidgetItem *dropTarget() const;
    int dropPosition() const;
    void setDropIndicator(ListLayerWidgetItem *row, int position);

    // The named rows' ids in display order, each followed by the ids below
    // it when asked; a named row below another named row is not listed.
    void collectIds(const QList<int> &ids, QList<int> &out, bool withDescendants) const;
    QList<ListLayerWidgetItem *> selectedItems() const;
    // The ids of the selected layer rows and of every row below a selected
    // folder (not the folder's own); no duplicates, in no set order.
    QList<int> selectedLayerIds() const;
    // The rows, and their ids, whose own association number is in the set.
    QList<ListLayerWidgetItem *> itemsWithAssociations(const QSet<int> &associations) const;
    QList<int> idsWithAssociations(const QSet<int> &associations) const;
    // Every layer row (no folders), by ascending id.
    QList<ListLayerWidgetItem *> nonFolderItems() const;
    QList<int> nonFolderIds() const;
    // The smallest id no row and no editable component uses; -1 when every
    // one up to 99999 is taken.
    int newItemId() const;
    // The smallest association number no row uses; -1 when none is free.
    int newAssociationNumber() const;

    ListLayerWidgetItem *currentItem() const;
    void setCurrentItem(ListLayerWidgetItem *row);
    void setItemSelected(ListLayerWidgetItem *row, bool selected);
    // Selects exactly the rows from one end row through the other.
    void selectRange(const QList<ListLayerWidgetItem *> &rows, int &state,
                     ListLayerWidgetItem *first, ListLayerWidgetItem *last);
    void clearSelectionExcept(ListLayerWidgetItem *row);
    void rebuildSelectedAssociations();
    // The association numbers of the selected rows at the last selection
    // change.
    const QSet<int> &selectedAssociations() const;

    // Through it the list reaches the dock.
    QPointer<LayerCompFactory> factory;

signals:
    void modified();
    void selectionChanged();
    // The rows were stacked anew: after loading, adding, moving, removing.
    void rowsStacked();

public slots:
    void setModified();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Hands the rows' worked-out states, and the selected layers, to the
    // page scene's layer model.
    void publishLayers();
    void publishSelection();
    // Every row in display pre-order, closed folders included.
    QList<ListLayerWidgetItem *> allItems() const;
    void deleteAllRows();
    void selectRangeIn(const QList<ListLayerWidgetItem *> &rows, int &state,
                       ListLayerWidgetItem *first, ListLayerWidgetItem *last);

    QPointer<ListLayerWidgetItem> m_dropTarget;
    QPointer<ListLayerWidgetItem> m_currentItem;
    int m_dropPosition = 0;
    QList<ListLayerWidgetItem *> topLevelItems;
    QSet<int> m_selectedAssociations;
};
