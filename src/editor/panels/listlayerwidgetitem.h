#pragma once

#include "model/site/layeritemdata.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QWidget>

class LayerListData;
class ListLayerWidget;
class QMimeData;

// One row of the layer list: a layer or a folder of the page's layer tree,
// with the rows inside it. Besides its own entry it knows the states it
// inherits from the folders above it, worked out at every layout. It draws
// itself and turns the pointer into layer operations of its list.
class ListLayerWidgetItem : public QWidget
{
    Q_OBJECT

public:
    static constexpr int RowHeight = 30;
    static constexpr int Indentation = 20;
    // The MIME type of a drag of rows.
    static const QString MimeType;

    // A row of list (also its parent widget), shown at once.
    explicit ListLayerWidgetItem(ListLayerWidget *list);
    ~ListLayerWidgetItem() override;

    ListLayerWidget *listWidget() const;
    const LayerItemData &itemData() const;
    // Replaces all eight fields of the entry; no relayout, no signal.
    void setItemData(const LayerItemData &data);
    int id() const;
    QString title() const;
    bool isFolder() const;
    bool isOpened() const;
    void setOpened(bool opened);
    int depth() const;
    void setDepth(int depth);
    int childCount() const;
    ListLayerWidgetItem *child(int index) const;

    // The entry or a folder above it is hidden / locked.
    bool isHiddenInTree() const;
    bool isLockedInTree() const;
    // The association number of the entry or of the nearest folder above
    // it that has one; -1 for none.
    int associationNumber() const;
    bool isAssociated() const;

    bool isSelected() const;
    void setSelected(bool selected);
    bool isCurrent() const;

    // Changes of the entry committed through the list (deselecting the
    // components concerned, relayout, modified()).
    void setLayerVisible(bool visible);
    void setBlocked(bool blocked);
    void setAssociatedLayer(int association);
    void relayoutList();

    // Areas of the row, in row coordinates, as of the last layout.
    QRect eyeRect() const { return m_eyeRect; }
    QRect expanderRect() const { return m_expanderRect; }
    QRect iconRect() const { return m_iconRect; }
    QRect titleRect() const { return m_titleRect; }
    QRect lockRect() const { return m_lockRect; }
    QRect associationRect() const { return m_associationRect; }

    // Tree operations; descendants are walked depth first, a folder before
    // its contents.
    void insertChild(int index, ListLayerWidgetItem *row);
    int indexOfChild(const ListLayerWidgetItem *row) const;
    ListLayerWidgetItem *takeChild(int index);
    // Position among the rows of the folder id_parent names, or among the
    // top-level rows when no row has that id.
    int indexInParent() const;
    ListLayerWidgetItem *findDescendant(int id) const;
    // The first shown descendant whose geometry holds point (list
    // coordinates).
    ListLayerWidgetItem *descendantAt(const QPoint &point) const;
    void selectedDescendants(QList<ListLayerWidgetItem *> &rows) const;
    void deselectDescendantsExcept(ListLayerWidgetItem *row);
    void collectDescendantIds(QList<int> &ids) const;
    // For each child: its id (and with descendants the ids below it) when
    // ids names it; otherwise the same inside a folder child.
    void collectMatchingIds(const QList<int> &ids, QList<int> &out, bool withDescendants) const;
    void collectDescendantIdSet(QSet<int> &ids) const;
    void collectAssociationNumbers(QSet<int> &numbers) const;
    // Appends every descendant whose own association number is in the set.
    void collectRowsAssociatedWith(const QSet<int> &associations,
                                   QList<ListLayerWidgetItem *> &rows) const;
    void collectDescendants(QList<ListLayerWidgetItem *> &rows) const;
    // Makes rows of the entries from start on that lie directly in this
    // folder (with theirs, depth first); returns the first entry left.
    int buildChildren(const LayerListData *layers, int start);
    void appendSubtreeTo(LayerListData *layers) const;
    void deleteDescendants();
    // Computes the row's areas, pushes the entry's states down to its
    // descendants and, with an offset while shown and open, stacks them
    // below it from there.
    void layoutRow(int *offset);
    void propagateVisible(bool visible);
    void propagateUnlocked(bool unlocked);
    void propagateAssociation(int association);

    // The id of the shown row under point (row coordinates), -1 for none;
    // position receives 0 above, 1 into, 2 below.
    int dropTargetAt(const QPoint &point, int *position) const;
    // The payload of a drag started with pointed under the pointer: the
    // selected rows when pointed is selected, else pointed alone. The
    // caller owns it.
    QMimeData *dragMimeData(const ListLayerWidgetItem *pointed) const;
    // The ids a drag of rows carries, in their order.
    static QList<int> idsFromMimeData(const QMimeData *mimeData);

signals:
    void selectedChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void commit(const LayerItemData &changed);
    void paintThumbnail(QPainter *painter);

    ListLayerWidget *m_listWidget;
    bool m_selected = false;
    int m_depth = 0;
    QList<ListLayerWidgetItem *> m_children;
    QRect m_eyeRect;
    QRect m_expanderRect;
    QRect m_iconRect;
    QRect m_titleRect;
    QRect m_lockRect;
    QRect m_associationRect;
    QPoint m_pressPosition;
    bool m_visibleInTree = true;
    bool m_unlockedInTree = true;
    int m_associationNumber = -1;
    LayerItemData m_data;
};
