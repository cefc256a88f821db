#pragma once

#include <QColor>
#include <QString>

// Stateless colour, image and geometry helpers; every member is static.
class GraphicsUtils
{
public:
    GraphicsUtils() = delete;

    // Six lower-case hexadecimal digits rrggbb, no "#"; with withAlpha two
    // more digits for an alpha below 255. Empty for an invalid colour.
    static QString colorToHex(const QColor &color, bool withAlpha = false);
    // Reads "[#]rrggbb[aa]". Missing channels are 255, so a short text gives
    // opaque white; digits that are no number give 0.
    static QColor colorFromHex(const QString &text);
};
