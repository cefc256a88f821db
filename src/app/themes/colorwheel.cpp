/*
 * Converts between angles on the artistic wheel and HSV hues, and derives sets of matching colours
 * from a main colour. mapHue() interpolates in a table of nine points and serves both directions;
 * colorAt() and positionOf() build on it. harmonyPalette() finds the main colour's wheel angle,
 * picks other angles or changes saturation and value by rule, adds the main colour's black and
 * hands the list to a ColorPalette. Results depend on the arguments alone, with no state kept.
 */
#include "app/themes/colorwheel.h"

#include "core/theme/colorpalette.h"

#include <QList>
#include <QtMath>

#include <cmath>
#include <iterator>

namespace {

struct WheelPoint
{
    double x;
    double y;
};

// Wheel angle to HSV hue, in degrees; the inverse table swaps the columns.
const WheelPoint WheelToHue[] = {{0, 0},     {45, 21},   {90, 47},   {135, 70}, {180, 137},
                                 {225, 184}, {270, 235}, {315, 277}, {360, 360}};

double pointX(const WheelPoint &point, bool inverse)
{
    return inverse ? point.y : point.x;
}

double pointY(const WheelPoint &point, bool inverse)
{
    return inverse ? point.x : point.y;
}

QColor hsv(double hue, double saturation, double value)
{
    QColor colour;
    colour.setHsvF(hue, saturation, value, 1.0);
    return colour;
}

// The wheel colour at a whole number of degrees, wrapped onto the circle.
QColor wheelColour(double degrees, double saturation)
{
    // Truncation drops the fraction and % keeps the sign, so a negative result is moved up by one
    // turn: -30.5 becomes -30, then 330.
    int n = int(std::trunc(degrees)) % 360;
    if (n < 0)
        n += 360;
    return ColorWheel::colorAt(n / 360.0, saturation);
}

double hueOf(const QColor &colour)
{
    return colour.hueF();
}

} // namespace

double ColorWheel::mapHue(double fraction, bool inverse)
{
    if (fraction > 1.0)
        fraction = 1.0;
    const double c = 360.0 * fraction;
    // Halves round up, so that an angle within half a degree of a table
    // point gives that point's value exactly.
    const double e = std::floor(c + 0.5);
    // Stays 0 when no table interval matches, as for the hue of -1 that Qt reports for a colour
    // without one; greys therefore map to 0.
    double f = 0.0;
    for (auto it = std::begin(WheelToHue); std::next(it) != std::end(WheelToHue); ++it) {
        const double x0 = pointX(*it, inverse);
        const double y0 = pointY(*it, inverse);
        const double x1 = pointX(*std::next(it), inverse);
        const double y1 = pointY(*std::next(it), inverse);
        if (e == x0) {
            f = y0;
            break;
        }
        if (x0 < e && e < x1) {
            // The rounded angle chose the interval, but the exact one is interpolated: 30° forward
            // gives 0 + 30 * 21 / 45 = 14°.
            f = y0 + (c - x0) * (y1 - y0) / (x1 - x0);
            break;
        }
        if (e == x1) {
            f = y1;
            break;
        }
    }
    return f == 360.0 ? 0.0 : f / 360.0;
}

QColor ColorWheel::colorAt(double angle, double saturation)
{
    return hsv(mapHue(angle, false), saturation, 1.0);
}

bool ColorWheel::positionOf(const QColor &colour, double *angle, double *radius)
{
    if (radius)
        *radius = colour.hsvSaturationF();
    // The wheel angle is counter-clockwise and the caller's is clockwise, hence the difference
    // from 1; red gives 1.0, a full turn, rather than 0.
    if (angle)
        *angle = 1.0 - mapHue(colour.hsvHueF(), true);
    return true;
}

ColorPalette ColorWheel::harmonyPalette(int rule, const QColor &main, double coefficient)
{
    const double H = main.hsvHueF();
    const double S = main.hsvSaturationF();
    const double V = main.valueF();
    const double K = main.blackF();
    const double A = 360.0 * mapHue(H, true);

    QList<QColor> swatches;
    switch (rule) {
    case 0:
        swatches = {main};
        break;
    case 1: {
        // A coefficient of 0.5 gives steps of 36°, so with A = 20 the first swatch lies at -52°,
        // wrapped to 308°.
        const double d = coefficient * 0.2 * 360.0;
        const auto analogous = [&](double a) {
            if (a < 0)
                a += 360.0;
            if (a >= 360.0)
                a -= 360.0;
            return colorAt(a / 360.0, S);
        };
        swatches = {analogous(A - 2 * d), analogous(A - d), main, analogous(A + d),
                    analogous(A + 2 * d)};
        break;
    }
    case 2:
        swatches = {hsv(H, 0.7 * S, 1.0), hsv(H, S, 0.5), main, hsv(H, 0.7 * S, 0.5),
                    hsv(H, S, 0.8)};
        break;
    case 3: {
        // Two extra turns keep the angle positive, so that truncation goes down: A = 89.5 gives
        // 689.5, then 689 and 329°.
        const QColor g = wheelColour(A - 120 + 720, S);
        const QColor f = wheelColour(A + 120 + 720, S);
        swatches = {hsv(hueOf(g), 0.95 * S, 0.7 * V), hsv(hueOf(g), 0.9 * S, 0.8 * V), main,
                    hsv(H, 0.9 * S, 0.7 * V), hsv(hueOf(f), 0.9 * S, V)};
        break;
    }
    case 5: {
        const QColor g = wheelColour(A + 180, S);
        swatches = {hsv(H, 0.9 * S, V), hsv(H, S, 0.7 * V), main, hsv(hueOf(g), S, 0.7 * V), g};
        break;
    }
    case 6: {
        const QColor g1 = wheelColour(A + 170 + 720, S);
        const QColor g2 = wheelColour(A + 150 + 720, S);
        const QColor g3 = wheelColour(A + 30 + 720, S);
        // Each saturation is shifted, then lifted if it came out too low, which keeps it within 0
        // to 1: S = 0.3 gives 0.05 and then 0.55 here.
        double s1 = S - 0.25;
        if (s1 < 0.1)
            s1 += 0.5;
        const double s2 = (S >= 0.9 && S <= 1.0) ? S - 0.9 + 0.8 : S - 0.9 + 1.0;
        double s3 = S - 0.1;
        if (s3 < 0.8)
            s3 += 0.2;
        double s4 = S - 0.4;
        if (s4 < 0.1)
            s4 += 0.8;
        swatches = {hsv(hueOf(g1), s1, 0.8 * V), hsv(hueOf(g2), s2, V), main,
                    hsv(hueOf(g3), s3, 0.8 * V), hsv(hueOf(g3), s4, 0.6 * V)};
        break;
    }
    case 7:
        swatches = {hsv(H, S, 0.5), hsv(H, S, 0.75), main, hsv(H, S, 0.25), hsv(H, S, 0.9)};
        break;
    // An unknown rule leaves the list, and so the palette, empty.
    default:
        break;
    }

    // The main colour's black darkens the derived colours alike; a colour
    // that would pass full black keeps its own.
    for (int p = 0; p < swatches.size(); ++p) {
        QColor &swatch = swatches[p];
        if (K == 0.0) {
            swatch.setCmykF(swatch.cyanF(), swatch.magentaF(), swatch.yellowF(), swatch.blackF(),
                            1.0);
        } else if (p != 2) {
            // With V = 0.8, K is 0.2 and a swatch of black 0.44 goes to 0.64; with V = 0.5, one of
            // black 0.65 would reach 1.15 and is left alone.
            const double black = swatch.blackF() + K;
            if (black <= 1.0)
                swatch.setCmykF(swatch.cyanF(), swatch.magentaF(), swatch.yellowF(), black, 1.0);
        }
    }

    ColorPalette palette;
    palette.setColors(swatches);
    return palette;
}
