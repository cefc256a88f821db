#pragma once

#include "core/serialization/xmlmapping.h"

#include <QList>

// The stored guides of one ruler: each value is the guide position plus half
// the marker's width, the place of the marker's left edge at zoom 1 plus its
// point.
class LayoutRuleIndexes : public XmlMapping
{
public:
    LayoutRuleIndexes();
    ~LayoutRuleIndexes() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    QList<int> indexes;
};
