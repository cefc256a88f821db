/*
 * Turns two end points in percent and two colours into brushes, painted boxes, CSS and script
 * text. Outputs made for a concrete size get their pixel points from endPoints(), which scales
 * them and corrects their direction. toBrush() feeds paintRoundedRect() and centerColor(), while
 * toCss() in its compact form feeds scriptParameter(). While has_gradient is off, these sized
 * outputs use the first colour alone and the points play no part.
 */
#include "core/values/gradientdata.h"

#include "core/foundation/graphicsutils.h"
#include "core/foundation/htmlcsshelpers.h"
#include "core/serialization/xmlmappingcontext.h"

#include <QBrush>
#include <QImage>
#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QSizeF>

#include <cmath>
#include <limits>

namespace {

// Tolerance for comparing coordinates, used on percent values in operator== and on pixels in
// endPoints().
const double Epsilon = 1e-12;
// End points may lie outside the box, but not further than this many
// percent of its size: values read from files are held within it.
const double PointLimit = 1e6;

QPointF storedPoint(const QPointF &point)
{
    return QPointF(qBound(-PointLimit, point.x(), PointLimit),
                   qBound(-PointLimit, point.y(), PointLimit));
}

// A length in pixels as an int, held within the range of int.
int pixels(double length)
{
    // Converting NaN to int is undefined, so it is caught before the clamping.
    if (std::isnan(length))
        return 0;
    return int(qBound(double(std::numeric_limits<int>::min()), length,
                      double(std::numeric_limits<int>::max())));
}

// To the nearest integer, halves upward.
double roundHalfUp(double value)
{
    // Differs from std::round for negative halves: -2.5 gives -2 here, not -3.
    return std::floor(value + 0.5);
}

bool samePoint(const QPointF &a, const QPointF &b)
{
    return std::abs(a.x() - b.x()) <= Epsilon && std::abs(a.y() - b.y()) <= Epsilon;
}

QString number(double value)
{
    // Six significant digits without trailing zeros: 35.0 becomes "35", and 1234567 becomes
    // "1.23457e+06".
    return QString::number(value, 'g', 6);
}

QString colourText(const QColor &colour)
{
    return HtmlCssHelpers::rgbaText(colour);
}

QPointF scaled(const QPointF &percent, const QSizeF &size)
{
    return QPointF(percent.x() * size.width() / 100.0, percent.y() * size.height() / 100.0);
}

// The colour with its alpha scaled by opacityPercent; transparent black
// for an invalid colour.
QColor brushColour(const QColor &colour, int opacityPercent)
{
    if (!colour.isValid())
        return QColor(0, 0, 0, 0);
    QColor result = colour;
    // The fraction is cut off, not rounded: alpha 255 at 50 percent gives 127. Percentages below 0
    // or above 100 cannot push the alpha out of 0 to 255.
    result.setAlpha(qBound(0, int(colour.alpha() * opacityPercent / 100.0), 255));
    return result;
}

// The foot of the perpendicular from point onto the line through a and b.
QPointF perpendicularFoot(const QPointF &point, const QPointF &a, const QPointF &b)
{
    const QPointF direction = b - a;
    const double lengthSquared = QPointF::dotProduct(direction, direction);
    // Coinciding points define no line; a is returned to avoid dividing by zero.
    if (lengthSquared == 0.0)
        return a;
    // The position along the line, 0 at a and 1 at b. It is not clamped, so the foot may lie
    // beyond either point.
    const double t = QPointF::dotProduct(point - a, direction) / lengthSquared;
    return a + t * direction;
}

double distance(const QPointF &a, const QPointF &b)
{
    return QLineF(a, b).length();
}

} // namespace

GradientData::GradientData()
{
    col1.setColor(QColor(0, 0, 0, 0));
    col2.setColor(QColor(0, 0, 0, 0));
}

GradientData::~GradientData() = default;

bool GradientData::operator==(const GradientData &other) const
{
    return has_gradient == other.has_gradient && col1 == other.col1 && col2 == other.col2
           && samePoint(pt1, other.pt1) && samePoint(pt2, other.pt2);
}

bool GradientData::hasValidColour() const
{
    return col1.isValid() || col2.isValid();
}

void GradientData::endPoints(const QSizeF &size, QPointF &point1, QPointF &point2) const
{
    // The plainly scaled points are assigned first, so that each early return below leaves a
    // usable result.
    point1 = scaled(pt1, size);
    point2 = scaled(pt2, size);
    // A horizontal or vertical gradient stays perpendicular to its colour lines under any scaling.
    // Returning here also keeps zero out of the divisions below, and covers two equal points.
    if (pt1.x() == pt2.x() || pt1.y() == pt2.y())
        return;

    // The perpendicular bisector of the two points, in percent space.
    const double slope = -1.0 / ((pt2.y() - pt1.y()) / (pt2.x() - pt1.x()));
    const QPointF middle = (pt1 + pt2) / 2.0;
    QPointF cross1;
    QPointF cross2;
    GraphicsUtils::lineBoxIntersections(slope, middle.y() - slope * middle.x(), 100.0, 100.0, cross1, cross2);
    cross1 = scaled(cross1, size);
    cross2 = scaled(cross2, size);
    // Coinciding crossings give no second point from which to take the slope of the bisector.
    if (samePoint(cross1, cross2))
        return;

    // The bisector in pixels, and the gradient line through the scaled
    // middle perpendicular to it; each end point is moved along the
    // bisector's direction onto that line.
    const double bisectorSlope = (cross2.y() - cross1.y()) / (cross2.x() - cross1.x());
    const double gradientSlope = -1.0 / bisectorSlope;
    // Worked example: points (0, 0) and (100, 100) in a box of 200 by 100. The bisector runs from
    // the lower left to the upper right corner, so its slope is -0.5 in pixels and the gradient's
    // is 2. The middle is (100, 50), the intercept -150, and the end points move from (0, 0) to
    // (60, -30) and from (200, 100) to (140, 130).
    const QPointF scaledMiddle = scaled(middle, size);
    const double gradientIntercept = scaledMiddle.y() - gradientSlope * scaledMiddle.x();

    auto project = [&](const QPointF &point) {
        const double intercept = point.y() - bisectorSlope * point.x();
        // Solves for the crossing of two lines: the one through point with the bisector's slope,
        // and the gradient line. Moving along the bisector's direction keeps the point on its own
        // line of equal colour.
        const double y = (gradientSlope * intercept - bisectorSlope * gradientIntercept)
                         / (gradientSlope - bisectorSlope);
        return QPointF((y - intercept) / bisectorSlope, y);
    };
    const QPointF corrected1 = project(point1);
    const QPointF corrected2 = project(point2);
    // A degenerate box (no width or height) leaves nothing to turn.
    if (!std::isfinite(corrected1.x()) || !std::isfinite(corrected1.y())
        || !std::isfinite(corrected2.x()) || !std::isfinite(corrected2.y())) {
        // The scaled points assigned at the top stand.
        return;
    }
    point1 = corrected1;
    point2 = corrected2;
}

bool GradientData::toBrush(const QSizeF &size, int opacityPercent, QBrush &brush) const
{
    const QColor colour1 = brushColour(col1.color(), opacityPercent);
    if (!has_gradient) {
        brush = QBrush(colour1, Qt::SolidPattern);
        return true;
    }

    QPointF point1;
    QPointF point2;
    endPoints(size, point1, point2);
    QLinearGradient gradient(point1, point2);
    gradient.setColorAt(0.0, colour1);
    gradient.setColorAt(1.0, brushColour(col2.color(), opacityPercent));
    // Beyond the end points the end colours go on unchanged, which fills the rest of the box when
    // the points lie inside it, as the default 30 and 70 percent do.
    gradient.setSpread(QGradient::PadSpread);
    brush = QBrush(gradient);
    return true;
}

QColor GradientData::centerColor() const
{
    if (!has_gradient)
        return col1.color();

    // Paints the gradient into a small square and reads one pixel near its middle, so that the
    // colour comes from the same brush as real painting.
    QImage image(10, 10, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and a translucent brush would blend with them.
    image.fill(0);
    QBrush brush;
    toBrush(QSizeF(10, 10), 100, brush);
    {
        // The inner scope ends the painter before the pixel is read.
        QPainter painter(&image);
        painter.fillRect(image.rect(), brush);
    }
    // fromRgba() keeps the alpha, which the QRgb constructor of QColor would drop.
    return QColor::fromRgba(image.pixel(5, 5));
}

QString GradientData::toCss(const QSize &size, bool compact) const
{
    QColor colour1 = col1.color();
    QColor colour2 = col2.color();

    // Two equal colours make a plain fill even with the gradient switched on, and need no end
    // points.
    if (colour1 == colour2) {
        return compact ? colourText(colour1)
                       : QStringLiteral("background:") + colourText(colour1) + QLatin1Char(';');
    }
    if (!has_gradient) {
        return compact ? colourText(colour1)
                       : QStringLiteral("background-color:") + colourText(colour1) + QLatin1Char(';');
    }

    // A fade to transparency keeps the hue of the visible end.
    if (colour1.alphaF() == 0.0 && colour2.alphaF() > 0.0) {
        // Only the local copies change, so the stored colours keep their values. Opaque red
        // against transparent black, for instance, makes the transparent end (255, 0, 0, 0).
        colour1 = colour2;
        colour1.setAlphaF(0.0);
    } else if (colour2.alphaF() == 0.0 && colour1.alphaF() > 0.0) {
        colour2 = colour1;
        colour2.setAlphaF(0.0);
    }

    QPointF point1;
    QPointF point2;
    endPoints(QSizeF(size), point1, point2);
    // Rounded before the angle and the stops are derived, so that both CSS forms describe the same
    // whole-pixel line.
    const QPointF start(roundHalfUp(point1.x()), roundHalfUp(point1.y()));
    const QPointF end(roundHalfUp(point2.x()), roundHalfUp(point2.y()));
    const QString text1 = colourText(colour1);
    const QString text2 = colourText(colour2);

    if (compact) {
        return number(start.x()) + QLatin1Char(' ') + number(start.y()) + QLatin1Char(' ')
               + number(end.x()) + QLatin1Char(' ') + number(end.y()) + QLatin1Char(' ') + text1
               + QLatin1Char(' ') + text2;
    }

    // QLineF measures counter-clockwise with 0 to the right, so 90 points up the page. Rounding
    // can give 360, which the first branch below takes together with 0.
    const double angle = roundHalfUp(QLineF(start, end).angle());
    const double lastColumn = size.width() - 1;
    const double lastRow = size.height() - 1;
    QString corner;
    QPointF cornerPoint;
    // Picks the corner the gradient starts from, the one opposite to its direction: a line running
    // right and down has an angle between 270 and 360 and starts at the top left.
    if (angle == 0.0 || angle >= 270.0) {
        corner = QStringLiteral("top left");
        cornerPoint = QPointF(0, 0);
    } else if (angle >= 180.0) {
        corner = QStringLiteral("top right");
        cornerPoint = QPointF(lastColumn, 0);
    } else if (angle >= 90.0) {
        corner = QStringLiteral("bottom right");
        cornerPoint = QPointF(lastColumn, lastRow);
    } else {
        corner = QStringLiteral("bottom left");
        cornerPoint = QPointF(0, lastRow);
    }
    // The second form counts its stops in pixels from where the corner projects onto the gradient
    // line. For the default points in a box of 200 by 100 the line runs from (60, 50) to (140,
    // 50), the foot of (0, 0) is (0, 50), and the stops are 60px and 140px.
    const QPointF foot = perpendicularFoot(cornerPoint, start, end);
    const int stop1 = pixels(roundHalfUp(distance(foot, start)));
    const int stop2 = pixels(roundHalfUp(distance(foot, end)));

    return QStringLiteral("background:-webkit-gradient(linear,") + number(start.x()) + QLatin1Char(' ')
           + number(start.y()) + QStringLiteral(", ") + number(end.x()) + QLatin1Char(' ')
           + number(end.y()) + QStringLiteral(",from(") + text1 + QStringLiteral("),to(") + text2
           + QStringLiteral("));") + QStringLiteral("background:-moz-linear-gradient(") + corner
           + QLatin1Char(' ') + number(angle) + QStringLiteral("deg,") + text1 + QLatin1Char(' ')
           + QString::number(stop1) + QStringLiteral("px,") + text2 + QLatin1Char(' ')
           + QString::number(stop2) + QStringLiteral("px);");
}

QString GradientData::scriptParameter(const QSize &size, int borderWidth,
                                      const QColor &borderColour) const
{
    QString text = QStringLiteral("zu-bg-gradient param[grad(") + toCss(size, true) + QStringLiteral(") ");
    // A fully transparent border is left out, whatever its width.
    if (borderColour.alphaF() > 0.0) {
        text += QStringLiteral("border(") + QString::number(borderWidth) + QLatin1Char(' ')
                + colourText(borderColour) + QLatin1Char(')');
    }
    text += QStringLiteral("] ");
    return text;
}

QString GradientData::toText() const
{
    // The points stay in percent here, since no box size is known, and both colours are written
    // whether or not the gradient is on.
    return QStringLiteral("{pt1:{x:") + number(pt1.x()) + QStringLiteral(",y:") + number(pt1.y())
           + QStringLiteral("},pt2:{x:") + number(pt2.x()) + QStringLiteral(",y:") + number(pt2.y())
           + QStringLiteral("},col1:'") + colourText(col1.color()) + QStringLiteral("',col2:'")
           + colourText(col2.color()) + QStringLiteral("',has_gradient:")
           + (has_gradient ? QStringLiteral("true") : QStringLiteral("false")) + QLatin1Char('}');
}

QString GradientData::sizedText(const QSize &size) const
{
    if (!has_gradient)
        return QLatin1Char('\'') + colourText(col1.color()) + QLatin1Char('\'');

    QPointF point1;
    QPointF point2;
    endPoints(QSizeF(size), point1, point2);
    const QChar separator = QLatin1Char(';');
    // Default points in a box of 200 by 100 begin the text with '(60;50;140;50; and the two
    // colours follow. They are written as they are, without the fade adjustment of toCss().
    return QStringLiteral("'(") + number(roundHalfUp(point1.x())) + separator
           + number(roundHalfUp(point1.y())) + separator + number(roundHalfUp(point2.x())) + separator
           + number(roundHalfUp(point2.y())) + separator + colourText(col1.color()) + separator
           + colourText(col2.color()) + QStringLiteral(")'");
}

bool GradientData::paintRoundedRect(QPainter *painter, const QRect &rect, int opacityPercent,
                                    int radius) const
{
    QBrush brush;
    // toBrush() knows just the size and places the gradient relative to (0, 0), hence the brush
    // origin set below.
    const bool made = toBrush(QSizeF(rect.width(), rect.height()), opacityPercent, brush);
    painter->setBrush(brush);
    // The gradient's coordinates start at the rectangle.
    painter->setBrushOrigin(rect.topLeft());
    GraphicsUtils::drawRoundedRect(painter, rect, radius);
    // Brush and origin go back to the empty brush and (0, 0), not to what the painter had before;
    // a caller that needs its own must set them again.
    painter->setBrush(QBrush());
    painter->setBrushOrigin(0, 0);
    return made;
}

void GradientData::xmlSerialize(XmlMappingContext *ctx)
{
    mapPointF(ctx, QStringLiteral("pt1"), &pt1);
    mapPointF(ctx, QStringLiteral("pt2"), &pt2);
    // Clamping has to wait until both points are read. A stored coordinate of 5e7 becomes 1e6,
    // while writing leaves the points untouched.
    if (ctx->isReading()) {
        pt1 = storedPoint(pt1);
        pt2 = storedPoint(pt2);
    }
    mapObject(ctx, QStringLiteral("col1"), &col1);
    mapObject(ctx, QStringLiteral("col2"), &col2);
    mapBool(ctx, QStringLiteral("has_gradient"), &has_gradient);
}
