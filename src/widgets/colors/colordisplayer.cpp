/*
 * Fills a small frame with one colour, outlines it in black and lets the style draw a raised
 * border on top; setColor() stores the colour and schedules the repaint.
 */
#include "widgets/colors/colordisplayer.h"

#include <QPainter>
#include <QStyleOptionFrame>

ColorDisplayer::ColorDisplayer(QWidget *parent)
    : QFrame(parent)
{
}

ColorDisplayer::~ColorDisplayer() = default;

void ColorDisplayer::setColor(const QColor &colour)
{
    mColor = colour;
    update();
}

void ColorDisplayer::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(QBrush(mColor, Qt::SolidPattern));
    // The outline extends one pixel beyond the given size, hence the subtraction.
    painter.drawRect(0, 0, width() - 1, height() - 1);

    QStyleOptionFrame option;
    option.initFrom(this);
    option.frameShape = QFrame::StyledPanel;
    option.state |= QStyle::State_Raised;
    option.lineWidth = 0;
    option.midLineWidth = 0;
    style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter);
}
