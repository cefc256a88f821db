#pragma once

#include "core/values/trelmcolor.h"
#include "core/serialization/xmlmapping.h"
#include "core/values/dropshadowvalue.h"

// Presentation settings of a text component that are not part of its text:
// inner margin, marquee scrolling, scroll bar, drop shadow, link colours and
// the heading level of the published text. Every text record holds one by
// value and stores it under its own element ("data").
class TextSettings : public XmlMapping
{
public:
    TextSettings();
    TextSettings(const TextSettings &) = default;
    TextSettings &operator=(const TextSettings &) = default;
    ~TextSettings() override;

    bool isHorizontalMarquee() const { return marquee && orientation != 0; }
    bool isVerticalMarquee() const { return marquee && orientation == 0; }

    void xmlSerialize(XmlMappingContext *ctx) override;

    // Pixels between the frame and the text, on each side.
    int text_margin = 0;
    // Marquee direction: 0 vertical, 1 horizontal.
    int orientation = 0;
    bool marquee = false;
    // Pixels per second.
    int marquee_speed = 10;
    bool hide_scrollbar = false;
    DropShadowValue shadow;
    TrelmColor normal_link_color;
    bool normal_link_underlined = true;
    TrelmColor over_link_color;
    bool over_link_underlined = true;
    // 0 none, 1 to 6: every run is published inside an inline h1 to h6.
    int head_tag_style = 0;
};
