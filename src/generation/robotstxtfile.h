#pragma once

#include "model/generationresource.h"

// The robots.txt of the published site.
// Until its content is built in, building the file writes nothing and
// reports a failure, so the file is never counted as published.
class RobotsTxtFile : public GenerationResource
{
public:
    RobotsTxtFile();

    bool buildFile(const GlobalHTMLGenerationContext *context, const QString &path) override;
};
