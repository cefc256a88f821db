#pragma once

#include "core/serialization/xmlmapping.h"

// Whether magnetism between components applies to a component.
class MagnetismSetting : public XmlMapping
{
public:
    MagnetismSetting() = default;

    bool isEnabled() const { return inter_comp_magnetism; }
    void setEnabled(bool enabled) { inter_comp_magnetism = enabled; }

    // "inter_comp_magnetism".
    void xmlSerialize(XmlMappingContext *ctx) override;

    bool inter_comp_magnetism = true;
};
