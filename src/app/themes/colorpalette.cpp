/*
 * Holds a list of theme colours together with one QPalette built from each, so that a caller can
 * ask for a colour itself or for a shade derived from it. setColors() fills both lists and keeps
 * them in step; the defaults and XML reading go through it. One shared instance, reached by
 * global(), gets the defaults whenever it is found empty.
 */
#include "app/themes/colorpalette.h"

#include "core/foundation/graphicsutils.h"
#include "core/serialization/xmlmappingcontext.h"

namespace {

const int lastShadeRole = 19;

} // namespace

ColorPalette::~ColorPalette() = default;

ColorPalette &ColorPalette::global()
{
    static ColorPalette palette;
    if (palette.m_colors.isEmpty())
        palette.resetToDefaults();
    return palette;
}

void ColorPalette::setGlobal(const ColorPalette &palette)
{
    ColorPalette &shared = global();
    shared = palette;
    // An empty palette is replaced by the five default colours; resetToDefaults() leaves m_name
    // alone.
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

bool ColorPalette::isShadeRole(int role)
{
    return role >= 0 && role <= lastShadeRole && role != QPalette::NoRole;
}

QColor ColorPalette::color(int index, int role) const
{
    if (role == QPalette::NoRole && index >= 0 && index < m_colors.size())
        return m_colors.at(index);
    // NoRole with a bad index also ends here, so index 5 of five colours gives black.
    if (index < 0 || index >= m_palettes.size() || !isShadeRole(role))
        return QColor(Qt::black);
    const QPalette &palette = m_palettes.at(index);
    return palette.brush(palette.currentColorGroup(), QPalette::ColorRole(role)).color();
}

QColor ColorPalette::paletteColor(const QColor &colour, int role)
{
    // NoRole gives black here, while color() returns the stored colour for it.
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
        // Each colour ends with a comma; SkipEmptyParts drops the empty piece after the last one
        // on reading.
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
