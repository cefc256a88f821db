#pragma once

#include "model/values/hyperlink.h"
#include "model/site/trelmdatageneric.h"

// The data of the colour zone: a box that shows only its box style, and
// may lead somewhere.
class TrelmDataColorZone : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    TrelmDataColorZone();
    ~TrelmDataColorZone() override;

    XmlMapping *copyFrom(const XmlMapping *other) override;
    // "background", then "link".
    void mapData(XmlMappingContext *ctx) override;
    WysiwygModuleGeneric *createModule() override;
    // The base's references (the box image included), then the link.
    void applyOperation(ResourceReferenceOperation *operation) override;
    // The box style is the zone's content.
    bool hasBackground() const override;
    QString generateHtml(HTMLElementTemplateContext *context) override;
    void generateElement(HTMLGenerationContext *context, int zIndex) override;
    // The shop or blog scripts when the link needs them.
    QStringList libraryGroups() const override;

    HyperLink link;
};
