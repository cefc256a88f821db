#pragma once

#include "components/media/textlinkstyle.h"
#include "core/values/richtextstyle.h"

// The text look of one level of a menu: the labels' style, their look under
// the pointer and an active look that is stored with them.
class DynMenuTextStyle : public XmlMapping
{
public:
    DynMenuTextStyle();
    DynMenuTextStyle(const DynMenuTextStyle &) = default;
    DynMenuTextStyle &operator=(const DynMenuTextStyle &) = default;
    ~DynMenuTextStyle() override;

    RichTextStyle &textStyle() { return text_style; }
    const RichTextStyle &textStyle() const { return text_style; }
    void setTextStyle(const RichTextStyle &style) { text_style = style; }
    TextLinkStyle &overStyle() { return over_style; }
    const TextLinkStyle &overStyle() const { return over_style; }
    void setOverStyle(const TextLinkStyle &style) { over_style = style; }
    const TextLinkStyle &activeStyle() const { return active_style; }

    // "text_style", "over_style", "active_style".
    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    RichTextStyle text_style;
    TextLinkStyle over_style;
    // Kept with the record; nothing shows it.
    TextLinkStyle active_style;
};
