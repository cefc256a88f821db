#pragma once

#include "core/values/hyperlink.h"
#include "core/serialization/xmlmapping.h"
#include "model/legacy/buttonstateproperties.h"

// The look and the link of a styled button, stored as "graphic_props" by
// the button component.
class ButtonGraphicProperties : public XmlMapping
{
public:
    ButtonGraphicProperties();
    ~ButtonGraphicProperties() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    // "button_style" is 2: the aqua look.
    bool isStyle2() const { return button_style == 2; }
    // Sets the state's border, inner border and relief colours from its
    // background colour, for the aqua look or the others.
    static void deriveStateColors(ButtonStateProperties &state, bool aqua);

    // Percent of the button's short side.
    int text_margin = 0;
    // Percent: the corner radius is short side × corner ÷ 100 ÷ 2.
    int corner = 30;
    // 0 uniform, 1 gradient, 2 aqua.
    int button_style = 0;
    HyperLink link;
    // Whether the hover and the pressed looks are written.
    bool enabled_over = true;
    bool enabled_active = false;
    ButtonStateProperties state_normal;
    ButtonStateProperties state_over;
    ButtonStateProperties state_active{false};
};
