#pragma once

#include "model/legacy/webcompdata.h"
#include "model/legacy/buttongraphicproperties.h"

// The older record of a styled button: its look and link, and per
// language its label and tooltip (LanguageDependantDataAdvButton). Opening
// its page turns it into a current button; the older simple button
// converts through it as well.
class WebCompAdvButtonData : public WebCompData
{
    QUILLORA_XML_CLASS

public:
    WebCompAdvButtonData();
    ~WebCompAdvButtonData() override;

    // Member by member, the page and per-language records included; null
    // or another class changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // A button at the same place with the same box style, the whole look
    // and every language's label and tooltip; the keep-ratio size is the
    // size inside the border. The record is left unchanged.
    std::unique_ptr<XmlMapping> migrateComponent(double version) override;
    // The base's references, then the look's images and link.
    void applyOperation(ResourceReferenceOperation *operation) override;
    // "LanguageDependantDataAdvButton".
    const char *languageDataClassName() const override;
    // "graphic_props".
    void mapData(XmlMappingContext *ctx) override;

    ButtonGraphicProperties graphic_props;
};
