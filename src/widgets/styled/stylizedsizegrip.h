#pragma once

#include <QPixmap>
#include <QPoint>
#include <QSizeGrip>

class QMouseEvent;
class QPaintEvent;

// A size grip drawn as a picture. Dragging it resizes the window that holds
// it (its container), after a movement threshold, in steps, never below the
// container's minimum size.
class StylizedSizeGrip : public QSizeGrip
{
    Q_OBJECT

public:
    explicit StylizedSizeGrip(QWidget *parent);
    ~StylizedSizeGrip() override;

    void setPixmap(const QPixmap &pixmap);
    // Null when no pixmap is set.
    const QPixmap *pixmap() const;
    void setMargin(int margin);
    int margin() const;
    // Must not be 0.
    void setSizeStep(int step);
    int sizeStep() const;
    void setDragThreshold(int pixels);
    int dragThreshold() const;
    // The nearest ancestor that is a sub-window, dialog, tool window or
    // other window, else the top-level window.
    QWidget *container() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void containerResizingStarted();
    void containerResized();
    void containerResizingFinished();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_pixmap;
    int m_sizeStep = 1;
    int m_dragThreshold = 10;
    QPoint m_pressPosition;
    bool m_waitingForThreshold = true;
    int m_margin = 0;
};
