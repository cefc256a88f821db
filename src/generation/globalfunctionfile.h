#pragma once

#include "model/generationresource.h"

// The PHP include that gives the other PHP files of the site its
// identifier and database settings.
// Until its content is built in, building the file writes nothing and
// reports a failure, so the file is never counted as published.
class GlobalFunctionFile : public GenerationResource
{
public:
    GlobalFunctionFile();

    bool buildFile(const GlobalHTMLGenerationContext *context, const QString &path) override;
};
