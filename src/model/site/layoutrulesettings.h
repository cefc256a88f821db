#pragma once

#include "core/serialization/xmlmapping.h"
#include "model/site/layoutruleindexes.h"

// The guides of one page, stored with it under "layout_rule_settings": those
// of the horizontal ruler (x positions, vertical lines) and those of the
// vertical ruler (y positions, horizontal lines).
class LayoutRuleSettings : public XmlMapping
{
public:
    LayoutRuleSettings();
    ~LayoutRuleSettings() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    LayoutRuleIndexes horz;
    LayoutRuleIndexes vert;
};
