#pragma once

#include "core/serialization/xmlmapping.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPalette>
#include <QString>

// The theme palette: the colours a site's theme offers, each with a QPalette
// built from it for the shades (palette roles) derived from that colour.
// Stored under the tag its owner gives it, as "name" and "colors".
class ColorPalette : public XmlMapping
{
public:
    ColorPalette() = default;
    ColorPalette(const ColorPalette &) = default;
    ColorPalette &operator=(const ColorPalette &) = default;
    ~ColorPalette() override;

    // The process-wide theme palette. An empty colour list is first filled
    // with the default theme colours.
    static ColorPalette &global();
    // Copies palette into the process-wide one; an empty one gives the
    // default theme colours.
    static void setGlobal(const ColorPalette &palette);

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    const QList<QColor> &colors() const { return m_colors; }
    void setColors(const QList<QColor> &colors);
    int count() const { return m_colors.size(); }
    // The colour at index, opaque black outside the palette.
    QColor colorAt(int index) const;
    // Replaces the colour at index and its shades; an index outside the
    // palette changes nothing.
    void setColor(int index, const QColor &colour);
    // The five default theme colours; the name stays.
    void resetToDefaults();

    // The colour at index for role: QPalette::NoRole gives the theme colour
    // itself, any other role that shade of the colour. Black for an index or
    // a role the palette does not hold.
    QColor color(int index, int role) const;
    // The Light, Midlight, Dark and Mid shades of the colour at index, by
    // role; empty outside the palette.
    QHash<int, QColor> shades(int index) const;
    // The four shades of every colour in index order, each in the order
    // Light, Midlight, Dark, Mid.
    QList<QColor> allShades() const;

    // The shade of colour for role, from a QPalette built from colour; black
    // for QPalette::NoRole and for roles outside 0 to 19.
    static QColor paletteColor(const QColor &colour, int role);

    // Equal when both hold the same colours in the same order; the names
    // do not count. The XmlMapping comparison (the stored forms) stays
    // reachable through a base reference.
    using XmlMapping::operator==;
    using XmlMapping::operator!=;
    bool operator==(const ColorPalette &other) const { return m_colors == other.m_colors; }
    bool operator!=(const ColorPalette &other) const { return !(*this == other); }

    // "name", then "colors": every colour as hexadecimal digits (with the
    // alpha when not opaque), each followed by ",".
    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    static bool isShadeRole(int role);

    QString m_name;
    QList<QColor> m_colors;
    QList<QPalette> m_palettes; // one per colour, rebuilt with the colours
};
