#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

class LayoutRuleContentWidget;
class LayoutRuleCursorWidget;
class LayoutRuleIndexes;
class LayoutRuleProxy;
class QPainter;
class QPixmap;

// A ruler beside the page editor view: the scale of the page in page units,
// following the view's scrolling and zoom, with the markers of the page's
// guides. The main window's form places one above and one beside the view;
// the view's LayoutRuleProxy binds them.
class LayoutRuleWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LayoutRuleWidget(QWidget *parent = nullptr);
    ~LayoutRuleWidget() override;

    // The tile behind a ruler of orientation, built once and kept in the
    // pixmap cache.
    static QPixmap background(Qt::Orientation orientation);

    // Binds the ruler to proxy with its orientation (1 horizontal, 2
    // vertical); the ruler is hidden until the proxy shows it.
    void setProxy(LayoutRuleProxy *proxy, int orientation);
    LayoutRuleProxy *proxy() const;
    int orientation() const { return mOrientation; }
    // The view's zoom, from the proxy; 1 before it is bound.
    qreal zoom() const;
    // The scale strip, as long as the zoomed page.
    LayoutRuleContentWidget *strip() const;

    void setVisible(bool visible) override;

    // Gives the strip the length of a page pageLength units long at the
    // current zoom and puts every marker back in its place.
    void setLength(int pageLength);
    // A new marker at position (page units); announces nothing.
    LayoutRuleCursorWidget *addCursor(int position);
    // A new marker where stripPoint lies on the strip, announced.
    void addCursorAt(const QPoint &stripPoint);
    // The markers, in creation order.
    QList<LayoutRuleCursorWidget *> cursors() const;
    void saveCursors(LayoutRuleIndexes *record) const;
    // Replaces the markers by those of record; announces nothing.
    void loadCursors(const LayoutRuleIndexes &record);
    // Draws the guide lines of this ruler with painter in the view's scene
    // coordinates, shifted back by offset.
    void paintGuides(QPainter *painter, const QPoint &offset) const;

signals:
    // A guide was added, moved or removed.
    void modified();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QPointer<LayoutRuleContentWidget> mStrip;
    QPointer<LayoutRuleProxy> mProxy;
    int mOrientation = Qt::Horizontal;
    bool mPressed = false;
    QPointer<LayoutRuleCursorWidget> mDraggedCursor;
    QPoint mDragStart;
    // The strip is shown only once it has a length.
    bool mHasLength = false;
};
