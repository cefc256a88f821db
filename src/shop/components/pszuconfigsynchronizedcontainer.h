#pragma once

#include "model/resources/generationresource.h"

// The configuration file that connects the published site to its shop.
// Until its content is built in, building the file writes nothing and
// reports a failure, so the file is never counted as published.
class PSZUConfigSynchronizedContainer : public GenerationResource
{
public:
    PSZUConfigSynchronizedContainer();

    bool buildFile(const GlobalHTMLGenerationContext *context, const QString &path) override;
};
