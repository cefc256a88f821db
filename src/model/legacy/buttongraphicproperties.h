#pragma once

#include "model/values/hyperlink.h"
#include "core/serialization/xmlmapping.h"
#include "model/legacy/buttonstateproperties.h"

#include <memory>

class QColor;
class DropShadowValue;
class HTMLGenerationContext;
class ResourceReferenceOperation;
class RichTextStyle;

// The look and the link of a styled button, stored as "graphic_props" by
// the button component and under other names by the forms and the search
// box. The label's style and the shadow belong to higher floors, so the
// record holds them through pointers and copies them deeply.
class ButtonGraphicProperties : public XmlMapping
{
public:
    ButtonGraphicProperties();
    ButtonGraphicProperties(const ButtonGraphicProperties &other);
    ButtonGraphicProperties &operator=(const ButtonGraphicProperties &other);
    ~ButtonGraphicProperties() override;

    // Reading also accepts the legacy "has_shadow", "has_3d_effect" and
    // "but_shape_type", which are never written.
    void xmlSerialize(XmlMappingContext *ctx) override;

    // "button_style" is 1: the gradient look.
    bool isStyle1() const { return button_style == 1; }
    // "button_style" is 2: the aqua look.
    bool isStyle2() const { return button_style == 2; }
    // 0 normal, 1 over, 2 active.
    ButtonStateProperties *state(int index);
    const ButtonStateProperties *state(int index) const;

    // Sets the state's border, inner border and relief colours from its
    // background colour, for the aqua look or the others.
    static void deriveStateColors(ButtonStateProperties &state, bool aqua);

    // The state that supplies the background and its colours; active wins
    // over over. The colours come out resolved.
    void stateBackground(bool over, bool active, ColorImageBackground &background,
                         QColor &borderColor, QColor &innerBorderColor,
                         QColor &bg3dColor) const;
    // The chosen state's pictogram; the outputs are left alone when the
    // state shows none.
    void statePicto(bool over, bool active, ImageResource &picto, int &percentSize,
                    bool *found = nullptr) const;
    // The record's label style carrying the chosen state's colour and
    // underline.
    void stateTextStyle(bool over, bool active, RichTextStyle &style, bool &fontShadow) const;
    // Sizes the images of the three states for a button of size.
    void setSize(const QSize &size);
    // Hands the run the images of the states the page being written shows:
    // the active state's alone when the link leads to that page and the
    // active look is on, else the normal state's and, with the hover look
    // on, the over state's. context belongs to a generation run.
    void registerStateImages(HTMLGenerationContext *context);
    // Every image of the three states, whatever their switches, then the
    // link.
    void applyOperation(ResourceReferenceOperation *operation);

    RichTextStyle &textStyle() { return *m_textStyle; }
    const RichTextStyle &textStyle() const { return *m_textStyle; }
    DropShadowValue &shadow() { return *m_shadow; }
    const DropShadowValue &shadow() const { return *m_shadow; }

    // Percent of the button's short side.
    int text_margin = 0;
    // Percent: the corner radius is short side × corner ÷ 100 ÷ 2.
    int corner = 30;
    // 0 uniform, 1 gradient, 2 aqua.
    int button_style = 0;
    ButtonStateProperties state_normal;
    ButtonStateProperties state_over;
    ButtonStateProperties state_active{false};
    HyperLink link;
    // Whether the hover and the pressed looks are written.
    bool enabled_over = true;
    bool enabled_active = false;

private:
    const ButtonStateProperties &backgroundState(bool over, bool active) const;
    const ButtonStateProperties &textState(bool over, bool active) const;

    std::unique_ptr<RichTextStyle> m_textStyle;
    std::unique_ptr<DropShadowValue> m_shadow;
};
