/*
 * Maps the component and the product position as named fields, so a comparison of identities
 * covers both.
 */
#include "model/market/marketitemidentity.h"

MarketItemIdentity::MarketItemIdentity() = default;

MarketItemIdentity::~MarketItemIdentity() = default;

void MarketItemIdentity::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("id_comp"), &id_comp);
    mapInt(ctx, QStringLiteral("index_item"), &index_item);
}
