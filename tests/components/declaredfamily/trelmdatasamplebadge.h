#pragma once

#include "model/site/trelmdatageneric.h"

// The stored record of a sample badge: its box, and the word it writes.
class TrelmDataSampleBadge : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    WysiwygModuleGeneric *createModule() override;
    QString generateHtml(HTMLElementTemplateContext *context) override;
    void generateElement(HTMLGenerationContext *context, int zIndex) override;
};
