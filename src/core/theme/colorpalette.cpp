/*
 * Keeps a list of theme colours and, for each, a QPalette from which Qt derives the lighter and
 * darker shades. The two lists run in parallel: setColors() rebuilds both and setColor() replaces
 * one entry in both, so an index valid in one is valid in the other. Reading from XML goes through
 * setColors() for the same reason. One shared palette is reached through global().
 */
#include "core/theme/colorpalette.h"

#include "core/foundation/graphicsutils.h"
#include "core/serialization/xmlmappingcontext.h"

namespace {

const int lastShadeRole = 19;

// The shade roles in the order the gradient field lists them.
const QPalette::ColorRole ShadeRoles[] = {QPalette::Light, QPalette::Midlight, QPalette::Dark,
                                          QPalette::Mid};

} // namespace

ColorPalette::~ColorPalette() = default;

ColorPalette &ColorPalette::global()
{
    static ColorPalette palette;
    // Checked on every call, so a shared palette that has been emptied gets the defaults back the
    // next time it is asked for.
    if (palette.m_colors.isEmpty())
        palette.resetToDefaults();
    return palette;
}

void ColorPalette::setGlobal(const ColorPalette &palette)
{
    ColorPalette &shared = global();
    shared = palette;
    if (shared.m_colors.isEmpty())
        shared.resetToDefaults();
}

void ColorPalette::resetToDefaults()
{
    setColors({QColor(QStringLiteral("#71a434")), QColor(QStringLiteral("#9de34c")),
               QColor(QStringLiteral("#feaf3f")), QColor(QStringLiteral("#268ab1")),
               QColor(QStringLiteral("#e3f3fe"))});
}

void ColorPalette::setColors(const QList<QColor> &colors)
{
    m_colors = colors;
    m_palettes.clear();
    for (const QColor &colour : colors)
        m_palettes.append(QPalette(colour));
}

QColor ColorPalette::colorAt(int index) const
{
    if (index < 0 || index >= m_colors.size())
        return QColor(Qt::black);
    return m_colors.at(index);
}

void ColorPalette::setColor(int index, const QColor &colour)
{
    if (index < 0 || index >= m_colors.size())
        return;
    m_colors[index] = colour;
    m_palettes[index] = QPalette(colour);
}

bool ColorPalette::isShadeRole(int role)
{
    // NoRole lies inside the range but names no shade, so it is excluded by itself.
    return role >= 0 && role <= lastShadeRole && role != QPalette::NoRole;
}

QColor ColorPalette::color(int index, int role) const
{
    // NoRole asks for the stored colour itself; paletteColor() gives black for it.
    if (role == QPalette::NoRole && index >= 0 && index < m_colors.size())
        return m_colors.at(index);
    if (index < 0 || index >= m_palettes.size() || !isShadeRole(role))
        return QColor(Qt::black);
    const QPalette &palette = m_palettes.at(index);
    return palette.brush(palette.currentColorGroup(), QPalette::ColorRole(role)).color();
}

QHash<int, QColor> ColorPalette::shades(int index) const
{
    QHash<int, QColor> result;
    if (index < 0 || index >= m_palettes.size())
        return result;
    const QPalette &palette = m_palettes.at(index);
    for (const QPalette::ColorRole role : ShadeRoles)
        result.insert(role, palette.brush(palette.currentColorGroup(), role).color());
    return result;
}

QList<QColor> ColorPalette::allShades() const
{
    QList<QColor> result;
    for (int index = 0; index < m_colors.size(); ++index) {
        const QHash<int, QColor> shadesOfColour = shades(index);
        // A hash has no order, so the roles are walked again in their fixed order. Each colour
        // adds four entries: those of colour 2 stand at 8 to 11.
        for (const QPalette::ColorRole role : ShadeRoles)
            result.append(shadesOfColour.value(role));
    }
    return result;
}

QColor ColorPalette::paletteColor(const QColor &colour, int role)
{
    if (!isShadeRole(role))
        return QColor(Qt::black);
    const QPalette palette(colour);
    return palette.brush(palette.currentColorGroup(), QPalette::ColorRole(role)).color();
}

void ColorPalette::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("name"), &m_name);
    QString text;
    if (ctx->isWriting()) {
        // Each colour is followed by a comma, the last one too; reading skips the empty part this
        // leaves, so two colours come back as two.
        for (const QColor &colour : qAsConst(m_colors))
            text += GraphicsUtils::colorToHex(colour, true) + QLatin1Char(',');
    }
    mapString(ctx, QStringLiteral("colors"), &text);
    if (ctx->isReading()) {
        QList<QColor> colours;
        const QStringList items = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &item : items)
            colours.append(GraphicsUtils::colorFromHex(item));
        setColors(colours);
    }
}
