#pragma once

#include "model/resources/generationresource.h"

#include <vector>

class MarketStockEntry;

// "zu_global_market_stock.js", the stock of every product of the site for
// the published shop's scripts. Despite its name the file is one JSON
// object: "items", the stock texts of each market place component in
// product order, and "stock_infos", one record per product or per
// combination of option values, keyed by the product's identifier. A
// product whose stock is managed has a record for every choice, those
// without a quantity sold out (as the stock editor shows them). Built only
// for a site whose pages use the shop.
class MarketStockScript : public GenerationResource
{
public:
    MarketStockScript();

    static const QString &generatedFileName();

    bool mustGenerate(const GlobalHTMLGenerationContext *context) const override;
    // Lists the products of every page and template, then writes the file
    // in one piece; false when it could not be written.
    bool buildFile(const GlobalHTMLGenerationContext *context, const QString &path) override;

    // The file's text for rows in listing order.
    static QString stockText(const std::vector<const MarketStockEntry *> &rows);
};
