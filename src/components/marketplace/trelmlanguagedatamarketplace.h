#pragma once

#include "model/market/marketproducttexts.h"
#include "core/serialization/xmlmappingvector.h"
#include "model/site/trelmlanguagedatageneric.h"

#include <QList>
#include <QString>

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
    // they are, without a language. Glyph collection first adds the cart
    // caption with the digits (bold) and the unavailability caption.
    void applyOperation(ResourceReferenceOperation *operation) override;
    // Each product's blank title, sub title, description, option titles and
    // value labels take the source's for the product at the same place.
    bool takeMissingTexts(const TrelmLanguageDataGeneric &source) override;

    // The texts of the product at index; empty texts past the list's end.
    MarketProductTexts productTexts(int index) const;
    QList<MarketProductTexts> productTexts() const;
    // Drops the entries from position count on; never adds any.
    void truncateProductTexts(int count);

    // The generated shop's cart caption in language; "%" stands for the
    // number of articles, which the site's scripts fill in.
    static QString cartText(const QString &language);
    static QString unavailableText(const QString &language);
    // A product's least price where its choices cost more than one price:
    // "from %1", %1 the price.
    static QString fromPriceText(const QString &language);

    XmlMappingVector<MarketProductTexts> items;

private:
    void addCaptionGlyphs(ResourceReferenceOperation *operation) const;
};
