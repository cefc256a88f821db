/*
 * Shows a colour wheel with markers and turns mouse positions into colours. The wheel and its grey
 * copy are painted once at construction; resizeEvent() sets the centre and radius that painting,
 * markers and picking share. A press or drag runs pickAt(), which stores the colour at that point
 * and emits colorChanged(), and then a repaint is requested. The setters do not emit, so an owner
 * that answers the signal by calling them starts no loop.
 */
#include "app/themes/harmonycirclewidget.h"

#include "app/themes/colorwheel.h"
#include "core/foundation/graphicsutils.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QtMath>

#include <cmath>

namespace {

// The resolution of the stored picture: rings are 400 / 2 / 50 = 4 pixels wide and sectors 360 /
// 150 = 2.4° broad. paintEvent() scales it to the widget.
const int WheelSide = 400;
const int Rings = 50;
const int Sectors = 150;

} // namespace

HarmonyCircleWidget::HarmonyCircleWidget(QWidget *parent)
    : QWidget(parent)
    , mWheel(buildWheel())
    , mGreyWheel(mWheel)
{
    GraphicsUtils::toGrayscale(mGreyWheel);
}

HarmonyCircleWidget::~HarmonyCircleWidget() = default;

QImage HarmonyCircleWidget::buildWheel()
{
    QImage wheel(WheelSide, WheelSide, QImage::Format_RGB32);
    GraphicsUtils::setImageOpacity(wheel, 0);

    QPainter painter(&wheel);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    const double centre = WheelSide / 2.0;
    const double outer = WheelSide / 2.0;
    // Each sector is filled with the colour at its middle; hue runs
    // counter-clockwise on screen from red on the right.
    for (int ring = 1; ring <= Rings; ++ring) {
        const double rOut = outer * ring / Rings;
        const double rIn = outer * (ring - 1) / Rings;
        for (int sector = 0; sector < Sectors; ++sector) {
            const double a0 = 2 * M_PI * sector / Sectors;
            const double a1 = 2 * M_PI * (sector + 1) / Sectors;
            // The angles run clockwise here because y grows downwards, while colorAt() counts
            // counter-clockwise, hence the subtraction from a full turn. Sector 0 has its middle
            // at 1.2° and takes the colour of 358.8°; the outermost ring has saturation 198 / 200
            // = 0.99.
            const QColor colour = ColorWheel::colorAt((2 * M_PI - (a0 + a1) / 2) / (2 * M_PI),
                                                      ((rIn + rOut) / 2) / outer);
            painter.setBrush(colour);
            // An outline in the same colour covers the seams that antialiasing would leave between
            // neighbouring quads.
            painter.setPen(colour);
            const QPolygonF quad({QPointF(centre + rOut * std::cos(a0), centre + rOut * std::sin(a0)),
                                  QPointF(centre + rOut * std::cos(a1), centre + rOut * std::sin(a1)),
                                  QPointF(centre + rIn * std::cos(a1), centre + rIn * std::sin(a1)),
                                  QPointF(centre + rIn * std::cos(a0), centre + rIn * std::sin(a0))});
            painter.drawPolygon(quad, Qt::OddEvenFill);
        }
    }
    return wheel;
}

void HarmonyCircleWidget::setColor(const QColor &colour)
{
    mColor = colour;
}

void HarmonyCircleWidget::setHarmonyColors(const QList<QColor> &colours)
{
    mHarmonyColors = colours;
}

void HarmonyCircleWidget::setBlack(double level)
{
    mBlack = level;
    update();
}

QSize HarmonyCircleWidget::sizeHint() const
{
    return QSize(150, 150);
}

QSize HarmonyCircleWidget::minimumSizeHint() const
{
    return QSize(50, 50);
}

void HarmonyCircleWidget::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    pickAt(event->localPos());
    update();
}

void HarmonyCircleWidget::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
}

void HarmonyCircleWidget::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    pickAt(event->localPos());
    update();
}

void HarmonyCircleWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QRect area = contentsRect();
    // The wheel takes 90 percent of the shorter side, with the radius rounded to whole pixels: 150
    // × 150 gives floor(67.5 + 0.5) = 68.
    mRadius = std::floor(qMin(area.width(), area.height()) * 0.9 * 0.5 + 0.5);
    mCenter = area.center();
}

void HarmonyCircleWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QRectF target(mCenter.x() - mRadius, mCenter.y() - mRadius, 2 * mRadius, 2 * mRadius);
    // A disabled wheel shows neither the darkening nor the markers.
    if (!isEnabled()) {
        painter.drawImage(target, mGreyWheel, mGreyWheel.rect());
        return;
    }
    painter.drawImage(target, mWheel, mWheel.rect());

    painter.setPen(Qt::NoPen);
    // Black is laid over the wheel as a translucent disc: a level of 0.5 gives an alpha of 127.
    painter.setBrush(QColor(0, 0, 0, int(255 * mBlack)));
    painter.drawEllipse(target);

    // The markers keep the darkening brush, so they darken with the wheel.
    painter.setPen(Qt::black);
    drawMarker(&painter, mColor, 4);
    for (const QColor &colour : qAsConst(mHarmonyColors))
        drawMarker(&painter, colour, 3);
}

void HarmonyCircleWidget::drawMarker(QPainter *painter, const QColor &colour,
                                     double markerRadius) const
{
    double angle = 0.0;
    double saturation = 0.0;
    ColorWheel::positionOf(colour, &angle, &saturation);
    // positionOf() measures clockwise, which suits y growing downwards, so cosine and sine need no
    // change of sign.
    const QPointF point = mCenter
        + mRadius * saturation * QPointF(std::cos(2 * M_PI * angle), std::sin(2 * M_PI * angle));
    painter->drawEllipse(QRectF(point.x() - markerRadius, point.y() - markerRadius,
                                2 * markerRadius, 2 * markerRadius));
    painter->drawLine(mCenter, point);
}

void HarmonyCircleWidget::pickAt(const QPointF &point)
{
    const QLineF line(QPointF(0, 0), point - mCenter);
    // A point outside the wheel picks the rim in the same direction; before
    // the first resize there is no wheel to pick from.
    const double distance = qMin(line.length(), mRadius);
    const double saturation = mRadius > 0 ? distance / mRadius : 0.0;
    // QLineF::angle() is counter-clockwise in degrees, as colorAt() expects. With a radius of 68,
    // a point 34 pixels right of the centre gives angle 0 and saturation 0.5. The result has full
    // value, so the black level is not part of it.
    mColor = ColorWheel::colorAt(line.angle() / 360.0, saturation);
    emit colorChanged(mColor);
}
