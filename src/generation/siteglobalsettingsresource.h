#pragma once

#include "model/generationresource.h"

// The site's settings script, included by every published page.
// Until its content is built in, building the file writes nothing and
// reports a failure, so the file is never counted as published.
class SiteGlobalSettingsResource : public GenerationResource
{
public:
    SiteGlobalSettingsResource();

    bool buildFile(const GlobalHTMLGenerationContext *context, const QString &path) override;
};
