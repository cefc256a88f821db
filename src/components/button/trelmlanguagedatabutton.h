#pragma once

#include "model/site/trelmlanguagedatageneric.h"

#include <QString>

// One language's texts of a button: its tooltip and its label.
class TrelmLanguageDataButton : public TrelmLanguageDataGeneric
{
    QUILLORA_XML_CLASS

public:
    TrelmLanguageDataButton();
    ~TrelmLanguageDataButton() override;

    XmlMapping *copyFrom(const XmlMapping *other) override;
    // "lang", then "toolip" and "label".
    void xmlSerialize(XmlMappingContext *ctx) override;
    // The label's characters go to glyph collection (with the ten digits
    // for a shop-cart button), its words to the search index.
    void applyOperation(ResourceReferenceOperation *operation) override;
    // The label and the tooltip.
    bool takeMissingTexts(const TrelmLanguageDataGeneric &source) override;

    // The label on one line: each line feed becomes a space.
    QString singleLineLabel() const;

    QString tooltip;
    // May hold line feeds.
    QString label;
};
