#pragma once

#include "model/generationresource.h"

// The style sheet shared by every published page.
// Until its content is built in, building the file writes nothing and
// reports a failure, so the file is never counted as published.
class GlobalStyleResource : public GenerationResource
{
public:
    GlobalStyleResource();

    bool buildFile(const GlobalHTMLGenerationContext *context, const QString &path) override;
};
