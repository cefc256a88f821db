/*
 * Fills a fixed set of interface colours with defaults and maps each of them to a stored key. The
 * constructor runs resetToDefaults(), so an object holds a full set of colours before
 * xmlSerialize() is called on it. The same key list serves reading and writing, the direction
 * lying in the context. A new colour therefore needs a default as well as a mapping.
 */
#include "core/theme/globaluipalette.h"

GlobalUIPalette::GlobalUIPalette()
{
    resetToDefaults();
}

GlobalUIPalette::~GlobalUIPalette() = default;

void GlobalUIPalette::resetToDefaults()
{
    color_bg = TrelmColor(QColor(QStringLiteral("#ffffff")));
    color_1 = TrelmColor(QColor(QStringLiteral("#e8e8e8")));
    color_2 = TrelmColor(QColor(QStringLiteral("#b1b2b4")));
    color_3 = TrelmColor(QColor(QStringLiteral("#000000")));
    color_text = TrelmColor(QColor(QStringLiteral("#000000")));
    color_text2 = TrelmColor(QColor(QStringLiteral("#db007d")));
    color_button_text = TrelmColor(QColor(QStringLiteral("#ffffff")));
    color_button_background_1 = TrelmColor(QColor(QStringLiteral("#6d6e70")));
    color_button_border = TrelmColor(QColor(QStringLiteral("#5c5c5e")));
    color_button_text_over = TrelmColor(QColor(QStringLiteral("#ffffff")));
    // Darker under the pointer and the keyboard, for the white text to read.
    color_button_background_1_over = TrelmColor(QColor(QStringLiteral("#48494b")));
    color_button_border_over = TrelmColor(QColor(QStringLiteral("#5c5c5e")));
    color_overlay_popup = TrelmColor(QColor(QStringLiteral("#000000")));
    // Must follow the assignment above, which replaces the whole colour and with it any alpha set
    // earlier.
    color_overlay_popup.setAlphaF(0.5);
}

// The key texts tie each member to the stored data, so a changed key no longer matches values
// stored under the old one.
void GlobalUIPalette::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("color_bg"), color_bg);
    mapObject(ctx, QStringLiteral("color_1"), color_1);
    mapObject(ctx, QStringLiteral("color_2"), color_2);
    mapObject(ctx, QStringLiteral("color_3"), color_3);
    mapObject(ctx, QStringLiteral("color_text"), color_text);
    mapObject(ctx, QStringLiteral("color_text2"), color_text2);
    mapObject(ctx, QStringLiteral("color_button_text"), color_button_text);
    mapObject(ctx, QStringLiteral("color_button_background_1"), color_button_background_1);
    mapObject(ctx, QStringLiteral("color_button_border"), color_button_border);
    mapObject(ctx, QStringLiteral("color_button_text_over"), color_button_text_over);
    mapObject(ctx, QStringLiteral("color_button_background_1_over"),
              color_button_background_1_over);
    mapObject(ctx, QStringLiteral("color_button_border_over"), color_button_border_over);
    mapObject(ctx, QStringLiteral("color_overlay_popup"), color_overlay_popup);
}
