#pragma once

#include "components/marketitems/marketproducttexts.h"
#include "core/serialization/xmlmappingvector.h"
#include "editor/scene/trelmlanguagedatageneric.h"

// One language's texts of a market place component: one MarketProductTexts
// per product, in product order, stored under "items".
class TrelmLanguageDataMarketPlace : public TrelmLanguageDataGeneric
{
    QUILLORA_XML_CLASS

public:
    TrelmLanguageDataMarketPlace();
    ~TrelmLanguageDataMarketPlace() override;

    // Copies the language and the texts of another market place record;
    // any other source changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // "lang", then "items".
    void xmlSerialize(XmlMappingContext *ctx) override;
    // Search indexing visits a copy of each entry that knows its position
    // and this record's language; every other kind visits the entries as
    // they are, without a language.
    void applyOperation(ResourceReferenceOperation *operation) override;

    // The texts of the product at index; empty texts past the list's end.
    MarketProductTexts productTexts(int index) const;

    XmlMappingVector<MarketProductTexts> items;
};
