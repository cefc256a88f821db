#pragma once

#include <QColor>

class ColorPalette;

// The artistic colour wheel of the theme editor and the harmony rules built
// on it. The wheel gives the warm hues more room than the HSV hue circle:
// a quarter turn reaches hue 47°, half a turn hue 137°. Angles and hues are
// fractions of a full turn.
class ColorWheel
{
public:
    ColorWheel() = delete;

    // Wheel angle to HSV hue, or HSV hue to wheel angle when inverse.
    static double mapHue(double fraction, bool inverse);
    // The colour at a wheel angle (counter-clockwise on screen) and radius.
    static QColor colorAt(double angle, double saturation);
    // The wheel position of colour: radius is its saturation, angle is
    // measured clockwise on screen. Always true.
    static bool positionOf(const QColor &colour, double *angle, double *radius);
    // The five theme colours the rule derives from main (rule codes: 0 no
    // rule, 1 analogous, 2 monochromatic, 3 triad, 5 complementary,
    // 6 compound, 7 shades); position 2 holds the main colour.
    static ColorPalette harmonyPalette(int rule, const QColor &main, double coefficient);
};
