#pragma once

#include "core/values/trelmcolor.h"
#include "core/serialization/xmlmapping.h"
#include "model/resources/colorimagebackground.h"
#include "model/resources/imageresource.h"

class HTMLGenerationContext;
class QSize;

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

    // Fits the pictogram into its percentage of a button of size, keeping
    // its proportions, and stretches the background image over the button.
    void setSize(const QSize &size);
    // Offers the background image, then the pictogram, to the context's
    // generation run, which takes only those that are set.
    void registerImages(HTMLGenerationContext *context);

    ColorImageBackground bg;
    ImageResource picto;
    TrelmColor border_color;
    TrelmColor inner_border_color;
    // Follow the background colour while set.
    bool chain_colors = true;
    TrelmColor bg_3d_color = TrelmColor(QColor::fromRgbF(0, 0, 0, 0.5));
    TrelmColor font_color;
    bool font_shadow = false;
    // Percent of the button's size.
    int picto_percent_size = 60;
    bool font_underline = false;
    bool personalized_bg = true;
    bool personalized_picto = true;
    bool personalized_text = true;
};
