#pragma once

#include "core/serialization/xmlmapping.h"

#include <QString>

// Which product of which market place component a stock row stands for.
// Written to no file: its field list serves the comparison of two
// identities.
class MarketItemIdentity : public XmlMapping
{
public:
    MarketItemIdentity();
    MarketItemIdentity(const MarketItemIdentity &) = default;
    MarketItemIdentity &operator=(const MarketItemIdentity &) = default;
    ~MarketItemIdentity() override;

    // "id_comp", then "index_item".
    void xmlSerialize(XmlMappingContext *ctx) override;

    // The component's market folder without its final "/".
    QString id_comp;
    // The product's position in the component's list, from 0.
    int index_item = 0;
};
