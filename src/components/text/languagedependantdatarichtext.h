#pragma once

#include "components/text/richtextdata.h"
#include "core/values/languagedependantdata.h"

// One language's text of an older rich-text record: the markup with the
// links it refers to by number.
class LanguageDependantDataRichText : public LanguageDependantData
{
    QUILLORA_XML_CLASS

public:
    LanguageDependantDataRichText();
    ~LanguageDependantDataRichText() override;

    // Language and the whole text with its links and flags; a null source
    // or another class changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // "lang", then "rt_data".
    void xmlSerialize(XmlMappingContext *ctx) override;
    // True when the markup is empty.
    bool isEmpty() const override;
    // Never equal to another.
    int compare(const LanguageDependantData *other) const override;
    // Every link of the text, in table order.
    void applyOperation(ResourceReferenceOperation *operation) override;

    RichTextData &markupData() { return m_markupData; }
    const RichTextData &markupData() const { return m_markupData; }

private:
    RichTextData m_markupData;
};
