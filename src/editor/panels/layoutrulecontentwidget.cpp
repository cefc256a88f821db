/*
 * Paints a ruler's scale and turns double clicks on it into guides. Orientation and zoom are read
 * from the owner on each paint, so a change there needs just a repaint here. Painting uses the
 * strip's own coordinates, in which unit i lies at pixel i * zoom, while the strip's position in
 * its parent tells which units are in view.
 */
#include "editor/panels/layoutrulecontentwidget.h"

#include "core/foundation/graphicsutils.h"
#include "editor/panels/layoutrulewidget.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

LayoutRuleContentWidget::LayoutRuleContentWidget(LayoutRuleWidget *owner)
    : QWidget(owner)
    , mOwner(owner)
{
    hide();
}

LayoutRuleContentWidget::~LayoutRuleContentWidget() = default;

int LayoutRuleContentWidget::orientation() const
{
    return mOwner ? mOwner->orientation() : int(Qt::Horizontal);
}

qreal LayoutRuleContentWidget::zoom() const
{
    return mOwner ? mOwner->zoom() : 1.0;
}

void LayoutRuleContentWidget::drawScale(QPainter *painter, const QRect &rect) const
{
    painter->setRenderHint(QPainter::Antialiasing, false);
    const QPen tickPen(QColor(255, 255, 255, 127));
    const QPen numberPen(QColor(255, 255, 255));
    painter->setPen(tickPen);
    painter->setBrush(Qt::NoBrush);

    const bool horizontal = orientation() != Qt::Vertical;
    const qreal z = zoom();
    // The small addend lets a zoom that rounding left at 0.999999 still count as 1.
    const bool numbers = std::floor(z + 0.000005) >= 1;
    const int edge = horizontal ? rect.bottom() : rect.right();
    const int base = horizontal ? rect.bottom() - rect.top() - 9 : rect.right() - rect.left() - 9;

    // Only the part of the strip that the ruler shows is drawn.
    const int offset = horizontal ? x() : y();
    const QWidget *ruler = parentWidget();
    const int rulerLength = ruler ? (horizontal ? ruler->width() : ruler->height())
                                  : (horizontal ? width() : height());
    // At x() -234 and zoom 2 the view begins at unit 117, and start rounds down to 115. The extra
    // 5 in end makes up for that rounding.
    const qreal startUnit = -offset / z;
    const int start = int(std::floor(startUnit / 5.0)) * 5;
    const qreal end = start + rulerLength / z + 5;

    for (int i = start; i <= end; i += 5) {
        const int tick = i % 50 == 0 ? base : (i % 10 == 0 ? base + 5 : base + 6);
        const qreal along = i * z;
        if (horizontal)
            painter->drawLine(QPointF(along, tick), QPointF(along, edge));
        else
            painter->drawLine(QPointF(tick, along), QPointF(edge, along));
        // Each number is drawn two steps after its own tick, 5 units beyond it: 50 comes at i = 60
        // and is placed at 55 * z. It so stays visible when its tick has just scrolled out.
        const int n = i - 10;
        if (numbers && n % 50 == 0) {
            const QString text = QString::number(n);
            painter->setPen(numberPen);
            if (horizontal)
                painter->drawText(QPointF((n + 5) * z, tick), text);
            else
                GraphicsUtils::drawVerticalText(painter, QPointF(tick - 6, (n + 5) * z + 6), text);
            painter->setPen(tickPen);
        }
    }
}

void LayoutRuleContentWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget::mouseDoubleClickEvent(event);
    if (mOwner) {
        // The position is in strip pixels, scroll included. Accepting comes last because the base
        // handler ignores the event.
        mOwner->addCursorAt(event->pos());
        event->accept();
    }
}

void LayoutRuleContentWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!mOwner)
        return;
    QPainter painter(this);
    drawScale(&painter, rect());
}
