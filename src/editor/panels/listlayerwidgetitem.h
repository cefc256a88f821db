#pragma once

#include "model/site/layeritemdata.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QWidget>

class ListLayerWidget;
class QMimeData;

// One row of the layer list: it shows one entry (a layer or a folder) of
// the list's layer model, with the states the entry inherits from the
// folders above it, reads all of it from the model, draws itself and turns
// the pointer into layer operations of its list. Only whether it is
// selected, its depth and its areas are its own.
class ListLayerWidgetItem : public QWidget
{
    Q_OBJECT

public:
    static constexpr int RowHeight = 30;
    static constexpr int Indentation = 20;
    // The MIME type of a drag of rows.
    static const QString MimeType;

    // The row of the model entry of key in list (also its parent widget),
    // shown at once.
    ListLayerWidgetItem(ListLayerWidget *list, int key);
    ~ListLayerWidgetItem() override;

    ListLayerWidget *listWidget() const;
    int key() const;
    LayerItemData itemData() const;
    int id() const;
    QString title() const;
    bool isFolder() const;
    bool isOpened() const;
    int depth() const;
    void setDepth(int depth);
    // The rows of the entries directly inside this one.
    int childCount() const;
    ListLayerWidgetItem *child(int index) const;
    int indexOfChild(const ListLayerWidgetItem *row) const;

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

    // Changes of the entry made through the list (the model, then
    // modified()).
    void setLayerVisible(bool visible);
    void setBlocked(bool blocked);
    void setAssociatedLayer(int association);
    void setOpened(bool opened);

    // Areas of the row, in row coordinates, as of the last layout.
    QRect eyeRect() const { return m_eyeRect; }
    QRect expanderRect() const { return m_expanderRect; }
    QRect iconRect() const { return m_iconRect; }
    QRect titleRect() const { return m_titleRect; }
    QRect lockRect() const { return m_lockRect; }
    QRect associationRect() const { return m_associationRect; }
    // Works the areas out for the row's width and depth.
    void layoutAreas();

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
    int m_key;
    bool m_selected = false;
    int m_depth = 0;
    QRect m_eyeRect;
    QRect m_expanderRect;
    QRect m_iconRect;
    QRect m_titleRect;
    QRect m_lockRect;
    QRect m_associationRect;
    QPoint m_pressPosition;
};
