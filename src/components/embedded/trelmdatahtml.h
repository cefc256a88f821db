#pragma once

#include "editor/scene/trelmdatageneric.h"
#include "model/legacy/htmlcodedata.h"

#include <QString>

// The data of the custom-HTML block: code the user writes, placed on the
// page as it stands, with the site files the code refers to.
//
// Only the stored form is here so far; the editor object, the inspector
// page and the HTML written into pages come with the component.
class TrelmDataHtml : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    // 100 × 100, empty active code, no preview.
    TrelmDataHtml();
    ~TrelmDataHtml() override;

    // "html_data", "html_desc" and "enabled_preview" in place of the base's
    // "background": the block has none.
    void mapData(XmlMappingContext *ctx) override;
    // The base's references, then the attached files, so that the files the
    // code names are collected, published and renamed with the site's.
    void applyOperation(ResourceReferenceOperation *operation) override;

    bool isEmbeddedObject() const override;
    // The code is switched on, empty or not.
    bool hasContent() const override;

    HtmlCodeData html_data;
    // The user's title of the block.
    QString html_desc;
    // The editor renders the code live.
    bool enabled_preview = false;
};
