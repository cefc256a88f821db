#pragma once

#include "core/trelmcolor.h"
#include "core/xmlmapping.h"

// The stored drop shadow of a box.
//
// Only the stored form is here so far; its drawing and editor come with the
// property editors.
class DropShadowValue : public XmlMapping
{
public:
    DropShadowValue() = default;

    // "enabled", "rot", "offset", "strentgh", "color".
    void xmlSerialize(XmlMappingContext *ctx) override;

    bool enabled = false;
    int rot = 0;
    int offset = 0;
    int strength = 0;
    TrelmColor color;
};
