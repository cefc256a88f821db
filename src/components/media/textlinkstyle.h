#pragma once

#include "core/serialization/xmlmapping.h"
#include "core/values/trelmcolor.h"

// How a text or a link looks in one state (under the pointer, active): its
// text and background colours and underline, and whether the state has a
// look of its own at all. A value held by its owner under a key the owner
// chooses.
class TextLinkStyle : public XmlMapping
{
public:
    // Disabled, not underlined, black on a fully transparent background.
    TextLinkStyle();
    TextLinkStyle(const TextLinkStyle &) = default;
    TextLinkStyle &operator=(const TextLinkStyle &) = default;
    ~TextLinkStyle() override;

    bool isEnabled() const { return enabled; }
    void setEnabled(bool on) { enabled = on; }
    bool isUnderline() const { return underline; }
    void setUnderline(bool on) { underline = on; }
    // The stored flags, for inspector controls that write into them directly.
    bool *enabledField() { return &enabled; }
    bool *underlineField() { return &underline; }

    // The stored colours themselves, for reading and for changing in place.
    TrelmColor &textColor() { return color_text; }
    const TrelmColor &textColor() const { return color_text; }
    TrelmColor &backgroundColor() { return color_bg; }
    const TrelmColor &backgroundColor() const { return color_bg; }
    // Whole copies: a theme-linked colour stays linked to the theme.
    void setTextColor(const TrelmColor &colour) { color_text = colour; }
    void setBackgroundColor(const TrelmColor &colour) { color_bg = colour; }

    // "color_text", "color_bg", "underline", "enabled"; absent elements
    // leave their fields as they are.
    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    bool underline = false;
    TrelmColor color_text;
    TrelmColor color_bg;
    bool enabled = false;
};
