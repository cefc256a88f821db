#pragma once

#include <QString>

class QPixmap;

// The process-wide registry of button theme folders.
//
// A theme folder holds one image per (style, state) pair of a themed button,
// named after them ("left-released.png", "single-hovered.png"). Each folder
// is read once, on its first use, and shared by every button until the
// application object goes away. Styles and states are the values of
// StylizedButtonV2::Style and StylizedButtonV2::State.
class ButtonThemeRegistry
{
public:
    ButtonThemeRegistry() = delete;

    struct Key
    {
        int style = 0;
        int state = 0;
    };

    // The (style, state) pair that a theme file name stands for.
    static Key keyForFileName(const QString &fileName);

    // Whether the folder was loaded under exactly this path.
    static bool contains(const QString &path);
    // Reads the folder and registers it. A folder that is no valid theme
    // (neither a single image nor both ends in the normal state) is warned
    // about and not registered.
    static bool load(const QString &path);
    // The image registered for exactly this pair, or null. The image belongs
    // to the registry.
    static const QPixmap *image(const QString &path, int style, int state);
};
