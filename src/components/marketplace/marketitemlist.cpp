/*
 * Passes the work of the component on to its products, one after the other in list order. An
 * operation also gets each product's index, by which the product's texts are found.
 */
#include "components/marketplace/marketitemlist.h"

#include "components/marketplace/trelmdatamarketplace.h"
#include "components/marketplace/generationlayoutmetrics.h"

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

void MarketItemList::addImageTasks(HTMLGenerationContext *context)
{
    for (int i = 0; i < items.size(); ++i)
        items[i].addImageTasks(context);
}

void MarketItemList::updateImageTransformations(TrelmDataMarketPlace *component)
{
    if (!component)
        return;
    // The component's layout is computed once and the same metrics serve all products.
    GenerationLayoutMetrics metrics;
    component->computeLayout(&metrics);
    const MarketProductLayout &design = component->design;
    const QRect block(QPoint(0, 0), design.productSize());
    for (int i = 0; i < items.size(); ++i) {
        MarketItem &item = items[i];
        // An image zone depends on whether the product has an image, so the zones are laid out
        // anew for each product, in a block at the origin, and imageZone is read right after.
        design.zoneRect(design.layout_product_type, component, &metrics, block, item.hasImage());
        item.updateImageTransformations(component, metrics.imageZone);
    }
}
