#pragma once

#include "model/site/trelmdatageneric.h"

#include <QString>

// The data of the anchor component: a named place of a page that links can
// jump to. The name is the same in every language.
class TrelmDataAnchor : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    // 100 × 30, no name.
    TrelmDataAnchor();
    ~TrelmDataAnchor() override;

    // A member copy of another anchor, name included; a null source changes
    // nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    WysiwygModuleGeneric *createModule() override;
    // "anchor_name" only: an anchor has no box style.
    void mapData(XmlMappingContext *ctx) override;
    // True when the anchor has a name.
    bool hasContent() const override;

    // An empty positioned div holding, for a named anchor, the a element
    // that links to "#anchor-" and the name reach. Empty without a context.
    QString generateHtml(HTMLElementTemplateContext *context) override;
    void generateElement(HTMLGenerationContext *context, int zIndex) override;

    QString anchorName() const { return anchor_name; }
    void setAnchorName(const QString &name) { anchor_name = name; }

    QString anchor_name;
};
