#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QWidget>

class LayerCompFactory;
class LayerItemData;
class LayerListData;
class LayerManagerWidget;
class LayerModel;
class ListLayerWidgetItem;
class WysiwygScene;

// The list of layer rows of the layers dock: a view of a layer model, one
// row per entry of its tree, stacked in display order (a row, then the rows
// inside it). The rows keep which of them are selected, the list the
// current row and the drop indicator; what a row shows it reads from the
// model, and every change of the tree the list makes through the model,
// which shows it in the rows again whoever made it. Every change the user
// makes emits modified().
class ListLayerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ListLayerWidget(QWidget *parent = nullptr);
    ~ListLayerWidget() override;

    // The model the list shows and changes from now on; null gives the
    // list back its own.
    void setLayerModel(LayerModel *model);
    // Never null.
    LayerModel *layerModel() const;

    // Replaces the tree by that of the flat entry list: a folder takes the
    // entries that follow it as long as they name it as their folder.
    void loadLayers(const LayerListData *layers);
    // Stacks the shown rows and works out their areas.
    void updateLayout();
    // A new entry given as its "dump" text, under the entry its id_parent
    // names (top level without one) at index (-1 appends).
    bool insertItem(const QString &itemXml, int index);
    // Removes the entry and every entry below it.
    bool removeItem(int id);
    // Moves an entry above (0), into (1) or below (2) the target entry;
    // false when nothing moved.
    bool moveItem(int id, int targetId, int dropPosition);
    // Replaces an entry by one given as "dump" text.
    void setItemData(int id, const QString &itemXml);
    // Replaces the entry a row shows.
    void changeEntry(const ListLayerWidgetItem *row, const LayerItemData &entry);
    // Renames a row's entry in the layer property dialog.
    void editItemProperties(ListLayerWidgetItem *row);
    // No entry.
    void clear();

    // The row of the first entry with that id in display order, or null.
    ListLayerWidgetItem *itemById(int id) const;
    // The row of the entry of that model key, or null.
    ListLayerWidgetItem *itemByKey(int key) const;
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
    // The smallest id no entry and no editable component uses; -1 when
    // every one up to 99999 is taken.
    int newItemId() const;
    // The smallest association number no entry uses; -1 when none is free.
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
    // Makes a row for each new entry of the model and deletes the rows of
    // entries gone, then stacks them.
    void showTree();
    // Deletes the rows of the keys not kept.
    void dropRows(const QSet<int> &kept);
    // Takes the components on the layers out of the page's selection and
    // shows the page with the layers' new states.
    void followStates(const QList<int> &ids);
    // Hands the selected layers to the model.
    void publishSelection();
    // Every row in display pre-order, closed folders included.
    QList<ListLayerWidgetItem *> allItems() const;
    QList<ListLayerWidgetItem *> rowsOf(const QList<int> &keys) const;
    void collectIdsIn(const QList<int> &keys, const QList<int> &ids, QList<int> &out,
                      bool withDescendants) const;
    // The ids of every entry below the entry of key, in display order.
    void appendIdsBelow(int key, QList<int> &out) const;
    void stackRows(const QList<int> &keys, int depth, int *offset);
    void selectRangeIn(const QList<ListLayerWidgetItem *> &rows, int &state,
                       ListLayerWidgetItem *first, ListLayerWidgetItem *last);

    LayerModel *m_ownModel = nullptr;
    QPointer<LayerModel> m_model;
    QList<QMetaObject::Connection> m_modelConnections;
    QHash<int, ListLayerWidgetItem *> m_rows;
    QPointer<ListLayerWidgetItem> m_dropTarget;
    QPointer<ListLayerWidgetItem> m_currentItem;
    int m_dropPosition = 0;
    QSet<int> m_selectedAssociations;
};
