#pragma once

#include <QPoint>
#include <QWidget>

class QMouseEvent;

// A widget whose dragging with the left mouse button moves its top-level
// window, the way a window's own caption does. Custom title bars derive
// from it.
class DraggableWidget : public QWidget
{
public:
    explicit DraggableWidget(QWidget *parent = nullptr);
    ~DraggableWidget() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Where the drag started, in the widget's coordinates; (-1, -1) while
    // no drag is under way.
    QPoint m_pressPosition{-1, -1};
};
