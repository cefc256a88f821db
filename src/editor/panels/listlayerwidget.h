#pragma once

#include <QList>
#include <QPointer>
#include <QSet>
#include <QWidget>

class LayerCompFactory;
class LayerListData;
class ListLayerWidgetItem;

// The list of layer rows of the layers dock: one row per layer or folder of
// the page's layer tree, stacked in display order (a row, then the rows
// inside it).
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
    void clear();

    // The first row with that id in display order, or null.
    ListLayerWidgetItem *itemById(int id) const;
    // The rows, and their ids, whose own association number is in the set.
    QList<ListLayerWidgetItem *> itemsWithAssociations(const QSet<int> &associations) const;
    QList<int> idsWithAssociations(const QSet<int> &associations) const;
    // The ids of the selected layer rows and of every row below a selected
    // folder (not the folder's own); no duplicates, in no set order.
    QList<int> selectedLayerIds() const;
    // Repaints the row of that layer, if any.
    void updateItem(int id);

    // Through it the list reaches the dock.
    QPointer<LayerCompFactory> factory;

signals:
    void modified();
    void selectionChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<ListLayerWidgetItem *> topLevelItems;
};
