#pragma once

#include "model/resources/resourcedefinitionfile.h"

class QTextStream;
class TrelmDataMarketPlace;

// The record of a market place's generated "market-definition.js", one per
// language copy of the page (named as the copy's scripts ask for it), in the
// component's market folder: one JSON object with the component's critical
// id, its folder, its products with their texts in the page's language, and
// whether thumbnails are cropped.
class MarketDefinitionScript : public ResourceDefinitionFile
{
public:
    MarketDefinitionScript();
    ~MarketDefinitionScript() override;

    bool isMultilingual() const override;
    using ResourceDefinitionFile::writeContent;
    // The whole object, in UTF-8.
    void writeContent(HTMLElementTemplateContext *context, QIODevice *file,
                      TrelmDataGeneric *owner) override;

    // The critical id, the folder and the products. The texts come from
    // the component's record of the context's language, which is looked
    // up, never created: a language without one gives empty texts.
    void writeProducts(HTMLElementTemplateContext *context, TrelmDataMarketPlace *marketPlace,
                       QTextStream &out);
};
