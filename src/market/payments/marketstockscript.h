#pragma once

#include "model/resources/generationresource.h"

// The stock script of a published shop.
// Until its content is built in, building the file writes nothing and
// reports a failure, so the file is never counted as published.
class MarketStockScript : public GenerationResource
{
public:
    MarketStockScript();

    bool buildFile(const GlobalHTMLGenerationContext *context, const QString &path) override;
};
