#pragma once

// One stock row of a market item, listed by a market item listing.
//
// Its content comes with the stock management; so far it is only created
// and released by the operation that carries it.
class MarketStockEntry
{
};
