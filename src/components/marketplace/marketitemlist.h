#pragma once

#include "components/marketplace/marketitem.h"

#include <QVector>

// The ordered products of one market place component.
//
// Only what the product grid reads is here so far; the stored form comes
// with the market place component.
class MarketItemList
{
public:
    int count() const { return items.size(); }
    void clear() { items.clear(); }

    QVector<MarketItem> items;
};
