/*
 * Replaces QSizeGrip's own mouse handling and painting, so that a drag resizes the container in
 * steps and reports its progress by signals. A press records where the drag began, moves do
 * nothing until the threshold is passed and then resize, and the release arms the threshold again.
 * The pixmap and the margin make up the size hint, so setting either one has the layout measure
 * the grip again.
 */
#include "widgets/styled/stylizedsizegrip.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

StylizedSizeGrip::StylizedSizeGrip(QWidget *parent)
    : QSizeGrip(parent)
{
}

StylizedSizeGrip::~StylizedSizeGrip() = default;

void StylizedSizeGrip::setPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    updateGeometry();
}

const QPixmap *StylizedSizeGrip::pixmap() const
{
    return m_pixmap.isNull() ? nullptr : &m_pixmap;
}

void StylizedSizeGrip::setMargin(int margin)
{
    m_margin = margin;
    updateGeometry();
}

int StylizedSizeGrip::margin() const
{
    return m_margin;
}

void StylizedSizeGrip::setSizeStep(int step)
{
    // A step of zero would divide by zero in mouseMoveEvent, so it is ignored and the former step
    // stays.
    if (step != 0)
        m_sizeStep = step;
}

int StylizedSizeGrip::sizeStep() const
{
    return m_sizeStep;
}

void StylizedSizeGrip::setDragThreshold(int pixels)
{
    m_dragThreshold = pixels;
}

int StylizedSizeGrip::dragThreshold() const
{
    return m_dragThreshold;
}

QWidget *StylizedSizeGrip::container() const
{
    for (QWidget *widget = parentWidget(); widget; widget = widget->parentWidget()) {
        // Qt::SubWindow includes the Window bit, so this test also matches dialogs and tool
        // windows.
        if (widget->windowFlags() & Qt::SubWindow)
            return widget;
    }
    return window();
}

QSize StylizedSizeGrip::sizeHint() const
{
    return m_pixmap.size().expandedTo(QSize(0, 0)) + QSize(2 * m_margin, 2 * m_margin);
}

QSize StylizedSizeGrip::minimumSizeHint() const
{
    return sizeHint();
}

void StylizedSizeGrip::mousePressEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    m_waitingForThreshold = true;
    m_pressPosition = event->pos();
    emit containerResizingStarted();
}

void StylizedSizeGrip::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // Positions are relative to the grip: when a resize carries the grip along, the delta is what
    // is still left to apply, not the whole drag.
    const QPoint delta = event->pos() - m_pressPosition;
    if (m_waitingForThreshold) {
        // With the default threshold of 10, a move of 6 across and 4 down still waits, and one of
        // 6 and 5 starts resizing.
        if (std::abs(delta.x()) + std::abs(delta.y()) <= m_dragThreshold)
            return;
        m_waitingForThreshold = false;
    }
    QWidget *target = container();
    QSize size = target->size() + QSize(delta.x(), delta.y());
    size = size.expandedTo(target->minimumSize());
    // Each side is cut down to a multiple of the step: with a step of 10, 237 by 148 becomes 230
    // by 140.
    size = QSize(m_sizeStep * (size.width() / m_sizeStep), m_sizeStep * (size.height() / m_sizeStep));
    if (size != target->size()) {
        target->resize(size);
        emit containerResized();
    }
}

void StylizedSizeGrip::mouseReleaseEvent(QMouseEvent *event)
{
    // A release event no longer lists the button let go, so a left button still listed means that
    // another one was released and the drag goes on.
    if (event->buttons() & Qt::LeftButton)
        return;
    m_waitingForThreshold = true;
    emit containerResizingFinished();
}

void StylizedSizeGrip::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    if (m_pixmap.isNull())
        return;
    QPainter painter(this);
    const QPoint centre((width() - 1) / 2, (height() - 1) / 2);
    QRect target(QPoint(0, 0), m_pixmap.size());
    target.moveCenter(centre);
    painter.drawPixmap(target, m_pixmap);
}
