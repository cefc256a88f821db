#pragma once

#include "model/site/trelmlanguagedatageneric.h"

#include <QString>

// One language's texts of a search box's button: its tooltip and label.
class TrelmLanguageDataSearchEngine : public TrelmLanguageDataGeneric
{
    QUILLORA_XML_CLASS

public:
    TrelmLanguageDataSearchEngine();
    ~TrelmLanguageDataSearchEngine() override;

    XmlMapping *copyFrom(const XmlMapping *other) override;
    // "lang", then "toolip" and "label".
    void xmlSerialize(XmlMappingContext *ctx) override;
    // The label's characters go to the glyph collection, its words to the
    // search index of the record's language; the tooltip to neither.
    void applyOperation(ResourceReferenceOperation *operation) override;
    // The button's label and the tooltip.
    bool takeMissingTexts(const TrelmLanguageDataGeneric &source) override;

    QString tooltip;
    QString label;
};
