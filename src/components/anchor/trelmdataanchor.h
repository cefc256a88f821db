#pragma once

#include "editor/scene/trelmdatageneric.h"

#include <QString>

// The data of the anchor component: a named place of a page that links can
// jump to. The name is the same in every language.
class TrelmDataAnchor : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    TrelmDataAnchor();
    ~TrelmDataAnchor() override;

    // "anchor_name" only: an anchor has no box style.
    void mapData(XmlMappingContext *ctx) override;
    // True when the anchor has a name.
    bool hasContent() const override;

    QString anchorName() const { return anchor_name; }
    void setAnchorName(const QString &name) { anchor_name = name; }

    QString anchor_name;
};
