/*
 * Turns mouse positions on a round dial into whole degrees and paints the dial with its knob at
 * the current angle. Presses and moves both go through setValueFromPoint, which asks angleAt for
 * the angle, stores it and emits valueChanged. Painting and angle measuring share dialRect, so the
 * knob turns about the same centre that the mouse is measured from.
 */
#include "widgets/styled/wheel.h"

#include "core/foundation/graphicsutils.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include <cmath>

namespace {

int normalisedAngle(int angle)
{
    // The remainder keeps the sign of the angle, hence the added turn: -30 gives 330, and 360
    // gives 0.
    return ((angle % 360) + 360) % 360;
}

// Position and size each rounded on their own, so that the knob keeps one
// size all round the dial.
QRectF roundedRect(const QRectF &rect)
{
    return QRectF(qRound(rect.x()), qRound(rect.y()), qRound(rect.width()),
                  qRound(rect.height()));
}

} // namespace

Wheel::Wheel(QWidget *parent)
    : QWidget(parent)
{
    mBackground[0] = QPixmap(QStringLiteral(":/images/wheel_bg_blue.png"));
    mBackground[1] = grayPixmap(mBackground[0]);
    mAnchor[0] = QPixmap(QStringLiteral(":/images/wheel_anchor_active.png"));
    mAnchor[1] = grayPixmap(mAnchor[0]);
}

int Wheel::value() const
{
    return mValue;
}

QSize Wheel::sizeHint() const
{
    return QSize(30, 30);
}

QSize Wheel::minimumSizeHint() const
{
    return sizeHint();
}

void Wheel::setValue(int angle)
{
    mValue = normalisedAngle(angle);
    update();
}

QPixmap Wheel::grayPixmap(const QPixmap &source)
{
    QImage image = source.toImage();
    GraphicsUtils::toGrayscale(image);
    return QPixmap::fromImage(image);
}

QRectF Wheel::dialRect() const
{
    const int w = width();
    const int h = height();
    // The dial is the largest centred square, less 2 pixels: a widget of 40 by 30 gives a side of
    // 28 at (6, 1), with its centre at (20, 15).
    const int d = qMin(w, h) - 2;
    const qreal x = (w - 1) / 2 + 1 - d / 2.0;
    const qreal y = (h - 1) / 2 + 1 - d / 2.0;
    return QRectF(x, y, d, d);
}

int Wheel::angleAt(const QPointF &point) const
{
    const QPointF centre = dialRect().center();
    const QLineF reference(centre, centre + QPointF(10000, 0));
    const QLineF toPoint(centre, point);

    qreal theta = 0;
    const qreal lengths = reference.length() * toPoint.length();
    // At the centre itself there is no direction and the division would be by zero, so the angle
    // stays 0.
    if (lengths > 0) {
        const qreal dot = reference.dx() * toPoint.dx() + reference.dy() * toPoint.dy();
        // Rounding can push the quotient just past 1, where acos gives no number, hence the
        // bounds. The result runs from 0 to 180 and doesn't tell which side the point is on.
        theta = std::acos(qBound(-1.0, dot / lengths, 1.0)) * 180.0 / M_PI;
    }
    // Points above the centre lie on the counter-clockwise side.
    const qreal cross = (point.y() - centre.y()) * 10000 - 0 * (point.x() - centre.x());
    // Straight above the centre, acos gives 90 and the cross product is negative, so -90 becomes
    // 270.
    if (cross < 0)
        theta = -theta;
    return normalisedAngle(int(theta));
}

void Wheel::setValueFromPoint(const QPointF &point)
{
    const int angle = angleAt(point);
    // Moves within the same degree emit nothing and repaint nothing.
    if (angle == mValue)
        return;
    // Stored before the signal, so that a slot which reads value() or calls setValue() works on
    // the new angle.
    mValue = angle;
    emit valueChanged(angle);
    update();
}

void Wheel::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    setValueFromPoint(event->localPos());
}

void Wheel::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    setValueFromPoint(event->localPos());
}

void Wheel::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);

    // A style option taken from the widget never carries Sunken, so the dial
    // shows its grey forms.
    const int form = (option.state & QStyle::State_Sunken) ? 0 : 1;
    const QPixmap &face = mBackground[form];
    const QPixmap &knob = mAnchor[form];

    const QRectF dial = dialRect();
    const qreal scale = (face.width() / 100.0) * dial.width() * 1.33;
    // An empty source rectangle stands for the whole pixmap.
    painter.drawPixmap(roundedRect(dial), face, QRectF());

    const qreal knobWidth = scale * knob.width() / 100.0;
    const qreal knobHeight = scale * knob.height() / 100.0;
    // The knob's outer edge stays one knob width inside the rim: with a dial of 28 and a knob of
    // 4, the radius is 14 - 2 - 4 = 8 and the edge lies 10 from the centre.
    const qreal radius = dial.width() / 2 - knobWidth / 2 - knobWidth;
    const qreal alpha = mValue * 6.283185307179586 / 360.0;
    const QPointF centre = dial.center();
    // As y grows downwards, adding the sine turns the knob clockwise: 90 degrees puts it below the
    // centre.
    const QRectF knobRect(centre.x() + std::cos(alpha) * radius - knobWidth / 2,
                          centre.y() + std::sin(alpha) * radius - knobHeight / 2, knobWidth,
                          knobHeight);
    painter.drawPixmap(roundedRect(knobRect), knob, QRectF());
}
