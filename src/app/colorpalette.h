#pragma once

#include <QColor>
#include <QList>
#include <QPalette>

// The theme palette: the colours a site's theme offers, each with a QPalette
// built from it for the shades (palette roles) derived from that colour.
class ColorPalette
{
public:
    ColorPalette() = default;

    // The process-wide theme palette. An empty colour list is first filled
    // with the default theme colours.
    static ColorPalette &global();

    QList<QColor> colors() const { return m_colors; }
    void setColors(const QList<QColor> &colors);
    int count() const { return m_colors.size(); }

    // The colour at index for role: QPalette::NoRole gives the theme colour
    // itself, any other role that shade of the colour. Black for an index or
    // a role the palette does not hold.
    QColor color(int index, int role) const;

    // The shade of colour for role, from a QPalette built from colour; black
    // for QPalette::NoRole and for roles outside 0 to 19.
    static QColor paletteColor(const QColor &colour, int role);

private:
    static bool isShadeRole(int role);

    QList<QColor> m_colors;
    QList<QPalette> m_palettes; // one per colour, rebuilt with the colours
};
