#pragma once

#include "core/serialization/xmlmapping.h"

#include <QString>
#include <QStringList>

class ResourceReferenceOperation;

// The texts of one product of a market place in one site language: title,
// sub title, description, and for each of the three options its title and
// the labels of its values. A component's per-language record holds one
// per product, matched to the products by position.
class MarketProductTexts : public XmlMapping
{
public:
    MarketProductTexts();
    MarketProductTexts(const MarketProductTexts &) = default;
    MarketProductTexts &operator=(const MarketProductTexts &) = default;
    ~MarketProductTexts() override;

    // The six texts, then the three label lists. A label may hold ";" or
    // be empty; lists stored by earlier versions still read.
    void xmlSerialize(XmlMappingContext *ctx) override;

    // Glyph collection: the title (bold) and sub title under the visited
    // component's design font. Search indexing: title, sub title and
    // description under language, at the owner page, the component's unid
    // and index. Nothing for other kinds.
    void applyOperation(const QString &language, ResourceReferenceOperation *operation);

    QString title;
    QString sub_title;
    QString description;
    QString options_0_title;
    QString options_1_title;
    QString options_2_title;
    QStringList options_0;
    QStringList options_1;
    QStringList options_2;
    // Not stored: the entry's position in its owner's list, set before a
    // search indexing pass.
    int index = 0;
};
