#include "components/marketplace/marketitemlist.h"

MarketItemList::MarketItemList() = default;

MarketItemList::~MarketItemList() = default;

void MarketItemList::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("items"), &items);
}

void MarketItemList::applyOperation(ResourceReferenceOperation *operation,
                                    TrelmDataMarketPlace *component)
{
    // Items are reached through the writable accessor: the list detaches
    // from any copy sharing it before a row keeps a pointer to an item.
    for (int i = 0; i < items.size(); ++i)
        items[i].applyOperation(operation, component, i);
}
