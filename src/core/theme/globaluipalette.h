#pragma once

#include "core/values/trelmcolor.h"
#include "core/serialization/xmlmapping.h"

// The colours of what the published site draws by itself around the page
// components: its dialog boxes, their buttons in the normal and mouse-over
// states, and the overlay laid over the page behind a dialog. Each colour
// is stored under its own key, in declaration order.
class GlobalUIPalette : public XmlMapping
{
public:
    GlobalUIPalette();
    GlobalUIPalette(const GlobalUIPalette &) = default;
    GlobalUIPalette &operator=(const GlobalUIPalette &) = default;
    ~GlobalUIPalette() override;

    // Every colour back to its default: fixed colours, the overlay half
    // transparent.
    void resetToDefaults();

    void xmlSerialize(XmlMappingContext *ctx) override;

    TrelmColor color_bg;
    TrelmColor color_1;
    TrelmColor color_2;
    TrelmColor color_3;
    TrelmColor color_text;
    TrelmColor color_text2;
    TrelmColor color_button_text;
    TrelmColor color_button_background_1;
    TrelmColor color_button_border;
    TrelmColor color_button_text_over;
    TrelmColor color_button_background_1_over;
    TrelmColor color_button_border_over;
    TrelmColor color_overlay_popup;
};
