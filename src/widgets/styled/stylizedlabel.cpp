/*
 * Paints the label by hand in paintEvent, back to front: gradient, frame, white copy of the text,
 * then the text itself in the palette's colour.
 */
#include "widgets/styled/stylizedlabel.h"

#include "core/foundation/graphicsutils.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTextOption>

StylizedLabel::StylizedLabel(QWidget *parent)
    : QLabel(parent)
{
    setMargin(2);
    setIndent(5);
}

void StylizedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect r(0, 0, width(), height());

    // The gradient starts a fifth of the way down and the first colour fills what lies above: at a
    // height of 20, the top 4 pixels are flat.
    QLinearGradient gradient(0, 0.2 * height(), 0, height());
    gradient.setColorAt(0, GraphicsUtils::colorFromHex(QStringLiteral("#f6f7fa")));
    gradient.setColorAt(1, GraphicsUtils::colorFromHex(QStringLiteral("#959595")));
    painter.fillRect(r, gradient);

    painter.setPen(Qt::gray);
    // The outline reaches one pixel beyond the given size, so the full width and height would cut
    // off its right and bottom sides.
    painter.drawRect(0, 0, width() - 1, height() - 1);

    const QTextOption option;
    const int left = margin() + indent();
    painter.setPen(Qt::white);
    painter.drawText(r.translated(left, margin() + 1), text(), option);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(r.translated(left, margin()), text(), option);
}
