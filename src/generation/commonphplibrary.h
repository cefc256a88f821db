#pragma once

#include "model/generationresource.h"

// The PHP functions shared by the site's PHP files.
// Until its content is built in, building the file writes nothing and
// reports a failure, so the file is never counted as published.
class CommonPhpLibrary : public GenerationResource
{
public:
    CommonPhpLibrary();

    bool buildFile(const GlobalHTMLGenerationContext *context, const QString &path) override;
};
