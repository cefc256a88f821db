#pragma once

#include "model/market/marketitem.h"
#include "core/serialization/xmlmappingvector.h"

class HTMLGenerationContext;
class ResourceReferenceOperation;
class TrelmDataMarketPlace;

// The ordered products of one market place component, stored under
// "items", one "OBJECT" per product.
class MarketItemList : public XmlMapping
{
public:
    MarketItemList();
    MarketItemList(const MarketItemList &) = default;
    MarketItemList &operator=(const MarketItemList &) = default;
    ~MarketItemList() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    int count() const { return items.size(); }
    void clear() { items.clear(); }
    void append(const MarketItem &item) { items.append(item); }

    // Hands the operation to every product in list order with its index.
    void applyOperation(ResourceReferenceOperation *operation, TrelmDataMarketPlace *component);
    // Each product's images, in list order, to the page's generation run.
    void addImageTasks(HTMLGenerationContext *context);
    // Each product's image settings from its block's image zone in the
    // component's design.
    void updateImageTransformations(TrelmDataMarketPlace *component);

    XmlMappingVector<MarketItem> items;
};
