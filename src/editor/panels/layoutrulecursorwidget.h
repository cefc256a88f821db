#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

class LayoutRuleWidget;
class QPixmap;

// The marker of one guide on its ruler: a small image on the scale strip
// whose middle column points at the guide's position. It is dragged along
// the ruler, shows its position in a tooltip and is removed by a double
// click or its context menu.
class LayoutRuleCursorWidget : public QWidget
{
    Q_OBJECT

public:
    LayoutRuleCursorWidget(QWidget *strip, LayoutRuleWidget *ruler);
    ~LayoutRuleCursorWidget() override;

    // The marker image of orientation, built once and kept in the pixmap
    // cache.
    static QPixmap pixmap(Qt::Orientation orientation);
    // Width of the horizontal marker image; its point lies at half of it.
    static int cursorWidth();

    qreal zoom() const;
    int position() const { return mPosition; }
    // Places the marker for position (page units) at the current zoom;
    // announces nothing and applies no bounds.
    void setPosition(int position);
    // As setPosition(), kept between 0 and the page's length, and shown in
    // the tooltip.
    void setBoundedPosition(int position);
    void showPositionTip();
    // Follows a drag that left the other ruler at start (that ruler's
    // coordinates) and goes on with event.
    void dragFrom(const QPoint &start, QMouseEvent *event);
    // Hides the marker, deletes it later and announces it.
    void remove();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user moved or removed the guide.
    void modified();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QPoint mPressPoint;
    int mOrientation = Qt::Horizontal;
    int mPosition = 0;
    QPointer<LayoutRuleWidget> mRuler;
};
