/*
 * Makes the layer list the scrolled widget and passes the viewport's width on to it.
 */
#include "editor/panels/layerwidgetscrollarea.h"

#include "editor/panels/listlayerwidget.h"

#include <QResizeEvent>

LayerWidgetScrollArea::LayerWidgetScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    auto *list = new ListLayerWidget(this);
    m_list = list;
    setWidget(list);
    list->show();
}

LayerWidgetScrollArea::~LayerWidgetScrollArea() = default;

ListLayerWidget *LayerWidgetScrollArea::listLayerWidget() const
{
    return m_list;
}

void LayerWidgetScrollArea::paintEvent(QPaintEvent *event)
{
    QScrollArea::paintEvent(event);
}

void LayerWidgetScrollArea::resizeEvent(QResizeEvent *event)
{
    // The event carries the viewport's size, which excludes visible scroll bars. The list is
    // resized first because the base class sets the scroll bars from the list's size.
    if (m_list)
        m_list->resize(event->size().width(), m_list->height());
    QScrollArea::resizeEvent(event);
}
