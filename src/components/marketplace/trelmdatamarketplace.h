#pragma once

#include "components/marketitems/marketproductlayout.h"
#include "components/marketplace/marketitemlist.h"
#include "editor/scene/trelmdatageneric.h"

#include <QRect>

// The data of the market place component: the site's products with their
// prices and options, shown in a grid of product blocks.
//
// Only what the product grid and the generation's library groups read is
// here so far. The class is not registered: pages holding a market place
// keep its stored element as they read it until the component exists.
class TrelmDataMarketPlace : public TrelmDataGeneric
{
public:
    QString className() const override;

    // The component's inner rectangle, in its own coordinates.
    QRect contentRect() const;

    MarketItemList market_items;
    MarketProductLayout design;
};
