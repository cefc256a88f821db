#pragma once

#include "model/generationresource.h"

// The script of the fixed messages that published pages show.
// Until its content is built in, building the file writes nothing and
// reports a failure, so the file is never counted as published.
class CommonMessagesScript : public GenerationResource
{
public:
    CommonMessagesScript();

    bool buildFile(const GlobalHTMLGenerationContext *context, const QString &path) override;
};
