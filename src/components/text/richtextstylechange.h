#pragma once

#include <QColor>
#include <QString>

#include <optional>

// A partial character and paragraph style: only the members that hold a
// value are applied.
struct RichTextStyleChange
{
    std::optional<QString> family;
    std::optional<int> pixelSize;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<QColor> color;
    // Qt horizontal alignment flags.
    std::optional<int> alignment;
};
