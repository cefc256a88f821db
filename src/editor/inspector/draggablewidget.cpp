#include "editor/inspector/draggablewidget.h"

#include <QMouseEvent>

namespace {
const QPoint NoDrag(-1, -1);
}

DraggableWidget::DraggableWidget(QWidget *parent)
    : QWidget(parent)
{
}

DraggableWidget::~DraggableWidget() = default;

void DraggableWidget::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    m_pressPosition = NoDrag;
    if (event->modifiers() == Qt::NoModifier && event->buttons() == Qt::LeftButton)
        m_pressPosition = event->pos();
}

void DraggableWidget::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    if (m_pressPosition == NoDrag)
        return;
    // The pressed point is mapped anew at every move, so each move shifts the
    // window by what the cursor travelled since the last one.
    QWidget *topLevel = window();
    topLevel->move(topLevel->frameGeometry().topLeft() + event->globalPos()
                   - mapToGlobal(m_pressPosition));
}

void DraggableWidget::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    m_pressPosition = NoDrag;
}
