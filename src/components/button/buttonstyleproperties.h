#pragma once

#include "components/media/textlinkstyle.h"
#include "core/values/richtextstyle.h"
#include "core/serialization/xmlmapping.h"

#include <QColor>

// The look of the oldest button record: the label's style, the background
// colour of the normal state, the looks under the pointer and while active
// (each used only when enabled) and the opacity. Held by value under
// "style".
class ButtonStyleProperties : public XmlMapping
{
public:
    ButtonStyleProperties();
    ButtonStyleProperties(const ButtonStyleProperties &) = default;
    ButtonStyleProperties &operator=(const ButtonStyleProperties &) = default;
    ~ButtonStyleProperties() override;

    // "text_style", "color_bg" (written only when valid), "over_style",
    // "active_style", then "opacity", written only below 100.
    void xmlSerialize(XmlMappingContext *ctx) override;

    const RichTextStyle &textStyle() const { return text_style; }
    RichTextStyle &textStyle() { return text_style; }
    // Invalid: no background.
    QColor backgroundColor() const { return color_bg; }
    void setBackgroundColor(const QColor &colour) { color_bg = colour; }
    const TextLinkStyle &overStyle() const { return over_style; }
    TextLinkStyle &overStyle() { return over_style; }
    const TextLinkStyle &activeStyle() const { return active_style; }
    TextLinkStyle &activeStyle() { return active_style; }
    // Percent.
    int opacity() const { return m_opacity; }
    void setOpacity(int percent) { m_opacity = percent; }

private:
    RichTextStyle text_style;
    QColor color_bg;
    TextLinkStyle over_style;
    TextLinkStyle active_style;
    int m_opacity = 100;
};
