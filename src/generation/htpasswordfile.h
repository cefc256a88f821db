#pragma once

#include "model/generationresource.h"

// The password file that protects the published site's private pages.
// Until its content is built in, building the file writes nothing and
// reports a failure, so the file is never counted as published.
class HTPasswordFile : public GenerationResource
{
public:
    HTPasswordFile();

    bool buildFile(const GlobalHTMLGenerationContext *context, const QString &path) override;
};
