#pragma once

#include "core/serialization/xmlmapping.h"

// The effects of an older rich text: blinking and marquee scrolling. Held
// by value under "text_effect".
class TextEffectSetting : public XmlMapping
{
public:
    TextEffectSetting();
    TextEffectSetting(const TextEffectSetting &) = default;
    TextEffectSetting &operator=(const TextEffectSetting &) = default;
    ~TextEffectSetting() override;

    // "blinking", "marqueed".
    void xmlSerialize(XmlMappingContext *ctx) override;

    bool blinking = false;
    bool marqueed = false;
};
