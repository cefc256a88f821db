/*
 * Paints three one-pixel lines of different greys across the lowest rows of the widget.
 */
#include "editor/panels/layerbuttonswidget.h"

#include <QPainter>

LayerButtonsWidget::LayerButtonsWidget(QWidget *parent)
    : QWidget(parent)
{
}

LayerButtonsWidget::~LayerButtonsWidget() = default;

void LayerButtonsWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setBrush(Qt::NoBrush);
    // The last column is width() - 1; a height of 40 puts the lines at rows 37, 38 and 39.
    const int right = width() - 1;
    const int h = height();
    painter.setPen(QColor(36, 36, 36));
    painter.drawLine(0, h - 3, right, h - 3);
    painter.setPen(QColor(72, 75, 74));
    painter.drawLine(0, h - 2, right, h - 2);
    painter.setPen(QColor(57, 60, 59));
    painter.drawLine(0, h - 1, right, h - 1);
}
