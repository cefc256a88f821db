#pragma once

#include "model/resources/generationresource.h"

// The style script of the shop's customised look.
// Until its content is built in, building the file writes nothing and
// reports a failure, so the file is never counted as published.
class PSStyleSynchronizedContainer : public GenerationResource
{
public:
    PSStyleSynchronizedContainer();

    bool buildFile(const GlobalHTMLGenerationContext *context, const QString &path) override;
};
