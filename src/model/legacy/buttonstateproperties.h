#pragma once

#include "core/values/trelmcolor.h"
#include "core/serialization/xmlmapping.h"
#include "model/resources/colorimagebackground.h"
#include "model/resources/imageresource.h"

// One state (normal, hovered, pressed) of a styled button: its background,
// pictogram, border and text colours, and which of them the state sets
// itself rather than taking the normal state's.
class ButtonStateProperties : public XmlMapping
{
public:
    // The pressed state personalizes nothing by default.
    explicit ButtonStateProperties(bool personalized = true);
    ~ButtonStateProperties() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    ColorImageBackground bg;
    ImageResource picto;
    // Percent of the button's size.
    int picto_percent_size = 60;
    TrelmColor border_color;
    TrelmColor inner_border_color;
    TrelmColor bg_3d_color;
    TrelmColor font_color;
    bool chain_colors = true;
    bool font_shadow = false;
    bool font_underline = false;
    bool personalized_bg = true;
    bool personalized_picto = true;
    bool personalized_text = true;
};
